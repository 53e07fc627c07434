#include "app/AppOptions.h"

#include <charconv>

namespace ruvo::app {

namespace {

// Accepts "--name value" and "--name=value".
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
    std::string& error)
{
    const std::string& arg = args[i];
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
    } else {
        error = "option " + name + " needs a value";
        return false;
    }
    if (value.empty()) {
        error = "option " + name + " needs a non-empty value";
        return false;
    }
    return true;
}

bool Matches(const std::string& arg, const std::string& name)
{
    return arg == name
        || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=');
}

} // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args)
{
    AppOptions options;
    std::string error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            options.ShowHelp = true;
        } else if (arg == "--version") {
            options.ShowVersion = true;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--until-quit") {
            options.Frames = AppOptions::FrameMode::UntilQuit;
        } else if (Matches(arg, "--data")) {
            if (!TakeValue(args, i, "--data", value, error))
                return {std::nullopt, error};
            options.DataFolder = value;
        } else if (Matches(arg, "--server")) {
            if (!TakeValue(args, i, "--server", value, error))
                return {std::nullopt, error};
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0)
                return {std::nullopt, "option --server needs an http:// or https:// URL, got \"" + value + "\""};
            options.ServerBaseUrl = value;
        } else if (Matches(arg, "--frames")) {
            if (!TakeValue(args, i, "--frames", value, error))
                return {std::nullopt, error};
            std::int64_t count = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (ec != std::errc() || end != value.data() + value.size() || count < 0)
                return {std::nullopt, "option --frames needs a whole number of frames, got \"" + value + "\""};
            options.Frames = AppOptions::FrameMode::Count;
            options.FrameCount = count;
        } else {
            return {std::nullopt, "unknown option \"" + arg + "\" (see --help)"};
        }
    }
    return {options, {}};
}

std::string AppUsage()
{
    return "usage: ruvo [options]\n"
           "  --data DIR        application data folder (default: the platform's)\n"
           "  --server URL      game server base URL (default: the configured environment)\n"
           "  --frames N        run N frames, then quit\n"
           "  --until-quit      run until the application quits (default)\n"
           "  --headless        run without a window\n"
           "  --version         print the version and exit\n"
           "  --help            print this text and exit\n";
}

} // namespace ruvo::app
