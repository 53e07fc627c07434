/*
 * Builds certificates in memory with OpenSSL: an authority that signs itself, and server
 * certificates signed with that authority's key, handed out as PEM text. One builder makes both
 * kinds; the issuer passed in decides who signs, and a flag decides which extensions go in. The
 * authority object keeps its key and certificate together so that it can sign again. A server key
 * is not kept: it lives only while its certificate is issued and leaves as PEM.
 */
#include "platform/crypto/LoopbackCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace ruvo::crypto {

namespace {

// The deleters let unique_ptr release each object through OpenSSL's own free function, also when
// Check throws halfway through a certificate.
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

// Callers compare the result themselves, because success differs by function: a non-null pointer,
// exactly 1, or a positive length.
void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("loopback certificate: ") + what);
}

Key MakeKey()
{
    // For "EC" this variadic call takes one more argument, the curve name.
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Some values are derived from these certificates: "hash" reads the subject's public key and
    // "keyid:always" the issuer's key identifier, so both must be set before the extension is
    // made.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(extension != nullptr, "extension");
    // X509_add_ext stores a copy (-1 appends it), so the extension made here still has to be
    // freed.
    Check(X509_add_ext(cert, extension, -1) == 1, "adding an extension");
    X509_EXTENSION_free(extension);
}

// issuer none: self-signed.
Cert MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
    bool isAuthority, long fromSeconds, long toSeconds, const char* altNames = "IP:127.0.0.1,DNS:localhost")
{
    Cert cert(X509_new());
    Check(cert != nullptr, "allocation");
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Both offsets count from the current time, so -3600 starts the validity an hour ago and a
    // negative end gives a certificate that has already expired.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), fromSeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), toSeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate is its own signer, so its subject name must be filled in
    // before it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (isAuthority) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // "keyid:always" fails if the issuer has no subject key identifier; an authority gets one
        // from the call above the branch.
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
        AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers every field and extension set above.
    // X509_sign returns the signature's length, hence the test for more than 0.
    Check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

std::string ToPem(X509* cert)
{
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), cert) == 1, "PEM");
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, which has no terminator and is freed on return,
    // so the text is copied by length.
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

std::string ToPem(EVP_PKEY* key)
{
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase are given, so the private key is written unencrypted and the
    // returned string is itself a secret.
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

long Seconds(std::chrono::hours hours)
{
    return static_cast<long>(std::chrono::seconds(hours).count());
}

} // namespace

struct LoopbackAuthority::State {
    Key CaKey;
    Cert Ca;
    // Serial 1 belongs to the authority's own certificate, and an issuer must not use a serial
    // twice. It is mutable because IssueServer is const; the increment takes no lock.
    mutable long NextSerial = 2;
};

LoopbackAuthority::LoopbackAuthority(const std::string& name, std::chrono::hours validity)
    : _state(std::make_unique<State>())
{
    _state->CaKey = MakeKey();
    _state->Ca
        = MakeCertificate(_state->CaKey.get(), name.c_str(), nullptr, nullptr, 1, true, -3600, Seconds(validity));
}

// Defined here, where State is complete, as unique_ptr needs in order to delete it.
LoopbackAuthority::~LoopbackAuthority() = default;

std::string LoopbackAuthority::CertificatePem() const
{
    return ToPem(_state->Ca.get());
}

LoopbackAuthority::Issued LoopbackAuthority::IssueServer(
    const std::string& commonName, const std::string& altNames, long fromSeconds, long toSeconds) const
{
    Key serverKey = MakeKey();
    Cert server = MakeCertificate(serverKey.get(), commonName.c_str(), _state->Ca.get(), _state->CaKey.get(),
        _state->NextSerial++, false, fromSeconds, toSeconds, altNames.c_str());
    return Issued {ToPem(server.get()), ToPem(serverKey.get())};
}

LoopbackCertificates LoopbackCertificates::Generate(const std::string& authorityName, std::chrono::hours validity)
{
    const LoopbackAuthority authority(authorityName, validity);
    // The authority is local, so its key is gone on return and nothing more can be signed under
    // this certificate.
    auto server = authority.IssueServer("127.0.0.1", "IP:127.0.0.1,DNS:localhost", -3600, Seconds(validity));
    return LoopbackCertificates {
        authority.CertificatePem(), std::move(server.CertificatePem), std::move(server.PrivateKeyPem)};
}

std::string LoopbackCertificates::GenerateUnrelatedAuthorityPem(const std::string& authorityName)
{
    // The key pair is new even if the name equals another authority's, so signatures made by that
    // other one do not verify against it.
    return LoopbackAuthority(authorityName, std::chrono::hours(24)).CertificatePem();
}

} // namespace ruvo::crypto
