#pragma once

namespace ruvo {

// The server's experience settings: whether experience adds up across levels and where levels stop.
class IPlayerXpConfig {
public:
    virtual ~IPlayerXpConfig() = default;

    virtual bool GetUseCumulativeXp() const = 0;
    virtual bool GetCapAtLevel() const = 0;
    virtual bool GetCapAtMaxLevel() const = 0;

protected:
    IPlayerXpConfig() = default;
    IPlayerXpConfig(const IPlayerXpConfig&) = default;
    IPlayerXpConfig& operator=(const IPlayerXpConfig&) = default;
};

} // namespace ruvo
