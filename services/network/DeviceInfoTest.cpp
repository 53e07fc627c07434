/*
 * Checks how device facts become the default query string, how the screen and network classes are
 * chosen, and how the installation id survives a second Initialize. Each test starts from the
 * filled sample that Android() returns and changes only the facts it is about, while TestDevice
 * feeds screen values to the base rules. Some tests also change process-wide state: the engine's
 * reachability, the AlwaysOnline switch, the Instance and the local cache. The switch, the
 * Instance and the cache are put back by hand at the end of the test that changed them.
 */
#include "services/network/DeviceInfo.h"

#include "services/core/LocalCache.h"
#include "services/core/OrvantaServices.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/RequestPreparation.h"
#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Overrides only the protected screen hooks, so FormFactor and Fidelity run their real base rules.
// IsEditor stays false; otherwise the form factor would be Tablet at any width.
class TestDevice : public DeviceInfo {
public:
    // The defaults lie above both limits: 1080 is not below 1024, so Tablet, and 400 is not below
    // 250, so High. The full string in the first test relies on this.
    int Width = 1080;
    float Dpi = 400;
    bool Decorate = false;

protected:
    int ScreenWidthInPixels() const override { return Width; }
    float ScreenDpi() const override { return Dpi; }
    void DecorateQueryString(QueryParameters& parameters) const override
    {
        if (Decorate)
            parameters.emplace_back("c_extra", "1");
    }
};

TestDevice Android()
{
    TestDevice device;
    device.Platform = Platform::Android;
    device.PlatformStore = PlatformStore::GoogleCheckout;
    // Goes through the setter because it also fills ClientVersion, whose MinorVersion of 31 is
    // checked below.
    device.SetVersion("2.31.0");
    device.Bundle = "com.example.game";
    device.OS = "Android OS 13 / API-33";
    device.Device = "Pixel 7";
    device.Locale = "en_US";
    device.PushEnabled = true;
    device.TessarinToken = testing::TestSecrets::DeviceToken;
    device.Game = 14;
    device.BuildType = BuildType::Production;
    device.UtcOffsetInMinutes = -300;
    device.AppDataId = "app-data";
    device.AndroidId = "aid";
    // IMEI and MacAddress get values so that the exact comparison of the whole string fails if
    // either is ever written.
    device.IMEI = "never-sent";
    device.MacAddress = "never-sent-either";
    return device;
}

class DeviceInfoTest : public testing::EngineFixture { };

TEST_F(DeviceInfoTest, WritesTheDefaultQueryStringInItsOrderWithValuesEscaped)
{
    TestDevice device = Android();
    // Order and spelling both count here. A space becomes %20 and a slash %2F, and the empty AdId
    // still yields "c_google_ad_id=" with nothing after it. The token is inserted as it stands, so
    // it must hold only characters that escaping leaves alone.
    EXPECT_EQ(device.ToQueryString(),
        "c_platform=android&c_version=2.31.0&c_bundle=com.example.game&c_os=Android%20OS%2013%20%2F%20API-33"
        "&c_device=Pixel%207&c_locale=en_US&c_push_enabled=True&c_tessarin_token="
            + std::string(testing::TestSecrets::DeviceToken)
            + "&Game=14&c_utc_offset=-300"
              "&c_app_data_id=app-data&c_form_factor=Tablet&c_fidelity=High&c_network=Wifi&c_build=2&c_store=2"
              "&c_google_ad_id=&c_android_id=aid");
    EXPECT_EQ(device.ToString(), device.ToQueryString());
    EXPECT_EQ(device.ClientVersion.MinorVersion, 31);

    device.Decorate = true;
    EXPECT_TRUE(device.ToQueryString().ends_with("&c_android_id=aid&c_extra=1"));
}

TEST_F(DeviceInfoTest, SendsTheIosIdentifiersOnIos)
{
    TestDevice device = Android();
    device.Platform = Platform::iOS;
    // The ampersand must come out as %26; unescaped, it would end the value and start another
    // parameter.
    device.AdId = "ad&1";
    device.VenId = "ven";
    const std::string text = device.ToQueryString();
    EXPECT_TRUE(text.starts_with("c_platform=ios&"));
    EXPECT_TRUE(text.ends_with("&c_adid=ad%261&c_venid=ven")) << text;
    // AndroidId is still "aid" from the sample, so its absence shows that the platform picks the
    // identifiers, not whether they are filled.
    EXPECT_EQ(text.find("c_google_ad_id"), std::string::npos);
    EXPECT_EQ(text.find("c_android_id"), std::string::npos);
}

TEST_F(DeviceInfoTest, ReportsTheNetworkTypeAndScreenClasses)
{
    using R = engine::NetworkReachability;
    EXPECT_EQ(DeviceInfo::NetworkTypeName(false, R::ReachableViaLocalAreaNetwork), "Wifi");
    EXPECT_EQ(DeviceInfo::NetworkTypeName(false, R::ReachableViaCarrierDataNetwork), "WWAN");
    EXPECT_EQ(DeviceInfo::NetworkTypeName(false, R::NotReachable), "Offline");
    EXPECT_EQ(DeviceInfo::NetworkTypeName(true, R::NotReachable), "Wifi");

    World().GetApplication().SetInternetReachability(R::NotReachable);
    TestDevice device = Android();
    EXPECT_NE(device.ToQueryString().find("&c_network=Offline&"), std::string::npos);
    // The device is still unreachable here, so Wifi can only come from the switch. A failed EXPECT
    // does not leave the test, so the reset below still runs.
    ConnectivitySwitches::AlwaysOnline = true;
    EXPECT_NE(device.ToQueryString().find("&c_network=Wifi&"), std::string::npos);
    ConnectivitySwitches::AlwaysOnline = false;

    struct Case {
        int Width;
        float Dpi;
        FormFactor Form;
        FidelityType Fidelity;
    };
    // The rows sit on both sides of each limit: 899 and 900, 1023 and 1024, 249 and 250. The last
    // row pairs a wide screen with a low density to show that the two rules are independent.
    for (const Case& test : {Case {899, 249.0F, FormFactor::Smartphone, FidelityType::Low},
             Case {900, 250.0F, FormFactor::Phablet, FidelityType::High},
             Case {1023, 300.0F, FormFactor::Phablet, FidelityType::High},
             Case {1024, 100.0F, FormFactor::Tablet, FidelityType::Low}}) {
        device.Width = test.Width;
        device.Dpi = test.Dpi;
        EXPECT_EQ(device.FormFactor(), test.Form) << test.Width;
        EXPECT_EQ(device.Fidelity(), test.Fidelity) << test.Dpi;
    }
    // Dpi is still 100 from the last row, which was Low on Android, so only the platform changes
    // the result.
    device.Platform = Platform::Windows;
    EXPECT_EQ(device.Fidelity(), FidelityType::High) << "only handhelds go low";
}

TEST_F(DeviceInfoTest, InitializeKeepsOneAppDataIdPerInstallation)
{
    OrvantaServices::IsFilePersistenceEnabled = false;
    LocalCache::Flush();
    auto first = std::make_shared<TestDevice>(Android());
    DeviceInfo::Initialize(first);
    EXPECT_EQ(DeviceInfo::Instance(), first);
    // The sample sets the 8-character "app-data", so a length of 36 shows that Initialize replaced
    // it.
    EXPECT_EQ(first->AppDataId.size(), 36U);
    auto second = std::make_shared<TestDevice>(Android());
    DeviceInfo::Initialize(second);
    // The second device also started with "app-data"; equal ids mean it received the stored one
    // instead of a new one.
    EXPECT_EQ(second->AppDataId, first->AppDataId);

    RequestPreparation::UpdateDefaultQueryString();
    EXPECT_EQ(*RequestPreparation::DefaultQueryString(), second->ToQueryString());

    DeviceInfo::SetInstance(nullptr);
    RequestPreparation::RestoreInitialState();
    LocalCache::Flush();
    OrvantaServices::IsFilePersistenceEnabled = true;
}

} // namespace
} // namespace ruvo
