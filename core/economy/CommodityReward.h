#pragma once

#include "core/economy/ICommodityReward.h"
#include "core/wire/Decimal.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// A plain reward that client code builds to show a commodity: created empty, every part writable.
struct CommodityReward final : ICommodityReward {
    CommodityReward() = default;
    CommodityReward(std::optional<std::string> commodityKey, std::int32_t quantity)
        : CommodityKey(std::move(commodityKey))
        , Quantity(quantity)
    { }

    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::optional<std::map<std::string, std::string>> Metadata;

    const std::optional<std::string>& GetCommodityKey() const override { return CommodityKey; }
    std::int32_t GetQuantity() const override { return Quantity; }
    void SetQuantity(std::int32_t quantity) override { Quantity = quantity; }
    const std::optional<std::map<std::string, std::string>>& GetMetadata() const override { return Metadata; }
};

// A reward whose quantity is a decimal amount (the prizes of some events): shown through its conversion to a
// CommodityReward.
class ICommodityDecimalReward {
public:
    virtual ~ICommodityDecimalReward() = default;
    virtual const std::optional<std::string>& Key() const = 0;
    virtual Decimal Quantity() const = 0;

protected:
    ICommodityDecimalReward() = default;
    ICommodityDecimalReward(const ICommodityDecimalReward&) = default;
    ICommodityDecimalReward& operator=(const ICommodityDecimalReward&) = default;
};

} // namespace ruvo
