#include "services/account/EmailValidator.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(EmailValidator, AcceptsTheRuleAndNothingElse)
{
    const struct {
        const char* Email;
        bool Valid;
    } cases[] = {
        {"a@b.io", true}, {"first.last+tag@mail.example.com", true}, {"o'neil!#$%&*/=?^_{|}~`-@x-y.info", true},
        {"a@1.2.3.4", true}, {"a@999.999.999.999", true},
        {"\xC3\xA9l\xC3\xA8"
         "ve@\xC3\xA9"
         "cole.fr",
            true},
        {"a@b.abcde", false}, {"a@b.c", false}, {"a@b.i0", false}, {"a@io", false}, {"a..b@c.io", false},
        {".a@c.io", false}, {"a.@c.io", false}, {"a@@c.io", false}, {"a@b@c.io", false}, {"@c.io", false},
        {"a@.io", false}, {"a@b..io", false}, {" a@b.io", false}, {"a@b.io ", false}, {"a b@c.io", false},
        {"a@1.2.3", false}, {"a@1.2.3.4444", false}, {"", false},
        // Word characters are judged by code point: letters, marks and digits of any script pass ...
        {"\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD@\xD0\xBF\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0.ru", true}, // Cyrillic
        {"e\xCC\x81@b.io", true}, // e and a combining acute accent
        {"a\xD9\xA3@b.io", true}, // an Arabic-Indic digit
        {"a\xE2\x80\xBF@b.io", true}, // the undertie, connector punctuation
        // ... spaces, dashes and symbols of other scripts do not, nor bytes that are not UTF-8.
        {"a\xC2\xA0"
         "b@c.io",
            false}, // a no-break space
        {"a\xE2\x80\x94"
         "b@c.io",
            false}, // an em dash
        {"a@b\xE2\x80\x93"
         "c.io",
            false}, // an en dash in the domain
        {"a\xE2\x82\xAC@b.io", false}, // the euro sign
        {"a\xE3\x80\x80@b.io", false}, // an ideographic space
        {"a\xFF@b.io", false}, {"a\xC3@b.io", false}, // a cut sequence
        {"a\xC0\xAE@b.io", false}, // an overlong dot
        {"a@b.i\xC3\xB3", false}, // the last label is ASCII letters only
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailValidator::IsEmailValid(c.Email), c.Valid) << c.Email;
}

} // namespace
} // namespace ruvo
