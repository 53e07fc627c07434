#include "devserver/DevServerTestSupport.h"

#include "core/common/errors/Errors.h"
#include "core/common/messages/device/FeatureManifestResponse.h"

namespace ruvo::devserver {

using testsupport::ServerFixture;

using DevServerHttp = ServerFixture;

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
