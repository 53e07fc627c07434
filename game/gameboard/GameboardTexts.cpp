/*
 * Builds the player-facing texts and alerts of the gameboard, with each text going through Get.
 * Get asks the localization for a key and uses the English text if it has no answer, so a caller
 * always receives something to show. The alert builders fill in texts and flags only and show
 * nothing themselves. No text is cached here, so a change in the localization is picked up by the
 * next call.
 */
#include "game/gameboard/GameboardTexts.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringExtensions.h"
#include "services/settings/IConfigLocalization.h"

#include <array>
#include <utility>

namespace ruvo::GameboardTexts {

std::string Get(const char* key, const char* english, const char* comment)
{
    // Looked up on each call, so the localization may be registered later or be absent. A
    // registered service that has no text for the key leads to the same English fallback.
    if (auto* localization = CommonServiceFactory::GetServiceIfExists<IConfigLocalization>()) {
        if (auto text = localization->GetString(key, std::string(english), std::string(comment))) {
            return *text;
        }
    }
    return english;
}

GameboardAlert ForfeitConfirmation()
{
    GameboardAlert alert;
    alert.Title
        = Get("ForfeitConfirmDialogTitle", "Forfeiting", "Shown as the title of the confirm dialog to forfeit a match");
    alert.Message = Get("ForfeitConfirmDialogMessage", "Are you sure you want to forfeit the game?",
        "Shown as the message of the confirm dialog to forfeit a match");
    alert.ActionLabel = Get("Yes", "Yes", "Used on confirm dialogs to accept");
    alert.DeclineLabel = Get("No", "No", "Used on confirm dialogs to decline");
    // Marks the alert as a question with two answers, which is why both labels are set above.
    alert.IsConfirm = true;
    return alert;
}

std::string GameExpiredErrorTitle()
{
    return Get("GameExpiredErrorTitle", "This game has expired.",
        "Shown when the PvP game the user is trying to submit a turn for has expired.");
}

std::string GameExpiredErrorMessage()
{
    return Get("GameExpiredErrorMessage", "The game you are trying to play has expired.",
        "This message is shown when the PvP game the user is trying to submit a turn for has expired.");
}

// Any code other than the one below, including 0, gets the general failure text.
GameboardAlert ForfeitError(std::int32_t errorCode)
{
    // The code of a game that is no longer playable: to the player, it has expired.
    constexpr std::int32_t GameNotPlayableCode = 6003;
    GameboardAlert alert;
    alert.IsError = true;
    if (errorCode == GameNotPlayableCode) {
        alert.Title = GameExpiredErrorTitle();
        alert.Message = GameExpiredErrorMessage();
    } else {
        alert.Title
            = Get("ForfeitErrorTitle", "Unable to Forfeit", "Shown when there is a server error forfeiting a game");
        alert.Message = Get("ForfeitErrorMessage",
            "We ran into an error attempting to forfeit the game. Please try again in a moment.",
            "This message is called when an error is recieved while attempting to forfeit a game.");
    }
    return alert;
}

std::string LastRollString(std::int32_t points, const std::string& categoryName)
{
    // The points fill the first marker and the name the second, so 18 and "Three of a Kind" read
    // "18, Three of a Kind". A translation has to keep both markers in that order.
    return StringExtensions::LeanFormatValues(
        Get("LastRollString", "~, ~", "String to show for last roll"), points, categoryName);
}

std::string CategoryName(RollCategory category)
{
    // The score sheet's keys and English names, by the category's value.
    static constexpr std::array<std::pair<const char*, const char*>, RollCategoryCount> Names {{{"Ones", "Ones"},
        {"Twos", "Twos"}, {"Threes", "Threes"}, {"Fours", "Fours"}, {"Fives", "Fives"}, {"Sixes", "Sixes"},
        {"ThreeOfAKind", "Three of a Kind"}, {"FourOfAKind", "Four of a Kind"}, {"FullHouse", "Full House"},
        {"SmallStraight", "Small Straight"}, {"LargeStraight", "Large Straight"}, {"FiveOfAKind", "Five of a Kind"},
        {"Chance", "Chance"}, {"Evens", "Evens"}, {"Odds", "Odds"}, {"TwoPair", "Two Pair"}}};
    // The value is used directly as the row number, so the rows must follow the enumeration's
    // order: 8 is "Full House". A new category needs its row as well, because the array is sized
    // by RollCategoryCount and a missing row would hold null pointers.
    const auto index = static_cast<std::size_t>(category);
    // The cast to an unsigned type turns a negative value into a huge one, so this single
    // comparison rejects both ends of the range.
    if (index >= Names.size()) {
        return {};
    }
    const auto& [key, english] = Names[index];
    return Get(key, english, "Score category name");
}

} // namespace ruvo::GameboardTexts
