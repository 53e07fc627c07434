#pragma once

// Test support of the development server: a server on a free port in a temporary data folder, and
// a client over the project's own HTTP client (libcurl, TLS verified against the server's CA) that
// signs requests exactly as the client does (RequestSigningUtility) and checks reply signatures.

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "core/common/ObfuscatorUtility.h"
#include "core/common/RequestSigningUtility.h"
#include "core/common/messages/Response.h"
#include "core/games/GameDto.h"
#include "core/games/Roll.h"
#include "core/games/TurnCreateRequest.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Guid.h"
#include "devserver/DevServer.h"
#include "devserver/RequestReader.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/GameboardScoring.h"
#include "platform/crypto/LoopbackCertificates.h"
#include "platform/net/CurlHttpClient.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace ruvo::devserver::testsupport {

inline constexpr std::uint8_t TestMask = 0x5A;

// The deployment settings of the test run, restored afterwards.
class DeploymentScope {
public:
    DeploymentScope()
        : _saved(DeploymentSettings::Current())
    {
        DeploymentSettings::Install({std::string(testing::TestSecrets::SigningSecret),
            std::string(testing::TestSecrets::DefaultSessionToken), TestMask});
    }
    explicit DeploymentScope(DeploymentSettings settings)
        : _saved(DeploymentSettings::Current())
    {
        DeploymentSettings::Install(std::move(settings));
    }
    ~DeploymentScope() { DeploymentSettings::Install(_saved); }

private:
    DeploymentSettings _saved;
};

struct SignedReply {
    net::HttpReply Http;
    bool SignatureValid = false;
    // The body, unscrambled when the call was scrambled.
    std::vector<std::uint8_t> Body;
};

class TestClient {
public:
    TestClient(std::string baseUrl, const std::string& caPem)
        : _baseUrl(std::move(baseUrl))
        , _client(std::make_unique<net::CurlHttpClient>([&] {
            net::CurlHttpClientOptions options;
            options.TrustedCertificatesPem = caPem;
            return options;
        }()))
    { }

    std::optional<std::string> SessionToken;
    ClientProtobufSerializer Serializer {std::make_shared<Serializers>()};

    net::HttpReply Raw(net::HttpRequestMessage request)
    {
        std::optional<net::HttpReply> reply;
        _client->Send(std::move(request), [&](net::HttpReply r) { reply = std::move(r); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!reply && std::chrono::steady_clock::now() < deadline)
            _client->Poll(std::chrono::milliseconds(5));
        if (!reply) {
            ADD_FAILURE() << "no reply in time";
            return {};
        }
        return *reply;
    }

    // A call as the client makes it: the route's query with a nonce, the session token header, the
    // body scrambled when asked, and the signature over it all. A route may carry parameters of its own
    // ("stats/pvp?userId=1"): they follow the client's.
    SignedReply Send(std::string method, const std::string& routeAndParameters, std::vector<std::uint8_t> body,
        bool obfuscated = false, std::optional<std::string> nonce = std::nullopt,
        std::optional<std::string> signatureOverride = std::nullopt)
    {
        if (obfuscated && !body.empty())
            ObfuscatorUtility::Obfuscate(body, 0, static_cast<std::int32_t>(body.size()));
        const auto mark = routeAndParameters.find('?');
        const std::string route = routeAndParameters.substr(0, mark);
        std::string query = "c_platform=Desktop&c_nonce=" + nonce.value_or(Guid::NewGuid().ToString()) + "&";
        if (mark != std::string::npos)
            query += routeAndParameters.substr(mark + 1);
        net::HttpRequestMessage request;
        request.Method = method;
        request.Url = _baseUrl + "/" + route + "?" + query;
        request.Headers.emplace_back("Content-Type", "application/x-protobuf");
        // Before a login the default token of the installed settings (the test's, unless a test installs others).
        const std::string token = SessionToken.value_or(
            DeploymentSettings::Current().DefaultSessionToken.value_or(testing::TestSecrets::DefaultSessionToken));
        if (SessionToken)
            request.Headers.emplace_back("X-Orvanta-SessionToken", *SessionToken);
        if (obfuscated)
            request.Headers.emplace_back("X-Orvanta-Encrypted", "true");
        const std::string message = RequestSigningUtility::BuildMessageString(
            method, route, query, obfuscated, body, 0, static_cast<std::int32_t>(body.size()));
        const std::string signature
            = RequestSigningUtility::ComputeSignature(RequestSigningUtility::DeriveSigningKey(token), message);
        // An empty override sends no signature at all.
        if (signatureOverride.value_or(signature) != "")
            request.Headers.emplace_back("X-Orvanta-Signature", signatureOverride.value_or(signature));
        if (!body.empty())
            request.Body = body;
        SignedReply reply;
        reply.Http = Raw(std::move(request));
        const std::string replyMessage = RequestSigningUtility::BuildMessageString(
            method, route, query, obfuscated, reply.Http.Body, 0, static_cast<std::int32_t>(reply.Http.Body.size()));
        reply.SignatureValid = reply.Http.Header("X-Orvanta-Signature")
            == RequestSigningUtility::ComputeSignature(RequestSigningUtility::DeriveSigningKey(token), replyMessage);
        reply.Body = reply.Http.Body;
        if (obfuscated && !reply.Body.empty())
            ObfuscatorUtility::Obfuscate(reply.Body, 0, static_cast<std::int32_t>(reply.Body.size()));
        return reply;
    }

    template<class Reply, class Body>
    Response<Reply> Call(std::string method, const std::string& route, const Body* body, bool obfuscated = false,
        std::optional<std::string> nonce = std::nullopt, SignedReply* raw = nullptr)
    {
        std::vector<std::uint8_t> bytes;
        if (body)
            bytes = Serializer.Serialize(*body).Value();
        SignedReply reply = Send(std::move(method), route, std::move(bytes), obfuscated, std::move(nonce));
        EXPECT_TRUE(reply.SignatureValid) << route << ": reply signature";
        auto decoded = Serializer.Deserialize<Response<Reply>>(reply.Body);
        if (raw)
            *raw = reply;
        if (!decoded) {
            ADD_FAILURE() << route << ": reply does not decode: " << decoded.Error().Message;
            return {};
        }
        return std::move(decoded).Value();
    }

private:
    std::string _baseUrl;
    std::unique_ptr<net::CurlHttpClient> _client;
};

// Waits (at most 20 s) until the log holds an entry of that level with the text; whether it came.
inline bool WaitForLog(const testing::CapturedLog& log, LogLevel level, std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (log.Count(level, text) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A one-roll turn from the player's issued dice, scored in the first open cell.
// A one-roll turn from the player's issued dice, scored in `category` (by default the first open cell) at what the
// rules give, with `scoreOffset` added (a wrong score for the server to refuse).
inline TurnCreateRequest OneRollTurn(
    const GameDto& game, std::int32_t userId, std::optional<RollCategory> category = std::nullopt, int scoreOffset = 0)
{
    const auto player = game.GetPlayer(userId);
    TurnCreateRequest turn;
    turn.GameId = game.GameId;
    turn.StateVersion = std::to_string(player->StateVersion.value_or(0));
    turn.Accepted = true;
    turn.State = std::make_shared<ClientGameState>(*player->State);
    std::vector<Roll> roll;
    std::vector<std::int32_t> dice;
    for (std::size_t i = 0; i < 5; ++i) {
        roll.push_back({(*player->RolledDazu)[i], true});
        dice.push_back(roll.back().Die);
    }
    turn.State->Rolls = std::vector<std::vector<Roll>> {roll};
    auto& sheet = *turn.State->GameBoard;
    const auto cell
        = category.value_or(static_cast<RollCategory>(std::find(sheet.begin(), sheet.end(), -1) - sheet.begin()));
    DefaultRulesService rules;
    sheet[static_cast<std::size_t>(cell)]
        = GameboardScoringRules::ScoreRollForCategory(&rules, dice, cell) + scoreOffset;
    return turn;
}

// A running server in its own temporary folder; Restart keeps the folder.
class ServerFixture : public ::testing::Test {
protected:
    ServerFixture() { Start(); }

    void Start()
    {
        DevServerOptions options {Folder.Path(), 0, false};
        options.DatabaseBusyWait = DatabaseBusyWait;
        options.FailedAcceptsForTesting = FailedAccepts;
        Server = std::make_unique<DevServer>(options, LogManager::Instance().GetLogger());
        Server->Start();
    }
    void Restart()
    {
        Server.reset();
        Start();
    }
    TestClient NewClient() { return TestClient(Server->BaseUrl(), Server->CaCertificatePem()); }

    DeploymentScope Deployment;
    testing::TemporaryFolder Folder;
    // Taken by the next Start (or Restart).
    std::chrono::milliseconds DatabaseBusyWait = DevServerOptions().DatabaseBusyWait;
    int FailedAccepts = 0;
    std::unique_ptr<DevServer> Server;
};

} // namespace ruvo::devserver::testsupport
