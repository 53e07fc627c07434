#include "devserver/DevServerTestSupport.h"

#include "core/common/errors/Errors.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "testing/CapturedLog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace ruvo::devserver {

using testsupport::ServerFixture;
using testsupport::SignedReply;

using DevServerHttp = ServerFixture;

// Accepts fail as they do when the process has no descriptor left: the first failure is logged, the loop
// waits and tries again, and once an accept succeeds clients are served and the recovery is logged.
TEST_F(DevServerHttp, KeepsAcceptingAfterAcceptsFailForWantOfDescriptors)
{
    testing::CapturedLog log;
    FailedAccepts = 3;
    Restart();
    auto client = NewClient();
    const auto reply = client.Raw({"GET", Server->BaseUrl() + "/heartbeat", {}, std::nullopt, false});
    EXPECT_EQ(reply.StatusCode, 200) << reply.ErrorText;
    EXPECT_TRUE(testsupport::WaitForLog(log, LogLevel::Warn, "accepting a connection failed"));
    EXPECT_TRUE(testsupport::WaitForLog(log, LogLevel::Info, "accepting connections again after 3 failed accepts"));
}

// The same with the process really out of descriptors while a client connects. Not under the sanitizers:
// they need descriptors for their own checks and, starved of them, report errors that are not there.
TEST_F(DevServerHttp, KeepsAcceptingAfterRunningOutOfDescriptors)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitized process cannot run out of descriptors without false reports; "
                    "KeepsAcceptingAfterAcceptsFailForWantOfDescriptors covers the loop";
#endif
    testing::CapturedLog log;
    Restart();
    const int waiting = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(waiting, 0);
    int highest = waiting;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(highest) + 1;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::dup(waiting)) >= 0;)
        filler.push_back(fd);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(Server->Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connected = ::connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const bool logged = testsupport::WaitForLog(log, LogLevel::Warn, "accepting a connection failed");
    for (int fd : filler)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(connected, 0);
    EXPECT_TRUE(logged) << "the failed accept is logged";

    auto client = NewClient();
    const auto reply = client.Raw({"GET", Server->BaseUrl() + "/heartbeat", {}, std::nullopt, false});
    EXPECT_EQ(reply.StatusCode, 200) << reply.ErrorText;
    EXPECT_TRUE(testsupport::WaitForLog(log, LogLevel::Info, "accepting connections again"));
    ::close(waiting);
}

// The database file is deleted under the running server: requests fail (and say so in the log) instead of
// writing to a file that a restart would not find.
TEST_F(DevServerHttp, ADeletedDatabaseFailsEveryRequestInsteadOfLosingItsWrites)
{
    testing::CapturedLog log;
    Restart();
    auto client = NewClient();
    UserCreateRequest create;
    create.Name = "alice";
    ASSERT_TRUE(client.Call<UserLoginResponse>("POST", "users", &create).Succeeded());

    std::filesystem::remove(Folder.Path() / "devserver.db");
    create.Name = "bob";
    SignedReply raw;
    auto lost = client.Call<UserLoginResponse>("POST", "users", &create, false, std::nullopt, &raw);
    ASSERT_TRUE(lost.Error) << "a write to a deleted database is not a success";
    EXPECT_EQ(lost.Error->ErrorCode, Errors::General::InternalServerError()->ErrorCode);
    EXPECT_EQ(raw.Http.StatusCode, 500);
    auto read = client.Call<FeatureManifestResponse, int>("GET", "config/features", nullptr);
    EXPECT_TRUE(read.Error) << "nor a read";
    EXPECT_EQ(log.Count(LogLevel::Error, "every request fails until the server is restarted"), 1U);
}

TEST_F(DevServerHttp, AnswersHeartbeatOverVerifiedTlsWithDate)
{
    auto client = NewClient();
    net::HttpRequestMessage request {"GET", Server->BaseUrl() + "/heartbeat", {}, std::nullopt, false};
    const auto reply = client.Raw(request);
    EXPECT_EQ(reply.StatusCode, 200) << reply.ErrorText;
    EXPECT_EQ(std::string(reply.Body.begin(), reply.Body.end()), R"({"Error":null,"IsSuccess":true})");
    EXPECT_TRUE(reply.Header("Date").has_value());

    // A client that trusts another authority refuses the server.
    net::CurlHttpClientOptions other;
    other.TrustedCertificatesPem = crypto::LoopbackCertificates::GenerateUnrelatedAuthorityPem("other");
    testsupport::TestClient stranger(Server->BaseUrl(), *other.TrustedCertificatesPem);
    EXPECT_TRUE(stranger.Raw(request).NetworkError);
}

TEST_F(DevServerHttp, RefusesMissingOrWrongSignatureWithTheCatalogueError)
{
    auto client = NewClient();
    for (const char* signature : {"AAAA", ""}) {
        auto reply = client.Send("GET", "config/features", {}, false, std::nullopt, signature);
        EXPECT_EQ(reply.Http.StatusCode, 400);
        auto decoded = client.Serializer.Deserialize<Response<>>(reply.Body);
        ASSERT_TRUE(decoded);
        ASSERT_TRUE(decoded.Value().Error);
        EXPECT_EQ(decoded.Value().Error->ErrorCode, Errors::General::RequestMustBeSigned()->ErrorCode);
    }
    auto good = client.Call<FeatureManifestResponse, int>("GET", "config/features", nullptr);
    EXPECT_TRUE(good.Succeeded());
}

} // namespace ruvo::devserver
