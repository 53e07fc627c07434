#include "testing/SecretLeakCheck.h"

#include "platform/crypto/Base64.h"
#include "platform/engine/Console.h"
#include "testing/TestSecrets.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace ruvo::testing {

namespace {

struct Pattern {
    std::string Name;
    std::string Text;
};

std::string Hex(std::string_view bytes, const char* digits)
{
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::vector<Pattern> MakePatterns()
{
    std::vector<Pattern> patterns;
    for (const auto& secret : TestSecrets::All) {
        patterns.push_back({std::string(secret.Name), std::string(secret.Value)});
        if (!secret.CheckEncodings)
            continue;
        // Only whole 3-byte groups, without padding: that prefix is the same in the Base64 of any
        // longer value that starts with the secret (a key derived by appending to it).
        const auto whole = secret.Value.size() / 3 * 3;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(secret.Value.data());
        patterns.push_back({std::string(secret.Name) + " (Base64)", crypto::Base64Encode({bytes, whole})});
        patterns.push_back({std::string(secret.Name) + " (hex)", Hex(secret.Value, "0123456789abcdef")});
        patterns.push_back({std::string(secret.Name) + " (HEX)", Hex(secret.Value, "0123456789ABCDEF")});
    }
    return patterns;
}

const std::vector<Pattern>& Patterns()
{
    static const std::vector<Pattern> patterns = MakePatterns();
    return patterns;
}

struct Leaks {
    std::mutex Lock;
    // (test, secret name), in the order first seen.
    std::vector<std::pair<std::string, std::string>> Found;
    std::set<std::pair<std::string, std::string>> Seen;
};

Leaks& State()
{
    static Leaks* leaks = new Leaks(); // never destroyed: lines may still be logged during exit
    return *leaks;
}

std::string CurrentTestName()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return "(outside any test)";
    return std::string(test->test_suite_name()) + "." + test->name();
}

void CheckLine(std::string_view line)
{
    auto secret = SecretLeakCheck::FindSecret(line);
    if (!secret)
        return;
    auto entry = std::make_pair(CurrentTestName(), std::move(*secret));
    auto& leaks = State();
    std::lock_guard lock(leaks.Lock);
    if (leaks.Seen.insert(entry).second)
        leaks.Found.push_back(std::move(entry));
}

class Environment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)Patterns(); // built before any test thread can log
        _previous = engine::Console::SetObserver(&CheckLine);
    }
    void TearDown() override
    {
        engine::Console::SetObserver(_previous);
        auto& leaks = State();
        std::lock_guard lock(leaks.Lock);
        for (const auto& [test, secret] : leaks.Found)
            ADD_FAILURE() << "A log line written during " << test << " contains the test secret " << secret;
    }

private:
    engine::LogLineObserver _previous = nullptr;
};

} // namespace

std::optional<std::string> SecretLeakCheck::FindSecret(std::string_view line)
{
    for (const auto& pattern : Patterns())
        if (line.find(pattern.Text) != std::string_view::npos)
            return pattern.Name;
    return std::nullopt;
}

::testing::Environment* SecretLeakCheck::CreateEnvironment()
{
    return new Environment();
}

} // namespace ruvo::testing
