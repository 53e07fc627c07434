#pragma once

// The localized texts of the gameboard and its submitters: a key with its English default and
// translator comment, answered by the localization when it is registered (IConfigLocalization) and by
// the English default otherwise. Main thread.

#include "core/common/StringFormat.h"
#include "core/games/RollCategory.h"
#include "game/gameboard/GameboardCollaborators.h"

#include <cstdint>

#include <span>
#include <string>

namespace ruvo::GameboardTexts {

std::string Get(const char* key, const char* english, const char* comment);

// The confirmation of a forfeit (the caller sets what accepting and dismissing do).
GameboardAlert ForfeitConfirmation();
// The error alert of a refused forfeit: the expired game for "not playable" (6003), else the failure.
GameboardAlert ForfeitError(std::int32_t errorCode);
std::string GameExpiredErrorTitle();
std::string GameExpiredErrorMessage();

// The name of a score category as the score sheet shows it ("Full House"); empty outside the enumeration.
std::string CategoryName(RollCategory category);

// The last-roll line of a game ("25, Chance"): the one way the key "LastRollString" is filled, through its "~"
// markers, with the points and the category's name as the caller shows it.
std::string LastRollString(std::int32_t points, const std::string& categoryName);

// The text with its {0}, {1} ... filled; a text the formatter refuses (a bad translation) stands as it is.
template<class... Args>
std::string GetFormatted(const char* key, const char* english, const char* comment, const Args&... args)
{
    const auto text = Get(key, english, comment);
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    auto result = TryFormat(text, std::span<const FormatArg>(list, sizeof...(Args)));
    return result ? result.Text : text;
}

} // namespace ruvo::GameboardTexts
