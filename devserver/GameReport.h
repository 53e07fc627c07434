#pragma once

// A plain-text account of every game in a development server's database, for scripts that check what
// the clients did against what the server stored. Read-only; the server need not be running.

#include <filesystem>
#include <iosfwd>

namespace ruvo::devserver {

// One block per game, in the order the games were created:
//   game ID status STATUS version N [winner NAME]
//     player NAME score S sheet c1,c2,...,c13     (an open cell is "-")
// Throws DatabaseError when the database cannot be opened.
void PrintGames(const std::filesystem::path& dataFolder, std::ostream& out);

} // namespace ruvo::devserver
