// The main lobby's core in its scene over the root screen: readiness, what the onboarding shows, the dice and the
// backdrop.
#include "features/lobby/LobbyTestSupport.h"

#include "core/economy/VuroDurirozazOzo.h"
#include "features/lobby/IOpaqueFullscreenView.h"
#include "features/lobby/MainLobbyBackground.h"
#include "features/onboarding/OnboardingStepHighlight.h"
#include "features/vanity/VanityEvents.h"
#include "services/economy/CommodityService.h"

#include <gtest/gtest.h>

namespace ruvo::ui::lobbytest {
namespace {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

class NewGameOverlayViewModel final : public ViewModel { };
class OtherScreenViewModel final : public ViewModel { };
// Derives from IOpaqueFullscreenView too, which sets it apart from the two screens above: the
// backdrop test needs a screen of that kind to see the backdrop go.
class OpaqueScreenViewModel final : public ViewModel, public IOpaqueFullscreenView { };

// Not put into the fixture's manifest, so the skin test also shows that this key is accepted
// without a VanityDazu commodity behind it.
constexpr const char* Classic = "Classic.FakeVanityDazu";

class MainLobbyTest : public LobbyFixture {
protected:
    // The manifest is in place before a test calls Load, since the lobby may request a stored skin
    // while its scene starts.
    void SetUp() override
    {
        LobbyFixture::SetUp();
        // The manifest that makes "Dice.Gold" and "Dice.Ruby" vanity dice.
        auto service = std::make_shared<GameCommodityService>();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        // Frame.Gold is the counterexample: it is in the manifest like the dice but under
        // VanityFrames, so equipping it shows that being known to the manifest does not make a key
        // a die.
        for (const char* key : {"Dice.Gold", "Dice.Ruby", "Frame.Gold"}) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = key;
            commodity->CategoryKey = std::string(key).starts_with("Dice") ? "VanityDazu" : "VanityFrames";
            (*table)[key] = commodity;
        }
        service->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(service);
    }
    void TearDown() override
    {
        // The fixture's own teardown runs while the commodity service is still registered.
        // Service, registry and manifest are cleared after it, because they are held statically
        // and would carry over into the next test.
        LobbyFixture::TearDown();
        CommonServiceFactory::Unregister<GameCommodityService>();
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
    }

    // Takes the same way as equipping on a vanity screen: the lobby gets the key through its event
    // handler, not by a direct call of UpdateDazuTextures.
    void Equip(const std::string& key) { DomainEvents::Raise(VanityDetailsItemEquipChangeEvent {{key}}); }
    engine::GameObject* Object(const char* path) { return Lobby->GetGameObject().Find(path); }
    MainLobbyBackground& Backdrop()
    {
        return *Lobby->GetGameObject().Find("MainLobbyBackground")->GetComponent<MainLobbyBackground>();
    }
};

TEST_F(MainLobbyTest, TheFirstContentIsReadyOnlyWithMarqueesCachedGamesAndDownloadableContent)
{
    Load();
    // Marquees and cached summaries are there, the downloadable content is not: not ready.
    EXPECT_TRUE(Manager().HasLoadedCachedSummaries());
    EXPECT_FALSE(Lobby->IsInitialContentReadyToShow());
    Marquees->Marquees = false;
    EXPECT_FALSE(Lobby->IsInitialContentReadyToShow());
    CommonServiceFactory::Unregister<IEventMarquees>();
    EXPECT_FALSE(Lobby->IsInitialContentReadyToShow());
    EXPECT_TRUE(Lobby->IsOnboardingContentReadyToShow());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<MainLobbyViewModel>(), Lobby) << "registered once loaded";
}

TEST_F(MainLobbyTest, WithoutOnboardingTheCardsShowButNotTheSortButton)
{
    Load();
    EXPECT_TRUE(Lobby->ShouldShowTurnsModuleCards());
    EXPECT_FALSE(Lobby->ShowTurnCardSortButton());
    EXPECT_FALSE(Lobby->HomeLobbyV2OnboardingAnyType());
    EXPECT_TRUE(Object("TurnCards")->ActiveSelf() && Lobby->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Object("TurnCardSortButton")->ActiveSelf());
}

TEST_F(MainLobbyTest, TheNewGameStepShowsThePointerAndHighlightsTheButtonUntilTheNextStep)
{
    Onboarding->AnyInProgress = true;
    Load(true);
    auto* button = Object("NewGameButton")->GetComponent<OnboardingStepHighlight>();
    // The step is stored before it is announced, so that the lobby finds the new step when it
    // answers. The same order is kept below for MatchMeButton, which must switch off the flag, the
    // highlight and the pointer.
    Onboarding->NewGame = TaskListNewGameOnboardingStep::NewGameButton;
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    Step(2);
    EXPECT_TRUE(Lobby->NewGameOnboardingActive());
    EXPECT_TRUE(Object("NewGameOnboardingPointer")->ActiveSelf());
    EXPECT_TRUE(button->IsHighlighted());
    Onboarding->NewGame = TaskListNewGameOnboardingStep::MatchMeButton;
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    Step(2);
    EXPECT_FALSE(Lobby->NewGameOnboardingActive());
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_FALSE(Object("NewGameOnboardingPointer")->ActiveSelf());
}

TEST_F(MainLobbyTest, TheDiceGrowOnTheLobbyPageAndShrinkUnderOtherScreens)
{
    Load();
    // No stored skin: the dice count as loaded and grow once the lobby page is current.
    EXPECT_TRUE(Lobby->IsDazuLoaded());
    Lobby->UpdateDazuScale();
    // The grow delay is 0.25 s: at 0.2 s the routine still waits, at 0.3 s it has ended.
    AdvanceTime(0.2);
    EXPECT_FALSE(Lobby->IsNewGameButtonParticleActive());
    AdvanceTime(0.1);
    EXPECT_TRUE(Lobby->IsNewGameButtonParticleActive());

    // The new-game overlay shrinks them after 0.03 s, another screen at once.
    auto& overlay = PushScreen<NewGameOverlayViewModel>("NewGameOverlay", true);
    EXPECT_TRUE(Lobby->IsNewGameButtonParticleActive());
    // 0.05 s lies past the shrink delay of 0.03 s. The check before it, with no time passed, shows
    // that the overlay does not shrink the dice at once.
    AdvanceTime(0.05);
    EXPECT_FALSE(Lobby->IsNewGameButtonParticleActive());
    Stack->PopWithoutTransitions(&overlay);
    DomainEvents::Raise(RootViewDidTransitionEvent(true)); // as the root's segue in ends
    AdvanceTime(0.3);
    ASSERT_TRUE(Lobby->IsNewGameButtonParticleActive());
    PushScreen<OtherScreenViewModel>("Other");
    EXPECT_FALSE(Lobby->IsNewGameButtonParticleActive());

    // Back on the lobby and away again within the grow delay: the growth is cancelled.
    Stack->PopWithoutTransitions();
    DomainEvents::Raise(RootViewDidTransitionEvent(true));
    EXPECT_TRUE(Lobby->IsGrowingDazu());
    // Just 0.1 s of the 0.25 s has run when the next screen comes. The 0.5 s after it would carry
    // a routine that still ran to 0.6 s, so dice that stay small show that it was stopped.
    AdvanceTime(0.1);
    PushScreen<OtherScreenViewModel>("Again");
    EXPECT_FALSE(Lobby->IsGrowingDazu());
    AdvanceTime(0.5);
    EXPECT_FALSE(Lobby->IsNewGameButtonParticleActive());
}

TEST_F(MainLobbyTest, ASkinEquippedWhileAnotherLoadsIsShownOnceTheFirstAnswers)
{
    Preferences().SetString(MainLobbyViewModel::LastVanityDazu, Classic);
    Load();
    ASSERT_EQ(Assets->Requested, (std::vector<std::string> {Classic}));
    EXPECT_FALSE(Lobby->IsDazuLoaded());
    // Gold and Ruby arrive while Classic is in flight. Ruby takes Gold's place as the remembered
    // skin, so Gold is never requested, and the frame in between must not disturb what is
    // remembered.
    Equip("Dice.Gold");
    Equip("Frame.Gold"); // not a die: ignored
    Equip("Dice.Ruby");
    EXPECT_EQ(Assets->Requested.size(), 1u) << "one request at a time";
    Assets->AnswerNext();
    EXPECT_TRUE(Lobby->IsDazuLoaded());
    EXPECT_EQ(Assets->Requested, (std::vector<std::string> {Classic, "Dice.Ruby"})) << "the last one equipped";
    Assets->AnswerNext();
    EXPECT_EQ(Lobby->CurrentDazu(), "Dice.Ruby");
    EXPECT_EQ(Preferences().GetString(MainLobbyViewModel::LastVanityDazu), "Dice.Ruby");
    EXPECT_FALSE(Lobby->Dazu3DAtlas().IsNone());
    Equip("Dice.Ruby");
    Equip("Frame.Gold");
    EXPECT_EQ(Assets->Requested.size(), 2u) << "the skin shown and a key that is no die change nothing";
}

TEST_F(MainLobbyTest, AnOpaqueScreenHidesTheBackdropAfterASecondUnlessPoppedBackInTime)
{
    Load();
    auto& backdrop = Backdrop();
    EXPECT_TRUE(backdrop.IsShown());
    auto& board = PushScreen<OpaqueScreenViewModel>("Board");
    AdvanceTime(0.6);
    EXPECT_TRUE(backdrop.IsShown());
    Stack->PopWithoutTransitions(&board);
    // Two waits of 0.6 s make 1.2 s since the opaque screen was pushed, so the backdrop would be
    // gone by now if the pop had not stopped the countdown.
    AdvanceTime(0.6);
    EXPECT_TRUE(backdrop.IsShown()) << "popped back within the second";
    PushScreen<OpaqueScreenViewModel>("Board2");
    AdvanceTime(1.1);
    EXPECT_FALSE(backdrop.IsShown());
    // No time is advanced after this pop: showing the backdrop again has no delay, unlike hiding
    // it.
    Stack->PopWithoutTransitions();
    EXPECT_TRUE(backdrop.IsShown());
}

} // namespace
} // namespace ruvo::ui::lobbytest
