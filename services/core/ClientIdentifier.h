#pragma once

// ClientIdentifier: this installation's random client id, kept in the preference store and made on the
// first start, and whether the player is a temporary offline (guest) user. The request headers carry the
// id while that flag is set.
//
// Threads: loaded and set on the main thread; read on the worker as well (the request headers are built
// there), so both values are guarded.

#include <string>
#include <string_view>

namespace ruvo {

class ClientIdentifier {
public:
    ClientIdentifier() = delete;

    static constexpr std::string_view ClientIdPrefsKey = "Orvanta.ClientId";
    static constexpr std::string_view IsTempUserPrefsKey = "Orvanta.IsTempUser";

    // Loads the identity; makes and stores a new client id (32 lowercase hexadecimal digits from the
    // secure random generator) when the store has none. Called once by the services' start-up.
    static void Init();

    static std::string ClientId();
    // Changes only the value in memory.
    static void SetClientId(std::string clientId);

    static bool IsTemporaryOfflineUser();
    // Stores the flag and writes it to the preference store as 1 or 0.
    static void SetIsTemporaryOfflineUser(bool value);
};

} // namespace ruvo
