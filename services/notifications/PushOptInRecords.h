#pragma once

// What the push opt-in keeps in "PathToPushOptInCache.dat": how often and when the opt-in popup was shown per
// prompt, whether the player turned it off, and the play counted towards the next prompt. Date-times are UTC on
// the approximate server clock; the minimum date-time means never.

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ruvo {

enum class PushOptInPromptType : std::int32_t {
    Rivalries = 0,
    PvpWagering = 1,
    Dms = 2,
    Tournament = 3,
    TreeClimb = 4,
    Maze = 5,
    NewsFeed = 6,
};

constexpr auto RuvoWireEnum(PushOptInPromptType)
{
    using enum PushOptInPromptType;
    return wire::MakeEnumTable<PushOptInPromptType>(wire::EnumMode::PassThrough,
        {{Rivalries, "Rivalries"}, {PvpWagering, "PvpWagering"}, {Dms, "Dms"}, {Tournament, "Tournament"},
            {TreeClimb, "TreeClimb"}, {Maze, "Maze"}, {NewsFeed, "NewsFeed"}});
}
RUVO_WIRE_DECLARE(564, PushOptInPromptType);

// The enumerator's name ("Rivalries"); empty outside the table.
std::string ToString(PushOptInPromptType type);

struct PushOptInMazeRecord {
    bool UsedForPushOptIn = false;
    std::int32_t NumberOfExploredTiles = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PushOptInMazeRecord;
        return Fields(Field(1, &R::UsedForPushOptIn), Field(2, &R::NumberOfExploredTiles));
    }
};
RUVO_WIRE_DECLARE(420, PushOptInMazeRecord);
RUVO_WIRE_DECLARE(1295, KeyValuePair<std::string, PushOptInMazeRecord>);
RUVO_WIRE_DECLARE(1296, KeyValuePair<PushOptInPromptType, std::int32_t>);
RUVO_WIRE_DECLARE(1297, KeyValuePair<PushOptInPromptType, DateTime>);

struct PushOptInCacheModel {
    // By maze (season) id.
    std::map<std::string, PushOptInMazeRecord> MazeRecordDictionary;
    std::map<PushOptInPromptType, std::int32_t> PopupShownDictionary;
    std::map<PushOptInPromptType, DateTime> FirstTimeTriggeredDictionary;
    // The player chose never to see the popup again; survives resets.
    bool IsPopupDisabled = false;
    // The opt-in flow is tracking this player (loud push was reported off).
    bool IsFlowInProgress = false;
    // Read, never counted by the client.
    std::int32_t NumberOfCompletedTournaments = 0;
    // Games finished in the last prize climb played, and that climb's key.
    std::int32_t NumberOfCompletedTreeClimb = 0;
    std::string LastPlayedTreeClimbId;
    DateTime LastPopupShownDateTime;
    // Ids of the towers the player won.
    std::vector<std::string> PlayedDmsTowers;
    // Prize-climb keys played; true once counted for a prompt.
    std::map<std::string, bool> DictionaryForPlayedTreeClimbSeasons;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = PushOptInCacheModel;
        return Fields(Field(1, &M::MazeRecordDictionary), Field(2, &M::PopupShownDictionary),
            Field(3, &M::FirstTimeTriggeredDictionary), Field(4, &M::IsPopupDisabled), Field(5, &M::IsFlowInProgress),
            Field(6, &M::NumberOfCompletedTournaments), Field(7, &M::NumberOfCompletedTreeClimb),
            Field(8, &M::LastPlayedTreeClimbId), Field(9, &M::LastPopupShownDateTime), Field(10, &M::PlayedDmsTowers),
            Field(11, &M::DictionaryForPlayedTreeClimbSeasons));
    }
};
RUVO_WIRE_DECLARE(419, PushOptInCacheModel);

} // namespace ruvo
