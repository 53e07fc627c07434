// Feeds arbitrary bytes as the file of `--trust-ca`: read as the host reads it, then, when the host would take
// it, handed to TLS as the realtime channel and libcurl hand it (a store of trust anchors parsed from PEM).
// Whatever the file holds, reading it refuses it with one line or takes it whole, and parsing its
// certificates fails with an error, never a crash.
#include "app/AppOptions.h"

#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Removes the scratch file when the fuzzer exits.
struct ScratchFile {
    fs::path Path = fs::temp_directory_path() / ("ruvo-trust-ca-fuzz-" + std::to_string(getpid()) + ".pem");
    ~ScratchFile()
    {
        std::error_code ignored;
        fs::remove(Path, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile file;
    {
        std::ofstream out(file.Path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto read = ruvo::app::ReadTrustedCaFile(file.Path);
    if (!read.Error.empty()) {
        Require(read.Pem.empty() && read.Error.find('\n') == std::string::npos);
        return 0;
    }
    Require(read.Pem == std::string(reinterpret_cast<const char*>(data), size));
    // One context (making one costs more than the parsing); each file gets an empty trust store.
    static boost::asio::ssl::context tls(boost::asio::ssl::context::tls_client);
    SSL_CTX_set_cert_store(tls.native_handle(), X509_STORE_new());
    boost::system::error_code error;
    tls.add_certificate_authority(boost::asio::buffer(read.Pem), error);
    return 0;
}
