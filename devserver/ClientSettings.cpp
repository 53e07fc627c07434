/*
 * Settles the deployment settings a server runs with and writes them, with its addresses, to the
 * client file. Loading takes a complete environment first, then a complete client file, and
 * otherwise makes random settings. It saves nothing itself: new settings last only once
 * WriteClientSettings has put them in the file, where the next start finds them. Settings from the
 * environment are written there too, so a later start without those variables goes on with the
 * same values.
 */
#include "devserver/ClientSettings.h"

#include "platform/crypto/HexDigit.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/SafeFile.h"
#include "platform/sdk/RelayPushService.h"
#include "services/app/AppConfig.h"
#include "services/realtime/PusherEndpoint.h"

#include <unistd.h>

#include <charconv>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ruvo::devserver {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Upper bound handed to the file read, far above the few short lines written below.
constexpr std::uint64_t MaxFileBytes = 64 * 1024;

// The text is twice as long as the byte count: 20 bytes give 40 hex digits.
std::string RandomHex(std::size_t bytes)
{
    std::vector<std::uint8_t> random(bytes);
    crypto::FillSecureRandom(random);
    return crypto::LowerHex(random);
}

// Accepts decimal or 0x-prefixed hex from 0 to 255: "31" and "0x1F" both give 31. "256", "-1",
// "12a" and empty text give nullopt. A bare "0x" is too short for the prefix rule, so it is read
// as decimal and fails at the x.
std::optional<std::uint8_t> ParseMask(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Comparing end with the end of the text rejects trailing characters, which from_chars alone
    // would accept.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// NAME=value lines; blank lines and "#" comments are skipped.
Values ReadValues(const std::filesystem::path& path)
{
    Values values;
    const auto bytes = engine::SafeFile::ReadRegularFile(path, MaxFileBytes);
    if (!bytes)
        return values;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const auto line = text.substr(start, end - start);
        // For a last line without a newline this puts start one past the size, which ends the
        // loop.
        start = end + 1;
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string_view::npos)
            continue;
        // Splits at the first '=', so a value may itself contain one. emplace keeps the first of
        // two lines with the same name.
        values.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return values;
}

// Writes a temporary file and renames it over the target, so a reader sees the old file or the
// complete new one, never a half-written one. If writing fails, the temporary file is removed and
// the old file stays as it was.
void WritePrivately(const std::filesystem::path& path, const std::string& text)
{
    const auto temporary = engine::SafeFile::TemporaryPathFor(path);
    const int fd = engine::SafeFile::CreateExclusive(temporary);
    try {
        engine::SafeFile::WriteAll(
            fd, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), temporary);
    } catch (...) {
        ::close(fd);
        std::filesystem::remove(temporary);
        throw;
    }
    ::close(fd);
    std::filesystem::rename(temporary, path);
    // The rename is a change to the folder, so the folder has to be synced for it to survive a
    // crash.
    engine::SafeFile::SyncFolder(path.parent_path());
}

} // namespace

DeploymentSettings LoadOrMakeDeploymentSettings(
    const std::filesystem::path& dataFolder, const std::function<const char*(const char*)>& lookup)
{
    // The order matters: the code below picks the secret, token and mask by index 0, 1 and 2.
    const char* names[] = {DeploymentSettings::SigningSecretVariable, DeploymentSettings::DefaultSessionTokenVariable,
        DeploymentSettings::ScrambleMaskVariable};
    std::vector<std::string> set, missing;
    for (const char* name : names) {
        // A variable set to an empty string counts as missing.
        const char* value = lookup(name);
        (value && *value ? set : missing).emplace_back(name);
    }
    DeploymentSettings settings;
    if (missing.empty()) {
        settings.SigningSecret = lookup(names[0]);
        settings.DefaultSessionToken = lookup(names[1]);
        settings.ScrambleMask = ParseMask(lookup(names[2]));
        // A bad mask in a complete environment stops the start instead of falling back to the data
        // folder.
        if (!settings.ScrambleMask)
            throw std::invalid_argument(std::string(names[2]) + " must be a number from 0 to 255");
        return settings;
    }
    if (!set.empty()) {
        std::string list;
        for (const auto& name : missing)
            list += (list.empty() ? "" : ", ") + name;
        throw MissingDeploymentSetting("the environment sets some of the deployment settings but not " + list
            + ": set all three, or none to use the ones kept in the data folder");
    }
    const auto path = dataFolder / ClientSettingsFileName;
    const auto kept = ReadValues(path);
    // An empty value counts as absent, which matches WriteClientSettings writing an unset setting
    // as an empty one.
    const auto find = [&](const char* name) -> std::optional<std::string> {
        auto found = kept.find(name);
        return found == kept.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
    };
    settings.SigningSecret = find(names[0]);
    settings.DefaultSessionToken = find(names[1]);
    const auto mask = find(names[2]);
    settings.ScrambleMask = mask ? ParseMask(*mask) : std::nullopt;
    if (settings.SigningSecret && settings.DefaultSessionToken && settings.ScrambleMask)
        return settings;
    // Having some lines but not three usable settings is an error, because making new ones would
    // silently replace the secret that existing clients sign with.
    if (!kept.empty())
        throw std::runtime_error(path.string() + " is damaged; remove it to make new deployment settings");
    // First start: settings of this server's own, 20 random bytes each as the client expects them, and a
    // mask that scrambles (0 would leave the bytes as they are).
    settings.SigningSecret = RandomHex(20);
    settings.DefaultSessionToken = RandomHex(20);
    std::uint8_t byte = 0;
    crypto::FillSecureRandom(std::span(&byte, 1));
    // Maps 0..254 to 1..255 and 255 back to 1, so the result is never 0 and still fits a byte.
    settings.ScrambleMask = static_cast<std::uint8_t>(byte % 255 + 1);
    return settings;
}

std::filesystem::path WriteClientSettings(const std::filesystem::path& dataFolder, const DeploymentSettings& settings,
    const std::string& baseUrl, const std::string& realtimeKey)
{
    const auto path = dataFolder / ClientSettingsFileName;
    const auto scheme = baseUrl.find("://");
    const auto host = baseUrl.substr(scheme == std::string::npos ? 0 : scheme + 3);
    std::string text = "# The settings of a ruvo client of this development server, rewritten at every start.\n"
                       "# Private (0600): it holds the request-signing secret. Load it in a shell with\n"
                       "#   set -a; . "
        + path.string() + "; set +a\n";
    text += std::string(DeploymentSettings::SigningSecretVariable) + "=" + settings.SigningSecret.value_or("") + "\n";
    text += std::string(DeploymentSettings::DefaultSessionTokenVariable) + "="
        + settings.DefaultSessionToken.value_or("") + "\n";
    // Written in decimal, which ParseMask reads back to the same number.
    text += std::string(DeploymentSettings::ScrambleMaskVariable) + "="
        + (settings.ScrambleMask ? std::to_string(*settings.ScrambleMask) : std::string()) + "\n";
    text += std::string(AppConfig::ProductionUrlVariable) + "=" + baseUrl + "\n";
    text += std::string(PusherEndpoint::DefaultHostVariable) + "=" + host + "\n";
    // The relay address is always wss, so a server on plain HTTP gets no relay line.
    if (baseUrl.starts_with("https://"))
        text += std::string(sdk::RelayPushService::UrlVariable) + "=wss://" + host + "/app/" + realtimeKey
            + "?protocol=7&client=ruvo-push\n";
    WritePrivately(path, text);
    return path;
}

} // namespace ruvo::devserver
