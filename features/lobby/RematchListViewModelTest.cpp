// The rematch list in its scene over the lobby, fed by the rematch list service over the scripted exchange: the lists
// during the onboarding and outside it, show-more, a smart match against the scripted exchange, and the entries (a
// pooled entry given another friend, escaped names, High Rollers rows), with the list's picture.
#include "features/lobby/RematchListViewModel.h"

#include "core/social/SocialListResponses.h"
#include "features/lobby/LobbyTestSupport.h"
#include "features/profile/RivalryManager.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GameEntryTestSupport.h"
#include "game/manager/RematchListManager.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiSystem.h"
#include "services/analytics/FtueV2Event.h"
#include "services/device/DeviceQualityManager.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::lobbytest {
namespace {

// Tests script the reply and count the requests under this one key, so a changed count means a
// request for exactly the scripted list.
constexpr const char* Route = "me/pallos/rematch-list";

// With no name given the id makes one, so id 5 shows as "Pallo 5". Presence is allocated even for
// an absent friend, whose status is then None.
std::shared_ptr<PalloListItem> Pallo(std::int32_t id, PresenceStatus presence, std::string name = {})
{
    auto pallo = std::make_shared<PalloListItem>();
    pallo->Id = id;
    pallo->DisplayName = name.empty() ? "Pallo " + std::to_string(id) : name;
    pallo->Presence = std::make_shared<PresenceDto>();
    pallo->Presence->Status = presence;
    return pallo;
}

// Builds one list with the online friends first: RematchReply(3, 14) gives ids 100 to 102 Green
// and 103 to 116 None. The ten names repeat from the eleventh friend on, so tell friends apart by
// id. Each friend carries one game.
ruvo::testing::ScriptedHttp::Answer RematchReply(int online, int offline)
{
    Response<PalloRematchsSummaryListResponse> reply;
    reply.Data = std::make_shared<PalloRematchsSummaryListResponse>();
    // Pallos is optional in the response; creating it here makes a call with no friends answer
    // with an empty list rather than with none.
    reply.Data->Pallos.emplace();
    const char* names[] = {"Marla", "Tobin", "Ines", "Okke", "Zara", "Pim", "Lou", "Bram", "Noor", "Siem"};
    for (int i = 0; i < online + offline; ++i) {
        auto summary = std::make_shared<PalloRematchSummary>();
        const bool isOnline = i < online;
        summary->Pallo = Pallo(100 + i, isOnline ? PresenceStatus::Green : PresenceStatus::None, names[i % 10]);
        auto game = std::make_shared<GameRematchSummary>();
        game->TierKey = "";
        // The remainder keeps the day between 1 and 28, so the date stays valid however many
        // friends are asked for.
        game->LastPlayedAt = DateTime(2026, 12, 1 + i % 28);
        summary->Games = std::vector<std::shared_ptr<GameRematchSummary>> {game};
        reply.Data->Pallos->push_back(summary);
    }
    return ruvo::testing::ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// Stands in for the gameboard and notes which games were asked to open, in order. Only the
// overload taking a GameGetResponse accepts; the others return false and leave no trace in Opened.
class OpeningBoards final : public IGameboardService {
public:
    std::vector<std::string> Opened;
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(
        const std::shared_ptr<GameGetResponse>& reply, engine::Handle<engine::GameObject>, bool) override
    {
        // A game without an id is noted as "?", so it still counts as an opening and fails a
        // comparison with the expected ids.
        Opened.push_back(reply->Game->GameId.value_or("?"));
        return true;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
};

// Holds each rivalry request until the test answers it.
class HeldRivalries final : public IRivalryManager {
public:
    // Answered entries stay in the list, so an index keeps naming the same request through the
    // whole test: the first SetData is 0, the next 1, and so on.
    std::vector<std::pair<std::string, RivalryCallback>> Pending;
    // The stats callback is dropped without being called, so a caller of this method gets no
    // answer at all.
    void GetRivalryStatsAsync(const std::string&, StatsCallback, bool) override { }
    void GetRivalryDataAsync(const std::string& rivalId, RivalryCallback callback) override
    {
        Pending.emplace_back(rivalId, std::move(callback));
    }
};

// Marks the first completed nodes as done and hangs the reward on the last one.
// FirstTimeRivalry(4, 1) leaves three games before 50 coins. It needs at least one node, because
// the reward is written through back().
std::shared_ptr<RivalryDto> FirstTimeRivalry(int nodes, int completed)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = 0;
    rivalry->Track.emplace();
    for (int i = 0; i < nodes; ++i) {
        RivalryTrackDto node;
        node.Completed = i < completed;
        rivalry->Track->push_back(node);
    }
    auto reward = std::make_shared<LineItemAdjustmentDto>();
    reward->CommodityKey = "coins";
    reward->Quantity = 50;
    rivalry->Track->back().Reward = reward;
    return rivalry;
}

// Reports suggestions as already received but empty, which is a different state from still waiting
// for them.
struct NoSuggestions final : ISuggestedUsers {
    bool HasReceivedSuggestedUsers() const override { return true; }
    std::vector<std::shared_ptr<PalloListItem>> SuggestedUsersAsPallos() const override { return {}; }
};

// Registers the fakes after the base fixture is up and removes them before it goes down. Set the
// onboarding steps and any extra service before calling ShowList, since that loads the lobby and
// shows the list in one go.
class RematchListTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        DeviceQualityManager::SetIsSlowDevice(false);
        CommonServiceFactory::Register<ruvo::IPVPWageringManager>(Wagering);
        CommonServiceFactory::Register<IGameboardService>(Boards);
        CommonServiceFactory::Register<ISuggestedUsers>(std::make_shared<NoSuggestions>());
    }
    void TearDown() override
    {
        // The handlers write into vectors owned by the test, so they must be gone before those
        // vectors are destroyed.
        for (auto& unregister : _unregister)
            unregister();
        CommonServiceFactory::Unregister<ruvo::IPVPWageringManager>();
        CommonServiceFactory::Unregister<IGameboardService>();
        // SetUp does not register this one; a test may. Removing it here also covers a test that
        // leaves early through a failed ASSERT, which would otherwise pass its rivalries on to the
        // next test.
        CommonServiceFactory::Unregister<IRivalryManager>();
        CommonServiceFactory::Unregister<ISuggestedUsers>();
        DeviceQualityManager::Reset();
        LobbyFixture::TearDown();
    }

    // The lobby, the rematch list service (its first refresh answered) and the list's scene; then the list shown.
    RematchListViewModel& ShowList(int online, int offline, bool withOnboarding = false)
    {
        // The reply has to be in place before the service exists, because the service's first
        // refresh asks for it.
        Http->Set(Route, RematchReply(online, offline));
        Load(withOnboarding);
        Rematches = &World().CreateGameObject("Rematches").AddComponent<RematchListManager>();
        Settle();
        // Additive loading keeps the lobby in the world beneath the list.
        World().LoadScene(LobbyScenes::RematchListScene, engine::LoadSceneMode::Additive);
        Step(3);
        auto* screen = RematchListViewModel::Registered();
        EXPECT_NE(screen, nullptr);
        // Attached before Show, so that announcements made while showing reach the listener too.
        screen->AddListener(ListListener);
        screen->Show(nullptr, false);
        return *screen;
    }
    // Lets half a second pass in any case, then polls in quarter seconds at most 40 times, so a
    // segue that never ends costs about ten seconds of test time and then fails an expectation
    // instead of hanging. The closing Settle lets requests begun at the segue's end be answered.
    void WaitOutTransitions(RematchListViewModel& screen)
    {
        AdvanceTime(0.5);
        for (int i = 0; i < 40 && screen.IsTransitioning(); ++i)
            AdvanceTime(0.25);
        Settle();
    }
    static std::size_t Count(const engine::Value& list) { return list.Get<engine::Sequence>().size(); }
    // The handler keeps a reference to the vector, so pass a fixture member such as Ftue and not a
    // local: the registration lasts until TearDown. Only events raised after this call are
    // collected.
    template<class E> void Listen(std::vector<E>& into)
    {
        auto handler = DomainEvents::RegisterDomainEventHandler<E>(
            std::function<void(const E&)>([&into](const E& event) { into.push_back(event); }));
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler<E>(*handler); });
    }
    std::vector<FtueV2Event> Ftue;

    std::shared_ptr<gamestest::FakeWageringManager> Wagering = std::make_shared<gamestest::FakeWageringManager>();
    std::shared_ptr<OpeningBoards> Boards = std::make_shared<OpeningBoards>();
    RematchListManager* Rematches = nullptr;
    Announcements ListListener;

private:
    // Each closure shares ownership of its handler, which keeps the handler available for
    // unregistering in TearDown.
    std::vector<std::function<void()>> _unregister;
};

TEST_F(RematchListTest, OutsideTheOnboardingTheListsShowOnceRefreshedTenAtATime)
{
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    auto& screen = ShowList(3, 14, true);
    EXPECT_FALSE(screen.ShowPalloLists()) << "hidden from the show until the lists come";
    // Taken after ShowList, so the service's own first refresh is already counted and the
    // difference of one belongs to the segue alone.
    const auto before = Http->CountFor(Route);
    WaitOutTransitions(screen);
    EXPECT_EQ(Http->CountFor(Route), before + 1) << "refreshed when the segue completed";
    EXPECT_TRUE(screen.ShowPalloLists());
    EXPECT_EQ(Stack->GetViewModelOnTop(), &screen);

    EXPECT_EQ(Count(screen.OnlinePallos()), 3u);
    EXPECT_FALSE(screen.CanSeeMoreOnlinePallos());
    EXPECT_EQ(Count(screen.OfflinePallos()), 10u);
    EXPECT_TRUE(screen.CanSeeMoreOfflinePallos());
    // The text names the page size and not what is left: 14 friends less the 10 shown leaves 4,
    // yet it says 10. The click then raises the limit to 20, which the list's 14 entries do not
    // fill.
    EXPECT_EQ(screen.ShowMoreOfflinePallosText(), "Show 10 more results");
    screen.OnClickShowMoreOfflinePallos();
    EXPECT_EQ(Count(screen.OfflinePallos()), 14u) << "a list of 14 shows 14";
    EXPECT_FALSE(screen.CanSeeMoreOfflinePallos()) << "and the button hides";
    EXPECT_TRUE(screen.ShowOfflinePallosSection());
    EXPECT_FALSE(screen.ShowSearchPallosLists());

    screen.Show(nullptr, false);
    EXPECT_EQ(Count(screen.OfflinePallos()), 10u) << "each showing starts at ten again";
}

TEST_F(RematchListTest, WithoutASuggestionsServiceTheListsStillCome)
{
    // Removed before ShowList creates the scene, so the list screen never finds the service that
    // SetUp registered.
    CommonServiceFactory::Unregister<ISuggestedUsers>();
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    auto& screen = ShowList(1, 2, true);
    WaitOutTransitions(screen);
    EXPECT_TRUE(screen.ShowPalloLists());
    EXPECT_EQ(Count(screen.OfflinePallos()), 2u);
    EXPECT_EQ(Count(screen.SuggestedPallos()), 0u);
}

TEST_F(RematchListTest, DuringTheCoreOnboardingTheListsShowAtOnceWithoutShowMoreOrSearch)
{
    Onboarding->Core = CoreLoopOnboardingStep::RecommendedGamesHLV2Pallos;
    // Fourteen offline friends are more than one page, so the missing show-more button below comes
    // from the onboarding and not from a short list.
    auto& screen = ShowList(0, 14, true);
    EXPECT_TRUE(screen.ShowPalloLists()) << "at once";
    EXPECT_TRUE(screen.HomeLobbyV2OnboardingAnyType());
    EXPECT_FALSE(screen.HomeLobbyV2OnboardingAnyTypeSearchBarPallos());
    EXPECT_FALSE(screen.CanSeeMoreOfflinePallos());
    EXPECT_FALSE(screen.IsMatchOfTheDayAvailable());
    EXPECT_FALSE(screen.ShowSearchPallosLists());
    const auto before = Http->CountFor(Route);
    WaitOutTransitions(screen);
    EXPECT_EQ(Http->CountFor(Route), before) << "the lists already show: no refresh at the segue's end";
}

TEST_F(RematchListTest, ASmartMatchOpensTheGameFromTheScriptedExchangeAndIgnoresASecondTap)
{
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    auto& screen = ShowList(2, 2, true);
    WaitOutTransitions(screen);
    Http->Set("games/random", gamestest::GameReply(gamestest::HeadToHead("S1")));
    screen.OnClickNewPalloMatch();
    EXPECT_TRUE(screen.IsSmartMatchPending());
    // Calls the command directly while the first request is still unanswered, so the pending state
    // itself has to stop the second request.
    screen.CreateSmartMatch();
    Settle();
    EXPECT_EQ(Http->CountFor("games/random"), 1U) << "the second tap came while the popup was up";
    EXPECT_FALSE(screen.IsSmartMatchPending());
    EXPECT_TRUE(screen.IsMakingGame());
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"S1"});

    // The next showing clears it.
    Http->Set("games/random", gamestest::Scrambled(nettest::ErrorReply(500, "down")));
    // The list must leave the stack, and that transition must end, before it is shown again; the
    // flag is cleared by the completion of a fresh segue.
    Stack->Pop();
    WaitOutTransitions(screen);
    screen.Show(nullptr, false);
    WaitOutTransitions(screen);
    EXPECT_FALSE(screen.IsMakingGame()) << "cleared when the next segue completed";
}

TEST_F(RematchListTest, ASmartMatchDuringTheOnboardingMovesItsStepsOn)
{
    Onboarding->Core = CoreLoopOnboardingStep::RecommendedGamesHLV2Pallos;
    Onboarding->NewGame = TaskListNewGameOnboardingStep::MatchMeButton;
    // Listening starts before the list is shown, so the single event expected below also proves
    // that showing raised none.
    Listen<FtueV2Event>(Ftue);
    auto& screen = ShowList(2, 2, true);
    WaitOutTransitions(screen);
    Http->Set("games/random", gamestest::GameReply(gamestest::HeadToHead("S2")));
    screen.OnClickNewPalloMatch();
    Settle();
    ASSERT_EQ(Ftue.size(), 1u);
    EXPECT_EQ(Ftue[0].Step, "match_me");
    // The new-game task list one step on at its match-me step, then the core loop one step on.
    EXPECT_EQ(Onboarding->Calls, (std::vector<std::string> {"7", "0"}));
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"S2"});
}

TEST_F(RematchListTest, APooledEntryShowsItsNewFriendsLineAndDropsTheEarlierFriendsRivalry)
{
    // Registered before the entry is built, so the entry's requests land in Pending instead of
    // being answered at once.
    auto rivalries = std::make_shared<HeldRivalries>();
    CommonServiceFactory::Register<IRivalryManager>(rivalries);
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Load(true);
    // A game with friend 77 on the player's turn.
    Add("g1", GameStatus::Playing, true, 1900, "Ines");
    auto& object = LobbyScenes::BuildRematchEntry(World(), World().CreateGameObject("List"), "Entry");
    Step(2);
    auto& entry = *object.GetComponent<RematchListItemViewModel>();

    entry.SetData(engine::Value::Boxed(RematchListItemData {Pallo(5, PresenceStatus::Green, "Marla"), nullptr, false}));
    ASSERT_EQ(rivalries->Pending.size(), 1u);
    EXPECT_EQ(rivalries->Pending[0].first, "5");
    // The same entry object gets a second friend while the first friend's request is still open,
    // as happens when a pool reuses an entry. This second request becomes Pending[1].
    entry.SetData(engine::Value::Boxed(
        RematchListItemData {Pallo(gamestest::OpponentId, PresenceStatus::Green, "<b>Ines</b>"), nullptr, false}));
    EXPECT_EQ(entry.DynamicMessage(), "") << "the earlier friend's line went with the data";
    EXPECT_EQ(entry.PalloName(), uikit::RichText::Escape("<b>Ines</b>")) << "a name shows as written";

    rivalries->Pending[0].second(FirstTimeRivalry(4, 1));
    EXPECT_EQ(entry.DynamicMessage(), "") << "the late rivalry of the earlier friend is dropped";
    // With no rivalry to tell of, the entry falls back to the games under way with this friend:
    // the single game added above, on the player's turn.
    rivalries->Pending[1].second(nullptr);
    EXPECT_EQ(entry.DynamicMessage(), "Currently Playing 1 Games- Your Turn");

    entry.SetData(engine::Value::Boxed(RematchListItemData {Pallo(5, PresenceStatus::Green, "Marla"), nullptr, false}));
    // Coming back to friend 5 asks afresh, as Pending[2]. This time the answer matches the friend
    // shown and is used: 4 nodes less 1 completed gives 3 more games.
    rivalries->Pending[2].second(FirstTimeRivalry(4, 1));
    EXPECT_EQ(entry.DynamicMessage(), "Complete 3 more games for a First Time Rival Reward: 50 coins");
}

TEST_F(RematchListTest, AHighRollersEntryWithoutAKnownTierDoesNothingAndHidesItsRematchButton)
{
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Load(true);
    auto& object = LobbyScenes::BuildRematchEntry(World(), World().CreateGameObject("List"), "Entry");
    Step(2);
    auto& entry = *object.GetComponent<RematchListItemViewModel>();
    auto summary = std::make_shared<GameRematchSummary>();
    summary->TierKey = "gold";
    // The last field makes this a High Rollers row, and the summary carries the tier that the
    // entry looks up.
    entry.SetData(engine::Value::Boxed(RematchListItemData {Pallo(5, PresenceStatus::Green), summary, true}));
    EXPECT_FALSE(entry.ShouldShowHRRematchButton()) << "the wagering service counts an unknown tier as over";
    entry.PlayGame();
    Settle();
    EXPECT_FALSE(entry.IsLoading());
    // Checked after Settle, so a request sent late by PlayGame would be counted as well.
    EXPECT_EQ(Http->CountFor("games/pvp"), 0U);
}

// The list drawn by the software back end once its lists have come.
class RematchListScreenshotTest : public RematchListTest {
protected:
    void SetUp() override
    {
        RematchListTest::SetUp();
        // Fixes the server time at 2000 minutes after the epoch, which is 2 January 1970, 09:20
        // UTC, so that text depending on the time cannot change the picture between runs.
        ServerClock::Reset(DateTime(DateTime::UnixEpochTicks + 2000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc));
        Ui = std::make_unique<uikit::UiSystem>(World());
    }
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    std::unique_ptr<uikit::UiSystem> Ui;
};

TEST_F(RematchListScreenshotTest, TheRematchList)
{
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    auto& screen = ShowList(3, 3, true);
    WaitOutTransitions(screen);
    // Stops here if the lists are missing, so that a failed load is reported as such and not as a
    // picture that differs.
    ASSERT_TRUE(screen.ShowPalloLists());
    // The back end is attached only after the segue has ended, and the two steps that follow give
    // it frames of the settled list to draw.
    Ui->SetBackend(Backend);
    Step(2);
    ruvo::testing::ExpectMatchesReference(Backend->Frame(),
        std::filesystem::path(RUVO_LOBBY_SCREENSHOTS) / "RematchList.png",
        std::filesystem::path(RUVO_LOBBY_REFERENCES) / "RematchList.png", "RematchList");
}

} // namespace
} // namespace ruvo::ui::lobbytest
