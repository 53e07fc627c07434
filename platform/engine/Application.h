#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ruvo::engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the host tells the world about the application; tests fill it with a temporary folder and made-up values.
struct ApplicationFacts {
    std::filesystem::path PersistentDataPath; // the application data folder (writable, private to the user)
    std::filesystem::path StreamingAssetsPath; // the read-only asset folder shipped with the application
    std::string Platform = "Linux";
    std::string Version = "0.0.0";
    NetworkReachability InternetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int TargetFrameRate = 60; // frames per second of World::Run; 0 or less: as fast as possible
    // False for a headless host: no window, so no camera and no screen is ever shown. What only a screen
    // would do is then expected not to happen, and is not reported as a fault.
    bool HasDisplay = true;
};

// Application facts and state of one world. Pause and focus changes and the quit request may come from any thread
// (an OS callback, a signal handler through RequestQuit); pause and focus reach the components at the start of the
// next frame, in the order they were reported.
class Application {
public:
    explicit Application(ApplicationFacts facts);

    const std::filesystem::path& PersistentDataPath() const { return _facts.PersistentDataPath; }
    const std::filesystem::path& StreamingAssetsPath() const { return _facts.StreamingAssetsPath; }
    const std::string& Platform() const { return _facts.Platform; }
    const std::string& Version() const { return _facts.Version; }

    NetworkReachability InternetReachability() const { return _reachability.load(); }
    void SetInternetReachability(NetworkReachability reachability) { _reachability.store(reachability); }

    bool HasDisplay() const { return _facts.HasDisplay; }
    // The host decides before the first frame (tests also between frames).
    void SetHasDisplay(bool hasDisplay) { _facts.HasDisplay = hasDisplay; }
    int TargetFrameRate() const { return _targetFrameRate.load(); }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate.store(framesPerSecond); }

    // State as last delivered to the components (main thread).
    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }

    // Reports that the OS paused or resumed, focused or unfocused the application.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    // Opens an address in the system browser through the handler a device build sets; without one the address is
    // only remembered (headless). Main thread.
    std::function<void(const std::string&)> OpenUrlHandler;
    void OpenURL(const std::string& url)
    {
        _lastOpenedUrl = url;
        if (OpenUrlHandler)
            OpenUrlHandler(url);
    }
    const std::string& LastOpenedUrl() const { return _lastOpenedUrl; }

    // Asks the frame loop to end after the current frame. Lock-free, so a signal handler may call it.
    void Quit() { _quitRequested.store(true); }
    bool IsQuitRequested() const { return _quitRequested.load(); }

    struct Notification {
        enum class Kind { Pause, Focus } Type;
        bool Value;
    };
    // Takes the notifications reported since the last call and records them as the current state (frame loop only).
    std::vector<Notification> TakeNotifications();

private:
    ApplicationFacts _facts;
    std::atomic<NetworkReachability> _reachability;
    std::atomic<int> _targetFrameRate;
    std::atomic<bool> _quitRequested = false;
    bool _paused = false;
    bool _focused = true;
    std::string _lastOpenedUrl;
    std::mutex _mutex;
    std::vector<Notification> _pending;
};

} // namespace ruvo::engine
