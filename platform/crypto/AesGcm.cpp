/*
 * Seals and opens byte strings with AES-256-GCM through OpenSSL's EVP interface. Both directions
 * take the same steps in the same order: set key and nonce, feed the associated data, process the
 * text, finish. They differ in the tag, which sealing reads after the final step and opening must
 * supply before it. Each call has its own context, and the two functions must agree on the blob's
 * offsets.
 */
#include "platform/crypto/AesGcm.h"

#include "platform/crypto/SecureRandom.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace ruvo::crypto {

namespace {

// Lets the unique_ptr free the context on every way out, exceptions included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext()
{
    Context context(EVP_CIPHER_CTX_new());
    if (!context)
        throw std::runtime_error("AES-256-GCM: cannot create a cipher context");
    return context;
}

// OpenSSL takes lengths as int, so a larger size would be mangled by the casts below.
bool FitsInt(std::size_t size)
{
    return size <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

} // namespace

Aes256Key NewAes256Key()
{
    Aes256Key key {};
    FillSecureRandom(key);
    return key;
}

std::vector<std::uint8_t> AesGcmSeal(
    const Aes256Key& key, std::span<const std::uint8_t> plaintext, std::span<const std::uint8_t> associatedData)
{
    if (!FitsInt(plaintext.size()) || !FitsInt(associatedData.size()))
        throw std::runtime_error("AES-256-GCM: input too large");
    // The blob is allocated once and filled in place: 10 bytes of plaintext give 12 + 10 + 16 = 38
    // bytes, with the tag at offset 22.
    std::vector<std::uint8_t> sealed(AesGcmNonceSize + plaintext.size() + AesGcmTagSize);
    // The nonce must differ for each seal under one key; a repeat breaks both the secrecy and the
    // authentication of GCM.
    FillSecureRandom(std::span(sealed.data(), AesGcmNonceSize));
    auto context = NewContext();
    int length = 0;
    // No nonce length is set because OpenSSL's default for GCM is 12 bytes, equal to
    // AesGcmNonceSize; another size would need an extra control call.
    bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1;
    // A null output pointer tells OpenSSL that these bytes are only authenticated. They have to go
    // in before any text.
    if (ok && !associatedData.empty())
        ok = EVP_EncryptUpdate(
                 context.get(), nullptr, &length, associatedData.data(), static_cast<int>(associatedData.size()))
            == 1;
    std::uint8_t* out = sealed.data() + AesGcmNonceSize;
    if (ok && !plaintext.empty())
        ok = EVP_EncryptUpdate(context.get(), out, &length, plaintext.data(), static_cast<int>(plaintext.size())) == 1;
    // GCM adds no padding, so this writes no bytes at the tag's place; it completes the tag that
    // the next call copies there.
    ok = ok && EVP_EncryptFinal_ex(context.get(), out + plaintext.size(), &length) == 1;
    ok = ok
        && EVP_CIPHER_CTX_ctrl(
               context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(AesGcmTagSize), out + plaintext.size())
            == 1;
    if (!ok)
        throw std::runtime_error("AES-256-GCM: encryption failed");
    return sealed;
}

std::optional<std::vector<std::uint8_t>> AesGcmOpen(
    const Aes256Key& key, std::span<const std::uint8_t> sealed, std::span<const std::uint8_t> associatedData)
{
    // The minimum is 28 bytes, an empty text with its nonce and tag. Checking it first keeps the
    // subtraction below from wrapping around.
    if (sealed.size() < AesGcmNonceSize + AesGcmTagSize || !FitsInt(sealed.size()) || !FitsInt(associatedData.size()))
        return std::nullopt;
    const std::size_t textSize = sealed.size() - AesGcmNonceSize - AesGcmTagSize;
    const std::uint8_t* cipherText = sealed.data() + AesGcmNonceSize;
    // OpenSSL takes the expected tag through a non-const pointer; it does not write it.
    std::array<std::uint8_t, AesGcmTagSize> tag {};
    std::copy(cipherText + textSize, cipherText + textSize + AesGcmTagSize, tag.begin());
    std::vector<std::uint8_t> plaintext(textSize);
    auto context = NewContext();
    int length = 0;
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1;
    if (ok && !associatedData.empty())
        ok = EVP_DecryptUpdate(
                 context.get(), nullptr, &length, associatedData.data(), static_cast<int>(associatedData.size()))
            == 1;
    // The bytes written here are not yet authenticated, so they must not be used before the final
    // step succeeds.
    if (ok && textSize > 0)
        ok = EVP_DecryptUpdate(context.get(), plaintext.data(), &length, cipherText, static_cast<int>(textSize)) == 1;
    ok = ok
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(AesGcmTagSize), tag.data()) == 1;
    // The final step checks the tag: a changed blob, another key or other associated data fails here.
    ok = ok && EVP_DecryptFinal_ex(context.get(), plaintext.data() + textSize, &length) == 1;
    // Every failure gives the same empty result, and the unverified plaintext is dropped with the
    // local vector.
    if (!ok)
        return std::nullopt;
    return plaintext;
}

} // namespace ruvo::crypto
