#include "services/network/NetworkRequest.h"

#include "core/common/errors/Errors.h"
#include "services/network/BanHandling.h"
#include "services/network/BatchedNetworkRequest.h"
#include "services/network/NetworkTestSupport.h"

namespace ruvo::nettest {
namespace {

// Finishing is driven directly; with no worker registered, reply reading runs inline.
class NetworkRequestFinishing : public ::testing::Test {
protected:
    void SetUp() override
    {
        Logs = std::make_unique<testing::CapturedLog>();
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<ISerializer>();
        CommonServiceFactory::Unregister<IBanHandling>();
        LogManager::Instance().SetFactory(nullptr);
        NetworkRequestFactory::GlobalErrorHandlers().clear();
    }

    static void Finish(NetworkRequest<>& request, int status, std::optional<Bytes> body,
        std::optional<std::string> contentType = "application/x-protobuf", ErrorPtr error = nullptr,
        std::function<void()> onFinished = {}, int length = -1)
    {
        NetworkRequest<>::ReplyBytes data;
        if (body)
            data = std::make_shared<const Bytes>(*body);
        if (length < 0)
            length = body ? static_cast<int>(body->size()) : 0;
        request.NetworkRequestFinished(status, false, 0, data, length, contentType, error, std::move(onFinished));
    }

    static std::shared_ptr<NetworkRequest<>> Plain(Outcome& outcome)
    {
        return NetworkRequestFactory::CreateNetworkRequest(
            "games/turn", HttpMethod::Post, Echo("x"), [&outcome](const Response<>& response) {
                ++outcome.Calls;
                outcome.Error = response.Error;
                outcome.Succeeded = response.Succeeded();
            });
    }
    static std::shared_ptr<NetworkRequest<>> Typed(Outcome& outcome)
    {
        return NetworkRequestFactory::CreateNetworkRequest<StringResponse>(
            "games/turn", HttpMethod::Get, nullptr, Outcome::RecordTyped(outcome));
    }

    std::unique_ptr<testing::CapturedLog> Logs;
};

TEST_F(NetworkRequestFinishing, ConstructionDefaultsAndTheScrambledHeader)
{
    Outcome outcome;
    auto plain = Plain(outcome);
    EXPECT_EQ(plain->Priority, NetworkRequestPriority::High);
    EXPECT_FALSE(plain->Headers || plain->QueryParams || plain->Obfuscated() || plain->DependsOnClientActions);
    EXPECT_EQ(plain->Id.size(), 36U);
    EXPECT_NE(plain->Id, Plain(outcome)->Id);

    NetworkRequest<> scrambled("games/turn", {}, HttpMethod::Post, nullptr, NetworkRequestPriority::High,
        StringMap {{"X-A", "1"}}, std::nullopt, true);
    EXPECT_EQ(scrambled.Headers, (StringMap {{"X-A", "1"}, {"X-Orvanta-Encrypted", "true"}}));
}

TEST_F(NetworkRequestFinishing, ReplyContentTypesAndStatusesDecideTheError)
{
    struct Case {
        int Status;
        std::optional<std::string> ContentType;
        int Code; // 0: success
    };
    const Bytes ok = Encode(Response<>::Success());
    for (const Case& c : std::vector<Case> {
             {200, "text/html; charset=utf-8", Errors::General::SerializationError()->ErrorCode},
             {503, "text/html", Errors::General::ServiceUnavailable()->ErrorCode},
             {404, "text/html", Errors::General::EntityNotFound()->ErrorCode},
             {418, "text/html", Errors::General::SerializationError()->ErrorCode},
             {429, std::nullopt, Errors::General::TooManyRequests()->ErrorCode},
             {200, "Application/X-Protobuf", 0},
             {200, "application/x-protobuf; charset=utf-8", 0},
         }) {
        SCOPED_TRACE(c.Status);
        Outcome outcome;
        auto request = Plain(outcome);
        Finish(*request, c.Status, ok, c.ContentType);
        EXPECT_EQ(outcome.Calls, 1);
        if (c.Code == 0)
            EXPECT_TRUE(outcome.Succeeded);
        else
            EXPECT_TRUE(outcome.FailedWith(c.Code)) << (outcome.Error ? outcome.Error->ToString() : "none");
    }
    Outcome html;
    Finish(*Plain(html), 200, ok, "text/html; charset=utf-8");
    EXPECT_EQ(html.Error->Message,
        "Expecting Content-Type: application/x-protobuf but received Content-Type: text/html; charset=utf-8");
    EXPECT_EQ(html.Error->StatusCode, 400);
}

TEST_F(NetworkRequestFinishing, ClassifiedErrorsWinOverTheBodyExceptUnauthorized)
{
    const Bytes serverError = ErrorReply(4242, "server says no");
    Outcome internal, badRequest, forbidden, forbiddenEmpty, noBytes, emptyEnvelope;
    Finish(*Plain(internal), 500, serverError, "application/x-protobuf", Errors::General::InternalServerError());
    Finish(*Plain(badRequest), 400, serverError);
    Finish(*Plain(forbidden), 403, serverError, "application/x-protobuf", Errors::General::Unauthorized());
    Finish(*Plain(forbiddenEmpty), 403, std::nullopt, std::nullopt, Errors::General::Unauthorized());
    Finish(*Plain(noBytes), 200, std::nullopt, std::nullopt);
    // The empty-error envelope, followed by unrelated bytes beyond the reply's length.
    Finish(*Plain(emptyEnvelope), 200, Bytes {0x0A, 0x00, 0x55, 0x66}, "application/x-protobuf", nullptr, {}, 2);

    EXPECT_TRUE(internal.FailedWith(Errors::General::InternalServerError()->ErrorCode));
    EXPECT_TRUE(badRequest.FailedWith(4242));
    EXPECT_TRUE(forbidden.FailedWith(4242)) << "the server's reason replaces Unauthorized";
    EXPECT_TRUE(forbiddenEmpty.FailedWith(Errors::General::Unauthorized()->ErrorCode));
    EXPECT_TRUE(noBytes.Calls == 1 && noBytes.Succeeded);
    EXPECT_TRUE(emptyEnvelope.Calls == 1 && emptyEnvelope.Succeeded);
}

TEST_F(NetworkRequestFinishing, AHandlerThatThrowsIsLoggedAndOnFinishedStillRuns)
{
    auto request = NetworkRequestFactory::CreateNetworkRequest(
        "games/turn", HttpMethod::Get, nullptr, [](const Response<>&) { throw std::runtime_error("boom"); });
    bool finished = false;
    Finish(*request, 200, Encode(Response<>::Success()), "application/x-protobuf", nullptr, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Exception was thrown by network response handler: boom"), 1U);
}

TEST_F(NetworkRequestFinishing, ASecondCompletionIsIgnored)
{
    Outcome outcome;
    auto request = Plain(outcome);
    request->OnComplete(nullptr);
    request->CompleteWithNetworkingError();
    Finish(*request, 200, Encode(Response<>::Success()));
    EXPECT_TRUE(outcome.FailedWith(Errors::General::NetworkingError()->ErrorCode));
    EXPECT_EQ(Logs->Count(LogLevel::Debug, "Null network response - probably offline?"), 1U);
    EXPECT_THROW(request->CompleteWithOfflineResponse(), std::invalid_argument);
}

TEST_F(NetworkRequestFinishing, TypedRepliesAlwaysReachTheCallerAsTypedResponses)
{
    Outcome data, plainError, plainSuccess, neither;
    Finish(*Typed(data), 200, StringReply("hello"));
    Finish(*Typed(plainError), 200, ErrorReply(4242, "no"));
    Finish(*Typed(plainSuccess), 200, Bytes {0x0A, 0x00});
    Finish(*Typed(neither), 200, Bytes {0xFF, 0xFF, 0xFF});

    EXPECT_EQ(data.Value, "hello");
    EXPECT_TRUE(plainError.FailedWith(4242));
    ASSERT_TRUE(plainSuccess.FailedWith(Errors::General::InvalidResponse()->ErrorCode));
    EXPECT_EQ(plainSuccess.Error->Message.value().rfind(
                  "Response type is not expected - Expecting type:ruvo::StringResponse but received: {", 0),
        0U);
    EXPECT_TRUE(neither.FailedWith(Errors::General::SerializationError()->ErrorCode));
    EXPECT_EQ(Logs->Count(
                  LogLevel::Warn, "Failed to deserialize for request Get to games/turn for type ruvo::StringResponse"),
        1U);
}

TEST_F(NetworkRequestFinishing, AnUnreadableTypedReplyLogsOnlyItsLengthEvenAtDebug)
{
    const auto previous = LogManager::Instance().GetLogLevel();
    LogManager::Instance().SetLogLevel(LogLevel::Debug);
    // Field 1 with the invalid wire type 7, then what a session token would look like.
    const std::string marker = "SessionToken=MARKER-5f3a9c";
    Bytes reply {0x0F};
    reply.insert(reply.end(), marker.begin(), marker.end());
    Outcome outcome;
    Finish(*Typed(outcome), 200, reply);
    LogManager::Instance().SetLogLevel(previous);

    EXPECT_TRUE(outcome.FailedWith(Errors::General::SerializationError()->ErrorCode));
    EXPECT_EQ(Logs->Count(LogLevel::Debug,
                  "The raw response that failed to deserialize was " + std::to_string(reply.size()) + " bytes long"),
        1U);
    for (const auto& [level, text] : Logs->Entries())
        EXPECT_EQ(text.find("MARKER"), std::string::npos) << text;
}

TEST_F(NetworkRequestFinishing, GlobalErrorHandlersRunBeforeTypedCallbacksOnly)
{
    std::vector<std::string> order;
    NetworkRequestFactory::GlobalErrorHandlers()[4105] = [&](const Response<>&) {
        order.push_back("global");
        throw std::runtime_error("handler failed");
    };
    auto failure = Encode(Response<>::Failure(std::make_shared<Error>(4105, "banned", 403)));
    auto typed = NetworkRequestFactory::CreateNetworkRequest<StringResponse>("a", HttpMethod::Get, nullptr,
        std::function<void(const Response<StringResponse>&)>([&](const Response<StringResponse>& response) {
            order.push_back("typed " + std::to_string(response.Error->ErrorCode));
        }));
    Finish(*typed, 400, failure);
    EXPECT_EQ(order, (std::vector<std::string> {"global", "typed 4105"}));
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Error handling ErrorCode 4105 : handler failed"), 1U);

    order.clear();
    auto untyped = NetworkRequestFactory::CreateNetworkRequest(
        "a", HttpMethod::Get, nullptr, [&](const Response<>&) { order.push_back("untyped"); });
    Finish(*untyped, 400, failure);
    EXPECT_EQ(order, std::vector<std::string> {"untyped"});

    order.clear();
    auto silent = NetworkRequestFactory::CreateNetworkRequest<StringResponse>(
        "a", HttpMethod::Get, nullptr, std::function<void(const Response<StringResponse>&)> {});
    Finish(*silent, 400, failure);
    EXPECT_EQ(order, std::vector<std::string> {"global"}) << "a request without a callback still runs the handler";
}

class FakeBans final : public IBanHandling {
public:
    bool LoggedIn = true;
    std::vector<std::pair<UnauthorizedRequestType, std::optional<DateTime>>> Raised;
    bool IsLoggedIn() const override { return LoggedIn; }
    void RaiseBanned(UnauthorizedRequestType type, std::optional<DateTime> until) override
    {
        Raised.emplace_back(type, until);
    }
};

TEST_F(NetworkRequestFinishing, ABanNoticeFailsTheCallWithTheBanErrorWhileLoggedIn)
{
    auto bans = std::make_shared<FakeBans>();
    CommonServiceFactory::Register<IBanHandling>(bans);
    Response<UnauthorizedResponse> notice;
    notice.Data = std::make_shared<UnauthorizedResponse>();
    notice.Data->Type = UnauthorizedRequestType::UserIsBanned;
    notice.Error = std::make_shared<Error>(4, "Unauthorized by server", 403);
    const Bytes body = Encode(notice);

    Outcome banned;
    Finish(*Plain(banned), 403, body, "application/x-protobuf", Errors::General::Unauthorized());
    EXPECT_TRUE(banned.FailedWith(Errors::Sessions::UserIsPermanentlyBannedFromGame()->ErrorCode));
    ASSERT_EQ(bans->Raised.size(), 1U);
    EXPECT_FALSE(bans->Raised[0].second);

    bans->LoggedIn = false;
    Outcome loggedOut;
    Finish(*Plain(loggedOut), 403, body, "application/x-protobuf", Errors::General::Unauthorized());
    EXPECT_TRUE(loggedOut.FailedWith(4)) << "the server's own error";
    EXPECT_EQ(bans->Raised.size(), 1U);
}

TEST(BatchedNetworkRequest, EntriesCarryRouteMethodBodyBytesAndOwnMaps)
{
    CommonServiceFactory::Register<ISerializer>(
        std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
    auto withBody = std::make_shared<NetworkRequest<>>("games/turn", nullptr, HttpMethod::Post, Echo("hi"),
        NetworkRequestPriority::High, StringMap {{"X-Z", "1"}, {"X-A", "2"}}, StringMap {{"q", "v"}, {"a", "w"}});
    auto withoutBody = std::make_shared<NetworkRequest<>>("me/profile");
    std::deque<std::shared_ptr<NetworkRequest<>>> queue {withBody, withoutBody};
    BatchedNetworkRequest batch(queue);
    ASSERT_TRUE(batch.SerializeRequest().Ok());
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(batch.MethodName, "$batchparallel");
    EXPECT_EQ(batch.Method, HttpMethod::Post);
    EXPECT_EQ(
        batch.Headers, (StringMap {{"Content-Type", "application/x-protobuf"}, {"Accept", "application/x-protobuf"}}));

    const auto entries = DecodeBatchBody(batch.Content);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].MethodName, "games/turn");
    EXPECT_EQ(entries[0].Method, HttpMethod::Post);
    const Bytes body = Encode(*Echo("hi"));
    EXPECT_EQ(entries[0].Content, ByteList(body));
    const std::string wireText(batch.Content->begin(), batch.Content->end());
    EXPECT_LT(wireText.find("X-Z"), wireText.find("X-A")) << "headers travel in the order they were added";
    EXPECT_LT(wireText.find("\x01"
                            "q"),
        wireText.find("\x01"
                      "a"))
        << "so do query parameters";
    // In the order the caller added them (the maps compare in order).
    EXPECT_EQ(entries[0].Headers, (StringMap {{"X-Z", "1"}, {"X-A", "2"}}));
    EXPECT_EQ(entries[0].QueryParams, (StringMap {{"q", "v"}, {"a", "w"}}));
    EXPECT_EQ(entries[1].MethodName, "me/profile");
    EXPECT_FALSE(entries[1].Content);
    EXPECT_FALSE(entries[1].Headers);
    CommonServiceFactory::Unregister<ISerializer>();
}

TEST(BatchedNetworkRequest, ThreeCallsWithAChainTravelFirstThirdSecond)
{
    CommonServiceFactory::Register<ISerializer>(
        std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
    auto first = std::make_shared<NetworkRequest<>>("first");
    auto second = std::make_shared<NetworkRequest<>>("second");
    auto third = std::make_shared<NetworkRequest<>>("third");
    third->DependsOn = first;
    second->DependsOn = third;
    std::deque<std::shared_ptr<NetworkRequest<>>> queue {first, second, third};
    BatchedNetworkRequest batch(queue);
    ASSERT_EQ(batch.Requests().size(), 3U);
    EXPECT_EQ(batch.Requests()[0], first);
    EXPECT_EQ(batch.Requests()[1], third);
    EXPECT_EQ(batch.Requests()[2], second);
    EXPECT_EQ(batch.MethodName, "$batch");
    EXPECT_TRUE(batch.TakeRejected().empty());
    CommonServiceFactory::Unregister<ISerializer>();
}

} // namespace
} // namespace ruvo::nettest
