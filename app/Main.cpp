/*
 * Runs the host from command line to exit status. main parses the options, prepares the data
 * folder and the log, opens a window or picks an offscreen back end, and then builds the world,
 * the UI and the services on top of them. World::Run drives the frames, while signals reach it
 * through a flag that an input-phase hook turns into a quit. The services are shut down explicitly
 * after the run, and main's locals are then destroyed in reverse order of declaration, so whatever
 * a later object refers to must be declared before it.
 */
#include "BuildInfo.h"
#include "app/AppOptions.h"
#include "app/CompositionRoot.h"
#include "app/HostLog.h"
#include "app/HostScreenshots.h"
#include "app/StartUpTimeline.h"
#if RUVO_DEVELOPER
#include "app/automation/ScreenProbe.h"
#include "app/automation/ScriptedPlayer.h"
#endif
#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WindowRenderBackend.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Set by the signal handler and read by the input-phase hook in main. It is never cleared, so one
// signal is enough.
std::atomic<bool> g_quitSignalled = false;

// A signal can interrupt the program at almost any point, even inside the allocator or a logger,
// so nothing but the atomic store belongs here.
extern "C" void HandleQuitSignal(int)
{
    g_quitSignalled.store(true);
}

// The read-only assets ship beside the executable.
std::filesystem::path AssetFolder()
{
    // With the error code read_symlink does not throw. If the link cannot be read, the result is
    // the relative path "assets", which depends on the current directory; otherwise an executable
    // at /opt/ruvo/ruvo gives /opt/ruvo/assets.
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : executable.parent_path() / "assets";
}

// The window's screen: a phone shape (--device) or a plain screen of the asked size (--window).
ruvo::uikit::DesktopWindowOptions WindowOptions(const ruvo::app::AppOptions& options)
{
    ruvo::uikit::DesktopWindowOptions window;
    window.Title = "ruvo";
    window.ScreenWidth = options.WindowWidth;
    window.ScreenHeight = options.WindowHeight;
    // A profile that is found overrides the size set above, and only then are the dpi and the
    // insets set; without one they keep the defaults of DesktopWindowOptions.
    if (const auto* profile = ruvo::app::FindDeviceProfile(options.DeviceProfile)) {
        window.Title = std::string("ruvo (") + profile->Name + ")";
        window.ScreenWidth = profile->Width;
        window.ScreenHeight = profile->Height;
        window.Dpi = profile->Dpi;
        window.Insets.Top = profile->InsetTop;
        window.Insets.Bottom = profile->InsetBottom;
    }
    return window;
}

// Screenshots without a window are drawn by the software back end; the window's own back end keeps its pixels.
std::shared_ptr<ruvo::uikit::IRenderBackend> OffscreenBackend(const ruvo::app::AppOptions& options)
{
    // Null tells UiSystem to draw nowhere, so a run without a window pays for software drawing
    // only when it takes screenshots.
    if (options.ScreenshotFolder.empty())
        return nullptr;
    return std::make_shared<ruvo::app::HostScreenshots::OffscreenBackend>();
}

// The back end must be the one given to UiSystem, since the pictures come from what was drawn
// there. Null is returned when no folder was asked for.
std::unique_ptr<ruvo::app::HostScreenshots> StartScreenshots(ruvo::engine::World& world,
    const ruvo::app::AppOptions& options, std::shared_ptr<ruvo::uikit::IRenderBackend> backend)
{
    if (options.ScreenshotFolder.empty())
        return nullptr;
    return std::make_unique<ruvo::app::HostScreenshots>(
        world, std::move(backend), options.ScreenshotFolder, options.ScreenshotAt);
}

} // namespace

// Exit statuses: 2 for a command line that does not parse, 1 for a failed start or an unfinished
// scripted run, and 0 otherwise, including help and version.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ruvo::app::ParseAppOptions(args);
    if (!parsed.Options) {
        std::cerr << "ruvo: " << parsed.Error << "; try --help\n";
        return 2;
    }
    const auto& options = *parsed.Options;
    if (options.ShowHelp) {
        std::cout << ruvo::app::AppUsage();
        return 0;
    }
    // Printed on ordinary runs too; asking for the version just stops after this line.
    std::cout << "ruvo " << ruvo::build::Version << "\n";
    if (options.ShowVersion)
        return 0;

    ruvo::engine::WorldOptions worldOptions;
    worldOptions.Facts.PersistentDataPath = options.DataFolder.empty()
        ? ruvo::app::DefaultDataFolder(
            [](const char* name) { return std::getenv(name); }, std::filesystem::current_path())
        : std::filesystem::path(options.DataFolder);
    worldOptions.Facts.StreamingAssetsPath = AssetFolder();
    worldOptions.Facts.Version = ruvo::build::Version;
    if (options.Headless) {
        worldOptions.Facts.TargetFrameRate = 0;
        worldOptions.Facts.HasDisplay = false;
    }
    // Must come before the log is installed, because the log file lies in this folder. Until then
    // errors can go only to stderr.
    if (auto error = ruvo::app::PrepareDataFolder(worldOptions.Facts.PersistentDataPath); !error.empty()) {
        std::cerr << "ruvo: " << error << "\n";
        return 1;
    }
    const auto logFile = worldOptions.Facts.PersistentDataPath / ruvo::app::LogFileName;
    // A null path means no log file. The result stays in a local of main, declared before the
    // window and the world, so it outlives both.
    auto hostLog = ruvo::app::InstallHostLog(options.LogLevel, options.LogToFile ? &logFile : nullptr);
    if (!hostLog.Sink) {
        std::cerr << "ruvo: " << hostLog.Error << "\n";
        return 1;
    }
    auto log = ruvo::LogManager::Instance().GetLogger("Host");
    log->Info("data folder {0}, server {1}, {2}", worldOptions.Facts.PersistentDataPath.string(),
        options.ServerBaseUrl.empty() ? std::string("(configured environment)") : options.ServerBaseUrl,
        options.Headless     ? "headless"
            : options.Window ? "in a window"
                             : "paced at the display rate");
    log->Debug("assets " + worldOptions.Facts.StreamingAssetsPath.string() + ", log level "
        + ruvo::ToString(options.LogLevel) + (options.LogToFile ? ", log file " + logFile.string() : std::string()));

    // The display comes before the world and start-up: the screen manager measures the screen when it is created.
    std::unique_ptr<ruvo::uikit::DesktopWindow> window;
    // Shared by UiSystem and the screenshots. The window back end is built on *window, so the
    // window is declared first and destroyed last.
    std::shared_ptr<ruvo::uikit::IRenderBackend> backend;
    if (options.Window) {
        std::string error;
        window = ruvo::uikit::DesktopWindow::Open(WindowOptions(options), error);
        if (!window) {
            std::cerr << "ruvo: " << error << "\n";
            return 1;
        }
        backend = std::make_shared<ruvo::uikit::WindowRenderBackend>(*window);
        const auto& screen = ruvo::uikit::Screen::Facts();
        log->Info("window {0} x {1} ({2}), screen {3} x {4} at {5} dpi", window->PixelWidth(), window->PixelHeight(),
            window->RendererName(), screen.Width, screen.Height, screen.Dpi);
    } else {
        backend = OffscreenBackend(options);
    }

    // worldOptions is moved from here on, so its paths must be read before this line.
    ruvo::engine::World world(std::move(worldOptions));
    // The UI toolkit draws each frame into the window, or nowhere without one (the null back end), and the event
    // system dispatches the window's input in the frame's input phase.
    ruvo::uikit::UiSystem ui(world, backend);
    ruvo::uikit::EventSystem events(world, ui);
    // Stays empty without a window. Declared after the world and the event system it is attached
    // to, so it is destroyed before them.
    ruvo::engine::PhaseHook pumpWindow;
    if (window)
        pumpWindow = window->PumpEachFrame(world, events);
    // Before this point an interrupt has its default action and ends the process at once. From
    // here on it only sets the flag, so a signal that arrives while the services start waits for
    // the next input phase.
    std::signal(SIGINT, HandleQuitSignal);
    std::signal(SIGTERM, HandleQuitSignal);
    // The signal handler only sets a flag; the quit itself is asked for on the main thread. Closing the window asks
    // for the same quit.
    auto quitOnSignal = world.AddPhaseHook(ruvo::engine::FramePhase::Input, [&world] {
        // The flag stays set, so Quit is asked for again in each input phase until the run ends.
        if (g_quitSignalled.load())
            world.GetApplication().Quit();
    });

    ruvo::app::BootstrapOptions startUp;
    startUp.LogLevel = options.LogLevel;
    startUp.ServerUrl = options.ServerBaseUrl;
#if RUVO_DEVELOPER
    // Read before the services are built, so a bad certificate file ends the host with nothing to
    // shut down.
    if (!options.TrustedCaFile.empty()) {
        auto pem = ruvo::app::ReadTrustedCaFile(options.TrustedCaFile);
        if (!pem.Error.empty()) {
            std::cerr << "ruvo: " << pem.Error << "\n";
            return 1;
        }
        startUp.TrustedCertificatesPem = std::move(pem.Pem);
    }
#endif
    auto screenshots = StartScreenshots(world, options, backend);
    ruvo::app::CompositionRoot root(world, std::move(startUp));
#if RUVO_DEVELOPER
    // Set between construction and Start. With an autoplay account the scripted player stands in
    // for the person at the login screen.
    root.PresentsLoginScreen = options.AutoplayAccount.empty();
#endif
    if (!root.Start()) {
        // A failed Start is shut down as well. The error is read only afterwards, so ShutDown has
        // to leave it in place.
        root.ShutDown();
        std::cerr << "ruvo: " << root.Error() << "\n";
        return 1;
    }
    // HostWindowTest waits for this text in the output before it looks for the window, and later
    // checks for "services shut down"; change the wording in both places.
    log->Info("services started");
    // What follows the sequence of steps, moment by moment, at Debug.
    {
        auto& timeline = world.CreateGameObject("StartUpTimeline");
        // Start-up goes on to load scenes, and the timeline has to survive those loads.
        world.DontDestroyOnLoad(timeline);
        timeline.AddComponent<ruvo::app::StartUpTimeline>();
    }
#if RUVO_DEVELOPER
    // Not owned here: the component belongs to its game object. Null means that no scripted run
    // was asked for.
    ruvo::app::ScriptedPlayer* player = nullptr;
    if (!options.AutoplayAccount.empty()) {
        auto& object = world.CreateGameObject("ScriptedPlayer");
        world.DontDestroyOnLoad(object);
        player = &object.AddComponent<ruvo::app::ScriptedPlayer>();
        ruvo::app::ScriptedPlayerOptions playerOptions;
        playerOptions.Account = options.AutoplayAccount;
        playerOptions.Challenge = options.AutoplayChallenge;
        playerOptions.Games = options.AutoplayGames;
        playerOptions.ListRefresh = options.AutoplayListRefresh;
        player->Configure(std::move(playerOptions), std::cout);
    }
    std::unique_ptr<ruvo::app::ScreenProbe> probe;
    if (!options.ProbeFile.empty())
        probe = std::make_unique<ruvo::app::ScreenProbe>(world, options.ProbeFile);
#endif

    // Empty means that no frame limit is passed to Run; in Count mode a FrameCount of 300 passes
    // 300.
    std::optional<std::int64_t> frames;
    if (options.Frames == ruvo::app::AppOptions::FrameMode::Count)
        frames = options.FrameCount;
    auto result = world.Run(frames);
#if RUVO_DEVELOPER
    // A scripted run succeeds only when the player finished what it was asked for.
    const bool playerUnfinished = player && player->CurrentPhase() != ruvo::app::ScriptedPlayer::Phase::Done;
#endif
    // Runs while the world, UI and window still exist. The player's phase was read above, before
    // anything is taken down.
    root.ShutDown();
    log->Info("services shut down");
    log->Info("ran {0} frames", result.Frames);
#if RUVO_DEVELOPER
    // Decided only now, so that an unfinished script still gets a full shutdown and its log lines.
    if (playerUnfinished)
        return 1;
#endif
    return 0;
}
