#pragma once

// The small domain events through which screens tell each other about navigation, and the audio cues of
// navigation. All are plain records raised with DomainEvents::Raise and handled synchronously.

namespace ruvo::ui {

class ViewModel;

// Raised by the navigation stack after each change.
struct RootViewChangedEvent {
    int NewDepth = 0;
    ViewModel* NewView = nullptr; // the pushed view, or the top after a pop or removal
    bool IsNewViewIsolated = false;
    ViewModel* PoppedView = nullptr; // none on a push
    bool WasPoppedViewIsolated = false;
};

// The back key was pressed; raised before the stack's own back handling. A handler consumes the key by changing
// the stack.
struct HardwareBackEvent { };

struct ModalActiveEvent {
    bool IsActive = false;
};

struct RootViewBlockInputEvent {
    explicit RootViewBlockInputEvent(bool blockInput)
        : BlockInput(blockInput)
    { }
    bool BlockInput;
};

struct RootViewDidTransitionEvent {
    explicit RootViewDidTransitionEvent(bool transitionedIn)
        : TransitionedIn(transitionedIn)
    { }
    bool TransitionedIn;
};

// The root screen's tabs.
enum class RootScreens { MainLobby = 0, Goals = 1, Lobbies = 2, Pallos = 3, Store = 4 };

struct RootViewActivePageWillChangeEvent {
    RootScreens ActiveScreen = RootScreens::MainLobby;
    RootScreens PrevScreen = RootScreens::MainLobby;
};
struct RootViewActivePageChangedEvent {
    RootScreens ActiveScreen = RootScreens::MainLobby;
    RootScreens PrevScreen = RootScreens::MainLobby;
};
struct RootViewPageEnteredEvent {
    RootScreens ActiveScreen = RootScreens::MainLobby;
};
struct RootViewPageTransitionFinished {
    RootScreens ActiveScreen = RootScreens::MainLobby;
};

// Marker events; the two debug-console events keep one shared instance each.
struct OnDebugConsoleOpenEvent {
    static const OnDebugConsoleOpenEvent& Instance()
    {
        static const OnDebugConsoleOpenEvent instance;
        return instance;
    }
};
struct OnDebugConsoleClosedEvent {
    static const OnDebugConsoleClosedEvent& Instance()
    {
        static const OnDebugConsoleClosedEvent instance;
        return instance;
    }
};
struct OnTutorialWillTransitionOutEvent { };
struct StartStateMachineEvent { };

// Audio cues: the event-to-sound player plays what its table lists for each.
struct PopupAudioEvent {
    static const PopupAudioEvent& Instance()
    {
        static const PopupAudioEvent instance;
        return instance;
    }
};
struct ErrorAudioEvent {
    static const ErrorAudioEvent& Instance()
    {
        static const ErrorAudioEvent instance;
        return instance;
    }
};
// OnAudioEnabledChangedEvent {IsEnabled}, raised on every write of the sound setting, lives with the setting
// (services/app/AppConfig.h).

} // namespace ruvo::ui
