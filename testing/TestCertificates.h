#pragma once

// A throwaway certificate authority and a server certificate for 127.0.0.1 and localhost, made with
// the shared loopback generator (platform/crypto/LoopbackCertificates) the first time a test asks
// (once per process) and never written to disk. Only loopback TLS tests trust them.

#include <string>

namespace ruvo::testing {

struct TestCertificates {
    std::string CaCertificatePem;
    std::string ServerCertificatePem;
    std::string ServerPrivateKeyPem;

    static const TestCertificates& Get();
    // A second, unrelated authority: a client that trusts only it must refuse the server.
    static const std::string& UntrustedCaPem();
};

} // namespace ruvo::testing
