// A person's road through the window, played with the mouse only: the real `ruvo --window` on a private X
// server, against a fresh development server and the scripted opponent (`--autoplay`). The test reads where
// things are on the screen from the host's probe file (`--probe`, developer builds) and clicks there through
// the X server; it never calls into the client. It logs in as a guest, starts a smart match from the lobby,
// rolls, holds and releases dice, scores every turn, sees the opponent's turns arrive, plays to the end of
// the game and its end-of-game screen, and then compares the sheets the board showed with the server's.
// Skipped, with the reason, where no X server can start.

#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"
#include "testing/VirtualDisplay.h"

#include "platform/ui/Png.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Tail(const fs::path& file, std::size_t lines = 40)
{
    const auto text = ReadFile(file);
    std::size_t at = text.size();
    for (std::size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n)
        at = text.rfind('\n', at - 1);
    return file.filename().string() + ":\n"
        + (at == std::string::npos || at >= text.size() ? text : text.substr(at + 1));
}

// A program started for the test with its output and errors in files; stopped (SIGTERM, then SIGKILL) when it
// goes out of scope.
class Program {
public:
    Program(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err,
        const std::vector<std::pair<std::string, std::string>>& environment)
    {
        _pid = ::fork();
        if (_pid != 0)
            return;
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::unsetenv("RUVO_PLATFORM_SDK_CONFIG");
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ~Program() { Stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Running()
    {
        if (_status)
            return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _status = status;
            return false;
        }
        return true;
    }
    void Signal(int signal)
    {
        if (Running())
            ::kill(_pid, signal);
    }
    // The wait status once the program has ended within the time-out.
    std::optional<int> Wait(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Running() && Clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        return _status;
    }
    void Stop()
    {
        if (_pid <= 0 || !Running())
            return;
        ::kill(_pid, SIGTERM);
        if (!Wait(30s)) {
            ::kill(_pid, SIGKILL);
            Wait(5s);
        }
    }

private:
    pid_t _pid = -1;
    std::optional<int> _status;
};

bool WaitForText(const fs::path& file, const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    do {
        if (ReadFile(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(50ms);
    } while (Clock::now() < deadline);
    return false;
}

// One line of the probe file (app/automation/ScreenProbe.h).
struct Shown {
    std::string Kind;
    std::string Path;
    int X = 0, Y = 0, W = 0, H = 0;
    bool Interactable = false;
    bool Hit = false;
    std::string Text;

    bool Named(std::string_view name) const
    {
        return Path.size() >= name.size() && Path.compare(Path.size() - name.size(), name.size(), name) == 0
            && (Path.size() == name.size() || Path[Path.size() - name.size() - 1] == '/');
    }
    bool Under(std::string_view part) const { return Path.find(part) != std::string::npos; }
    bool Clickable() const { return Kind == "button" && Interactable && Hit; }
};

struct Screen {
    int Width = 0, Height = 0;
    std::int64_t Frame = 0;
    std::vector<Shown> Items;

    const Shown* Button(std::string_view name, std::string_view under = {}) const
    {
        for (const auto& item : Items)
            if (item.Clickable() && item.Named(name) && (under.empty() || item.Under(under)))
                return &item;
        return nullptr;
    }
    const Shown* Text(std::string_view name, std::string_view under = {}) const
    {
        for (const auto& item : Items)
            if (item.Kind == "text" && item.Named(name) && (under.empty() || item.Under(under)))
                return &item;
        return nullptr;
    }
    std::vector<const Shown*> All(std::string_view kind, std::string_view under) const
    {
        std::vector<const Shown*> found;
        for (const auto& item : Items)
            if (item.Kind == kind && item.Under(under))
                found.push_back(&item);
        return found;
    }
    bool Says(std::string_view text) const
    {
        return std::any_of(
            Items.begin(), Items.end(), [&](const Shown& item) { return item.Text.find(text) != std::string::npos; });
    }
    std::string Dump() const
    {
        std::ostringstream out;
        for (const auto& item : Items)
            out << item.Kind << " " << item.Path << " " << item.X << "," << item.Y << " " << item.W << "x" << item.H
                << (item.Kind == "button" ? (item.Clickable() ? " [click]" : " [no]") : "") << " " << item.Text << "\n";
        return out.str();
    }
};

Screen ReadProbe(const fs::path& file)
{
    Screen screen;
    std::istringstream in(ReadFile(file));
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const auto tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (fields[0] == "screen" && fields.size() >= 5) {
            screen.Width = std::atoi(fields[1].c_str());
            screen.Height = std::atoi(fields[2].c_str());
            screen.Frame = std::atoll(fields[4].c_str());
        } else if (fields[0] == "button" && fields.size() >= 9) {
            screen.Items.push_back({"button", fields[1], std::atoi(fields[2].c_str()), std::atoi(fields[3].c_str()),
                std::atoi(fields[4].c_str()), std::atoi(fields[5].c_str()), fields[6] == "1", fields[7] == "1",
                fields[8]});
        } else if (fields[0] == "text" && fields.size() >= 7) {
            screen.Items.push_back({"text", fields[1], std::atoi(fields[2].c_str()), std::atoi(fields[3].c_str()),
                std::atoi(fields[4].c_str()), std::atoi(fields[5].c_str()), false, false, fields[6]});
        }
    }
    return screen;
}

} // namespace

namespace {

// The deployment settings of the run, shared by the server and both clients.
std::vector<std::pair<std::string, std::string>> Settings()
{
    return {{"RUVO_SIGNING_SECRET", ruvo::testing::TestSecrets::SigningSecret},
        {"RUVO_DEFAULT_SESSION_TOKEN", ruvo::testing::TestSecrets::DefaultSessionToken},
        {"RUVO_SCRAMBLE_MASK", "0xA7"}};
}

enum class Fault { None, DropRealtime, RestartServer };

// The development server, the scripted opponent and the window of one run, in a folder of their own.
class Road {
public:
    static constexpr const char* Opponent = "robin";

    explicit Road(const ruvo::testing::VirtualDisplay& display)
        : _x(display.Name())
    {
        _shots = fs::current_path() / "screenshots" / "window-road";
        fs::create_directories(_shots);
    }

    const fs::path& Folder() const { return _folder.Path(); }
    const fs::path& Shots() const { return _shots; }

    // Starts the server on the port (0: a free one) and waits for it to say which.
    ::testing::AssertionResult StartServer(int port = 0)
    {
        const int starts = _serverStarts++;
        _server = std::make_unique<Program>(std::vector<std::string> {RUVO_DEVSERVER_EXECUTABLE, "--data",
                                                (Folder() / "server").string(), "--port", std::to_string(port)},
            Folder() / "server.out", Folder() / "server.log", Settings());
        const auto deadline = Clock::now() + 30s;
        while (Clock::now() < deadline) {
            std::istringstream out(ReadFile(Folder() / "server.out"));
            std::string line;
            int seen = 0;
            while (std::getline(out, line))
                if (line.rfind("port ", 0) == 0 && seen++ == starts)
                    _port = std::atoi(line.c_str() + 5);
            if (seen > starts)
                return ::testing::AssertionSuccess();
            if (!_server->Running())
                break;
            std::this_thread::sleep_for(50ms);
        }
        return ::testing::AssertionFailure() << "the server did not start\n" << Tail(Folder() / "server.log");
    }
    Program& Server() { return *_server; }
    int Port() const { return _port; }

    std::vector<std::pair<std::string, std::string>> ClientSettings() const
    {
        auto settings = Settings();
        settings.emplace_back("RUVO_REALTIME_HOST", "127.0.0.1:" + std::to_string(_port));
        // The server's realtime hub relays the game's pushes (a turn played, a game started) to the clients.
        std::istringstream env(ReadFile(Folder() / "server" / "client.env"));
        for (std::string line; std::getline(env, line);)
            if (line.rfind("RUVO_PUSH_RELAY_URL=", 0) == 0)
                settings.emplace_back("RUVO_PUSH_RELAY_URL", line.substr(line.find('=') + 1));
        return settings;
    }
    std::vector<std::string> ClientOptions(const std::string& data) const
    {
        return {RUVO_HOST_EXECUTABLE, "--data", (Folder() / data).string(), "--server",
            "https://127.0.0.1:" + std::to_string(_port), "--trust-ca", (Folder() / "server" / "ca.pem").string(),
            "--log-file"};
    }

    // The scripted opponent answers the game the window starts.
    bool OpponentStarted() const { return _opponent != nullptr; }
    ::testing::AssertionResult StartOpponent()
    {
        auto options = ClientOptions("opponent");
        options.insert(options.end(), {"--headless", "--autoplay", Opponent});
        _opponent = std::make_unique<Program>(
            options, Folder() / "opponent.out", Folder() / "opponent.log", ClientSettings());
        if (WaitForText(Folder() / "opponent.out", std::string("ready ") + Opponent + " ", 120s))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the opponent never got ready\n" << Tail(Folder() / "opponent.log");
    }

    // Opens the window on the player's data folder; again after `CloseWindow`, the same player comes back.
    ::testing::AssertionResult OpenWindow()
    {
        auto options = ClientOptions("player");
        options.insert(options.end(), {"--window", "540x960", "--probe", (Folder() / "probe.txt").string()});
        // The log goes on after an earlier window's, and that window's probe must not be read as this one's.
        const auto startsBefore = Occurrences(ReadFile(Folder() / "player.log"), "Host: services started");
        fs::remove(Folder() / "probe.txt");
        _window
            = std::make_unique<Program>(options, Folder() / "player.out", Folder() / "player.log", ClientSettings());
        const auto deadline = Clock::now() + 120s;
        while (Occurrences(ReadFile(Folder() / "player.log"), "Host: services started") == startsBefore) {
            if (Clock::now() > deadline || !_window->Running())
                return ::testing::AssertionFailure() << "the host did not start\n" << Tail(Folder() / "player.log");
            std::this_thread::sleep_for(50ms);
        }
        _windowId = _x.WaitForWindow("ruvo", 60s);
        if (!_windowId)
            return ::testing::AssertionFailure() << "no window\n" << Tail(Folder() / "player.log");
        return ::testing::AssertionSuccess();
    }
    Program& Window() { return *_window; }

    // Closes the window as a person does, with the window's close (not a signal), and waits for the host to end.
    ::testing::AssertionResult CloseWindow(std::chrono::milliseconds timeout)
    {
        _x.RequestClose(_windowId);
        _x.Sync();
        const auto status = _window->Wait(timeout);
        if (!status)
            return ::testing::AssertionFailure() << "the host did not end after the window's close\n"
                                                 << Tail(Folder() / "player.log");
        if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            return ::testing::AssertionFailure() << "the host ended with status " << *status << "\n"
                                                 << Tail(Folder() / "player.log");
        _log << Seconds() << " s the window was closed\n";
        return ::testing::AssertionSuccess();
    }

    // The window's pixels once two captures a moment apart are the same (at most 5 s): what moves has come to rest.
    auto StillCapture()
    {
        auto image = _x.Capture(_windowId);
        const auto deadline = Clock::now() + 5s;
        while (Clock::now() < deadline) {
            std::this_thread::sleep_for(250ms);
            auto again = _x.Capture(_windowId);
            const bool same = again.pixels == image.pixels;
            image = std::move(again);
            if (same)
                break;
        }
        return image;
    }

    // The pips on each of the device player's five dice as the window shows them (0 where a die is not shown), once
    // the dice have come to rest: the probe does not see a die's face.
    std::vector<int> DiceFaces()
    {
        auto image = StillCapture();
        const auto screen = Look();
        std::vector<int> faces;
        for (int slot = 0; slot < 5; ++slot) {
            const auto under = "DevicePlayerDazuTray/Dice/Slot" + std::to_string(slot) + "/";
            const auto die = std::find_if(screen.Items.begin(), screen.Items.end(),
                [&](const Shown& item) { return item.Kind == "button" && item.Named("Die") && item.Under(under); });
            // A held die's check mark sits over its corner.
            const auto* mark = screen.Text("Mark", under + "Checkmark");
            faces.push_back(die == screen.Items.end() || screen.Width <= 0 ? 0 : Pips(image, screen, *die, mark));
        }
        return faces;
    }

    Screen Look() const { return ReadProbe(Folder() / "probe.txt"); }

    // Presses and releases the mouse at the centre of the element, as a person clicks.
    void Click(const Shown& item)
    {
        const auto screen = Look();
        const auto [width, height] = _x.WindowSize(_windowId);
        if (screen.Width <= 0 || screen.Height <= 0 || width <= 0 || height <= 0)
            return;
        const int x = (item.X * 2 + item.W) * width / (2 * screen.Width);
        const int y = (item.Y * 2 + item.H) * height / (2 * screen.Height);
        _x.MovePointer(_windowId, x, y);
        std::this_thread::sleep_for(60ms);
        _x.Button(true);
        std::this_thread::sleep_for(80ms);
        _x.Button(false);
        _x.Sync();
        _log << Seconds() << " s click " << item.Path << " (" << item.Text << ")\n";
    }

    // Waits until the screen shows what `ready` looks for; the last screen seen either way.
    std::optional<Screen> WaitFor(const std::function<bool(const Screen&)>& ready, std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        do {
            auto screen = Look();
            if (ready(screen))
                return screen;
            if (_window && !_window->Running())
                return std::nullopt;
            std::this_thread::sleep_for(100ms);
        } while (Clock::now() < deadline);
        return std::nullopt;
    }

    // Waits until the screen shows something other than `before` (a click's answer); the screen then.
    Screen WaitForChange(const Screen& before, std::chrono::milliseconds timeout)
    {
        const auto was = before.Dump();
        const auto changed = WaitFor([&](const Screen& s) { return s.Dump() != was; }, timeout);
        return changed ? *changed : Look();
    }

    // Waits until the screen has stayed the same for `still` (counts that run up have come to rest).
    Screen WaitUntilStill(std::chrono::milliseconds still, std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        auto screen = Look();
        auto since = Clock::now();
        while (Clock::now() < deadline && Clock::now() - since < still) {
            std::this_thread::sleep_for(100ms);
            auto now = Look();
            if (now.Dump() != screen.Dump()) {
                screen = std::move(now);
                since = Clock::now();
            }
        }
        return screen;
    }

    // The window as the X server shows it, into the screenshots folder of the build, once two captures a moment
    // apart are the same (what fades in has come in; the probe does not see a fade).
    void Shoot(const std::string& name)
    {
        auto image = StillCapture();
        if (image.width > 0)
            (void)ruvo::uikit::Png::WriteFile(_shots / (name + ".png"), image);
    }

    // Whether the window shows the go buttons' green just inside the element's left edge, at mid height: the probe's
    // hit test does not see what is drawn over an element that takes no taps.
    bool ShowsGreenAt(const Shown& item)
    {
        const auto screen = Look();
        const auto image = _x.Capture(_windowId);
        if (screen.Width <= 0 || screen.Height <= 0 || image.width <= 0)
            return false;
        const int x = (item.X + item.W / 10) * image.width / screen.Width;
        const int y = (item.Y * 2 + item.H) * image.height / (2 * screen.Height);
        const auto at = (static_cast<std::size_t>(y) * image.width + x) * 4;
        if (at + 2 >= image.pixels.size())
            return false;
        const int red = image.pixels[at], green = image.pixels[at + 1], blue = image.pixels[at + 2];
        return green > 150 && green > red + 60 && green > blue + 60;
    }

    std::string Log() const { return _log.str(); }
    // A line of the run's log, after the seconds since the road began.
    std::ostringstream& Note()
    {
        _log << Seconds() << " s ";
        return _log;
    }
    long Seconds() const
    {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - _began).count());
    }

    // What the server keeps of every game (`ruvo-devserver --print-games`).
    std::string ServerGames()
    {
        Program print({RUVO_DEVSERVER_EXECUTABLE, "--data", (Folder() / "server").string(), "--print-games"},
            Folder() / "games.txt", Folder() / "games.log", Settings());
        print.Wait(60s);
        return ReadFile(Folder() / "games.txt");
    }

private:
    static std::size_t Occurrences(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    // The dark blots inside the die's face (its edge left out), each a pip.
    static int Pips(const ruvo::media::RgbaImage& image, const Screen& screen, const Shown& die, const Shown* mark)
    {
        const auto scale = [&](int value, int of, int to) { return value * to / of; };
        const auto covered = [&](int x, int y) {
            return mark && x >= scale(mark->X, screen.Width, image.width)
                && x < scale(mark->X + mark->W, screen.Width, image.width)
                && y >= scale(mark->Y, screen.Height, image.height)
                && y < scale(mark->Y + mark->H, screen.Height, image.height);
        };
        const int x0 = scale(die.X + die.W / 12, screen.Width, image.width);
        const int x1 = scale(die.X + die.W - die.W / 12, screen.Width, image.width);
        const int y0 = scale(die.Y + die.H / 12, screen.Height, image.height);
        const int y1 = scale(die.Y + die.H - die.H / 12, screen.Height, image.height);
        if (x0 < 0 || y0 < 0 || x1 > image.width || y1 > image.height || x1 <= x0 || y1 <= y0)
            return 0;
        const int w = x1 - x0, h = y1 - y0;
        std::vector<char> dark(static_cast<std::size_t>(w) * h, 0);
        int white = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto at = (static_cast<std::size_t>(y + y0) * image.width + (x + x0)) * 4;
                const int light = image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2];
                white += light > 3 * 200 ? 1 : 0;
                dark[static_cast<std::size_t>(y) * w + x] = light < 3 * 90 && !covered(x + x0, y + y0) ? 1 : 0;
            }
        // Something drawn over the die (an overlay coming in or going): no face to read.
        if (white * 2 < w * h)
            return 0;
        int pips = 0;
        std::vector<std::pair<int, int>> stack;
        for (int start = 0; start < w * h; ++start) {
            if (dark[start] != 1)
                continue;
            int size = 0;
            stack.assign(1, {start % w, start / w});
            dark[start] = 2;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++size;
                for (const auto& [dx, dy] :
                    {std::pair {1, 0}, std::pair {-1, 0}, std::pair {0, 1}, std::pair {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && dark[static_cast<std::size_t>(ny) * w + nx] == 1) {
                        dark[static_cast<std::size_t>(ny) * w + nx] = 2;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            // Specks of the edge's shading are not pips.
            pips += size >= 12 ? 1 : 0;
        }
        return pips;
    }

    ruvo::testing::XSession _x;
    ruvo::testing::TemporaryFolder _folder;
    fs::path _shots;
    int _port = 0;
    int _serverStarts = 0;
    std::unique_ptr<Program> _server;
    std::unique_ptr<Program> _opponent;
    std::unique_ptr<Program> _window;
    unsigned long _windowId = 0;
    std::ostringstream _log;
    Clock::time_point _began = Clock::now();
};

} // namespace

namespace {

// The sheet's categories as the board titles them, in the order of the server's sheets.
const std::vector<std::string>& SheetTitles()
{
    static const std::vector<std::string> titles {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes",
        "Three of a Kind", "Four of a Kind", "Full House", "Small Straight", "Large Straight", "Five of a Kind",
        "Chance"};
    return titles;
}

// One sheet as a line of the server's report: the cells in order, "-" for an open one.
std::string SheetLine(const std::map<std::string, std::string>& cells)
{
    std::string line;
    for (const auto& title : SheetTitles()) {
        if (!line.empty())
            line += ',';
        auto found = cells.find(title);
        line += found == cells.end() || found->second.empty() ? "-" : found->second;
    }
    return line;
}

// The person at the window: looks at the screen, decides one thing and clicks it, like a person playing.
class Person {
public:
    explicit Person(Road& road)
        : _road(road)
    { }

    // The whole road: log in as a guest, start a game, play it to its end and the end-of-game screen.
    // `meanwhile` runs between two looks at the screen (the faults of a run).
    ::testing::AssertionResult PlayAGame(std::chrono::seconds limit, const std::function<void()>& meanwhile)
    {
        const auto deadline = Clock::now() + limit;
        Screen last;
        while (Clock::now() < deadline) {
            if (!_road.Window().Running())
                return Failed("the window's host ended", last);
            if (meanwhile)
                meanwhile();
            last = _road.Look();
            // After a click, the next look waits for the screen's answer.
            if (Step(last))
                _road.WaitForChange(last, AnswerTime());
            else
                _road.WaitForChange(last, 500ms);
            if (_gameOverSeen)
                return ::testing::AssertionSuccess();
        }
        return Failed("the game did not end in time", last);
    }

    // From the end-of-game screen back to the lobby: its close button, then the board's back button if the board is
    // still under it.
    ::testing::AssertionResult GoBackToTheLobby(std::chrono::milliseconds timeout)
    {
        const auto lobby = _road.WaitFor(
            [&](const Screen& s) {
                if (InLobby(s))
                    return true;
                if (Click(s.Button("Close", "PVPGameConsequenceVeo")) || Click(s.Button("Back", "ClassicGameboard")))
                    _road.WaitForChange(s, _answer);
                return false;
            },
            timeout);
        if (!lobby)
            return Failed("the lobby did not come back after the game", _road.Look());
        ShootOnce("06-lobby-after-the-game");
        return ::testing::AssertionSuccess();
    }

    // From the end-of-game screen, a rematch: its Rematch button, then the new game's board against the same
    // opponent, on our turn with nothing scored yet.
    ::testing::AssertionResult StartARematch(std::chrono::milliseconds timeout)
    {
        bool asked = false;
        const auto board = _road.WaitFor(
            [&](const Screen& s) {
                if (!asked) {
                    const auto* label = s.Text("Text", "RematchOrContinue");
                    if (label && label->Text == "Rematch" && Click(s.Button("RematchOrContinue"))) {
                        asked = true;
                        _road.WaitForChange(s, _answer);
                    }
                    return false;
                }
                return IsNewGameAgainst(s, Road::Opponent);
            },
            timeout);
        if (!asked)
            return Failed("the end-of-game screen offered no rematch", _road.Look());
        if (!board)
            return Failed("the rematch's board did not open", _road.Look());
        // The board's entrance has come to rest.
        _road.WaitUntilStill(1500ms, 15s);
        ShootOnce("07-rematch-board");
        return ::testing::AssertionSuccess();
    }

    // A board just opened on our turn against that opponent: the end-of-game screen and the pre-game intro have
    // gone, the roll is offered and no cell of either player is scored.
    static bool IsNewGameAgainst(const Screen& s, const std::string& opponent)
    {
        const auto* name = s.Text("OpponentName", "Gameboard/Header/Scores");
        if (!name || name->Text != opponent || !s.Button("RollFull") || s.Button("RematchOrContinue"))
            return false;
        if (std::any_of(
                s.Items.begin(), s.Items.end(), [](const Shown& item) { return item.Under("/PreGameOverlay/"); }))
            return false;
        for (const auto* text : s.All("text", "Gameboard/Board/Grid/")) {
            const auto cell = CellOf(*text);
            if (cell && (text->Named("Score") || text->Named("OpponentScore")))
                return false;
        }
        return true;
    }

    // A new player's road up to the lobby: the login, the scripted first game played through, the lobby.
    ::testing::AssertionResult PlayToTheLobby(std::chrono::seconds limit)
    {
        _stayInLobby = true;
        PlayUntil([this] { return _lobbySeen; }, limit);
        _stayInLobby = false;
        if (_lobbySeen)
            return ::testing::AssertionSuccess();
        return Failed("the lobby did not come", _road.Look());
    }
    bool LobbySeen() const { return _lobbySeen; }

    // The lobby with nothing over it: its new-game button takes a click, and neither the first game's board (which
    // covers the lobby while it plays) nor a popup nor the new-game overlay is on the screen.
    static bool InLobby(const Screen& s)
    {
        if (!s.Button("StartGames", "MainLobby"))
            return false;
        return std::none_of(s.Items.begin(), s.Items.end(), [](const Shown& item) {
            return item.Under("TutorialGameboard/") || item.Under("/Popups/") || item.Under("NewGameOverlay/");
        });
    }

    // Goes on playing (without the run's faults) until `done` or the time-out.
    void PlayUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (!done() && Clock::now() < deadline && _road.Window().Running()) {
            const auto screen = _road.Look();
            _road.WaitForChange(screen, Step(screen) ? AnswerTime() : 500ms);
        }
    }

    // The sheets the board showed at the device player's last turn: ours, complete, and the opponent's.
    std::string OurSheet() const { return SheetLine(_ourCells); }
    std::string TheirSheet() const { return SheetLine(_theirCells); }
    const std::string& OurTotal() const { return _ourTotal; }
    const std::string& TheirTotal() const { return _theirTotal; }
    const std::string& OurHeaderTotal() const { return _ourHeaderTotal; }
    int TurnsPlayed() const { return _turnsPlayed; }
    bool SawHeldDice() const { return _sawHeld; }
    bool SawOpponentReplay() const { return _sawReplay; }
    int OpponentTurnsSeen() const { return _opponentTurnsSeen; }
    bool SawOffline() const { return _sawOffline; }

    ::testing::AssertionResult Failed(const std::string& why, const Screen& screen) const
    {
        return ::testing::AssertionFailure() << why << "\nclicks:\n"
                                             << _road.Log() << "\nlast screen:\n"
                                             << screen.Dump() << "\n"
                                             << Tail(_road.Folder() / "player.log") << "\n"
                                             << Tail(_road.Folder() / "opponent.log", 10) << "\n"
                                             << Tail(_road.Folder() / "server.log", 10);
    }

private:
    Clock::time_point _lastAccept {};

    std::chrono::milliseconds AnswerTime() { return std::exchange(_mayGoUnanswered, false) ? 1500ms : _answer; }

    bool Click(const Shown* item)
    {
        if (!item)
            return false;
        _road.Click(*item);
        return true;
    }

    void ShootOnce(const std::string& name)
    {
        if (_shot.insert(name).second)
            _road.Shoot(name);
    }

    // One decision; true when something was clicked.
    bool Step(const Screen& s)
    {
        if (s.Says("No connection. Reconnecting...") && s.Text("Text", "Offline/Banner"))
            _sawOffline = true;
        // A first start asks for consent before anything else; an alert's button is pressed once, not again while
        // the alert leaves.
        if (const auto* accept = s.Button("Accept")) {
            if (Clock::now() - _lastAccept < 3s)
                return false;
            _lastAccept = Clock::now();
            return Click(accept);
        }
        if (s.Button("Guest")) {
            // The buttons fade in: the shot waits until the screen has come to rest.
            if (_shot.insert("01-login").second) {
                _road.WaitUntilStill(1500ms, 10s);
                _road.Shoot("01-login");
            }
            return Click(_road.Look().Button("Guest"));
        }
        if (s.Button("RematchOrContinue")) {
            // The counts run up for a while; the shot shows them when they have come to rest.
            const auto settled = _road.WaitUntilStill(1500ms, 20s);
            if (const auto* mine = settled.Text("Score", "Players/Player"))
                _ourTotal = mine->Text;
            if (const auto* theirs = settled.Text("Score", "Players/Opponent"))
                _theirTotal = theirs->Text;
            // The board's header under the screen, as the last turn left it.
            if (const auto* header = settled.Text("PlayerScore", "Gameboard/Header/Scores/Player"))
                _ourHeaderTotal = header->Text;
            ShootOnce("05-end-of-game");
            _road.Note() << "the end-of-game screen:\n" << settled.Dump();
            _gameOverSeen = true;
            return false;
        }
        // The scripted first game of a new player: this person leaves it through its menu for a game of their own.
        if (const auto* menu = s.Button("Button", "TutorialMenuButton")) {
            ShootOnce("01b-first-game");
            for (const auto* title : s.All("text", "TutorialMenu/Panel/Rows")) {
                if (title->Named("Title") && title->Text.find("Exit") != std::string::npos) {
                    const auto row = title->Path.substr(0, title->Path.size() - std::string("/Title").size());
                    if (Click(s.Button("Tap", row)))
                        return true;
                }
            }
            if (!s.Button("Close", "TutorialMenu/Panel"))
                return Click(menu);
        }
        if (s.Button("Roll", "TutorialGameboard/Footer") || s.Button("Next", "TutorialGameboard/Footer")) {
            ShootOnce("01b-first-game");
            return PlayFirstGame(s);
        }
        if (OnBoard(s))
            return PlayBoard(s);
        if (const auto* start = s.Button("StartGames"); start && InLobby(s)) {
            _lobbySeen = true;
            ShootOnce("02-lobby");
            if (_stayInLobby)
                return false;
            if (!_gameStarted) {
                _gameStarted = true;
                return Click(start);
            }
        }
        // The button stays while the server pairs the players: a person asks again only when nothing came of it
        // for a while (a click while the overlay comes in goes unanswered).
        if (const auto* match = s.Button("SmartMatchButton");
            match && (!_matchAskedAt || Clock::now() - *_matchAskedAt > 5s)) {
            _matchAskedAt = Clock::now();
            return Click(match);
        }
        // A game whose turn is ours opens from its card.
        if (Click(s.Button("ActionButton", "YourTurn")))
            return true;
        // Notices that only need to be acknowledged.
        for (const char* dismiss : {"DismissButton", "Ok", "OK", "Continue"})
            if (Click(s.Button(dismiss)))
                return true;
        // A popup opened by a stray click: its X.
        if (Click(s.Button("Dismiss", "/Popups/")))
            return true;
        return false;
    }

    // The scripted first game, played as its prompts say: the dice marked to hold, the score tip's PLAY, the footer
    // button a prompt points at, and otherwise the cell the lesson leaves open, PLAY, NEXT or ROLL.
    bool PlayFirstGame(const Screen& s)
    {
        constexpr std::string_view board = "TutorialGameboard/";
        if (Click(s.Button("Submit", "TutorialGameboard/ScoreTip")))
            return true;
        for (int die = 1; die <= 5; ++die) {
            const auto body = std::string(board) + "Board/Dice/Die" + std::to_string(die) + "/";
            if (s.Text("Label", body + "Prompt") || s.Text("Label", body + "Arrow"))
                if (Click(s.Button("Die" + std::to_string(die), "TutorialGameboard/Board/Dice")))
                    return true;
        }
        const auto* roll = s.Button("Roll", "TutorialGameboard/Footer");
        const auto* play = s.Button("Play", "TutorialGameboard/Footer");
        const auto* next = s.Button("Next", "TutorialGameboard/Footer");
        if (s.Text("Label", "Footer/PlayPrompt") || s.Text("Label", "Footer/SubmitPrompt"))
            if (Click(play))
                return true;
        if (s.Text("Label", "Footer/OtherPrompt") || s.Text("Label", "Footer/RollArrow")
            || s.Text("Label", "Footer/FullWidthPrompt"))
            if (Click(next ? next : roll))
                return true;
        // A cell chosen (its pending score shows): PLAY.
        if (Click(play) || Click(next))
            return true;
        const auto* left = s.Text("RollsRemaining", "TutorialGameboard/Footer");
        const auto* bubble = s.Text("Text", "TutorialGameboard/SpeechBubble");
        const bool submit = (left && left->Text == "0") || (bubble && bubble->Text.find("SUBMIT") != std::string::npos);
        if (!submit)
            return roll && Click(roll);
        // The lesson's cell is the one that answers a tap with its score tip (the others are locked): try them in
        // turn.
        std::vector<const Shown*> cells;
        for (const auto* area : s.All("button", "TutorialGameboard/Board/Grid"))
            if (area->Named("ScoreArea") && area->Clickable())
                cells.push_back(area);
        if (cells.empty())
            return false;
        // A locked cell does not answer: the next look need not wait long for it.
        _mayGoUnanswered = true;
        return Click(cells[static_cast<std::size_t>(_firstGameCell++) % cells.size()]);
    }

    // The board of a game: the classic board for a client before 5.6.0 (which the host is), or the dynamic one.
    static bool OnBoard(const Screen& s)
    {
        return s.Button("RollFull") || s.Button("PlaySide") || s.Button("Back", "ClassicGameboard/Header")
            || s.Text("Score", "DynamicGameboard/Board");
    }

    // The cell a text of the board's sheet belongs to (its path up to the cell), or nothing.
    static std::optional<std::string> CellOf(const Shown& text)
    {
        if (!text.Under("Gameboard/Board/"))
            return std::nullopt;
        for (const char* part : {"/Content/", "/ScoreArea/", "/Category/", "/Opponent/"})
            if (const auto cut = text.Path.find(part); cut != std::string::npos)
                return text.Path.substr(0, cut);
        return std::nullopt;
    }

    bool PlayBoard(const Screen& s)
    {
        // The opponent's last scored roll, replayed in its tray under a banner when the board opens on our turn.
        if (s.Text("Text", "OpponentDazuTray/Banner")) {
            _sawReplay = true;
            ShootOnce("04-opponent-replay");
        }
        const auto pending = PendingCells(s);
        const auto* roll = s.Button("RollFull");
        const auto* submit = s.Button("PlaySide");
        ReadOpponentSheet(s);
        if (_selected && submit) {
            _selected = false;
            _rolls = 0;
            ++_turnsPlayed;
            return Click(submit);
        }
        if (_rolls == 1 && roll && !_heldThisTurn) {
            // Hold two dice, let one go again, and roll the other three.
            const auto* first = s.Button("Die", "Slot0");
            const auto* second = s.Button("Die", "Slot1");
            if (first && second) {
                Click(first);
                _road.WaitForChange(s, _answer);
                const auto one = _road.Look();
                Click(second);
                _road.WaitForChange(one, _answer);
                // After the first turns, when the pre-game intro has long left the board.
                if (_turnsPlayed >= 2)
                    ShootOnce("03-board-held-dice");
                _sawHeld = true;
                const auto two = _road.Look();
                Click(second);
                _road.WaitForChange(two, _answer);
            }
            _heldThisTurn = true;
            ++_rolls;
            return Roll(*roll);
        }
        // The classic board shows a pending score only on the cell tapped: with the rolls used, the person taps the
        // first open cell and plays what it shows.
        const bool classic = s.Button("Back", "ClassicGameboard/Header") != nullptr;
        if (classic && submit && !roll) {
            if (!pending.empty()) {
                const auto titles = Titles(s);
                if (const auto title = titles.find(pending.front().first); title != titles.end())
                    _ourCells[title->second] = std::to_string(pending.front().second);
                _rolls = 0;
                _heldThisTurn = false;
                ++_turnsPlayed;
                return Click(submit);
            }
            for (const auto* area : s.All("button", "ClassicGameboard/Board/Grid/"))
                if (area->Named("ScoreArea") && area->Clickable() && !s.Text("Score", area->Path + "/"))
                    return Click(area);
        }
        if (pending.empty()) {
            if (roll) {
                _boardIdleSince.reset();
                ++_rolls;
                return Roll(*roll);
            }
            // A board that has just opened may not offer its roll yet; only a board that stays without one for a
            // while is the opponent's turn.
            if (!_boardIdleSince)
                _boardIdleSince = Clock::now();
            if (Clock::now() - *_boardIdleSince < 20s)
                return false;
            _boardIdleSince.reset();
            // The opponent's turn: back to the lobby, whose list shows when it is ours again.
            if (Click(s.Button("Home")))
                return true;
            if (Click(s.Button("Back", "ClassicGameboard")))
                return true;
            return Click(s.Button("Back", "DynamicGameboard"));
        }
        // Score the cell that is worth the most now.
        const Shown* best = nullptr;
        std::string bestCell;
        int bestScore = -1;
        for (const auto& [cell, points] : pending) {
            const auto* area = s.Button("ScoreArea", cell + "/");
            if (area && points > bestScore) {
                bestScore = points;
                best = area;
                bestCell = cell;
            }
        }
        if (!best)
            return false;
        const auto titles = Titles(s);
        if (const auto title = titles.find(bestCell); title != titles.end())
            _ourCells[title->second] = std::to_string(bestScore);
        _selected = true;
        _heldThisTurn = false;
        return Click(best);
    }

    // Rolls, and waits until the count of rolls left has moved: a second click before it has would land on what
    // takes the roll button's place once the rolls are used ("GET MORE", the store).
    bool Roll(const Shown& roll)
    {
        const auto left = [](const Screen& s) {
            const auto* value = s.Text("Value", "RollSide/RollFull");
            return value ? value->Text : std::string();
        };
        const auto before = left(_road.Look());
        _road.Click(roll);
        _road.WaitFor([&](const Screen& s) { return left(s) != before; }, _answer);
        return true;
    }

    // The cells with a pending score (path of the cell, points).
    static std::vector<std::pair<std::string, int>> PendingCells(const Screen& s)
    {
        std::vector<std::pair<std::string, int>> cells;
        for (const auto* text : s.All("text", "Gameboard/Board/")) {
            const auto cell = CellOf(*text);
            if (cell && text->Named("PendingScore"))
                cells.emplace_back(*cell, std::atoi(text->Text.c_str()));
        }
        return cells;
    }

    // The titles of the board's cells, by the cell's path.
    static std::map<std::string, std::string> Titles(const Screen& s)
    {
        std::map<std::string, std::string> titles;
        for (const auto* text : s.All("text", "Gameboard/Board/")) {
            const auto cell = CellOf(*text);
            if (cell && text->Named("Title"))
                titles[*cell] = text->Text;
        }
        return titles;
    }

    // The opponent's cells as the board shows them; a cell that fills in while the board is open is the opponent's
    // turn arriving.
    void ReadOpponentSheet(const Screen& s)
    {
        const auto titles = Titles(s);
        const auto before = _theirCells.size();
        for (const auto* text : s.All("text", "Gameboard/Board/")) {
            const auto cell = CellOf(*text);
            if (!cell || !text->Named("OpponentScore"))
                continue;
            if (const auto title = titles.find(*cell); title != titles.end())
                _theirCells[title->second] = text->Text;
        }
        if (_opponentSheetRead && _theirCells.size() > before) {
            ++_opponentTurnsSeen;
            _road.Note() << "the opponent's turn arrived on the board (" << _theirCells.size() << " cells)\n";
            ShootOnce("04-opponent-turn-arrived");
        }
        _opponentSheetRead = true;
    }

    Road& _road;
    // How long a click's answer may take to show on a loaded machine.
    std::chrono::milliseconds _answer {5000};
    bool _mayGoUnanswered = false;
    bool _stayInLobby = false;
    bool _lobbySeen = false;
    std::set<std::string> _shot;
    int _firstGameCell = 0;
    bool _gameStarted = false;
    std::optional<Clock::time_point> _matchAskedAt;
    bool _gameOverSeen = false;
    bool _selected = false;
    bool _heldThisTurn = false;
    int _rolls = 0;
    std::optional<Clock::time_point> _boardIdleSince;
    int _turnsPlayed = 0;
    bool _sawHeld = false;
    bool _sawReplay = false;
    int _opponentTurnsSeen = 0;
    bool _opponentSheetRead = false;
    bool _sawOffline = false;
    std::map<std::string, std::string> _ourCells;
    std::map<std::string, std::string> _theirCells;
    std::string _ourTotal;
    std::string _theirTotal;
    std::string _ourHeaderTotal;
};

} // namespace

namespace {

// The server's report of its first game (the one played; a rematch comes after it): "player NAME score S sheet ..."
// lines by name.
std::map<std::string, std::pair<std::string, std::string>> ServerSheets(const std::string& report)
{
    std::map<std::string, std::pair<std::string, std::string>> sheets;
    std::istringstream in(report);
    std::string line;
    int games = 0;
    while (std::getline(in, line)) {
        if (line.rfind("game ", 0) == 0 && ++games > 1)
            break;
        std::istringstream words(line);
        std::string player, name, scoreWord, score, sheetWord, sheet;
        if (words >> player >> name >> scoreWord >> score >> sheetWord >> sheet && player == "player")
            sheets[name] = {score, sheet};
    }
    return sheets;
}

// How many games of the server's report are between the two players.
int GamesBetween(const std::string& report, const std::string& one, const std::string& other)
{
    std::vector<std::set<std::string>> games;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("game ", 0) == 0) {
            games.emplace_back();
            continue;
        }
        std::istringstream words(line);
        std::string player, name;
        if (words >> player >> name && player == "player" && !games.empty())
            games.back().insert(name);
    }
    const std::set<std::string> pair {one, other};
    return static_cast<int>(std::count(games.begin(), games.end(), pair));
}

// What a healthy run still warns about, each waiting for its owner: seams whose owners are not built yet, texts that
// have no English yet (the first game's lessons, the loading screen's tip), and the game configurations the
// development server does not serve (their defaults are used).
const std::vector<std::string>& KnownWarnings()
{
    static const std::vector<std::string> known {
        "is not bound", "Localized value for key ", "Attempted to get a game config for "};
    return known;
}

// Each window test has its own X server and development server; it is skipped where no X server can start.
class WindowRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string whyNot;
        _display = ruvo::testing::VirtualDisplay::Start(whyNot);
        if (!_display)
            GTEST_SKIP() << "no X server could start here, so the road through the window is not played: " << whyNot;
        _road = std::make_unique<Road>(*_display);
        ASSERT_TRUE(_road->StartServer());
    }

    Road& TheRoad() { return *_road; }

private:
    std::unique_ptr<ruvo::testing::VirtualDisplay> _display;
    std::unique_ptr<Road> _road;
};

// Plays the whole game; `replay`: the person must also have seen the opponent's last roll replayed on the board.
void PlayTheRoad(Road& road, Fault fault, bool replay = false)
{
    Person person(road);
    ASSERT_TRUE(road.OpenWindow());
    road.Note() << "the window is open\n";
    // The scripted opponent comes once the new player is through the first game: it gives up on a game that does
    // not move for three minutes.
    ASSERT_TRUE(person.PlayToTheLobby(std::chrono::seconds(200)));
    road.Note() << "the lobby after the first game\n";
    ASSERT_TRUE(road.StartOpponent());
    // Mid-game, once the opponent has played its third turn, the fault of the run.
    bool faulted = fault == Fault::None;
    const auto meanwhile = [&] {
        if (faulted)
            return;
        const auto out = ReadFile(road.Folder() / "opponent.out");
        int turns = 0;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            turns += line.rfind("turn ", 0) == 0 ? 1 : 0;
        if (turns < 3)
            return;
        faulted = true;
        if (fault == Fault::DropRealtime) {
            road.Server().Signal(SIGUSR1);
            road.Note() << "the server dropped the realtime connections\n";
            return;
        }
        // The server goes down once it has applied the next turn, without answering it, and comes back on the same
        // port and data a few seconds later; meanwhile the screen says the connection is gone. It comes back as the
        // window's push relay, having missed it, begins its longest wait (4 s), so that the opponent's next turn may
        // come before the relay does: then the server has to keep that push for it.
        const auto relayWaits = [&] {
            const std::string line = "push relay: the connection ended; connecting again in 4000 ms";
            const auto log = ReadFile(road.Folder() / "player.log");
            int waits = 0;
            for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
                ++waits;
            return waits;
        };
        const int waitsBefore = relayWaits();
        road.Server().Signal(SIGUSR2);
        road.Note() << "the server stops after the next turn it applies\n";
        person.PlayUntil([&] { return !road.Server().Running(); }, 120s);
        road.Note() << "the server stopped after applying a turn\n";
        person.PlayUntil([&] { return relayWaits() > waitsBefore; }, 30s);
        road.Note() << (road.StartServer(road.Port()) ? "the server is back\n" : "the server did not come back\n");
    };
    const auto played = person.PlayAGame(std::chrono::seconds(480), meanwhile);
    // Where the time went: each click and event of the run, after the seconds since the road began.
    std::cout << "the road:\n" << road.Log();
    fs::copy_file(road.Folder() / "player.log", road.Shots() / "player.log", fs::copy_options::overwrite_existing);
    fs::copy_file(road.Folder() / "server.log", road.Shots() / "server.log", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(played);
    // The person takes the rematch the end-of-game screen offers: a second game against the same opponent opens.
    if (fault == Fault::None) {
        EXPECT_TRUE(person.StartARematch(120s));
        const auto report = road.ServerGames();
        std::string guest;
        for (const auto& [name, sheet] : ServerSheets(report))
            if (name != Road::Opponent)
                guest = name;
        EXPECT_EQ(GamesBetween(report, guest, Road::Opponent), 2) << report;
    }
    EXPECT_TRUE(person.GoBackToTheLobby(60s));
    EXPECT_TRUE(person.SawHeldDice()) << road.Log();
    if (replay) {
        EXPECT_TRUE(person.SawOpponentReplay()) << road.Log();
    }
    // The opponent's turns arrived on the open board (over the realtime channel): its cells filled in there.
    EXPECT_GE(person.OpponentTurnsSeen(), 10) << road.Log();
    EXPECT_GE(person.TurnsPlayed(), 13) << road.Log();

    // What the board and the end-of-game screen showed is what the server keeps.
    const auto report = road.ServerGames();
    const auto sheets = ServerSheets(report);
    ASSERT_EQ(sheets.size(), 2u) << report;
    std::string guest;
    for (const auto& [name, sheet] : sheets)
        if (name != Road::Opponent)
            guest = name;
    ASSERT_TRUE(sheets.contains(Road::Opponent)) << report;
    EXPECT_EQ(person.OurSheet(), sheets.at(guest).second) << report;
    EXPECT_EQ(person.OurTotal(), sheets.at(guest).first) << report;
    EXPECT_EQ(person.TheirTotal(), sheets.at(Road::Opponent).first) << report;
    if (fault == Fault::None) {
        // The board's header followed our turns to our final total.
        EXPECT_EQ(person.OurHeaderTotal(), sheets.at(guest).first) << report;
    }
    // The opponent's sheet as the board last showed it lacks at most the opponent's last turn.
    const auto theirs = person.TheirSheet();
    const auto& server = sheets.at(Road::Opponent).second;
    int differing = 0;
    std::istringstream a(theirs), b(server);
    for (std::string x, y; std::getline(a, x, ',') && std::getline(b, y, ',');)
        differing += x != y ? 1 : 0;
    EXPECT_LE(differing, 1) << theirs << " against " << server;
    if (fault == Fault::RestartServer) {
        EXPECT_TRUE(person.SawOffline()) << "the connectivity banner never showed while the server was down";
    }
    // A healthy run says nothing is wrong.
    if (fault == Fault::None) {
        const auto log = ReadFile(road.Folder() / "player.log");
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line.find(" WARN ") != std::string::npos || line.find(" ERROR ") != std::string::npos)
                if (std::none_of(KnownWarnings().begin(), KnownWarnings().end(),
                        [&](const std::string& known) { return line.find(known) != std::string::npos; }))
                    ADD_FAILURE() << line;
    }
}

// The start of the road, which the window plays today: the consent notice, "Play now", and the scripted first game
// of a new player on the screen, its roll button answering a click.
TEST_F(WindowRoad, AGuestLogsInWithTheMouseAndTheFirstGameOpensOverTheLoadingScreen)
{
    auto& road = TheRoad();
    ASSERT_TRUE(road.OpenWindow());
    Person person(road);
    const auto loginSeen = road.WaitFor([](const Screen& s) { return s.Button("Accept") || s.Button("Guest"); }, 120s);
    ASSERT_TRUE(loginSeen) << person.Failed("no login", road.Look()).message();
    const auto consent = road.Look();
    if (const auto* accept = consent.Button("Accept"))
        road.Click(*accept);
    const auto guest = road.WaitFor([](const Screen& s) { return s.Button("Guest") != nullptr; }, 60s);
    ASSERT_TRUE(guest) << person.Failed("no guest login", road.Look()).message();
    road.Shoot("01-login");
    EXPECT_TRUE(road.ShowsGreenAt(*guest->Button("Guest")))
        << person.Failed("the guest button takes a click but is not seen", road.Look()).message();
    // A click while the screen is still settling may go unanswered; a person clicks again.
    std::optional<Screen> board;
    for (int attempt = 0; attempt < 8 && !board; ++attempt) {
        const auto now = road.Look();
        if (const auto* button = now.Button("Guest"))
            road.Click(*button);
        // The first game's board, with the loading screen gone from over it.
        board = road.WaitFor(
            [](const Screen& s) {
                return s.Button("Roll", "TutorialGameboard/Footer") && !s.Text("Title", "Preloader");
            },
            15s);
    }
    ASSERT_TRUE(board) << person.Failed("the first game's board did not come up", road.Look()).message();
    road.Shoot("02-first-game");
    // The board takes clicks once its entry has played out, which on a loaded machine can be after it shows: a
    // person clicks again while the count still stands at three.
    const auto counted = [](const Screen& s) {
        const auto* left = s.Text("RollsRemaining", "TutorialGameboard/Footer");
        return left && left->Text != "3";
    };
    std::optional<Screen> rolled;
    for (int attempt = 0; attempt < 6 && !rolled; ++attempt) {
        const auto now = road.Look();
        if (counted(now)) {
            rolled = now;
            break;
        }
        if (const auto* roll = now.Button("Roll", "TutorialGameboard/Footer"))
            road.Click(*roll);
        rolled = road.WaitFor(counted, 10s);
    }
    EXPECT_TRUE(rolled) << person.Failed("the roll did not count", road.Look()).message();
    // The first turn opened with its dice on the board: the roll shows a face on each, and each takes a click.
    const auto faces = road.WaitFor(
        [](const Screen& s) {
            for (int die = 1; die <= 5; ++die) {
                const auto body = "TutorialGameboard/Board/Dice/Die" + std::to_string(die);
                const auto* face = s.Text("Face", body);
                if (!face || face->Text.empty()
                    || !s.Button("Die" + std::to_string(die), "TutorialGameboard/Board/Dice"))
                    return false;
            }
            return true;
        },
        10s);
    EXPECT_TRUE(faces) << person.Failed("the first game's dice do not show", road.Look()).message();
    road.Shoot("03-first-game-rolled");
}

// A new player's first start: the scripted first game, played as its prompts say, through to the early end that
// the lesson offers, and from there the lobby, whose new-game button takes a click.
TEST_F(WindowRoad, ANewPlayerPlaysTheFirstGameWithTheMouseAndReachesTheLobby)
{
    auto& road = TheRoad();
    ASSERT_TRUE(road.OpenWindow());
    Person person(road);
    ASSERT_TRUE(person.PlayToTheLobby(std::chrono::seconds(200)));
    // It stays: nothing of the first game comes back over it.
    const auto lobby = road.WaitUntilStill(2s, 20s);
    EXPECT_TRUE(Person::InLobby(lobby)) << lobby.Dump();
    EXPECT_TRUE(lobby.Button("HomeTab", "TabBar")) << lobby.Dump();
}

// The whole road: a new guest logs in with the mouse, plays the first game to the lobby, starts a smart match
// against the scripted opponent and plays the classic board (the host reports 0.1.0, a client older than 5.6.0) to
// its end: rolls, holds two dice and lets one go, taps an open cell for its pending score and plays it, thirteen
// times, while the opponent's turns arrive on the open board; then the end-of-game screen, whose totals and the
// board's sheets are the server's, and back to the lobby. Measured here with other builds running: the lobby after
// about 60 s, the end of the game after about 170 s, 180 s in all; 270 s to 299 s beside the other window tests
// under `ctest -j 3`, so CTest gives this one test longer (app/WindowRoadTimeout.cmake).
TEST_F(WindowRoad, AGuestPlaysAWholeGameWithTheMouseAndTheSheetsMatchTheServers)
{
    PlayTheRoad(TheRoad(), Fault::None);
}

// The whole road again, and the person must also see the opponent's last scored roll replayed in its tray on the
// classic board as the opponent's turn arrives (the board replays the roll the server hands it with the game).
TEST_F(WindowRoad, TheOpponentsLastRollIsReplayedOnTheWindowsBoard)
{
    PlayTheRoad(TheRoad(), Fault::None, true);
}

// The same road with a fault after the opponent's third turn: the server drops the realtime connections, or stops
// once it has applied a turn (without answering it) and comes back on the same port and data a few seconds later,
// the connectivity banner showing meanwhile. Measured here: 279 s to 299 s beside the other window tests.
TEST_F(WindowRoad, TheGameGoesOnWhenTheRealtimeChannelDropsMidGame)
{
    PlayTheRoad(TheRoad(), Fault::DropRealtime);
}

// The opponent may play its next turn before the window's push relay is back on the restarted server: the server
// keeps that push until the relay subscribes again, and the board gets the turn from it. Measured here: 301 s to
// 319 s, alone or beside one other window test.
TEST_F(WindowRoad, TheGameGoesOnWhenTheServerRestartsMidGame)
{
    PlayTheRoad(TheRoad(), Fault::RestartServer);
}

// The device player's half of the board as the window shows it: the pips of each die, which dice are held, and the
// rolls left on the roll button.
struct TurnOnScreen {
    std::vector<int> Faces;
    std::vector<bool> Held;
    std::string RollsLeft;

    bool operator==(const TurnOnScreen&) const = default;
    std::string Describe() const
    {
        std::ostringstream out;
        for (std::size_t die = 0; die < Faces.size(); ++die)
            out << Faces[die] << (Held[die] ? "*" : "") << " ";
        out << "rolls left " << RollsLeft;
        return out.str();
    }
};

TurnOnScreen ReadTurn(Road& road)
{
    TurnOnScreen turn;
    turn.Faces = road.DiceFaces();
    const auto screen = road.Look();
    for (int slot = 0; slot < 5; ++slot)
        turn.Held.push_back(
            screen.Text("Mark", "DevicePlayerDazuTray/Dice/Slot" + std::to_string(slot) + "/Checkmark") != nullptr);
    if (const auto* left = screen.Text("Value", "RollSide/RollFull"))
        turn.RollsLeft = left->Text;
    return turn;
}

// Clicks the element the screen offers (looked for again each time: a click while the screen settles may go
// unanswered) until `answered`; the screen then.
std::optional<Screen> ClickUntil(Road& road, const std::function<const Shown*(const Screen&)>& what,
    const std::function<bool(const Screen&)>& answered, int attempts = 6)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const auto now = road.Look();
        if (answered(now))
            return now;
        if (const auto* item = what(now))
            road.Click(*item);
        if (auto seen = road.WaitFor(answered, 10s))
            return seen;
    }
    return std::nullopt;
}

// A player who has played before: the account the first window made (a guest through the first game to the lobby)
// is back when the window opens again, and the lobby shows with the loading screen gone from over it. Then a turn
// half played (one roll, two dice held) is left by closing the window; the next start opens the game on the same
// dice, holds and rolls left.
TEST_F(WindowRoad, AReturningPlayerSeesTheLobbyAndFindsAHalfPlayedTurnAfterClosingTheWindow)
{
    auto& road = TheRoad();
    ASSERT_TRUE(road.OpenWindow());
    Person person(road);
    ASSERT_TRUE(person.PlayToTheLobby(std::chrono::seconds(200)));
    ASSERT_TRUE(road.CloseWindow(60s));

    ASSERT_TRUE(road.OpenWindow());
    road.Note() << "the window is open again\n";
    // The lobby's new-game button takes a click and is seen: nothing of the loading screen is drawn over it.
    const auto lobby = road.WaitFor(Person::InLobby, 120s);
    ASSERT_TRUE(lobby) << person.Failed("the returning player's lobby did not come", road.Look()).message();
    const auto loadingScreenGone = [](const Screen& s) {
        return std::none_of(
            s.Items.begin(), s.Items.end(), [](const Shown& item) { return item.Under("Preloader Canvas/"); });
    };
    const auto seen = road.WaitFor(
        [&](const Screen& s) {
            const auto* start = s.Button("StartGames", "MainLobby");
            return start && Person::InLobby(s) && loadingScreenGone(s) && road.ShowsGreenAt(*start);
        },
        60s);
    road.Shoot("10-returning-lobby");
    ASSERT_TRUE(seen) << person.Failed("the loading screen did not leave the lobby", road.Look()).message();

    // A game against the scripted opponent, our turn: one roll, the first and third dice held.
    ASSERT_TRUE(road.StartOpponent());
    const auto board = ClickUntil(
        road,
        [](const Screen& s) -> const Shown* {
            if (const auto* match = s.Button("SmartMatchButton"))
                return match;
            return Person::InLobby(s) ? s.Button("StartGames", "MainLobby") : nullptr;
        },
        [](const Screen& s) { return s.Button("RollFull") != nullptr; }, 12);
    ASSERT_TRUE(board) << person.Failed("no board with a roll to play", road.Look()).message();
    const auto rollsLeft = [](const Screen& s) {
        const auto* value = s.Text("Value", "RollSide/RollFull");
        return value ? value->Text : std::string();
    };
    const auto before = rollsLeft(*board);
    const auto rolled = ClickUntil(
        road, [](const Screen& s) { return s.Button("RollFull"); },
        [&](const Screen& s) { return !rollsLeft(s).empty() && rollsLeft(s) != before; });
    ASSERT_TRUE(rolled) << person.Failed("the roll did not count", road.Look()).message();
    for (const int slot : {0, 2}) {
        const auto under = "DevicePlayerDazuTray/Dice/Slot" + std::to_string(slot) + "/";
        const auto held = ClickUntil(
            road, [&](const Screen& s) { return s.Button("Die", under); },
            [&](const Screen& s) { return s.Text("Mark", under + "Checkmark") != nullptr; });
        ASSERT_TRUE(held) << person.Failed("die " + std::to_string(slot) + " was not held", road.Look()).message();
    }
    const auto left = ReadTurn(road);
    road.Shoot("11-turn-before-closing");
    road.Note() << "the turn as the window was closed: " << left.Describe() << "\n";
    EXPECT_EQ(std::count(left.Held.begin(), left.Held.end(), true), 2) << left.Describe();
    EXPECT_EQ(std::count(left.Faces.begin(), left.Faces.end(), 0), 0) << left.Describe();
    ASSERT_TRUE(road.CloseWindow(60s));

    // The next start: the game opens from its card on the same turn.
    ASSERT_TRUE(road.OpenWindow());
    const auto again = ClickUntil(
        road, [](const Screen& s) { return Person::InLobby(s) ? s.Button("ActionButton", "YourTurn") : nullptr; },
        [](const Screen& s) { return s.Button("RollFull") != nullptr && s.Button("Die", "DevicePlayerDazuTray"); }, 12);
    ASSERT_TRUE(again) << person.Failed("the game did not open again on our turn", road.Look()).message();
    // The pre-game intro covers the board for its first seconds.
    auto found = ReadTurn(road);
    for (const auto deadline = Clock::now() + 30s;
         std::count(found.Faces.begin(), found.Faces.end(), 0) > 0 && Clock::now() < deadline;)
        found = ReadTurn(road);
    road.Shoot("12-turn-after-the-next-start");
    road.Note() << "the turn after the next start: " << found.Describe() << "\n";
    std::cout << "the road:\n" << road.Log();
    fs::copy_file(road.Folder() / "player.log", road.Shots() / "player.log", fs::copy_options::overwrite_existing);
    EXPECT_EQ(found, left) << "before closing: " << left.Describe() << "\nafter: " << found.Describe();
}

} // namespace
