#pragma once

// SessionTokenStore: where the logged-in user's session token lives on the device. The token is a
// credential, so it stays out of the disk cache (whose files are only scrambled): it is sealed with
// AES-256-GCM under a key made for this installation from the secure random source, and both files are
// private to the user (mode 0600, in a folder of mode 0700):
//   "<data folder>/Session/SessionToken.key"  the 32-byte key
//   "<data folder>/Session/SessionToken.dat"  nonce, sealed user id and token, tag
// The user id is sealed with the token, so a token is never handed to another account's record. A file
// that is missing, changed or sealed under another key reads as no token (logged without its contents);
// a missing or damaged key file is replaced by a new key, which leaves any older token unreadable.
// Writes go to a temporary file that is synced and renamed over the old one.
//
// With file persistence off (OrvantaServices::IsFilePersistenceEnabled) the token is kept in memory only.
// Main thread; the files are a few dozen bytes, read and written on the calling thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class SessionTokenStore {
public:
    static constexpr std::string_view FolderName = "Session";
    static constexpr std::string_view KeyFileName = "SessionToken.key";
    static constexpr std::string_view TokenFileName = "SessionToken.dat";

    SessionTokenStore() = delete;

    // The token stored for that user; none when nothing is stored, it was stored for another user or
    // it cannot be read.
    static std::optional<std::string> Load(std::int32_t userId);
    // Replaces what is stored. An empty token clears the store.
    static void Save(std::int32_t userId, const std::string& token);
    // Forgets the token (the key stays).
    static void Clear();

    static std::string FolderPath();
};

} // namespace ruvo
