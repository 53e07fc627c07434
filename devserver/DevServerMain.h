#pragma once

// The command line of `ruvo-devserver`: the options, their parsing and the program's main.

#include "core/common/LogLevel.h"
#include "devserver/DevServer.h"

#include <optional>
#include <string>
#include <vector>

namespace ruvo::devserver {

struct CommandLine {
    DevServerOptions Server;
    LogLevel Level = LogLevel::Info;
    bool ShowHelp = false;
    // Print the games of the data folder's database and exit (see GameReport.h).
    bool PrintGames = false;
};

extern const char* const UsageText;

// The parsed options, or the reason they are refused in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// Runs the server until SIGINT or SIGTERM; the exit code.
int DevServerMain(int argc, char** argv);

} // namespace ruvo::devserver
