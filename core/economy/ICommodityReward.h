#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// Anything that shows as a reward: a commodity key, a quantity (which the reward flows may change,
// for instance to show a boost) and free metadata. Records that are rewards implement it, so the
// reward screens take any of them.
class ICommodityReward {
public:
    virtual ~ICommodityReward() = default;

    virtual const std::optional<std::string>& GetCommodityKey() const = 0;
    virtual std::int32_t GetQuantity() const = 0;
    virtual void SetQuantity(std::int32_t quantity) = 0;
    virtual const std::optional<std::map<std::string, std::string>>& GetMetadata() const = 0;

protected:
    ICommodityReward() = default;
    ICommodityReward(const ICommodityReward&) = default;
    ICommodityReward& operator=(const ICommodityReward&) = default;
};

} // namespace ruvo
