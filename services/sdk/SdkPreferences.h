#pragma once

// The preference store of the platform SDK layer, and its sealed values.
//
// Personal data of the persisted profile (e-mail, names, the running payment total) never sits in the
// preference store in the clear: a sealed value is AES-256-GCM under this installation's key
// ("<data folder>/PellidorProfile/Profile.key", 0600; services/core/PrivateFile), with the preference key as
// associated data (a value copied to another key does not open), stored Base64-encoded under its key. A value
// that does not open (changed, another installation's, an older plain one) reads as absent. With file
// persistence off, or without a data folder, the key lives in memory for the process.
//
// Main thread.

#include "platform/engine/Preferences.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::sdk {

// The world's preference store; a process-wide in-memory one without a world.
engine::Preferences& SdkPreferences();

std::optional<std::string> GetSealedString(std::string_view key);
void SetSealedString(std::string_view key, std::string_view value);

} // namespace ruvo::sdk
