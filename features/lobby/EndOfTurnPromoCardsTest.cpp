#include "features/lobby/EndOfTurnPromoCards.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/ObfuscatorUtility.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameGetResponse.h"
#include "features/friends/ISuggestedUsersManager.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/showdown/ITowersManager.h"
#include "features/vanity/VanityItemManager.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/manager/GamesManagerVeo.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using testing::ScriptedHttp;

// Builds the scripted answer for a game request: the game goes into the Response envelope, is
// encoded, and the bytes are then transformed in place from offset 0 over their full length. The
// order matters, because the answer has to carry the transformed bytes.
ScriptedHttp::Answer GameData(std::shared_ptr<GameGetResponse> data)
{
    Response<GameGetResponse> reply;
    reply.Data = std::move(data);
    auto bytes = nettest::Encode(reply);
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    return ScriptedHttp::Protobuf(bytes);
}

// Star level 14 differs from the 1 a card reports without a user, so a level check can tell the
// two apart. Picture, equipped items and incentives stay unset for the tests that need them.
std::shared_ptr<SuggestedUser> User(std::int32_t id, const char* name)
{
    auto user = std::make_shared<SuggestedUser>();
    user->Id = id;
    user->DisplayName = name;
    user->StarLevel = 14;
    return user;
}

// Setting MatchOfTheDay or NonPromoted announces nothing. A card that is already built learns of a
// new player only when the test calls Changed itself.
class SuggestedUsers final : public ISuggestedUsersManager {
public:
    std::shared_ptr<SuggestedUser> MatchOfTheDayUser() const override { return MatchOfTheDay; }
    std::vector<std::shared_ptr<SuggestedUser>> NonPromotedUsers() const override { return NonPromoted; }
    void StartMatchOfTheDayGame(GameReply reply, StartContext context) override
    {
        // The reply is kept instead of called, so the card stays in its loading state until the
        // test runs PendingReply. A further start overwrites the kept reply, while Contexts keeps
        // one entry per start.
        Contexts.push_back(context);
        PendingReply = std::move(reply);
    }
    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) override
    {
        // There is room for one handler: a second subscription replaces the first, and
        // unsubscribing clears it whatever id is passed.
        Changed = std::move(handler);
        return 1;
    }
    void UnsubscribePropertyChanged(std::uint64_t) override { Changed = nullptr; }

    std::shared_ptr<SuggestedUser> MatchOfTheDay;
    std::vector<std::shared_ptr<SuggestedUser>> NonPromoted;
    std::vector<StartContext> Contexts;
    GameReply PendingReply;
    std::function<void(const std::string&)> Changed;
};

// A random source whose picks the test sets.
class FixedRandom final : public IRandom {
public:
    RandomGenerator& Random() override { return Generator; }
    // The generator keeps its state from card to card, so the seed alone fixes only the first draw
    // of a test. The fixture creates a new one for each test.
    RandomGenerator Generator {7};
};

class Boards final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(
        const std::shared_ptr<GameGetResponse>& response, engine::Handle<engine::GameObject>, bool) override
    {
        // A response without a game is recorded as an empty string rather than skipped, so a check
        // that Opened is empty also catches a card that tries to open such a reply.
        Opened.push_back(response && response->Game ? response->Game->GameId.value_or("") : "");
        return true;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
    std::vector<std::string> Opened;
};

// Players' pictures as the picture service hands them out: one gradient, at once.
class Pictures final : public ITextureManager {
public:
    // Calls back before it returns, so a card has its picture without waiting for a download. The
    // address only goes along to the gradient; nothing is fetched.
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(scenes::GradientSprite({0.45f, 0.8f, 0.6f, 1}, {0.2f, 0.5f, 0.4f, 1}, url));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
};

// Towers as the towers manager lists them; the openings it is asked for are recorded.
class TowerList final : public ITowersManager {
public:
    std::int32_t GetFreeEntriesCount() const override { return 0; }
    std::vector<std::shared_ptr<TowerInfoModel>> Towers() const override { return List; }
    // Pushing and swapping are recorded in separate lists, so a test can tell which way the card
    // opened the tower as well as how often.
    void PushDMSTower(const std::shared_ptr<TowerInfoModel>& tower, std::optional<StartContext>) override
    {
        Pushed.push_back(tower);
    }
    void SwapDMSTowerView(const std::shared_ptr<TowerInfoModel>& tower) override { Swapped.push_back(tower); }

    std::vector<std::shared_ptr<TowerInfoModel>> List;
    std::vector<std::shared_ptr<TowerInfoModel>> Pushed;
    std::vector<std::shared_ptr<TowerInfoModel>> Swapped;
};

// Counts minutes from the Unix epoch in UTC. At(40000), for instance, lies 27 days, 18 hours and
// 40 minutes after it.
DateTime At(std::int64_t minutes)
{
    return DateTime(DateTime::UnixEpochTicks + minutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
}

// The server time of the tower tests. Other times are offsets from it: 5 minutes less is an end
// date already past, 200 minutes more is an entry that closes in 3h 20m.
constexpr std::int64_t NowMinutes = 40000;

// A tower whose tiers hold the given numbers of masters, named by tier letter and place ("A0", "A1", "B0" ...), with
// the player at the given place.
std::shared_ptr<TowerInfoModel> MakeTower(std::vector<int> mastersPerTier, int tier, int master,
    MasterChallengeStatus status = MasterChallengeStatus::NotStarted)
{
    // The result has neither an end date nor an entry end time; a test that needs one sets it
    // afterwards through the shared pointers.
    auto info = std::make_shared<TowerInfoModel>();
    info->Tower = std::make_shared<TowerModel>();
    info->Tower->Id = "tower";
    // The tier list is optional and starts out unset. It has to be created before the loop appends
    // to it, and the same goes for the master list of each tier.
    info->Tower->Tiers.emplace();
    for (std::size_t t = 0; t < mastersPerTier.size(); ++t) {
        auto tierModel = std::make_shared<TierModel>();
        tierModel->MasterChallenges.emplace();
        for (int m = 0; m < mastersPerTier[t]; ++m) {
            auto challenge = std::make_shared<MasterChallengeModel>();
            challenge->Master = std::make_shared<MasterModel>();
            // Tier index 1 and place 0 give 'A' + 1 and "0", so "B0". An expected name therefore
            // identifies both the tier and the place.
            challenge->Master->Name = std::string(1, static_cast<char>('A' + t)) + std::to_string(m);
            challenge->Master->AvatarPathLarge = "https://masters.test/" + *challenge->Master->Name + ".png";
            tierModel->MasterChallenges->push_back(challenge);
        }
        info->Tower->Tiers->push_back(tierModel);
    }
    info->Status = std::make_shared<TowerStatusModel>();
    // The place is not checked against the tiers, so a caller can put the player past the last
    // master of a tier or past the last tier.
    info->Status->TierIndex = tier;
    info->Status->MasterChallengeIndex = master;
    info->Status->MasterChallengeStatus = status;
    return info;
}

class EndOfTurnPromoCardsTest : public gamestest::GamesManagerFixture {
protected:
    // Types and services are in place before the canvas is made and before a test builds a card.
    // The registered fakes are the fixture's own objects, so a test can change them later and the
    // card sees the change.
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        StartManager<GamesManagerVeo>();
        CommonServiceFactory::Register<ISuggestedUsersManager>(Users);
        CommonServiceFactory::Register<IRandom>(Random);
        CommonServiceFactory::Register<IGameboardService>(Board);
        DomainEvents::RegisterDomainEventHandler<AlertEvent>(
            std::function<void(const AlertEvent&)>([this](const AlertEvent& alert) { Alerts.push_back(alert); }));
        Canvas = &scenes::AddScreenCanvas(World(), "PromoCanvas", 0).GetGameObject();
    }
    // Removes only what SetUp registered, ahead of the base fixture's own teardown. A test that
    // registers a towers or texture manager has to unregister it itself.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IGameboardService>();
        CommonServiceFactory::Unregister<IRandom>();
        CommonServiceFactory::Unregister<ISuggestedUsersManager>();
        GamesManagerFixture::TearDown();
    }

    // The cast is unchecked, so Card must match the flag: EndOfTurnMatchOfTheDayViewModel with
    // true, EndOfTurnRematchViewModel with false. The two steps let the card pick its player
    // before the caller reads it.
    template<class Card> Card& Build(bool matchOfTheDay)
    {
        auto& card = EndOfTurnPromoCardTemplates::BuildMatchCard(World(), *Canvas, matchOfTheDay);
        Step(2);
        return static_cast<Card&>(card);
    }

    std::shared_ptr<SuggestedUsers> Users = std::make_shared<SuggestedUsers>();
    std::shared_ptr<FixedRandom> Random = std::make_shared<FixedRandom>();
    std::shared_ptr<Boards> Board = std::make_shared<Boards>();
    engine::GameObject* Canvas = nullptr;
    std::vector<AlertEvent> Alerts;
};

TEST_F(EndOfTurnPromoCardsTest, TheRematchCardPicksThroughTheRandomSourceAndKeepsNobodyWithoutSuggestions)
{
    auto& empty = Build<EndOfTurnRematchViewModel>(false);
    EXPECT_EQ(empty.MatchUser(), nullptr);
    EXPECT_EQ(empty.OpponentLevel(), 1);
    empty.OnClickPlay();
    // Settling first gives a wrongly sent request time to reach the list, so the loop below cannot
    // pass merely because it looked too early.
    Settle();
    for (const auto& request : Http->Requests())
        EXPECT_NE(request.Route, "games/pvp") << "no user, no request";

    Users->NonPromoted = {User(11, "Ana"), User(12, "Bo"), User(13, "Cy")};
    // A second generator with the same seed predicts the card's pick. This relies on the card
    // built above without suggestions having left the shared generator untouched.
    RandomGenerator expected(7);
    const auto pick = expected.Next(3);
    auto& card = Build<EndOfTurnRematchViewModel>(false);
    ASSERT_NE(card.MatchUser(), nullptr);
    // The ids run on from 11 in list order, so the pick maps straight to an id: a pick of 2
    // expects 13, which is Cy.
    EXPECT_EQ(card.MatchUser()->Id, 11 + pick);
    EXPECT_EQ(card.OpponentLevel(), 14);
}

TEST_F(EndOfTurnPromoCardsTest, AMatchCardShowsTheLevelBadgeItsColourAndTheEquippedFrame)
{
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    auto& empty = Build<EndOfTurnRematchViewModel>(false);
    EXPECT_EQ(empty.OpponentLevelImage(), nullptr);
    EXPECT_EQ(empty.OpponentBadgeTitleColor(), (engine::Color {0, 0, 0, 1})) << "black without a user";

    auto& vanity = World().CreateGameObject("Vanity").AddComponent<VanityItemManager>();
    auto framed = User(21, "Ivo");
    // Items is written through at once, so EquippedVanityItems has to come with its map already in
    // place.
    framed->EquippedVanityItems = std::make_shared<EquippedVanityItems>();
    (*framed->EquippedVanityItems->Items)["VanityFrames"] = "VanityFrames.Gold";
    Users->NonPromoted = {framed};
    auto& card = Build<EndOfTurnRematchViewModel>(false);
    // The 14 is the star level that User gives to every player it makes.
    EXPECT_EQ(card.OpponentLevelImage(), images.LevelBadgeImageSprite(14));
    EXPECT_EQ(card.OpponentBadgeTitleColor(), images.SilverBadgeTitleColor) << "levels 11 to 20";
    EXPECT_EQ(card.OpponentVanityFrame(), images.DefaultVanityFrameSprite)
        << "a frame without downloadable content shows the classic frame";
    EXPECT_EQ(card.OpponentProfilePicture(), images.AlternateProfilePictureSprite) << "no picture of the player's own";
    engine::Destroy(&vanity.GetGameObject());
}

TEST_F(EndOfTurnPromoCardsTest, PlayingTheRematchCreatesTheGameAndOpensItOrAlerts)
{
    // The player uses the fixture's opponent id, so the game answered further down, with the same
    // id as Player2, is one against the player on the card.
    Users->NonPromoted = {User(gamestest::OpponentId, "Mara")};
    auto& card = Build<EndOfTurnRematchViewModel>(false);
    ASSERT_NE(card.MatchUser(), nullptr);

    // The request itself succeeds here, but the reply holds no game. That has to end in an alert
    // and open nothing.
    Http->Set("games/pvp", GameData(std::make_shared<GameGetResponse>()));
    card.OnClickPlay();
    EXPECT_TRUE(card.IsLoading());
    // Clicked again before anything has settled, while the first request is still under way. The
    // loading flag has to swallow this click, or a second alert would follow.
    card.OnClickPlay();
    Settle();
    // The flag must also drop after a failed attempt; otherwise the click in the second half of
    // the test would be ignored.
    EXPECT_FALSE(card.IsLoading());
    ASSERT_EQ(Alerts.size(), 1u) << "one request, one alert";
    EXPECT_EQ(Alerts[0].Title, "Unable to Open Game");
    EXPECT_TRUE(Board->Opened.empty());

    auto created = std::make_shared<GameGetResponse>();
    created->Game = std::make_shared<GameDto>();
    created->Game->GameId = "g-rematch";
    created->Game->Player1 = std::make_shared<PlayerDto>();
    created->Game->Player1->UserId = gamestest::DeviceUserId;
    created->Game->Player2 = std::make_shared<PlayerDto>();
    created->Game->Player2->UserId = gamestest::OpponentId;
    // Replaces the empty answer on the same route, so the same card now gets a real game.
    Http->Set("games/pvp", GameData(created));
    card.OnClickPlay();
    Settle();
    // Alerts adds up over the whole test, so a count still at 1 means that the second attempt
    // raised none.
    EXPECT_EQ(Alerts.size(), 1u);
    EXPECT_EQ(Board->Opened, (std::vector<std::string> {"g-rematch"}));
    EXPECT_FALSE(card.IsLoading());
}

TEST_F(EndOfTurnPromoCardsTest, TheMatchOfTheDayFollowsTheManagerAndPlaysOnlyOnceAtATime)
{
    // Built while the manager has no player yet, so the one set below can reach the card only
    // through the change notice.
    auto& card = Build<EndOfTurnMatchOfTheDayViewModel>(true);
    EXPECT_EQ(card.MatchUser(), nullptr);
    EXPECT_EQ(card.PrizeText(), "");

    auto user = User(gamestest::OpponentId, "Mara");
    auto incentive = std::make_shared<IncentiveModel>();
    incentive->CommodityKey = "BonusRoll";
    incentive->Quantity = 50;
    user->Incentives = std::vector<std::shared_ptr<IncentiveModel>> {incentive};
    Users->MatchOfTheDay = user;
    // Shows that the card subscribed, and stops the test here if it did not, since calling an
    // empty std::function throws.
    ASSERT_TRUE(Users->Changed);
    Users->Changed("MatchOfTheDayUser");
    EXPECT_EQ(card.MatchUser(), user);
    // Only the start of the text is compared, because the icon follows the amount.
    EXPECT_EQ(card.PrizeText().rfind("Try to Earn 50 ", 0), 0u) << card.PrizeText();

    card.OnClickPlay();
    card.OnClickPlay();
    EXPECT_EQ(Users->Contexts, (std::vector<StartContext> {StartContext::MatchOfTheDay})) << "once while loading";
    // Answers the one start that went through. The card has to leave its loading state even for a
    // null reply, or the next click would do nothing.
    Users->PendingReply(nullptr);
    EXPECT_FALSE(card.IsLoading());
    EXPECT_TRUE(Board->Opened.empty()) << "a reply without a game opens nothing";

    auto created = std::make_shared<GameGetResponse>();
    created->Game = std::make_shared<GameDto>();
    created->Game->GameId = "g-motd";
    // The click has to come before the reply: it stores a new callback in PendingReply, in place
    // of the one already used.
    card.OnClickPlay();
    Users->PendingReply(created);
    EXPECT_EQ(Board->Opened, (std::vector<std::string> {"g-motd"}));
}

TEST_F(EndOfTurnPromoCardsTest, TheTowerCardShowsTheNextMasterOfTheFirstActiveTowerAndNoneAfterTheLast)
{
    // The clock is set before any card is built, so that the end date five minutes back counts as
    // past.
    ServerClock::Reset(At(NowMinutes));
    auto towers = std::make_shared<TowerList>();
    CommonServiceFactory::Register<ITowersManager>(towers);
    CommonServiceFactory::Register<ITextureManager>(std::make_shared<Pictures>());
    struct Case {
        const char* Name;
        std::vector<int> Masters;
        int Tier;
        int Master;
        int ExpectedTier;
        int ExpectedMaster;
        const char* ExpectedName;
    };
    // With tiers of 3 and 2 masters, place 3 in tier 0 is one past its last master, so the card
    // moves on to tier 1, place 0. Place 2 in tier 1 leads to tier 2, which does not exist, hence
    // master -1. The tier still goes up by one when it starts out of range, from 5 to 6.
    const Case cases[] = {
        {"within a tier", {3, 2}, 0, 1, 0, 1, "A1"},
        {"a beaten tier moves to the next tier's first master", {3, 2}, 0, 3, 1, 0, "B0"},
        {"every master of the last tier beaten: no master", {3, 2}, 1, 2, 2, -1, ""},
        {"a place past the last tier: no master", {3, 2}, 5, 0, 6, -1, ""},
    };
    for (const auto& c : cases) {
        // Two unusable towers stand ahead of the right one, one ruled out by its status and the
        // other by its end date. Both have the player at "A0", a name no case expects, so a card
        // that took either would fail.
        auto expired = MakeTower(c.Masters, 0, 0, MasterChallengeStatus::Expired);
        auto ended = MakeTower(c.Masters, 0, 0);
        ended->Tower->EndDate = At(NowMinutes - 5);
        auto shown = MakeTower(c.Masters, c.Tier, c.Master);
        towers->List = {expired, ended, shown};
        auto& card = EndOfTurnPromoCardTemplates::BuildDMSCard(World(), *Canvas);
        Step(2);
        EXPECT_EQ(card.Tower(), shown) << c.Name << ": the first active tower";
        EXPECT_EQ(card.TierIndex(), c.ExpectedTier) << c.Name;
        EXPECT_EQ(card.MasterIndex(), c.ExpectedMaster) << c.Name;
        EXPECT_EQ(card.MasterName(), c.ExpectedName) << c.Name;
        // Checks both directions: a master on show has a picture, and a card without a master has
        // none.
        EXPECT_EQ(card.MasterImage() != nullptr, c.ExpectedMaster >= 0) << c.Name << ": the large avatar arrives";
        // Each card is removed before the next case builds its own, and the last one before the
        // services it uses are unregistered.
        engine::Destroy(&card.GetGameObject());
        Step(1);
    }
    CommonServiceFactory::Unregister<ITextureManager>();
    CommonServiceFactory::Unregister<ITowersManager>();
}

TEST_F(EndOfTurnPromoCardsTest, TheTowerCardCountsDownAndOpensTheTowerOncePerEnable)
{
    ServerClock::Reset(At(NowMinutes));
    auto towers = std::make_shared<TowerList>();
    CommonServiceFactory::Register<ITowersManager>(towers);
    auto tower = MakeTower({2}, 0, 0, MasterChallengeStatus::InProgress);
    towers->List = {tower};
    auto& card = EndOfTurnPromoCardTemplates::BuildDMSCard(World(), *Canvas);
    Step(2);
    EXPECT_FALSE(card.HasTimer()) << "no entry end time";
    EXPECT_EQ(card.TimeRemaining(), std::nullopt);

    // The card holds the same tower object, so setting the time here is enough and nothing has to
    // be rebuilt.
    tower->Status->EntryEndTime = At(NowMinutes + 3 * 60 + 20);
    int ticks = 0;
    const auto listener = MakePropertyChangedListener([&ticks](bool, const engine::Value&) { ++ticks; });
    card.AddOnPropertyChangedListener(listener, "TimeRemaining");
    // Slightly more than one second, so exactly one announcement is due and a second one is still
    // far off.
    AdvanceTime(1.1);
    EXPECT_EQ(ticks, 1) << "announced every second";
    card.RemoveOnPropertyChangedListener(listener, "TimeRemaining");
    ASSERT_TRUE(card.HasTimer());
    // The time left is worked out anew from the server clock, because time has moved on since the
    // 200 minutes were set.
    const auto left = *tower->Status->EntryEndTime - ServerClock::ApproximateServerTime().UtcNow();
    EXPECT_EQ(card.TimeRemaining().value_or(""), TimeSpanExtensions::FriendlyText(left, 0) + " left");
    // The line above formats its expectation with the shared helper. This literal start checks the
    // hours on their own and leaves out the minutes, which depend on the time passed.
    EXPECT_EQ(card.TimeRemaining().value_or("").rfind("3h ", 0), 0u) << *card.TimeRemaining();

    card.OnClickPlay();
    card.OnClickPlay();
    EXPECT_EQ(towers->Swapped.size(), 1u) << "portrait swaps to the tower, once until the card is enabled again";
    EXPECT_TRUE(towers->Pushed.empty());
    // Switching the object off and on runs OnEnable again, which allows one more opening. The
    // count therefore goes from 1 to 2.
    card.GetGameObject().SetActive(false);
    card.GetGameObject().SetActive(true);
    card.OnClickPlay();
    EXPECT_EQ(towers->Swapped.size(), 2u);

    // With the list empty, enabling the card again finds no tower to replace the old one, and the
    // card must not drop what it shows.
    towers->List.clear();
    card.GetGameObject().SetActive(false);
    card.GetGameObject().SetActive(true);
    EXPECT_EQ(card.Tower(), tower) << "without an active tower the previous one stays";
    CommonServiceFactory::Unregister<ITowersManager>();
}

TEST_F(EndOfTurnPromoCardsTest, TheDarkBackdropReportsItsTap)
{
    int clicks = 0;
    auto handler = DomainEvents::RegisterDomainEventHandler<EndOfTurnOverlayBackgroundClickedEvent>(
        std::function<void(const EndOfTurnOverlayBackgroundClickedEvent&)>(
            [&clicks](const EndOfTurnOverlayBackgroundClickedEvent&) { ++clicks; }));
    // The view model sits on a bare rectangle and its OnClick is called directly, so this covers
    // the event but not the hit test of a real tap.
    auto& backdrop = scenes::AddRect(World(), *Canvas, "Backdrop", scenes::Stretch())
                         .AddComponent<EndOfTurnDarkOverlayViewModel>();
    backdrop.OnClick();
    EXPECT_EQ(clicks, 1);
    // The handler refers to the local counter, so it has to be gone before the test returns.
    DomainEvents::UnregisterDomainEventHandler<EndOfTurnOverlayBackgroundClickedEvent>(*handler);
}

TEST_F(EndOfTurnPromoCardsTest, TheMatchOfTheDayCardAsDrawn)
{
    // The screen size is fixed before the UI system and the card are created, since the drawn
    // image is compared with a stored one.
    uikit::ScopedScreen screen {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    auto backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem ui {World(), backend};
    CommonServiceFactory::Register<ITextureManager>(std::make_shared<Pictures>());
    // The name carries a tag, so the reference image also settles how markup in a player's name is
    // drawn.
    auto user = User(gamestest::OpponentId, "Mara <b>");
    user->PictureMedium = "https://pictures.test/mara.png";
    // Unlike in the test of the change notice, the player is there before the card is built, so
    // the card has to pick him up on its own start.
    Users->MatchOfTheDay = user;
    Build<EndOfTurnMatchOfTheDayViewModel>(true);
    // Further steps after those in Build let the finished card reach the render backend before its
    // screen is read.
    Step(3);
    CommonServiceFactory::Unregister<ITextureManager>();
    const auto image = backend->ReadScreen();
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_LOBBY_SCREENSHOTS) + "/EndOfTurnMatchOfTheDay.png",
        std::string(RUVO_LOBBY_TESTDATA) + "/EndOfTurnMatchOfTheDay.png", "EndOfTurnMatchOfTheDay");
}

} // namespace
} // namespace ruvo::ui
