/*
 * Pairs setting keys with their defaults as compile-time constants, sorted into nested namespaces
 * by feature. A reader passes a leaf's key and default to a ConfigManagerV2 getter, which looks
 * the key up in the loaded table and falls back to the default when the key is missing. Plain
 * values sit in the leaf itself, while strings, lists and maps that need run-time construction are
 * reached through functions in Defaults. Record types are only named here, so including the
 * catalogue does not pull in their definitions. A few plain constants near the end reopen earlier
 * namespaces and repeat values or keys of their leaves, so both places must change together.
 */
#pragma once

// ConfigConstants: the catalogue of the game settings the server hands out. Each leaf holds the key under
// which a setting travels and the default a reader passes to the ConfigManagerV2 getter of the default's
// type: GetBoolGameConfig for bool, GetIntGameConfig for int, GetFloatGameConfig for float,
// GetStringGameConfig for text, GetIntArrayGameConfig for int lists, GetDictionaryGameConfig for text
// maps and GetObjectGameConfig for the rest (JSON), for instance
//
//     config.GetIntGameConfig(ConfigConstants::Ads::BannerAds::DisplayDay.Key,
//         ConfigConstants::Ads::BannerAds::DisplayDay.Default);
//
// Leaf kinds: Leaf<T> holds a constant default (std::nullopt: none); LazyLeaf<T> builds its default once
// per process on the first call of Default() and shares it (readers must not change it; a localized one
// keeps the language current at that moment); ObjectLeaf<T> reads T and its default is none; KeyOnly is a
// setting whose typed default comes with its record, which its feature defines. Keys are compared exactly
// (mixed case included). No state, no logic of its own; main thread (the localized defaults).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Incomplete types are enough for the leaves, because ObjectLeaf names T without storing one. Code
// that parses such a setting needs the full record definition.
struct HeadToHeadGameConfig;
struct TournamentsXTicketsConfig;
struct FamiliesGiftingConfig;
struct EmblemsConfigurationGameConfig;
struct PTRGeneralGameConfig;
struct GameNightGeneralConfig;
struct EndGameRewardV2Config;

namespace ConfigConstants {

// An aggregate, so each entry can be a brace-initialized constexpr constant. T must therefore be
// usable in constant expressions, which is why text defaults are const char* here and not
// std::string.
template<class T> struct Leaf {
    // Points at a string literal, so it stays valid for the whole run. The getters take a
    // std::string, so each call converts it.
    const char* Key;
    // Passed as a value, without parentheses. With T as std::nullopt_t it converts to the optional
    // parameter of both the int-array and the dictionary getter, so the reader's choice of getter
    // fixes the type.
    T Default;
};

// Keeps the leaf constexpr although its default is not: the address of a function is a constant,
// while a std::string, list or map would have to be built at run time.
template<class T> struct LazyLeaf {
    const char* Key;
    // Must be called, as in Leaf.Default(). Leaving out the parentheses passes the function
    // pointer and not the value.
    const T& (*Default)();
};

// Type lets generic code recover the record from a leaf, for example decltype(leaf)::Type, instead
// of spelling the record a second time and risking a mismatch.
template<class T> struct ObjectLeaf {
    using Type = T;
    // The only non-static member, so an entry is initialized with the key alone.
    const char* Key;
    // Static, so it takes no part in the initializer. A reader gets a null pointer when the
    // setting is missing and must test it before use.
    static constexpr std::nullptr_t Default = nullptr;
};

// Has no Default member on purpose of use: code that treats it like the other leaves and writes
// .Default fails to compile instead of silently getting an empty value.
struct KeyOnly {
    const char* Key;
};

using IntList = std::optional<std::vector<int>>;
using TextMap = std::optional<std::map<std::string, std::string>>;
using TextList = std::shared_ptr<const std::vector<std::string>>;

// The factories of the defaults built on first use.
namespace Defaults {
// Each function's return type must match the T of the leaf that points at it exactly, since
// LazyLeaf<T> holds a pointer to a function returning const T&.
const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_BonusRoll();
const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_Scratcher();
const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_Maze();
const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallBonusRolls();
const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallScratchers();
const std::string& IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallMaze();
// IntList is optional, matching the default parameter of GetIntArrayGameConfig, so this result can
// be passed on without conversion.
const IntList& Ads_InterstitialTurnsToShow_PvP();
// A list of texts has no getter of its own and goes through the object getter, hence a shared
// pointer. The vector is const because every reader of the default sees the same one.
const TextList& StoreConfig_ActiveStoreTabs();
const TextMap& StoreConfig_StoreListingDefaultColors();
const IntList& Tutorials_TurnsToShowKeepPlayingDialog();
const std::string& TournamentX_LeaguesResetMessage();
const std::string& PrizeClimb_CompletedMessage();
const TextList& ChatV2_ChatDefaultStickers();
} // namespace Defaults

// This answer also applies before any table is loaded. The getter does not cache it then, so a
// later read can return the server's value instead.
inline constexpr Leaf<bool> IsMatureUser {"is_mature_user", true};
inline constexpr Leaf<const char*> StoreLinkiOS {"ios_store_link", ""};
// With no default, a missing key gives an empty optional, which the reader must test before
// dereferencing.
inline constexpr Leaf<std::nullopt_t> StringOverrides {"string_overrides", std::nullopt};
// The hosts (comma-separated, exact, any case) whose web links the game opens outside itself; a web link to
// any other host is refused, so a push or a message cannot send the player to an address of its choosing.
inline constexpr Leaf<const char*> DeepLinkAllowedWebHosts {"deeplink_allowed_web_hosts", "play.google.com"};
namespace IncentivizedVideo {
// The MaxCap defaults below add up to 3 + 1 + 3 + 3 + 3 + 3 = 16, which is under this 20. Changing
// either side can alter which limit is lower.
inline constexpr Leaf<int> MaxGlobalVideoUse {"incentivized_video_global_max_cap", 20};
inline constexpr Leaf<int> MinDaysRequiredToShow {"incentivized_video_min_days_required", 7};
namespace VideosUsed {
// A counter added to this namespace also has to be added to IncentivizedVideoKeys. Otherwise
// GetIntGameConfig logs a warning whenever the loaded table lacks it.
inline constexpr Leaf<int> BonusRoll {"incentivized_video_daily_free_bonus_roll", 0};
// This counter has no partner in MaxCap, unlike the others in the group.
inline constexpr Leaf<int> TournamentEntry {"incentivized_video_daily_tournament_free_entry", 0};
inline constexpr Leaf<int> Scratcher {"incentivized_video_daily_scratcher", 0};
// The doubled "daily" is part of the key: the group's prefix ends in "daily_" and the goal's own
// name begins with it. Shortening it would make the lookup miss and yield 0.
inline constexpr Leaf<int> DailyTeamGoal {"incentivized_video_daily_daily_team_goal", 0};
inline constexpr Leaf<int> MazeCoin {"incentivized_video_daily_maze_currency", 0};
inline constexpr Leaf<int> VanityDazu {"incentivized_video_daily_vanity_dazu", 0};
inline constexpr Leaf<int> VanityFrame {"incentivized_video_daily_vanity_frame", 0};
} // namespace VideosUsed
namespace MaxCap {
// Leaf names repeat those of VideosUsed, so a counter and its cap can be matched by name even
// though their keys are built differently.
inline constexpr Leaf<int> BonusRoll {"incentivized_video_free_bonus_roll_max_cap", 3};
inline constexpr Leaf<int> Scratcher {"incentivized_video_scratcher_max_cap", 1};
// Here "daily" appears once, because the cap keys lack the per-day prefix that the counters carry.
inline constexpr Leaf<int> DailyTeamGoal {"incentivized_video_daily_team_goal_max_cap", 3};
inline constexpr Leaf<int> MazeCoin {"incentivized_video_maze_currency_max_cap", 3};
inline constexpr Leaf<int> VanityDazu {"incentivized_video_vanity_dazu_max_cap", 3};
inline constexpr Leaf<int> VanityFrame {"incentivized_video_vanity_frame_max_cap", 3};
} // namespace MaxCap
namespace VideoContributionProportion {
// Written as a fraction, so 0.5 is half and not 0.5 percent. GetFloatGameConfig makes no range
// check of its own, so a reader must cope with values outside 0 to 1.
inline constexpr Leaf<float> DailyTeamGoal {"incentivized_video_daily_team_goal_maximum_contribution_proportion", 0.5F};
} // namespace VideoContributionProportion
namespace ButtonColorOverride {
namespace ButtonType {
// Six hex digits without a leading "#". Read as the usual red, green and blue pairs, c2, 2d and ff
// are 194, 45 and 255. The string getter returns the table's text unchanged, so a served color
// needs the same form.
inline constexpr Leaf<const char*> BonusRoll {"store_incentivized_video_button_color_bonusRoll", "c22dff"};
inline constexpr Leaf<const char*> MazeCoins {"store_incentivized_video_button_color_mazeCoins", "c22dff"};
inline constexpr Leaf<const char*> Scratchers {"store_incentivized_video_button_color_scratchers", "c22dff"};
} // namespace ButtonType
} // namespace ButtonColorOverride
namespace ButtonTextOverride {
// A setting separate from the texts below. The getters do not link them, so reading a text says
// nothing about whether the override is on.
inline constexpr Leaf<bool> OverrideEnabled {"store_override_incentivized_video_offerwall_button_text", false};
namespace ButtonType {
inline constexpr LazyLeaf<std::string> BonusRoll {"store_incentivized_video_button_text_bonusRoll",
    &Defaults::IncentivizedVideo_ButtonTextOverride_ButtonType_BonusRoll};
// The key ends in the singular "scratcher", while the color key for the same button ends in
// "scratchers". Neither can be derived from the other.
inline constexpr LazyLeaf<std::string> Scratcher {"store_incentivized_video_button_text_scratcher",
    &Defaults::IncentivizedVideo_ButtonTextOverride_ButtonType_Scratcher};
inline constexpr LazyLeaf<std::string> Maze {
    "store_incentivized_video_button_text_maze", &Defaults::IncentivizedVideo_ButtonTextOverride_ButtonType_Maze};
// The offerwall keys put the item first and share no prefix with the three texts above, so a
// search by prefix finds only half of the group.
inline constexpr LazyLeaf<std::string> OfferwallBonusRolls {"bonus_roll_store_offerwall_button_text",
    &Defaults::IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallBonusRolls};
inline constexpr LazyLeaf<std::string> OfferwallScratchers {"scratchers_store_offerwall_button_text",
    &Defaults::IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallScratchers};
inline constexpr LazyLeaf<std::string> OfferwallMaze {
    "maze_store_offerwall_button_text", &Defaults::IncentivizedVideo_ButtonTextOverride_ButtonType_OfferwallMaze};
} // namespace ButtonType
} // namespace ButtonTextOverride
} // namespace IncentivizedVideo
namespace FeatureSwitch {
// The default is on, so the feature counts as enabled both before the settings arrive and when the
// server leaves the key out.
inline constexpr Leaf<bool> Ftue {"ftue_lessons_enabled", true};
inline constexpr Leaf<bool> SlowInternetFeedback {"enable_slow_internet_feedback", true};
} // namespace FeatureSwitch
namespace Ads {
namespace MutedGracePeriod {
// Counted in hours, as the key says. The default 0 gives no grace period.
inline constexpr Leaf<int> Interstitial {"first_login_ad_skip_hours", 0};
} // namespace MutedGracePeriod
namespace BannerAds {
// The keys of this group follow two spellings, joined capitals here and hyphens for the close
// button. They must be copied character for character.
inline constexpr Leaf<bool> Enabled {"BannerAdsEnabled", false};
inline constexpr Leaf<int> DisplayDay {"BannerAdsDisplayDay", 120};
inline constexpr Leaf<bool> XButtonEnabled {"banner-ads-x-button-enabled", true};
} // namespace BannerAds
namespace GlobalTurnsForInterstitial {
// A negative number cannot be a real number of turns, so a reader has to handle it before counting
// with it.
inline constexpr Leaf<int> PvP {"pvp_turns_for_interstitial", -1};
} // namespace GlobalTurnsForInterstitial
namespace InterstitialTurnsToShow {
// The one mode in this group with a default list. The factory is called with Default(), unlike the
// plain nullopt leaves that follow.
inline constexpr LazyLeaf<IntList> PvP {"pvp_turns_to_show_ads", &Defaults::Ads_InterstitialTurnsToShow_PvP};
// Here and in the modes below, a missing key or a text that does not parse leaves the reader with
// an empty optional, not an empty list.
inline constexpr Leaf<std::nullopt_t> TreeClimb {"tree_climb_turns_to_show_ads", std::nullopt};
inline constexpr Leaf<std::nullopt_t> Wagering {"wagering_turns_to_show_ads", std::nullopt};
inline constexpr Leaf<std::nullopt_t> TournamentsX {"tournament_x_turns_to_show_ads", std::nullopt};
inline constexpr Leaf<std::nullopt_t> Feast {"feast_turns_to_show_ads", std::nullopt};
inline constexpr Leaf<std::nullopt_t> VictoryRush {"victory_rush_turns_to_show_ads", std::nullopt};
// The key speaks of "dazu_world", not of the leaf's name. The lookup depends on the key alone, so
// renaming the leaf is harmless but changing the key is not.
inline constexpr Leaf<std::nullopt_t> ZeruRaduraVuvaz {"dazu_world_turns_to_show_ads", std::nullopt};
inline constexpr Leaf<std::nullopt_t> GameNight {"family_games_turns_to_show_ads", std::nullopt};
} // namespace InterstitialTurnsToShow
} // namespace Ads
namespace StoreConfig {
// The getter does not know the size of the list this index is meant for, so the reader has to
// check the bounds before using it.
inline constexpr Leaf<int> IapSelectedIndex {"ab_iap_selected_index", 2};
// Read through the object getter, because the value is a JSON list of texts and not an int list.
inline constexpr LazyLeaf<TextList> ActiveStoreTabs {"active-store-tabs", &Defaults::StoreConfig_ActiveStoreTabs};
inline constexpr Leaf<bool> ShowRemoveAdsText {"show-remove-ads-text", false};
inline constexpr Leaf<float> StoreLoadTimeout {"store-load-timeout", 25.0F};
inline constexpr Leaf<bool> OrderingDescending {"store_ordering_descending", true};
// The default is an optional text map and goes to GetDictionaryGameConfig. When the table's text
// does not parse, that getter logs a warning and returns this default.
inline constexpr LazyLeaf<TextMap> StoreListingDefaultColors {
    "store-listing-styling", &Defaults::StoreConfig_StoreListingDefaultColors};
} // namespace StoreConfig
namespace PallosV2 {
inline constexpr Leaf<bool> InviteButtonEnabled {"invite_button_enabled", true};
// 300 seconds are 5 minutes. The key ends in the singular "second" and must stay that way.
inline constexpr Leaf<int> FavoritesRefreshCooldownSeconds {"favorites-refresh-cooldown-second", 300};
inline constexpr Leaf<int> DefaultYourPallosNumberOfResults {"default-your-pallos-number-of-results", 5};
namespace FacebookConfig {
inline constexpr Leaf<const char*> RewardName {"pallos2_facebook_reward_name", ""};
inline constexpr Leaf<const char*> SocialInviteRewardsBackground {"social_invite_facebook_rewards_background", ""};
// Neither the name nor the key gives a unit, so check the reading code before changing the number.
inline constexpr Leaf<int> ConnectPromptCooldown {"facebook-connect-prompt-cooldown", 3};
} // namespace FacebookConfig
namespace ShowInviteButton {
// These keys mix underscores and hyphens, and the one for Favorites ends in the singular
// "favorite".
inline constexpr Leaf<bool> Messages {"pallos2_show-invite-button_messages", true};
inline constexpr Leaf<bool> Favorites {"pallos2_show-invite-button_favorite", true};
inline constexpr Leaf<bool> Newsfeed {"pallos2_show-invite-button_newsfeed", true};
inline constexpr Leaf<bool> Reward {"pallos2_show-invite-button_reward", true};
inline constexpr Leaf<bool> Event {"pallos2_show-invite-button_event", true};
} // namespace ShowInviteButton
namespace NetworkRequestPageSize {
// Page sizes are separate settings per list. A served 0 or negative value passes through the int
// getter unchecked.
inline constexpr Leaf<int> Favorite {"favorites-network-request-page-size", 20};
inline constexpr Leaf<int> Messages {"messages-network-request-page-size", 30};
inline constexpr Leaf<int> SearchPallos {"search-pallos-network-request-page-size", 10};
} // namespace NetworkRequestPageSize
} // namespace PallosV2
namespace Tutorials {
// The list counts as a default only while the key is missing or unreadable. A valid list from the
// server replaces it whole, and the two are not merged.
inline constexpr LazyLeaf<IntList> TurnsToShowKeepPlayingDialog {
    "tutorial_turns_to_show_keep_playing_dialog", &Defaults::Tutorials_TurnsToShowKeepPlayingDialog};
inline constexpr Leaf<int> TurnToFinish {"tutorial_turn_to_finish", 13};
inline constexpr Leaf<float> InactivityInterval {"tutorial_inactivity_interval", 5.0F};
inline constexpr Leaf<bool> SendsUserToPlayBot {"tutorial_sends_user_to_play_bot", false};
} // namespace Tutorials
namespace SplashScreen {
namespace LaunchScreen {
// ConfigManagerV2 reads this list after each applied download and stores the "Value" text of one
// entry for the next splash screen. Object values travel through an untyped pointer while being
// parsed, so the key should be read with this same type everywhere.
inline constexpr ObjectLeaf<std::vector<std::map<std::string, std::string>>> Tips {"splash-screen-tips"};
} // namespace LaunchScreen
namespace InGame {
namespace DefaultScreenMinTime {
// Both device classes start at 0.8, the value that LocalDefaultSplashScreenMinTime repeats further
// down. Change them together.
inline constexpr Leaf<float> StandardDevice {"default-splash-min-time", 0.8F};
inline constexpr Leaf<float> SlowDevice {"default-splash-min-time-slow-device", 0.8F};
} // namespace DefaultScreenMinTime
namespace ReleaseMemoryDuringSplashWaitTime {
// DefaultWaitTime further down repeats this 0.0 for code that does not go through the leaf.
inline constexpr Leaf<float> StandardDevice {"release-memory-splash-wait-time", 0.0F};
inline constexpr Leaf<float> SlowDevice {"release-memory-splash-wait-time-slow-device", 0.0F};
} // namespace ReleaseMemoryDuringSplashWaitTime
namespace ReleaseMemoryDuringSplashIfTimeLeft {
// DefaultTimeLeft further down holds the same 10000.0 and has to follow any change here.
inline constexpr Leaf<float> StandardDevice {"release-memory-splash-time-left", 10000.0F};
inline constexpr Leaf<float> SlowDevice {"release-memory-splash-time-left-slow-device", 10000.0F};
} // namespace ReleaseMemoryDuringSplashIfTimeLeft
} // namespace InGame
} // namespace SplashScreen
namespace DailyGifting {
inline constexpr Leaf<int> MinLevelUnlock {"daily_gifting_min_level_unlock", 3};
inline constexpr Leaf<bool> GiftGrabBustGiveUpLeadsToGiftGrabGold {
    "gift-grab-bust-giveup-leads-to-gift-grab-gold", true};
namespace Gold {
// A switch of its own, apart from Enabled::Feature below. Turning one off does not change what the
// other returns.
inline constexpr Leaf<bool> FeatureEnabled {"gift_grab_gold_enabled", true};
} // namespace Gold
namespace Enabled {
inline constexpr Leaf<bool> Feature {"daily_gifting_enabled", true};
inline constexpr Leaf<bool> CoolDownTimer {"daily-gifting-cooldown-timer-enabled", true};
inline constexpr Leaf<bool> RewardCard {"daily-gifting-entry-point-reward-card-enabled", true};
inline constexpr Leaf<bool> PushNotification {"daily-gifting-enable-push-notification", true};
inline constexpr Leaf<bool> PushUnlockNotification {"daily-gifting-enable-push-unlock-notification", true};
inline constexpr Leaf<bool> PushNextPlayNotification {"daily-gifting-enable-push-next-play-notification", true};
} // namespace Enabled
namespace PushNextPlayNotificationTimeSettings {
// Together with MaxHour this describes a window on a 24-hour clock, by default from 9 to 20, or 11
// hours. The two are separate keys and nothing in the getters ensures that the minimum stays below
// the maximum.
inline constexpr Leaf<int> MinHour {"daily-gifting-push-next-play-notification-min-hour", 9};
inline constexpr Leaf<int> MaxHour {"daily-gifting-push-next-play-notification-max-hour", 20};
} // namespace PushNextPlayNotificationTimeSettings
namespace PushNotificationSettings {
inline constexpr Leaf<int> Seconds {"daily-gifting-push-notification-seconds", 60};
inline constexpr Leaf<int> PerDay {"daily-gifting-push-notifications-per-day", 1};
} // namespace PushNotificationSettings
} // namespace DailyGifting
namespace LootBoxDescription {
inline constexpr Leaf<const char*> RezScratchers {"loot-box-odds-description-rez-scratchers", ""};
inline constexpr Leaf<const char*> SuperScratchers {"loot-box-odds-description-super-scratchers", ""};
inline constexpr Leaf<const char*> MegaScratchers {"loot-box-odds-description-mega-scratchers", ""};
inline constexpr Leaf<const char*> CommonScratchers {"loot-box-odds-description-common-scratchers", ""};
} // namespace LootBoxDescription
namespace TournamentX {
inline constexpr LazyLeaf<std::string> LeaguesResetMessage {
    "leagues-reset-message", &Defaults::TournamentX_LeaguesResetMessage};
// The record comes back as a null pointer when the key is missing, so there are no built-in ticket
// values to fall back on.
inline constexpr ObjectLeaf<TournamentsXTicketsConfig> TicketsConfig {"tournaments-x-tickets"};
// Hours as a float, so parts of an hour can be served: 0.5 would be 30 minutes.
inline constexpr Leaf<float> HideTournamentsStartingAfterXHours {
    "tournaments-x-hide-tournaments-starting-after-x-hours", 1.0F};
inline constexpr Leaf<float> ShowInterstitialHoursInAdvance {"tournaments-x-show-interstitial-hours-in-advance", 24.0F};
inline constexpr Leaf<bool> ActiveChampionshipInterstitialEnabled {
    "tournaments-x-active-championship-interstitial-enabled", true};
// 96 hours are 4 days before the rollover, four times the 24 hours of
// ShowInterstitialHoursInAdvance.
inline constexpr Leaf<float> ShowNewLeagueXHoursBeforeNextRollover {
    "show-new-league-x-hours-before-next-rollover", 96.0F};
} // namespace TournamentX
namespace Families {
// Its default (built on first use) comes with the FamiliesLevelGateConfig record.
inline constexpr KeyOnly LevelGateConfig {"dazu-clubs-feature-gating"};
inline constexpr Leaf<const char*> DefaultBorder {"family_default_border", "EmblemBorder_Wood"};
// The key reads like a counter, but the value is a float and must be fetched with
// GetFloatGameConfig. The int getter keeps its results in a different cache and parses
// differently.
inline constexpr Leaf<float> JoinFamilyNowPopupResetSeconds {"JoinAFamilyPopupCounter", 1.0F};
// This key begins with "dazu-clubs" and the next one with "dazu-club". The missing "s" is part of
// the key.
inline constexpr ObjectLeaf<FamiliesGiftingConfig> FamiliesGifting {"dazu-clubs-gifting-config"};
inline constexpr ObjectLeaf<EmblemsConfigurationGameConfig> EmblemsConfiguration {"dazu-club-emblems-config"};
namespace EntryPoint {
// Capital letters differ inside this group: "info" is lower case here, while "Messages" and
// "Members" are capitalized in the keys below.
inline constexpr Leaf<const char*> FamiliesInfo {"families_entry_point_info_images", ""};
inline constexpr Leaf<const char*> FamiliesMessages {"families_entry_point_Messages_images", ""};
inline constexpr Leaf<const char*> FamiliesMembers {"families_entry_point_Members_images", ""};
inline constexpr Leaf<bool> FamilyBundle {"DisplayFamilyBundleInLobby", true};
} // namespace EntryPoint
namespace Feast {
// 300 seconds are 5 minutes. The Feast offsets are in seconds and the GameNight ones below in
// minutes, so the values cannot be swapped without converting.
inline constexpr Leaf<int> CutOffSeconds {"family-feast-cut-off-time-seconds", 300};
inline constexpr Leaf<int> FreeEntryNotificationOffsetSeconds {"family-feast-free-entry-offset-seconds", 0};
} // namespace Feast
namespace GameNight {
inline constexpr Leaf<bool> FGFreePlaySign {"FGFreePlaySign", true};
// One key for a single game card and another for the whole event, both 30 minutes by default.
// Changing one leaves the other as it is.
inline constexpr Leaf<int> FamilyGameEndingNotificationOffsetMinutes {"family_game_card_ending_soon_minutes", 30};
inline constexpr Leaf<int> FamilyGamesEventEndingNotificationOffsetMinutes {
    "family_games_event_ending_soon_minutes", 30};
} // namespace GameNight
} // namespace Families
namespace NewsFeed {
inline constexpr Leaf<int> MaxNewsItemsToDisplay {"max_news_feed_items", 5};
// 3600 seconds are 1 hour.
inline constexpr Leaf<int> SecondsToRefreshNews {"news_feed_refresh_wait_seconds", 3600};
} // namespace NewsFeed
namespace Onboarding {
// The number of days has a default even though TaskListEnabled is off by default, so a reader must
// check the switch and not infer it from this value.
inline constexpr Leaf<int> TaskListDays {"onboarding_task_list_days", 7};
inline constexpr Leaf<bool> TaskListEnabled {"is_task_list_feature_enabled", false};
inline constexpr Leaf<bool> IntroMovieEnabled {"intro_movie_enabled", true};
inline constexpr Leaf<float> OnboardingBotGameInactiveTimeForPrompt {
    "onboarding_bot_game_inactive_time_for_prompt", 20.0F};
} // namespace Onboarding
namespace WeeklyChallenge {
inline constexpr Leaf<int> NumPallosShouldShow {"wc_number_of_pallos_client", 10};
// A float, unlike the integers around it, so it needs GetFloatGameConfig.
inline constexpr Leaf<float> PopupFrequency {"weekly_goals_popup_frequency", 7.0F};
inline constexpr Leaf<int> PassedPalloToastCoolDown {"toast_passed_pallo_cooldown", 20};
} // namespace WeeklyChallenge
namespace HeadToHead {
// The leaves of this group share one record type but have separate keys, so the server can send or
// omit a mode on its own. Each missing one gives a null pointer.
inline constexpr ObjectLeaf<HeadToHeadGameConfig> PvP {"head-to-head-pvp"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> HighRollers {"head-to-head-highrollers"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> TournamentsSp {"head-to-head-tournaments-sp"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> TournamentsMp {"head-to-head-tournaments-mp"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> FamilyFeast {"head-to-head-familyfeast"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> ZeruRaduraVuvaz {"head-to-head-zavevirer"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> Survivor {"head-to-head-survivor"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> VictoryRush {"head-to-head-victoryrush"};
// The mode is called TreeClimb in code but "prizeclimb" in this key. The PrizeClimb group below
// does the reverse, with "tree_climb" in its keys.
inline constexpr ObjectLeaf<HeadToHeadGameConfig> TreeClimb {"head-to-head-prizeclimb"};
inline constexpr ObjectLeaf<HeadToHeadGameConfig> FamilyGameNight {"head-to-head-familygamenight"};
} // namespace HeadToHead
namespace PrizeClimb {
inline constexpr LazyLeaf<std::string> CompletedMessage {
    "tree_climb_completed_message", &Defaults::PrizeClimb_CompletedMessage};
inline constexpr Leaf<int> NewEventDays {"tree_climb_new_event_days", 2};
} // namespace PrizeClimb
namespace VanityGameboard {
// Low-end and high-end devices have separate keys, so raising one capacity does not raise the
// other. The getter does not reject zero or negative capacities.
inline constexpr Leaf<int> CacheCapacityLowEnd {"vanity-gameboard-cache-capacity-low-end", 3};
inline constexpr Leaf<int> CacheCapacityHighEnd {"vanity-gameboard-cache-capacity-high-end", 5};
// The same key is spelled again in TradeInFallbackKey near the end. If only one is changed, the
// two readers look up different settings.
inline constexpr Leaf<std::nullopt_t> TradeInFallback {"vanity-gameboard-trade-in-fallback", std::nullopt};
} // namespace VanityGameboard
namespace RewardCalendar {
inline constexpr Leaf<bool> AppearAfterOnboarding {"reward-calendar-appear-after-onboarding", true};
// Its default (built on first use) comes with the PrizeCalendarGameConfig record.
inline constexpr KeyOnly RefreshTimeConfig {"prize-calendar"};
} // namespace RewardCalendar
namespace ChatV2 {
// The default is a shared pointer to a const list, so passing it on copies the pointer and not the
// texts.
inline constexpr LazyLeaf<TextList> ChatDefaultStickers {
    "chat-default-stickers", &Defaults::ChatV2_ChatDefaultStickers};
inline constexpr Leaf<int> CacheStickerPaddingsVersion {"chat-cache_sticker_paddings_version", 1};
} // namespace ChatV2
namespace ZaveVirer {
inline constexpr Leaf<bool> SlowDeviceAnimationEnabled {"vora-duduv-slow-device-animation-enabled", false};
inline constexpr Leaf<bool> IsEnabled {"vora-duduv-enabled", false};
namespace PTR {
inline constexpr ObjectLeaf<PTRGeneralGameConfig> GeneralGameConfig {"vora-duduv-ptr-general-game-config"};
inline constexpr Leaf<const char*> LobbyDlcKey {"ptr-lobby-dlckey", ""};
} // namespace PTR
} // namespace ZaveVirer
namespace GameNight {
// Families has a GameNight namespace too. Inside Families the unqualified name finds that inner
// one, so this leaf needs the path ConfigConstants::GameNight there.
inline constexpr ObjectLeaf<GameNightGeneralConfig> GeneralGameConfig {"family-games-general-config"};
} // namespace GameNight
namespace PrizePass {
inline constexpr Leaf<int> MinLevelUnlock {"prizepass-level-lock", 5};
} // namespace PrizePass
namespace Facebook {
// The leaf fixes no value type: nullopt fits the int-array and the dictionary getter alike. Keep
// to one of them, since each has its own cache and its own parser.
inline constexpr Leaf<std::nullopt_t> ConnectIncentiveCommodities {"facebook-connect-bonus", std::nullopt};
inline constexpr Leaf<bool> UseInAppInvitePallosIfLoaded {"use_inapp_invite_pallos_if_loaded", false};
} // namespace Facebook
namespace Rewards {
// 3600 seconds are 1 hour.
inline constexpr Leaf<int> CountdownWarningSeconds {"countdown_warning_seconds", 3600};
inline constexpr ObjectLeaf<EndGameRewardV2Config> EndGameRewardRecord {"end-game-reward-v2"};
} // namespace Rewards
namespace Maze {
inline constexpr Leaf<bool> CoinStoreEntryPointEnabled {"maze_coin_store_entrypoint_enabled", true};
// A list of MazeReorderChildren::MazeRewardChildEnum; its default comes with that type.
inline constexpr KeyOnly RewardListOrder {"maze_reward_list_order"};
} // namespace Maze
namespace PvpWagering {
// The key names no unit. Going by the leaf's name the value is in minutes, unlike the warning time
// above, which is in seconds.
inline constexpr Leaf<int> CloseToExpirationMinutes {"pvp-wagering-close-to-expiration-time", 10};
inline constexpr Leaf<int> WagerButtonRequiredRivalryLevel {"wager_button_required_rivalry_level", 1};
} // namespace PvpWagering
namespace TactileFeedback {
// At 3.5 words per second, 14 words take 14 / 3.5 = 4 seconds. The getter lets a served 0 through,
// so a reader that divides by this must guard against it.
inline constexpr Leaf<float> ReadSpeedWordsPerSecond {"feedback_read_speed_words_ps", 3.5F};
} // namespace TactileFeedback
namespace EventLobby {
namespace V2 {
// Off by default, so the second version of the lobby is not used until a loaded table turns it on.
inline constexpr Leaf<bool> Enabled {"is-event-lobbyV2-enabled", false};
// Its default (built on first use) comes with the EventLobbySortOrderGameConfig record.
inline constexpr KeyOnly SortOrderGameConfig {"event-lobby-sort-order"};
} // namespace V2
} // namespace EventLobby
namespace Storage {
// Neither the key nor the name states a unit, so confirm it where the value is compared before
// changing it.
inline constexpr Leaf<int> MinAllowed {"min_storage_allowed", 512};
} // namespace Storage
namespace DailyGoals {
inline constexpr Leaf<int> FrequencyForNonMandatoryPushPopup {"daily_team_goal_nonmandatory_push_frequency", 4};
} // namespace DailyGoals
namespace PiggyBank {
// The icon and popup switches are independent keys and all start off. PopupPrompt below is an int
// and needs the int getter.
inline constexpr Leaf<bool> SaleIconToggle {"piggy_bank_sale_icon_toggle", false};
inline constexpr Leaf<bool> BRWalletIconToggle {"piggy_bank_br_wallet_icon_toggle", false};
inline constexpr Leaf<bool> DropdownIconToggle {"piggy_bank_dropdown_icon_toggle", false};
inline constexpr Leaf<bool> PopupGetMoreToggle {"piggy_bank_popup_get_more_toggle", false};
inline constexpr Leaf<bool> PopupAutoToggle {"piggy_bank_popup_auto_toggle", false};
inline constexpr Leaf<int> PopupPrompt {"piggy_bank_popup_prompt", 1};
} // namespace PiggyBank
namespace PushReminderTriggers {
namespace DefaultConfigs {
// 259200 seconds are 3 × 86400, or 3 days.
inline constexpr Leaf<int> SecondsToSkip {"push_default_seconds_to_skip", 259200};
// 5184000 seconds are 60 × 86400, or 60 days, twenty times the skip default above.
inline constexpr Leaf<int> SecondsToTrigger {"push_default_seconds_to_trigger", 5184000};
} // namespace DefaultConfigs
namespace Triggers {
namespace Dms {
inline constexpr Leaf<int> NumberOfTowersPlayed {"push_dms_number_of_towers_played", 4};
} // namespace Dms
namespace Adventure {
// Both leaves of this group are counts, but this key has no feature in its name, while the next
// one says "maze".
inline constexpr Leaf<int> NumberOfSeasonsPlayedSecondAttempt {"push_number_of_seasons_played_second_attempt", 3};
inline constexpr Leaf<int> NumberOfTileToComplete {"push_maze_number_of_tile_to_complete", 2};
} // namespace Adventure
namespace HighRollers {
// The key says "pvp_wagering" although the group is called HighRollers.
inline constexpr Leaf<int> TurnToShow {"push_pvp_wagering_turn_to_show", 1};
} // namespace HighRollers
namespace RivalryGames {
inline constexpr Leaf<int> GamesToCompleteFirstAttempt {"push_rivalry_games_to_complete_first_attempt", 2};
} // namespace RivalryGames
namespace Tournament {
inline constexpr Leaf<int> GamesToComplete {"push_tournament_games_to_complete", 4};
} // namespace Tournament
namespace TreeClimb {
// The first and second attempt have separate keys that happen to share the default 3, so tuning
// one does not affect the other.
inline constexpr Leaf<int> GamesToCompleteFirstAttempt {"push_treeclimb_games_to_complete_first_attempt", 3};
inline constexpr Leaf<int> GamesToCompleteSecondAttempt {"push_treeclimb_games_to_complete_second_attempt", 3};
} // namespace TreeClimb
} // namespace Triggers
} // namespace PushReminderTriggers
namespace Settings {
inline constexpr Leaf<bool> EnableCacheClearButton {"cache_clear_enabled", false};
} // namespace Settings
namespace Survivor {
inline constexpr Leaf<bool> FeatureEnabled {"survivor-feature-enabled", false};
// The level is separate from FeatureEnabled: with the feature off, this still returns 5.
inline constexpr Leaf<int> MinLevelUnlock {"survivor-min-level-unlock", 5};
// Its default (built on first use) comes with the SurvivorGameConfig record.
inline constexpr KeyOnly GameConfig {"survivor-config"};
} // namespace Survivor

namespace SplashScreen::InGame {
namespace DefaultScreenMinTime {
// Usable without a settings lookup. It does not follow the server, so it matches the leaves only
// while their default stays 0.8.
inline constexpr float LocalDefaultSplashScreenMinTime = 0.8F;
} // namespace DefaultScreenMinTime
namespace ReleaseMemoryDuringSplashWaitTime {
inline constexpr float DefaultWaitTime = 0.0F;
} // namespace ReleaseMemoryDuringSplashWaitTime
namespace ReleaseMemoryDuringSplashIfTimeLeft {
inline constexpr float DefaultTimeLeft = 10000.0F;
} // namespace ReleaseMemoryDuringSplashIfTimeLeft
} // namespace SplashScreen::InGame

namespace VanityGameboard {
// The bare key, without a default, for code that needs only the text of the key.
inline constexpr const char* TradeInFallbackKey = "vanity-gameboard-trade-in-fallback";
} // namespace VanityGameboard

namespace EventLobby::V1 {
// An asset-bundle name, not a setting key.
inline constexpr const char* DefaultAssetBundleKey = "eventspage1";
} // namespace EventLobby::V1

namespace ServerDrivenConfigs {
// The keys of IncentivizedVideo::VideosUsed, in catalogue order: the per-day counters of rewarded videos,
// absent until the player watches one, so a missing one is read without a warning.
const std::vector<std::string>& IncentivizedVideoKeys();
} // namespace ServerDrivenConfigs

} // namespace ConfigConstants
} // namespace ruvo
