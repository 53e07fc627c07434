#include "core/common/DeploymentSettings.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace ruvo {

namespace {

struct State {
    std::mutex Lock;
    bool Loaded = false;
    DeploymentSettings Settings;
    // The mask is read for every scrambled buffer, so it is also kept where a read takes no lock:
    // -1 while unknown.
    std::atomic<int> Mask {-1};
    std::atomic<bool> MaskKnown {false};
};

State& Shared()
{
    static State state;
    return state;
}

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

void InstallLocked(State& state, DeploymentSettings settings)
{
    state.Settings = std::move(settings);
    state.Loaded = true;
    state.Mask.store(state.Settings.ScrambleMask ? *state.Settings.ScrambleMask : -1, std::memory_order_release);
    state.MaskKnown.store(true, std::memory_order_release);
}

const DeploymentSettings& LoadedLocked(State& state)
{
    if (!state.Loaded)
        InstallLocked(state, DeploymentSettings::FromEnvironment());
    return state.Settings;
}

} // namespace

DeploymentSettings DeploymentSettings::FromEnvironment()
{
    DeploymentSettings settings;
    settings.SigningSecret = Variable(SigningSecretVariable);
    settings.DefaultSessionToken = Variable(DefaultSessionTokenVariable);
    if (const auto mask = Variable(ScrambleMaskVariable)) {
        std::string_view text = *mask;
        int base = 10;
        if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            text.remove_prefix(2);
            base = 16;
        }
        char* end = nullptr;
        const std::string digits(text);
        const long value = std::strtol(digits.c_str(), &end, base);
        if (digits.empty() || end != digits.c_str() + digits.size() || value < 0 || value > 255)
            throw std::invalid_argument(std::string(ScrambleMaskVariable) + " must be a number from 0 to 255");
        settings.ScrambleMask = static_cast<std::uint8_t>(value);
    }
    return settings;
}

void DeploymentSettings::Install(DeploymentSettings settings)
{
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    InstallLocked(state, std::move(settings));
}

DeploymentSettings DeploymentSettings::Current()
{
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    return LoadedLocked(state);
}

std::string DeploymentSettings::RequireSigningSecret()
{
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    const auto& settings = LoadedLocked(state);
    if (!settings.SigningSecret)
        throw MissingDeploymentSetting(
            std::string("request signing needs the shared secret; set ") + SigningSecretVariable);
    return *settings.SigningSecret;
}

std::string DeploymentSettings::RequireDefaultSessionToken()
{
    State& state = Shared();
    std::lock_guard lock(state.Lock);
    const auto& settings = LoadedLocked(state);
    if (!settings.DefaultSessionToken)
        throw MissingDeploymentSetting(std::string("request signing without a session needs the default token; set ")
            + DefaultSessionTokenVariable);
    return *settings.DefaultSessionToken;
}

std::uint8_t DeploymentSettings::RequireScrambleMask()
{
    State& state = Shared();
    if (state.MaskKnown.load(std::memory_order_acquire)) {
        const int mask = state.Mask.load(std::memory_order_acquire);
        if (mask >= 0)
            return static_cast<std::uint8_t>(mask);
    } else {
        std::lock_guard lock(state.Lock);
        LoadedLocked(state);
    }
    const int mask = state.Mask.load(std::memory_order_acquire);
    if (mask < 0)
        throw MissingDeploymentSetting(std::string("scrambling needs the mask; set ") + ScrambleMaskVariable);
    return static_cast<std::uint8_t>(mask);
}

namespace {

struct SdkConfigState {
    std::mutex Lock;
    bool Loaded = false;
    std::optional<std::string> Config;
};

SdkConfigState& SdkConfig()
{
    static SdkConfigState state;
    return state;
}

} // namespace

std::optional<std::string> DeploymentSettings::PlatformSdkConfig()
{
    auto& state = SdkConfig();
    std::lock_guard lock(state.Lock);
    if (!state.Loaded) {
        state.Config = Variable(PlatformSdkConfigVariable);
        state.Loaded = true;
    }
    return state.Config;
}

void DeploymentSettings::InstallPlatformSdkConfig(std::optional<std::string> config)
{
    auto& state = SdkConfig();
    std::lock_guard lock(state.Lock);
    state.Config = std::move(config);
    state.Loaded = true;
}

} // namespace ruvo
