/*
 * Supplies default values for configuration entries: button labels and messages, turn lists, store
 * tabs and colors, and a list of video keys. Each value is built on the first call of its
 * function, and later calls return a reference to that same object. The texts go through
 * Localized, so a localization has to be registered before a text is first read; one registered
 * later does not change it.
 */
#include "services/settings/ConfigConstants.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "services/settings/IConfigLocalization.h"

namespace ruvo::ConfigConstants {
namespace {

// The text as the localization answers it at this moment; without a localization the English default
// stands when a comment comes with it (a text without a comment has no default). None becomes the empty
// text.
std::string Localized(const char* key, const char* english, const char* context)
{
    const std::optional<std::string> defaultEnglish(english);
    const std::optional<std::string> comment = context ? std::optional<std::string>(context) : std::nullopt;
    std::optional<std::string> text;
    // When a localization is registered its answer is final: none from it gives the empty text,
    // not the English default.
    if (auto* localization = CommonServiceFactory::GetServiceIfExists<IConfigLocalization>())
        text = localization->GetString(key, defaultEnglish, comment);
    else if (comment)
        text = defaultEnglish;
    return text.value_or(std::string());
}

} // namespace

namespace Defaults {

const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_BonusRoll()
{
    static const std::string text = Localized(
        "StoreWatchVideoButtonLabel", "Watch an Ad", "Button label on main store to watch video for bonus rolls");
    return text;
}

const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_Scratcher()
{
    // The placeholder takes the inline sprite of the scratcher commodity; until the commodity sprites are
    // known it stays empty, as it does before the commodity manifest is loaded.
    static const std::string text = [] {
        const std::string label = Localized("ScratcherStoreWatchVideoButtonLabel", "Watch for free {0}",
            "Button label on scratcher store to watch video for scratcher");
        // An empty argument removes the placeholder, so "Watch for free {0}" becomes "Watch for
        // free " with its trailing space. A label that can't be formatted is used as it came,
        // placeholder included.
        const FormatArg sprite[] = {FormatArg()};
        auto formatted = TryFormat(label, sprite);
        return formatted ? formatted.Text : label;
    }();
    return text;
}

const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_Maze()
{
    static const std::string text = Localized(
        "MazeStoreWatchVideoButtonLabel", "Watch an Ad", "Button label on main store to watch video for maze");
    return text;
}

const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallBonusRolls()
{
    // The sprite tag is plain text within this default and is not formatted here, unlike the
    // placeholder of the scratcher label.
    static const std::string text
        = Localized("StoreOfferwallButtonLabel", "<sprite name=\"BonusRolls\"> Earn Bonus Rolls",
            "Button label on main store to visit offerwall for bonus rolls");
    return text;
}

const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallScratchers()
{
    static const std::string text = Localized("ScratchersStoreOfferwallButtonLabel",
        "<sprite name=\"Scratcher\"> Earn Scratchers", "Button label on main store to visit offerwall for scratchers");
    return text;
}

const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallMaze()
{
    static const std::string text = Localized("MazeStoreOfferwallButtonLabel",
        "<sprite name=\"Maze.Currency\"> Earn Maze Coins", "Button label on main store to visit offerwall for maze");
    return text;
}

const IntList& Ads_InterstitialTurnsToShow_PvP()
{
    static const IntList turns = std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return turns;
}

const TextList& StoreConfig_ActiveStoreTabs()
{
    // The list is shared and const, so a holder of the pointer can keep it without a copy but
    // cannot change it for others.
    static const TextList tabs
        = std::make_shared<const std::vector<std::string>>(std::vector<std::string> {"BonusRollStore"});
    return tabs;
}

const TextMap& StoreConfig_StoreListingDefaultColors()
{
    static const TextMap colors = std::map<std::string, std::string> {{"BasicHeaderColor", "#507dc8"},
        {"BundleHeaderColor", "#ffb917"}, {"PanelBackingColorOne", "#eec9a1"}, {"PanelBackingColorTwo", "#eec9a1"},
        {"BorderColor", "#fdeec8"}, {"PanelShading", "#cc6d38"}};
    return colors;
}

const IntList& Tutorials_TurnsToShowKeepPlayingDialog()
{
    // Turns 1 to 3 are left out, unlike in the interstitial list; both end at 13.
    static const IntList turns = std::vector<int> {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return turns;
}

const std::string& TournamentX_LeaguesResetMessage()
{
    // The placeholder is the reader's to fill.
    static const std::string text = Localized("OnboardingTextLeaguesResetInfo",
        "<b>League Periods</b> last for <b>{0}</b>, resetting every <b>Saturday 11:59PM GMT</b>",
        "Text to tell player end time of leagues");
    return text;
}

const std::string& PrizeClimb_CompletedMessage()
{
    // No comment is passed, so without a localization this text is empty; the English words serve
    // only as the default handed to a localization.
    static const std::string text
        = Localized("TreeClimbCompletedMessage", "Congratulations! You have completed this event!", nullptr);
    return text;
}

const TextList& ChatV2_ChatDefaultStickers()
{
    // An empty list and not a null pointer, so a reader can go through it without a null check.
    static const TextList stickers = std::make_shared<const std::vector<std::string>>();
    return stickers;
}

} // namespace Defaults

namespace ServerDrivenConfigs {

const std::vector<std::string>& IncentivizedVideoKeys()
{
    namespace Used = IncentivizedVideo::VideosUsed;
    // The keys are copied from the VideosUsed entries at the first call and keep this order. An
    // entry added there is not in the list until it is named here too.
    static const std::vector<std::string> keys {Used::BonusRoll.Key, Used::TournamentEntry.Key, Used::Scratcher.Key,
        Used::DailyTeamGoal.Key, Used::MazeCoin.Key, Used::VanityDazu.Key, Used::VanityFrame.Key};
    return keys;
}

} // namespace ServerDrivenConfigs
} // namespace ruvo::ConfigConstants
