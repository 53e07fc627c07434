#include "BuildInfo.h"
#include "app/AppOptions.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ruvo::app::ParseAppOptions(args);
    if (!parsed.Options) {
        std::cerr << "ruvo: " << parsed.Error << "\n" << ruvo::app::AppUsage();
        return 2;
    }
    const auto& options = *parsed.Options;
    if (options.ShowHelp) {
        std::cout << ruvo::app::AppUsage();
        return 0;
    }
    std::cout << "ruvo " << ruvo::build::Version << "\n";
    return 0;
}
