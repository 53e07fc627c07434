#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::app {

// What the `ruvo` host was asked to do on its command line.
struct AppOptions {
    enum class FrameMode { UntilQuit, Count };

    std::string DataFolder; // empty: the platform's application data folder
    std::string ServerBaseUrl; // empty: the configured server environment
    FrameMode Frames = FrameMode::UntilQuit;
    std::int64_t FrameCount = 0; // with FrameMode::Count
    bool Headless = false;
    bool ShowVersion = false;
    bool ShowHelp = false;
};

struct AppOptionsResult {
    std::optional<AppOptions> Options;
    std::string Error; // set when Options is empty
};

// Parses argv[1..]; never throws and never exits, so that callers (and tests) decide what a bad option does.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);

std::string AppUsage();

} // namespace ruvo::app
