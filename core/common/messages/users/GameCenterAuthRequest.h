#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The identity-verification values that Game Center issues for its signed-in player, and that
// player's name; carried to the server unchanged in a login or creation request. Signature and
// Salt are credentials: stored nowhere, shown nowhere in clear.
//
// The system's code never builds one field by field: it receives a finished record from the
// platform's sign-in service or reads one from a message. The platform layer and the readers fill
// the public members.
struct GameCenterAuthRequest {
    std::optional<std::string> PublicKeyUrl;
    std::optional<std::string> PlayerId;
    std::optional<std::string> BundleIdentifier;
    std::optional<std::string> Signature;
    std::optional<std::string> Salt;
    std::int64_t Timestamp = 0;
    std::optional<std::string> PlayerName;

    // The five verification strings are present and not empty and Timestamp is above 0.
    bool IsValid() const;

    // Six lines "label: value" (pluginKeyUrl, playerId, bundleIdentifier, signature, salt,
    // timestamp); the signature and the salt are masked; the player name is not part of it.
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using G = GameCenterAuthRequest;
        return Fields(Field(1, &G::PublicKeyUrl), Field(2, &G::PlayerId), Field(3, &G::BundleIdentifier),
            Field(4, &G::Signature), Field(5, &G::Salt), Field(6, &G::Timestamp), Field(7, &G::PlayerName));
    }
};
RUVO_WIRE_DECLARE(64, GameCenterAuthRequest);

} // namespace ruvo
