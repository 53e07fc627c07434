#pragma once

// What the start-up screens ask of screens and managers that are not built yet (the main lobby, the login
// screen, the navigation stack, onboarding, remote notifications). Each answer has a neutral default, given
// while its hook is empty; the owners set the hooks when they exist. Main thread.

#include <functional>
#include <optional>
#include <string>

namespace ruvo::shell {

struct StartupSeams {
    StartupSeams() = delete;

    // The main lobby is registered and reports its first content ready. Default: false.
    static inline std::function<bool()> IsMainLobbyContentReady;
    // No user is logged in and the login screen is registered and ready to show. Default: false.
    static inline std::function<bool()> IsLoginReadyToShow;
    // The names of the screens on the navigation stack. Default: empty (no stack).
    static inline std::function<std::string()> ViewsInStack;
    // The application was opened by tapping a remote notification. Default: false.
    static inline std::function<bool()> LaunchedAppFromRemoteNotification;
    // Onboarding holds the screen: the initial onboarding is not complete, a phase or the task list is open, or
    // the new-game overlay is on top of the navigation stack. Default: false.
    static inline std::function<bool()> IsOnboardingHoldingScreen;
    // The core-loop onboarding phase is complete; none while the onboarding manager does not exist.
    static inline std::function<std::optional<bool>()> HasCompletedCoreLoopOnboarding;

    // Ends start-up's critical section (the first-run flow no longer holds back start-up requests).
    static inline std::function<void()> EndCriticalSection;

    static bool MainLobbyContentReady() { return IsMainLobbyContentReady && IsMainLobbyContentReady(); }
    static bool LoginReadyToShow() { return IsLoginReadyToShow && IsLoginReadyToShow(); }
    static std::string NavigationContext() { return ViewsInStack ? ViewsInStack() : std::string(); }
    static bool OpenedFromRemoteNotification()
    {
        return LaunchedAppFromRemoteNotification && LaunchedAppFromRemoteNotification();
    }
    static bool OnboardingHoldsScreen() { return IsOnboardingHoldingScreen && IsOnboardingHoldingScreen(); }

    // Empties every hook (tests).
    static void Reset()
    {
        IsMainLobbyContentReady = nullptr;
        IsLoginReadyToShow = nullptr;
        ViewsInStack = nullptr;
        LaunchedAppFromRemoteNotification = nullptr;
        IsOnboardingHoldingScreen = nullptr;
        HasCompletedCoreLoopOnboarding = nullptr;
        EndCriticalSection = nullptr;
    }
};

} // namespace ruvo::shell
