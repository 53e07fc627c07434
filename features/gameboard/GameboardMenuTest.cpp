/*
 * Drives the in-game menu through its real parts: the button, the backdrop and the panel are built
 * by the scene functions and talk over the domain events, while the friends service and score
 * submitter are fakes. A test puts a game in the gameboard service with Board, acts on one part
 * and checks the others. The parts are built once per test, and swapping the board needs no
 * rebuild, since they ask for the current board when queried. Two handlers in the fixture record
 * menu closings and preference changes.
 */
#include "core/wire/WireEnum.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardMenuButtonViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/gameboard/MenuViewModel.h"
#include "features/root/RootMenus.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Messages.h"
#include "services/app/PreferenceStoreExtras.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// An in-memory friends service. Favourites live in a set the tests can read, and Active stands for
// the feature switch. Its own unread count stays 0, so it adds nothing to the bubble test, which
// sets its messages in Games.
class FavouritePallos final : public IPallosManager {
public:
    std::int32_t GetUnreadMessageCountForPallo(std::int32_t) const override { return 0; }
    bool IsFavoritingActive() const override { return Active; }
    bool IsUserFavorite(std::int32_t userId) const override { return Favorites.count(userId) > 0; }
    void SetUserFavorite(std::int32_t userId, const std::string&, bool favorite, bool showToast) override
    {
        // Each change made from the menu is expected to ask for a toast, whether it adds or
        // removes the favourite.
        EXPECT_TRUE(showToast);
        if (favorite)
            Favorites.insert(userId);
        else
            Favorites.erase(userId);
    }
    bool Active = true;
    std::set<std::int32_t> Favorites;
};

// The board's menu button, menu backdrop and panel as the dynamic board's scene builds them, over a current board.
class GameboardMenuTest : public GameboardScreenFixture {
protected:
    // The types and the friends service are registered before the scene is built, and one frame
    // passes before OnLoaded is broadcast to the finished tree.
    GameboardMenuTest()
    {
        RegisterGameboardExtrasTypes(engine::TypeRegistry::Shared());
        CommonServiceFactory::Register<IPallosManager>(Pallos);
        auto& screen = World().CreateGameObject("Screen");
        screen.AddComponent<uikit::RectTransform>();
        Button = &BuildGameboardMenuButton(World(), screen, scenes::Stretch());
        Menu = &BuildGameboardMenu(World(), screen);
        Backdrop = screen.Find("MenuBackdrop");
        StepFrames(1);
        engine::BroadcastMessage(screen, "OnLoaded");
        _closed = DomainEvents::RegisterDomainEventHandler<GameboardMenuClosedEvent>(
            std::function<void(const GameboardMenuClosedEvent&)>([this](const auto&) { ++Closed; }));
        _prefs = DomainEvents::RegisterDomainEventHandler<PlayerPrefChangedEvent>(
            std::function<void(const PlayerPrefChangedEvent&)>(
                [this](const PlayerPrefChangedEvent& e) { Prefs.push_back(e.PreferenceChanged); }));
    }
    // Both handlers capture this fixture, so they must leave the static event bus before it is
    // destroyed; the fake service is withdrawn too, so that later tests do not find it.
    ~GameboardMenuTest() override
    {
        DomainEvents::UnregisterDomainEventHandler<GameboardMenuClosedEvent>(*_closed);
        DomainEvents::UnregisterDomainEventHandler<PlayerPrefChangedEvent>(*_prefs);
        CommonServiceFactory::Unregister<IPallosManager>();
    }

    // A head-to-head game of that type after the device player's turns.
    std::shared_ptr<GameDto> Board(GameType type, int deviceTurns = 3, GameOutcome outcome = GameOutcome::Unknown)
    {
        auto record = MakeGame(std::vector<std::int32_t>(15, 2));
        record->Player1->State->TurnCount = deviceTurns;
        record->Outcome = outcome;
        Service->Board = std::make_shared<DynamicGameboard>(std::make_shared<HeadToHeadGame>(record, type),
            std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
            std::make_shared<LocalRollService>(), true, nullptr);
        return record;
    }

    std::shared_ptr<FavouritePallos> Pallos = std::make_shared<FavouritePallos>();
    GameboardMenuButtonViewModel* Button = nullptr;
    MenuViewModel* Menu = nullptr;
    engine::GameObject* Backdrop = nullptr;
    int Closed = 0;
    std::vector<std::string> Prefs;

private:
    std::shared_ptr<GenericHandler<GameboardMenuClosedEvent>> _closed;
    std::shared_ptr<GenericHandler<PlayerPrefChangedEvent>> _prefs;
};

// Runs one menu through each way of closing it in turn. Closed keeps counting across the steps: 1
// after the backdrop, 2 after the back key and 3 after the second press of the button, so each
// closing is announced exactly once.
TEST_F(GameboardMenuTest, TheButtonTheBackdropAndTheBackKeyOpenAndCloseTheMenu)
{
    Board(GameType::PvP);
    ASSERT_NE(Backdrop, nullptr);
    EXPECT_FALSE(Menu->ShowMenu());
    EXPECT_FALSE(Backdrop->ActiveSelf()) << "hidden until the menu opens";

    Button->OpenMenu();
    EXPECT_TRUE(Menu->ShowMenu());
    EXPECT_TRUE(Button->IsMenuOpened());
    EXPECT_TRUE(Backdrop->ActiveSelf());

    // A tap on the backdrop asks the menu to close; the panel closes and tells the button and the backdrop.
    Backdrop->GetComponent<DismissMenuScript>()->DismissMenu();
    EXPECT_FALSE(Menu->ShowMenu());
    EXPECT_FALSE(Button->IsMenuOpened());
    EXPECT_FALSE(Backdrop->ActiveSelf());
    EXPECT_EQ(Closed, 1);

    Button->OpenMenu();
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_FALSE(Menu->ShowMenu());
    EXPECT_FALSE(Button->IsMenuOpened()) << "the back key closes the panel and the button shows closed";

    Button->OpenMenu();
    Button->OpenMenu();
    EXPECT_FALSE(Menu->ShowMenu()) << "the button toggles";
    EXPECT_EQ(Closed, 3);

    Button->OpenMenu();
    // The current board is still unfinished here, so the event alone closes the menu. The finished
    // board set next covers the other case, where the button itself refuses to open.
    DomainEvents::Raise(GameOverEvent {});
    EXPECT_FALSE(Menu->ShowMenu()) << "a game that ends with the menu open closes it";
    EXPECT_FALSE(Button->IsMenuOpened());

    Board(GameType::PvP, 3, GameOutcome::Won);
    Button->OpenMenu();
    EXPECT_FALSE(Menu->ShowMenu()) << "a finished game's button does nothing";
    // The menu is already closed at this point, so a press that got through would show up as an
    // open menu.
    Service->Board.reset();
    Button->OpenMenu();
    EXPECT_FALSE(Menu->ShowMenu()) << "nor without a board";
}

TEST_F(GameboardMenuTest, EntriesFollowTheGameType)
{
    struct Case {
        GameType type;
        bool chat;
        bool forfeit;
    };
    // Local is the row that separates the two flags: it has no chat, yet the game can be
    // forfeited. TreeClimb has neither.
    for (const auto& c : std::vector<Case> {{GameType::PvP, true, true}, {GameType::PvPWagering, true, true},
             {GameType::PvPRanked, true, true}, {GameType::Local, false, true}, {GameType::TreeClimb, false, false}}) {
        Board(c.type);
        const auto name = wire::EnumToString(c.type);
        EXPECT_EQ(Menu->IsChatAvailable(), c.chat) << name;
        EXPECT_EQ(Menu->IsForfeitAvailable(), c.forfeit) << name;
        EXPECT_EQ(Menu->IsFavoritingEnabled(), c.chat) << name << ": favourites go with chat";
    }
    Pallos->Active = false;
    Board(GameType::PvP);
    EXPECT_FALSE(Menu->IsFavoritingEnabled()) << "favouriting switched off";

    // Twelve turns taken is the last count that still offers practice and thirteen the first that
    // does not, so the pair pins both sides of the limit.
    Board(GameType::PvP, 12);
    EXPECT_TRUE(Menu->IsPracticeModeAvailable());
    Board(GameType::PvP, 13);
    EXPECT_FALSE(Menu->IsPracticeModeAvailable()) << "not from the thirteenth turn";
    Board(GameType::PvP, 3, GameOutcome::Won);
    EXPECT_FALSE(Menu->IsPracticeModeAvailable());
    EXPECT_FALSE(Menu->IsForfeitAvailable()) << "a finished game offers neither";

    auto* list = Menu->GetGameObject().Find("Panel/Entries");
    ASSERT_NE(list, nullptr);
    Board(GameType::Local);
    Button->OpenMenu();
    // The entries' active flags are checked on the scene objects and not on the view model, so a
    // frame is given for the opened menu to reach them.
    StepFrames(1);
    EXPECT_FALSE(list->Find("Chat")->ActiveSelf());
    EXPECT_TRUE(list->Find("Forfeit")->ActiveSelf());
    EXPECT_FALSE(list->Find("ScoreTips")->ActiveSelf()) << "the score-tips switch is never offered";
}

TEST_F(GameboardMenuTest, FavouritingTogglesTheOpponentAndItsText)
{
    Board(GameType::PvP);
    EXPECT_EQ(Menu->FavoriteText(), "Favorite");
    Menu->FavoritePalloClicked();
    EXPECT_TRUE(Pallos->Favorites.count(OpponentUserId));
    EXPECT_EQ(Menu->FavoriteText(), "Unfavorite");
    Menu->FavoritePalloClicked();
    EXPECT_TRUE(Pallos->Favorites.empty());
    // The set is empty before this click, so an entry in it afterwards could come from this game
    // alone.
    Board(GameType::Local);
    Menu->FavoritePalloClicked();
    EXPECT_TRUE(Pallos->Favorites.empty()) << "only where favouriting is offered";
}

TEST_F(GameboardMenuTest, ScoreTipsSwitchedOffComeBackOnWhenThePanelIsEnabled)
{
    Board(GameType::PvP);
    PreferenceStoreExtras::SetBool(PreferenceStoreExtras::ScoreTipsPreferenceKey, false);
    // Switching the object off and on makes the panel run its enable step again, this time with
    // the preference stored as false.
    Menu->GetGameObject().SetActive(false);
    Menu->GetGameObject().SetActive(true);
    EXPECT_TRUE(Menu->AreScoreTipsEnabled());
    EXPECT_EQ(Prefs, std::vector<std::string> {"EnableScoreTips"});
    Menu->GetGameObject().SetActive(false);
    Menu->GetGameObject().SetActive(true);
    // Still one recorded change after a second round: enabling the panel writes the preference
    // when it is off and raises no event when it is on.
    EXPECT_EQ(Prefs.size(), 1U) << "tips that are on stay as they are";

    Menu->ToggleScoreTips();
    EXPECT_FALSE(Menu->AreScoreTipsEnabled());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences().GetInt("EnableScoreTips", -1), 0) << "stored as an integer";
}

TEST_F(GameboardMenuTest, TheUnreadBubbleShowsWhileClosedWithUnreadMessages)
{
    Board(GameType::PvP);
    EXPECT_FALSE(Button->ShowUnreadNotificationBubble());
    // The count is changed directly, with no event raised; the button reads it afresh on the next
    // query.
    Games->Unread["game-1"] = 2;
    EXPECT_TRUE(Button->ShowUnreadNotificationBubble());
    Button->OpenMenu();
    EXPECT_FALSE(Button->ShowUnreadNotificationBubble()) << "not while the menu is open";
    Menu->Chat();
    EXPECT_FALSE(Menu->ShowMenu()) << "chat closes the panel";
    // Looks for the entry itself, so marking as read has to remove the game's key and not just set
    // its count to 0.
    EXPECT_EQ(Games->Unread.count("game-1"), 0U) << "and marks the game's messages read";
}

} // namespace
} // namespace ruvo::ui
