#include "devserver/DevServerTestSupport.h"

#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/GameGetResponse.h"
#include "platform/sdk/RelayPushService.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace ruvo::devserver {

namespace {

using Json = nlohmann::json;

// The device's stand-in push service against the development server's own hub, on a world's main thread.
class RelayPush : public testsupport::ServerFixture {
protected:
    struct Player {
        testsupport::TestClient Client;
        std::int32_t Id = 0;
    };

    Player SignUp(const std::string& name)
    {
        Player player {NewClient(), 0};
        UserCreateRequest request;
        request.Name = name;
        auto reply = player.Client.Call<UserLoginResponse>("POST", "users", &request);
        EXPECT_TRUE(reply.Succeeded());
        player.Id = reply.Data->Id;
        player.Client.SessionToken = reply.Data->SecretKey;
        return player;
    }

    std::unique_ptr<sdk::RelayPushService> NewService(const std::string& token)
    {
        sdk::RelayPushService::Options options;
        options.Url = "wss://127.0.0.1:" + std::to_string(Server->Port()) + "/app/" + Server->Realtime().Key
            + "?protocol=7&client=ruvo-push";
        options.Token = token;
        options.TrustedCertificatesPem = Server->CaCertificatePem();
        options.FirstRetryWait = std::chrono::milliseconds(50);
        return std::make_unique<sdk::RelayPushService>(
            std::move(options),
            [this](std::function<void()> action) { Engine.World().MainThread().Post(std::move(action)); },
            [this](const std::string& payload) {
                OnMainThread = OnMainThread && std::this_thread::get_id() == _mainThread;
                Received.push_back(payload);
            });
    }

    // Steps the world's frames (real time passes in between) until the condition holds; whether it came in 20 s.
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Engine.StepFrames();
        }
        return true;
    }

    testing::EngineHarness Engine;
    std::vector<std::string> Received;
    bool OnMainThread = true;

private:
    std::thread::id _mainThread = std::this_thread::get_id();
};

TEST_F(RelayPush, HandsEveryPushToTheMainThreadInOrderAndReconnectsAfterTheHubDropsIt)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    const std::string token = sdk::RelayPushService::NewToken();
    ASSERT_TRUE(sdk::RelayPushService::IsValidToken(token));
    EXPECT_NE(token, sdk::RelayPushService::NewToken());
    auto service = NewService(token);
    OpenRequest open;
    open.PushToken = token;
    ASSERT_TRUE(bob.Client.Call<OpenResponse>("POST", "device/open", &open).Succeeded());
    service->Start();
    ASSERT_TRUE(StepUntil([&] { return service->IsSubscribed(); }));

    DazuCreatePvPGameRequest create;
    create.OpponentUserId = bob.Id;
    auto game = alice.Client.Call<GameGetResponse>("POST", "games/pvp", &create, true).Data->Game;
    const auto play = [&game](Player& player) {
        auto view = player.Client.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true).Data->Game;
        auto turn = testsupport::OneRollTurn(*view, player.Id);
        ASSERT_TRUE(player.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true).Succeeded());
    };
    play(alice);
    play(bob);
    play(alice);
    ASSERT_TRUE(StepUntil([&] { return Received.size() == 3; })) << Received.size();

    // The hub drops every socket: the service connects and subscribes again by itself, and pushes flow again.
    Server->DropRealtimeConnections();
    ASSERT_TRUE(StepUntil([&] { return service->Subscriptions() == 2 && service->IsSubscribed(); }));
    play(bob);
    play(alice);
    ASSERT_TRUE(StepUntil([&] { return Received.size() == 4; })) << Received.size();

    EXPECT_TRUE(OnMainThread);
    std::vector<std::pair<int, std::string>> seen;
    for (const auto& payload : Received) {
        const auto message = Json::parse(Json::parse(payload)["Message"].get<std::string>());
        EXPECT_EQ(message["RecipientId"], bob.Id);
        seen.emplace_back(message["Type"].get<int>(), message["Text"].get<std::string>());
    }
    const std::vector<std::pair<int, std::string>> expected {{101, "alice challenged you to a game"},
        {100, "alice played a turn"}, {100, "alice played a turn"}, {100, "alice played a turn"}};
    EXPECT_EQ(seen, expected);

    // A payload on its way when the service goes is never handed over.
    service.reset();
    Engine.StepFrames(3);
    EXPECT_EQ(Received.size(), 4U);
}

// A device whose relay is away when the opponent plays (reconnecting, or the server just came back) gets the pushes
// once it is back, as a phone's push service hands over what it held; those that reached it are not sent again.
TEST_F(RelayPush, PushesMadeWhileTheDeviceIsAwayReachItWhenItIsBack)
{
    auto alice = SignUp("alice");
    auto bob = SignUp("bob");
    const std::string token = sdk::RelayPushService::NewToken();
    OpenRequest open;
    open.PushToken = token;
    ASSERT_TRUE(bob.Client.Call<OpenResponse>("POST", "device/open", &open).Succeeded());

    DazuCreatePvPGameRequest create;
    create.OpponentUserId = bob.Id;
    auto game = alice.Client.Call<GameGetResponse>("POST", "games/pvp", &create, true).Data->Game;
    auto turn = testsupport::OneRollTurn(*game, alice.Id);
    ASSERT_TRUE(alice.Client.Call<GameGetResponse>("POST", "games/turn", &turn, true).Succeeded());

    auto service = NewService(token);
    service->Start();
    ASSERT_TRUE(StepUntil([&] { return Received.size() == 2; })) << Received.size();
    std::vector<int> types;
    for (const auto& payload : Received)
        types.push_back(Json::parse(Json::parse(payload)["Message"].get<std::string>())["Type"].get<int>());
    EXPECT_EQ(types, (std::vector<int> {101, 100}));

    // Back again after a drop: nothing it already had comes twice.
    Server->DropRealtimeConnections();
    ASSERT_TRUE(StepUntil([&] { return service->Subscriptions() == 2 && service->IsSubscribed(); }));
    Engine.StepFrames(5);
    EXPECT_EQ(Received.size(), 2U);
}

} // namespace

} // namespace ruvo::devserver
