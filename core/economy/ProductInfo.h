#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A product description of the wire model, which the client carries and never reads. The price is
// an exact decimal; the banner type is written only when set.
struct ProductInfo {
    std::int32_t Id = 0;
    std::optional<std::string> Sku;
    std::optional<std::string> Title;
    std::optional<std::string> SubTitle;
    Decimal Price;
    std::int32_t Quantity = 0;
    std::optional<std::int32_t> BannerType;
    std::optional<std::string> BannerText;
    bool IsOnSale = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = ProductInfo;
        return Fields(Field(1, &P::Id), Field(2, &P::Sku), Field(3, &P::Title), Field(4, &P::SubTitle),
            Field(5, &P::Price), Field(6, &P::Quantity), Field(7, &P::BannerType), Field(8, &P::BannerText),
            Field(9, &P::IsOnSale));
    }
};
RUVO_WIRE_DECLARE(165, ProductInfo);

} // namespace ruvo
