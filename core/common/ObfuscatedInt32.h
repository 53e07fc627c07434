#pragma once

// A signed 32-bit value that a record holds in memory only in its scrambled form: the quantities of
// line items and partial adjustments and the owned counts of an inventory, so that they cannot be
// found or changed by scanning memory for the plain number. Assigning a value stores
// ObfuscatorUtility::ObfuscateValue of it, reading returns UnobfuscateValue of what is stored, and
// a copy keeps the scrambled form as stored. Two values compare by their plain numbers.
//
// Scrambling needs the deployment's mask and the shared random source (IRandom in the service
// locator); without them assigning and reading throw (MissingDeploymentSetting, std::logic_error).
// A value that was never assigned reads 0 without needing either, so a default record can be built,
// compared and written anywhere.
//
// On the wire it is the plain int32 varint, written always; a missing mask or random source fails
// the write or read (WireErrorKind::ScramblingUnavailable) instead of escaping the codec.

#include "core/wire/Record.h"

#include <cstdint>
#include <iosfwd>
#include <limits>

namespace ruvo {

class ObfuscatedInt32 {
public:
    ObfuscatedInt32() = default;
    explicit ObfuscatedInt32(std::int32_t value) { *this = value; }

    ObfuscatedInt32& operator=(std::int32_t value);

    std::int32_t Value() const;
    operator std::int32_t() const { return Value(); }

    // The stored form (never the plain number, once assigned).
    double Scrambled() const { return _scrambled; }

    friend bool operator==(const ObfuscatedInt32& a, const ObfuscatedInt32& b) { return a.Value() == b.Value(); }
    friend std::ostream& operator<<(std::ostream& out, const ObfuscatedInt32& value);

private:
    // Not a number until assigned: no scrambled value is ever one.
    double _scrambled = std::numeric_limits<double>::quiet_NaN();
};

} // namespace ruvo

namespace ruvo::wire {

template<> struct Codec<ObfuscatedInt32> {
    static constexpr bool Packable = false;
    static constexpr WireType UsualWireType = WireType::Varint;
    static bool ShouldWrite(const ObfuscatedInt32&) { return true; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const ObfuscatedInt32& value, FieldOptions);
    static void Read(ProtoReader& reader, ObfuscatedInt32& value, std::uint32_t field, FieldOptions);
};

} // namespace ruvo::wire
