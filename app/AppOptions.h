#pragma once

#include "core/common/LogLevel.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::app {

// When the host writes a screenshot: after frame N, when start-up is done (the preloader has finished), at each
// change of the navigation stack's top.
struct ScreenshotMoment {
    enum class Kind { Frame, StartupDone, RootViewChange };
    Kind When = Kind::StartupDone;
    std::int64_t Frame = 0; // with Kind::Frame
    bool operator==(const ScreenshotMoment&) const = default;
};
// "frame N" (or "frame:N"), "startup" or "root-view"; none for anything else.
std::optional<ScreenshotMoment> ParseScreenshotMoment(std::string_view text);

// What the `ruvo` host was asked to do on its command line.
struct AppOptions {
    enum class FrameMode { UntilQuit, Count };

    std::string DataFolder; // empty: the platform's application data folder
    std::string ServerBaseUrl; // empty: the configured server environment
    FrameMode Frames = FrameMode::UntilQuit;
    std::int64_t FrameCount = 0; // with FrameMode::Count
    // No display: frames are not paced to a display's rate but run as fast as their work allows.
    bool Headless = false;
    // A desktop window shows the screen and takes mouse, touch and keys (else no window: the null back end).
    bool Window = false;
    int WindowWidth = 540;
    int WindowHeight = 960;
    // With a window: the phone shape it shows (DeviceProfiles), empty for a plain screen of the window's size.
    std::string DeviceProfile;
    ruvo::LogLevel LogLevel = ruvo::LogLevel::Info;
    bool LogToFile = false; // also append the log to the data folder's log file
    // Developer builds: trust anchors (a PEM file) for a development server's certificate.
    std::string TrustedCaFile;
    // Developer builds: the scripted player's account (empty: nobody plays), the player it challenges
    // (empty: it only answers games) and how many games it starts.
    std::string AutoplayAccount;
    std::string AutoplayChallenge;
    int AutoplayGames = 1;
    // Developer builds: how often the scripted player asks for the games list while nothing is its to play; zero:
    // never (the opponent's moves come by push, the list is asked for only after the player's own turns).
    std::chrono::milliseconds AutoplayListRefresh {500};
    // Developer builds: a file kept up to date with the buttons and texts on the screen (ScreenProbe), empty: none.
    std::string ProbeFile;
    // Screenshots (PNG) of the screen into this folder (empty: none), at the moments of ScreenshotAt.
    std::string ScreenshotFolder;
    std::vector<ScreenshotMoment> ScreenshotAt;
    bool ShowVersion = false;
    bool ShowHelp = false;
};

// A phone shape for --device: the screen's pixels, its density and the insets of its safe area, upright.
struct DeviceProfile {
    const char* Name;
    int Width;
    int Height;
    float Dpi;
    int InsetTop;
    int InsetBottom;
};
const std::vector<DeviceProfile>& DeviceProfiles();
const DeviceProfile* FindDeviceProfile(std::string_view name);

struct AppOptionsResult {
    std::optional<AppOptions> Options;
    std::string Error; // one line, set when Options is empty
};

// Parses argv[1..] with getopt_long ("--name value", "--name=value", "--" ends the options); never
// throws and never exits, so that callers (and tests) decide what a bad option does. An option's
// value is never taken from a following option: "--data --headless" is a missing value.
// Not thread-safe (getopt keeps global state); the host parses once, on the main thread.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);

std::string AppUsage();

// "trace", "debug", "info", "warn", "error" or "fatal" (any case); empty for anything else.
std::optional<ruvo::LogLevel> ParseLogLevel(std::string_view text);

// Reads one environment variable: null when unset. The host passes std::getenv; tests pass a table.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The platform's application data folder: $XDG_DATA_HOME/ruvo, else $HOME/.local/share/ruvo (each
// only when absolute), else "ruvo-data" in `workingFolder`.
std::filesystem::path DefaultDataFolder(
    const EnvironmentLookup& environment, const std::filesystem::path& workingFolder);

// Makes sure `folder` is a data folder the host can use: creates it (and its parents) when missing,
// private to the user (0700; a folder that already exists keeps the modes its owner chose), and
// refuses a path that is not a folder or a folder the process cannot write to. Returns the error
// as one line, or empty.
std::string PrepareDataFolder(const std::filesystem::path& folder);

struct TrustedCaFileResult {
    std::string Pem;
    std::string Error; // one line, set on failure
};

// Reads a PEM file of trust anchors (at most 1 MiB, which holds any sensible chain); refuses a file
// that is not regular or holds no certificate.
TrustedCaFileResult ReadTrustedCaFile(const std::filesystem::path& file);

} // namespace ruvo::app
