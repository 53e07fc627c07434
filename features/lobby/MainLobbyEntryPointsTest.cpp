// The lobby's entry points: a switched entry point that stays off while the lobby is covered and is announced on the
// way back, the store sale (its end handing over to the next sale, icons, tags and particles), the piggy bank's
// automatic popup with the splash screen on top, the prize pass, and the entry points' picture.
#include "features/lobby/LobbyTestSupport.h"

#include "core/economy/StoreListingSkuDto.h"
#include "features/economy/piggybank/IPiggyBankManager.h"
#include "features/goals/IPrizePassManager.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/shell/SplashScreens.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::lobbytest {
namespace {

// Counts minutes from the Unix epoch in UTC, so Minute(1000) is 16:40 on 1 January 1970. The clock
// and the sales' ends share this scale.
DateTime Minute(int minute)
{
    return DateTime(DateTime::UnixEpochTicks + minute * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
}

// Hands the lobby whatever Entries holds, in that order. Replacing Entries tells the lobby nothing
// by itself: SalesChanged() has to follow. The entries are shared pointers, so a test can also
// alter one in place.
class FakeStore final : public IStorefrontsManager {
public:
    std::vector<std::shared_ptr<StoreSaleEntryDto>> Entries;
    std::vector<std::string> Opened;
    void RequestUpdateStoreListingsListings() override { }
    bool AreStorefrontMappingsReady() const override { return true; }
    bool IsUpdatingStoreListings() const override { return false; }
    void ShowMainStorefront(const std::string& name) override { Opened.push_back(name); }
    bool IsStoreV3Enabled() const override { return true; }
    bool IsFeatureHomeSalesEnabled() const override { return true; }
    std::vector<std::shared_ptr<StoreSaleEntryDto>> StoreSaleEntries() const override { return Entries; }
    // A sale is valid until its end.
    bool IsValidStoreSaleEntry(const StoreSaleEntryDto& entry) const override
    {
        // An untimed sale is settled first, because its EndDate is empty and must not be
        // dereferenced. The comparison is strict: a sale whose end equals the current time is
        // already over.
        return !entry.StoreSaleIsTimed() || *entry.Storefront->EndDate > ServerClock::ApproximateServerTime().UtcNow();
    }
};

// Holds each icon request; records what was handed back.
class HeldTextures final : public ITextureManager {
public:
    // The URL and the callback of each request, in order. Nothing is answered inside GetSprite(),
    // so a test picks the moment, for example after the sale has changed.
    std::vector<std::pair<std::string, std::function<void(std::shared_ptr<uikit::Sprite>)>>> Pending;
    int Released = 0;
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Pending.emplace_back(url, std::move(onLoaded));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { ++Released; }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)>) override
    { }
    void PrefetchToDiskCache(const std::string&) override { }
};

// Keeps both asynchronous steps open, the refresh and the popup's load. The test runs each
// callback by hand and can put the splash screen on top in between.
class FakePiggyBank final : public IPiggyBankManager {
public:
    bool AutoPopUp = true;
    int Refreshes = 0;
    int CounterResets = 0;
    // Holds the latest refresh only; a newer GetPiggyBank() call replaces it.
    std::function<void()> PendingAnswer;
    // Stays empty until LoadIapPopUp() is called, so an empty function shows that no load has
    // begun.
    std::function<void(ViewModel*)> PendingPopUp;
    bool ShouldShowGetMorePopUp() const override { return false; }
    void ShowGetMorePopUp(std::function<void(bool)>) override { }
    bool HasFeature() const override { return true; }
    void GetPiggyBank(bool, bool, std::function<void()> answered) override
    {
        ++Refreshes;
        PendingAnswer = std::move(answered);
    }
    bool ShouldShowAutoPopUp() const override { return AutoPopUp; }
    void LoadIapPopUp(std::function<void(ViewModel*)> loaded) override { PendingPopUp = std::move(loaded); }
    void ResetPiggyBankLogInCounter() override { ++CounterResets; }
};

// Records which view models were to be unloaded, without running the completion callback. A
// request for a view model fails at once, inside the call.
class UnloadingLoader final : public IViewModelSceneLoader {
public:
    std::vector<ViewModel*> Unloaded;
    void UnloadSceneForViewModel(ViewModel& viewModel, bool, std::function<void()>) override
    {
        Unloaded.push_back(&viewModel);
    }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(std::string, ViewModelHandler, LoadingStyle, std::function<void()> onFailed) override
    {
        if (onFailed)
            onFailed();
    }
};

// The pass counts as active and enterable throughout; the three flags are what a test varies.
class FakePrizePass final : public IPrizePassManager {
public:
    bool Downloading = false;
    bool Locked = false;
    bool Pending = false;
    // Purchases and openings go into one list, so a comparison proves both their order and that
    // nothing else was opened.
    std::vector<std::string> Calls;
    bool AreManagersReadyForIsFeatureActive() const override { return true; }
    bool IsFeatureActive() const override { return true; }
    bool IsFeatureEnterable() const override { return true; }
    bool IsFeatureLocked() const override { return Locked; }
    bool IsPrizePassActive() const override { return true; }
    bool CanClaimPreviousEvents() const override { return false; }
    bool HasPendingRewards() const override { return Pending; }
    bool IsDownloadingPrizePass() const override { return Downloading; }
    void ShowPurchasePopup() override { Calls.push_back("purchase"); }
    void OpenPrizePassEntryPoint(Content content) override
    {
        Calls.push_back(content == Content::Prizes ? "prizes" : "goals");
    }
};

// Builds a sale that is untimed when end is empty. The context is the store's name that a tap
// opens, and the default icon is empty, so such a sale has no URL to fetch.
std::shared_ptr<StoreSaleEntryDto> Sale(std::string context, std::optional<DateTime> end, std::string icon = {})
{
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->EndDate = end;
    auto sale = std::make_shared<StoreSaleEntryDto>(std::move(mapping), std::move(context));
    sale->IconUrl = std::move(icon);
    return sale;
}

class EntryPointsTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        // Sale ends in these tests are set relative to this minute.
        ServerClock::Reset(Minute(1000));
        CommonServiceFactory::Register<IStorefrontsManager>(Store);
        CommonServiceFactory::Register<ITextureManager>(Textures);
        // Onboarding is finished by default, so the lobby is not in its onboarding state here.
        Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IStorefrontsManager>();
        CommonServiceFactory::Unregister<ITextureManager>();
        // Only some tests register this service and the two after it, yet they are removed after
        // each test. A test that stops early at a failed ASSERT therefore leaves nothing behind
        // for the next one.
        CommonServiceFactory::Unregister<IPiggyBankManager>();
        CommonServiceFactory::Unregister<IPrizePassManager>();
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        LobbyFixture::TearDown();
    }
    // The event makes the lobby read the store's entries again. The step then lets a frame pass
    // before the test checks the result.
    void SalesChanged()
    {
        DomainEvents::Raise(StoreListingsUpdatedEvent {});
        Step(1);
    }

    std::shared_ptr<FakeStore> Store = std::make_shared<FakeStore>();
    std::shared_ptr<HeldTextures> Textures = std::make_shared<HeldTextures>();
};

// The sale arrives while another screen is on top, so the switch has to be held back and then
// announced by the return itself, without a second store event.
TEST_F(EntryPointsTest, AnEntryPointThatWouldSwitchOnWhileTheLobbyIsCoveredWaitsForTheLobbysReturn)
{
    Load(true);
    Stack->PushWithoutTransition(Root, false, {}, false);
    auto& store = PushScreen<ViewModel>("StoreScreen");
    Step(2);
    Store->Entries = {Sale("HolidayStore", std::nullopt)};
    SalesChanged();
    EXPECT_FALSE(Lobby->EnableStoreSaleEntryPoint()) << "the store screen covers the lobby";

    // Earlier steps may have announced the property already, so the test compares against this
    // count instead of expecting a fixed number.
    const auto before = LobbyListener.Count("EnableStoreSaleEntryPoint");
    Stack->Remove(&store, false);
    Step(2);
    // Calls the transition hook directly; it is the path through which the lobby looks at its
    // entry points again.
    Lobby->OnParentWillTransitionIn();
    EXPECT_GT(LobbyListener.Count("EnableStoreSaleEntryPoint"), before) << "announced again on the way back";
    EXPECT_TRUE(Lobby->EnableStoreSaleEntryPoint());

    Lobby->TappedOnSaleStoreEntry();
    EXPECT_EQ(Store->Opened, std::vector<std::string> {"HolidayStore"});
}

// Flash ends 90 s after minute 1000. Moving the clock to minute 1002 puts it 30 s past its end,
// and the untimed sale has to take over although no store event is raised.
TEST_F(EntryPointsTest, WhenATimedSaleEndsTheNextSaleTakesItsPlaceWithinASecond)
{
    Store->Entries = {Sale("Flash", Minute(1000) + TimeSpan::FromSeconds(90)), Sale("", std::nullopt)};
    Load(true);
    Stack->PushWithoutTransition(Root, false, {}, false);
    SalesChanged();
    ASSERT_TRUE(Lobby->EnableStoreSaleEntryPoint());
    EXPECT_TRUE(Lobby->StoreSaleIsTimed());
    EXPECT_TRUE(Lobby->IsStoreSaleTimerTicking());
    // rfind with position 0 is a prefix test: with 90 s left the text starts with "1m ", and the
    // seconds after it are left unchecked.
    EXPECT_EQ(Lobby->StoreSaleTimeRemaining().rfind("1m ", 0), 0u) << "two units below two days";

    ServerClock::Reset(Minute(1002));
    // A little more than one second, so that a check made once a second has come round.
    AdvanceTime(1.2);
    EXPECT_FALSE(Lobby->StoreSaleIsTimed()) << "the untimed sale took over";
    EXPECT_TRUE(Lobby->EnableStoreSaleEntryPoint());
    EXPECT_FALSE(Lobby->IsStoreSaleTimerTicking());
    Lobby->TappedOnSaleStoreEntry();
    EXPECT_EQ(Store->Opened, std::vector<std::string> {IStorefrontsManager::MainStoreFrontName})
        << "a sale without a context opens the main store";

    Store->Entries.clear();
    SalesChanged();
    EXPECT_FALSE(Lobby->EnableStoreSaleEntryPoint());
}

// The entry is shared with the fake store, so the test edits it in place between checks.
TEST_F(EntryPointsTest, TheTagComesFromTheListingsBannerTextAndTheParticlesStayInRange)
{
    Load(true);
    auto tagged = Sale("A", std::nullopt);
    tagged->ShowTag = true;
    tagged->StoreListing = std::make_shared<StoreListingSkuDto>();
    tagged->StoreListing->DisplayDetails
        = std::map<std::string, std::optional<std::string>> {{"BannerText", "50% OFF"}};
    Store->Entries = {tagged};
    SalesChanged();
    EXPECT_TRUE(Lobby->EnableStoreSaleEntryPointTag());
    EXPECT_EQ(Lobby->StoreSaleEntryPointTagText(), "50% OFF");

    // ShowTag stays true here, so the missing banner text alone has to switch the tag off.
    tagged->StoreListing->DisplayDetails = std::map<std::string, std::optional<std::string>> {{"Other", "x"}};
    SalesChanged();
    EXPECT_FALSE(Lobby->EnableStoreSaleEntryPointTag()) << "no banner text: no tag";

    // The scene's particles root has two choices.
    for (const auto& [effect, shown] : std::vector<std::pair<int, int>> {{-1, 0}, {0, 0}, {2, 2}, {3, 0}}) {
        // No SalesChanged() follows, since the value is worked out when it is read. With two
        // choices 2 is the highest usable effect; -1 and 3 fall outside and give 0.
        tagged->ParticleEffect = effect;
        EXPECT_EQ(Lobby->ParticleAnimation(), shown) << effect;
    }
}

TEST_F(EntryPointsTest, OnlySecureIconsAreFetchedAndALateIconOfADroppedSaleIsHandedBack)
{
    Store->Entries = {Sale("A", std::nullopt, "http://cdn.example/a.png")};
    Load(true);
    SalesChanged();
    EXPECT_TRUE(Textures->Pending.empty()) << "not over plain http";

    Store->Entries = {Sale("B", std::nullopt, "https://cdn.example/b.png")};
    SalesChanged();
    // An ASSERT, because the test indexes the first request below.
    ASSERT_EQ(Textures->Pending.size(), 1u);
    Store->Entries = {Sale("C", std::nullopt)};
    SalesChanged();
    // The answer for B comes only now, after C has taken its place. The lobby must give the sprite
    // back instead of showing it.
    Textures->Pending[0].second(std::make_shared<uikit::Sprite>());
    EXPECT_EQ(Textures->Released, 1) << "B is no longer the sale";
    // C has no icon of its own, so a sprite here could only be B's.
    EXPECT_TRUE(Lobby->StoreSaleEntrySprite().IsNone());
}

// Plays three rounds: the splash screen is there before the answer, it arrives during the load,
// and it is absent.
TEST_F(EntryPointsTest, ThePiggyBankPopupNeverShowsUnderTheSplashScreen)
{
    auto piggy = std::make_shared<FakePiggyBank>();
    auto loader = std::make_shared<UnloadingLoader>();
    CommonServiceFactory::Register<IPiggyBankManager>(piggy);
    CommonServiceFactory::Register<IViewModelSceneLoader>(loader);
    Load(true);
    // A plain view model is enough to stand for the loaded popup, as the test only checks where it
    // ends up.
    auto& popup = World().CreateGameObject("PiggyPopup").AddComponent<ViewModel>();

    // The splash screen on top when the answer comes: nothing loads.
    auto& splash = PushScreen<shell::SplashScreensViewModelV2>("Splash");
    Lobby->TryRefreshPiggyBank();
    // An ASSERT, because calling an empty PendingAnswer on the next line would throw.
    ASSERT_EQ(piggy->Refreshes, 1);
    piggy->PendingAnswer();
    EXPECT_FALSE(piggy->PendingPopUp);
    // The server clock has not been moved since the first refresh, so this one must be refused.
    Lobby->TryRefreshPiggyBank();
    EXPECT_EQ(piggy->Refreshes, 1) << "at most once in 300 s";

    // The splash screen comes on top while the popup loads: the popup's scene goes again.
    ServerClock::Reset(Minute(1006));
    // The clock went from minute 1000 to 1006, which is 360 s and so past the 300 s limit. With
    // the splash screen gone the answer may start a load.
    Stack->Remove(&splash, false);
    Lobby->TryRefreshPiggyBank();
    piggy->PendingAnswer();
    ASSERT_TRUE(piggy->PendingPopUp);
    auto& again = PushScreen<shell::SplashScreensViewModelV2>("Splash2");
    piggy->PendingPopUp(&popup);
    EXPECT_EQ(loader->Unloaded, std::vector<ViewModel*> {&popup});
    // The counter belongs to a popup that was really shown, so a discarded one must leave it
    // alone.
    EXPECT_EQ(piggy->CounterResets, 0);

    // Otherwise the popup is pushed and the log-in counter reset.
    ServerClock::Reset(Minute(1012));
    Stack->Remove(&again, false);
    // Clears the callback of the round before; otherwise the call below could run the old one and
    // hide that no new load had begun.
    piggy->PendingPopUp = nullptr;
    Lobby->TryRefreshPiggyBank();
    piggy->PendingAnswer();
    piggy->PendingPopUp(&popup);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);
    EXPECT_EQ(piggy->CounterResets, 1);
}

// A tap during the download is remembered and carried out once the download is over.
TEST_F(EntryPointsTest, ThePrizePassOpensOnceDownloadedAndALockedPassOffersItsPurchase)
{
    auto pass = std::make_shared<FakePrizePass>();
    CommonServiceFactory::Register<IPrizePassManager>(pass);
    Load(true);
    EXPECT_TRUE(Lobby->EnablePrizePassEntryPoint());
    pass->Downloading = true;
    pass->Pending = true;
    Lobby->OnOpenPrizePass();
    AdvanceTime(1);
    // A second has passed with the download still running, so the tap must not have opened
    // anything yet.
    EXPECT_TRUE(pass->Calls.empty());
    pass->Downloading = false;
    AdvanceTime(0.2);
    // Pending rewards make the pass open on its prizes rather than its goals.
    EXPECT_EQ(pass->Calls, std::vector<std::string> {"prizes"});

    // Pending is still true, so this also shows that the lock takes precedence over waiting
    // rewards.
    pass->Locked = true;
    Lobby->OnOpenPrizePass();
    AdvanceTime(0.2);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(pass->Calls, (std::vector<std::string> {"prizes", "purchase"}));
}

class EntryPointsScreenshotTest : public EntryPointsTest {
protected:
    void SetUp() override
    {
        EntryPointsTest::SetUp();
        // Built after the base SetUp(), as it takes the world.
        Ui = std::make_unique<uikit::UiSystem>(World());
    }
    // Renders in software, so the frame can be read back and compared.
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    std::unique_ptr<uikit::UiSystem> Ui;
};

TEST_F(EntryPointsScreenshotTest, TheStoreSaleAndThePrizePassBesideTheDice)
{
    auto pass = std::make_shared<FakePrizePass>();
    pass->Pending = true;
    CommonServiceFactory::Register<IPrizePassManager>(pass);
    // 95 minutes, so the countdown in the picture starts from 1 h 35 min.
    auto sale = Sale("Flash", Minute(1000) + TimeSpan::FromMinutes(95));
    sale->ShowTag = true;
    sale->StoreListing = std::make_shared<StoreListingSkuDto>();
    sale->StoreListing->DisplayDetails = std::map<std::string, std::optional<std::string>> {{"BannerText", "-50%"}};
    Store->Entries = {sale};
    Load(true);
    Stack->PushWithoutTransition(Root, false, {}, false);
    SalesChanged();
    Lobby->OnParentWillTransitionIn();
    AdvanceTime(1.5);
    // Checked before drawing, so a missing entry point fails here with a clear cause and not as a
    // picture that differs.
    ASSERT_TRUE(Lobby->EnableStoreSaleEntryPoint());
    // Attached only once the lobby has settled; the steps that follow produce the frame to
    // compare.
    Ui->SetBackend(Backend);
    Step(2);
    ruvo::testing::ExpectMatchesReference(Backend->Frame(),
        std::filesystem::path(RUVO_LOBBY_SCREENSHOTS) / "LobbyEntryPoints.png",
        std::filesystem::path(RUVO_LOBBY_REFERENCES) / "LobbyEntryPoints.png", "LobbyEntryPoints");
}

} // namespace
} // namespace ruvo::ui::lobbytest
