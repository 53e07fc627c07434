#pragma once

// The game's scenes, in code: each is a builder registered with the world under the scene's name.
//
// - "StartSceneSelector", the very first scene: only the start-scene selector, which loads "Start" (on every device
//   of this platform) as the only scene. The host makes the same choice through StartSceneSelector::Select.
// - "Start", the scene the host loads alone, before it runs the start-up sequence (whose forced aspect ratio needs
//   the main camera): the cameras (the main one and the two notch letterboxes) and the splash images, which load
//   "Shell" behind them from the first frame on and go once the main scenes are in.
// - "Shell": the scene loader with the authored list below, the main canvas with the placement points the main
//   scenes dock under ("Root", "Overlays", "Splash", "Popups", bottom to top), and the preloader on its own canvas
//   above them, and the in-app message loader.
// - The authored list: the root screen (importance 0), the overlays (with the pre-game intro's overlay) and the main
//   lobby (1, docked into the root's home page) load at once, blocking; the popups and the feature-lobby splash (2) in
//   the background; the push opt-in and countdown alert popups, the dynamic gameboard screen, the two in-app message
//   templates and the settings screen are lazy scenes, loaded when their view models are asked for.
// - Developer builds add "AdsTestHarness", the ads test screen on a canvas of its own; nothing opens it, a developer
//   loads it by name.
//
// Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <memory>
#include <vector>

namespace ruvo::shell {
struct SceneLoadingOptions;
}

namespace ruvo::ui::scenes {

struct SceneNames {
    static constexpr const char* StartSceneSelector = "StartSceneSelector";
    static constexpr const char* Start = "Start";
    static constexpr const char* Shell = "Shell";
    static constexpr const char* Root = "Root";
    static constexpr const char* Overlays = "Overlays";
    static constexpr const char* Popups = "Popups";
    static constexpr const char* SplashScreens = "SplashScreens";
    static constexpr const char* PushOptInPopup = "PushOptInPopup";
    static constexpr const char* CountdownAlertPopup = "CountdownAlertPopup";
    static constexpr const char* DynamicGameboard = "DynamicGameboard";
    static constexpr const char* ClassicGameboard = "ClassicGameboard";
    static constexpr const char* TutorialGameboard = "TutorialGameboard";
    static constexpr const char* GameModeEndGamePrompt = "GameModeEndGamePrompt";
    static constexpr const char* InviteSentPopup = "InviteSentPopup";
    static constexpr const char* HarvestBoard = "HarvestBoard";
    // The board's celebrations and prompts, loaded by the first of their events.
    static constexpr const char* GameplayPopups = "GameplayPopups";
    // Developer builds: the ads test harness, loaded by name only.
    static constexpr const char* AdsTestHarness = "AdsTestHarness";
};

class GameScenes {
public:
    // Registers every scene of the game with the world.
    static void Register(engine::World& world);
    // Registers the view models of the game's screens that scenes bind by name (after the UI framework's).
    static void RegisterTypes(engine::TypeRegistry& registry);
    // The scene loader's list, as authored.
    static std::vector<std::shared_ptr<shell::SceneLoadingOptions>> AuthoredSceneList();
    // The names of the scenes Register adds.
    static std::vector<std::string> Names();
};

} // namespace ruvo::ui::scenes
