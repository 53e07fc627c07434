#pragma once

// A private X server for the tests and benchmarks that open a real window: Xvfb on a display number it picks
// itself, started for one test and stopped after it, so a run never depends on (or draws on) a developer's
// desktop and CI needs no display. XSession then works the server as a person would: moves and clicks the
// pointer and types through the server's test extension, asks a window to close as a window manager does, and
// reads back the pixels a window shows.

#include "platform/media/JpegCodec.h"

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct _XDisplay;

namespace ruvo::testing {

class VirtualDisplay {
public:
    // Starts Xvfb and sets DISPLAY to it for this process; null (with the reason) when no X server can start here.
    static std::unique_ptr<VirtualDisplay> Start(std::string& whyNot, int width = 1280, int height = 1024);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N".
    const std::string& Name() const { return _name; }

private:
    VirtualDisplay(pid_t server, std::string name, std::optional<std::string> previousDisplay);
    pid_t _server;
    std::string _name;
    std::optional<std::string> _previousDisplay;
};

// One connection to an X server (the one DISPLAY names). Window ids are X window ids.
class XSession {
public:
    explicit XSession(const std::string& displayName);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool IsOpen() const { return _display != nullptr; }

    // The first top-level window whose name is `title`, or 0.
    unsigned long FindWindow(const std::string& title) const;
    // Waits (polling) until such a window exists; 0 after the time-out.
    unsigned long WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) const;

    // Pointer and keys through the test extension; positions are pixels of the window, from its top-left corner.
    void MovePointer(unsigned long window, int x, int y);
    void Button(bool down);
    // A key by its X key name ("a", "Return", "Escape", "shift-a" for a capital).
    void Key(const std::string& keyName);
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window);
    // Everything sent so far has reached the server.
    void Sync();

    // The window's size in pixels; 0 x 0 when there is no such window.
    std::pair<int, int> WindowSize(unsigned long window) const;

    // The window's pixels as the server shows them (RGBA rows from the top, alpha 255).
    media::RgbaImage Capture(unsigned long window) const;

private:
    ::_XDisplay* _display = nullptr;
};

} // namespace ruvo::testing
