#include "testing/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace ruvo::testing {

namespace {

// Waits up to the time-out for the child to end; kills it when it does not.
void Reap(pid_t child, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

} // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& whyNot, int width, int height)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        whyNot = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    pid_t child = ::fork();
    if (child < 0) {
        whyNot = std::string("fork: ") + std::strerror(errno);
        ::close(ready[0]);
        ::close(ready[1]);
        return nullptr;
    }
    if (child == 0) {
        // The server ends with the test process, even one killed by a time-out.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The server writes its display number to the pipe once it accepts clients (-displayfd picks a free one).
        ::fcntl(ready[1], F_SETFD, 0);
        int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (;;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd waiting {ready[0], POLLIN, 0};
        int polled = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        char buffer[16];
        ssize_t got = ::read(ready[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(got));
        if (number.find('\n') != std::string::npos)
            break;
    }
    ::close(ready[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r'))
        number.pop_back();
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        ::kill(child, SIGTERM);
        Reap(child, std::chrono::seconds(2));
        whyNot = "Xvfb did not start (is the xvfb package installed? scripts/setup installs it)";
        return nullptr;
    }
    std::optional<std::string> previous;
    if (const char* display = std::getenv("DISPLAY"))
        previous = display;
    const std::string name = ":" + number;
    ::setenv("DISPLAY", name.c_str(), 1);
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(child, name, std::move(previous)));
}

VirtualDisplay::VirtualDisplay(pid_t server, std::string name, std::optional<std::string> previousDisplay)
    : _server(server)
    , _name(std::move(name))
    , _previousDisplay(std::move(previousDisplay))
{ }

VirtualDisplay::~VirtualDisplay()
{
    ::kill(_server, SIGTERM);
    Reap(_server, std::chrono::seconds(5));
    if (_previousDisplay)
        ::setenv("DISPLAY", _previousDisplay->c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

namespace {

// Xlib's default handler ends the process on any error, which would take the whole test binary down
// for a window that went away between finding it and sending to it. A test sees that as the effect
// it waited for not happening.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XSession::XSession(const std::string& displayName)
    : _display(XOpenDisplay(displayName.c_str()))
{
    XSetErrorHandler(IgnoreXError);
}

XSession::~XSession()
{
    if (_display)
        XCloseDisplay(_display);
}

unsigned long XSession::FindWindow(const std::string& title) const
{
    if (!_display)
        return 0;
    // Breadth first below the root: a window manager (none under Xvfb) would put frames between.
    std::vector<Window> queue {DefaultRootWindow(_display)};
    for (std::size_t i = 0; i < queue.size() && i < 4096; ++i) {
        char* name = nullptr;
        if (i > 0 && XFetchName(_display, queue[i], &name) && name) {
            const bool match = title == name;
            XFree(name);
            if (match)
                return queue[i];
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(_display, queue[i], &root, &parent, &children, &count)) {
            queue.insert(queue.end(), children, children + count);
            if (children)
                XFree(children);
        }
    }
    return 0;
}

unsigned long XSession::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (unsigned long window = FindWindow(title))
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

void XSession::MovePointer(unsigned long window, int x, int y)
{
    if (!_display)
        return;
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(_display, window, DefaultRootWindow(_display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(_display, DefaultScreen(_display), rootX, rootY, CurrentTime);
    XFlush(_display);
}

void XSession::Button(bool down)
{
    if (!_display)
        return;
    XTestFakeButtonEvent(_display, 1, down ? True : False, CurrentTime);
    XFlush(_display);
}

void XSession::Key(const std::string& keyName)
{
    if (!_display)
        return;
    const bool shifted = keyName.rfind("shift-", 0) == 0;
    const std::string name = shifted ? keyName.substr(6) : keyName;
    KeySym symbol = XStringToKeysym(name.c_str());
    KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(_display, symbol);
    if (code == 0)
        return;
    KeyCode shift = XKeysymToKeycode(_display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(_display, code, True, CurrentTime);
    XTestFakeKeyEvent(_display, code, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(_display, shift, False, CurrentTime);
    XFlush(_display);
}

void XSession::RequestClose(unsigned long window)
{
    if (!_display)
        return;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(_display, window, False, NoEventMask, &event);
    XFlush(_display);
}

void XSession::Sync()
{
    if (_display)
        XSync(_display, False);
}

std::pair<int, int> XSession::WindowSize(unsigned long window) const
{
    XWindowAttributes attributes {};
    if (!_display || !XGetWindowAttributes(_display, window, &attributes))
        return {0, 0};
    return {attributes.width, attributes.height};
}

media::RgbaImage XSession::Capture(unsigned long window) const
{
    media::RgbaImage out;
    if (!_display)
        return out;
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(_display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0)
        return out;
    XImage* image = XGetImage(_display, window, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return out;
    out.width = attributes.width;
    out.height = attributes.height;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    // The masks say where each channel sits in a pixel value, whatever the server's visual.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0)
            return std::uint8_t {0};
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        unsigned long max = mask >> shift;
        return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* d = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
            d[0] = channel(pixel, image->red_mask);
            d[1] = channel(pixel, image->green_mask);
            d[2] = channel(pixel, image->blue_mask);
            d[3] = 255;
        }
    XDestroyImage(image);
    return out;
}

} // namespace ruvo::testing
