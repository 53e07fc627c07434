/*
 * Turns the host's command line into an AppOptions value, works out and prepares the data folder,
 * and loads a PEM file of trust anchors. ParseAppOptions copies the arguments into a private argv,
 * lets getopt_long walk it, converts each value in one switch, and checks combinations of options
 * once the loop is over. The small parsers for sizes, moments and log levels return an empty
 * optional for bad text, and the option loop turns that into an error line naming the option.
 * Failures come back as text in the result, and the first one found ends the parse.
 * DefaultDataFolder only computes a path; PrepareDataFolder is the step that touches the disk.
 */
#include "app/AppOptions.h"

#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>

namespace ruvo::app {

namespace {

// The ids getopt_long returns for the options. Those from 256 up lie outside the range of a
// character, so they cannot clash with ':' or '?', which getopt uses for its own reports. Help is
// 'h' so that -h and --help reach the same case.
enum OptionId : int {
    Help = 'h',
    Version = 256,
    Headless,
    UntilQuit,
    Data,
    Server,
    Frames,
    LogLevelOption,
    LogFile,
    TrustCa,
    Autoplay,
    Challenge,
    Games,
    ListRefresh,
    Probe,
    WindowOption,
    DeviceOption,
    ScreenshotOption,
    ScreenshotAtOption,
};

// The entry of nulls ends the table for getopt_long; loops over the table test o.name because they
// meet that entry too. --window has an optional argument, which getopt accepts only in the "="
// form, so the switch picks up a separate size by itself. Without RUVO_DEVELOPER the developer
// options are absent here and are reported as unknown.
const option LongOptions[] = {
    {"help", no_argument, nullptr, Help},
    {"version", no_argument, nullptr, Version},
    {"headless", no_argument, nullptr, Headless},
    {"window", optional_argument, nullptr, WindowOption},
    {"device", required_argument, nullptr, DeviceOption},
    {"until-quit", no_argument, nullptr, UntilQuit},
    {"data", required_argument, nullptr, Data},
    {"server", required_argument, nullptr, Server},
    {"frames", required_argument, nullptr, Frames},
    {"log-level", required_argument, nullptr, LogLevelOption},
    {"log-file", no_argument, nullptr, LogFile},
    {"screenshot", required_argument, nullptr, ScreenshotOption},
    {"screenshot-at", required_argument, nullptr, ScreenshotAtOption},
#if RUVO_DEVELOPER
    {"trust-ca", required_argument, nullptr, TrustCa},
    {"autoplay", required_argument, nullptr, Autoplay},
    {"challenge", required_argument, nullptr, Challenge},
    {"games", required_argument, nullptr, Games},
    {"list-refresh", required_argument, nullptr, ListRefresh},
    {"probe", required_argument, nullptr, Probe},
#endif
    {nullptr, 0, nullptr, 0},
};

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Finds the full name by id, so an error shows "--data" even where getopt_long accepted a
// shortened "--dat".
const char* LongName(int id)
{
    for (const option& o : LongOptions)
        if (o.name && o.val == id)
            return o.name;
    return "?";
}

// Digits, "x", digits: a size, though maybe out of range.
bool LooksLikeWindowSize(std::string_view text)
{
    // Checks the shape only and leaves the range to ParseWindowSize. "9000x10" passes, so it is
    // taken as the value of --window and refused with the range in the message, while "big" is
    // left alone as a stray argument. With "1x2x3" the part after the first "x" is "2x3", which is
    // not all digits, so it fails.
    const auto x = text.find('x');
    // all_of is true for an empty range, so the emptiness test is what refuses "x960". The
    // unsigned char parameter keeps bytes above 127 from reaching isdigit as negative numbers,
    // which is undefined.
    auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    return x != std::string_view::npos && digits(text.substr(0, x)) && digits(text.substr(x + 1));
}

// "WIDTHxHEIGHT" with sides of 1 to 8192 pixels.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    int width = 0, height = 0;
    // from_chars reports overflow through ec and stops at the first character it cannot use, so
    // end must be the end of the text: "960px" fails there. It does accept a minus sign, which the
    // lower bound of 1 then rejects, along with "0".
    auto side = [](std::string_view digits, int& out) {
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return !digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && out >= 1 && out <= 8192;
    };
    if (!side(text.substr(0, x), width) || !side(text.substr(x + 1), height))
        return std::nullopt;
    return std::pair {width, height};
}

} // namespace

// The list is built on the first call and lives until the process ends, which keeps the pointers
// from FindDeviceProfile valid. Its order is the order of the names in the --device error. Each
// row is name, width, height, density, top inset, bottom inset: "notch" leaves 2532 - 141 - 102 =
// 2289 pixels of height between its insets.
const std::vector<DeviceProfile>& DeviceProfiles()
{
    // Common phone shapes: a 16:9 screen without insets, a tall one with a status bar, one with a notch and a
    // home indicator.
    static const std::vector<DeviceProfile> profiles = {
        {"classic", 720, 1280, 320, 0, 0},
        {"tall", 1080, 2400, 400, 72, 0},
        {"notch", 1170, 2532, 460, 141, 102},
    };
    return profiles;
}

// Compares the text exactly, case included, and returns null for an unknown name. The caller does
// not own the result.
const DeviceProfile* FindDeviceProfile(std::string_view name)
{
    for (const DeviceProfile& profile : DeviceProfiles())
        if (name == profile.Name)
            return &profile;
    return nullptr;
}

// Matches lower case only, unlike ParseLogLevel. "frame 120" is also what ParseAppOptions builds
// from two separate arguments; "frame:120" needs no space and so no quoting in a shell.
std::optional<ScreenshotMoment> ParseScreenshotMoment(std::string_view text)
{
    if (text == "startup")
        return ScreenshotMoment {ScreenshotMoment::Kind::StartupDone, 0};
    if (text == "root-view")
        return ScreenshotMoment {ScreenshotMoment::Kind::RootViewChange, 0};
    for (std::string_view prefix : {"frame ", "frame:"}) {
        if (!text.starts_with(prefix))
            continue;
        const auto digits = text.substr(prefix.size());
        std::int64_t frame = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
        // The whole rest must be one number that fits 64 bits. Frames count from 1, so "frame 0"
        // and "frame -5" fall through to the empty result, as does "frame " with nothing after it.
        if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && frame >= 1)
            return ScreenshotMoment {ScreenshotMoment::Kind::Frame, frame};
    }
    return std::nullopt;
}

std::optional<ruvo::LogLevel> ParseLogLevel(std::string_view text)
{
    std::string lower(text);
    // Only the copy is lowered, so the caller can still quote the text as typed. The unsigned char
    // parameter matters because tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<const char*, ruvo::LogLevel> names[] = {
        {"trace", LogLevel::Trace},
        {"debug", LogLevel::Debug},
        {"info", LogLevel::Info},
        {"warn", LogLevel::Warn},
        {"error", LogLevel::Error},
        {"fatal", LogLevel::Fatal},
    };
    for (const auto& [name, level] : names)
        if (lower == name)
            return level;
    return std::nullopt;
}

// Works in three stages: build argv, loop over the options, then check what only the full set can
// show. Options may come in any order, and a repeated one overwrites the earlier value, except
// --screenshot-at, which collects.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args)
{
    // getopt wants a mutable argv; it only permutes the pointers, never the strings.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    // Stands in for the program name: getopt starts at index 1, so without it the first real
    // argument would be skipped.
    storage.emplace_back("ruvo");
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    // argv points into the strings of storage, so storage must not grow or be modified from here
    // on. Because "+" stops getopt from reordering, argv[i] and storage[i] stay the same argument,
    // and the code below uses optind as an index into either.
    for (auto& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    auto fail = [](std::string error) { return AppOptionsResult {std::nullopt, std::move(error)}; };

    AppOptions options;
    // Remembers that a size was given, because "--window=540x960" leaves the same width and height
    // as the defaults and the --device check below must tell the two apart.
    bool windowSized = false;
    // "+": stop at the first argument that is not an option (the host takes none, so that is an
    // error below, whatever POSIXLY_CORRECT says); ":": report a missing value as ':'.
    optind = 0; // 0 re-initialises GNU getopt completely, so each call parses afresh
    // Keeps getopt from printing its own messages to stderr; the errors are returned instead.
    opterr = 0;
    for (;;) {
        // optind is still 0 before the first call, although getopt begins at argument 1.
        const int previous = optind == 0 ? 1 : optind;
        const int id = getopt_long(argc, argv.data(), "+:h", LongOptions, nullptr);
        if (id == -1)
            break;
        // The argument getopt was looking at (for messages): the one it started from.
        const std::string_view current = previous < argc ? std::string_view(storage[previous]) : std::string_view {};
        if (id == ':')
            return fail("option " + std::string(current.substr(0, current.find('='))) + " needs a value");
        // getopt reports '?' both for an unknown option and for a flag that was given a value. The
        // table tells them apart: "--headless=yes" is cut to "--headless", which is listed with
        // no_argument, so the message says that it takes no value. "--colour=red" matches nothing
        // and is unknown.
        if (id == '?') {
            const std::string_view name = current.substr(0, current.find('='));
            for (const option& o : LongOptions)
                if (o.name && o.has_arg == no_argument && current.find('=') != std::string_view::npos
                    && name == "--" + std::string(o.name))
                    return fail("option --" + std::string(o.name) + " takes no value");
            return fail("unknown option " + Quoted(current));
        }

        std::string value = optarg ? optarg : "";
        if (optarg) {
            const std::string name = std::string("--") + LongName(id);
            // A separate value that looks like an option is the next option, not this one's value.
            const bool separate = optind >= 2 && argv[optind - 1] == optarg;
            // For "--data --headless" optarg is the whole argument after --data, so the pointers
            // are equal and the value is refused. For "--data=-odd" optarg points into the middle
            // of its argument, so the dash is allowed. A lone "-" is accepted as a value.
            if (separate && value.size() > 1 && value[0] == '-')
                return fail("option " + name + " needs a value (got the option " + Quoted(value) + "; write " + name
                    + "=VALUE for a value that starts with \"-\")");
            // Empty strings in AppOptions mean "not given", so an explicit empty value must not
            // get through as one.
            if (value.empty())
                return fail("option " + name + " needs a non-empty value");
        }

        switch (id) {
        case Help:
            options.ShowHelp = true;
            break;
        case Version:
            options.ShowVersion = true;
            break;
        case Headless:
            options.Headless = true;
            break;
        case WindowOption: {
            options.Window = true;
            // The size may follow as its own argument ("--window 540x960") as well as "--window=540x960".
            if (!optarg && optind < argc && LooksLikeWindowSize(storage[optind]))
                value = storage[optind++];
            // "--window=" was refused above, so an empty value means a plain --window, and the
            // width and height stay as they are.
            if (value.empty())
                break;
            const auto size = ParseWindowSize(value);
            if (!size)
                return fail("option --window needs a size WIDTHxHEIGHT (1 to 8192 pixels each), got " + Quoted(value));
            std::tie(options.WindowWidth, options.WindowHeight) = *size;
            windowSized = true;
            break;
        }
        case DeviceOption: {
            // Only the name is stored, after checking that it exists. The error lists the names
            // from the table, so a new profile shows up there without a change here.
            if (!FindDeviceProfile(value)) {
                std::string names;
                for (const DeviceProfile& profile : DeviceProfiles())
                    names += (names.empty() ? "" : ", ") + std::string(profile.Name);
                return fail("option --device needs one of " + names + ", got " + Quoted(value));
            }
            // --device implies a window, which lets the --headless check below cover both options.
            options.Window = true;
            options.DeviceProfile = value;
            break;
        }
        // Shares the Frames field with --frames, so the later of the two wins. FrameCount may keep
        // an old number, which counts only in the Count mode.
        case UntilQuit:
            options.Frames = AppOptions::FrameMode::UntilQuit;
            break;
        case LogFile:
            options.LogToFile = true;
            break;
        case ScreenshotOption:
            options.ScreenshotFolder = value;
            break;
        case ScreenshotAtOption: {
            // The frame number may follow as its own argument ("--screenshot-at frame 120").
            if (value == "frame" && optind < argc)
                value += " " + storage[optind++];
            // "--screenshot-at frame 120" arrives here as "frame 120", with optind already past
            // the number so that getopt goes on after it. A "frame" at the very end has nothing to
            // join and is refused, as it matches neither prefix.
            const auto moment = ParseScreenshotMoment(value);
            if (!moment)
                return fail(
                    "option --screenshot-at needs frame N (N from 1), startup or root-view, got " + Quoted(value));
            options.ScreenshotAt.push_back(*moment);
            break;
        }
        case Data:
            options.DataFolder = value;
            break;
        case Server:
            // rfind with position 0 is a prefix test. It is case-sensitive and looks at the scheme
            // alone.
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0)
                return fail("option --server needs an http:// or https:// URL, got " + Quoted(value));
            options.ServerBaseUrl = value;
            break;
        case Frames: {
            std::int64_t count = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
            // Zero is allowed. "12x" fails because end stops at the "x", "-1" through the sign
            // test, and a number beyond 64 bits through ec.
            if (ec != std::errc() || end != value.data() + value.size() || count < 0)
                return fail("option --frames needs a whole number of frames, got " + Quoted(value));
            options.Frames = AppOptions::FrameMode::Count;
            options.FrameCount = count;
            break;
        }
        case LogLevelOption: {
            const auto level = ParseLogLevel(value);
            if (!level)
                return fail(
                    "option --log-level needs one of trace, debug, info, warn, error, fatal, got " + Quoted(value));
            options.LogLevel = *level;
            break;
        }
#if RUVO_DEVELOPER
        case TrustCa:
            options.TrustedCaFile = value;
            break;
        case Autoplay:
            options.AutoplayAccount = value;
            break;
        case Challenge:
            options.AutoplayChallenge = value;
            break;
        case Games: {
            int count = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (ec != std::errc() || end != value.data() + value.size() || count < 1 || count > 100)
                return fail("option --games needs a number of games from 1 to 100, got " + Quoted(value));
            options.AutoplayGames = count;
            break;
        }
        case ListRefresh: {
            int milliseconds = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), milliseconds);
            if (ec != std::errc() || end != value.data() + value.size() || milliseconds < 0 || milliseconds > 600000)
                return fail("option --list-refresh needs milliseconds from 0 to 600000, got " + Quoted(value));
            // Zero is accepted as a setting of its own, meaning that the list is not polled; the
            // upper limit of 600000 is ten minutes.
            options.AutoplayListRefresh = std::chrono::milliseconds(milliseconds);
            break;
        }
        case Probe:
            options.ProbeFile = value;
            break;
#endif
        default:
            return fail("unknown option " + Quoted(current));
        }
    }
#if RUVO_DEVELOPER
    // Tested after the loop so that --challenge may come before --autoplay.
    if (!options.AutoplayChallenge.empty() && options.AutoplayAccount.empty())
        return fail("option --challenge needs --autoplay (the account that plays)");
#endif
    // getopt stopped at the first argument that is not an option, or just after "--". For "--
    // --headless" optind is 2, and storage[2] is the "--headless" to report.
    if (optind < argc)
        return fail("unexpected argument " + Quoted(storage[optind]));
    if (options.Window && options.Headless)
        return fail("options --window and --device show a window; --headless runs without one");
    // A plain --window beside --device is fine; only two competing sizes are refused.
    if (windowSized && !options.DeviceProfile.empty())
        return fail("option --device sets the screen's size; give --window without a size");
    if (!options.ScreenshotAt.empty() && options.ScreenshotFolder.empty())
        return fail("option --screenshot-at needs --screenshot DIR (the folder the shots go to)");
    return {options, {}};
}

// The defaults and profile sizes here are plain text, so a change to AppOptions, DeviceProfiles or
// LongOptions needs a matching edit. Adjacent literals join into one string, which is why the
// developer part can be switched by #if in mid-expression.
std::string AppUsage()
{
    return "usage: ruvo [options]\n"
           "  --data DIR         application data folder (default: $XDG_DATA_HOME/ruvo or ~/.local/share/ruvo)\n"
           "  --server URL       game server base URL (default: the configured environment)\n"
           "  --frames N         run N frames, then quit\n"
           "  --until-quit       run until the application quits (default)\n"
           "  --headless         no display: frames run as fast as their work allows\n"
           "  --window [WxH]     show the screen in a desktop window, W x H pixels (default 540x960); mouse,\n"
           "                     touch and keys are the input, Escape the back key, closing it quits\n"
           "  --device PROFILE   a window showing a phone shape: classic (720x1280), tall (1080x2400, status\n"
           "                     bar) or notch (1170x2532, notch and home indicator)\n"
           "  --log-level LEVEL  trace, debug, info (default), warn, error or fatal\n"
           "  --log-file         also append the log to ruvo.log in the data folder\n"
           "  --screenshot DIR   write PNG screenshots of the screen into DIR (drawn by the software back end\n"
           "                     without a window) when start-up is done and at each navigation change\n"
           "  --screenshot-at W  shoot at W instead: frame N (after frame N), startup or root-view; repeatable\n"
#if RUVO_DEVELOPER
           "developer builds:\n"
           "  --trust-ca FILE    trust the certificate authority in FILE (PEM) for the server and realtime\n"
           "  --autoplay NAME    play as the account NAME (created on first use): every game whose turn is\n"
           "                     ours is played to the end, one line per turn on stdout\n"
           "  --challenge NAME   with --autoplay: start games against the player NAME, then play them\n"
           "  --games N          with --challenge: how many games to start (default 1)\n"
           "  --list-refresh MS  with --autoplay: how often the games list is asked for while nothing is ours\n"
           "                     to play (default 500; 0: never, the opponent's moves come only by push)\n"
           "  --probe FILE       keep FILE up to date with what the screen shows: each button and text that is\n"
           "                     on screen, with its place (for tests that click through the window)\n"
#endif
           "  --version          print the version and exit\n"
           "  --help, -h         print this text and exit\n"
           "  --                 ends the options\n";
}

std::filesystem::path DefaultDataFolder(
    const EnvironmentLookup& environment, const std::filesystem::path& workingFolder)
{
    // Looking at the first character rejects a relative path and an empty value alike, since an
    // empty string starts with its terminator.
    if (const char* xdg = environment("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "ruvo";
    if (const char* home = environment("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "ruvo";
    return workingFolder / "ruvo-data";
}

std::string PrepareDataFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    const std::string shown = Quoted(folder.string());
    std::error_code error;
    // If exists itself fails it returns false, and the path goes on to create_directories, which
    // reports the reason. A symbolic link to a folder counts as a folder.
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        return "the data folder " + shown + " is not a folder";
    // True only if the folder was made by this call; one that was already there gives false
    // without an error. This is what decides below whether the permissions may be changed.
    const bool created = fs::create_directories(folder, error);
    if (error)
        return "cannot create the data folder " + shown + ": " + error.message();
    // The data folder holds session files; keep it private to the user. Only a folder made here is
    // narrowed: an existing one named with --data (say, a shared folder) keeps the modes its owner chose.
    if (created) {
        // Narrows the last folder only. Parents made on the way keep the modes that the umask gave
        // them.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error)
            return "cannot make the data folder " + shown + " private: " + error.message();
    }
    // Every save would fail later, one by one and far from the cause: refuse the folder now.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "the data folder " + shown + " is not writable: " + std::generic_category().message(errno);
    return {};
}

TrustedCaFileResult ReadTrustedCaFile(const std::filesystem::path& file)
{
    constexpr std::uintmax_t MaxBytes = 1 << 20;
    std::error_code error;
    // Comes before the open because a pipe or device could block or never end. A missing file ends
    // here too.
    if (!std::filesystem::is_regular_file(file, error))
        return {{}, "the trusted CA file " + file.string() + " is not a regular file"};
    const auto size = std::filesystem::file_size(file, error);
    // The size is checked before reading to bound the memory used. Exactly 1048576 bytes still
    // pass.
    if (error || size > MaxBytes)
        return {{}, "the trusted CA file " + file.string() + " is larger than 1 MiB or unreadable"};
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit, so it is caught here.
    if (!in && !in.eof())
        return {{}, "cannot read the trusted CA file " + file.string()};
    // Looks only for the opening line of a certificate; the contents are not decoded here.
    if (pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        return {{}, "the trusted CA file " + file.string() + " holds no PEM certificate"};
    return {std::move(pem), {}};
}

} // namespace ruvo::app
