#pragma once

#include <cstdint>

namespace ruvo {

// A player's experience values: the level reached and the experience gathered.
class IPlayerXpState {
public:
    virtual ~IPlayerXpState() = default;

    virtual std::int32_t GetLevel() const = 0;
    virtual void SetLevel(std::int32_t level) = 0;
    virtual std::int64_t GetXp() const = 0;
    virtual void SetXp(std::int64_t xp) = 0;

protected:
    IPlayerXpState() = default;
    IPlayerXpState(const IPlayerXpState&) = default;
    IPlayerXpState& operator=(const IPlayerXpState&) = default;
};

} // namespace ruvo
