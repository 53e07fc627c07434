#pragma once

// A local certificate authority and a server certificate for 127.0.0.1 and localhost, made with
// OpenSSL (P-256 keys, SHA-256 signatures). The loopback TLS tests and the development server use
// them: the client trusts the authority through its trusted-certificates setting, so verification
// stays on everywhere.

#include <chrono>
#include <string>

namespace ruvo::crypto {

struct LoopbackCertificates {
    std::string CaCertificatePem;
    std::string ServerCertificatePem;
    std::string ServerPrivateKeyPem;

    // A new authority named `authorityName` and a server certificate it signed, both valid from an
    // hour ago for `validity`. std::runtime_error when OpenSSL fails.
    static LoopbackCertificates Generate(const std::string& authorityName, std::chrono::hours validity);
    // An authority alone (its key is dropped): a client that trusts only it refuses the server.
    static std::string GenerateUnrelatedAuthorityPem(const std::string& authorityName);
};

} // namespace ruvo::crypto
