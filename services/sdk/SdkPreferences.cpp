/*
 * Keeps profile values encrypted in the preference store and opens them again. SetSealedString and
 * GetSealedString both take the store from SdkPreferences and the key from ProfileKey, and look
 * them up on each call, so a value opens only while the same key source is in use. Without a key,
 * a read gives no value and a write is skipped.
 */
#include "services/sdk/SdkPreferences.h"

#include "core/common/LogManager.h"
#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/World.h"
#include "services/core/OrvantaServices.h"
#include "services/core/PrivateFile.h"

#include <filesystem>
#include <memory>
#include <span>

namespace ruvo::sdk {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("PellidorProfile");
    return *logger;
}

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::optional<crypto::Aes256Key> ProfileKey()
{
    auto* world = engine::World::Current();
    const bool onDisk = world && !world->GetApplication().PersistentDataPath().empty()
        && OrvantaServices::IsFilePersistenceEnabled.load();
    if (!onDisk) {
        // Made once, at first need, and then shared by the whole process, so values sealed earlier
        // in memory mode still open; a new key on each call would lose them.
        static const crypto::Aes256Key memoryKey = crypto::NewAes256Key();
        return memoryKey;
    }
    const auto path = world->GetApplication().PersistentDataPath() / "PellidorProfile" / "Profile.key";
    return PrivateFile::LoadKey(path, true, Log());
}

} // namespace

engine::Preferences& SdkPreferences()
{
    if (auto* world = engine::World::Current())
        return world->GetPreferences();
    static const auto fallback = engine::Preferences::InMemory();
    return *fallback;
}

std::optional<std::string> GetSealedString(std::string_view key)
{
    auto& preferences = SdkPreferences();
    if (!preferences.HasKey(key))
        return std::nullopt;
    const auto sealed = crypto::Base64Decode(preferences.GetString(key));
    const auto profileKey = ProfileKey();
    if (!sealed || !profileKey)
        return std::nullopt;
    // The preference key must be the one given when sealing, as it is authenticated together with
    // the text.
    auto opened = crypto::AesGcmOpen(*profileKey, *sealed, Bytes(key));
    if (!opened)
        return std::nullopt;
    return std::string(opened->begin(), opened->end());
}

void SetSealedString(std::string_view key, std::string_view value)
{
    const auto profileKey = ProfileKey();
    if (!profileKey) {
        // Returning here leaves a value stored earlier under this key as it was.
        Log().Warn("No key for the profile; the value is not kept");
        return;
    }
    const auto sealed = crypto::AesGcmSeal(*profileKey, Bytes(value), Bytes(key));
    SdkPreferences().SetString(key, crypto::Base64Encode(sealed));
}

} // namespace ruvo::sdk
