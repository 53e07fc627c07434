#pragma once

// A local certificate authority and a server certificate for 127.0.0.1 and localhost, made with
// OpenSSL (P-256 keys, SHA-256 signatures). The loopback TLS tests and the development server use
// them: the client trusts the authority through its trusted-certificates setting, so verification
// stays on everywhere.

#include <chrono>
#include <memory>
#include <string>

namespace ruvo::crypto {

// An authority that keeps its key, so that it can issue several server certificates (for other
// names, or outside their validity, as the TLS failure tests need).
class LoopbackAuthority {
public:
    struct Issued {
        std::string CertificatePem;
        std::string PrivateKeyPem;
    };

    LoopbackAuthority(const std::string& name, std::chrono::hours validity);
    ~LoopbackAuthority();
    LoopbackAuthority(const LoopbackAuthority&) = delete;
    LoopbackAuthority& operator=(const LoopbackAuthority&) = delete;

    std::string CertificatePem() const;
    // A server certificate for `altNames` ("IP:127.0.0.1,DNS:localhost"), valid from `fromSeconds` to
    // `toSeconds` relative to now.
    Issued IssueServer(
        const std::string& commonName, const std::string& altNames, long fromSeconds, long toSeconds) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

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
