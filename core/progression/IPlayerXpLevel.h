#pragma once

#include <cstdint>

namespace ruvo {

// One level of the experience table: its number and the experience it takes.
class IPlayerXpLevel {
public:
    virtual ~IPlayerXpLevel() = default;

    virtual std::int32_t GetLevel() const = 0;
    virtual std::int64_t GetRequiredXp() const = 0;

protected:
    IPlayerXpLevel() = default;
    IPlayerXpLevel(const IPlayerXpLevel&) = default;
    IPlayerXpLevel& operator=(const IPlayerXpLevel&) = default;
};

} // namespace ruvo
