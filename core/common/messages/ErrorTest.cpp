#include "core/common/messages/Error.h"

#include "core/common/errors/Errors.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(Error, NewErrorIsEmpty)
{
    const Error error;
    EXPECT_EQ(error.ErrorCode, 0);
    EXPECT_EQ(error.StatusCode, 0);
    EXPECT_FALSE(error.Message);
    EXPECT_FALSE(error.StackTrace);
}

TEST(Error, TextFormHasTwoPartsWithoutStackTraceAndThreeWithOne)
{
    struct Case {
        const char* name;
        Error error;
        const char* expected;
    };
    const Case cases[] = {
        {"catalogue entry", Error(*Errors::General::InternalServerError(), std::nullopt), "-1: Internal server error"},
        {"stack trace", Error(42, "Broken", 500, "at A\nat B"), "42: Broken\nat A\nat B"},
        {"empty stack trace", Error(42, "Broken", 500, ""), "42: Broken\n"},
        {"no message", Error(7, std::nullopt, 400), "7: "},
        {"no message, stack trace", Error(7, std::nullopt, 400, "trace"), "7: \ntrace"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error.ToString(), c.expected) << c.name;
}

TEST(Error, CopyingConstructorAppendsSupplementOnlyWhenItHasText)
{
    const ErrorPtr& entry = Errors::General::InvalidResponse();
    const std::optional<std::string_view> unchanged[] = {std::nullopt, std::string_view()};
    for (const auto& supplement : unchanged) {
        const Error copy(*entry, supplement);
        EXPECT_EQ(copy.Message, "Response type is not expected");
    }

    const Error withTrace(12, "Base", 409, "trace");
    const Error copy(withTrace, "more detail");
    EXPECT_EQ(copy.ErrorCode, 12);
    EXPECT_EQ(copy.StatusCode, 409);
    EXPECT_EQ(copy.StackTrace, "trace");
    EXPECT_EQ(copy.Message, "Base - more detail");
    EXPECT_EQ(withTrace.Message, "Base");

    const Error fromEntry(*entry, "Expected 2, found 3");
    EXPECT_EQ(fromEntry.Message, "Response type is not expected - Expected 2, found 3");
    EXPECT_EQ(entry->Message, "Response type is not expected");
}

TEST(Error, AnyStatusIntegerIsCarried)
{
    EXPECT_EQ(Error(1, "x", 999).StatusCode, 999);
    EXPECT_EQ(Error(1, "x", -3).StatusCode, -3);
}

TEST(Error, CloneKeepsTheSubtypeAndIsANewObject)
{
    FacebookError facebook;
    facebook.ErrorCode = 8000;
    facebook.Message = "Unknown Facebook Error";
    facebook.FacebookErrorCode = 190;
    const auto clone = CloneError(facebook);
    ASSERT_NE(clone.get(), &facebook);
    const auto* typed = dynamic_cast<const FacebookError*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->FacebookErrorCode, 190);
    EXPECT_EQ(typed->ToString(), "8000: Unknown Facebook Error");

    const auto plain = CloneError(*Errors::General::Unauthorized());
    EXPECT_EQ(dynamic_cast<const FacebookError*>(plain.get()), nullptr);
    EXPECT_NE(plain.get(), Errors::General::Unauthorized().get());
    EXPECT_EQ(plain->ErrorCode, -4);
}

} // namespace
} // namespace ruvo
