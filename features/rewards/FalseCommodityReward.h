#pragma once

// A reward shown in a reward list that grants nothing by itself (points of an event, shown with their icon).

#include "core/economy/ICommodityReward.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class FalseCommodityReward final : public ICommodityReward {
public:
    FalseCommodityReward(std::string key, std::shared_ptr<uikit::Sprite> image, std::int32_t quantity)
        : _key(std::move(key))
        , Image(std::move(image))
        , Quantity(quantity)
    { }

    const std::optional<std::string>& GetCommodityKey() const override { return _key; }
    std::int32_t GetQuantity() const override { return Quantity; }
    void SetQuantity(std::int32_t quantity) override { Quantity = quantity; }
    const std::optional<std::map<std::string, std::string>>& GetMetadata() const override { return _metadata; }

private:
    std::optional<std::string> _key;
    std::optional<std::map<std::string, std::string>> _metadata;

public:
    std::shared_ptr<uikit::Sprite> Image;
    std::int32_t Quantity = 0;
};

} // namespace ruvo::ui
