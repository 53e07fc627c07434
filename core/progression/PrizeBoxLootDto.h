#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One possible loot line of a prize box type. A key that begins with "PrizeBox." names another type
// (the rest is its Id), whose lines the scratcher screens expand it into.
//
// Min, Max and Chance are never held in plain form: each is kept as the value scrambler's form of a
// 32-bit integer (ObfuscatorUtility) and unscrambled on every read, so a line in memory does not show
// them. Chance keeps hundredths of a percent, cut toward zero (12.345 reads back as 12.34); hundredths
// outside the 32-bit range are refused with std::overflow_error, which fails the read of a message
// that holds them. Setting draws from the shared random source, which is safe on the worker.
struct PrizeBoxLootDto {
    std::optional<std::string> CommodityKey;
    std::optional<std::string> OverlayPath;

    std::int32_t Min() const;
    void SetMin(std::int32_t value);
    std::int32_t Max() const;
    void SetMax(std::int32_t value);
    // The likelihood of the line, in percent.
    Decimal Chance() const;
    void SetChance(Decimal value);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using L = PrizeBoxLootDto;
        return Fields(Field(1, &L::CommodityKey), Property(2, &L::Min, &L::SetMin), Property(3, &L::Max, &L::SetMax),
            Field(4, &L::OverlayPath), Property(5, &L::Chance, &L::SetChance));
    }

private:
    // Absent until set: a line never given a number reads it as 0 (and so writes 0), without needing
    // the scrambler.
    std::optional<double> _min;
    std::optional<double> _max;
    std::optional<double> _chanceHundredths;
};
RUVO_WIRE_DECLARE(441, PrizeBoxLootDto);

} // namespace ruvo
