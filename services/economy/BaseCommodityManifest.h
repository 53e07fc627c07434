#pragma once

// BaseCommodityManifest: every commodity of the last manifest that any commodity service loaded or set,
// as plain definitions, for code that does not know the game's definition type (the inventory's caps and
// recharge rules). Process-wide; main thread.

#include "core/economy/CommodityDto.h"

#include <map>
#include <memory>
#include <string>

namespace ruvo {

class BaseCommodityManifest {
public:
    BaseCommodityManifest() = delete;

    static std::shared_ptr<CommodityDto> GetCommodity(const std::string& key)
    {
        auto found = AllBaseCommodities().find(key);
        return found == AllBaseCommodities().end() ? nullptr : found->second;
    }
    static void AddCommodity(const std::string& key, std::shared_ptr<CommodityDto> commodity)
    {
        AllBaseCommodities().insert_or_assign(key, std::move(commodity));
    }
    static void Clear() { AllBaseCommodities().clear(); }

    static std::map<std::string, std::shared_ptr<CommodityDto>>& AllBaseCommodities()
    {
        static std::map<std::string, std::shared_ptr<CommodityDto>> commodities;
        return commodities;
    }
};

} // namespace ruvo
