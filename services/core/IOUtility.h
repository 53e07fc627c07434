#pragma once

// Where the client keeps its files: the application data folder of the current world (the engine's
// persistent data folder; a test's world points it at a temporary folder). On the platforms this client
// builds for, the engine's folder is already the application's private folder, so the setting that picks
// the operating system's private files folder instead (ForcePersistentDataPath) changes nothing here.
// Any thread; the folder is fixed for the life of a world.

#include <string>

namespace ruvo::IOUtility {

// Throws std::logic_error when no world exists (a programming error: files are named after start-up).
std::string PersistentDataPath();

} // namespace ruvo::IOUtility
