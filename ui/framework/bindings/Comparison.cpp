/*
 * Turns engine values into 64-bit integers and compares them, and tells from a declared type
 * whether such a reading is possible. ReadInteger works on a value at run time, while
 * HasIntegerReading answers the same question for a type before any value exists, so the kinds the
 * two accept have to stay in step.
 */
#include "ui/framework/bindings/Comparison.h"

#include <type_traits>
#include <typeinfo>
#include <variant>

namespace ruvo::ui {

const engine::EnumInfo& DescribeEnum(ComparisonType)
{
    // The names and numbers repeat the enumerators of ComparisonType and must change together with
    // them.
    static const engine::EnumInfo info {"ComparisonType", typeid(ComparisonType),
        {{"Equal", 0}, {"LessThan", 1}, {"GreaterThan", 2}, {"LessThanOrEqual", 3}, {"GreaterThanOrEqual", 4}}};
    return info;
}

std::optional<std::int64_t> ReadInteger(const engine::Value& value)
{
    if (const auto* enumeration = std::get_if<engine::EnumValue>(&value.Raw()))
        return enumeration->Number;
    return std::visit(
        [](const auto& stored) -> std::optional<std::int64_t> {
            using T = std::decay_t<decltype(stored)>;
            // In C++ bool counts as an integral type, so it is excluded by name; otherwise true
            // would read as 1.
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                // An unsigned value above 9223372036854775807 does not fit the signed result, so
                // it has no reading rather than turning negative.
                if constexpr (std::is_same_v<T, std::uint64_t>)
                    if (stored > static_cast<std::uint64_t>(INT64_MAX))
                        return std::nullopt;
                return static_cast<std::int64_t>(stored);
            } else {
                return std::nullopt;
            }
        },
        value.Raw());
}

bool Compare(std::int64_t value, std::int64_t target, ComparisonType comparison)
{
    switch (comparison) {
    case ComparisonType::Equal:
        return value == target;
    case ComparisonType::LessThan:
        return value < target;
    case ComparisonType::GreaterThan:
        return value > target;
    case ComparisonType::LessThanOrEqual:
        return value <= target;
    case ComparisonType::GreaterThanOrEqual:
        return value >= target;
    }
    return false;
}

bool HasIntegerReading(const engine::ValueType& type)
{
    using Kind = engine::Value::Kind;
    // The universal type passes because its values are checked one by one when they arrive.
    if (type.Enumeration || type.Name == "Value")
        return true;
    for (Kind kind :
        {Kind::Int8, Kind::UInt8, Kind::Int16, Kind::UInt16, Kind::Int32, Kind::UInt32, Kind::Int64, Kind::UInt64})
        if (type.Name == engine::Value::KindName(kind))
            return true;
    return false;
}

bool CanBeBoolean(const engine::ValueType& type)
{
    return type.Name == "Value" || type.Name == engine::Value::KindName(engine::Value::Kind::Bool);
}

} // namespace ruvo::ui
