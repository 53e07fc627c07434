#pragma once

// Buffs: the catalogue of buff definitions, the player's active buffs and the single-buff reply.

#include "core/common/messages/Response.h"
#include "core/common/messages/SignedDto.h"
#include "core/economy/LedgerEntryTypeDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One buff definition; permanent when it has no duration.
struct BuffDto : SignedDto {
    std::optional<std::string> Id;
    std::optional<std::string> CommodityKey;
    std::optional<std::string> Category;
    std::optional<std::string> Type;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<TimeSpan> Duration;
    std::optional<std::string> IconName;
    // Free attributes, carried only; a value may be absent.
    std::optional<std::map<std::string, std::optional<std::string>>> MetaData;
    std::optional<std::string> PluralName;
    std::optional<std::string> Group;
    std::int32_t Level = 0;
    std::optional<std::string> Signature;

    bool IsPermanent() const { return !Duration.has_value(); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BuffDto::Id), Field(2, &BuffDto::CommodityKey), Field(3, &BuffDto::Category),
            Field(4, &BuffDto::Type), Field(5, &BuffDto::Name), Field(6, &BuffDto::Description),
            Field(7, &BuffDto::Duration), Field(8, &BuffDto::IconName), Field(9, &BuffDto::MetaData),
            Field(10, &BuffDto::PluralName), Field(11, &BuffDto::Group), Field(12, &BuffDto::Level),
            Field(13, &BuffDto::Signature));
    }
};
RUVO_WIRE_DECLARE(547, BuffDto);
RUVO_WIRE_DECLARE(548, Response<BuffDto>);
RUVO_WIRE_DECLARE(1308, KeyValuePair<std::string, std::shared_ptr<BuffDto>>);

// The buff catalogue: buff id to definition, and its version.
struct BuffsManifest {
    std::optional<std::map<std::string, std::shared_ptr<BuffDto>>> Buffs;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BuffsManifest::Buffs), Field(2, &BuffsManifest::Version));
    }
};
RUVO_WIRE_DECLARE(549, BuffsManifest);
RUVO_WIRE_DECLARE(550, Response<BuffsManifest>);

// One active buff of the player; permanent when it has no expiry or expires at the last tick of
// 9999 (compared by ticks, whatever the kind).
struct UserBuffDto {
    std::optional<std::string> Id;
    std::optional<std::string> CommodityKey;
    std::optional<std::string> Category;
    std::optional<std::string> Type;
    std::shared_ptr<LedgerEntryTypeDto> LedgerEntryType;
    std::optional<DateTime> Expiry;

    bool IsPermanent() const { return !Expiry || *Expiry == DateTime::MaxValue(); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserBuffDto::Id), Field(2, &UserBuffDto::CommodityKey),
            Field(3, &UserBuffDto::Category), Field(4, &UserBuffDto::Type), Field(5, &UserBuffDto::LedgerEntryType),
            Field(6, &UserBuffDto::Expiry));
    }
};
RUVO_WIRE_DECLARE(551, UserBuffDto);
RUVO_WIRE_DECLARE(552, Response<UserBuffDto>);
RUVO_WIRE_DECLARE(553, Response<std::vector<std::shared_ptr<UserBuffDto>>>);

// One active buff with the server's time when it answered. No route answers it; it reads and writes
// like the other records.
struct UserBuffResponse {
    std::shared_ptr<UserBuffDto> UserBuff;
    DateTime CurrentServerTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserBuffResponse::UserBuff), Field(2, &UserBuffResponse::CurrentServerTime));
    }
};
RUVO_WIRE_DECLARE(554, UserBuffResponse);
RUVO_WIRE_DECLARE(555, Response<UserBuffResponse>);

} // namespace ruvo
