/*
 * Turns a bound value into a number by its stored type, with text parsing added only in AsFloat.
 */
#include "ui/bindings/NumericValues.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace ruvo::ui {

std::optional<double> NumberOf(const engine::Value& value)
{
    return std::visit(
        [](const auto& v) -> std::optional<double> {
            using T = std::decay_t<decltype(v)>;
            // A bool is arithmetic too, so true gives 1.
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(v);
            else
                return std::nullopt;
        },
        value.Raw());
}

float AsFloat(const engine::Value& value)
{
    // Must come first: NumberOf has no number for an empty value, which would end in the last
    // throw.
    if (value.IsNone())
        return 0;
    if (auto number = NumberOf(value))
        return static_cast<float>(*number);
    if (const auto* text = value.TryGet<std::string>()) {
        float parsed = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        // The whole text must be used up: "80" passes, "80px" throws.
        if (error == std::errc() && end == text->data() + text->size())
            return parsed;
        throw std::invalid_argument("\"" + *text + "\" is not a number");
    }
    throw std::invalid_argument("cannot read a " + value.TypeName() + " as a number");
}

} // namespace ruvo::ui
