#pragma once

// File helpers of the services library.

#include <string>

namespace ruvo {

class ILogger;

namespace FileUtility {

// Deletes a folder and everything in it, going on past every failure (each logged as a warning): whatever
// resists deletion stays, and the call never fails. Links are removed as links, never followed, so nothing
// outside the folder is touched; a targetDir that is itself a link loses only the link.
void DeleteDirectory(const std::string& targetDir, ILogger& logger);

} // namespace FileUtility
} // namespace ruvo
