/*
 * Checks the null-safe list helpers along with the dictionary, path and URI helpers. The list
 * tests run the same operations on absent and on present collections, so the two outcomes can be
 * compared. Several tests change one collection step by step, which makes the order of their
 * assertions matter. Edge cases such as an index equal to the size, equal keys and malformed
 * escapes are spelled out as exact results.
 */
#include "services/core/ListExtensions.h"
#include "services/core/DictionaryExtensions.h"
#include "services/core/PathExtensions.h"
#include "services/core/UriExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

using namespace ListExtensions;

TEST(ListExtensions, MissingCollectionsReadAsEmpty)
{
    // Three ways of being absent: an empty shared_ptr, an empty optional and a null raw pointer.
    // CollectionOf reduces each of them to nullptr.
    std::shared_ptr<std::vector<int>> missing;
    std::optional<std::vector<int>> absent;
    const std::vector<int>* none = nullptr;
    auto even = [](int v) { return v % 2 == 0; };

    EXPECT_EQ(NullSafeCount(missing), 0);
    EXPECT_EQ(NullSafeCount(absent, even), 0);
    EXPECT_TRUE(NullSafeEmpty(none));
    EXPECT_TRUE(NullSafeEmpty(missing, even));
    EXPECT_FALSE(NullSafeAny(absent));
    EXPECT_TRUE(NullSafeEnumerable(missing).empty());
    EXPECT_FALSE(NullSafeTake(missing, 2).has_value()); // none, not an empty list
    EXPECT_FALSE(NullSafeContains(absent, 1));
    // The fallback is a value-initialised element, so for int a result of 0 cannot be told from a
    // stored 0. NullSafeFindIndex avoids this by answering -1.
    EXPECT_EQ(NullSafeElementAt(missing, 0), 0);
    EXPECT_EQ(NullSafeFind(missing, even), 0);
    EXPECT_EQ(NullSafeFindIndex(missing, even), -1);
    EXPECT_FALSE(NullSafeExists(missing, even));
    EXPECT_EQ(NullSafeRemoveAll(missing, even), 0);
    EXPECT_FALSE(NullSafeRemoveFirst(absent));
    // Adding to an absent list drops the item; no list is created, as the check on missing shows.
    NullSafeAdd(missing, 1);
    NullSafeAddRange(missing, std::vector<int> {1});
    EXPECT_FALSE(missing);
    // The callback runs only when the collection is absent, not when it is present but empty.
    bool onNullRan = false;
    NullSafeClear(absent, [&] { onNullRan = true; });
    EXPECT_TRUE(onNullRan);
    EXPECT_TRUE(TakeElements(missing, 3).empty());
}

TEST(ListExtensions, PresentCollectionsBehaveLikeTheOrdinaryOperations)
{
    auto list = std::make_shared<std::vector<int>>(std::vector<int> {1, 2, 3, 4});
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(NullSafeCount(list), 4);
    EXPECT_EQ(NullSafeCount(list, even), 2);
    EXPECT_TRUE(NullSafeAny(list, even));
    EXPECT_TRUE(NullSafeEmpty(list, [](int v) { return v > 9; }));
    EXPECT_EQ(*NullSafeTake(list, 2), (std::vector<int> {1, 2}));
    EXPECT_TRUE(NullSafeContains(list, 3));
    EXPECT_EQ(NullSafeElementAt(list, 3), 4);
    // Index 4 equals the size and is the first one out of range; it gives the default element
    // instead of throwing.
    EXPECT_EQ(NullSafeElementAt(list, 4), 0);
    EXPECT_EQ(NullSafeElementAt(list, -1), 0);
    EXPECT_EQ(NullSafeFind(list, even), 2);
    EXPECT_EQ(NullSafeFindIndex(list, even), 1);
    // Removes 2 and 4 from the shared vector itself, so the following assertions start from {1,
    // 3}.
    EXPECT_EQ(NullSafeRemoveAll(list, even), 2);
    EXPECT_EQ(*list, (std::vector<int> {1, 3}));
    EXPECT_TRUE(NullSafeRemoveFirst(list));
    EXPECT_EQ(*list, (std::vector<int> {3}));

    std::vector<std::shared_ptr<int>> pointers;
    NullSafeAdd(pointers, std::shared_ptr<int> {}); // a missing item is not added
    NullSafeAdd(pointers, std::make_shared<int>(5));
    EXPECT_EQ(pointers.size(), 1U);
    // The predicate dereferences every element, which relies on the null pointer above having been
    // left out. No match gives an empty shared_ptr.
    EXPECT_EQ(NullSafeFind(pointers, [](const auto& p) { return *p == 6; }), nullptr);
}

TEST(ListExtensions, ConcatSharesTheSideThatAddsSomething)
{
    using List = std::shared_ptr<std::vector<int>>;
    List full = std::make_shared<std::vector<int>>(std::vector<int> {1});
    List other = std::make_shared<std::vector<int>>(std::vector<int> {2});
    List empty = std::make_shared<std::vector<int>>();
    // Comparing shared_ptrs compares addresses, so this proves that the same vector is handed back
    // and not an equal copy.
    EXPECT_EQ(NullSafeConcat(full, List {}), full);
    EXPECT_EQ(NullSafeConcat(empty, other), other);
    auto none = NullSafeConcat(List {}, empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // When neither side has elements the result is a new vector, so filling it later does not
    // change an input.
    EXPECT_NE(none, empty);
    auto joined = NullSafeConcat(full, other);
    EXPECT_EQ(*joined, (std::vector<int> {1, 2}));
    // Joining two filled lists copies the first before appending, so the input keeps its single
    // element.
    EXPECT_EQ(*full, (std::vector<int> {1}));
}

TEST(ListExtensions, ListHelpers)
{
    std::vector<std::string> letters {"a", "b", "c"};
    // Removing "a" leaves {"b", "c"}; index 2 is then the end of the shortened list, so "a" is
    // appended.
    MoveItem(letters, 0, 2);
    EXPECT_EQ(letters, (std::vector<std::string> {"b", "c", "a"}));
    EXPECT_THROW(MoveItem(letters, 3, 0), std::out_of_range);

    std::vector<int> three {1, 2, 3};
    EXPECT_EQ(TakeElements(three, 5), three);
    EXPECT_TRUE(TakeElements(three, 0).empty());

    EXPECT_EQ(IndexOf(letters, std::string("c")), 1);
    // The comparer ignores case, so "C" finds "c" at index 1 of {"b", "c", "a"}.
    EXPECT_EQ(IndexOf(letters, std::string("C"),
                  [](const std::string& a, const std::string& b) { return std::tolower(a[0]) == std::tolower(b[0]); }),
        1);
    // A nullptr comparer is accepted and falls back to the element type's own equality.
    EXPECT_EQ(IndexOf(letters, std::string("z"), nullptr), -1);

    struct Item {
        int Key;
        char Tag;
    };
    // Two items share the greatest key, 7. MaxBy replaces its best only for a strictly greater
    // key, so 'b' stays ahead of 'c'.
    std::vector<Item> items {{3, 'a'}, {7, 'b'}, {7, 'c'}};
    EXPECT_EQ(MaxBy(items, [](const Item& i) { return i.Key; }).Tag, 'b');
    std::vector<Item> noItems;
    // With the flag set, an empty list gives a value-initialised Item, whose Key is 0.
    EXPECT_EQ(MaxBy(
                  noItems, [](const Item& i) { return i.Key; }, true)
                  .Key,
        0);
    EXPECT_THROW(MaxBy(noItems, [](const Item& i) { return i.Key; }), std::logic_error);
    std::shared_ptr<std::vector<Item>> missing;
    // The flag covers an empty list only; an absent one throws even when it is set.
    EXPECT_THROW(MaxBy(
                     missing, [](const Item& i) { return i.Key; }, true),
        std::invalid_argument);
}

TEST(DictionaryExtensions, AddRangeAndRemovals)
{
    std::map<std::string, int> scores {{"a", 1}, {"b", 2}, {"c", 3}};
    // The predicate picks the keys to remove, not those to keep, so only "b" is left.
    DictionaryExtensions::RemoveAllByKey(scores, [](const std::string& k) { return k != "b"; });
    EXPECT_EQ(scores, (std::map<std::string, int> {{"b", 2}}));
    DictionaryExtensions::AddRange(scores, std::map<std::string, int> {{"d", 4}});
    DictionaryExtensions::RemoveAllByValue(scores, [](int v) { return v == 2; });
    EXPECT_EQ(scores, (std::map<std::string, int> {{"d", 4}}));
    // A key that is already present is an error; its value is not overwritten.
    EXPECT_THROW(DictionaryExtensions::AddRange(scores, std::map<std::string, int> {{"d", 5}}), std::invalid_argument);

    std::vector<int> list {1};
    DictionaryExtensions::AddRange(list, std::vector<int> {2, 3});
    EXPECT_EQ(list, (std::vector<int> {1, 2, 3}));
    std::shared_ptr<std::vector<int>> missing;
    // Caught by hand because the message is checked as well as the type; FAIL reports the case
    // where nothing is thrown.
    try {
        DictionaryExtensions::AddRange(missing, list);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AddRange has encountered an empty Collection.");
    }
    // An absent source has a message of its own, different from that of an absent target.
    try {
        DictionaryExtensions::AddRange(list, missing);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AddRange has encountered an empty Enumerable.");
    }
}

TEST(PathExtensions, CombineJoinsPartsVerbatim)
{
    EXPECT_EQ(PathExtensions::Combine({"/data", "RematchList-v1.dat"}), "/data/RematchList-v1.dat");
    // The separator is added even when a part already ends in one, so the slash is doubled.
    EXPECT_EQ(PathExtensions::Combine({"/data/", "x"}), "/data//x");
    EXPECT_EQ(PathExtensions::Combine(std::initializer_list<std::string_view> {}), "");
    // A missing part counts as empty text but keeps its separator: "a", "/", "", "/", "b".
    std::vector<std::optional<std::string>> withGap {"a", std::nullopt, "b"};
    EXPECT_EQ(PathExtensions::Combine(withGap), "a//b");
}

TEST(UriExtensions, QueryParametersInOrderDecoded)
{
    using P = UriExtensions::QueryParameter;
    struct Case {
        const char* Uri;
        std::vector<P> Expected;
    };
    // A key without "=" has no value, which differs from an empty one. Repeated keys are kept in
    // order, the empty piece in "&&" is skipped, only the first "=" splits, and the fragment is
    // cut off. "+" stays a plus sign, and the incomplete or invalid escapes "%zz" and "%4" are
    // left as written.
    const Case cases[] = {
        {"https://h/p?x=1&y&z=a%20b", {P {"x", "1"}, P {"y", std::nullopt}, P {"z", "a b"}}},
        {"https://h/p?a=1&a=2&&b=c=d#frag", {P {"a", "1"}, P {"a", "2"}, P {"b", "c=d"}}},
        {"https://h/p?k=a+b%zz%4", {P {"k", "a+b%zz%4"}}},
        {"https://h/p", {}},
        {"https://h/p?", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UriExtensions::GetQueryParameters(c.Uri), c.Expected) << c.Uri;
    }
}

} // namespace ruvo
