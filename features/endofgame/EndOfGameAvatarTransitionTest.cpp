#include "features/endofgame/EndOfGameTestSupport.h"

#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/root/HeaderViewModel.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/ClientPlayerData.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

class BoardScreen final : public ViewModel, public IGameboardScreen {
public:
    bool IsTransitioning() const override { return false; }
    bool TransitionSegueComplete() const override { return true; }
    void Show(bool, bool, bool, bool) override { }
};

class Boards final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return Screen; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool) override
    {
        return false;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
    BoardScreen* Screen = nullptr;
};

// Every trigger the screen raises, in order.
struct Triggers final : IViewModelListener {
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Raised.push_back(tag); }
    void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }
    bool Has(const std::string& tag) const { return std::find(Raised.begin(), Raised.end(), tag) != Raised.end(); }
    std::vector<std::string> Raised;
};

class EndOfGameAvatarTransitionTest : public EndOfGameFixture {
protected:
    void SetUp() override
    {
        EndOfGameFixture::SetUp();
        auto& header = scenes::AddRect(World(), *Canvas, "Header", scenes::TopBand(120));
        header.SetActive(false);
        HeaderModel = &header.AddComponent<HeaderViewModel>();
        HeaderModel->_isOnMainMenu = true; // the main menu's header is the one the screens find
        header.SetActive(true);
        auto& widget = scenes::AddPanel(
            World(), header, "HeaderAvatar", scenes::Centered(90, 90, -300, 0), scenes::Palette::Gold)
                           .GetGameObject();
        HeaderAvatar = &widget.AddComponent<AvatarViewModelVeo>();
        scenes::AddBoundLabel(World(), widget, "Initial", scenes::Stretch(), "Initial", 40, scenes::Palette::Ink);
        Screen->AddListener(Raised);
        Step(1);
    }
    void TearDown() override
    {
        Screen->RemoveListener(Raised);
        CommonServiceFactory::Unregister<IGameboardService>();
        EndOfGameFixture::TearDown();
    }

    GameOverEvent GameOverFrom(std::shared_ptr<GameDto> game, engine::GameObject* initiatedFrom)
    {
        auto event = GameOver(std::move(game));
        event.InitiatedFrom = initiatedFrom;
        return event;
    }

    // The frames of the game over up to the moment the flights start (the screen is shown by then).
    void StartTransition(const GameOverEvent& event)
    {
        Screen->ProcessGameOverEvent(event);
        Step(6);
    }

    static bool HasChild(const engine::GameObject& object, const char* name) { return object.Find(name) != nullptr; }

    HeaderViewModel* HeaderModel = nullptr;
    AvatarViewModelVeo* HeaderAvatar = nullptr;
    Triggers Raised;
};

TEST_F(EndOfGameAvatarTransitionTest, FromTheLobbyThePlayerComesFromTheHeaderAndTheOpponentFromTheCell)
{
    auto& cell = scenes::AddRect(World(), *Canvas, "GameCell", scenes::Centered(600, 120, 0, 200));
    auto& cellAvatar
        = scenes::AddPanel(World(), cell, "CellAvatar", scenes::Centered(80, 80), scenes::Palette::Go).GetGameObject();
    cellAvatar.AddComponent<AvatarViewModelVeo>();
    scenes::AddLabel(World(), cellAvatar, "CellMark", scenes::Stretch(), "M", 30, scenes::Palette::Ink);
    Step(1);

    StartTransition(GameOverFrom(Finished(GameStatus::Won, DeviceUserId), &cell));
    EXPECT_TRUE(Screen->IsAvatarTransitionRunning());
    EXPECT_TRUE(Screen->IsAnimationUnderway());
    EXPECT_EQ(Stack->Current(), Screen) << "the screen shows from inside the transition";
    const auto clones = Screen->TempAvatarClones();
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_TRUE(HasChild(*clones[0], "Initial")) << "the player is the header's avatar";
    EXPECT_TRUE(HasChild(*clones[1], "CellMark")) << "the opponent is the cell's avatar";
    for (auto* clone : clones) {
        EXPECT_TRUE(clone->GetComponentsInChildren<PropertyBinding>(true).empty()) << "a copy follows no view model";
        const auto* flight = clone->GetComponent<PreGameAvatarAnimation>();
        ASSERT_NE(flight, nullptr);
        ASSERT_EQ(flight->Steps().size(), 1u);
        EXPECT_FLOAT_EQ(flight->Steps()[0].Duration, 0.45F);
        EXPECT_FLOAT_EQ(flight->Steps()[0].DelayAfter, 0.1F);
    }
    EXPECT_EQ(clones[0]->GetComponent<PreGameAvatarAnimation>()->Steps()[0].Target.Get(),
        uikit::RectTransform::Of(*Screen->GetGameObject().Find("Players")->Find("Player")->Find("Frame")));

    AdvanceTime(1.5);
    EXPECT_FALSE(Screen->IsAvatarTransitionRunning());
    EXPECT_TRUE(Raised.Has("AvatarAnimEnd"));
    EXPECT_TRUE(Screen->TempAvatarClones().empty()) << "the temporary avatars are gone at the end";
}

TEST_F(EndOfGameAvatarTransitionTest, WithoutACellAFreshOpponentEntersFromTheRightAndALocalGameEndsItsOwnWay)
{
    Canvas->AddComponent<shell::RootCanvasInfoService>();
    Step(1);
    auto game = Finished(GameStatus::Won, DeviceUserId);
    game->Player2->UserId = -1;
    StartTransition(GameOverFrom(game, nullptr));
    const auto clones = Screen->TempAvatarClones();
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_EQ(clones[1]->Name(), "OpponentAvatar-TEMP");
    const auto* fresh = clones[1]->GetComponent<AvatarViewModelVeo>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->Player(), nullptr);
    EXPECT_EQ(fresh->Initial(), "M") << "the fresh widget shows the opponent";
    EXPECT_EQ(HeaderAvatar->Player(), nullptr) << "the header's own widget is left alone";
    EXPECT_GT(uikit::Transform::Of(*clones[1])->Position().X, uikit::Transform::Of(*clones[0])->Position().X);

    AdvanceTime(1.5);
    EXPECT_TRUE(Raised.Has("AvatarAnimEndLocalGame"));
    EXPECT_FALSE(Raised.Has("AvatarAnimEnd"));
    EXPECT_TRUE(Screen->TempAvatarClones().empty());
}

TEST_F(EndOfGameAvatarTransitionTest, OnTheOpenBoardTheScoresBarIsTheSourceAndTheHeaderIsNotAsked)
{
    auto& boardObject = scenes::AddRect(World(), *Canvas, "Board", scenes::Stretch());
    auto& screen = boardObject.AddComponent<BoardScreen>();
    BuildGameboardScoresPanel(World(), boardObject, scenes::TopBand(150));
    auto boards = std::make_shared<Boards>();
    boards->Screen = &screen;
    CommonServiceFactory::Register<IGameboardService>(boards);
    Step(1);

    auto game = Finished(GameStatus::Won, DeviceUserId);
    game->StartContext = StartContext::FTUEForcedBotPlayGame;
    game->Player2->UserId = 0;
    StartTransition(GameOverFrom(game, nullptr));
    const auto clones = Screen->TempAvatarClones();
    ASSERT_GE(clones.size(), 1u);
    EXPECT_TRUE(HasChild(*clones[0], "PlayerName")) << "the scores bar's player";
    for (auto* clone : clones)
        EXPECT_FALSE(HasChild(*clone, "Initial")) << "no header avatar";
    AdvanceTime(1.5);
    EXPECT_TRUE(Raised.Has("AvatarAnimEnd")) << "the onboarding bot game ends like a remote one";
}

TEST_F(EndOfGameAvatarTransitionTest, LeavingDuringTheFlightLeavesNoTemporaryAvatarAndRushActsOnlyWhileItRuns)
{
    StartTransition(GameOverFrom(Finished(GameStatus::Won, DeviceUserId), nullptr));
    ASSERT_EQ(Screen->TempAvatarClones().size(), 2u);
    Screen->RushAnimation();
    EXPECT_FLOAT_EQ(Screen->AnimationSpeed(), 2);
    Screen->OnAnimationFinish();
    EXPECT_FLOAT_EQ(Screen->AnimationSpeed(), 1);
    Screen->RushAnimation();
    EXPECT_FLOAT_EQ(Screen->AnimationSpeed(), 1) << "after the animation's end the rush does nothing";

    Screen->Dismiss();
    Step(2);
    EXPECT_FALSE(Screen->IsAvatarTransitionRunning());
    EXPECT_TRUE(Screen->TempAvatarClones().empty());
    AdvanceTime(1.5);
    for (const auto* object : World().FindObjectsOfType<PreGameAvatarAnimation>(true))
        ADD_FAILURE() << "a flight outlived the screen on " << object->GetGameObject().Name();
}

} // namespace
} // namespace ruvo::ui::endofgametest
