#pragma once

// The integer comparisons that comparison bindings apply to a bound value.

#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"

#include <cstdint>
#include <optional>

namespace ruvo::ui {

enum class ComparisonType { Equal = 0, LessThan = 1, GreaterThan = 2, LessThanOrEqual = 3, GreaterThanOrEqual = 4 };
const engine::EnumInfo& DescribeEnum(ComparisonType);

// The value as an integer: any integer kind, or an enumeration by its number. Other values (none, bools, floating
// point numbers, texts) have no integer reading.
std::optional<std::int64_t> ReadInteger(const engine::Value& value);

// True only for the boolean true (the on/off rule of the enable, visibility and effect bindings).
inline bool IsBooleanTrue(const engine::Value& value)
{
    const bool* flag = value.TryGet<bool>();
    return flag && *flag;
}

// For the load-time check of bindings: members whose values have an integer reading (integer kinds, enumerations,
// or the universal value type, whose values are known only at run time), and members whose values can be the
// boolean true (bools and the universal type).
bool HasIntegerReading(const engine::ValueType& type);
bool CanBeBoolean(const engine::ValueType& type);

// Whether value stands in that relation to target; a comparison outside the enumeration is false.
bool Compare(std::int64_t value, std::int64_t target, ComparisonType comparison);

} // namespace ruvo::ui
