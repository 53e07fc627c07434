// The rematch list over the scripted exchange: rows split by presence and ordered, suggestions bounded,
// the three files as the next start's first lists, failures that keep what is there, the deep link.
#include "game/manager/RematchListManager.h"

#include "game/manager/GamesManagerTestSupport.h"
#include "services/notifications/DeepLinkEvents.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

constexpr const char* Route = "me/pallos/rematch-list";

// The presence object is made even for the default status, so an offline friend here has a
// presence of None and not a null one.
std::shared_ptr<PalloListItem> Pallo(std::int32_t id, PresenceStatus presence = PresenceStatus::None)
{
    auto pallo = std::make_shared<PalloListItem>();
    pallo->Id = id;
    pallo->DisplayName = "pallo " + std::to_string(id);
    pallo->Presence = std::make_shared<PresenceDto>();
    pallo->Presence->Status = presence;
    return pallo;
}

// Every game falls in the same month, so the day alone decides which is newer. In these tests a
// tier such as "gold" marks a wagering game, while an empty or absent tier marks a plain one.
std::shared_ptr<GameRematchSummary> Played(std::optional<std::string> tier, int day)
{
    auto game = std::make_shared<GameRematchSummary>();
    game->TierKey = std::move(tier);
    game->LastPlayedAt = DateTime(2026, 12, day);
    return game;
}

std::shared_ptr<PalloRematchSummary> Summary(
    std::shared_ptr<PalloListItem> pallo, std::vector<std::shared_ptr<GameRematchSummary>> games)
{
    auto summary = std::make_shared<PalloRematchSummary>();
    summary->Pallo = std::move(pallo);
    summary->Games = std::move(games);
    return summary;
}

// The reply is encoded as a complete Response, so the manager has to decode it as it would a
// server answer.
ScriptedHttp::Answer RematchReply(std::vector<std::shared_ptr<PalloRematchSummary>> pallos)
{
    Response<PalloRematchsSummaryListResponse> reply;
    reply.Data = std::make_shared<PalloRematchsSummaryListResponse>();
    reply.Data->Pallos = std::move(pallos);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// Received holds back or releases the building of the lists. The pallos are made afresh from Ids
// on each call, so a test can change either field while the manager runs.
struct FakeSuggestions final : ISuggestedUsers {
    bool Received = true;
    std::vector<std::int32_t> Ids;
    bool HasReceivedSuggestedUsers() const override { return Received; }
    std::vector<std::shared_ptr<PalloListItem>> SuggestedUsersAsPallos() const override
    {
        std::vector<std::shared_ptr<PalloListItem>> pallos;
        for (auto id : Ids) {
            pallos.push_back(Pallo(id));
        }
        return pallos;
    }
};

// An empty member list means that there is no family at all, so clearing Members also turns
// HasFamilyDetails false.
struct FakeFamily final : IFamilyMembership {
    std::vector<std::int32_t> Members;
    bool HasFamilyDetails() const override { return !Members.empty(); }
    bool IsUserInFamily(std::int32_t userId) const override
    {
        return std::find(Members.begin(), Members.end(), userId) != Members.end();
    }
};

// Plays both the screen loader and the loaded screen. Loading calls onReady at once, so a test can
// check Shown right after raising a link, without stepping frames.
struct FakeScreens final : IGamesManagerScreens, IRematchListScreen {
    int Cleaned = 0;
    std::vector<bool> Shown;
    void LoadGameOverScreen(const std::string&, std::function<void(IGameOverScreen&)>) override { }
    void LoadRematchListScreen(std::function<void(IRematchListScreen&)> onReady) override { onReady(*this); }
    void RemoveAllUnspecifiedViews() override { ++Cleaned; }
    void Show(std::function<void()> beforePush, bool cleanStack) override
    {
        // The one way to this screen in these tests is the deep link, which is expected to pass no
        // callback; a test that opens it with one would fail here.
        EXPECT_FALSE(beforePush);
        Shown.push_back(cleanStack);
    }
};

// The deleter does nothing because the fixture owns the object as a plain member. An ordinary
// shared_ptr would try to delete it when the last reference went.
template<class T> std::shared_ptr<T> Unowned(T& object)
{
    return std::shared_ptr<T>(&object, [](T*) {});
}

// A row without a pallo reads as 0, so it shows up as a wrong id in the comparison instead of a
// null access.
std::vector<std::int32_t> PalloIds(const RematchListManager::Rows& rows)
{
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) {
        ids.push_back(row.Pallo ? row.Pallo->Id : 0);
    }
    return ids;
}

std::vector<std::int32_t> PalloIds(const RematchListManager::Pallos& pallos)
{
    std::vector<std::int32_t> ids;
    for (const auto& pallo : pallos) {
        ids.push_back(pallo.Id);
    }
    return ids;
}

class RematchListManagerTest : public GamesManagerFixture {
protected:
    // The fakes are registered before a test can create the manager, which looks to them for its
    // start-up and its suggestions.
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        CommonServiceFactory::Register<IPVPWageringManager>(Unowned<IPVPWageringManager>(Wagering));
        CommonServiceFactory::Register<ISuggestedUsers>(Unowned<ISuggestedUsers>(Suggestions));
        CommonServiceFactory::Register<IFamilyMembership>(Unowned<IFamilyMembership>(Family));
        CommonServiceFactory::Register<IGamesManagerScreens>(Unowned<IGamesManagerScreens>(Screens));
    }
    // The manager is destroyed first, while the services it may still use are registered; the base
    // fixture is torn down last.
    void TearDown() override
    {
        DestroyRematch();
        CommonServiceFactory::Unregister<ISuggestedUsers>();
        CommonServiceFactory::Unregister<IFamilyMembership>();
        CommonServiceFactory::Unregister<IGamesManagerScreens>();
        GamesManagerFixture::TearDown();
    }

    // The callback is set before any frame is stepped here, so the start-up refresh is counted.
    // Refreshed is not reset, so its count runs on across a restart within one test.
    RematchListManager& StartRematch()
    {
        _object = engine::Handle<engine::GameObject>(&World().CreateGameObject("Rematch"));
        auto& manager = _object->AddComponent<RematchListManager>();
        manager.OnRematchListRefreshed = [this] { ++Refreshed; };
        return manager;
    }
    // Does nothing when no object is alive. The handle is emptied at the end, so that StartRematch
    // can be called again for a second run.
    void DestroyRematch()
    {
        if (auto* object = _object.Get()) {
            World().Destroy(object);
            Step(1);
        }
        _object = {};
    }

    // The locator points at these very objects, so a change made in the middle of a test is seen
    // by the running manager.
    FakeWageringManager Wagering;
    FakeSuggestions Suggestions;
    FakeFamily Family;
    FakeScreens Screens;
    int Refreshed = 0;

private:
    engine::Handle<engine::GameObject> _object;
};

// Three stages share one fixture: a first start that fills lists and files, a restart whose
// request is refused, and a later refresh that succeeds on the restarted manager. Each stage
// relies on what the one before left behind.
TEST_F(RematchListManagerTest, BuildsTheListsKeepsThemForTheNextStartAndKeepsThemWhenTheServerFails)
{
    // One friend online (plain and wagering games), three offline: two plain games, one wagering only.
    Http->Set(Route,
        RematchReply({Summary(Pallo(1, PresenceStatus::Green), {Played("gold", 20), Played("", 10)}),
            Summary(Pallo(2), {Played(std::nullopt, 5)}), Summary(Pallo(3), {Played("gold", 27)}),
            Summary(Pallo(4), {Played("", 9)})}));
    // With friend 1 and the played user 51 left out, six candidates remain; the limit of five then
    // cuts off 56.
    Suggestions.Ids = {1, 50, 51, 52, 53, 54, 55, 56};
    // Friend 4 is a family member, so the offline list holds 4, 2 and 3 but its non-family form
    // only 2 and 3.
    Family.Members = {DeviceUserId, 4};
    Wagering.Ready = false;
    auto& manager = StartRematch();
    // Recorded before the lists exist, so the entry has to last until the suggestions are built.
    manager.AddPlayerToPlayedUserList(51);
    Settle();
    EXPECT_FALSE(manager.IsReady()) << "waits for the wagering data";
    EXPECT_EQ(Http->CountFor(Route), 0U);

    Wagering.Ready = true;
    Settle();
    EXPECT_TRUE(manager.IsReady());
    EXPECT_EQ(Http->CountFor(Route), 1U);
    EXPECT_EQ(Refreshed, 1);
    EXPECT_TRUE(manager.OnlinePallos().empty()) << "one online friend is not shown";
    // Only plain games count for the order: 4 played on day 9 and 2 on day 5. Friend 3 played on
    // day 27, but in a wagering game, and so comes last.
    EXPECT_EQ(PalloIds(manager.OfflinePallos()), (std::vector<std::int32_t> {4, 2, 3})) << "newest first, no game last";
    const auto offline = manager.OfflinePallos();
    EXPECT_FALSE(offline[2].GameSummary) << "only wagering games: a row without a game";
    EXPECT_EQ(offline[0].GameSummary->TierKey, "");
    EXPECT_FALSE(offline[0].IsHighRollersGame);
    // A friend of the answer and a user played in this run are not suggested; five while few are online.
    EXPECT_EQ(PalloIds(manager.SuggestedPallos()), (std::vector<std::int32_t> {50, 52, 53, 54, 55}));
    EXPECT_EQ(PalloIds(manager.OfflineNonFamilyMemberPallos()), (std::vector<std::int32_t> {2, 3}));
    // This getter has no two-entry minimum, so friend 1 appears here although OnlinePallos reads
    // as empty.
    EXPECT_EQ(PalloIds(manager.OnlineNonFamilyMemberPallos()), (std::vector<std::int32_t> {1}));
    // The online file is expected too: its single entry is hidden by the getter but still saved.
    for (const char* file : {RematchListManager::OnlinePallosFileName, RematchListManager::SuggestedPallosFileName,
             RematchListManager::OfflinePallosFileName}) {
        EXPECT_TRUE(std::filesystem::exists(FileOf(file))) << file;
    }

    // Next start: the server refuses; the cached lists are there and the files stay as they were.
    const auto written = std::filesystem::last_write_time(FileOf(RematchListManager::OfflinePallosFileName));
    DestroyRematch();
    Http->Set(Route, RefusedReply(5000));
    Family.Members.clear();
    auto& restarted = StartRematch();
    Settle();
    // The count covers both runs, one request for each start.
    EXPECT_EQ(Http->CountFor(Route), 2U);
    EXPECT_EQ(Refreshed, 1) << "a failed refresh tells nobody";
    EXPECT_EQ(PalloIds(restarted.OfflinePallos()), (std::vector<std::int32_t> {4, 2, 3}));
    // These come from the file and are not built again, which is why 51 is still missing although
    // the new run has no played users.
    EXPECT_EQ(PalloIds(restarted.SuggestedPallos()), (std::vector<std::int32_t> {50, 52, 53, 54, 55}));
    EXPECT_TRUE(restarted.OfflineNonFamilyMemberPallos().empty()) << "no family: no non-family lists";
    EXPECT_EQ(std::filesystem::last_write_time(FileOf(RematchListManager::OfflinePallosFileName)), written);

    // Eight friends online: three suggestions.
    std::vector<std::shared_ptr<PalloRematchSummary>> online;
    // Eight online friends exceed SuggestedPallosThreshold, which is 7, so the limit drops from
    // five to three.
    for (std::int32_t id = 1; id <= 8; ++id) {
        online.push_back(Summary(Pallo(id, PresenceStatus::Green), {Played("", id)}));
    }
    Http->Set(Route, RematchReply(online));
    restarted.RefreshRematchGameList();
    Settle();
    EXPECT_EQ(restarted.OnlinePallos().size(), 8U);
    EXPECT_EQ(PalloIds(restarted.SuggestedPallos()), (std::vector<std::int32_t> {50, 51, 52}))
        << "the played-user list lives for one run only";
    // Friends 2, 3 and 4 are online in this answer; the rebuilt lists replace the cached rows and
    // do not add to them.
    EXPECT_TRUE(restarted.OfflinePallos().empty());
}

TEST_F(RematchListManagerTest, TheListsWaitForSuggestionsAndTheDeepLinkOpensTheScreenOnACleanStack)
{
    Http->Set(Route, RematchReply({Summary(Pallo(1, PresenceStatus::Green), {}), Summary(Pallo(2), {})}));
    // The server's answer can arrive during Settle, but no refresh is reported until the
    // suggestions have been received.
    Suggestions.Received = false;
    StartRematch();
    Settle();
    EXPECT_EQ(Refreshed, 0);
    Suggestions.Received = true;
    Step(2);
    EXPECT_EQ(Refreshed, 1);

    // The host matches but the path does not, so no screen may open.
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://game/random/start"});
    EXPECT_TRUE(Screens.Shown.empty());
    // Differs from DeepLinkPath in letter case and carries a query; neither may prevent the match.
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://game/PVP/Lobby/Open?from=mail"});
    EXPECT_EQ(Screens.Cleaned, 1);
    EXPECT_EQ(Screens.Shown, std::vector<bool> {true});
}

} // namespace
} // namespace ruvo::gamestest
