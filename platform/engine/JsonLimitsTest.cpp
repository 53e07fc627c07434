#include "platform/engine/JsonLimits.h"

#include <gtest/gtest.h>

namespace ruvo::engine {
namespace {

TEST(JsonLimits, CountsOnlyBracketsOutsideStrings)
{
    const struct {
        const char* json;
        int maxDepth;
        bool within;
    } cases[] = {
        {"", 0, true}, {"{}", 1, true}, {"{}", 0, false}, {R"({"a":[{"b":1}]})", 3, true},
        {R"({"a":[{"b":1}]})", 2, false}, {R"([[], [], []])", 2, true}, // siblings do not add up
        {R"({"a":"[[[{{{"})", 1, true}, {R"({"a":"\"[[[{{{"})", 1, true}, // an escaped quote does not end the string
        {R"({"a":"\\"}[[)", 1, false}, // an escaped backslash does: the brackets after it count
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonNestingWithin(c.json, c.maxDepth), c.within) << c.json << " / " << c.maxDepth;
}

} // namespace
} // namespace ruvo::engine
