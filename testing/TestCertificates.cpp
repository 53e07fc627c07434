#include "testing/TestCertificates.h"

#include "platform/crypto/LoopbackCertificates.h"

namespace ruvo::testing {

namespace {

constexpr long Day = 24L * 3600;

const crypto::LoopbackAuthority& TestAuthority()
{
    static const crypto::LoopbackAuthority authority("ruvo loopback test CA", std::chrono::hours(7 * 24));
    return authority;
}

TestCertificates Issue(const char* commonName, const char* altNames, long fromSeconds, long toSeconds)
{
    auto issued = TestAuthority().IssueServer(commonName, altNames, fromSeconds, toSeconds);
    return TestCertificates {
        TestAuthority().CertificatePem(), std::move(issued.CertificatePem), std::move(issued.PrivateKeyPem)};
}

} // namespace

const TestCertificates& TestCertificates::Get()
{
    static const TestCertificates certificates = Issue("127.0.0.1", "IP:127.0.0.1,DNS:localhost", -3600, 7 * Day);
    return certificates;
}

const TestCertificates& TestCertificates::ForOtherHost()
{
    static const TestCertificates certificates = Issue("other.example", "DNS:other.example", -3600, 7 * Day);
    return certificates;
}

const TestCertificates& TestCertificates::Expired()
{
    static const TestCertificates certificates = Issue("127.0.0.1", "IP:127.0.0.1,DNS:localhost", -8 * Day, -Day);
    return certificates;
}

const std::string& TestCertificates::UntrustedCaPem()
{
    static const std::string pem
        = crypto::LoopbackCertificates::GenerateUnrelatedAuthorityPem("ruvo unrelated test CA");
    return pem;
}

} // namespace ruvo::testing
