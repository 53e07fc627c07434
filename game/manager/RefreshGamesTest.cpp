// Pull to refresh on the lobby's lists and the your-turn games retriever, over the games manager of the
// registry tests.
#include "game/manager/RefreshGames.h"

#include "game/manager/GamesManagerTestSupport.h"
#include "game/manager/RegularGamesRetriever.h"
#include "platform/ui/RectTransform.h"
#include "services/device/PerformanceThrottler.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

// The service locator takes shared pointers, while the fakes belong to the fixture or to a test's
// own stack. The empty deleter lets them be registered without being deleted, so an object must
// outlive every use made of it through the pointer.
template<class T> std::shared_ptr<T> Unowned(T& object)
{
    return std::shared_ptr<T>(&object, [](T*) {});
}

// A feature manager that counts its refreshes and announces its property when told to answer.
template<class Interface> struct Announcing : Interface {
    // A RefreshModeData watcher sets HasUpdated only when the announced name equals its
    // PropertyName, so the names the fakes pass in must be the ones the refresh components watch.
    explicit Announcing(std::string property)
        : Property(std::move(property))
    { }
    engine::CallbackList<const std::string&>& PropertyChanges() override { return Changes; }
    void Asked()
    {
        ++Requests;
        // The announcement goes out from inside the request, so a refresh has to clear its flags
        // before it asks; clearing them afterwards would lose the answer.
        if (Answers) {
            Changes.Invoke(Property);
        }
    }
    std::string Property;
    engine::CallbackList<const std::string&> Changes;
    int Requests = 0;
    bool Answers = true;
};

struct FakeTowers final : Announcing<ITowersManager> {
    FakeTowers()
        : Announcing("Towers")
    { }
    void UpdateTowers(std::function<void()>) override { Asked(); }
};

struct FakeInbox final : Announcing<IRewardInbox> {
    FakeInbox()
        : Announcing("Rewards")
    { }
    // The completion runs even when Answers is false. A silent inbox therefore still completes its
    // request and withholds only the announcement the refresh waits for.
    void UpdateRewards(std::function<void()> completion) override
    {
        Asked();
        if (completion) {
            completion();
        }
    }
    void ClaimRewardsForGameId(const std::string&, std::function<void(bool)>) override { }
};

struct FakeWorld final : Announcing<IZaveVirerManager> {
    FakeWorld()
        : Announcing("PlayerEvents")
    { }
    // Off unless a test turns it on, which leaves the towers as the feature that gets refreshed.
    bool Active = false;
    bool IsFeatureActive() const override { return Active; }
    void GetZaveVirerEvents() override { Asked(); }
};

struct FakeTouches final : ITouchInput {
    int Count = 0;
    int TouchCount() const override { return Count; }
};

class RefreshGamesTest : public GamesManagerFixture {
protected:
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        // The fakes are registered before the games manager starts, so lookups from then on find
        // them.
        CommonServiceFactory::Register<ITowersManager>(Unowned<ITowersManager>(Towers));
        CommonServiceFactory::Register<IRewardInbox>(Unowned<IRewardInbox>(Inbox));
        CommonServiceFactory::Register<IZaveVirerManager>(Unowned<IZaveVirerManager>(ZaveVirer));
        CommonServiceFactory::Register<ITouchInput>(Unowned<ITouchInput>(Touches));
        StartManager();
        Settle();
    }
    void TearDown() override
    {
        // The list goes first, while the fakes are still registered: a watcher unsubscribes only
        // from a manager the locator still returns. The handle is already empty if the list is
        // gone.
        if (auto* list = _list.Get()) {
            World().Destroy(list);
            Step(1);
        }
        CommonServiceFactory::Unregister<ITowersManager>();
        CommonServiceFactory::Unregister<IRewardInbox>();
        CommonServiceFactory::Unregister<IZaveVirerManager>();
        CommonServiceFactory::Unregister<ITouchInput>();
        GamesManagerFixture::TearDown();
    }

    // A vertical list 800 wide: the component on the root, a scroll view with its content below, the
    // loading cell (with its alpha group) in the content.
    template<class Component = RefreshGamesVeo> Component& MakeList()
    {
        auto& root = World().CreateGameObject("List");
        _list = &root;
        // The width matters: the current component takes a quarter of it, 800 / 4 = 200, as its
        // pull threshold.
        root.AddComponent<uikit::RectTransform>().SetSizeDelta({800, 400});
        auto& scrollObject = World().CreateGameObject("Scroll", &root);
        scrollObject.AddComponent<uikit::RectTransform>().SetSizeDelta({800, 400});
        auto& scroll = scrollObject.AddComponent<uikit::ScrollRect>();
        // Unrestricted movement leaves the content where Pull puts it, past the edge, instead of
        // bringing it back.
        scroll.Movement = uikit::ScrollRect::MovementType::Unrestricted;
        auto& contentObject = World().CreateGameObject("Content", &scrollObject);
        auto& content = contentObject.AddComponent<uikit::RectTransform>();
        content.SetSizeDelta({800, 1200});
        scroll.Content = &content;
        _content = &content;
        auto& cell = World().CreateGameObject("Loading", &contentObject);
        cell.AddComponent<uikit::RectTransform>();
        _cellGroup = &cell.AddComponent<uikit::CanvasGroup>();
        _cellImage = &cell.AddComponent<uikit::Image>();
        _cell = &cell;
        auto& refresh = root.AddComponent<Component>();
        // The cell and its image are handed over before the test takes its first step, so they are
        // there when the component lays itself out in the following frames.
        refresh._loadingCell = &cell;
        refresh._loadingCellImage = _cellImage;
        return refresh;
    }

    // Pulls the content down by a share of the full pull (the component's threshold unless given).
    void Pull(RefreshGamesBase& refresh, float share, float fullPull = 0)
    {
        // Taken once, at the first pull, so each share is measured from the same rest position and
        // not from the previous pull. With a threshold of 200, 0.6 followed by 0.8 ends 160 below
        // the start, not 280.
        if (!_start) {
            _start = _content->AnchoredPosition().Y;
        }
        const float distance = share * (fullPull > 0 ? fullPull : refresh.RefreshScrollThreshold());
        _content->SetAnchoredPosition({_content->AnchoredPosition().X, *_start - distance});
        // Nothing here connects the scroll view's position changes to the component, so the call
        // the scene would cause is made by hand.
        refresh.RefreshGame();
    }

    bool CellShown() const { return _cell->ActiveSelf(); }
    float CellAlpha() const { return _cellGroup->Alpha; }
    float ImageAlpha() const { return _cellImage->GetColor().A; }

    FakeTowers Towers;
    FakeInbox Inbox;
    FakeWorld ZaveVirer;
    FakeTouches Touches;

private:
    engine::Handle<engine::GameObject> _list;
    // These plain pointers are good only while the list exists; a test that destroys the list must
    // not pull or look at the cell afterwards.
    uikit::RectTransform* _content = nullptr;
    engine::GameObject* _cell = nullptr;
    uikit::CanvasGroup* _cellGroup = nullptr;
    uikit::Image* _cellImage = nullptr;
    std::optional<float> _start;
};

TEST_F(RefreshGamesTest, APullShowsTheCellAndAFullOneRefreshesForAtLeastTheMinimumAndUntilTheFingerLifts)
{
    auto& refresh = MakeList();
    // Layout takes more than one frame; pulls count only once it has finished and IsInitialized is
    // true.
    Step(3);
    ASSERT_TRUE(refresh.IsInitialized());
    EXPECT_FLOAT_EQ(refresh.RefreshScrollThreshold(), 200) << "a quarter of 800 beats the 100 of the scene";
    EXPECT_FALSE(CellShown());

    Touches.Count = 1;
    // 0.6 of 200 is a pull of 120, which shows the cell at alpha 0.6 but is too short to start a
    // refresh even with a finger down.
    Pull(refresh, 0.6F);
    EXPECT_TRUE(CellShown());
    EXPECT_FLOAT_EQ(CellAlpha(), 0.6F);
    EXPECT_FALSE(refresh.IsRefreshing());
    Pull(refresh, 0);
    EXPECT_FALSE(CellShown()) << "released: hidden";

    Touches.Count = 0;
    Pull(refresh, 0.8F);
    EXPECT_FALSE(refresh.IsRefreshing()) << "no finger, no refresh";
    Touches.Count = 1;
    // The same pull of 160 now starts the refresh because a finger is down. The start thus comes
    // before the full threshold, and the alpha jumps from 0.8 to 1.
    Pull(refresh, 0.8F);
    EXPECT_TRUE(refresh.IsRefreshing());
    EXPECT_FLOAT_EQ(CellAlpha(), 1);
    Pull(refresh, 0.9F);
    Step(10);
    EXPECT_EQ(Towers.Requests, 1) << "a pull while refreshing does nothing";
    EXPECT_EQ(Inbox.Requests, 1);
    // One request dates from the manager's start, the other from this refresh.
    EXPECT_EQ(Http->CountFor("games"), 2U) << "the games list is synchronised again";
    EXPECT_EQ(ZaveVirer.Requests, 0) << "Ruvo World is not active";

    // Every manager has answered; the cell stays for 1.5 s and then while the finger is down.
    AdvanceTime(1.0);
    // Little more than a second has passed, so the 1.5 s minimum alone would still hold the
    // refresh here.
    EXPECT_TRUE(refresh.IsRefreshing());
    AdvanceTime(1.0);
    // By now the minimum is over and the managers have answered, which leaves the finger as the
    // one thing holding it.
    EXPECT_TRUE(refresh.IsRefreshing()) << "the finger is still down";
    Touches.Count = 0;
    Step(2);
    EXPECT_FALSE(refresh.IsRefreshing());
    EXPECT_FALSE(CellShown());
}

TEST_F(RefreshGamesTest, ASilentManagerEndsTheRefreshAfterTwentySecondsAndRuvoWorldSparesTheTowers)
{
    auto& refresh = MakeList();
    Step(3);
    Inbox.Answers = false; // the reward inbox never announces
    ZaveVirer.Active = true;
    Touches.Count = 1;
    Pull(refresh, 1);
    // Lifting the finger at once takes it out of the wait, so only the silent inbox can keep the
    // refresh going.
    Touches.Count = 0;
    ASSERT_TRUE(refresh.IsRefreshing());
    EXPECT_EQ(Towers.Requests, 0) << "with Ruvo World active the towers count as refreshed";
    EXPECT_EQ(ZaveVirer.Requests, 1);
    // 19.5 s is just short of the 20 s maximum; the further second below brings the total to 20.5
    // s and past it.
    AdvanceTime(19.5);
    EXPECT_TRUE(refresh.IsRefreshing());
    AdvanceTime(1.0);
    EXPECT_FALSE(refresh.IsRefreshing());
}

TEST_F(RefreshGamesTest, ADisabledOrDestroyedListStopsItsRoutines)
{
    auto& refresh = MakeList();
    Step(3);
    Touches.Count = 1;
    Pull(refresh, 1);
    ASSERT_TRUE(refresh.IsRefreshing());
    refresh.SetEnabled(false);
    EXPECT_FALSE(refresh.IsRefreshing());
    EXPECT_FALSE(CellShown());
    // Longer than the 20 s maximum, so a routine left running on the games manager would reach its
    // end here and touch the disabled component's cell and flags.
    AdvanceTime(25);

    refresh.SetEnabled(true);
    // The content still lies at the full pull and the finger is still down, so this call alone is
    // enough to start again.
    Pull(refresh, 1);
    ASSERT_TRUE(refresh.IsRefreshing()) << "a list enabled again refreshes again";
    // Destroyed mid-refresh: the routine on the games manager must not outlive it (ASan would tell).
    World().Destroy(&refresh);
    AdvanceTime(25);
    SUCCEED();
}

TEST_F(RefreshGamesTest, AListDisabledBeforeItsLayoutAndAReplacedGamesManagerAreHandled)
{
    auto& refresh = MakeList();
    // One frame is too few for the layout to finish, so disabling now interrupts it; enabling the
    // component has to begin it afresh.
    Step(1);
    refresh.SetEnabled(false);
    Step(3);
    EXPECT_FALSE(refresh.IsInitialized());
    refresh.SetEnabled(true);
    Step(3);
    ASSERT_TRUE(refresh.IsInitialized());

    // A new games manager: the list watches the new one's announcements, not the old one's.
    Restart();
    Settle();
    Touches.Count = 1;
    Pull(refresh, 1);
    Touches.Count = 0;
    ASSERT_TRUE(refresh.IsRefreshing());
    // Two seconds cover the 1.5 s minimum but not the 20 s maximum. The refresh can end here only
    // if the new manager's announcement was heard; a watcher left on the old one would wait on.
    AdvanceTime(2.0);
    EXPECT_FALSE(refresh.IsRefreshing());
}

TEST_F(RefreshGamesTest, TheEarlierListRefreshesGamesTowersAndTheRewardInbox)
{
    auto& refresh = MakeList<RefreshGames>();
    Step(3);
    ASSERT_TRUE(refresh.IsInitialized());
    // The earlier component measures against its fixed 130 and not the threshold: half is a pull
    // of 65. It fades the image itself, not the canvas group.
    Pull(refresh, 0.5F, RefreshGames::FullPullDistance);
    EXPECT_TRUE(CellShown());
    EXPECT_FLOAT_EQ(ImageAlpha(), 0.5F) << "any pull shows the cell, also without a finger";
    EXPECT_FALSE(refresh.IsRefreshing());
    Touches.Count = 1;
    // 0.96 of 130 is 124.8, so this component too starts slightly before the full distance.
    Pull(refresh, 0.96F, RefreshGames::FullPullDistance);
    ASSERT_TRUE(refresh.IsRefreshing());
    EXPECT_FLOAT_EQ(ImageAlpha(), 1);
    EXPECT_EQ(Towers.Requests, 1);
    EXPECT_EQ(Inbox.Requests, 1);
    AdvanceTime(2.0);
    EXPECT_TRUE(refresh.IsRefreshing());
    EXPECT_FLOAT_EQ(ImageAlpha(), 0) << "faded while it waits for the finger";
    Touches.Count = 0;
    Step(2);
    EXPECT_FALSE(refresh.IsRefreshing());
    EXPECT_FALSE(CellShown());
}

GameInfoDto YourTurn(std::string id, int day, bool wagering, std::string opponent = "opponent")
{
    auto summary = ServerSummary(std::move(id), GameStatus::Playing, true);
    summary.LastMoveDate = DateTime(2026, 12, day);
    summary.OpponentName = std::move(opponent);
    if (wagering) {
        // An empty tier is enough, since the retriever only checks whether the pointer is set.
        summary.PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    }
    return summary;
}

TEST_F(RefreshGamesTest, TheRetrieverFiltersOrdersAndBoundsTheYourTurnGames)
{
    FakeWageringManager wagering;
    CommonServiceFactory::Register<IPVPWageringManager>(Unowned<IPVPWageringManager>(wagering));
    // The ordinary games are a, c and e (days 1, 3, 7), the wagering games b and d (days 5, 9).
    // The game named skip is ordinary with day 8, so it would lead the descending order if the
    // filter missed it.
    Http->Set("games",
        GamesReply({YourTurn("a", 1, false), YourTurn("b", 5, true), YourTurn("c", 3, false), YourTurn("d", 9, true),
            YourTurn("e", 7, false), YourTurn("skip", 8, false, "skip"),
            ServerSummary("theirs", GameStatus::Playing, false)}));
    Manager().UpdateGameSummaries(nullptr, false);
    Settle();
    const auto filter = [](const GameInfoDto& game) { return game.OpponentName != "skip"; };
    // Declared as a std::function because the constructor deduces its Key type from one; a bare
    // lambda would not match.
    const std::function<DateTime(const GameInfoDto&)> byDate
        = [](const GameInfoDto& game) { return game.LastMoveDate.value_or(DateTime {}); };

    RegularGamesRetriever descending(&Manager(), filter, byDate, true);
    EXPECT_EQ(descending.Retrieve(3), 3U);
    // d has the latest date of all, day 9, yet does not appear: the kind of game outranks the
    // date, and the three ordinary games fill the limit.
    EXPECT_EQ(IdsOf(descending.Games), (std::vector<std::string> {"e", "c", "a"})) << "ordinary games first";
    // Five remain of the six your-turn games, and a second retrieval replaces the first instead of
    // adding to it.
    EXPECT_EQ(descending.Retrieve(10), 5U);
    EXPECT_EQ(IdsOf(descending.Games), (std::vector<std::string> {"e", "c", "a", "d", "b"}));

    RegularGamesRetriever ascending(&Manager(), filter, byDate, false);
    ascending.Retrieve(3);
    // The wagering games b (5) and d (9) come first, then a (1) as the earliest ordinary game
    // takes the last place.
    EXPECT_EQ(IdsOf(ascending.Games), (std::vector<std::string> {"b", "d", "a"})) << "wagering games first";

    RegularGamesRetriever unordered(&Manager(), filter);
    unordered.Retrieve(10);
    auto source = IdsOf(Manager().YourTurnGames());
    std::erase(source, "skip");
    EXPECT_EQ(IdsOf(unordered.Games), source) << "without an order key the source order stays";

    RegularGamesRetriever none(nullptr, filter);
    EXPECT_EQ(none.Retrieve(3), 0U);
    EXPECT_TRUE(none.Games.empty());
    EXPECT_TRUE(none.YourTurnGames().empty());
}

} // namespace
} // namespace ruvo::gamestest
