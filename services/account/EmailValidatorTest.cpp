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
        {"a@b.io", true},
        {"first.last+tag@mail.example.com", true},
        {"o'neil!#$%&*/=?^_{|}~`-@x-y.info", true},
        {"a@1.2.3.4", true},
        {"a@999.999.999.999", true},
        {"\xC3\xA9l\xC3\xA8"
         "ve@\xC3\xA9"
         "cole.fr",
            true},
        {"a@b.abcde", false},
        {"a@b.c", false},
        {"a@b.i0", false},
        {"a@io", false},
        {"a..b@c.io", false},
        {".a@c.io", false},
        {"a.@c.io", false},
        {"a@@c.io", false},
        {"a@b@c.io", false},
        {"@c.io", false},
        {"a@.io", false},
        {"a@b..io", false},
        {" a@b.io", false},
        {"a@b.io ", false},
        {"a b@c.io", false},
        {"a@1.2.3", false},
        {"a@1.2.3.4444", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailValidator::IsEmailValid(c.Email), c.Valid) << c.Email;
}

} // namespace
} // namespace ruvo
