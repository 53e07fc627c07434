/*
 * Drives the video popup and its player manager together against a headless decoder, moving time
 * on by stepping frames. The fixture builds a small world with a view stack, the manager and the
 * popup. A test then either calls the manager directly or shows a payload through the stack, and
 * checks the result on both the popup and the manager. The device facts and the DeviceInfo
 * instance are process-wide, so the fixture sets them before it creates a component and clears
 * them in its destructor.
 */
#include "ui/overlays/VideoPopup.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Screen.h"
#include "services/app/AppConfig.h"
#include "services/device/DeviceQualityManager.h"
#include "services/network/DeviceInfo.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class RootMenu final : public ViewModel, public IMainMenuViewModel { };

// Pins the fidelity, so that the expected texture width does not depend on the machine that runs
// the test.
class FixedFidelity final : public DeviceInfo {
public:
    explicit FixedFidelity(FidelityType fidelity)
        : _fidelity(fidelity)
    { }
    FidelityType Fidelity() const override { return _fidelity; }

private:
    FidelityType _fidelity;
};

// A portrait phone screen, a headless decoder that knows one five-second video, the player manager, and a
// navigation stack under the popup.
class VideoPopupTest : public testing::OverlayFixture {
protected:
    // The screen member is initialised before this body runs, so the 1080 by 1920 size is in force
    // before a component can size a texture from it.
    VideoPopupTest()
        : _screen(uikit::ScreenFacts {1080, 1920, 440, uikit::ScreenOrientation::Portrait, {0, 0, 1080, 1920}})
    {
        DeviceQualityManager::SetFacts({4096, 8, "Phone"});
        DeviceInfo::SetInstance(std::make_shared<FixedFidelity>(FidelityType::High));
        Decoder->Register("https://cdn.example/intro.mp4", {5, 30, 1280, 720});
        auto& singletons = World().CreateGameObject("Singletons");
        Stack = &singletons.AddComponent<RootViewStack>();
        Manager = &singletons.AddComponent<VideoPlayerManager>();
        // A decoder of the fixture's own instead of the shared one: a URL registered by one test
        // is not known to the next.
        Manager->Decoder = Decoder;
        auto& views = World().CreateGameObject("Views").AddComponent<TestViews>();
        auto& root = World().CreateGameObject("Root");
        root.AddComponent<uikit::RectTransform>();
        views.TestMainMenu = &root.AddComponent<RootMenu>();
        auto& popup = World().CreateGameObject("VideoPopup");
        popup.AddComponent<uikit::RectTransform>();
        Popup = &popup.AddComponent<VideoPopupViewModel>();
        // Start callbacks run on stepped frames; the test bodies count on them being done.
        StepFrames(2);
    }
    ~VideoPopupTest() override
    {
        // Without these two calls the next test in the process would inherit this device.
        DeviceInfo::SetInstance(nullptr);
        DeviceQualityManager::Reset();
    }

    std::shared_ptr<VideoPopupDto> Payload(std::string url)
    {
        auto dto = std::make_shared<VideoPopupDto>();
        dto->Title = "New: tournaments";
        dto->Message = "Watch how they work";
        dto->ActionLabel = "Play now";
        dto->Url = std::move(url);
        // The callback captures the fixture, so a payload must not be dismissed after the fixture
        // is gone.
        dto->OnDismiss = [this] { ++Dismissed; };
        return dto;
    }
    void Show(const std::shared_ptr<VideoPopupDto>& dto)
    {
        // Boxed as a pointer to the base type, as PopupManager::DoPushView does, so SetData gets
        // the same kind of value as in the client. The data goes in before the push.
        Popup->SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(dto)));
        Stack->Push(Popup, true, true);
        StepFrames(2);
    }

    std::shared_ptr<media::HeadlessVideoSource> Decoder = std::make_shared<media::HeadlessVideoSource>();
    RootViewStack* Stack = nullptr;
    VideoPlayerManager* Manager = nullptr;
    VideoPopupViewModel* Popup = nullptr;
    int Dismissed = 0;

private:
    uikit::ScopedScreen _screen;
};

// The height is the width times 1920 / 1080, without the fraction: 512 gives 910.2 and so 910,
// 1024 gives 1820, 256 gives 455.
TEST_F(VideoPopupTest, TheTextureIsSizedByTheDeviceAndTheScreensAspect)
{
    const struct {
        int MemoryMb;
        FidelityType Fidelity;
        int Width;
        int Height;
    } cases[] = {
        {4096, FidelityType::High, 512, 910}, {4096, FidelityType::ExtraHigh, 1024, 1820},
        {4096, FidelityType::Low, 256, 455},
        {1024, FidelityType::ExtraHigh, 256, 455}, // low memory, whatever the fidelity
    };
    for (const auto& c : cases) {
        DeviceQualityManager::SetFacts({c.MemoryMb, 8, "Phone"});
        DeviceInfo::SetInstance(std::make_shared<FixedFidelity>(c.Fidelity));
        // Held here so that the old texture can still be asked about its release after Setup has
        // replaced it; null when none was set up before.
        const auto previous = Manager->VideoTexture();
        Manager->Setup();
        ASSERT_NE(Manager->VideoTexture(), nullptr);
        EXPECT_EQ(Manager->VideoTexture()->Width, c.Width);
        EXPECT_EQ(Manager->VideoTexture()->Height, c.Height);
        EXPECT_EQ(Manager->VideoTexture()->DepthBits, 0);
        // The player refers to its target by name, so the name has to follow each new texture.
        EXPECT_EQ(Manager->Player()->TargetTexture, Manager->VideoTexture()->Name());
        if (previous) {
            EXPECT_TRUE(previous->IsReleased()); // one texture at a time
        }
    }
}

TEST_F(VideoPopupTest, AVideoIsReadyAFrameAfterItsPayloadAndDismissingStopsItAndReleasesTheTexture)
{
    Show(Payload("https://cdn.example/intro.mp4"));
    EXPECT_TRUE(Popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(Popup->Title(), "New: tournaments");
    EXPECT_EQ(Popup->ActionLabel(), "Play now");
    EXPECT_TRUE(Popup->IsContentReady());
    EXPECT_FALSE(Popup->IsPlaying()); // playback starts only through Play
    Popup->Play();
    StepFrames(1);
    EXPECT_TRUE(Popup->IsPlaying());
    // This reference outlives the manager's own, which is null after the dismissal.
    const auto texture = Popup->VideoTexture();
    ASSERT_NE(texture, nullptr);

    Popup->HandleSegueBegin(); // in a transition: ignored
    Popup->Dismiss();
    EXPECT_EQ(Dismissed, 0);
    // With the transition over, the same call goes through, and the count moves from 0 to 1.
    Popup->HandleSegueComplete();
    Popup->Dismiss();
    EXPECT_EQ(Dismissed, 1);
    EXPECT_TRUE(texture->IsReleased());
    EXPECT_EQ(Manager->VideoTexture(), nullptr);
    EXPECT_FALSE(Manager->IsPlaying());
    // Leaving the stack may take frames, unlike the stop and the release checked above.
    StepFrames(2);
    EXPECT_EQ(Stack->Count(), 1);
}

// The manager ignores a video without a URL, so no texture is made and the video queries answer
// false, while the texts come from the payload alone.
TEST_F(VideoPopupTest, APayloadWithoutAVideoShowsItsTextsOnly)
{
    Show(Payload(""));
    EXPECT_EQ(Popup->Message(), "Watch how they work");
    EXPECT_FALSE(Popup->IsContentReady());
    EXPECT_FALSE(Popup->IsLastFrame());
    EXPECT_EQ(Popup->VideoTexture(), nullptr);
}

TEST_F(VideoPopupTest, SwitchingTheSoundOffMutesThePlayingVideoAtOnce)
{
    Show(Payload("https://cdn.example/intro.mp4"));
    Popup->Play();
    // No frame is stepped between the switch and the check: the mute has to happen inside the
    // call, not on a later update.
    AppConfig::SetAudioEnabled(false);
    EXPECT_TRUE(Manager->Player()->GetDirectAudioMute(0));
    AppConfig::SetAudioEnabled(true);
    EXPECT_FALSE(Manager->Player()->GetDirectAudioMute(0));
}

} // namespace
} // namespace ruvo::ui
