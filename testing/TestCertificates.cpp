#include "testing/TestCertificates.h"

#include "platform/crypto/LoopbackCertificates.h"

namespace ruvo::testing {

const TestCertificates& TestCertificates::Get()
{
    static const TestCertificates certificates = [] {
        auto generated = crypto::LoopbackCertificates::Generate("ruvo loopback test CA", std::chrono::hours(7 * 24));
        return TestCertificates {std::move(generated.CaCertificatePem), std::move(generated.ServerCertificatePem),
            std::move(generated.ServerPrivateKeyPem)};
    }();
    return certificates;
}

const std::string& TestCertificates::UntrustedCaPem()
{
    static const std::string pem
        = crypto::LoopbackCertificates::GenerateUnrelatedAuthorityPem("ruvo unrelated test CA");
    return pem;
}

} // namespace ruvo::testing
