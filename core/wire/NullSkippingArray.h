#pragma once

// NullSkippingArray: the wire's view of an array of records that may hold null places, for a record
// that presents its array through a Property. Writing gives one field per element that is present
// (the null places are skipped, so the elements after one move up when read back); reading appends
// each element read, as a new record, after everything the array already holds, null places included.
// An array with no present element writes nothing; a null array stays null until an element is read.
//
//   wire::NullSkippingArray<DieDto> DiceOnWire() const { return {dieDtos}; }
//   void SetDiceFromWire(wire::NullSkippingArray<DieDto> dice) { dieDtos = std::move(dice.Elements); }
//   ... Property(1, &RollDataDto::DiceOnWire, &RollDataDto::SetDiceFromWire)

#include "core/wire/Record.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::wire {

template<class T> struct NullSkippingArray {
    std::optional<std::vector<std::shared_ptr<T>>> Elements;
};

template<class T> struct Codec<NullSkippingArray<T>> {
    using Element = std::shared_ptr<T>;
    static constexpr bool Packable = false;
    static bool ShouldWrite(const NullSkippingArray<T>& value)
    {
        return value.Elements && std::any_of(value.Elements->begin(), value.Elements->end(), [](const Element& e) {
            return e != nullptr;
        });
    }
    static void Write(ProtoWriter& writer, std::uint32_t field, const NullSkippingArray<T>& value, FieldOptions options)
    {
        for (const Element& element : *value.Elements) {
            if (!element) {
                continue;
            }
            Codec<Element>::Write(writer, field, element, options);
            if (!writer.Ok()) {
                return;
            }
        }
    }
    static void Read(ProtoReader& reader, NullSkippingArray<T>& value, std::uint32_t field, FieldOptions options)
    {
        if (!value.Elements) {
            value.Elements.emplace();
        }
        Codec<Element>::Read(reader, value.Elements->emplace_back(), field, options);
    }
};

} // namespace ruvo::wire
