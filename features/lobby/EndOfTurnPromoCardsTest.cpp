#include "features/lobby/EndOfTurnPromoCards.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/ObfuscatorUtility.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameGetResponse.h"
#include "features/friends/ISuggestedUsersManager.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/manager/GamesManagerVeo.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/core/DomainEvents.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using testing::ScriptedHttp;

ScriptedHttp::Answer GameData(std::shared_ptr<GameGetResponse> data)
{
    Response<GameGetResponse> reply;
    reply.Data = std::move(data);
    auto bytes = nettest::Encode(reply);
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    return ScriptedHttp::Protobuf(bytes);
}

std::shared_ptr<SuggestedUser> User(std::int32_t id, const char* name)
{
    auto user = std::make_shared<SuggestedUser>();
    user->Id = id;
    user->DisplayName = name;
    user->StarLevel = 14;
    return user;
}

class SuggestedUsers final : public ISuggestedUsersManager {
public:
    std::shared_ptr<SuggestedUser> MatchOfTheDayUser() const override { return MatchOfTheDay; }
    std::vector<std::shared_ptr<SuggestedUser>> NonPromotedUsers() const override { return NonPromoted; }
    void StartMatchOfTheDayGame(GameReply reply, StartContext context) override
    {
        Contexts.push_back(context);
        PendingReply = std::move(reply);
    }
    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) override
    {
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
    RandomGenerator Generator {7};
};

class Boards final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(
        const std::shared_ptr<GameGetResponse>& response, engine::Handle<engine::GameObject>, bool) override
    {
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

class EndOfTurnPromoCardsTest : public gamestest::GamesManagerFixture {
protected:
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
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IGameboardService>();
        CommonServiceFactory::Unregister<IRandom>();
        CommonServiceFactory::Unregister<ISuggestedUsersManager>();
        GamesManagerFixture::TearDown();
    }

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
    Settle();
    for (const auto& request : Http->Requests())
        EXPECT_NE(request.Route, "games/pvp") << "no user, no request";

    Users->NonPromoted = {User(11, "Ana"), User(12, "Bo"), User(13, "Cy")};
    RandomGenerator expected(7);
    const auto pick = expected.Next(3);
    auto& card = Build<EndOfTurnRematchViewModel>(false);
    ASSERT_NE(card.MatchUser(), nullptr);
    EXPECT_EQ(card.MatchUser()->Id, 11 + pick);
    EXPECT_EQ(card.OpponentLevel(), 14);
}

TEST_F(EndOfTurnPromoCardsTest, PlayingTheRematchCreatesTheGameAndOpensItOrAlerts)
{
    Users->NonPromoted = {User(gamestest::OpponentId, "Mara")};
    auto& card = Build<EndOfTurnRematchViewModel>(false);
    ASSERT_NE(card.MatchUser(), nullptr);

    Http->Set("games/pvp", GameData(std::make_shared<GameGetResponse>()));
    card.OnClickPlay();
    EXPECT_TRUE(card.IsLoading());
    card.OnClickPlay();
    Settle();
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
    Http->Set("games/pvp", GameData(created));
    card.OnClickPlay();
    Settle();
    EXPECT_EQ(Alerts.size(), 1u);
    EXPECT_EQ(Board->Opened, (std::vector<std::string> {"g-rematch"}));
    EXPECT_FALSE(card.IsLoading());
}

TEST_F(EndOfTurnPromoCardsTest, TheMatchOfTheDayFollowsTheManagerAndPlaysOnlyOnceAtATime)
{
    auto& card = Build<EndOfTurnMatchOfTheDayViewModel>(true);
    EXPECT_EQ(card.MatchUser(), nullptr);
    EXPECT_EQ(card.PrizeText(), "");

    auto user = User(gamestest::OpponentId, "Mara");
    auto incentive = std::make_shared<IncentiveModel>();
    incentive->CommodityKey = "BonusRoll";
    incentive->Quantity = 50;
    user->Incentives = std::vector<std::shared_ptr<IncentiveModel>> {incentive};
    Users->MatchOfTheDay = user;
    ASSERT_TRUE(Users->Changed);
    Users->Changed("MatchOfTheDayUser");
    EXPECT_EQ(card.MatchUser(), user);
    EXPECT_EQ(card.PrizeText().rfind("Try to Earn 50 ", 0), 0u) << card.PrizeText();

    card.OnClickPlay();
    card.OnClickPlay();
    EXPECT_EQ(Users->Contexts, (std::vector<StartContext> {StartContext::MatchOfTheDay})) << "once while loading";
    Users->PendingReply(nullptr);
    EXPECT_FALSE(card.IsLoading());
    EXPECT_TRUE(Board->Opened.empty()) << "a reply without a game opens nothing";

    auto created = std::make_shared<GameGetResponse>();
    created->Game = std::make_shared<GameDto>();
    created->Game->GameId = "g-motd";
    card.OnClickPlay();
    Users->PendingReply(created);
    EXPECT_EQ(Board->Opened, (std::vector<std::string> {"g-motd"}));
}

TEST_F(EndOfTurnPromoCardsTest, TheDarkBackdropReportsItsTap)
{
    int clicks = 0;
    auto handler = DomainEvents::RegisterDomainEventHandler<EndOfTurnOverlayBackgroundClickedEvent>(
        std::function<void(const EndOfTurnOverlayBackgroundClickedEvent&)>(
            [&clicks](const EndOfTurnOverlayBackgroundClickedEvent&) { ++clicks; }));
    auto& backdrop = scenes::AddRect(World(), *Canvas, "Backdrop", scenes::Stretch())
                         .AddComponent<EndOfTurnDarkOverlayViewModel>();
    backdrop.OnClick();
    EXPECT_EQ(clicks, 1);
    DomainEvents::UnregisterDomainEventHandler<EndOfTurnOverlayBackgroundClickedEvent>(*handler);
}

TEST_F(EndOfTurnPromoCardsTest, TheMatchOfTheDayCardAsDrawn)
{
    uikit::ScopedScreen screen {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    auto backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem ui {World(), backend};
    CommonServiceFactory::Register<ITextureManager>(std::make_shared<Pictures>());
    auto user = User(gamestest::OpponentId, "Mara <b>");
    user->PictureMedium = "https://pictures.test/mara.png";
    Users->MatchOfTheDay = user;
    Build<EndOfTurnMatchOfTheDayViewModel>(true);
    Step(3);
    CommonServiceFactory::Unregister<ITextureManager>();
    const auto image = backend->ReadScreen();
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_LOBBY_SCREENSHOTS) + "/EndOfTurnMatchOfTheDay.png",
        std::string(RUVO_LOBBY_TESTDATA) + "/EndOfTurnMatchOfTheDay.png", "EndOfTurnMatchOfTheDay");
}

} // namespace
} // namespace ruvo::ui
