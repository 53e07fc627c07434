/*
 * Plays the game client against a running development server and checks the replies, going to the
 * SQLite file behind it where a reply alone would not prove the point. A typical test signs up
 * players, opens a game between two of them, builds a turn from the dice the server issued and
 * compares the returned record or error code. Sessions, games and recorded replies live in the
 * data folder, so they outlast a restart, while client objects do not: after a stop and restart a
 * test makes new clients and hands them the old session tokens. The database is opened directly
 * only after the server has been stopped.
 */
#include "devserver/DevServerTestSupport.h"

#include "core/clubs/DailyTeamGoalResponse.h"
#include "core/common/DateTimeExtensions.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/BatchedRequest.h"
#include "core/common/messages/BatchedResponse.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/device/SettingGetResponse.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/content/GetContentResponse.h"
#include "core/content/ImageAssetResponse.h"
#include "core/economy/CommodityManifestResponse.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameListRequest.h"
#include "core/games/LastRollDto.h"
#include "core/games/TurnCreateRequest.h"
#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/FacebookGifting.h"
#include "core/social/Messaging.h"
#include "devserver/Database.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/Hmac.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/ZipArchive.h"
#include "platform/sdk/InAppPurchasing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <numeric>

namespace ruvo::devserver {

namespace {

using testsupport::TestClient;

// Holds the steps that the route tests share. The helpers change the Player objects they are
// given, so a test passes the same ones throughout and does not keep a client aside across a
// restart.
class GameApiRoutes : public testsupport::ServerFixture {
protected:
    // One account with the client that is logged in to it. Id stays 0 when the sign-up failed,
    // which no created account is expected to have.
    struct Player {
        TestClient Client;
        std::int32_t Id = 0;
    };

    // The token from the reply goes into the client, so later calls through this player are signed
    // with that session. The e-mail is built from the name, which is what lets other tests log in
    // by e-mail. A failure is only recorded, because ASSERT cannot be used in a function that
    // returns a value; the caller then gets a player with Id 0.
    Player SignUp(const std::string& name)
    {
        Player player {NewClient(), 0};
        UserCreateRequest request;
        request.Name = name;
        request.Password = testing::TestSecrets::Password;
        request.Email = name + "@example.org";
        auto reply = player.Client.Call<UserLoginResponse>("POST", "users", &request);
        EXPECT_TRUE(reply.Succeeded()) << (reply.Error ? reply.Error->ToString() : "");
        if (reply.Data) {
            player.Id = reply.Data->Id;
            player.Client.SessionToken = reply.Data->SecretKey;
        }
        return player;
    }

    // The player who creates the game also has the first turn. The result is null when the request
    // failed, so callers assert on it before they dereference it. A second call for the same pair
    // fails while their first game is still open.
    std::shared_ptr<GameDto> CreateGame(Player& player, const Player& opponent)
    {
        DazuCreatePvPGameRequest request;
        request.StartContext = 0;
        request.OpponentUserId = opponent.Id;
        auto reply = player.Client.Call<GameGetResponse>("POST", "games/pvp", &request, true);
        EXPECT_TRUE(reply.Succeeded()) << (reply.Error ? reply.Error->ToString() : "");
        return reply.Data ? reply.Data->Game : nullptr;
    }

    // A one-roll turn from the player's issued dice, scored in Chance with `scoreOffset` added.
    static TurnCreateRequest ChanceTurn(const GameDto& game, std::int32_t userId, int scoreOffset = 0)
    {
        // Chance takes any five dice and scores their sum, so the right score is known whatever
        // was issued. Dice 3, 4, 6, 1, 2 give 16; with an offset of 1 the turn claims 17 and the
        // server has to refuse it.
        return testsupport::OneRollTurn(game, userId, RollCategory::Chance, scoreOffset);
    }

    // Ends the game in the stored record, won by the winner (none: tied); the players' clients reach the
    // restarted server with their sessions.
    void FinishInDatabase(
        const std::string& id, std::optional<std::int32_t> winner, std::initializer_list<Player*> players)
    {
        // The record is read, changed and written back in separate steps. With the server still
        // running, a turn applied between them would be overwritten.
        Server->Stop();
        {
            // The inner block closes this connection before Restart lets the server open the same
            // file.
            Database db(Folder.Path() / "devserver.db");
            ClientProtobufSerializer serializer {std::make_shared<Serializers>()};
            auto row = db.QueryOne("SELECT record FROM games WHERE id = ?1", {id});
            // ASSERT_TRUE leaves with a plain return, which is why this helper returns void and
            // hands nothing back.
            ASSERT_TRUE(row);
            auto game = serializer.Deserialize<GameDto>(row->Blob(0)).Value();
            game.Status = winner ? GameStatus::Won : GameStatus::Tied;
            game.WinningPlayerId = winner;
            // A finished game counts as a new version, just as a played turn raises the version by
            // one.
            ++game.Version;
            // The step grows with each finished game of a test: the first row moves by 1, the next
            // by 2, then 3 and 4. Games written at the same clock reading therefore still get
            // rising times, which a test needs when the newest game decides the outcome.
            db.Execute("UPDATE games SET record = ?1, updated_at = updated_at + ?2 WHERE id = ?3",
                {serializer.Serialize(game).Value(), std::int64_t(++_finished), id});
        }
        Restart();
        // The players come as pointers because their clients are replaced in place. The session
        // token is all that has to be carried over. A player left out of the list keeps a client
        // made for the server before the restart.
        for (Player* player : players) {
            auto session = player->Client.SessionToken;
            player->Client = NewClient();
            player->Client.SessionToken = session;
        }
    }

    // Reads the version from the stored record, so a test can tell what was really written apart
    // from what a reply claims. It restarts the server on the way: clients made before the call
    // have to be made again before they are used.
    std::int64_t GameVersionInDatabase(const std::string& id)
    {
        Server->Stop();
        Database db(Folder.Path() / "devserver.db");
        // Read before the restart, so that nothing the server does while starting can show up in
        // the result.
        auto row = db.QueryOne("SELECT record FROM games WHERE id = ?1", {id});
        Restart();
        if (!row)
            return -1;
        // A missing game gives -1 above, which equals no version a test expects, so the comparison
        // fails instead of passing by chance.
        ClientProtobufSerializer serializer {std::make_shared<Serializers>()};
        return static_cast<std::int64_t>(serializer.Deserialize<GameDto>(row->Blob(0)).Value().Version);
    }

private:
    // Starts at 0 for each test, as the test framework builds a new fixture object every time.
    int _finished = 0;
};

// Follows one account through two sessions. The login by e-mail starts a second session and
// thereby ends the one from the sign-up, so the client returned by SignUp is useful afterwards
// only to show that its token has expired.
TEST_F(GameApiRoutes, CreatesAccountsLogsInAndOpensTheDevice)
{
    auto alice = SignUp("alice");
    ASSERT_GT(alice.Id, 0);
    // The name is taken now.
    UserCreateRequest again;
    // Differs from the stored name in its capital letter only, so the refusal shows that names are
    // compared without regard to case.
    again.Name = "Alice";
    auto taken = NewClient().Call<UserLoginResponse>("POST", "users", &again);
    ASSERT_TRUE(taken.Error);
    EXPECT_EQ(taken.Error->ErrorCode, Errors::Users::UsernameInUse()->ErrorCode);

    auto client = NewClient();
    UserLoginRequest login;
    login.Email = "alice@example.org";
    login.Password = "wrong";
    auto refused = client.Call<UserLoginResponse>("POST", "me/sessions", &login);
    ASSERT_TRUE(refused.Error);
    EXPECT_EQ(refused.Error->ErrorCode, Errors::Sessions::InvalidLogin()->ErrorCode);

    login.Password = testing::TestSecrets::Password;
    auto session = client.Call<UserLoginResponse>("POST", "me/sessions", &login);
    ASSERT_TRUE(session.Succeeded());
    EXPECT_EQ(session.Data->Id, alice.Id);
    ASSERT_TRUE(session.Data->SecretKey);
    // Has to be set before the next call: until then this client still signs as a caller without a
    // session.
    client.SessionToken = session.Data->SecretKey;

    // The session signs the next calls; the token of the earlier login no longer does.
    auto me = client.Call<UserLoginResponse, int>("GET", "me/sessions", nullptr);
    ASSERT_TRUE(me.Succeeded());
    EXPECT_EQ(me.Data->Id, alice.Id);
    auto stale = alice.Client.Call<UserLoginResponse, int>("GET", "me/sessions", nullptr);
    ASSERT_TRUE(stale.Error);
    // SessionTokenInvalid is not the same answer as SessionTokenRequired. The first is for a token
    // that no longer stands, the second for a call signed with the default token.
    EXPECT_EQ(stale.Error->ErrorCode, Errors::Sessions::SessionTokenInvalid()->ErrorCode);

    // The request names no user, so the user in the reply can only come from the session that
    // signed it.
    OpenRequest open;
    auto opened = client.Call<OpenResponse>("POST", "device/open", &open);
    ASSERT_TRUE(opened.Succeeded());
    EXPECT_EQ(opened.Data->PusherKey, Server->Realtime().Key);
    ASSERT_TRUE(opened.Data->User);
    EXPECT_EQ(opened.Data->User->Id, alice.Id);

    // The second template argument is given by hand because nullptr offers the compiler no record
    // type to deduce.
    auto features = client.Call<FeatureManifestResponse, int>("GET", "config/features", nullptr);
    EXPECT_TRUE(features.Succeeded());
}

// Walks the whole way a client takes to its first bundle: manifest, address, download, digest,
// outer archive, inner archive. Each step uses what the step before it returned, so a broken link
// shows at the place where it breaks.
TEST_F(GameApiRoutes, ServesTheBundleManifestItemToAnyDeviceBeforeLogin)
{
    auto client = NewClient();
    // The device and the quality differ in each route, yet the manifest is the same one with
    // version 2.
    for (const char* route : {"content/Tablet/High", "content/Smartphone/Low", "content/Desktop/ExtraHigh"}) {
        auto manifest = client.Call<GetContentResponse, int>("GET", route, nullptr);
        ASSERT_TRUE(manifest.Succeeded()) << route << ": " << (manifest.Error ? manifest.Error->ToString() : "");
        ASSERT_TRUE(manifest.Data && manifest.Data->Content) << route;
        ASSERT_EQ(manifest.Data->Content->size(), 1U) << route << ": the bundle manifest only";
        EXPECT_EQ(manifest.Data->Version, "2");
    }
    // Asked again with the version it has, the client gets the same manifest.
    auto again = client.Call<GetContentResponse, int>("GET", "content/Tablet/High", nullptr);
    ASSERT_TRUE(again.Succeeded() && again.Data->Content && again.Data->Content->size() == 1U);
    EXPECT_EQ(again.Data->Version, "2");

    // The item is fetched from this server, as the client addressed it, and matches its digest; its archive holds
    // the asset bundle whose manifest names no bundles.
    const ContentItem& item = *again.Data->Content->front();
    // The item is named Android although the route asked for Tablet/High: the name does not follow
    // the device in the route.
    EXPECT_EQ(item.Item, "Android");
    EXPECT_EQ(item.Url, Server->BaseUrl() + "/content-files/Android");
    // Fetched by the address from the manifest and not by one put together here, so a wrong host
    // or port in Url would fail the download.
    const auto file = client.Raw({"GET", *item.Url, {}, std::nullopt, false});
    ASSERT_EQ(file.StatusCode, 200);
    // Size and digest describe the archive as it is sent, not what is packed in it, so both are
    // compared with the raw body before anything is opened.
    EXPECT_EQ(static_cast<std::int64_t>(file.Body.size()), item.ContentSizeBytes);
    ASSERT_TRUE(item.Metadata && item.Metadata->contains("sha256"));
    EXPECT_EQ(item.Metadata->at("sha256"), crypto::LowerHex(crypto::Sha256(std::span<const std::uint8_t>(file.Body))));
    std::string error;
    auto archive = engine::ZipArchive::Open(file.Body, {}, error);
    ASSERT_TRUE(archive) << error;
    const auto bundleEntry = archive->Locate("AssetBundle");
    ASSERT_TRUE(bundleEntry);
    // The entry is an archive itself. It is unpacked into memory and then opened a second time to
    // look for the two files inside.
    auto bundleBytes = archive->Read(*bundleEntry, 1 << 20, error);
    ASSERT_TRUE(bundleBytes) << error;
    auto bundle = engine::ZipArchive::Open(*bundleBytes, {}, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->Locate("manifest.json") && bundle->Locate("bundles.json"));
    // Nothing else is served from there (a path out of it is refused as the request is read).
    for (const auto& [other, status] : std::vector<std::pair<std::string, int>> {
             {"/content-files/Dice", 404}, {"/content-files/", 404}, {"/content-files/../db", 400}})
        EXPECT_EQ(client.Raw({"GET", Server->BaseUrl() + other, {}, std::nullopt, false}).StatusCode, status) << other;

    // A content route needs exactly two parts, a known device and a known quality. These lack the
    // quality, leave it empty, name an unknown quality or device, add a third part or leave the
    // device empty, and all end in the same error.
    for (const char* route : {"content/Tablet", "content/Tablet/", "content/Tablet/Medium", "content/Laptop/High",
             "content/Tablet/High/x", "content//High"}) {
        auto refused = client.Send("GET", route, {});
        auto decoded = client.Serializer.Deserialize<Response<>>(refused.Body);
        ASSERT_TRUE(decoded && decoded.Value().Error) << route;
        EXPECT_EQ(decoded.Value().Error->ErrorCode, Errors::General::EntityNotFound()->ErrorCode) << route;
    }
    // The verb is part of the route, so a path that exists for GET is simply not found for POST.
    auto posted = client.Send("POST", "content/Tablet/High", {});
    EXPECT_EQ(posted.Http.StatusCode, 404);
}

// One table covers the routes a client reads while starting. For each route the loop tries a plain
// and a scrambled call, a call before login, one with a bad signature and one with the wrong verb.
// A new start-up route needs just a row here.
TEST_F(GameApiRoutes, AnswersTheStartUpRoutesWithEmptyStartUpSettingsNoCooldownsAndAnEmptyInventory)
{
    auto alice = SignUp("alice");
    // IsSuccess (field 2) true and Data (field 101) present with nothing in it.
    const std::vector<std::uint8_t> EmptySuccess {0x10, 0x01, 0xAA, 0x06, 0x00};
    // Cut to whole seconds, as the server's time is below, so a server time without a fraction
    // still passes. A start at 5.9 s becomes 5, and a reply of 5 is then not too early; compared
    // in milliseconds, 5000 would be less than 5900.
    const std::int64_t before = DateTimeExtensions::EpochMs(DateTimeExtensions::UtcNow()) / 1000;
    // NeedsSession decides what the call before login must give: SessionTokenRequired when true,
    // and otherwise the same content a player gets.
    struct Case {
        const char* Route;
        bool NeedsSession;
        // Checks the reply as the client's own record decodes it.
        std::function<void(const std::vector<std::uint8_t>&)> Check;
    };
    // The checks capture the locals above by reference, so they must not outlive this test. An
    // ASSERT inside a check leaves that check only, and the loop goes on with the remaining calls
    // and routes.
    const std::vector<Case> cases {
        {"config", false,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<SettingGetResponse>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                // The two settings the client reads at start-up, empty, the storage floor it asks for by name,
                // and the ads manager's caps and schedules with interstitials off; every other keeps the client's
                // default.
                const auto& settings = reply.Value().Data->Settings;
                ASSERT_TRUE(settings);
                // A missing key makes at() throw, so a setting that is absent fails the test just
                // as a wrong value does.
                EXPECT_EQ(settings->at("splash-screen-tips"), "[]");
                EXPECT_EQ(settings->at("string_overrides"), "{}");
                EXPECT_EQ(settings->at("min_storage_allowed"), "512");
                EXPECT_EQ(settings->at("pvp_turns_for_interstitial"), "-1");
                EXPECT_EQ(settings->at("incentivized_video_global_max_cap"), "20");
                EXPECT_FALSE(reply.Value().Data->Signature);
            }},
        {"me/facebook-gifting/cooldowns", true,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<FacebookGiftingCooldownResponse>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                const auto& cooldowns = *reply.Value().Data;
                EXPECT_TRUE(cooldowns.Succeeded());
                EXPECT_TRUE(!cooldowns.FriendsOnCooldown || cooldowns.FriendsOnCooldown->empty());
                const std::int64_t serverTime = DateTimeExtensions::EpochMs(cooldowns.ServerTime) / 1000;
                EXPECT_GE(serverTime, before);
                EXPECT_LE(serverTime, DateTimeExtensions::EpochMs(DateTimeExtensions::UtcNow()) / 1000);
                // The time cannot be known beforehand and is copied from the reply; the rest is
                // built independently. Comparing the bytes then shows that the server sent the
                // empty map and nothing more, which decoding alone might hide.
                auto expected = std::make_shared<FacebookGiftingCooldownResponse>();
                expected->FriendsOnCooldown = std::map<std::string, DateTime> {};
                expected->ServerTime = cooldowns.ServerTime;
                EXPECT_EQ(body,
                    alice.Client.Serializer.Serialize(Response<FacebookGiftingCooldownResponse>(expected)).Value());
            }},
        {"inventory/me/inventory", true,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<InventoryResponse>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                EXPECT_TRUE(reply.Value().Data->OwnedItems.empty());
                // The decoded record is empty either way; the bytes also show that no further
                // field was sent.
                EXPECT_EQ(body, EmptySuccess);
            }},
        {"commodities/manifest", true,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply
                    = alice.Client.Serializer.Deserialize<Response<CommodityManifestResponse<VuroDurirozazOzo>>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                EXPECT_EQ(reply.Value().Data->Version, "1");
                // Both forms are accepted because protobuf writes nothing for an empty list, so
                // the reader cannot tell it from one that was never set.
                EXPECT_TRUE(!reply.Value().Data->AllCommodities || reply.Value().Data->AllCommodities->empty());
            }},
        {"store", true,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<StoreResponseDto>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data && reply.Value().Data->Store);
                const auto& store = *reply.Value().Data->Store;
                EXPECT_EQ(store.Version, "1");
                ASSERT_TRUE(store.StoreFronts && store.StoreFronts->contains("BonusRollStore"));
                const auto& listings = store.StoreFronts->at("BonusRollStore")->StoreFront->Listings;
                ASSERT_TRUE(listings && listings->size() == 1U && (*listings)[0]->StoreListing);
                EXPECT_EQ((*listings)[0]->StoreListing->IapSku, "bonusrolls.5");
            }},
        {"store/productids", true,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<ProductIdsResponseDto>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                // Has to agree with IapSku of the store's one listing. The purchase test buys this
                // product under the listing name bonus_rolls_5.
                EXPECT_EQ(reply.Value().Data->ProductIds, (std::vector<std::string> {"bonusrolls.5"}));
            }},
        {"me/sessions/autologin", false,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<AutoLoginResponse>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                EXPECT_TRUE(!reply.Value().Data->MatchingUsers || reply.Value().Data->MatchingUsers->empty());
            }},
        {"inappmessaging/messages", false,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<SkarnMessagesResponse>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                EXPECT_FALSE(reply.Value().Data->Data);
            }},
        {"image-asset/list/Store", true,
            [&](const std::vector<std::uint8_t>& body) {
                auto reply = alice.Client.Serializer.Deserialize<Response<ImageAssetResponse>>(body);
                ASSERT_TRUE(reply && reply.Value().Succeeded() && reply.Value().Data);
                EXPECT_EQ(reply.Value().Data->AssetType, "Store");
                EXPECT_TRUE(!reply.Value().Data->ImageAssets || reply.Value().Data->ImageAssets->empty());
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Route);
        // The same check runs on both replies, so scrambling may change the bytes on the way but
        // not the content that comes out.
        for (bool scrambled : {false, true}) {
            auto reply = alice.Client.Send("GET", c.Route, {}, scrambled);
            EXPECT_EQ(reply.Http.StatusCode, 200);
            EXPECT_TRUE(reply.SignatureValid);
            c.Check(reply.Body);
        }
        // Before login, signed with the default token.
        auto anonymous = NewClient().Send("GET", c.Route, {});
        // Asked before the branch, because a refusal has to be signed too, here with the default
        // token.
        EXPECT_TRUE(anonymous.SignatureValid);
        if (c.NeedsSession) {
            auto refused = alice.Client.Serializer.Deserialize<Response<>>(anonymous.Body);
            ASSERT_TRUE(refused && refused.Value().Error);
            EXPECT_EQ(refused.Value().Error->ErrorCode, Errors::Sessions::SessionTokenRequired()->ErrorCode);
        } else {
            c.Check(anonymous.Body);
        }
        // The last argument takes the place of the computed signature. The refusal applies even to
        // routes that need no session, so the signature is checked before the route gives its
        // answer.
        auto unsigned_ = alice.Client.Send("GET", c.Route, {}, false, std::nullopt, "");
        auto refused = alice.Client.Serializer.Deserialize<Response<>>(unsigned_.Body);
        ASSERT_TRUE(refused && refused.Value().Error);
        EXPECT_EQ(refused.Value().Error->ErrorCode, Errors::General::RequestMustBeSigned()->ErrorCode);
        auto posted = alice.Client.Send("POST", c.Route, {});
        EXPECT_EQ(posted.Http.StatusCode, 404);
    }
}

// These routes take no body: the route alone decides what is granted, and the session decides who
// gets it.
TEST_F(GameApiRoutes, RedeemsTheRewardedVideoRoutesThatTheAdsManagerPostsTo)
{
    auto alice = SignUp("alice");
    // A route without a Grant still succeeds, but its transaction carries no line items.
    struct Case {
        const char* Route;
        // The one line item granted; none: a transaction without line items.
        std::optional<std::pair<std::string, std::int32_t>> Grant;
    };
    for (const auto& c : std::vector<Case> {
             {"offerwall/redeem/video-incentives/bonus-rolls", std::pair<std::string, std::int32_t> {"BonusRoll", 1}},
             {"offerwall/redeem/video-incentives/scratchers/v2",
                 std::pair<std::string, std::int32_t> {"Scratcher.CommonScratcher", 1}},
             {"offerwall/redeem/video-incentives/maze", std::pair<std::string, std::int32_t> {"Maze.Currency", 1}},
             {"rewarded-ads/redeem/PvPEndOfGame", std::nullopt},
         }) {
        SCOPED_TRACE(c.Route);
        auto reply = alice.Client.Call<InventoryTransactionResponse, int>("POST", c.Route, nullptr);
        ASSERT_TRUE(reply.Succeeded() && reply.Data && reply.Data->Adjustments);
        const auto& items = reply.Data->Adjustments->Adjustments;
        if (!c.Grant) {
            EXPECT_TRUE(!items || items->empty()) << "no bonus is offered here";
            // Ends the pass for the route without a grant, so the session check further down
            // covers the three routes that do grant something.
            continue;
        }
        ASSERT_TRUE(items && items->size() == 1U);
        EXPECT_EQ(items->front()->CommodityKey, c.Grant->first);
        EXPECT_EQ(static_cast<std::int32_t>(items->front()->Quantity), c.Grant->second);
        // Only a logged-in player redeems.
        auto anonymous = NewClient().Send("POST", c.Route, {});
        auto refused = alice.Client.Serializer.Deserialize<Response<>>(anonymous.Body);
        ASSERT_TRUE(refused && refused.Value().Error);
        EXPECT_EQ(refused.Value().Error->ErrorCode, Errors::Sessions::SessionTokenRequired()->ErrorCode);
    }
    // This route answers with an error even for a logged-in player, so it stands outside the
    // table, whose rows all expect success.
    auto goal = alice.Client.Call<DailyTeamGoalResponse, int>(
        "POST", "offerwall/watch/video-incentives/daily-team-goal", nullptr);
    ASSERT_TRUE(goal.Error) << "nobody is in a family here";
    EXPECT_EQ(goal.Error->ErrorCode, Errors::General::EntityNotFound()->ErrorCode);
}

// A private channel is named after the id of its user. The three calls differ in the channel or
// the session, and only the match of both is granted.
TEST_F(GameApiRoutes, AuthorizesOnlyTheCallersOwnChannel)
{
    auto alice = SignUp("alice");
    PusherAuthRequest request;
    request.SocketId = "123.456";
    request.ChannelName = "private-" + std::to_string(alice.Id);
    auto reply = alice.Client.Call<PusherAuthResponse>("POST", "pusher/authenticate", &request);
    ASSERT_TRUE(reply.Succeeded());
    const auto& realtime = Server->Realtime();
    // The expected value is worked out here without the server's help: the key, a colon and the
    // HMAC-SHA256 in lower-case hex over socket id, colon and channel. For a player with id 7 the
    // signed text is 123.456:private-7.
    EXPECT_EQ(*reply.Data->Auth,
        realtime.Key + ":" + crypto::LowerHex(crypto::HmacSha256(realtime.Secret, "123.456:" + *request.ChannelName)));

    // No player with this id was created by the test; the refusal rests on the channel not being
    // the caller's own.
    request.ChannelName = "private-" + std::to_string(alice.Id + 1);
    auto other = alice.Client.Call<PusherAuthResponse>("POST", "pusher/authenticate", &request);
    ASSERT_TRUE(other.Error);
    EXPECT_EQ(other.Error->ErrorCode, Errors::General::Unauthorized()->ErrorCode);

    request.ChannelName = "private-" + std::to_string(alice.Id);
    // The channel is the right one again, so the missing session is the only reason left to
    // refuse.
    auto anonymous = NewClient().Call<PusherAuthResponse>("POST", "pusher/authenticate", &request);
    ASSERT_TRUE(anonymous.Error);
    EXPECT_EQ(anonymous.Error->ErrorCode, Errors::Sessions::SessionTokenRequired()->ErrorCode);
}

// The order carries the proof. All refused turns go first against the untouched game, one look at
// its version then covers them together, and only afterwards is a turn really played, repeated and
// answered by the opponent.
TEST_F(GameApiRoutes, PlaysTurnsValidatedAgainstTheIssuedDiceAndTheRules)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->CurrentPlayerId, alice.Id);
    ASSERT_TRUE(game->GetPlayer(alice.Id)->RolledDazu);
    // Three rolls of five dice are the most a turn can use. The whole queue is issued in advance,
    // and a one-roll turn takes the first five.
    EXPECT_EQ(game->GetPlayer(alice.Id)->RolledDazu->size(), 15U);
    EXPECT_FALSE(game->GetPlayer(bob.Id)->RolledDazu) << "the opponent's dice stay on the server";

    // A second open game against the same opponent is refused.
    DazuCreatePvPGameRequest twice;
    // The first game named its opponent by id and this one by name, so the check for an open game
    // has to work on the account found and not on the field that was filled in.
    twice.OpponentName = "bob";
    auto duplicate = alice.Client.Call<GameGetResponse>("POST", "games/pvp", &twice, true);
    ASSERT_TRUE(duplicate.Error);
    EXPECT_EQ(duplicate.Error->ErrorCode, Errors::Games::AlreadyHaveAnActiveGameWithUser()->ErrorCode);

    // Spoil changes one thing in a turn that is otherwise right, so the expected error has a
    // single cause.
    struct Case {
        const char* Name;
        std::function<void(TurnCreateRequest&)> Spoil;
        ErrorPtr Expected;
    };
    // Cell 12 is Chance and cell 0 is Ones, so the second case fills two cells in one turn. Die %
    // 6 + 1 gives the next face, 3 becoming 4 and 6 becoming 1: still a real die but never the
    // issued one. Version 7 cannot fit a player who has not played yet.
    const std::vector<Case> wrong = {
        {"wrong score", [](TurnCreateRequest& t) { (*t.State->GameBoard)[12] += 1; },
            Errors::Turns::InvalidStateTransition()},
        {"two cells", [](TurnCreateRequest& t) { (*t.State->GameBoard)[0] = 0; },
            Errors::Turns::InvalidStateTransition()},
        {"dice not issued",
            [](TurnCreateRequest& t) { (*t.State->Rolls)[0][0].Die = (*t.State->Rolls)[0][0].Die % 6 + 1; },
            Errors::Turns::DazuMismatch()},
        {"stale version", [](TurnCreateRequest& t) { t.StateVersion = "7"; }, Errors::Turns::StateVersionOutOfSync()},
    };
    for (const auto& c : wrong) {
        // Built anew in each pass. The request holds its state through a shared pointer, so a copy
        // of one turn would still carry the changes of the case before.
        auto turn = ChanceTurn(*game, alice.Id);
        c.Spoil(turn);
        // The changed die also changes the sum, and the turn could then be refused for its score.
        // With the sum worked out again the dice are the only fault: 3, 4, 6, 1, 2 scored 16 and
        // with the first die moved to 4 it is 17. The name must match the table entry.
        if (std::string(c.Name) == "dice not issued") {
            int sum = 0;
            for (const auto& roll : (*turn.State->Rolls)[0])
                sum += roll.Die;
            (*turn.State->GameBoard)[12] = sum;
        }
        auto refused = alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true);
        ASSERT_TRUE(refused.Error) << c.Name;
        EXPECT_EQ(refused.Error->ErrorCode, c.Expected->ErrorCode) << c.Name;
    }
    // Bob cannot play Alice's turn.
    TurnCreateRequest early;
    // A state with no roll in it is no valid turn either; NotYourTurn shows that the server asks
    // whose turn it is before it looks at the move.
    early.GameId = game->GameId;
    early.State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    auto notYours = bob.Client.Call<GameGetResponse>("POST", "games/turn", &early, true);
    ASSERT_TRUE(notYours.Error);
    EXPECT_EQ(notYours.Error->ErrorCode, Errors::Turns::NotYourTurn()->ErrorCode);

    // Nothing refused changed the game.
    auto fetched = alice.Client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true);
    ASSERT_TRUE(fetched.Succeeded());
    EXPECT_EQ(fetched.Data->Game->Version, game->Version);

    // The right turn, sent twice with one nonce (a retry after a lost reply), is applied once.
    auto turn = ChanceTurn(*game, alice.Id);
    // Chosen by the test so that both calls can share it. A call without this argument goes out
    // under a nonce of its own, which the later repeat relies on.
    const std::string nonce = Guid::NewGuid().ToString();
    auto played = alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce);
    ASSERT_TRUE(played.Succeeded()) << (played.Error ? played.Error->ToString() : "");
    auto retried = alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce);
    ASSERT_TRUE(retried.Succeeded()) << (retried.Error ? retried.Error->ToString() : "");
    // Applying the turn again would either raise the version or be refused, so an equal version
    // means that the first result was returned.
    EXPECT_EQ(retried.Data->Game->Version, played.Data->Game->Version);
    const auto& mine = played.Data->Game->GetPlayer(alice.Id);
    // StateVersion belongs to the player and counts that player's own turns, while Version belongs
    // to the game.
    EXPECT_EQ(mine->StateVersion, 1U);
    EXPECT_EQ(mine->State->TurnCount, 1);
    // The new dice are issued as soon as the turn is applied, although the other player moves
    // next. Fifteen fair dice repeat the old queue once in 6^15 times, so the comparison does not
    // fail by chance in practice.
    EXPECT_NE(*mine->RolledDazu, *game->GetPlayer(alice.Id)->RolledDazu) << "a fresh queue for the next turn";
    EXPECT_EQ(played.Data->Game->CurrentPlayerId, bob.Id);

    // The same turn with a new nonce is a second turn: refused, it is not Alice's turn any more.
    auto again = alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true);
    ASSERT_TRUE(again.Error);
    EXPECT_EQ(again.Error->ErrorCode, Errors::Turns::NotYourTurn()->ErrorCode);

    // Bob sees the game in his list and plays back.
    GameListRequest list;
    list.UserId = bob.Id;
    auto games = bob.Client.Call<GameListResponse>("POST", "games", &list);
    ASSERT_TRUE(games.Succeeded());
    ASSERT_EQ(games.Data->ShowGames->size(), 1U);
    EXPECT_EQ((*games.Data->ShowGames)[0].GameId, game->GameId);
    EXPECT_TRUE((*games.Data->ShowGames)[0].IsYourTurn);
    auto bobsView = bob.Client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true);
    ASSERT_TRUE(bobsView.Succeeded());
    // Built from Bob's own view of the game, because his dice are not in anything Alice was sent.
    auto answer = ChanceTurn(*bobsView.Data->Game, bob.Id);
    auto answered = bob.Client.Call<GameGetResponse>("POST", "games/turn", &answer, true);
    ASSERT_TRUE(answered.Succeeded()) << (answered.Error ? answered.Error->ToString() : "");
    // Bob never accepted the game in a separate step; playing his first turn did it.
    EXPECT_TRUE(answered.Data->Game->IsGameAccepted);
    EXPECT_EQ(answered.Data->Game->Status, GameStatus::Playing);

    // A stranger cannot read the game.
    auto carol = SignUp("carol");
    auto peek = carol.Client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true);
    ASSERT_TRUE(peek.Error);
    EXPECT_EQ(peek.Error->ErrorCode, Errors::Games::NotYourGame()->ErrorCode);
}

// A played turn's scored roll (its cell, points and dice) reaches the opponent as the player's and the game's last
// roll, in the game and in the opponent's list, and the next turn's roll takes its place.
TEST_F(GameApiRoutes, TheOpponentSeesTheLastTurnsScoredRollAndItsDice)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->GetPlayer(alice.Id)->LastRoll) << "no turn played yet";
    // Copied before the turn is played, since the reply brings a new queue. The one-roll turn uses
    // the first five dice, so they are what the opponent should be shown.
    const auto issued = *game->GetPlayer(alice.Id)->RolledDazu;
    const std::vector<std::int32_t> alicesDice(issued.begin(), issued.begin() + 5);
    const int alicesPoints = std::accumulate(alicesDice.begin(), alicesDice.end(), 0);
    auto turn = ChanceTurn(*game, alice.Id);
    ASSERT_TRUE(alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true).Succeeded());

    // The label says which of the six places failed. When the roll is missing, ASSERT leaves the
    // lambda before anything is dereferenced, and the other places are still checked.
    const auto expectRoll = [](const std::shared_ptr<LastRollDto>& roll, RollCategory category, int points,
                                const std::vector<std::int32_t>& dice, const char* where) {
        ASSERT_TRUE(roll) << where;
        EXPECT_EQ(roll->Category, category) << where;
        EXPECT_EQ(roll->Points, points) << where;
        EXPECT_EQ(roll->Ruvo, dice) << where;
    };
    auto bobsView = bob.Client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true);
    ASSERT_TRUE(bobsView.Succeeded());
    expectRoll(bobsView.Data->Game->GetPlayer(alice.Id)->LastRoll, RollCategory::Chance, alicesPoints, alicesDice,
        "alice's last roll");
    expectRoll(bobsView.Data->Game->LastRoll, RollCategory::Chance, alicesPoints, alicesDice, "the game's last roll");
    EXPECT_FALSE(bobsView.Data->Game->GetPlayer(bob.Id)->LastRoll);
    GameListRequest list;
    list.UserId = bob.Id;
    auto games = bob.Client.Call<GameListResponse>("POST", "games", &list);
    ASSERT_TRUE(games.Succeeded());
    ASSERT_EQ(games.Data->ShowGames->size(), 1U);
    expectRoll((*games.Data->ShowGames)[0].LastRoll, RollCategory::Chance, alicesPoints, alicesDice,
        "the summary's last roll");

    // Bob scores his first open cell (Ones) with his own dice: the game's last roll is his, Alice's stays hers.
    auto answer = testsupport::OneRollTurn(*bobsView.Data->Game, bob.Id);
    const auto bobsIssued = *bobsView.Data->Game->GetPlayer(bob.Id)->RolledDazu;
    const std::vector<std::int32_t> bobsDice(bobsIssued.begin(), bobsIssued.begin() + 5);
    // In the Ones cell each one counts a point, so the number of ones is the score: 1, 4, 1, 6, 2
    // gives 2. Dice without a one give 0, which is still a scored cell.
    const int bobsPoints = static_cast<int>(std::count(bobsDice.begin(), bobsDice.end(), 1));
    ASSERT_TRUE(bob.Client.Call<GameGetResponse>("POST", "games/turn", &answer, true).Succeeded());
    auto alicesView = alice.Client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true);
    ASSERT_TRUE(alicesView.Succeeded());
    expectRoll(alicesView.Data->Game->GetPlayer(bob.Id)->LastRoll, RollCategory::Ones, bobsPoints, bobsDice,
        "bob's last roll");
    expectRoll(alicesView.Data->Game->LastRoll, RollCategory::Ones, bobsPoints, bobsDice, "the game's last roll");
    expectRoll(alicesView.Data->Game->GetPlayer(alice.Id)->LastRoll, RollCategory::Chance, alicesPoints, alicesDice,
        "alice's own last roll");
}

// Who gets matched depends on the order in which players were last seen, so the calls to listGames
// must stay in the order they have here.
TEST_F(GameApiRoutes, ASmartMatchPairsTheCallerWithThePlayerOnlineMostRecently)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto carol = SignUp("carol");
    // Asking for the game list is what makes a player count as online. Having an account is not
    // enough: Bob and Carol are signed up when Alice first looks for a match, and she still finds
    // nobody.
    const auto listGames = [](Player& player) {
        GameListRequest list;
        EXPECT_TRUE(player.Client.Call<GameListResponse>("POST", "games", &list).Succeeded());
    };
    // Gives back the whole reply, because some callers look at the error and others at the game.
    const auto smartMatch = [](Player& player) {
        DazuCreateRandomGameRequest request;
        request.StartContext = 0;
        return player.Client.Call<GameGetResponse>("POST", "games/random", &request, true);
    };
    // Nobody else has been seen: there is nobody to play.
    listGames(alice);
    auto alone = smartMatch(alice);
    ASSERT_TRUE(alone.Error);
    EXPECT_EQ(alone.Error->ErrorCode, Errors::Games::OpponentNameNotFound()->ErrorCode);

    // Carol, then Bob synchronise their lists: Bob is the one online most recently.
    listGames(carol);
    listGames(bob);
    auto first = smartMatch(alice);
    ASSERT_TRUE(first.Succeeded()) << first.Error->ToString();
    const auto& game = *first.Data->Game;
    EXPECT_EQ(game.CurrentPlayerId, alice.Id);
    EXPECT_EQ(game.GameMode, GameMode::PvP);
    EXPECT_EQ(game.Player2->UserId, bob.Id);
    // With a game open against Bob, the next match goes to Carol, and then there is nobody left.
    auto second = smartMatch(alice);
    ASSERT_TRUE(second.Succeeded());
    EXPECT_EQ(second.Data->Game->Player2->UserId, carol.Id);
    EXPECT_TRUE(smartMatch(alice).Error);
}

TEST_F(GameApiRoutes, CountsFinishedGamesAndTheRunOfWinsAndHidesAFinishedGameForItsCallerOnly)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto carol = SignUp("carol");
    // The client that asks and the two players asked about are separate arguments, so a third
    // person's request can be tried as well.
    const auto stats = [](Player& asking, const Player& of, const Player& against) {
        return asking.Client.Call<DazuPvPStatisticsDocument, int>(
            "GET", "stats/pvp?userId=" + std::to_string(of.Id) + "&opponentId=" + std::to_string(against.Id), nullptr);
    };
    const auto first = CreateGame(alice, bob);
    ASSERT_TRUE(first);
    auto open = stats(alice, alice, bob);
    ASSERT_TRUE(open.Succeeded());
    EXPECT_EQ(open.Data->TotalPlayed, 0) << "an open game does not count";
    auto hideOpen = alice.Client.Call<GameGetResponse, int>("DELETE", "games/" + *first->GameId, nullptr);
    ASSERT_TRUE(hideOpen.Error) << "an open game stays on the list";

    // Alice wins twice, then they tie, then Bob wins: the newest game decides the run.
    struct Step {
        std::optional<std::int32_t> Winner;
        std::int32_t AlicesRun;
    };
    const Step steps[] = {{alice.Id, 1}, {alice.Id, 2}, {std::nullopt, 0}, {bob.Id, -1}};
    std::vector<std::string> ids;
    // Every second game is created by Bob, so the counts must not depend on who started a game.
    // The next game can be created only because the one before has been finished. The runs go 1,
    // 2, 0, -1: the tie ends Alice's two wins and Bob's win starts a run of his own.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto game = i == 0 ? first : CreateGame(i % 2 ? bob : alice, i % 2 ? alice : bob);
        ASSERT_TRUE(game);
        ids.push_back(*game->GameId);
        // Carol plays in none of these games but is used after the loop, so her client must be
        // renewed with the others.
        FinishInDatabase(*game->GameId, steps[i].Winner, {&alice, &bob, &carol});
        auto alices = stats(alice, alice, bob);
        ASSERT_TRUE(alices.Succeeded());
        // The tied game counts as played too, so the total follows the number of games and not the
        // number of wins.
        EXPECT_EQ(alices.Data->TotalPlayed, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(alices.Data->WinLossStreak, steps[i].AlicesRun) << "after game " << i + 1;
        auto bobs = stats(bob, bob, alice);
        ASSERT_TRUE(bobs.Succeeded());
        EXPECT_EQ(bobs.Data->WinLossStreak, -steps[i].AlicesRun) << "after game " << i + 1;
    }
    auto nosy = stats(carol, alice, bob);
    ASSERT_TRUE(nosy.Error);
    EXPECT_EQ(nosy.Error->ErrorCode, Errors::General::Unauthorized()->ErrorCode);

    // Alice hides the first game: it leaves her list (a known copy is told to go), not Bob's; nobody else may.
    auto stranger = carol.Client.Call<GameGetResponse, int>("DELETE", "games/" + ids[0], nullptr);
    ASSERT_TRUE(stranger.Error);
    EXPECT_EQ(stranger.Error->ErrorCode, Errors::Games::NotYourGame()->ErrorCode);
    auto hidden = alice.Client.Call<GameGetResponse, int>("DELETE", "games/" + ids[0], nullptr);
    EXPECT_TRUE(hidden.Succeeded()) << (hidden.Error ? hidden.Error->ToString() : "");
    // ExistingGames is present but empty, which says that the client holds no games yet; the reply
    // then shows all that are on the player's list.
    const auto listed = [](Player& player) {
        GameListRequest list;
        list.UserId = player.Id;
        list.ExistingGames = std::vector<GameVersionDto> {};
        auto games = player.Client.Call<GameListResponse>("POST", "games", &list);
        EXPECT_TRUE(games.Succeeded());
        return games;
    };
    // A list that was not sent reads as no games. value_or returns its result by value, and the
    // loop keeps that copy alive until it ends.
    const auto shown = [](const Response<GameListResponse>& games) {
        std::vector<std::string> found;
        for (const auto& info : games.Data->ShowGames.value_or(std::vector<GameInfoDto> {}))
            found.push_back(info.GameId.value_or(""));
        return found;
    };
    const auto alicesList = listed(alice);
    // The comparison includes the order, which is that of the games' creation.
    EXPECT_EQ(shown(alicesList), (std::vector<std::string> {ids[1], ids[2], ids[3]}));
    EXPECT_EQ(shown(listed(bob)), ids);
    GameListRequest knowing;
    knowing.UserId = alice.Id;
    // Alice now says that she still holds the first game. The list above could only leave it out;
    // a client that has a copy must be told to remove it.
    knowing.ExistingGames = std::vector<GameVersionDto> {{ids[0], 1}};
    auto told = alice.Client.Call<GameListResponse>("POST", "games", &knowing);
    ASSERT_TRUE(told.Succeeded());
    ASSERT_EQ(told.Data->HideGames->size(), 1U);
    EXPECT_EQ((*told.Data->HideGames)[0].GameId, ids[0]);

    // The server keeps no rivalries: a rival's statistics come back empty.
    auto rivalry = alice.Client.Call<RivalryStatsResponse, int>(
        "GET", "me/rivalries/" + std::to_string(bob.Id) + "/stats", nullptr);
    ASSERT_TRUE(rivalry.Succeeded());
    EXPECT_FALSE(rivalry.Data->PlayerStats);
}

// The failing entry stands in the middle on purpose: the entry after it has to run, and its result
// has to arrive in its own place.
TEST_F(GameApiRoutes, RunsBatchEntriesWithTheirOwnResults)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    ClientProtobufSerializer& serializer = alice.Client.Serializer;

    std::vector<BatchedRequest> entries(3);
    entries[0].MethodName = "config/features";
    entries[0].Method = HttpMethod::Get;
    // A refused turn (wrong score) between two good calls; it is scrambled, as the client sends it.
    auto bad = ChanceTurn(*game, alice.Id, 1);
    auto badBytes = serializer.Serialize(bad).Value();
    // Works in place on the whole buffer, so it has to come before the bytes are copied into the
    // entry.
    ObfuscatorUtility::Obfuscate(badBytes, 0, static_cast<std::int32_t>(badBytes.size()));
    entries[1].MethodName = "games/turn";
    entries[1].Method = HttpMethod::Post;
    entries[1].Content = ByteList(badBytes);
    // Marks this entry alone as scrambled; the other two are sent plain in the same batch. The
    // reply to a marked entry comes back scrambled as well.
    entries[1].Headers = InsertionOrderedMap<std::string, std::string> {{"X-Orvanta-Encrypted", "true"}};
    GameListRequest list;
    entries[2].MethodName = "games";
    entries[2].Method = HttpMethod::Post;
    entries[2].Content = ByteList(serializer.Serialize(list).Value());

    // The batch as a whole succeeds although one of its turns is refused. That error is found only
    // inside the entry's own bytes, so a caller has to read each result.
    auto batch = alice.Client.Call<std::vector<Bytes>>("POST", "$batchparallel", &entries);
    ASSERT_TRUE(batch.Succeeded()) << (batch.Error ? batch.Error->ToString() : "");
    ASSERT_TRUE(batch.Data);
    ASSERT_EQ(batch.Data->size(), 3U);
    EXPECT_TRUE(serializer.Deserialize<Response<FeatureManifestResponse>>((*batch.Data)[0]).Value().Succeeded());
    auto turnBytes = (*batch.Data)[1];
    // The same call that scrambled the turn undoes the scrambling here, since applying it twice
    // gives back the input.
    ObfuscatorUtility::Obfuscate(turnBytes, 0, static_cast<std::int32_t>(turnBytes.size()));
    auto turnReply = serializer.Deserialize<Response<GameGetResponse>>(turnBytes).Value();
    ASSERT_TRUE(turnReply.Error);
    EXPECT_EQ(turnReply.Error->ErrorCode, Errors::Turns::InvalidStateTransition()->ErrorCode);
    auto listReply = serializer.Deserialize<Response<GameListResponse>>((*batch.Data)[2]).Value();
    ASSERT_TRUE(listReply.Succeeded());
    EXPECT_EQ(listReply.Data->ShowGames->size(), 1U);
}

// A turn is played first, so what has to survive the restart is a changed game and not just a new
// row.
TEST_F(GameApiRoutes, KeepsGamesAcrossARestart)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    auto turn = ChanceTurn(*game, alice.Id);
    ASSERT_TRUE(alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true).Succeeded());
    // Taken before the restart for comparison: a client that trusts this authority could not
    // connect if the server made a new one.
    const std::string ca = Server->CaCertificatePem();

    Restart();
    EXPECT_EQ(Server->CaCertificatePem(), ca) << "the authority is kept in the data folder";
    TestClient client = NewClient();
    // Bob does not log in again, so his session must have been kept as well as the game.
    client.SessionToken = bob.Client.SessionToken;
    auto fetched = client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true);
    ASSERT_TRUE(fetched.Succeeded()) << (fetched.Error ? fetched.Error->ToString() : "");
    EXPECT_EQ(fetched.Data->Game->CurrentPlayerId, bob.Id);
    EXPECT_EQ(fetched.Data->Game->GetPlayer(alice.Id)->State->TurnCount, 1);
}

// Covers the moment after the turn is stored and before the client hears of it. The client cannot
// tell this from a turn that never arrived, so it sends the same request again, and the server
// must not play it twice.
TEST_F(GameApiRoutes, AServerStoppedBetweenATurnAndItsReplyAnswersTheRetryFromWhatItApplied)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    const auto turn = ChanceTurn(*game, alice.Id);
    const std::string nonce = Guid::NewGuid().ToString();

    // Atomic because the callback may run on one of the server's threads while the test reads the
    // count on its own.
    std::atomic<int> stops {0};
    Server->StopAfterNextTurn([&stops] { ++stops; });
    // On a new connection: one that was in use before is tried again by the HTTP client when it closes
    // unanswered, and the retry would be answered from the applied turn at once.
    TestClient fresh = NewClient();
    fresh.SessionToken = alice.Client.SessionToken;
    // Send is used instead of Call because the outcome looked at is that of the connection; there
    // is no record to decode. The body is therefore serialized by hand.
    auto cut = fresh.Send("POST", "games/turn", fresh.Serializer.Serialize(turn).Value(), true, nonce);
    EXPECT_TRUE(cut.Http.NetworkError || cut.Http.StatusCode == 0) << "answered with " << cut.Http.StatusCode;
    EXPECT_EQ(stops.load(), 1);
    // From then on the server is as good as gone: the retry on another connection is not answered.
    auto gone = NewClient().Send("POST", "games/turn", fresh.Serializer.Serialize(turn).Value(), true, nonce);
    EXPECT_TRUE(gone.Http.NetworkError || gone.Http.StatusCode == 0) << "answered with " << gone.Http.StatusCode;

    Restart();
    TestClient client = NewClient();
    client.SessionToken = alice.Client.SessionToken;
    // Nonce, user, route and body are those of the lost call, which is what entitles this client
    // to the recorded reply.
    auto retried = client.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce);
    ASSERT_TRUE(retried.Succeeded()) << (retried.Error ? retried.Error->ToString() : "");
    EXPECT_EQ(retried.Data->Game->CurrentPlayerId, bob.Id);
    EXPECT_EQ(retried.Data->Game->GetPlayer(alice.Id)->State->TurnCount, 1);
    // One more than at creation. A turn applied twice would give two more, and a turn lost with
    // its reply would leave the number as it was.
    EXPECT_EQ(GameVersionInDatabase(*game->GameId), static_cast<std::int64_t>(game->Version) + 1)
        << "the turn is applied once";

    // Armed again, a request that applies no turn is answered as usual.
    Server->StopAfterNextTurn([&stops] { ++stops; });
    // Reading the version restarted the server, so the client made before it cannot be used any
    // longer.
    client = NewClient();
    auto features = client.Call<FeatureManifestResponse, int>("GET", "config/features", nullptr);
    EXPECT_TRUE(features.Succeeded());
    EXPECT_EQ(stops.load(), 1);
}

// Each request fails at a different point: decoding the body, finding the route, reading the
// request. The stored version at the end covers all three.
TEST_F(GameApiRoutes, RefusesBadInputWithoutChangingTheDatabase)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    auto& client = alice.Client;

    // A body that is not the route's record.
    auto garbage = client.Send("POST", "games/turn", {0x0A, 0xFF, 0xFF, 0xFF}, true);
    // The error is signed like any other reply, so the client can check where it came from even
    // when its own body could not be read.
    EXPECT_TRUE(garbage.SignatureValid);
    auto decoded = client.Serializer.Deserialize<Response<>>(garbage.Body);
    ASSERT_TRUE(decoded && decoded.Value().Error);
    EXPECT_EQ(decoded.Value().Error->ErrorCode, Errors::General::SerializationError()->ErrorCode);

    // An unknown route.
    auto unknown = client.Send("GET", "no/such/route", {});
    auto notFound = client.Serializer.Deserialize<Response<>>(unknown.Body);
    ASSERT_TRUE(notFound && notFound.Value().Error);
    EXPECT_EQ(notFound.Value().Error->ErrorCode, Errors::General::EntityNotFound()->ErrorCode);
    EXPECT_EQ(unknown.Http.StatusCode, 404);

    // A body over the bound.
    auto huge = client.Send("POST", "games/turn", std::vector<std::uint8_t>(MaxBodyBytes + 1, 0x01));
    // The body is one byte over the bound, the smallest size that has to be refused. Only the
    // status is checked here, without decoding a record.
    EXPECT_EQ(huge.Http.StatusCode, 413);

    EXPECT_EQ(GameVersionInDatabase(*game->GameId), static_cast<std::int64_t>(game->Version));
}

// A nonce answers only the request it was applied for: another user, a caller without a session or
// another body with the same nonce gets a conflict and nothing of the first reply.
TEST_F(GameApiRoutes, AReplayedNonceAnswersOnlyItsOwnCallerRouteAndBody)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    auto game = CreateGame(alice, bob);
    ASSERT_TRUE(game);
    // Built from the game before the turn and used for both the first call and the retry, so that
    // their bodies are the same.
    const auto turn = ChanceTurn(*game, alice.Id);
    const std::string nonce = Guid::NewGuid().ToString();
    ASSERT_TRUE(alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce).Succeeded());

    TestClient anonymous = NewClient();
    // A different StateVersion is enough to make this another body. Whether the turn would be
    // valid does not matter, because the nonce is judged first.
    auto otherBody = ChanceTurn(*game, alice.Id);
    otherBody.StateVersion = "1";
    DazuCreatePvPGameRequest otherRoute;
    otherRoute.OpponentUserId = bob.Id;
    // Send is a function so that the calls go out in the loop, after the nonce has been used, and
    // not while the table is filled.
    struct Case {
        const char* Name;
        std::function<Response<GameGetResponse>()> Send;
    };
    const std::vector<Case> strangers = {
        {"another user", [&] { return bob.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce); }},
        {"no session", [&] { return anonymous.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce); }},
        {"another body",
            [&] { return alice.Client.Call<GameGetResponse>("POST", "games/turn", &otherBody, true, nonce); }},
        {"another route",
            [&] { return alice.Client.Call<GameGetResponse>("POST", "games/pvp", &otherRoute, true, nonce); }},
    };
    for (const auto& c : strangers) {
        auto reply = c.Send();
        ASSERT_TRUE(reply.Error) << c.Name;
        EXPECT_EQ(reply.Error->ErrorCode, Errors::General::EntityConflict()->ErrorCode) << c.Name;
        EXPECT_EQ(reply.Error->StatusCode, 409) << c.Name;
        EXPECT_FALSE(reply.Data) << c.Name;
    }
    // The caller's own retry is still answered from what was applied.
    auto retried = alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true, nonce);
    ASSERT_TRUE(retried.Succeeded());
    // Four refusals and one retry later the turn still counts once.
    EXPECT_EQ(retried.Data->Game->GetPlayer(alice.Id)->State->TurnCount, 1);
}

// A login's nonce with a wrong password (or from a caller with a session of their own) gets no session;
// the same caller's retry of a lost login reply gets one that works, and no token is kept on disk.
TEST_F(GameApiRoutes, AReplayedLoginHandsNoSessionToAStrangerAndNoTokenIsKeptAtRest)
{
    auto alice = SignUp("alice");
    auto carol = SignUp("carol");
    UserLoginRequest login;
    login.Email = "alice@example.org";
    login.Password = testing::TestSecrets::Password;
    const std::string nonce = Guid::NewGuid().ToString();
    TestClient device = NewClient();
    auto session = device.Call<UserLoginResponse>("POST", "me/sessions", &login, false, nonce);
    ASSERT_TRUE(session.Succeeded());
    ASSERT_TRUE(session.Data->SecretKey);
    // Gathers each token handed out in this test, for the search through the data folder at the
    // end.
    std::vector<std::string> tokens {*session.Data->SecretKey, *alice.Client.SessionToken, *carol.Client.SessionToken};

    UserLoginRequest guess = login;
    guess.Password = "wrong";
    // The null entry means a caller without a session, who gets a new client in the loop. Carol
    // tries both the wrong and the right password and the other caller only the wrong one, which
    // makes three calls.
    for (TestClient* attacker : {&carol.Client, static_cast<TestClient*>(nullptr)}) {
        TestClient anonymous = NewClient();
        TestClient& client = attacker ? *attacker : anonymous;
        for (const UserLoginRequest* body : {&guess, &login}) {
            if (!attacker && body == &login)
                continue; // the same caller with the same body is the device's own retry
            auto stolen = client.Call<UserLoginResponse>("POST", "me/sessions", body, false, nonce);
            ASSERT_TRUE(stolen.Error);
            // A conflict even when the password is right: the nonce is judged before the login, so
            // the answer does not tell whether the password was correct.
            EXPECT_EQ(stolen.Error->ErrorCode, Errors::General::EntityConflict()->ErrorCode);
            EXPECT_FALSE(stolen.Data);
        }
    }

    // The device never got its reply and sends the login again: it gets a working session.
    TestClient retry = NewClient();
    // A new client without a session counts as the same caller as the first device, which had none
    // either. With the same route and body it may have the recorded login, but with a token made
    // for this reply, since none was recorded.
    auto again = retry.Call<UserLoginResponse>("POST", "me/sessions", &login, false, nonce);
    ASSERT_TRUE(again.Succeeded()) << (again.Error ? again.Error->ToString() : "");
    EXPECT_EQ(again.Data->Id, alice.Id);
    ASSERT_TRUE(again.Data->SecretKey);
    tokens.push_back(*again.Data->SecretKey);
    retry.SessionToken = again.Data->SecretKey;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((retry.Call<UserLoginResponse, int>("GET", "me/sessions", nullptr).Succeeded()));

    // A batch that logs in, and an account created with a nonce and created again (its reply lost).
    std::vector<BatchedRequest> entries(1);
    entries[0].MethodName = "me/sessions";
    entries[0].Method = HttpMethod::Post;
    entries[0].Content = ByteList(device.Serializer.Serialize(login).Value());
    const std::string batchNonce = Guid::NewGuid().ToString();
    TestClient batcher = NewClient();
    // The second pass repeats the nonce and so gets the recorded batch. The login lies inside an
    // entry's bytes, so the fresh token must be put in there and not just in a plain login reply.
    for (int i = 0; i < 2; ++i) {
        auto batch = batcher.Call<std::vector<Bytes>>("POST", "$batch", &entries, false, batchNonce);
        ASSERT_TRUE(batch.Succeeded() && batch.Data && batch.Data->size() == 1U);
        auto inner = device.Serializer.Deserialize<Response<UserLoginResponse>>((*batch.Data)[0]).Value();
        ASSERT_TRUE(inner.Succeeded() && inner.Data->SecretKey) << "entry " << i;
        tokens.push_back(*inner.Data->SecretKey);
    }
    UserCreateRequest create;
    create.Name = "dave";
    create.Password = testing::TestSecrets::Password;
    const std::string createNonce = Guid::NewGuid().ToString();
    TestClient newcomer = NewClient();
    // Applied anew, the second pass would fail because the name is taken. Its success means that
    // the recorded reply was used.
    for (int i = 0; i < 2; ++i) {
        auto created = newcomer.Call<UserLoginResponse>("POST", "users", &create, true, createNonce);
        ASSERT_TRUE(created.Succeeded()) << "attempt " << i << ": " << (created.Error ? created.Error->ToString() : "");
        ASSERT_TRUE(created.Data->SecretKey);
        tokens.push_back(*created.Data->SecretKey);
        // Each token is tried within its own pass, as a later login may end the session before it.
        TestClient check = NewClient();
        check.SessionToken = created.Data->SecretKey;
        EXPECT_TRUE((check.Call<UserLoginResponse, int>("GET", "me/sessions", nullptr).Succeeded())) << i;
    }

    // The server has to let go of its files before they are read, or the search could miss what it
    // had not yet written.
    Server->Stop();
    // Looks at all files directly in the folder and not just the database, because SQLite can keep
    // recent data in files beside it.
    for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) {
        std::ifstream in(file.path(), std::ios::binary);
        // The parentheses around the first iterator stop the line from being read as the
        // declaration of a function.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& token : tokens)
            EXPECT_EQ(bytes.find(token), std::string::npos) << file.path().filename() << " holds a session token";
    }
}

// A caller that already holds an account's session and logs in to it again (the client checks an
// identity that way while logged in) keeps that session; another caller's login starts a new one.
TEST_F(GameApiRoutes, ALoginFromTheAccountsOwnSessionKeepsIt)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    // Copied before the login, so that the comparison does not depend on what the client holds
    // later.
    const std::string held = *alice.Client.SessionToken;
    UserLoginRequest login;
    login.Email = "alice@example.org";
    login.Password = testing::TestSecrets::Password;
    auto probe = alice.Client.Call<UserLoginResponse>("POST", "me/sessions", &login);
    ASSERT_TRUE(probe.Succeeded());
    EXPECT_EQ(probe.Data->SecretKey, held);
    EXPECT_TRUE((alice.Client.Call<UserLoginResponse, int>("GET", "me/sessions", nullptr).Succeeded()));

    auto fromBob = bob.Client.Call<UserLoginResponse>("POST", "me/sessions", &login);
    ASSERT_TRUE(fromBob.Succeeded());
    EXPECT_NE(fromBob.Data->SecretKey, held);
    // The token for Alice's account is never given to Bob's client, so this call is still signed
    // with the session from his sign-up.
    EXPECT_TRUE((bob.Client.Call<UserLoginResponse, int>("GET", "me/sessions", nullptr).Succeeded()))
        << "Bob's own session is untouched";
}

// The reply of an applied request is kept for a day; after that the nonce is a new request, and the old
// row is deleted by the next one.
TEST_F(GameApiRoutes, AppliedRequestsExpireAfterADay)
{
    UserCreateRequest create;
    create.Name = "dave";
    const std::string nonce = Guid::NewGuid().ToString();
    TestClient client = NewClient();
    ASSERT_TRUE(client.Call<UserLoginResponse>("POST", "users", &create, false, nonce).Succeeded());
    Server->Stop();
    {
        Database db(Folder.Path() / "devserver.db");
        // Moves the row back by 172,800 seconds, well past the 86,400 of a day. Execute returns
        // the number of rows changed, so the 1 also shows that the sign-up left exactly one row.
        EXPECT_EQ(db.Execute("UPDATE applied_requests SET created_at = created_at - 2 * 24 * 3600"), 1);
    }
    Restart();
    client = NewClient();
    auto again = client.Call<UserLoginResponse>("POST", "users", &create, false, nonce);
    ASSERT_TRUE(again.Error) << "applied anew, not answered from the expired reply";
    // Only the recorded reply has expired; the account is still there, so the same request now
    // meets its own earlier result.
    EXPECT_EQ(again.Error->ErrorCode, Errors::Users::UsernameInUse()->ErrorCode);
    create.Name = "erin";
    ASSERT_TRUE(
        client.Call<UserLoginResponse>("POST", "users", &create, false, Guid::NewGuid().ToString()).Succeeded());
    Server->Stop();
    Database db(Folder.Path() / "devserver.db");
    // The row left is that of the last sign-up. The first one has expired and is deleted, and the
    // refused request in between left none.
    EXPECT_EQ(db.QueryOne("SELECT COUNT(*) FROM applied_requests")->Int(0), 1);
}

// One request costs at most a few password hashes: the logins of a batch beyond them are refused.
TEST_F(GameApiRoutes, ABatchOfLoginsCostsAtMostAFewPasswordHashes)
{
    // The account has to exist, so that each login has a stored password to be checked against.
    SignUp("alice");
    UserLoginRequest login;
    login.Email = "alice@example.org";
    login.Password = "wrong";
    TestClient client = NewClient();
    // Two more than the bound allows, so the result shows both sides of it. If the bound is
    // changed, this number and the expected codes have to change too.
    std::vector<BatchedRequest> entries(6);
    for (auto& entry : entries) {
        entry.MethodName = "me/sessions";
        entry.Method = HttpMethod::Post;
        entry.Content = ByteList(client.Serializer.Serialize(login).Value());
    }
    auto batch = client.Call<std::vector<Bytes>>("POST", "$batch", &entries);
    ASSERT_TRUE(batch.Succeeded() && batch.Data && batch.Data->size() == entries.size());
    std::vector<std::int32_t> codes;
    // The error is read without a check because no entry can succeed: the password is wrong in
    // each, and past the bound it is not even looked at.
    for (const auto& bytes : *batch.Data)
        codes.push_back(client.Serializer.Deserialize<Response<>>(bytes).Value().Error->ErrorCode);
    const auto invalid = Errors::Sessions::InvalidLogin()->ErrorCode;
    const auto tooMany = Errors::General::TooManyRequests()->ErrorCode;
    // Entries run in order, so the first four use up the hashes and the fifth and sixth are turned
    // away. The batch itself still succeeds with six results.
    EXPECT_EQ(codes, (std::vector<std::int32_t> {invalid, invalid, invalid, invalid, tooMany, tooMany}));
}

} // namespace

} // namespace ruvo::devserver

namespace ruvo::devserver {
namespace {

// The purchase data and signature of a stand-in store receipt, as the purchase manager reads them.
std::pair<std::string, std::string> ReceiptTexts(const std::string& productId, const std::string& transactionId)
{
    // The receipt is JSON within JSON: Payload is a string that has to be parsed again. The
    // purchase data taken from it stays text, because the signature belongs to exactly those
    // characters and writing the JSON out anew could change them.
    const auto receipt = nlohmann::json::parse(sdk::HeadlessInAppPurchasing::MakeReceipt(productId, transactionId));
    const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    return {payload.at("json").get<std::string>(), payload.at("signature").get<std::string>()};
}

// Each attempt uses a transaction id of its own except the one repeated on purpose, and the amount
// owned is read from the server in between, so a credit given by mistake would show.
TEST_F(GameApiRoutes, CreditsAStandInStoreReceiptOnceAndRefusesOnesThatDoNotHold)
{
    auto alice = SignUp("alice");
    // No nonce is passed, so each purchase is a new request. The repeated receipt is then refused
    // for its transaction id and not answered from a recorded reply.
    const auto buy = [&](std::string listing, std::pair<std::string, std::string> receipt) {
        PurchaseRequest request;
        request.StoreListingName = std::move(listing);
        request.StoreReceiptData = std::move(receipt.first);
        request.StoreReceiptSignature = std::move(receipt.second);
        return alice.Client.Call<PurchaseResponse>("POST", "store/purchase", &request);
    };
    // A player who never got any bonus rolls has no entry for them, which counts as 0. The check
    // is an EXPECT because the lambda returns a value.
    const auto owned = [&] {
        auto reply = alice.Client.Call<InventoryResponse, int>("GET", "inventory/me/inventory", nullptr);
        EXPECT_TRUE(reply.Succeeded());
        const auto& items = reply.Data->OwnedItems;
        return items.contains("BonusRoll") ? items.at("BonusRoll")->Count.Value() : 0;
    };

    auto bought = buy("bonus_rolls_5", ReceiptTexts("bonusrolls.5", "GPA.1"));
    ASSERT_TRUE(bought.Succeeded()) << bought.Error->ToString();
    ASSERT_TRUE(bought.Data && bought.Data->TransactionResponse && bought.Data->TransactionResponse->Inventory);
    EXPECT_EQ(bought.Data->TransactionResponse->Inventory->OwnedItems.at("BonusRoll")->Count.Value(), 5);
    ASSERT_TRUE(bought.Data->TransactionResponse->Adjustments);
    // The inventory holds the new total and the adjustment the change made by this purchase. Both
    // are 5 here because Alice had none before.
    EXPECT_EQ(bought.Data->TransactionResponse->Adjustments->Adjustments->at(0)->Quantity.Value(), 5);
    EXPECT_EQ(owned(), 5);

    // The same transaction again is refused as credited before, and credits nothing.
    auto again = buy("bonus_rolls_5", ReceiptTexts("bonusrolls.5", "GPA.1"));
    ASSERT_TRUE(again.Error);
    EXPECT_EQ(again.Error->ErrorCode, Errors::Store::DuplicatePurchaseTransaction()->ErrorCode);

    struct Case {
        std::string Listing;
        std::pair<std::string, std::string> Receipt;
        ErrorPtr Expected;
    };
    // The text is changed after it was signed. Both ids are five characters long, so the JSON
    // stays well formed and only the signature no longer fits.
    auto altered = ReceiptTexts("bonusrolls.5", "GPA.2");
    altered.first.replace(altered.first.find("GPA.2"), 5, "GPA.3");
    // In turn: a changed text, no receipt at all, a good receipt for a product other than the
    // listing's, and a good receipt for an unknown listing. None of the ids has been credited
    // before, so no case can end as a duplicate.
    const std::vector<Case> refused {
        {"bonus_rolls_5", altered, Errors::General::ParameterValidationFailed()},
        {"bonus_rolls_5", {"", ""}, Errors::General::ParameterValidationFailed()},
        {"bonus_rolls_5", ReceiptTexts("bonusrolls.20", "GPA.4"), Errors::Store::InvalidPurchaseSku()},
        {"no_such_listing", ReceiptTexts("bonusrolls.5", "GPA.5"), Errors::Store::StoreListingNotFound()},
    };
    for (const auto& one : refused) {
        auto reply = buy(one.Listing, one.Receipt);
        ASSERT_TRUE(reply.Error) << one.Listing;
        EXPECT_EQ(reply.Error->ErrorCode, one.Expected->ErrorCode) << one.Listing;
    }
    // Still the first five: neither the repeated receipt nor the four refused ones added anything.
    EXPECT_EQ(owned(), 5);
    // A second purchase of its own is credited on top.
    EXPECT_TRUE(buy("bonus_rolls_5", ReceiptTexts("bonusrolls.5", "GPA.6")).Succeeded());
    EXPECT_EQ(owned(), 10);
}

} // namespace
} // namespace ruvo::devserver
