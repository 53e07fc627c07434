/*
 * Declares the overload set behind VavoDidoduzoz::Listen<T>: the registered lambda calls Track
 * with the service and the event, and the event's type alone selects the function. A new analytics
 * row therefore needs an overload here, its definition in a catalogue source and a Listen<T> in
 * one of the service's three registration stages; without the last it compiles but is not called
 * from the bus. The functions return nothing and receive the service by reference.
 */
#pragma once

// The analytics catalogue: one Track per domain event that VavoDidoduzoz hears, each sending its analytics events or
// profile properties (VavoDidoduzozLogin.cpp: login, onboarding and social features; VavoDidoduzozGames.cpp: games,
// turns and results; VavoDidoduzozEconomy.cpp: the economy, progression and rewards). Parameters go in the order the
// catalogue gives. Included only by the service's own files.

#include "features/analytics/VavoDidoduzoz.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/events/EventNeedsInventoryEvent.h"
#include "features/events/MarqueeRaiseDeeplinkEvent.h"
#include "features/families/FamilyEvents.h"
#include "features/friends/FacebookConnectedEvent.h"
#include "features/friends/FacebookUserInfoAddedEvent.h"
#include "features/friends/FavoriteEvent.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/giftgrab/DailyGiftingEvents.h"
#include "features/goals/AwardsEvents.h"
#include "features/goals/DailyTeamGoal.h"
#include "features/onboarding/FtueLessonPresentedEvent.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/store/IStorefrontsManager.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "features/tournaments/LeaguePromotionCompletedEvent.h"
#include "features/tutorial/TutorialEvents.h"
#include "features/vanity/VanityEvents.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerEvents.h"
#include "game/model/GameStartedEvent.h"
#include "game/model/GameSummaryHelpers.h"
#include "services/account/UserEvents.h"
#include "services/analytics/BannerAdsAnalyticsEvent.h"
#include "services/analytics/FamilyLobbyAnalyticsEvent.h"
#include "services/analytics/FtueEvent.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/analytics/UsernameSelectionAnalyticsEvent.h"
#include "services/economy/InventoryEvents.h"
#include "services/notifications/PushMessage.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/popups/PopupPayloads.h"
#include "ui/shell/ConnectivityPrompts.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/PushNotificationOptIn.h"
#include "ui/shell/ShowdownEvents.h"

namespace ruvo::ui::catalogue {

using Service = VavoDidoduzoz;

// Login, onboarding and social features.
void Track(Service& service, const analytics::LoginFlowEvent& event);
void Track(Service& service, const shell::ConnectivityViewChangedEvent& event);
void Track(Service& service, const analytics::UsernameSelectionAnalyticsEvent& event);
// Reports a lobby when it is pushed; coming back to it by closing the screen above sends nothing.
void Track(Service& service, const RootViewChangedEvent& event);
// Only tabs in RootScreensEventTable send lobby_shown, so switching to the store tab stays silent.
void Track(Service& service, const RootViewActivePageChangedEvent& event);
void Track(Service& service, const FtueEvent& event);
void Track(Service& service, const FtueV2Event& event);
void Track(Service& service, const shell::GdprConsentEvent& event);
// Counts only pushes that opened the app. The type goes out by name, or as its number when it has
// none: 77 gives '77'.
void Track(Service& service, const PushMessageReceivedEvent& event);
void Track(Service& service, const FacebookUserInfoAddedEvent& event);
void Track(Service& service, const UserInfoUpdatedEvent& event);
void Track(Service& service, const TutorialCompletedEvent& event);
void Track(Service& service, const shell::PushPermissionRequestEvent& event);
void Track(Service& service, const FtueLessonPresentedEvent& event);
// Writes the family_id property; an event without an id writes an empty text, which replaces the
// earlier family.
void Track(Service& service, const MyFamilyUpdatedEvent& event);
void Track(Service& service, const FacebookConnectedEvent& event);
void Track(Service& service, const UserLoggedInEvent& event);
// A column or row that was never set is sent as null, which keeps it distinct from position 0.
void Track(Service& service, const UXV5AnalyticsEvent& event);
void Track(Service& service, const FamilyLobbyAnalyticsEvent& event);
void Track(Service& service, const PopupActionEvent& event);
void Track(Service& service, const FavoriteEvent& event);

// Games, turns and results.
void Track(Service& service, const GameStartedEvent& event);
void Track(Service& service, const PvPGameStartedEvent& event);
void Track(Service& service, const PlayedTurnEvent& event);
void Track(Service& service, const GamesListUpdatedEvent& event);
// Survivor games depend on the player's status: In and BuyBack send survivor_round_ended, Out
// sends game_ended, and no status sends nothing.
void Track(Service& service, const GameOverEvent& event);
void Track(Service& service, const DMSGameOverEvent& event);
// Adds a second result key for some kinds of game, such as result_pvp, result_dms or result_dw,
// with the same text as result.
void Track(Service& service, const GameOverAcceptedEvent& event);
// The event type, when set, names the game in game_type in place of the plain game type.
void Track(Service& service, const UnableToSubmitTurnEvent& event);
void Track(Service& service, const GameLoadErrorEvent& event);
// Sends only when the player was promoted.
void Track(Service& service, const LeaguePromotionCompletedEvent& event);
void Track(Service& service, const FastPlayEnteredEvent& event);

// The economy, progression and rewards.
void Track(Service& service, const PurchaseAttemptedEvent& event);
void Track(Service& service, const PurchaseCreditedEvent& event);
void Track(Service& service, const StoreShownEvent& event);
void Track(Service& service, const LeftStoreWithoutPurchasingEvent& event);
void Track(Service& service, const FamilyBundleDetailEvent& event);
void Track(Service& service, const StoreSaleEntryPointTappedEvent& event);
void Track(Service& service, const EventNeedsInventoryEvent& event);
void Track(Service& service, const RewardFlowDismissedEvent& event);
void Track(Service& service, const AwardClaimedEvent& event);
// A claim of everything sends claim_all_complete without a key; a single claim sends the
// achievement's key.
void Track(Service& service, const AchievementClaimedEvent& event);
// Updates player_level and reports a level-up to the platform; no custom event goes through
// TrackEvent.
void Track(Service& service, const LeveledUpEvent& event);
void Track(Service& service, const LevelUpOverlayAcceptedEvent& event);
void Track(Service& service, const MarqueeRaiseDeeplinkEvent& event);
void Track(Service& service, const VanityItemEquippedEvent& event);
void Track(Service& service, const DailyGiftingEarlyExitEvent& event);
// Sends no reward even when the event carries some.
void Track(Service& service, const DailyGiftingGiveUpEvent& event);
// Of several reward lines only the last is reported.
void Track(Service& service, const DailyGiftingStageSuccessEvent& event);
// Sends nothing when the event has no prize box.
void Track(Service& service, const WeeklyChallengeRewardReceivedEvent& event);
void Track(Service& service, const WeeklyChallengeGoalEarnedEvent& event);
// Leaves the balance properties as they are while no inventory is held.
void Track(Service& service, const InventoryUpdatedEvent& event);
// Refreshes the banner_ad_enabled property each time, but sends banner_ad_switch only for a
// change.
void Track(Service& service, const BannerAdsAnalyticsEvent& event);

} // namespace ruvo::ui::catalogue
