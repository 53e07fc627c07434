#pragma once

// The deployment settings a development server signs and scrambles with, and the file that tells a
// client how to talk to it.
//
// The three settings (signing secret, default session token, scrambling mask) come from the
// environment when all three are set there. When none is set, the server uses the ones it keeps in
// its data folder, made at random on its first start, so that a server starts with nothing to set up.
// Some but not all of them set is a mistake worth stopping for (MissingDeploymentSetting, naming the
// missing ones).
//
// At every start the server writes DATA/client.env (0600): the three settings, the server URL, the
// realtime host and the push relay's URL as lines NAME=value, which a shell loads with `set -a; . DATA/client.env; set
// +a` before starting a client. The values stay in that private file: they are never printed or logged.

#include "core/common/DeploymentSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace ruvo::devserver {

inline constexpr const char* ClientSettingsFileName = "client.env";

// The settings to serve with: the environment's (read through `lookup`), or the data folder's, made
// there on first use. The folder must exist.
DeploymentSettings LoadOrMakeDeploymentSettings(
    const std::filesystem::path& dataFolder, const std::function<const char*(const char*)>& lookup);

// Writes DATA/client.env for a server listening at baseUrl ("https://127.0.0.1:PORT") whose realtime hub has the
// application key, and returns its path. Over TLS it also names the hub as the devices' push relay.
std::filesystem::path WriteClientSettings(const std::filesystem::path& dataFolder, const DeploymentSettings& settings,
    const std::string& baseUrl, const std::string& realtimeKey);

} // namespace ruvo::devserver
