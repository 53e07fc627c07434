/*
 * Checks small helpers one group at a time: random draws, epoch milliseconds, collections, text,
 * structural comparison, tuples and validation results. Only the shuffle test uses a fixture,
 * because it reaches its generator through the process-wide service slot; the other tests build
 * their input locally and do not depend on each other's order. Inner, Outer, Base and Derived
 * serve the comparison test alone and expose their fields through StructuralMembers.
 */
#include "core/common/CollectionExtensions.h"
#include "core/common/CommonConstants.h"
#include "core/common/DateTimeExtensions.h"
#include "core/common/EngineRandomImpl.h"
#include "core/common/StringExtensions.h"
#include "core/common/StructuralComparison.h"
#include "core/common/Tuple.h"
#include "core/common/ValidationResult.h"
#include "core/common/messages/Error.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ruvo {
namespace {

using namespace ObjectExtensions;

class SharedRandomTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so GetService<IRandom> finds a registered generator.
    // Registering again replaces the earlier instance, which the slot retires rather than
    // destroys.
    void SetUp() override { CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>()); }
};

TEST(RandomGenerator, DoublesAreWholeMultiplesOfTheModulusStepBelowOne)
{
    RandomGenerator random(12345);
    for (int i = 0; i < 10000; ++i) {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // Scaling by Modulus must give back a whole number from 0 to Modulus - 1. The tolerance
        // absorbs the rounding of the floating-point product, which need not land exactly on the
        // integer.
        const double steps = d * RandomGenerator::Modulus;
        ASSERT_NEAR(steps, std::round(steps), 1e-6);
        ASSERT_LE(std::round(steps), RandomGenerator::Modulus - 1.0);
    }
}

TEST(RandomGenerator, OneSeedGivesOneSequenceAndBoundsHold)
{
    RandomGenerator a(7);
    RandomGenerator b(7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Next(1000), b.Next(1000));
    for (int i = 0; i < 1000; ++i) {
        const int v = a.Next(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
    }
    // An empty range is legal and yields its lower bound; only a negative bound or a maximum below
    // the minimum throws.
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(5, 5), 5);
    // The span here is 4294967295, which does not fit in a signed 32-bit integer, so the width
    // must be computed in a wider type. The upper bound stays exclusive.
    const int wide = a.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    EXPECT_THROW(a.Next(-1), std::invalid_argument);
    EXPECT_THROW(a.Next(3, 2), std::invalid_argument);
}

TEST(RandomGenerator, DrawsFromTwoThreadsAtOnceAreSafe)
{
    // Run under the thread sanitizer or ASan this shows the generator's own lock at work; without it
    // the shared state is a data race.
    RandomGenerator random(1);
    // Both threads share one generator through the reference capture. ASSERT_LT returns from the
    // lambda only, so after a failed draw the test still reaches join; destroying a joinable
    // std::thread would terminate the process.
    auto draw = [&] {
        for (int i = 0; i < 20000; ++i)
            ASSERT_LT(random.NextDouble(), 1.0);
    };
    std::thread other(draw);
    draw();
    other.join();
}

TEST_F(SharedRandomTest, ShufflePickAndNextBoolFollowTheirRules)
{
    const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = Shuffle(source);
    EXPECT_EQ(source, (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8}));
    // Multisets ignore order but count duplicates, so this proves that no element is lost or
    // repeated. The order itself is not checked, since a shuffle may return the source order.
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), std::multiset<int>(source.begin(), source.end()));
    EXPECT_EQ(Shuffle(std::vector<int> {}), std::vector<int> {});
    EXPECT_EQ(Shuffle(std::vector<int> {9}), std::vector<int> {9});
    EXPECT_FALSE(Shuffle(std::optional<std::vector<int>> {}).has_value());

    EXPECT_EQ(PickRandom(std::vector<std::shared_ptr<int>> {}), nullptr);
    EXPECT_EQ(PickRandom(std::vector<int> {42}), 42);

    auto& random = CommonServiceFactory::GetService<IRandom>().Random();
    // The chance runs from 0 to 100, and both ends must be certain. Repeating the draw gives a
    // wrong comparison at either boundary a chance to show.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(NextBool(random, 0));
        EXPECT_TRUE(NextBool(random, 100));
    }
}

TEST(DateTimeExtensions, EpochMsIsNeverNegativeAndReadsUnspecifiedAsLocal)
{
    EXPECT_EQ(DateTimeExtensions::EpochMs(CommonConstants::UnixEpoch), 0);
    // One hour before the epoch would be -3600000 ms; the result is clamped to 0.
    EXPECT_EQ(DateTimeExtensions::EpochMs(DateTime(1969, 12, 31, 23, 0, 0, 0, DateTimeKind::Utc)), 0);
    EXPECT_EQ(DateTimeExtensions::EpochMs(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)), 1000);
    EXPECT_EQ(DateTimeExtensions::EpochMs(DateTime(2024, 3, 1, 12, 0, 0, 250, DateTimeKind::Utc)), 1709294400250);
    // Counted in double precision (ticks times 0.0001) and then truncated: this far from the epoch,
    // 0.9999 ms short of the next millisecond already rounds up to it.
    const std::int64_t ticks = 17700000000009999;
    // Above 2^53 a double holds only even whole numbers, so 17700000000009999 ticks become
    // 17700000000010000, which times 0.0001 gives 1770000000001. The next check has the same 9999
    // extra ticks close to the epoch, where 0.9999 survives and truncates to 0.
    EXPECT_EQ(
        DateTimeExtensions::EpochMs(DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc)), 1770000000001);
    EXPECT_EQ(DateTimeExtensions::EpochMs(DateTime(DateTime::UnixEpochTicks + 9999, DateTimeKind::Utc)), 0);
    const DateTime local(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local);
    const DateTime unspecified(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Unspecified);
    // The two results are compared with each other, not with a fixed number, because the value of
    // a local time depends on the time zone of the machine.
    EXPECT_EQ(DateTimeExtensions::EpochMs(local), DateTimeExtensions::EpochMs(unspecified));
}

TEST(CollectionExtensions, DictionaryAndListHelpers)
{
    std::map<std::string, int> map;
    DictionaryExtensions::Set(map, "a", 1);
    DictionaryExtensions::Set(map, "a", 2);
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(map, "b", 5), 5);
    EXPECT_EQ(Get(map, "a", 5), 2);

    int calls = 0;
    auto bump = [&](int v) {
        ++calls;
        return v + 10;
    };
    // A missing key stores the given value 3 without calling the update function. The second call
    // finds 3 and stores bump(3) = 13.
    EXPECT_EQ(AddOrUpdate(map, "new", bump, 3), 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AddOrUpdate(map, "new", bump, 3), 13);
    EXPECT_EQ(map.at("new"), 13);

    const std::vector<int> array = {1, 2};
    EXPECT_EQ(Get(array, 1, 9), 2);
    EXPECT_EQ(Get(array, 2, 9), 9);
    // An index past the end yields the default, but a negative one is an error.
    EXPECT_THROW(Get(array, -1, 9), std::out_of_range);

    const std::vector<std::pair<int, int>> pairs = {{1, 1}, {1, 2}};
    // A repeated key is refused; the later pair does not overwrite the earlier one.
    EXPECT_THROW((ToDictionary<std::map<int, int>>(pairs)), std::invalid_argument);

    std::vector<int> list = {4, 5};
    EXPECT_EQ(EnumerableExtensions::RemoveFirst(list), 4);
    EXPECT_EQ(list, std::vector<int> {5});
    list.clear();
    EXPECT_THROW(EnumerableExtensions::RemoveFirst(list), std::out_of_range);

    const std::vector<std::string> words = {"apple", "avocado", "banana", "blueberry", "cherry"};
    // The first element of each key is kept, in source order: "avocado" shares 'a' with "apple"
    // and drops out.
    EXPECT_EQ(EnumerableExtensions::DistinctBy(words, [](const std::string& w) { return w[0]; }),
        (std::vector<std::string> {"apple", "banana", "cherry"}));

    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::optional<std::vector<int>> {}));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::vector<int> {}));
    EXPECT_TRUE(ConvertElementToList(std::shared_ptr<int> {}).empty());

    const std::vector<std::optional<std::string>> texts = {"a", std::nullopt, "b"};
    // A missing element counts as empty text and keeps its separators, whereas a missing list
    // gives no string at all.
    EXPECT_EQ(Join(texts, ", "), "a, , b");
    EXPECT_FALSE(Join(std::optional<std::vector<int>> {}, ",").has_value());
    EXPECT_EQ(AsString(std::shared_ptr<int> {}), "");
}

TEST(StringExtensions, EmailAddressesOfTheAcceptedShape)
{
    using StringExtensions::IsValidEmailAddress;
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"player@example.co", true},
        {"first.last@mail.example.com", true},
        {"a@example.com", true},
        {"ab-c_d@example.info", true},
        {"x@10.0.0.255", true},
        {"x@b.com", false}, // first domain label of one letter
        {"x@example.abcde", false}, // last label of five letters
        {"a+b@example.com", false},
        {"x@10.0.0.256", false},
        {"1@example.com", false}, // a single character must be a letter
        {"a..b@example.com", false},
        {"ab@example", false},
        {"ab@@example.com", false},
        {"@example.com", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmailAddress(c.Text), c.Valid) << c.Text;
    EXPECT_FALSE(IsValidEmailAddress(std::nullopt));
    // Long hostile input is answered at once (the check is linear).
    std::string hostile(200000, 'a');
    // The final '!' spoils the local part only after a long run of letters and several short
    // dotted labels, the sort of input on which a backtracking matcher retries many splits.
    hostile += ".a.a.a.a.a.a.a.a.a.a.a!";
    EXPECT_FALSE(IsValidEmailAddress(hostile + "@example.com"));
}

struct Inner {
    int Value = 0;
    // std::tie returns references, so listing the fields copies nothing.
    auto StructuralMembers() const { return std::tie(Value); }
};
struct Outer {
    std::string Name;
    std::vector<Inner> Items;
    std::optional<Inner> Maybe;
    auto StructuralMembers() const { return std::tie(Name, Items, Maybe); }
};
// The virtual destructor makes the type polymorphic, so a Derived can be told from a Base through
// a Base reference. Derived adds no field, which leaves the dynamic type as the only difference.
struct Base {
    virtual ~Base() = default;
    int Shared = 1;
    auto StructuralMembers() const { return std::tie(Shared); }
};
struct Derived : Base { };

TEST(StructuralComparison, ComparesByStructure)
{
    using StructuralComparison::AreEqual;
    EXPECT_FALSE(AreEqual(std::vector<int> {1, 2}, std::vector<int> {2, 1}));
    EXPECT_TRUE(AreEqual(std::vector<int> {1, 2}, std::vector<int> {1, 2}));
    std::unordered_map<std::string, int> first;
    first["x"] = 1;
    first["y"] = 2;
    std::unordered_map<std::string, int> second;
    second["y"] = 2;
    second["x"] = 1;
    // The entries were inserted in opposite orders; a map is compared by its keys and values,
    // unlike the vectors above, where order counts.
    EXPECT_TRUE(AreEqual(first, second));
    second["x"] = 3;
    EXPECT_FALSE(AreEqual(first, second));
    EXPECT_FALSE(AreEqual(std::int32_t {1}, std::int64_t {1}));
    // Unlike operator==, under which NaN differs from itself, the structural comparison treats two
    // NaNs as equal.
    EXPECT_TRUE(AreEqual(std::nan(""), std::nan("")));
    EXPECT_TRUE(AreEqual(std::shared_ptr<int> {}, std::shared_ptr<int> {}));
    EXPECT_FALSE(AreEqual(std::make_shared<int>(1), std::shared_ptr<int> {}));

    Outer a {"n", {{1}, {2}}, Inner {3}};
    Outer b = a;
    EXPECT_TRUE(AreEqual(a, b));
    b.Items[1].Value = 5;
    EXPECT_FALSE(AreEqual(a, b));
    b = a;
    b.Maybe.reset();
    EXPECT_FALSE(AreEqual(a, b));

    Base base;
    Derived derived;
    EXPECT_FALSE(AreEqual(static_cast<const Base&>(base), static_cast<const Base&>(derived)));
}

TEST(Tuple, EqualityAndHashFollowTheItems)
{
    Tuple<std::shared_ptr<int>, std::shared_ptr<int>> nulls;
    EXPECT_EQ(nulls.GetHashCode(), 3);
    auto a = Tuple<int, int>::Create(4, 6);
    Tuple b(4, 6);
    EXPECT_EQ(a, b);
    // In binary 100 xor 110 is 010, so the expected hash is 2.
    EXPECT_EQ(a.GetHashCode(), 4 ^ 6);
    b.Item2 = 7;
    EXPECT_NE(a, b);
}

TEST(ValidationResult, CollectsErrorsInOrder)
{
    auto result = ValidationResult::Success();
    EXPECT_TRUE(result.IsValid);
    // AddError returns the result itself, so calls chain. An Error adds only its message text to
    // Messages, not its code.
    result.AddError("first").AddError(Error(1, "second", 400));
    EXPECT_FALSE(result.IsValid);
    EXPECT_EQ(result.Messages, (std::vector<std::string> {"first", "second"}));
    // A new success starts empty, so the errors added above must not leak into a shared instance.
    EXPECT_TRUE(ValidationResult::Success().Messages.empty());
}

} // namespace
} // namespace ruvo
