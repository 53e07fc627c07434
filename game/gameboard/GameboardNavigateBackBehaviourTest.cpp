// Where leaving the dynamic gameboard takes the player, over a navigation stack of named screens.
#include "game/gameboard/GameboardNavigateBackBehaviour.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// A stack of screens by class name, bottom first; a screen's id is its place plus one.
class NamedStack final : public IGameboardViewStack {
public:
    explicit NamedStack(std::vector<std::string> screens)
    {
        for (auto& screen : screens) {
            Views.push_back({++_next, std::move(screen)});
        }
    }
    // Searches from the bottom, so of two screens with the same name the lower one is found.
    std::optional<ViewId> GetViewModelTypeInStack(const std::string& type) const override
    {
        for (const auto& [id, name] : Views) {
            if (name == type) {
                return id;
            }
        }
        return std::nullopt;
    }
    bool IsViewInStack(ViewId view) const override
    {
        return std::any_of(Views.begin(), Views.end(), [&](const auto& entry) { return entry.first == view; });
    }
    void RemoveAllUnspecifiedViews(const std::set<ViewId>& keep, bool excludeCurrentView, bool transitionOut) override
    {
        Log.push_back(std::string("remove") + (transitionOut ? " animated" : ""));
        // The last view is visited last, so Views.back() still names the current view while
        // earlier entries are being shifted.
        std::erase_if(Views, [&](const auto& entry) {
            return !keep.count(entry.first) && !(excludeCurrentView && entry.first == Views.back().first);
        });
    }
    // Takes off what lies above the view and leaves the view itself on top; an id that is not in
    // the stack would empty it.
    void Pop(ViewId view) override
    {
        Log.push_back("pop");
        while (!Views.empty() && Views.back().first != view) {
            Views.pop_back();
        }
    }
    void PopToMainLobby() override
    {
        Log.push_back("main lobby");
        // The lobby gets a fresh id, 3 after a stack of two screens, so no id from before can
        // match it.
        Views = {{++_next, "MainLobby"}};
    }
    void HideNewGameOverlayIfOnTop() override { Log.push_back("hide overlay"); }
    bool IsMainMenuOnTop() const override { return false; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : Views) {
            names.push_back(entry.second);
        }
        return names;
    }

    std::vector<std::pair<ViewId, std::string>> Views;
    std::vector<std::string> Log;

private:
    ViewId _next = 0;
};

class Guidance final : public IGameboardGuidance {
public:
    bool CoreLoopOnboardingInProgress() const override { return false; }
    bool CheckForSubmitTurnContextualPrompts() override { return false; }
    int CurrentCoreLoopOnboardingStep() const override { return Step; }
    void RecordFtueStep(const std::string& flow, const std::string& step) override
    {
        Steps.push_back(flow + "/" + step);
    }
    // Starts at 0, which is not the step that NavigateBack waits for; a test has to set it to see
    // a step recorded.
    int Step = 0;
    std::vector<std::string> Steps;
};

class Screenshots final : public IGameboardScreenshots {
public:
    // Only stores the callback, so the test itself decides when the end of the frame comes.
    void TakeScreenshotOnEndOfFrame(std::function<void(std::shared_ptr<uikit::Sprite>)> onTaken) override
    {
        Pending.push_back(std::move(onTaken));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&) override { ++Released; }
    std::vector<std::function<void(std::shared_ptr<uikit::Sprite>)>> Pending;
    int Released = 0;
};

// Runs each kind of game through Create and NavigateBack on its own stack, then compares what is
// left of the stack and the order of the announcements.
TEST(GameboardNavigateBack, EachKindOfGameReturnsToItsScreenOfOrigin)
{
    struct Case {
        const char* Name;
        GameType Type;
        GameEventType Event;
        std::vector<std::string> Before;
        std::vector<std::string> After;
    };
    const std::string board = "DynamicGameboardViewModel";
    // Stacks are listed bottom first. In the game night case the ids run from 1 to 6 and the kept
    // set is {2, 4}: the removal leaves 2, 4 and the board 6, and the pop to 4 leaves the families
    // lobby with the game night lobby on top.
    const Case cases[] = {
        {"a tournament whose lobby has gone", GameType::Columns, GameEventType::TournamentsX, {"MainMenu", board},
            {"MainLobby"}},
        {"a tournament", GameType::Columns, GameEventType::TournamentsX,
            {"MainMenu", "TournamentsXLobbyViewModel", "Store", board}, {"TournamentsXLobbyViewModel"}},
        {"game night below the families lobby", GameType::Bingo, GameEventType::FamilyGames,
            {"MainMenu", "FamiliesLobbyViewModel", "Chat", "GameNightLobbyViewModel", "Popup", board},
            {"FamiliesLobbyViewModel", "GameNightLobbyViewModel"}},
        {"a head-to-head game from the main lobby", GameType::PvP, GameEventType::None, {"MainMenu", board},
            {"MainLobby"}},
        {"a head-to-head game from the maze", GameType::PvPWagering, GameEventType::None,
            {"MainMenu", "MazeViewModelVeo", board}, {"MazeViewModelVeo"}},
        {"a puzzle of Ruvo World", GameType::Puzzles, GameEventType::ZaveVirerLobby,
            {"MainMenu", "ZaveVirerBaseLobbyViewModel", board}, {"ZaveVirerBaseLobbyViewModel"}},
        {"another event game", GameType::Columns, GameEventType::Survivor, {"MainMenu", "MazeViewModelVeo", board},
            {"MazeViewModelVeo"}},
        {"a tower", GameType::DMS, GameEventType::None, {"MainMenu", "DMSTowerViewModel", board},
            {"DMSTowerViewModel"}},
        {"a tree climb", GameType::TreeClimb, GameEventType::None,
            {"MainMenu", "TreeClimbV2LobbyContainerViewModel", board}, {"TreeClimbV2LobbyContainerViewModel"}},
        {"a feast", GameType::FamilyFeast, GameEventType::None,
            {"FamiliesLobbyViewModel", "Other", "FeastLeaderboardViewModel", board},
            {"FamiliesLobbyViewModel", "FeastLeaderboardViewModel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto stack = std::make_shared<NamedStack>(c.Before);
        CommonServiceFactory::Register<IGameboardViewStack>(stack);
        std::vector<std::string> order;
        // Notes the top screen at the moment of the event. Finding the board there shows that the
        // departure is announced before the stack changes.
        auto handle = DomainEvents::RegisterDomainEventHandler<DynamicGameboardBackNavigateEvent>(
            std::function<void(const DynamicGameboardBackNavigateEvent&)>(
                [&](const DynamicGameboardBackNavigateEvent&) {
                    order.push_back("departure " + stack->Names().back());
                }));
        int finished = 0;
        // The behaviour is a temporary that dies at the end of this statement. That works because
        // no case here is a Victory Rush: the others finish inside NavigateBack, while a pending
        // screenshot would find its behaviour gone.
        GameboardNavigateBackBehaviour::Create(c.Type, c.Event)->NavigateBack([&] {
            ++finished;
            order.push_back("finished");
        });
        // The handler refers to order and stack of this round, so it has to go before they do.
        DomainEvents::UnregisterDomainEventHandler<DynamicGameboardBackNavigateEvent>(*handle);
        EXPECT_EQ(stack->Names(), c.After);
        EXPECT_EQ(order, (std::vector<std::string> {"departure " + board, "finished"}));
        EXPECT_EQ(stack->Log.front(), "hide overlay");
        // Each round registers a stack of its own, so this one is taken out first.
        CommonServiceFactory::Unregister<IGameboardViewStack>();
    }
}

// Follows one departure through its two halves: what happens inside NavigateBack, and what waits
// until the screenshot is delivered.
TEST(GameboardNavigateBack, LeavingAVictoryRushBoardWaitsForItsScreenshotWhichStaysUntilReleased)
{
    // The ids are 1, 2 and 3, so the screen of origin is 2 and the board is 3.
    auto stack = std::make_shared<NamedStack>(std::vector<std::string> {"MainMenu", "VictoryRushViewModel", "Board"});
    auto screenshots = std::make_shared<Screenshots>();
    auto guidance = std::make_shared<Guidance>();
    // Set to the awaited step so that the departure also completes the onboarding.
    guidance->Step = GameboardNavigateBackBehaviour::RecommendedGamesGuidePlayerToLobby;
    CommonServiceFactory::Register<IGameboardViewStack>(stack);
    CommonServiceFactory::Register<IGameboardScreenshots>(screenshots);
    CommonServiceFactory::Register<IGameboardGuidance>(guidance);

    // Held in a variable because the screenshot callback does nothing to the stack once the
    // behaviour has been destroyed.
    auto behaviour = GameboardNavigateBackBehaviour::Create(GameType::Columns, GameEventType::VictoryRush);
    auto* snapshots = dynamic_cast<GameboardNavigateBackBehaviourWithSnapshot*>(behaviour.get());
    ASSERT_TRUE(snapshots);
    int finished = 0;
    behaviour->NavigateBack([&] { ++finished; });
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(stack->Names().size(), 3U) << "the stack waits for the screenshot";
    // The onboarding step is already recorded although the screenshot is still pending, as
    // NavigateBack does this before it touches the views.
    EXPECT_EQ(guidance->Steps, std::vector<std::string> {"core_onboarding/ftue_complete"});
    // An ASSERT, because the callback at index 0 is called below.
    ASSERT_EQ(screenshots->Pending.size(), 1U);
    auto sprite = uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), uikit::Rect {0, 0, 4, 4});
    // Plays the end of the frame. The kept set is {2}: the removal drops the main menu, the pop
    // drops the board, and onFinished runs before this call returns.
    screenshots->Pending[0](sprite);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stack->Names(), std::vector<std::string> {"VictoryRushViewModel"});
    // The entry reads "remove" without "animated" because the snapshot variant passes false for
    // transitionOut.
    EXPECT_EQ(stack->Log, (std::vector<std::string> {"hide overlay", "remove", "pop"}));
    EXPECT_EQ(snapshots->FakeSnapshot(), sprite);
    // No earlier snapshot was kept, so storing this one released nothing; the count moves only
    // with the explicit release below.
    EXPECT_EQ(screenshots->Released, 0);
    snapshots->ReleaseFakeSnapshot();
    EXPECT_EQ(screenshots->Released, 1);
    EXPECT_FALSE(snapshots->FakeSnapshot());

    // The behaviour is destroyed after these lines, but its snapshot has already been released, so
    // its destructor needs no service.
    CommonServiceFactory::Unregister<IGameboardViewStack>();
    CommonServiceFactory::Unregister<IGameboardScreenshots>();
    CommonServiceFactory::Unregister<IGameboardGuidance>();
}

} // namespace
} // namespace ruvo
