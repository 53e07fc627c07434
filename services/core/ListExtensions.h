#pragma once

// Null-safe helpers over collections that may be absent.
//
// Managers often hold collections that stay absent until the server has answered; these helpers let
// them treat an absent collection as an empty one instead of testing for it at every use. A
// "nullable collection" is any of: a plain container (always present), a pointer to one, a
// std::optional of one, or a std::shared_ptr / std::unique_ptr to one. Main thread only, like the
// managers that use them; no state.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace ruvo {

namespace nullsafe_detail {

template<class T> struct IsNullableHolder : std::false_type { };
template<class T> struct IsNullableHolder<T*> : std::true_type {
    using Container = T;
};
template<class T> struct IsNullableHolder<std::optional<T>> : std::true_type {
    using Container = T;
};
template<class T> struct IsNullableHolder<std::shared_ptr<T>> : std::true_type {
    using Container = T;
};
template<class T, class D> struct IsNullableHolder<std::unique_ptr<T, D>> : std::true_type {
    using Container = T;
};

// The container behind a holder, or nullptr when the holder is empty.
template<class H> auto* CollectionOf(H& holder)
{
    using Plain = std::remove_cv_t<H>;
    if constexpr (IsNullableHolder<Plain>::value) {
        if constexpr (std::is_pointer_v<Plain>) {
            return holder;
        } else if constexpr (requires { holder.has_value(); }) {
            return holder ? &*holder : nullptr;
        } else {
            return holder.get();
        }
    } else {
        return &holder;
    }
}

template<class H> using ContainerOf = std::remove_pointer_t<decltype(CollectionOf(std::declval<H&>()))>;

template<class H> using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<ContainerOf<H>&>()))>;

// Whether an item that may itself be nullable holds a value.
template<class T> bool IsPresent(const T& item)
{
    if constexpr (IsNullableHolder<T>::value) {
        return static_cast<bool>(item);
    } else {
        return true;
    }
}

} // namespace nullsafe_detail

namespace ListExtensions {

template<class H> int NullSafeCount(const H& sequence)
{
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    return items ? static_cast<int>(std::distance(std::begin(*items), std::end(*items))) : 0;
}

template<class H, class Selector> int NullSafeCount(const H& sequence, Selector&& selector)
{
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    return items ? static_cast<int>(std::count_if(std::begin(*items), std::end(*items), selector)) : 0;
}

template<class H> bool NullSafeEmpty(const H& sequence)
{
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    return !items || std::begin(*items) == std::end(*items);
}

template<class H, class Selector> bool NullSafeEmpty(const H& sequence, Selector&& selector)
{
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    return !items || std::none_of(std::begin(*items), std::end(*items), selector);
}

template<class H> bool NullSafeAny(const H& sequence)
{
    return !NullSafeEmpty(sequence);
}

template<class H, class Selector> bool NullSafeAny(const H& sequence, Selector&& selector)
{
    return !NullSafeEmpty(sequence, std::forward<Selector>(selector));
}

// The collection itself, or a shared empty one when it is missing.
template<class H> const nullsafe_detail::ContainerOf<const H>& NullSafeEnumerable(const H& sequence)
{
    static const std::remove_cv_t<nullsafe_detail::ContainerOf<const H>> empty {};
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    return items ? *items : empty;
}

// The first count elements; none (not an empty list) when the sequence is missing.
template<class H>
std::optional<std::vector<nullsafe_detail::ElementOf<const H>>> NullSafeTake(const H& sequence, int count)
{
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    if (!items) {
        return std::nullopt;
    }
    std::vector<nullsafe_detail::ElementOf<const H>> taken;
    for (auto it = std::begin(*items); it != std::end(*items) && static_cast<int>(taken.size()) < count; ++it) {
        taken.push_back(*it);
    }
    return taken;
}

template<class H, class E> bool NullSafeContains(const H& list, const E& element)
{
    const auto* items = nullsafe_detail::CollectionOf(list);
    return items && std::find(std::begin(*items), std::end(*items), element) != std::end(*items);
}

template<class H> nullsafe_detail::ElementOf<const H> NullSafeElementAt(const H& list, int index)
{
    const auto* items = nullsafe_detail::CollectionOf(list);
    if (!items || index < 0 || index >= static_cast<int>(std::size(*items))) {
        return {};
    }
    return *std::next(std::begin(*items), index);
}

template<class H, class Match> nullsafe_detail::ElementOf<const H> NullSafeFind(const H& list, Match&& match)
{
    const auto* items = nullsafe_detail::CollectionOf(list);
    if (!items) {
        return {};
    }
    auto it = std::find_if(std::begin(*items), std::end(*items), match);
    return it == std::end(*items) ? nullsafe_detail::ElementOf<const H> {} : *it;
}

template<class H, class Match> int NullSafeFindIndex(const H& list, Match&& match)
{
    const auto* items = nullsafe_detail::CollectionOf(list);
    if (!items) {
        return -1;
    }
    auto it = std::find_if(std::begin(*items), std::end(*items), match);
    return it == std::end(*items) ? -1 : static_cast<int>(std::distance(std::begin(*items), it));
}

template<class H, class Match> bool NullSafeExists(const H& list, Match&& match)
{
    return NullSafeFindIndex(list, std::forward<Match>(match)) >= 0;
}

template<class H, class Match> int NullSafeRemoveAll(H& list, Match&& match)
{
    auto* items = nullsafe_detail::CollectionOf(list);
    if (!items) {
        return 0;
    }
    auto before = items->size();
    items->erase(std::remove_if(items->begin(), items->end(), match), items->end());
    return static_cast<int>(before - items->size());
}

template<class H> bool NullSafeRemoveFirst(H& list)
{
    auto* items = nullsafe_detail::CollectionOf(list);
    if (!items || items->empty()) {
        return false;
    }
    items->erase(items->begin());
    return true;
}

template<class H, class E> void NullSafeAdd(H& list, E&& item)
{
    auto* items = nullsafe_detail::CollectionOf(list);
    if (items && nullsafe_detail::IsPresent(item)) {
        items->push_back(std::forward<E>(item));
    }
}

template<class H, class O> void NullSafeAddRange(H& list, const O& other)
{
    auto* items = nullsafe_detail::CollectionOf(list);
    const auto* more = nullsafe_detail::CollectionOf(other);
    if (items && more) {
        items->insert(items->end(), std::begin(*more), std::end(*more));
    }
}

template<class H> void NullSafeClear(H& list, const std::function<void()>& onNull = {})
{
    auto* items = nullsafe_detail::CollectionOf(list);
    if (items) {
        items->clear();
    } else if (onNull) {
        onNull();
    }
}

// Shares rather than copies where one side adds nothing, so that a caller can tell by identity.
template<class E>
std::shared_ptr<std::vector<E>> NullSafeConcat(
    const std::shared_ptr<std::vector<E>>& list, const std::shared_ptr<std::vector<E>>& newList)
{
    bool listEmpty = NullSafeEmpty(list);
    bool newEmpty = NullSafeEmpty(newList);
    if (listEmpty && newEmpty) {
        return std::make_shared<std::vector<E>>();
    }
    if (newEmpty) {
        return list;
    }
    if (listEmpty) {
        return newList;
    }
    auto joined = std::make_shared<std::vector<E>>(*list);
    joined->insert(joined->end(), newList->begin(), newList->end());
    return joined;
}

// Takes out the element at oldIndex and inserts it at newIndex, counted after the removal.
template<class E> void MoveItem(std::vector<E>& list, int oldIndex, int newIndex)
{
    if (oldIndex < 0 || oldIndex >= static_cast<int>(list.size())) {
        throw std::out_of_range("oldIndex");
    }
    E item = std::move(list[static_cast<std::size_t>(oldIndex)]);
    list.erase(list.begin() + oldIndex);
    if (newIndex < 0 || newIndex > static_cast<int>(list.size())) {
        list.insert(list.begin() + oldIndex, std::move(item));
        throw std::out_of_range("newIndex");
    }
    list.insert(list.begin() + newIndex, std::move(item));
}

template<class H> std::vector<nullsafe_detail::ElementOf<const H>> TakeElements(const H& list, int count)
{
    auto taken = NullSafeTake(list, count);
    return taken ? std::move(*taken) : std::vector<nullsafe_detail::ElementOf<const H>> {};
}

template<class H, class E> int IndexOf(const H& list, const E& target)
{
    return NullSafeFindIndex(list, [&](const auto& element) { return element == target; });
}

// comparer answers whether two elements are equal; without one the element type's equality serves.
template<class H, class E, class Comparer> int IndexOf(const H& list, const E& target, Comparer&& comparer)
{
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Comparer>>) {
        return IndexOf(list, target);
    } else {
        if constexpr (std::is_constructible_v<bool, const Comparer&>) {
            if (!static_cast<bool>(comparer)) {
                return IndexOf(list, target);
            }
        }
        return NullSafeFindIndex(list, [&](const auto& element) { return comparer(element, target); });
    }
}

// The element with the greatest key; the earliest one wins on equal keys.
template<class H, class MapFunc>
nullsafe_detail::ElementOf<const H> MaxBy(const H& sequence, MapFunc&& mapFunc, bool defaultIfEmpty = false)
{
    const auto* items = nullsafe_detail::CollectionOf(sequence);
    if (!items) {
        throw std::invalid_argument("source");
    }
    auto it = std::begin(*items);
    if (it == std::end(*items)) {
        if (defaultIfEmpty) {
            return {};
        }
        throw std::logic_error("MaxBy has encountered an empty Enumerable. Please use the defaultIfEmpty parameter if "
                               "you want support for this.");
    }
    auto best = it;
    auto bestKey = mapFunc(*it);
    for (++it; it != std::end(*items); ++it) {
        auto key = mapFunc(*it);
        if (bestKey < key) {
            best = it;
            bestKey = std::move(key);
        }
    }
    return *best;
}

} // namespace ListExtensions
} // namespace ruvo
