#pragma once

// The services library's catalogue of fixed errors, fifteen groups of Error entries with their codes,
// HTTP statuses and English texts (not localised). The server answers failed calls with these codes;
// the client hands some of them out itself (lost connection, time-out, unreadable reply, ban).
//
// Recognising an error: an error from a reply is a new object, recognised by comparing its ErrorCode
// with an entry's and by nothing else. Only an error that the client itself took from a shared entry
// may be compared by identity (the network layer does so for Maintenance, InternalServerError and
// Unauthorized), which is why a shared entry is one object for the life of the process.
//
// Three kinds of member:
//   - shared entries (`const ErrorPtr&`): a group's entries are all built together, in table order,
//     on the first read of any of them; thread-safe, immutable afterwards;
//   - "properties" (`ClubGiftPool`): a new error on every read, owned by the caller;
//   - the method `Clubs::InvalidPromotion`: a new error on every call, its text formatted from its
//     arguments; the code never depends on them.
// Codes are positive and grouped by area, except General's, which run from -1 to -28 (-24 unused).

#include "core/clubs/ClubMembershipRoles.h"
#include "core/common/messages/Error.h"

#include <memory>

namespace ruvo::Errors {

namespace General {
const ErrorPtr& InternalServerError();
const ErrorPtr& ParameterValidationFailed();
const ErrorPtr& EntityNotFound();
const ErrorPtr& Unauthorized();
const ErrorPtr& UserNotFound();
const ErrorPtr& MissingPostData();
const ErrorPtr& UpgradeRequired();
const ErrorPtr& RequestMustBeSigned();
const ErrorPtr& RequestMustBeSignedAndClientIsUnable();
const ErrorPtr& Maintenance();
const ErrorPtr& ApplicationNotSupported();
const ErrorPtr& EntityConflict();
const ErrorPtr& TooManyRequests();
const ErrorPtr& SerializationError();
const ErrorPtr& NetworkingError();
const ErrorPtr& DependentRequestFailed();
const ErrorPtr& UserCancelledOperation();
const ErrorPtr& ServerCallAlreadyExecuting();
const ErrorPtr& NetworkRequestTimedOut();
const ErrorPtr& ResponseSignatureValidationFailed();
const ErrorPtr& NoDebugPermission();
const ErrorPtr& RequestMustBeEncrypted();
const ErrorPtr& ApiDeprecated();
const ErrorPtr& BatchSizeLimitExceeded();
const ErrorPtr& SecretKeyMissing();
const ErrorPtr& ServiceUnavailable();
const ErrorPtr& InvalidResponse();
} // namespace General

namespace Users {
const ErrorPtr& UsernameInUse();
const ErrorPtr& EmailInUse();
const ErrorPtr& InvalidUsername();
const ErrorPtr& InvalidAccessToken();
const ErrorPtr& FacebookAccessTokenRequired();
const ErrorPtr& InvalidFacebookId();
const ErrorPtr& NoSsoEmail();
const ErrorPtr& InvalidEmailAddress();
const ErrorPtr& UnableToVerifyGameCenterIdentity();
const ErrorPtr& InvalidGameCenterIdentity();
const ErrorPtr& GameCenterPlayerIdInUse();
const ErrorPtr& InvalidAmazonAccessToken();
const ErrorPtr& InvalidGooglePlayGameAccessToken();
const ErrorPtr& GooglePlayGamePlayerIdInUse();
const ErrorPtr& PasswordChangeFailure();
const ErrorPtr& InvalidAccountRecoveryLink();
const ErrorPtr& ExpiredAccountRecoveryLink();
const ErrorPtr& GameCenterAlreadyAssociatedWithPallos();
const ErrorPtr& GooglePlayAlreadyAssociatedWithPallos();
const ErrorPtr& FacebookAlreadyAssociatedWithPallos();
const ErrorPtr& GooglePlayOAuthFailure();
const ErrorPtr& InvalidSignInWithAppleIdentity();
const ErrorPtr& SignInWithAppleUserIdentifierInvalid();
const ErrorPtr& SignInWithAppleUserIdentifierInUse();
} // namespace Users

namespace Sessions {
const ErrorPtr& InvalidLogin();
const ErrorPtr& SsoTokenInvalid();
const ErrorPtr& SsoTokenHasNoAccount();
const ErrorPtr& GameCenterPlayerIdHasNoAccount();
const ErrorPtr& GameCenterUnableToVerifyIdentity();
const ErrorPtr& GameCenterIdentityInvalid();
const ErrorPtr& SignInWithAppleUserIdentifierHasNoAccount();
const ErrorPtr& SignInWithAppleUnableToVerifyAppleIdCredential();
const ErrorPtr& SessionTokenRequired();
const ErrorPtr& SessionTokenInvalid();
const ErrorPtr& SessionTokenDoesNotMatchUserId();
const ErrorPtr& UserIsPermanentlyBannedFromGame();
const ErrorPtr& UserIsTemporarilyBannedFromGame();
const ErrorPtr& DeviceIsPermanentlyBannedFromGame();
const ErrorPtr& DeviceIsTemporarilyBannedFromGame();
} // namespace Sessions

namespace Games {
const ErrorPtr& NotYourGame();
const ErrorPtr& DoesntHaveGame();
const ErrorPtr& OpponentNameNotFound();
const ErrorPtr& CannotPlaySelf();
const ErrorPtr& UserHasBlockedYou();
const ErrorPtr& AlreadyHaveAnActiveGameWithUser();
const ErrorPtr& YouAreNotAllowedToCreateRandomGames();
const ErrorPtr& InvalidGameId();
const ErrorPtr& InsufficientGiftCommodity();
const ErrorPtr& RewardsAlreadyClaimed();
} // namespace Games

namespace Turns {
const ErrorPtr& NotYourTurn();
const ErrorPtr& AttemptToUseBonusRollWhenThereIsNone();
const ErrorPtr& GameNotPlayable();
const ErrorPtr& StateVersionOutOfSync();
const ErrorPtr& ConcurrentUpdateFailed();
const ErrorPtr& InvalidStateTransition();
const ErrorPtr& CannotNudgeBecauseItIsYourTurn();
const ErrorPtr& CannotNudgeBecauseWaitTimeHasNotPassed();
const ErrorPtr& CannotNudgeBecauseOfSpecifiedIntervalTime();
const ErrorPtr& CannotNudgeBecauseGameIsOver();
const ErrorPtr& GameExpired();
const ErrorPtr& DazuMismatch();
const ErrorPtr& GameMismatch();
const ErrorPtr& TurnMismatch();
} // namespace Turns

namespace Facebook {
const ErrorPtr& FacebookError();
const ErrorPtr& InvalidAccessToken();
const ErrorPtr& DoesNotHaveAccessToken();
const ErrorPtr& FacebookUnavailable();
} // namespace Facebook

namespace Economy {
const ErrorPtr& ExternalTransactionRequiredForThisPurchase();
const ErrorPtr& ExternalTransactionAlreadyProcessed();
const ErrorPtr& CannotCreditQuantity();
const ErrorPtr& InsufficientFunds();
const ErrorPtr& QuantityMustBeNonZero();
const ErrorPtr& CannotDebitMoreThanCurrentBalance();
const ErrorPtr& TransactionRejectedByPolicy();
const ErrorPtr& InvalidCommodityPrice();
const ErrorPtr& NoRedeemableCommoditiesAvailable();
} // namespace Economy

namespace Autologin {
const ErrorPtr& NoDeviceMatch();
const ErrorPtr& NoUniqueDeviceMatch();
const ErrorPtr& InvalidDeviceInfo();
const ErrorPtr& UserIsGuest();
const ErrorPtr& Aborted();
} // namespace Autologin

namespace MasterShowdown {
const ErrorPtr& ChallengeExpired();
const ErrorPtr& ChallengeNotYetAvailable();
const ErrorPtr& RewindNotAllowed();
const ErrorPtr& ResurrectNotAllowed();
const ErrorPtr& ResurrectExpired();
const ErrorPtr& TowerExpired();
const ErrorPtr& PayAheadNotAllowed();
const ErrorPtr& AutoPlayNotAllowed();
} // namespace MasterShowdown

namespace PvPWagering {
const ErrorPtr& WageringTierNotFound();
const ErrorPtr& ExpectedWagerMismatch();
const ErrorPtr& SpecifiedOpponentNotFound();
const ErrorPtr& NoFreeEntryAvailable();
const ErrorPtr& FeatureDisabled();
const ErrorPtr& SpecifiedOpponentNotAcceptingPvPWageringInvites();
const ErrorPtr& FreeEntryCannotBeUsedAgainstOpponent();
const ErrorPtr& FreeEntryCannotBeUsedForHigherTier();
const ErrorPtr& MaxInvitesPerDayExceeded();
const ErrorPtr& CannotAcceptNonPvPWageringGame();
const ErrorPtr& GameAlreadyAccepted();
const ErrorPtr& CannotAcceptGame();
const ErrorPtr& UnusualActivityDetected();
const ErrorPtr& BannedPlayer();
const ErrorPtr& CheaterPlayer();
const ErrorPtr& OpponentFeatureDisabled();
const ErrorPtr& OpponentUnusualActivityDetected();
const ErrorPtr& OpponentBanned();
const ErrorPtr& OpponentCheater();
const ErrorPtr& LiveOpsTierComplete();
const ErrorPtr& TierNotAvailableToBothPlayers();
const ErrorPtr& TierLevelLocked();
const ErrorPtr& OpponentTierLevelLocked();
const ErrorPtr& OpponentLiveOpsTierComplete();
const ErrorPtr& TierHasExpired();
const ErrorPtr& LiveOpsTierInProgress();
const ErrorPtr& OpponentLiveOpsTierInProgress();
} // namespace PvPWagering

namespace Store {
const ErrorPtr& NoMatchingStore();
const ErrorPtr& PricePointNotFound();
const ErrorPtr& PricePointSkuNotFound();
const ErrorPtr& StoreFrontNotFound();
const ErrorPtr& StoreListingNotFound();
const ErrorPtr& StoreNotSupported();
const ErrorPtr& DuplicatePurchaseTransaction();
const ErrorPtr& ConsumableItemCanNotRestored();
const ErrorPtr& DuplicateSkuInPricePointSkuRecords();
const ErrorPtr& NoDebugPurchaseInProduction();
const ErrorPtr& InvalidPurchaseSku();
const ErrorPtr& PurchaseLimitExceeded();
} // namespace Store

namespace GameConfiguration {
const ErrorPtr& DefaultGameConfigurationNotFound();
const ErrorPtr& GameConfigurationNotFound();
const ErrorPtr& ValueCannotBeAddedToSealedKey();
const ErrorPtr& UserDependentKeyRequired();
const ErrorPtr& UserDependentKeyShouldNotUsed();
const ErrorPtr& KeyWithValueShouldNotDelete();
} // namespace GameConfiguration

namespace Clubs {
const ErrorPtr& MaximumCoLeadersReached();
const ErrorPtr& NotAClubMember();
const ErrorPtr& InvalidClubName();
const ErrorPtr& UserIsAClubMember();
const ErrorPtr& UserNotAuthorized();
const ErrorPtr& ClubIsFull();
const ErrorPtr& UserHasPendingJoin();
const ErrorPtr& UserIsClubMember();
const ErrorPtr& ClubHasPendingInvite();
const ErrorPtr& NewLeaderNeeded();
const ErrorPtr& LeaderShouldntBeInList();
const ErrorPtr& UserHasNoPendingJoin();
const ErrorPtr& ClubHasNoPendingInvite();
const ErrorPtr& NotValidatedToJoin();
const ErrorPtr& InvalidClubDescription();
// A new error on every call: "Attempting to promote club user to {actualRole}, but request was for
// {expectedRole}" (the actual role comes first); a role without a name is written as its number.
std::shared_ptr<Error> InvalidPromotion(ClubMembershipRoles expectedRole, ClubMembershipRoles actualRole);
const ErrorPtr& ClubDeletionConfirmationNotProvided();
const ErrorPtr& InvalidAnnouncementMessage();
const ErrorPtr& NoBotsAvailableToJoinClub();
const ErrorPtr& CannotAddUserToClub();
const ErrorPtr& UserNotInAnyClub();
} // namespace Clubs

namespace Inbox {
const ErrorPtr& InboxMessageNotFound();
const ErrorPtr& InboxMessageRewardsAlreadyClaimed();
} // namespace Inbox

namespace ClubGiftPool {
std::shared_ptr<Error> NoRewardsAvailable(); // a new error on every read
std::shared_ptr<Error> NoAccessToGift(); // a new error on every read
} // namespace ClubGiftPool

} // namespace ruvo::Errors
