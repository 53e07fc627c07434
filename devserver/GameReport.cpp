/*
 * Reads the users table into an id-to-name map, then walks the games table, decodes each stored
 * record and writes a header line followed by one line per seated player. The names are loaded
 * first, so winners and players are looked up in memory, and an id with no user row is printed as
 * a number. A record that does not decode costs one line and the report goes on.
 */
#include "devserver/GameReport.h"

#include "core/games/GameDto.h"
#include "core/games/ScoreSheetText.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "core/wire/WireEnum.h"
#include "devserver/Database.h"

#include <map>
#include <ostream>

namespace ruvo::devserver {

void PrintGames(const std::filesystem::path& dataFolder, std::ostream& out)
{
    Database db(dataFolder / "devserver.db");
    std::map<std::int64_t, std::string> names;
    for (const auto& row : db.Query("SELECT id, name FROM users"))
        names[row.Int(0)] = row.Text(1);
    ClientProtobufSerializer serializer {std::make_shared<Serializers>()};
    for (const auto& row : db.Query("SELECT id, record FROM games ORDER BY rowid")) {
        auto game = serializer.Deserialize<GameDto>(row.Blob(1));
        if (!game) {
            out << "game " << row.Text(0) << " does not decode: " << game.Error().Message << "\n";
            continue;
        }
        const GameDto& g = game.Value();
        out << "game " << row.Text(0) << " status " << wire::EnumToString(g.Status) << " version " << g.Version;
        if (g.WinningPlayerId) {
            auto winner = names.find(*g.WinningPlayerId);
            out << " winner " << (winner == names.end() ? std::to_string(*g.WinningPlayerId) : winner->second);
        }
        out << "\n";
        // Either seat may be empty, as in a game with one player so far, and an empty seat prints
        // nothing.
        for (const auto& player : {g.Player1, g.Player2}) {
            if (!player)
                continue;
            auto name = names.find(player->UserId);
            out << "  player " << (name == names.end() ? std::to_string(player->UserId) : name->second) << " score "
                << player->Score << " sheet ";
            // A player without a state is passed on as an absent board.
            out << ScoreSheetText(player->State ? player->State->GameBoard : std::nullopt);
            out << "\n";
        }
    }
}

} // namespace ruvo::devserver
