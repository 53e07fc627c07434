/*
 * Runs tables of typed texts through the password rule and through trimming plus the user-name
 * rule, and prints the offending text when a verdict differs from the expected one.
 */
#include "features/login/CredentialRules.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

TEST(CredentialRules, APasswordHasSixToSixteenCharactersAndNoWhiteSpace)
{
    // Lengths sit on both sides of the limits: 5 and 6, 16 and 17. Nine two-byte characters make
    // 18 bytes, so that row passes only if code points are counted. The no-break space literal is
    // split because "def" would otherwise be read as more hex digits of the escape.
    const struct {
        std::string Password;
        bool Valid;
    } cases[] = {
        {"", false}, {"abcde", false}, {"abcdef", true}, {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false},
        {"abc def", false}, {"abcdef\t", false},
        {"abc\xC2\xA0"
         "def",
            false}, // a no-break space is white space too
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true}, // six characters of twelve bytes
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},
        {"abcdef\xFF", false}, // not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(CredentialRules::IsPasswordValid(c.Password), c.Valid) << "\"" << c.Password << "\"";
}

TEST(CredentialRules, AUserNameHasFourToTwentyCharactersOnceTrimmed)
{
    const struct {
        std::string Typed;
        std::string Trimmed;
        bool Valid;
    } cases[] = {
        {"abc", "abc", false}, {"  abcd  ", "abcd", true}, {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", true},
        {" abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", false},
        {"\xC2\xA0"
         "ab cd\t",
            "ab cd", true},
        {"   ", "", false},
        {"\xC5\xBC\xC3\xB3\xC5\x82w", "\xC5\xBC\xC3\xB3\xC5\x82w", true}, // four characters, seven bytes
    };
    for (const auto& c : cases) {
        // The length rule expects trimmed text. " abcdefghijklmnopqrstu" shrinks from 22 to 21
        // characters and is still refused.
        const auto trimmed = CredentialRules::TrimWhiteSpace(c.Typed);
        EXPECT_EQ(trimmed, c.Trimmed) << "\"" << c.Typed << "\"";
        EXPECT_EQ(CredentialRules::IsUsernameLengthValid(trimmed), c.Valid) << "\"" << c.Typed << "\"";
    }
}

} // namespace
} // namespace ruvo::ui
