/*
 * Carries one user interaction as plain data: the screen, the module on it, the card or button,
 * and what was done to it. A raiser starts from an empty event or from the grid constructor and
 * fills the string fields, with the constants declared here or with texts of its own. The position
 * of a grid card comes from GetCardPosition, which joins decimal digits behind a fixed prefix and
 * reads the result as a number. The type itself does not tie a field to its group of constants, so
 * a text meant for one field also compiles in another.
 */
#pragma once

// A tap or view on a card or button of a screen module, raised on the domain-event bus for the analytics, which
// sends it as "ux_module". The constants are the vocabulary the screens put into the fields (a screen may pass other
// texts too). Fields that a raiser does not know stay empty (texts), 0 (the card position) or unset (column, row).

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The constants are static and take no room in an event. Assigning one to a field copies its
// characters, so the event owns its texts. Comparing a field with a constant compares the text,
// whereas == between two constants compares pointers.
struct UXV5AnalyticsEvent {
    // Leads the digits of a card position, so that a zero in the column survives the reading as a
    // number. Column 0, row 3 gives 10003, where the bare digits "03" would read as 3; column 0,
    // row 0 gives 10000, where "00" would read as 0, the value that stands for no position.
    static constexpr const char* Prefix = "100";
    static constexpr const char* AssetPath = "Assets/Data/AnalyticStrings";
    static constexpr const char* CardPositionWarning = "Card Position couldn't be parsed an integer. Returning 0.";

    // Screen types.
    static constexpr const char* ScreenTypePalloList = "pallo_list";
    static constexpr const char* ScreenTypeGoalsAchievements = "goals_achievements";
    static constexpr const char* ScreenTypeGoalsGeneral = "goals_general";
    static constexpr const char* ScreenTypeMainLobby = "main_lobby";
    static constexpr const char* ScreenTypeStore = "store";
    static constexpr const char* ScreenTypeInboxRewards = "inbox_rewards";
    static constexpr const char* ScreenTypeEventsLobby = "events_lobby";
    static constexpr const char* ScreenTypeGameboard = "gameboard";
    // The text does not follow the constant's name: the code says wagering, the data says
    // "high_roller_lobby". Renaming the constant leaves the data alone; editing the text starts a
    // new value in it.
    static constexpr const char* ScreenTypeWageringLobby = "high_roller_lobby";
    static constexpr const char* ScreenTypePiggyBank = "piggy_bank";
    static constexpr const char* ScreenTypeAlbum = "album";

    // Module names.
    static constexpr const char* ModuleNamePalloList = "friend_list";
    // The plural is the module; the card type CardTypeDailyGoal is the singular "daily_goal".
    static constexpr const char* ModuleNameDailyGoals = "daily_goals";
    static constexpr const char* ModuleNameToolbar = "toolbar";
    static constexpr const char* ModuleNamePlayTurn = "play_turns";
    static constexpr const char* ModuleNameStartGames = "start_games";
    // Sent as "start_context", which keeps it distinct from the "new_game" of ModuleNameNewGame.
    static constexpr const char* ModuleNameHLV2NewGame = "start_context";
    static constexpr const char* ModuleNameNewGame = "new_game";
    static constexpr const char* ModuleNameStore = "store";
    static constexpr const char* ModuleNameItems = "items";
    static constexpr const char* ModuleNameEventsUpper = "events_upper";
    static constexpr const char* ModuleNameEventsLower = "events_lower";
    static constexpr const char* ModuleNameMarquee = "marquee";
    static constexpr const char* ModuleNameTopNavigationBar = "top_navigation_bar";
    static constexpr const char* ModuleNameTodaysRewards = "todays_rewards";
    static constexpr const char* ModuleNameTabs = "tabs";
    static constexpr const char* ModuleNameRecommendedPallos = "recommended_pallos";
    static constexpr const char* ModuleNameBottomTabBar = "bottom_tab_bar";
    static constexpr const char* ModuleNameEoto = "eoto";
    static constexpr const char* ModuleNameBigStartGameButton = "big_start_game_button";
    static constexpr const char* ModuleNameDeeplink = "deeplink";
    static constexpr const char* ModuleNameWageringTierCards = "lobby_cards";
    static constexpr const char* ModuleNameWageringCompletedGames = "completed_games";
    static constexpr const char* ModuleNameWageringLobbyHeader = "header";

    // Card types.
    static constexpr const char* CardTypePlayPhantomFriend = "phantom_facebook_friend";
    static constexpr const char* CardTypePlayFbWithAccount = "facebook_friend_with_account";
    static constexpr const char* CardTypePlayPallo = "pallo";
    static constexpr const char* CardTypeFilterSearch = "search";
    static constexpr const char* CardTypeFilterFbFriends = "fb_friendlist";
    static constexpr const char* CardTypeAwardClaimAward = "claim_award";
    static constexpr const char* CardTypeConfirmationPvp = "pvp";
    static constexpr const char* CardTypeGameCellGameOver = "gameover";
    static constexpr const char* CardTypeGameCellFastPlay = "fastplay";
    static constexpr const char* CardTypeGameCellTournament = "tournament";
    static constexpr const char* CardTypeGameCellIsDms = "dms";
    static constexpr const char* CardTypeGameCellIsWager = "wager";
    // The same text as CardTypeConfirmationPvp. An event with card type "pvp" does not show which
    // of the two constants was used; the screen or module has to tell.
    static constexpr const char* CardTypeGameCellPvp = "pvp";
    static constexpr const char* CardTypeHeaderProfile = "profile";
    static constexpr const char* CardTypeHeaderBonusRolls = "bonus_rolls";
    static constexpr const char* CardTypeHeaderCollections = "collections";
    static constexpr const char* CardTypeHeaderInbox = "inbox";
    // The navigation bar's card types match the screen types only in part. "main_lobby",
    // "goals_achievements", "goals_general" and "store" are the same texts, but the bar says
    // "events" and "friend_list" where the screens are "events_lobby" and "pallo_list". One
    // therefore cannot be derived from the other by copying.
    static constexpr const char* CardTypeNavBarCardTypeMainLobby = "main_lobby";
    static constexpr const char* CardTypeNavBarCardTypeGoalsAchievements = "goals_achievements";
    static constexpr const char* CardTypeNavBarCardTypeGoalsGeneral = "goals_general";
    static constexpr const char* CardTypeNavBarCardTypeEvents = "events";
    static constexpr const char* CardTypeNavBarCardTypePallos = "friend_list";
    static constexpr const char* CardTypeNavBarCardTypeStore = "store";
    static constexpr const char* CardTypeStoreBuyButton = "buy_button";
    static constexpr const char* CardTypeStoreWatchAdsButton = "watch_ad_button";
    static constexpr const char* CardTypeStoreOfferwallButton = "earn_free_button";
    static constexpr const char* CardTypeScratchers = "scratchers";
    static constexpr const char* CardTypeEventsLobbyCalendar = "events_calendar";
    static constexpr const char* CardTypeEventsLobbyDms = "events_dms";
    static constexpr const char* CardTypeEventsLobbyTournament = "events_tournament";
    static constexpr const char* CardTypeEventsLobbyTreeclimb = "events_treeclimb";
    static constexpr const char* CardTypeEventsLobbyMaze = "events_maze";
    static constexpr const char* CardTypeEventsLobbyHighrollers = "events_highrollers";
    static constexpr const char* CardTypeDeeplink = "deeplink";
    static constexpr const char* CardTypeNewGame = "new_game_overlay";
    static constexpr const char* CardTypeHamburgerMenu = "hamburger";
    static constexpr const char* CardTypeDailyGoal = "daily_goal";
    static constexpr const char* CardTypeReward = "reward";
    static constexpr const char* CardTypeAchievement = "achievement";
    static constexpr const char* CardTypeMarqueeBanner = "marquee_banner";
    static constexpr const char* CardTypeWageringTierCard = "tier_card";
    static constexpr const char* CardTypeWageringCompletedGameCard = "completed_game_card";
    static constexpr const char* CardTypeZaveVirer = "dms_world";
    static constexpr const char* CardTypeMaze = "maze";
    static constexpr const char* CardTypeTreeClimb = "tree_climb";
    static constexpr const char* CardTypeVictoryRush = "win_streak";
    // Mixed case, unlike the other card types, and a different value from the "scratchers" of
    // CardTypeScratchers. A case-sensitive comparison needs this exact spelling.
    static constexpr const char* CardTypeScratcherStore = "ScratchersStore";

    // Card subtypes.
    static constexpr const char* CardSubTypeSmartMatch = "smart_match";
    static constexpr const char* CardSubTypePalloMatch = "match_with_pallos";
    static constexpr const char* CardSubTypeInviteFriends = "invite_friends";
    static constexpr const char* CardSubTypeSearchMatch = "match_by_username";
    static constexpr const char* CardSubTypeLocalPlay = "local_pass_play";
    static constexpr const char* CardSubTypeTooltip = "tooltip";
    // The same text as the card type CardTypeGameCellIsDms, so the field it stands in gives it its
    // meaning. The next subtype is the plural "tournaments", while the game cell's card type is
    // the singular.
    static constexpr const char* CardSubTypeDms = "dms";
    static constexpr const char* CardSubTypeTournaments = "tournaments";
    static constexpr const char* CardSubTypeHighRollers = "high_rollers";

    // Action buttons.
    static constexpr const char* ActionButtonPlay = "play";
    static constexpr const char* ActionButtonClaim = "claim";
    static constexpr const char* ActionButtonOn = "on";
    static constexpr const char* ActionButtonOff = "off";
    static constexpr const char* ActionButtonAccept = "accept";
    static constexpr const char* ActionButtonDecline = "decline";
    static constexpr const char* ActionButtonDefer = "defer";
    static constexpr const char* ActionButtonDismiss = "dismiss";
    static constexpr const char* ActionButtonView = "view";
    static constexpr const char* ActionButtonNudge = "nudge";
    static constexpr const char* ActionButtonNavBarButton = "nav_bar_button";
    static constexpr const char* ActionButtonOpen = "open";
    static constexpr const char* ActionButtonShowProfile = "show_profile";
    static constexpr const char* ActionButtonInvite = "invite";
    // The same text as ModuleNameBigStartGameButton; one event can carry it both as module and as
    // button.
    static constexpr const char* ActionButtonBigStartGameButton = "big_start_game_button";
    static constexpr const char* ActionButtonNewGamePvP = "newgame_pvp";
    static constexpr const char* ActionButtonNewGameDms = "newgame_dms";
    static constexpr const char* ActionButtonNewGameTournament = "newgame_tournament";
    static constexpr const char* ActionButtonNewGameHighRollers = "newgame_high_rollers";
    static constexpr const char* ActionButtonWageringSelectOpponent = "select_opponent";
    static constexpr const char* ActionButtonWageringCompletedCardRematch = "rematch";
    static constexpr const char* ActionButtonWageringBonusRolls = "bonus_rolls";
    static constexpr const char* ActionButtonWageringLobbyBackButton = "back_button";
    static constexpr const char* ActionButtonWageringLobbyHelp = "help";
    // Spelled with an underscore, as is ActionButtonPiggyBankDeepLink, while the module name and
    // the card type are "deeplink" in one word. A query has to use the spelling of the field it
    // looks at.
    static constexpr const char* ActionButtonDeeplink = "deep_link";
    // This and the two HLV2 texts after it are in mixed case, unlike the other action buttons, and
    // must be matched exactly.
    static constexpr const char* ActionButtonHLV2Pallos = "MainLobbyNewGamePlayWithPallos";
    static constexpr const char* ActionButtonHLV2Tournament = "MainLobbyNewGameTournaments";
    static constexpr const char* ActionButtonHLV2DMS = "MainLobbyNewGameDazuMasterShowdown";
    static constexpr const char* ActionButtonPiggyBankHomeEntry = "home_temp_entry";
    static constexpr const char* ActionButtonPiggyBankWallet = "wallet";
    static constexpr const char* ActionButtonPiggyBankGetMore = "get_more";
    static constexpr const char* ActionButtonPiggyBankDeepLink = "deep_link";

    // Action types.
    static constexpr const char* ActionTypeClick = "click";
    static constexpr const char* ActionTypeSwipe = "swipe";
    static constexpr const char* ActionTypeAutoTrigger = "auto_trigger";

    // Has to be declared, because the constructor below would otherwise suppress it. With
    // constructors of its own the struct is no aggregate, so a raiser sets the members one by one
    // instead of listing them in braces.
    UXV5AnalyticsEvent() = default;
    // A card of a grid: its column and row, and its position made of them (GetCardPosition).
    UXV5AnalyticsEvent(int columnIndex, int rowIndex, std::string moduleName, std::string cardType,
        std::string screenType, std::string cardStatus);

    // "100" followed by the column's and the row's decimal digits, read as a 32-bit integer (column 2, row 3:
    // 10023). A text that is no such integer (a negative index, too many digits) gives 0 and a warning.
    static std::int32_t GetCardPosition(int columnIndex, int rowIndex);

    // The fields start with the screen, but the grid constructor takes module, card type, screen
    // and status in that order. All four are strings, so swapped arguments compile without
    // complaint.
    std::string ScreenType;
    std::string ModuleName;
    std::string CardType;
    // The grid constructor has no parameter for the subtype, the button or the action type; a
    // raiser that uses it sets these three on the event itself.
    std::string CardSubType;
    std::string ActionButton;
    std::string ActionType;
    // Positions made from indices start at 10000, so 0 cannot be a real card. A 32-bit integer
    // leaves room for seven digits of column and row together: 1009999999 fits, an eighth digit
    // does not. The digits are joined without a separator, so column 1, row 23 and column 12, row
    // 3 both give 100123; Column and Row hold the indices apart.
    std::int32_t CardPosition = 0;
    // Optional because 0 is a valid index: an unset column means that the raiser knew none, not
    // the first column.
    std::optional<std::int32_t> Column;
    std::optional<std::int32_t> Row;
    // The vocabulary above has no group for this field, so its texts are up to the raiser.
    std::string CardStatus;
};

} // namespace ruvo
