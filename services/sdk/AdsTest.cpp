/*
 * Checks the rules that decide whether an ad may show, the managers that serve no ads, the
 * listener that relays events and the configuration file lookup. The option tests fill an
 * AdVariableManager by hand and question VariableAdShowOption row by row. The manager and listener
 * tests subscribe first, then make calls or raise events, and compare what the callbacks recorded.
 * The last two tests use the engine fixture, for its world and its data folder.
 */
#include "services/sdk/AdsEventsListener.h"
#include "services/sdk/BundleFile.h"
#include "services/sdk/VariableAdShowOption.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace ruvo::sdk {
namespace {

TEST(Placement, WithoutANameIsNone)
{
    EXPECT_EQ(Placement().Primary, "none");
    EXPECT_EQ(Placement::NonePlacement(), Placement());
    EXPECT_EQ(Placement("lobby_banner", {{"tier", "2"}}).Extras, (Placement::ExtraList {{"tier", "2"}}));
}

TEST(VariableAdShowOption, SwitchesAndCaps)
{
    AdVariableManager variables;
    variables.ConfiguredValues = {{"on", "true"}, {"off", "false"}, {"bare", std::nullopt}, {"cap3", "3"},
        {"capNeg", "-1"}, {"capBare", std::nullopt}, {"capText", "many"}};
    // The options work on variables itself and not on a copy: counters set further down, after
    // this construction, still decide the answers.
    VariableAdShowOption options(variables);

    struct DisabledCase {
        const char* Key;
        bool Disabled;
    };
    // A key configured without a value counts as disabled, just like "true", while a key that is
    // not configured does not.
    for (const auto& c : std::vector<DisabledCase> {{"on", true}, {"off", false}, {"bare", true}, {"absent", false}})
        EXPECT_EQ(options.IsDisabled(c.Key), c.Disabled) << c.Key;

    struct CapCase {
        const char* Key;
        std::int64_t Counter;
        bool Capped;
    };
    // A cap is reached once the counter equals it: cap 3 allows a counter of 2 and refuses 3 and
    // 4. A negative, missing or non-numeric cap sets no limit in these rows, however high the
    // counter.
    const std::vector<CapCase> caps = {{"cap3", 3, true}, {"cap3", 2, false}, {"cap3", 4, true}, {"capNeg", 100, false},
        {"capBare", 1'000'000, false}, {"capText", 1'000'000, false}, {"absent", 100, false}};
    for (const auto& c : caps) {
        variables.CurrentCounters[c.Key] = c.Counter;
        EXPECT_EQ(options.IsCapped(c.Key), c.Capped) << c.Key << " at " << c.Counter;
    }
    // With no counter stored, cap 3 is compared against 0, and the lookup itself adds the entry.
    variables.CurrentCounters.erase("cap3");
    EXPECT_FALSE(options.IsCapped("cap3"));
    EXPECT_EQ(variables.CurrentCounters.at("cap3"), 0); // created at 0
    EXPECT_EQ(variables.CurrentCounters.count("absent2"), 0U);
}

TEST(VariableAdShowOption, OfferwallAvailabilityInOrder)
{
    struct Case {
        std::map<std::string, std::optional<std::string>> Variables;
        std::map<std::string, std::int64_t> Counters;
        std::map<std::string, bool> Settings;
        std::optional<std::string> Reason;
    };
    const std::map<std::string, bool> on = {{"Ads.Enabled.Offerwalls", true}};
    // The first row has two grounds for refusal, a toggle and a cap of 0, and must report the
    // toggle. The fourth row is capped with no counter at all, since 0 already reaches a cap of 0.
    // The last row sits one below its cap, 4 against 5, and passes.
    const std::vector<Case> cases = {
        {{{"ads_offerwall_toggle", "true"}, {"ads_offerwall_cap", "0"}}, {}, on, "type_ineligible"},
        {{{"ads_offerwall_toggle_store", "true"}}, {}, on, "placement_ineligible"},
        {{{"ads_offerwall_cap", "1"}}, {{"ads_offerwall_cap", 1}}, on, "type_capped"},
        {{{"ads_offerwall_cap_store", "0"}}, {}, on, "placement_capped"},
        {{}, {}, {}, "NO_AD_ENABLED"},
        {{}, {}, {{"Ads.Enabled.Offerwalls", true}, {"Ads.Enabled.Offerwalls.store", false}}, "NO_PLACEMENT_ENABLED"},
        {{{"ads_offerwall_toggle", "false"}, {"ads_offerwall_cap", "5"}}, {{"ads_offerwall_cap", 4}}, on, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        AdVariableManager variables;
        variables.ConfiguredValues = c.Variables;
        variables.CurrentCounters = c.Counters;
        // Missing settings fall back to the default that the caller passes, so the rows test those
        // defaults too: offerwalls as a whole are off without a setting, a single placement is on.
        VariableAdShowOption options(variables, [&](const std::string& key, bool defaultValue) {
            auto found = c.Settings.find(key);
            return found == c.Settings.end() ? defaultValue : found->second;
        });
        const auto availability = options.IsOfferwallPlacementAvailable("store");
        EXPECT_EQ(availability.Available, !c.Reason) << i;
        EXPECT_EQ(availability.Reason, c.Reason) << i;
    }
    AdVariableManager none;
    EXPECT_FALSE(VariableAdShowOption(none).IsBannerEnabled());
    EXPECT_TRUE(VariableAdShowOption(none, [](const std::string& key, bool) {
        return key == "Ads.Enabled.Banners";
    }).IsBannerEnabled());
}

TEST(DisabledAdsManager, AcceptsEverythingAndRaisesNothing)
{
    DisabledAdsManager ads;
    int raised = 0;
    // The subscription is counted and can be removed, yet no call below may reach the callback.
    const auto token = ads.Subscribe(AdEvent::Rewarded, [&](const AdCallback&) { ++raised; });
    ads.SetBannerLayout(Placement("lobby"), 10, 4);
    ads.ShowBanner();
    ads.UpdateBannerPlacement(Placement("lobby"));
    ads.SkipShowBannerOpportunity(Placement("lobby"));
    EXPECT_EQ(ads.SubscriptionCount(), 1U);
    ads.Unsubscribe(token);
    EXPECT_EQ(ads.SubscriptionCount(), 0U);
    EXPECT_EQ(raised, 0);
}

TEST(NoFillAdsManager, ReportsItsInitializationWhenStartedAndNeverHasAnAd)
{
    NoFillAdsManager ads;
    std::vector<AdType> initialized;
    ads.Subscribe(AdEvent::Initialized, [&](const AdCallback& callback) { initialized.push_back(callback.Type); });
    int other = 0;
    ads.Subscribe(AdEvent::Loaded, [&](const AdCallback&) { ++other; });
    // Loads are requested before Init to show that they do not report an initialization; the one
    // Initialized event comes from Init and carries the type NONE.
    ads.LoadRewarded(Placement("store"), "unit");
    ads.LoadInterstitial(Placement("turn"));
    ads.LoadOfferWall(Placement("store_main"));
    EXPECT_TRUE(initialized.empty());
    ads.Init(true, "");
    EXPECT_EQ(initialized, std::vector<AdType> {AdType::NONE});
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    EXPECT_FALSE(ads.HasBannerAdsManager());
}

class AdsEventsListenerTest : public ruvo::testing::EngineFixture { };

TEST_F(AdsEventsListenerTest, PassesEveryCallbackOnInOrder)
{
    auto& listener = AdsEventsListener::Instance();
    EXPECT_EQ(&AdsEventsListener::Instance(), &listener);
    EXPECT_EQ(listener.Name(), "AdsEventsListener");
    auto ads = std::make_shared<HeadlessAdsManager>();
    listener.Attach(ads);
    std::vector<std::string> heard;
    // Each event becomes kind/type/placement/reason/text, so a rewarded Loaded for the store reads
    // "1/3/store/NONE/", with an empty text at the end.
    listener.OnAdEvent.Subscribe([&](AdEvent event, const AdCallback& callback) {
        heard.push_back(std::to_string(static_cast<int>(event)) + "/" + std::to_string(static_cast<int>(callback.Type))
            + "/" + callback.AdPlacement.Primary + "/" + ToString(callback.Reason) + "/" + callback.Text);
    });
    ads->Raise(AdEvent::Loaded, AdType::REWARDED, Placement("store"));
    ads->Raise(AdEvent::ShowFailed, AdType::INTERSTITIAL, Placement("turn"), AdFailureReason::NO_FILL, "no fill");
    EXPECT_EQ(heard, (std::vector<std::string> {"1/3/store/NONE/", "5/2/turn/NO_FILL/no fill"}));

    // Attaching a second manager must drop the first one's subscriptions, so the next event from
    // ads leaves the count at 2.
    auto other = std::make_shared<HeadlessAdsManager>();
    listener.Attach(other);
    ads->Raise(AdEvent::Loaded, AdType::REWARDED);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(AdsEventsListenerTest, BundleFileReadsTheNamedConfigurationFile)
{
    const auto folder = DataFolder() / "ads";
    // "b" is made and written before "a", so the expected "first" follows from path order and not
    // from creation order.
    std::filesystem::create_directories(folder / "b");
    std::filesystem::create_directories(folder / "a");
    std::ofstream(folder / "b" / "mediation.json") << "second";
    std::ofstream(folder / "a" / "mediation.json") << "first";
    std::filesystem::create_directory_symlink(folder / "a", folder / "0link");

    BundleFile file("mediation.json", "final.json", folder, "export/here");
    EXPECT_EQ(file.GetContent(), "first");
    EXPECT_EQ(file.finalName, "final.json");
    EXPECT_EQ(file.finalPath, "export/here");
    EXPECT_TRUE(file.shouldExport);
    file.UpdateContent("changed");
    file.UpdateShouldExport(false);
    EXPECT_EQ(file.GetContent(), "changed");
    EXPECT_FALSE(file.shouldExport);

    EXPECT_EQ(BundleFile("mediation.json", "f", "", "p").GetContent(), "");
    EXPECT_EQ(BundleFile("missing.json", "f", folder, "p").GetContent(), "");
}

} // namespace
} // namespace ruvo::sdk
