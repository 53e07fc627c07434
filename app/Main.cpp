#include "BuildInfo.h"
#include "app/AppOptions.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "services/core/OrvantaServicesHost.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::atomic<bool> g_quitSignalled = false;

extern "C" void HandleQuitSignal(int)
{
    g_quitSignalled.store(true);
}

// The platform's application data folder: $XDG_DATA_HOME/ruvo, else ~/.local/share/ruvo.
std::filesystem::path DefaultDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "ruvo";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "ruvo";
    return std::filesystem::current_path() / "ruvo-data";
}

// The read-only assets ship beside the executable.
std::filesystem::path AssetFolder()
{
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : executable.parent_path() / "assets";
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ruvo::app::ParseAppOptions(args);
    if (!parsed.Options) {
        std::cerr << "ruvo: " << parsed.Error << "\n" << ruvo::app::AppUsage();
        return 2;
    }
    const auto& options = *parsed.Options;
    if (options.ShowHelp) {
        std::cout << ruvo::app::AppUsage();
        return 0;
    }
    std::cout << "ruvo " << ruvo::build::Version << "\n";
    if (options.ShowVersion)
        return 0;

    ruvo::engine::WorldOptions worldOptions;
    worldOptions.Facts.PersistentDataPath
        = options.DataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(options.DataFolder);
    worldOptions.Facts.StreamingAssetsPath = AssetFolder();
    worldOptions.Facts.Version = ruvo::build::Version;
    std::error_code error;
    const bool created = std::filesystem::create_directories(worldOptions.Facts.PersistentDataPath, error);
    if (error) {
        std::cerr << "ruvo: cannot create the data folder " << worldOptions.Facts.PersistentDataPath << ": "
                  << error.message() << "\n";
        return 1;
    }
    // The data folder holds session files; keep it private to the user. Only a folder made here is
    // narrowed: an existing one named with --data (say, a shared folder) keeps the modes its owner chose.
    if (created)
        std::filesystem::permissions(worldOptions.Facts.PersistentDataPath, std::filesystem::perms::owner_all,
            std::filesystem::perm_options::replace, error);

    ruvo::engine::World world(std::move(worldOptions));
    std::signal(SIGINT, HandleQuitSignal);
    std::signal(SIGTERM, HandleQuitSignal);
    // The signal handler only sets a flag; the quit itself is asked for on the main thread.
    auto quitOnSignal = world.AddPhaseHook(ruvo::engine::FramePhase::Input, [&world] {
        if (g_quitSignalled.load())
            world.GetApplication().Quit();
    });

    ruvo::OrvantaServicesHost services(world, options.ServerBaseUrl);
    ruvo::engine::Console::Log("ruvo: services started");

    std::optional<std::int64_t> frames;
    if (options.Frames == ruvo::app::AppOptions::FrameMode::Count)
        frames = options.FrameCount;
    auto result = world.Run(frames);
    services.ShutDown();
    ruvo::engine::Console::Log("ruvo: services shut down");
    ruvo::engine::Console::Log("ruvo: ran " + std::to_string(result.Frames) + " frames");
    return 0;
}
