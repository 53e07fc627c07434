#pragma once

// The file names of the five sizes of an event currency's inline icon inside its downloadable content item, from
// extra small to extra large: the order in which the commodity asset manager fetches them.

#include <array>
#include <string_view>

namespace ruvo::ui::CommodityConstantStrings {

inline constexpr std::string_view CurrencyImageExtraSmall = "flat_icon_xs.png";
inline constexpr std::string_view CurrencyImageSmall = "flat_icon_s.png";
inline constexpr std::string_view CurrencyImageMedium = "flat_icon_m.png";
inline constexpr std::string_view CurrencyImageLarge = "flat_icon_l.png";
inline constexpr std::string_view CurrencyImageExtraLarge = "flat_icon_xl.png";
inline constexpr std::array<std::string_view, 5> CurrencyImageStrings {
    CurrencyImageExtraSmall, CurrencyImageSmall, CurrencyImageMedium, CurrencyImageLarge, CurrencyImageExtraLarge};

} // namespace ruvo::ui::CommodityConstantStrings
