/*
 * Covers the array helpers, the CSV reader and the date helpers. The random tests use fixed seeds,
 * so their outcomes repeat from run to run and the thresholds cannot fail by chance. The other
 * tests compare against literal results chosen at the edges, such as a blank line or the last
 * second of year 9999.
 */
#include "core/common/ArrayExtensions.h"

#include "core/common/CSVHelper.h"
#include "core/common/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace ruvo {
namespace {

TEST(ArrayExtensions, ShuffleIsAReproducibleCopy)
{
    // Twenty distinct values have so many orders that a working shuffle is very unlikely to return
    // the original one or the same one for two seeds.
    std::vector<int> numbers(20);
    std::iota(numbers.begin(), numbers.end(), 0);
    const std::vector<int> original = numbers;

    const auto once = ArrayExtensions::ShuffleArray(numbers, 42);
    EXPECT_EQ(numbers, original); // the input is unchanged
    EXPECT_EQ(ArrayExtensions::ShuffleArray(numbers, 42), once);
    EXPECT_NE(once, original);
    EXPECT_NE(ArrayExtensions::ShuffleArray(numbers, 43), once);
    EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), original.begin()));

    // With fewer than two elements the swap loop never runs, so nothing is drawn.
    EXPECT_EQ(ArrayExtensions::ShuffleArray(std::vector<std::string> {"only"}, 7), std::vector<std::string> {"only"});
    EXPECT_TRUE(ArrayExtensions::ShuffleArray(std::vector<int> {}, 7).empty());
}

TEST(ArrayExtensions, RandomParameterAndSmallHelpers)
{
    RandomGenerator random(5);
    EXPECT_FALSE(RandomUtilities::ReturnRandomParameter(random, std::vector<int> {}).has_value());
    // 300 draws over three entries average 100 each, so a floor of 60 leaves room for spread. An
    // index outside the array would throw from at().
    std::vector<int> seen(3);
    for (int i = 0; i < 300; ++i)
        ++seen.at(
            static_cast<std::size_t>(*RandomUtilities::ReturnRandomParameter(random, std::vector<int> {0, 1, 2})));
    for (const int count : seen)
        EXPECT_GT(count, 60); // every entry is drawn

    int calls = 0;
    std::function<void(int, int)> add;
    ActionExtension::NullSafeInvoke(add, 1, 2); // no callback: nothing happens
    // Adding the arguments proves both were passed on: one call gives 1 + 2 = 3.
    add = [&calls](int a, int b) { calls += a + b; };
    ActionExtension::NullSafeInvoke(add, 1, 2);
    EXPECT_EQ(calls, 3);

    EXPECT_TRUE(StructExtensions::IsDefault(0));
    EXPECT_FALSE(StructExtensions::IsDefault(std::string("x")));
}

TEST(CSVHelper, SplitsLinesAndRejoinsAQuotedFieldWithAComma)
{
    // The first line ends in \r\n, the second is blank and yields no row, and the comma after
    // "last" yields an empty final field.
    const CSVHelper csv("a,\"b,c\",d\r\n\n\"whole\",\"e\"\nlast,\n", ",");
    const std::vector<std::vector<std::string>> expected = {{"a", "b,c", "d"}, {"whole", "e"}, {"last", ""}};
    EXPECT_EQ(csv.Rows(), expected);
}

TEST(DateTimeExtensions, MillisecondsTrimmingAndTheServersMaxValue)
{
    EXPECT_EQ(DateTimeExtensions::GetCurrentMilliseconds(DateTime(1970, 1, 1, 0, 0, 1, 250)), 1250);
    // The time is one tick after -1000 ms; the expected -999 shows the fraction is cut toward
    // zero, not rounded down.
    EXPECT_EQ(DateTimeExtensions::GetCurrentMilliseconds(DateTime(1969, 12, 31, 23, 59, 59, 0).AddTicks(1)), -999);
    const DateTime local(2024, 5, 6, 7, 8, 9, 321, DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::TrimMilliseconds(local), DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTimeExtensions::TrimMilliseconds(local).Kind(), DateTimeKind::Local);

    // Any fraction is ignored at the top: 23:59:59 already counts as the maximum, while
    // 23:59:58.999 does not.
    EXPECT_TRUE(DateTimeExtensions::IsServerMaxValue(DateTime::MaxValue()));
    EXPECT_TRUE(DateTimeExtensions::IsServerMaxValue(DateTime(9999, 12, 31, 23, 59, 59)));
    EXPECT_FALSE(DateTimeExtensions::IsServerMaxValue(DateTime(9999, 12, 31, 23, 59, 58, 999)));
}

} // namespace
} // namespace ruvo
