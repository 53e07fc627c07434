// Fuzz target for the host's settings: the command line and the environment it reads. The input is
// lines; a line "NAME=VALUE" whose name is a variable the host reads sets that variable, every other
// line is one command-line argument. Promises checked: nothing crashes or hangs; a refusal is one
// line; what parses has valid values and parses the same when written back as canonical options;
// the default data folder is absolute; the deployment settings read a mask from 0 to 255 or refuse it.
#include "app/AppOptions.h"
#include "core/common/DeploymentSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ruvo::app::AppOptions;

const char* const Variables[] = {"XDG_DATA_HOME", "HOME", ruvo::DeploymentSettings::ScrambleMaskVariable};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::vector<std::string> Canonical(const AppOptions& o)
{
    std::vector<std::string> args;
    if (!o.DataFolder.empty())
        args.push_back("--data=" + o.DataFolder);
    if (!o.ServerBaseUrl.empty())
        args.push_back("--server=" + o.ServerBaseUrl);
    if (o.Frames == AppOptions::FrameMode::Count)
        args.push_back("--frames=" + std::to_string(o.FrameCount));
    if (o.Headless)
        args.emplace_back("--headless");
    args.push_back("--log-level=" + ruvo::ToString(o.LogLevel));
    if (o.LogToFile)
        args.emplace_back("--log-file");
    if (o.ShowVersion)
        args.emplace_back("--version");
    if (o.ShowHelp)
        args.emplace_back("--help");
    return args;
}

bool Same(const AppOptions& a, const AppOptions& b)
{
    return a.DataFolder == b.DataFolder && a.ServerBaseUrl == b.ServerBaseUrl && a.Frames == b.Frames
        && (a.Frames != AppOptions::FrameMode::Count || a.FrameCount == b.FrameCount) && a.Headless == b.Headless
        && a.LogLevel == b.LogLevel && a.LogToFile == b.LogToFile && a.ShowVersion == b.ShowVersion
        && a.ShowHelp == b.ShowHelp;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string line(input.substr(start, end - start));
        start = end + 1;
        const auto equals = line.find('=');
        bool isVariable = false;
        for (const char* name : Variables)
            if (equals != std::string::npos && line.compare(0, equals, name) == 0)
                isVariable = true;
        if (isVariable)
            environment[line.substr(0, equals)] = line.substr(equals + 1);
        else
            args.push_back(line);
        if (end == input.size())
            break;
    }

    const auto parsed = ruvo::app::ParseAppOptions(args);
    if (parsed.Options) {
        const AppOptions& o = *parsed.Options;
        Require(parsed.Error.empty());
        Require(o.FrameCount >= 0);
        Require(o.ServerBaseUrl.empty() || o.ServerBaseUrl.rfind("http://", 0) == 0
            || o.ServerBaseUrl.rfind("https://", 0) == 0);
        const auto again = ruvo::app::ParseAppOptions(Canonical(o));
        Require(again.Options && Same(o, *again.Options));
    } else {
        Require(!parsed.Error.empty() && parsed.Error.find('\n') == std::string::npos);
    }

    auto lookup = [&](const char* name) -> const char* {
        auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    const auto folder = ruvo::app::DefaultDataFolder(lookup, "/work");
    Require(folder.is_absolute());

    // The deployment settings read the real environment. Only short values are tried: the C library
    // keeps every value ever set, so long ones would only grow the process.
    const char* mask = ruvo::DeploymentSettings::ScrambleMaskVariable;
    auto found = environment.find(mask);
    if (found != environment.end() && found->second.size() <= 12 && found->second.find('\0') == std::string::npos) {
        ::setenv(mask, found->second.c_str(), 1);
        try {
            const auto settings = ruvo::DeploymentSettings::FromEnvironment();
            // Set and not empty: a mask, or a refusal.
            Require(found->second.empty() ? !settings.ScrambleMask : settings.ScrambleMask.has_value());
        } catch (const std::invalid_argument&) {
            Require(!found->second.empty());
        }
        ::unsetenv(mask);
    }
    return 0;
}
