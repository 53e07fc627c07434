#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/progression/IPlayerXpConfig.h"
#include "core/progression/PlayerXpDto.h"
#include "core/progression/PlayerXpLevelDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The server's experience settings, sent with the level table; carried only.
struct PlayerXpServerConfig : IPlayerXpConfig {
    PlayerXpServerConfig() = default;
    PlayerXpServerConfig(const PlayerXpServerConfig&) = default;
    PlayerXpServerConfig& operator=(const PlayerXpServerConfig&) = default;
    ~PlayerXpServerConfig() override = default;

    bool UseCumulativeXp = false;
    bool CapAtLevel = false;
    bool CapAtMaxLevel = false;
    std::optional<std::string> CommodityKey;

    bool GetUseCumulativeXp() const override { return UseCumulativeXp; }
    bool GetCapAtLevel() const override { return CapAtLevel; }
    bool GetCapAtMaxLevel() const override { return CapAtMaxLevel; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = PlayerXpServerConfig;
        return Fields(Field(1, &C::UseCumulativeXp), Field(2, &C::CapAtLevel), Field(3, &C::CapAtMaxLevel),
            Field(4, &C::CommodityKey));
    }
};
RUVO_WIRE_DECLARE(460, PlayerXpServerConfig);

// The level table by level number, generic in the record of a level; the model holds one instance.
template<class T> struct PlayerXpLevelManifestResponse {
    // An entry whose level is absent writes only its key.
    std::optional<std::map<std::int32_t, std::shared_ptr<T>>> Levels;
    std::optional<std::string> Variant;
    std::optional<std::string> Version;
    std::shared_ptr<PlayerXpServerConfig> ServerConfig;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = PlayerXpLevelManifestResponse;
        return Fields(Field(1, &M::Levels), Field(2, &M::Variant), Field(3, &M::Version), Field(4, &M::ServerConfig));
    }
};
RUVO_WIRE_DECLARE(456, PlayerXpLevelManifestResponse<PlayerXpLevelDto>);
RUVO_WIRE_DECLARE(457, Response<PlayerXpLevelManifestResponse<PlayerXpLevelDto>>);
RUVO_WIRE_DECLARE(1301, KeyValuePair<std::int32_t, std::shared_ptr<PlayerXpLevelDto>>);

// The reply to a level-up: the experience state and the inventory transaction.
struct PlayerXpLevelUpResponse {
    std::shared_ptr<PlayerXpDto> Status;
    std::shared_ptr<InventoryTransactionResponse> Inventory;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PlayerXpLevelUpResponse::Status), Field(2, &PlayerXpLevelUpResponse::Inventory));
    }
};
RUVO_WIRE_DECLARE(458, PlayerXpLevelUpResponse);
RUVO_WIRE_DECLARE(459, Response<PlayerXpLevelUpResponse>);

} // namespace ruvo
