/*
 * Exercises the summary helpers against hand-built records, with user 10 logged in through a
 * fixture that registers a fixed user before each test and removes it afterwards. Player 10 is
 * therefore the device user and player 20 the opponent throughout. Several tests reuse one record
 * and change a field at a time, so the order of their steps matters. Log output is captured where
 * the wording of a failure is part of what is checked, and the wagering test adds its own art
 * service for its duration.
 */
#include "game/model/GameSummaryHelpers.h"

#include "core/common/CommonServiceFactory.h"
#include "core/competitive/TournamentXGameModeDto.h"
#include "platform/ui/Texture.h"
#include "services/network/LoggedInUser.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// A login that answers with the id it was built with, so the tests need no real session.
class FixedUser final : public ILoggedInUser {
public:
    explicit FixedUser(std::int32_t id)
        : _id(id)
    { }
    std::optional<std::int32_t> LoggedInUserId() const override { return _id; }

private:
    std::int32_t _id;
};

class GameSummaries : public ::testing::Test {
protected:
    // The service locator is shared beyond a single test, so TearDown has to remove the user again
    // or it would stay logged in for later tests.
    void SetUp() override { CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(10)); }
    void TearDown() override { CommonServiceFactory::Unregister<ILoggedInUser>(); }

    // Each text is derived from the name but differs from the others, such as "bob", "bob D" and
    // "bob.png", so a field copied into the wrong place shows up. The medium picture stays unset.
    static std::shared_ptr<PlayerInfoDto> Info(std::int32_t id, const char* name)
    {
        auto player = std::make_shared<PlayerInfoDto>();
        player->UserId = id;
        player->Name = name;
        player->DisplayName = std::string(name) + " D";
        player->PictureUrlSmall = std::string(name) + ".png";
        player->Presence = std::make_shared<PresenceDto>();
        return player;
    }
};

TEST_F(GameSummaries, TurnUpdateContexts)
{
    // Walks the raw numbers, so renumbering the enum breaks this test as well as a changed answer
    // does. The six values listed match the six contexts that count as turn updates.
    for (int value = 0; value <= 11; ++value) {
        auto context = static_cast<GameDataUpdateContext>(value);
        bool turn = value == 3 || value == 4 || value == 5 || value == 6 || value == 8 || value == 9;
        EXPECT_EQ(GameDataUpdateEvent::IsGameboardTurnUpdateProperty(context), turn) << value;
    }
    GameDataUpdateEvent event(nullptr, GameDataUpdateContext::Forfeit);
    EXPECT_FALSE(event.GameModeGameOver);
    EXPECT_EQ(event.GameEventData, nullptr);
}

TEST_F(GameSummaries, ComparerByGameId)
{
    GameInfoComparer comparer;
    // c never gets an id, and d below has none either; they cover the case of two missing ids.
    GameInfoDto a, b, c;
    a.GameId = "g1";
    b.GameId = "g1";
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
    EXPECT_FALSE(comparer.Equals(&a, nullptr));
    EXPECT_TRUE(comparer.Equals(&a, &b));
    EXPECT_EQ(comparer.GetHashCode(&a), comparer.GetHashCode(&b));
    // One id present and one missing are unequal.
    EXPECT_FALSE(comparer.Equals(&a, &c));
    GameInfoDto d;
    EXPECT_TRUE(comparer.Equals(&c, &d));
    EXPECT_EQ(comparer.GetHashCode(&c), comparer.GetHashCode(&d));
}

TEST_F(GameSummaries, KindsOfGame)
{
    // A summary with nothing set already counts as a regular head-to-head game, because each kind
    // is recognised by what excludes it.
    GameInfoDto pvp;
    EXPECT_TRUE(GameInfoExtensions::IsPvpGame(pvp));
    EXPECT_TRUE(GameInfoExtensions::IsRegularPvpGame(pvp));
    EXPECT_FALSE(GameInfoExtensions::IsLocalGame(pvp));
    GameInfoDto wager;
    wager.PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    EXPECT_TRUE(GameInfoExtensions::IsPvpGame(wager));
    EXPECT_FALSE(GameInfoExtensions::IsRegularPvpGame(wager));
    GameInfoDto ranked;
    ranked.IsRanked = true;
    GameInfoDto climb;
    // An empty key still marks a climb game: the key being present counts, not its text.
    climb.TreeClimbKey = "";
    GameInfoDto sitAndGo;
    // Likewise a tier id of -1 counts, since the test is whether an id is set.
    sitAndGo.SitAndGoTierId = -1;
    GameInfoDto local;
    // The leading minus sign is what makes an id local.
    local.GameId = "-3";
    for (const auto* game : {&ranked, &climb, &sitAndGo}) {
        EXPECT_FALSE(GameInfoExtensions::IsPvpGame(*game));
    }
    EXPECT_TRUE(GameInfoExtensions::IsSitAndGo(sitAndGo));
    EXPECT_TRUE(GameInfoExtensions::IsLocalGame(local));
}

TEST_F(GameSummaries, OpponentAndResults)
{
    GameInfoDto game;
    // Player1 is the device user and Player2 is missing, so there is no opponent to find.
    game.Player1 = Info(10, "me");
    // Without an opponent summary nothing is copied.
    GameInfoExtensions::Populate(game);
    EXPECT_EQ(game.OpponentName, std::nullopt);
    EXPECT_EQ(GameInfoExtensions::GetOpponentPresence(game), nullptr);

    game.Player2 = Info(20, "bob");
    GameInfoExtensions::Populate(game);
    EXPECT_EQ(game.OpponentName, "bob");
    EXPECT_EQ(game.OpponentDisplayName, "bob D");
    EXPECT_EQ(game.OpponentPictureUrlSmall, "bob.png");
    EXPECT_EQ(game.OpponentUserId, 20);
    EXPECT_EQ(GameInfoExtensions::GetOpponentPresence(game), game.Player2->Presence);
    // The plain name is still "bob", so the empty result shows that a display name which is set
    // wins even when empty.
    game.OpponentDisplayName = "";
    EXPECT_EQ(GameInfoExtensions::OpponentPreferredName(game), "");

    game.Status = GameStatus::Won;
    // A won game without a winner's id is nobody's win.
    EXPECT_FALSE(GameInfoExtensions::OpponentWon(game));
    game.WinningPlayerId = 20;
    EXPECT_TRUE(GameInfoExtensions::OpponentWon(game));
    EXPECT_FALSE(GameInfoExtensions::DeviceUserWon(game));
    // The winner's id of 20 is left in place; the results below depend on the new status and the
    // resigning id.
    game.Status = GameStatus::Resigned;
    game.ResigningPlayerId = 10;
    EXPECT_TRUE(GameInfoExtensions::DeviceUserResigned(game));
    EXPECT_FALSE(GameInfoExtensions::OpponentResigned(game));

    GameInfoDto offer;
    offer.PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    offer.Status = GameStatus::Requested;
    // The device user sits in the second seat, that of the player who was asked, and Player1 is
    // not needed for the answer.
    offer.Player2 = Info(10, "me");
    EXPECT_TRUE(GameInfoExtensions::CanShowAcceptPvpWageringGamePopUp(offer));
    offer.IsRandom = true;
    EXPECT_FALSE(GameInfoExtensions::CanShowAcceptPvpWageringGamePopUp(offer));
    // Logs the user out in the middle of the test. TearDown unregisters again afterwards, so
    // removing an absent service has to be harmless.
    CommonServiceFactory::Unregister<ILoggedInUser>();
    // Put back so that the missing login is the one reason left for the refusal.
    offer.IsRandom = false;
    EXPECT_FALSE(GameInfoExtensions::CanShowAcceptPvpWageringGamePopUp(offer));
}

TEST_F(GameSummaries, OpponentPresenceTag)
{
    GameInfoDto game;
    game.Player1 = Info(10, "me");
    EXPECT_EQ(GameInfoExtensions::GetOpponentPresenceString(game), "") << "no opponent summary";
    game.Player2 = Info(20, "bob");
    // Unknown and None both show no dot, so they expect the same empty text.
    const std::pair<PresenceStatus, const char*> cases[] = {{PresenceStatus::Unknown, ""}, {PresenceStatus::None, ""},
        {PresenceStatus::Yellow, "<sprite name=\"PresenceYellow\">"},
        {PresenceStatus::Green, "<sprite name=\"PresenceGreen\">"}};
    for (const auto& [status, tag] : cases) {
        game.Player2->Presence->Status = status;
        EXPECT_EQ(GameInfoExtensions::GetOpponentPresenceString(game), tag) << static_cast<int>(status);
    }
    // A player without a presence record must not be dereferenced and gets the empty text as well.
    game.Player2->Presence = nullptr;
    EXPECT_EQ(GameInfoExtensions::GetOpponentPresenceString(game), "");
}

TEST_F(GameSummaries, WageringResultPictureByOutcome)
{
    struct Assets final : IPvpWageringAssetsManager {
        std::shared_ptr<uikit::Sprite> Make(const char* name) const
        {
            return uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), {0, 0, 1, 1}, {0.5F, 0.5F}, 100, {}, name);
        }
        // Each picture is created once and kept, so the same pointer comes back on each call and
        // the comparisons below can tell the three apart by address.
        std::shared_ptr<uikit::Sprite> Decline = Make("decline");
        std::shared_ptr<uikit::Sprite> Tie = Make("tie");
        std::shared_ptr<uikit::Sprite> WinLose = Make("winlose");
        std::shared_ptr<uikit::Sprite> WagerDecline() const override { return Decline; }
        std::shared_ptr<uikit::Sprite> WagerTie() const override { return Tie; }
        std::shared_ptr<uikit::Sprite> WagerWinLose() const override { return WinLose; }
    };
    GameInfoDto game;
    game.Status = GameStatus::Rejected;
    // Run before the service is registered. The status is a finished one, so the null comes from
    // the missing service.
    EXPECT_EQ(GameInfoExtensions::GetWageringResultsSprite(game), nullptr) << "no art service";

    auto assets = std::make_shared<Assets>();
    CommonServiceFactory::Register<IPvpWageringAssetsManager>(assets);
    // Built after the service because the rows hold its pictures. Unfinished games expect none,
    // and a win, a resignation and an expiry share one picture.
    const std::pair<GameStatus, std::shared_ptr<uikit::Sprite>> cases[]
        = {{GameStatus::Playing, nullptr}, {GameStatus::Requested, nullptr}, {GameStatus::Rejected, assets->Decline},
            {GameStatus::Tied, assets->Tie}, {GameStatus::Won, assets->WinLose},
            {GameStatus::Resigned, assets->WinLose}, {GameStatus::Expired, assets->WinLose}};
    for (const auto& [status, picture] : cases) {
        game.Status = status;
        EXPECT_EQ(GameInfoExtensions::GetWageringResultsSprite(game), picture) << static_cast<int>(status);
    }
    // The fixture removes only the login, so the art service has to be taken out here or later
    // tests would find it.
    CommonServiceFactory::Unregister<IPvpWageringAssetsManager>();
}

TEST_F(GameSummaries, ATournamentGameModeBecomesAGameModeDescription)
{
    EXPECT_EQ(GameModeExtensions::ToGameModeTypeDto(nullptr), nullptr);
    auto mode = std::make_shared<TournamentXGameModeDto>();
    // Differs from the type set on the next line, so the check of GameModeTypeId below would catch
    // the wrong id being copied.
    mode->GameModeId = "m1";
    mode->GameModeType = "quintara_stars";
    mode->Name = "Stars";
    mode->IconUrl = "icon";
    mode->HeaderArtUrl = "header";
    mode->GameModeTypeFtueVideoUrl = "video";
    const auto dto = GameModeExtensions::ToGameModeTypeDto(mode);
    ASSERT_TRUE(dto);
    EXPECT_EQ(dto->GameModeTypeId, "quintara_stars");
    EXPECT_EQ(dto->Name, "Stars");
    EXPECT_EQ(dto->IconUrl, "icon");
    EXPECT_EQ(dto->HeaderArtUrl, "header");
    EXPECT_EQ(dto->FtueVideoUrl, "video");
}

TEST_F(GameSummaries, PhantomOpponentName)
{
    // The name column is what the phantom record holds and the shown column what Player2 must be
    // called afterwards.
    struct Case {
        PhantomUserType type;
        std::optional<std::string> name;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {PhantomUserType::Facebook, std::nullopt, "FB Friend"},
        {PhantomUserType::Facebook, "", "FB Friend"},
        {PhantomUserType::Facebook, "Zed", "Zed"},
        {PhantomUserType::SMS, "Zed", "bob"},
        {PhantomUserType::Email, std::nullopt, "bob"},
    };
    for (const auto& c : cases) {
        GameInfoDto info;
        // The phantom's id is what the test sets to make the record a phantom; the assertion below
        // confirms that this is enough.
        info.PhantomUserId = "p";
        info.PhantomUserType = c.type;
        info.PhantomUserName = c.name;
        info.OpponentName = "bob";
        info.Player2 = Info(20, "bob");
        ASSERT_TRUE(info.IsPhantom());
        GameInfoExtensions::UpdateClientFields(info);
        EXPECT_EQ(info.OpponentName, c.shown);
        EXPECT_EQ(info.Player2->Name, c.shown);

        // The same rows run through the overload for the full game record, which has to agree with
        // the summary on Player2's name.
        GameDto game;
        game.PhantomUserId = "p";
        game.PhantomUserType = c.type;
        game.PhantomUserName = c.name;
        game.Player2 = std::make_shared<PlayerDto>();
        game.Player2->Name = "bob";
        GameInfoExtensions::UpdateClientFields(game);
        EXPECT_EQ(game.Player2->Name, c.shown);
    }
}

TEST_F(GameSummaries, ReplyChecksLookAtTheSuccessFlagToo)
{
    testing::CapturedLog log;
    // With data given and nothing else changed, a reply counts as successful and carries no error.
    Response<GameInfoDto> good(std::make_shared<GameInfoDto>());
    EXPECT_TRUE(ResponseExtensions::HasValidData(&good, "Failed", LogLevel::Warn));

    // Without data the request still succeeded but the data check fails, which is the difference
    // between the two functions.
    Response<GameInfoDto> noData;
    EXPECT_TRUE(ResponseExtensions::RequestSucceeded(&noData, "Failed", LogLevel::Warn));
    EXPECT_FALSE(ResponseExtensions::HasValidData(&noData, "Failed to get", LogLevel::Warn));
    EXPECT_EQ(log.Count(LogLevel::Warn, "Failed to get, Data Was Null."), 1U);
    // The same failure with logging suppressed: the answer stays false and nothing is logged.
    EXPECT_FALSE(ResponseExtensions::HasValidData(&noData, "Quiet", LogLevel::Warn, true));
    EXPECT_EQ(log.Count(LogLevel::Warn, "Quiet"), 0U);

    // A typed null pointer, because the template cannot deduce the data type from a bare nullptr.
    const Response<GameInfoDto>* none = nullptr;
    EXPECT_FALSE(ResponseExtensions::HasValidData(none, "Gone", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error, "Gone, Response Was Null."), 1U);
    EXPECT_EQ(ResponseExtensions::NullSafeError(none), nullptr);
    EXPECT_EQ(ResponseExtensions::NullSafeErrorString(none), "");

    // Data is present, so the failure below comes from the error alone.
    Response<GameInfoDto> failed(std::make_shared<GameInfoDto>());
    failed.Error = std::make_shared<Error>(42, "bad", 400);
    EXPECT_FALSE(ResponseExtensions::HasValidData(&failed, "Failed to forfeit", LogLevel::Warn));
    EXPECT_EQ(log.Count(LogLevel::Warn, "Failed to forfeit, ErrorCode: 42 - bad"), 1U);
    // The error's own text has the code and message but not the third value, 400, and is formatted
    // differently from the log line.
    EXPECT_EQ(ResponseExtensions::NullSafeErrorString(&failed), "42: bad");

    // A reply that says it failed, even without an error, is no success.
    Response<GameInfoDto> notSuccessful(std::make_shared<GameInfoDto>());
    // Data is present and no error is set, so the flag is the only sign of failure.
    notSuccessful.IsSuccess = false;
    EXPECT_FALSE(ResponseExtensions::HasValidData(&notSuccessful, "Failed", LogLevel::Warn));
    EXPECT_EQ(log.Count(LogLevel::Warn, "Failed, Response Was Not Successful."), 1U);
}

} // namespace
} // namespace ruvo
