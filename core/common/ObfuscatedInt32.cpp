#include "core/common/ObfuscatedInt32.h"

#include "core/common/ObfuscatorUtility.h"

#include <cmath>
#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>

namespace ruvo {

namespace {
constexpr int MaxScrambleAttempts = 16;
} // namespace

ObfuscatedInt32& ObfuscatedInt32::operator=(std::int32_t value)
{
    // Above 2^22 a fraction close enough to 1 makes the sum round to the next integer, and the
    // stored form would read back as another number; such a draw is taken again. One in several
    // million draws does that, so a few tries always suffice.
    for (int attempt = 0; attempt < MaxScrambleAttempts; ++attempt) {
        const double scrambled = ObfuscatorUtility::ObfuscateValue(value);
        if (ObfuscatorUtility::UnobfuscateValue(scrambled) == value) {
            _scrambled = scrambled;
            return *this;
        }
    }
    throw std::logic_error("The random source keeps giving fractions that do not scramble the value");
}

std::int32_t ObfuscatedInt32::Value() const
{
    return std::isnan(_scrambled) ? 0 : ObfuscatorUtility::UnobfuscateValue(_scrambled);
}

std::ostream& operator<<(std::ostream& out, const ObfuscatedInt32& value)
{
    return out << value.Value();
}

} // namespace ruvo

namespace ruvo::wire {

void Codec<ObfuscatedInt32>::Write(ProtoWriter& writer, std::uint32_t field, const ObfuscatedInt32& value, FieldOptions)
{
    std::int32_t plain = 0;
    try {
        plain = value.Value();
    } catch (const std::exception& error) {
        writer.Fail(WireErrorKind::ScramblingUnavailable, std::string("Cannot unscramble a value: ") + error.what());
        return;
    }
    writer.WriteVarintField(field, static_cast<std::uint64_t>(static_cast<std::int64_t>(plain)));
}

void Codec<ObfuscatedInt32>::Read(ProtoReader& reader, ObfuscatedInt32& value, std::uint32_t field, FieldOptions)
{
    if (reader.LastWireType() != WireType::Varint) {
        reader.FailWireType(field);
        return;
    }
    // An int32 takes the low 32 bits of its varint, as the platform's reader does.
    const auto plain = static_cast<std::int32_t>(reader.ReadVarint());
    if (!reader.Ok())
        return;
    try {
        value = plain;
    } catch (const std::exception& error) {
        reader.Fail(WireErrorKind::ScramblingUnavailable, std::string("Cannot scramble a value: ") + error.what());
    }
}

} // namespace ruvo::wire
