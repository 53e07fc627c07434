#include "services/network/RawContentDownload.h"

#include "platform/net/CurlHttpClient.h"
#include "services/core/DomainEvents.h"
#include "services/network/NetworkTestSupport.h"
#include "testing/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace nettest;

class RawDownload : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        NetworkDownloadHandler::RestoreInitialState();
        RawContentDownload::ProgressEvent() = {};
        DomainEvents::RegisterDomainEventHandler<DownloadRawContentProgressEvent>(_recorder);
    }
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<DownloadRawContentProgressEvent>(_recorder);
        NetworkDownloadHandler::RestoreInitialState();
        NetworkDownloadHandler::MaxContentLength = 64U * 1024U * 1024U;
        NetworkServiceFixture::TearDown();
    }

    struct Result {
        int Calls = 0;
        std::optional<std::vector<std::uint8_t>> Bytes;
    };
    engine::Coroutine Start(const std::string& url, Result& result, std::shared_ptr<const void> item = nullptr)
    {
        return World().StartCoroutine(RawContentDownload::DownloadRawContent(
            url,
            [&result](std::optional<std::vector<std::uint8_t>> bytes) {
                ++result.Calls;
                result.Bytes = std::move(bytes);
            },
            std::move(item)));
    }
    static std::string Url(const std::string& route) { return std::string(BaseUrl) + "/" + route; }

    std::vector<DownloadRawContentProgressEvent> Events;

private:
    struct Recorder final : IDomainEventHandler<DownloadRawContentProgressEvent> {
        explicit Recorder(std::vector<DownloadRawContentProgressEvent>& events)
            : Events(events)
        { }
        void Handle(const DownloadRawContentProgressEvent& event) override { Events.push_back(event); }
        std::vector<DownloadRawContentProgressEvent>& Events;
    };
    Recorder _recorder {Events};
};

testing::ScriptedHttp::Answer Body(std::vector<std::uint8_t> body, int status = 200)
{
    testing::ScriptedHttp::Answer answer;
    answer.StatusCode = status;
    answer.Body = std::move(body);
    answer.DelayFrames = 3;
    return answer;
}

TEST_F(RawDownload, HandsOverTheBodyAndReportsTheEndEvenWithoutAnItem)
{
    Http->Set("content/pack.zip", Body({1, 2, 3, 4}));
    Result result;
    auto routine = Start(Url("content/pack.zip"), result);
    Frames(5);
    EXPECT_FALSE(routine.IsRunning());
    ASSERT_EQ(result.Calls, 1);
    EXPECT_EQ(result.Bytes, (std::vector<std::uint8_t> {1, 2, 3, 4}));
    ASSERT_EQ(Events.size(), 1U) << "no start event without an item";
    EXPECT_EQ(Events[0].Progress, 1.0F);
    const auto& sent = Http->Requests().front().Request;
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Url, Url("content/pack.zip")) << "no query string";
    EXPECT_TRUE(sent.Headers.empty());
    EXPECT_EQ(NetworkDownloadHandler::AvailableBufferCount(), 1U) << "the buffer went back to the pool";
}

TEST_F(RawDownload, CancellingEndsWithNothingAndTheFinalProgress)
{
    auto hang = Body({});
    hang.Hang = true;
    Http->Set("content/pack.zip", hang);
    auto item = std::make_shared<int>(7);
    Result result;
    auto routine = Start(Url("content/pack.zip"), result, item);
    ASSERT_EQ(Events.size(), 1U);
    EXPECT_EQ(Events[0].ItemBeingDownloaded, item);
    EXPECT_EQ(Events[0].Progress, 0.0F);
    Frames(3);
    RawContentDownload::CancelAllDownloads();
    Frames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(result.Calls, 1);
    EXPECT_FALSE(result.Bytes);
    EXPECT_EQ(Events.back().Progress, 1.0F);
    EXPECT_EQ(Http->InFlight(), 0U) << "the exchange was aborted";
}

TEST_F(RawDownload, ErrorStatusesAndOversizedBodiesGiveNothing)
{
    Http->Set("content/missing.zip", Body({1}, 404));
    Http->Set("content/huge.zip", Body(std::vector<std::uint8_t>(5000, 1)));
    NetworkDownloadHandler::MaxContentLength = 4096;
    Result missing;
    Result huge;
    Start(Url("content/missing.zip"), missing);
    Start(Url("content/huge.zip"), huge);
    Frames(6);
    EXPECT_EQ(missing.Calls, 1);
    EXPECT_FALSE(missing.Bytes);
    EXPECT_EQ(huge.Calls, 1);
    EXPECT_FALSE(huge.Bytes);
    EXPECT_EQ(Http->CountFor("heartbeat"), 0U) << "neither is a lost connection";
}

TEST_F(RawDownload, ALostConnectionRunsTheHeartbeatAndTriesAgain)
{
    Http->On("content/pack.zip", testing::ScriptedHttp::TransportFailure());
    Http->On("content/pack.zip", Body({5, 6}));
    auto heartbeat = Body({});
    const std::string success = R"({"Error":null,"IsSuccess":true})";
    heartbeat.Body.assign(success.begin(), success.end());
    Http->Set("heartbeat", heartbeat);
    Result result;
    auto routine = Start(Url("content/pack.zip"), result);
    Frames(12);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Http->CountFor("heartbeat"), 1U);
    EXPECT_EQ(Http->CountFor("content/pack.zip"), 2U);
    ASSERT_EQ(result.Calls, 1);
    EXPECT_EQ(result.Bytes, (std::vector<std::uint8_t> {5, 6}));
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "We appear to be offline while getting raw content; reconnecting..."), 1U);
}

TEST_F(RawDownload, ALargeDownloadOverLoopbackReportsProgressAndItsSize)
{
    constexpr std::size_t Size = 24U * 1024U * 1024U;
    std::vector<std::uint8_t> content(Size);
    for (std::size_t i = 0; i < Size; ++i)
        content[i] = static_cast<std::uint8_t>(i * 31U);
    testing::LoopbackHttpServer server(testing::LoopbackHttpServer::Security::Plain, [&content](const auto&) {
        testing::LoopbackHttpServer::Reply reply;
        reply.Headers = {{"Content-Type", "application/zip"}};
        reply.Body = content;
        return reply;
    });
    auto curl = std::make_shared<net::CurlHttpClient>();
    CommonServiceFactory::Register<net::IHttpTransport>(curl);
    NetworkDownloadHandler::Init(1);

    auto item = std::make_shared<std::string>("pack");
    Result result;
    auto routine = Start(server.BaseUrl() + "/content/pack.zip", result, item);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (routine.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        curl->Poll(std::chrono::milliseconds(2));
        Frames(1);
    }
    ASSERT_FALSE(routine.IsRunning());
    ASSERT_EQ(result.Calls, 1);
    ASSERT_TRUE(result.Bytes);
    EXPECT_TRUE(*result.Bytes == content);

    ASSERT_GE(Events.size(), 3U) << "start, progress on the way, end";
    EXPECT_EQ(Events.front().Progress, 0.0F);
    EXPECT_EQ(Events.back().Progress, 1.0F);
    EXPECT_EQ(Events.back().DownloadSizeInBytes, static_cast<std::int64_t>(Size));
    EXPECT_EQ(Events.back().ItemBeingDownloaded, item);
    bool midway = false;
    for (std::size_t i = 1; i < Events.size(); ++i) {
        EXPECT_GE(Events[i].Progress, Events[i - 1].Progress);
        midway = midway || (Events[i].Progress > 0.0F && Events[i].Progress < 1.0F);
    }
    EXPECT_TRUE(midway);
    EXPECT_EQ(NetworkDownloadHandler::AvailableBufferCount(), 1U);
    CommonServiceFactory::Register<net::IHttpTransport>(Http);
}

} // namespace
} // namespace ruvo
