/*
 * Checks that the observer gets lines in order whether or not they reach the sink, and that the
 * leak check recognises test secrets in plain, Base64 and hex form. The first test puts the old
 * sink and observer back, since both are process-wide.
 */
#include "platform/engine/Console.h"

#include "platform/crypto/Base64.h"
#include "testing/SecretLeakCheck.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

// An observer is a plain function pointer and cannot capture a local, so the lines live in a
// static that a test must clear first.
std::vector<std::string>& ObservedLines()
{
    static std::vector<std::string> lines;
    return lines;
}

void Remember(std::string_view line)
{
    ObservedLines().emplace_back(line);
}

TEST(Console, TheObserverSeesEveryLineWhicheverSinkIsInstalled)
{
    ObservedLines().clear();
    const auto previousObserver = Console::SetObserver(&Remember);
    std::vector<std::string> sunk;
    const auto previousSink
        = Console::SetSink([&](ConsoleSeverity, std::string_view message) { sunk.emplace_back(message); });
    Console::Log("one");
    Console::LogError("two");
    Console::Observe("three"); // what a client logger reports without writing to the console
    Console::SetSink(previousSink);
    EXPECT_TRUE(Console::IsObserved());
    EXPECT_EQ(Console::SetObserver(previousObserver), &Remember);

    // "three" is absent because Observe bypasses the sink.
    EXPECT_EQ(sunk, (std::vector<std::string> {"one", "two"}));
    EXPECT_EQ(ObservedLines(), (std::vector<std::string> {"one", "two", "three"}));
}

TEST(SecretLeakCheck, FindsEachSecretAndTheEncodedFormsOfTheKeys)
{
    using ruvo::testing::SecretLeakCheck;
    namespace secrets = ruvo::testing::TestSecrets;
    EXPECT_EQ(SecretLeakCheck::FindSecret("GET /games 200 in 12 ms"), std::nullopt);
    EXPECT_EQ(SecretLeakCheck::FindSecret("token is ********"), std::nullopt);

    for (const auto& secret : secrets::All)
        EXPECT_EQ(SecretLeakCheck::FindSecret("x=" + std::string(secret.Value) + ";"), std::string(secret.Name));

    // A key derived by appending to the secret, Base64-encoded, still shows the secret.
    const std::string key = std::string(secrets::SigningSecret) + "user-token";
    // Base64 turns each 3 bytes into 4 characters from the start on, so a secret at the front
    // encodes the same whatever follows, except for a last incomplete group.
    const auto encoded = crypto::Base64Encode({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()});
    EXPECT_EQ(SecretLeakCheck::FindSecret("key " + encoded), "SigningSecret (Base64)");

    std::string hex;
    // Unsigned char keeps both indexes within 0 to 15; a negative signed byte would shift to a
    // negative index.
    for (unsigned char c : std::string_view(secrets::DefaultSessionToken)) {
        hex += "0123456789ABCDEF"[c >> 4];
        hex += "0123456789ABCDEF"[c & 0xF];
    }
    EXPECT_EQ(SecretLeakCheck::FindSecret("bytes " + hex), "DefaultSessionToken (hex)");
}

} // namespace
} // namespace ruvo::engine
