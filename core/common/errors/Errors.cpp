/*
 * Builds a catalogue of numbered errors, each pairing an application code with an HTTP-style
 * status and a message. Fixed errors are grouped by namespace: a private table creates shared,
 * read-only objects through Make, a local Group function holds the single instance of that table,
 * and public accessors hand out references into it. A table comes into being on the first call to
 * one of its accessors, so there is no setup call and groups do not depend on each other's
 * start-up order. A few errors bypass the tables and are created anew by MakeNew on each call, so
 * their callers receive separate, modifiable objects.
 */
#include "core/common/errors/Errors.h"

#include <string>

namespace ruvo::Errors {
namespace {

// Creates one table entry. The pointee is const, so holders of the shared pointer cannot change a
// message or code that other callers also see. Contrast MakeNew, which returns a modifiable
// object.
ErrorPtr Make(std::int32_t code, std::int32_t statusCode, const char* message)
{
    // The Error constructor takes the message between the two integers, while this helper takes
    // both integers first. Both are 32-bit integers, so exchanging them still compiles: Make(-3,
    // 404, ...) would silently become code 404 with status -3.
    return std::make_shared<const Error>(code, message, statusCode);
}

// Creates an error that belongs to the caller alone. It serves errors whose text is put together
// at run time, as in Clubs::InvalidPromotion, and also fixed-text ones that are returned as
// modifiable objects.
std::shared_ptr<Error> MakeNew(std::int32_t code, std::int32_t statusCode, std::string message)
{
    // The message was taken by value, so it can be moved on; this spares a second copy of a text
    // that was just concatenated.
    return std::make_shared<Error>(code, std::move(message), statusCode);
}

} // namespace

namespace General {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Codes in this group are negative and count down from -1, whereas the other groups use
    // positive ranges. Keep the value signed when storing or comparing it: -1 read as an unsigned
    // 32-bit number becomes 4294967295. No initialiser reads another member, so the order of the
    // entries has no effect on their contents.
    const ErrorPtr InternalServerError = Make(-1, 500, "Internal server error");
    const ErrorPtr ParameterValidationFailed = Make(-2, 400, "Parameter validation failed");
    const ErrorPtr EntityNotFound = Make(-3, 404, "Requested entity not found");
    // Carries status 403, not 401. Clubs::UserNotAuthorized is the entry that carries 401, so a
    // handler that looks for 401 alone does not match this one.
    const ErrorPtr Unauthorized = Make(-4, 403, "Unauthorized");
    const ErrorPtr UserNotFound = Make(-5, 500, "Unable to find user.");
    const ErrorPtr MissingPostData = Make(-6, 400, "Required post data missing.");
    const ErrorPtr UpgradeRequired = Make(-7, 400, "You must upgrade the app to continue playing.");
    const ErrorPtr RequestMustBeSigned = Make(-8, 400, "Request signature missing or invalid.");
    const ErrorPtr RequestMustBeSignedAndClientIsUnable
        = Make(-9, 400, "Request signature is required and current client does not have this capability.");
    const ErrorPtr Maintenance = Make(-10, 503, "The service is currently under maintenance. Please try again later.");
    const ErrorPtr ApplicationNotSupported = Make(-11, 403, "This endpoint does not support your application.");
    // The generic conflict error. Turns has its own entries with the same status 409, such as
    // StateVersionOutOfSync (6004) and ConcurrentUpdateFailed (6005), so the status alone does not
    // tell which of them occurred.
    const ErrorPtr EntityConflict
        = Make(-12, 409, "The entity could not be modified because it has already been modified.");
    const ErrorPtr TooManyRequests = Make(-13, 429, "The request has been performed too many times. Try again later.");
    const ErrorPtr SerializationError = Make(-14, 400, "Error serializing data");
    const ErrorPtr NetworkingError = Make(-15, 400, "Error connecting to the network");
    // Status 417 appears on this entry only, and marks a request that failed because another one
    // it relied on failed.
    const ErrorPtr DependentRequestFailed = Make(-16, 417, "Dependee response failed");
    // Cancellation travels through the same error channel as real failures and has status 400 like
    // many of them. Code that wants to stay silent after a cancel has to test for code -17.
    const ErrorPtr UserCancelledOperation = Make(-17, 400, "User cancelled the current operation");
    const ErrorPtr ServerCallAlreadyExecuting
        = Make(-18, 400, "Server call already in progress. Aborting redundant call.");
    // Shares status 400 with NetworkingError (-15). A timeout and a failed connection can be told
    // apart only by code or message.
    const ErrorPtr NetworkRequestTimedOut = Make(-19, 400, "Network request timed out.");
    const ErrorPtr ResponseSignatureValidationFailed
        = Make(-20, 400, "The response signature is either missing or invalid.");
    const ErrorPtr NoDebugPermission = Make(-21, 403, "User does not have debug permissions.");
    const ErrorPtr RequestMustBeEncrypted = Make(-22, 400, "Request must be encrypted.");
    const ErrorPtr ApiDeprecated = Make(-23, 410, "Api has been deprecated.");
    // The numbering steps from -23 to -25, so a code cannot be turned into a position in the table
    // by arithmetic. The group holds 27 entries although its last code is -28.
    const ErrorPtr BatchSizeLimitExceeded = Make(-25, 400, "Batch size limit exceeded.");
    const ErrorPtr SecretKeyMissing = Make(-26, 400, "Secret key header is missing");
    const ErrorPtr ServiceUnavailable = Make(-27, 400, "Service Unavailable");
    const ErrorPtr InvalidResponse = Make(-28, 400, "Response type is not expected");
};

// Returns the one table for this group. The function and the Entries type sit in an unnamed
// namespace inside General, which lets the other groups reuse the same two names without clashing.
const Entries& Group()
{
    // A function-local static is built when control first reaches it, and the language guarantees
    // that concurrent first callers wait for a single construction. One accessor call therefore
    // allocates the whole group, not just the entry asked for. If an allocation throws, the table
    // counts as not built and the next call tries again.
    static const Entries entries;
    return entries;
}

} // namespace

// Returns a reference to the pointer held in the table, so a call does not touch the reference
// count. The reference stays valid until the table is destroyed at program exit; code that may run
// later than that needs its own copy of the pointer, taken beforehand. The other table accessors
// work in the same way.
const ErrorPtr& InternalServerError()
{
    return Group().InternalServerError;
}

// Repeated calls yield the same object, so two results from this accessor compare equal as
// pointers. That does not hold for errors made by MakeNew.
const ErrorPtr& ParameterValidationFailed()
{
    return Group().ParameterValidationFailed;
}

const ErrorPtr& EntityNotFound()
{
    return Group().EntityNotFound;
}

const ErrorPtr& Unauthorized()
{
    return Group().Unauthorized;
}

const ErrorPtr& UserNotFound()
{
    return Group().UserNotFound;
}

const ErrorPtr& MissingPostData()
{
    return Group().MissingPostData;
}

const ErrorPtr& UpgradeRequired()
{
    return Group().UpgradeRequired;
}

const ErrorPtr& RequestMustBeSigned()
{
    return Group().RequestMustBeSigned;
}

const ErrorPtr& RequestMustBeSignedAndClientIsUnable()
{
    return Group().RequestMustBeSignedAndClientIsUnable;
}

const ErrorPtr& Maintenance()
{
    return Group().Maintenance;
}

const ErrorPtr& ApplicationNotSupported()
{
    return Group().ApplicationNotSupported;
}

const ErrorPtr& EntityConflict()
{
    return Group().EntityConflict;
}

const ErrorPtr& TooManyRequests()
{
    return Group().TooManyRequests;
}

// Refers to data that could not be serialized (-14). A reply that arrived but has an unexpected
// type is reported by InvalidResponse (-28) instead.
const ErrorPtr& SerializationError()
{
    return Group().SerializationError;
}

const ErrorPtr& NetworkingError()
{
    return Group().NetworkingError;
}

const ErrorPtr& DependentRequestFailed()
{
    return Group().DependentRequestFailed;
}

const ErrorPtr& UserCancelledOperation()
{
    return Group().UserCancelledOperation;
}

// Signals that an identical call is still running and the new one was dropped. It differs from
// TooManyRequests, which has status 429 and asks the caller to try again later.
const ErrorPtr& ServerCallAlreadyExecuting()
{
    return Group().ServerCallAlreadyExecuting;
}

const ErrorPtr& NetworkRequestTimedOut()
{
    return Group().NetworkRequestTimedOut;
}

// Concerns the signature on a response, while RequestMustBeSigned (-8) concerns the one on a
// request. Both have status 400, so the code shows which direction failed.
const ErrorPtr& ResponseSignatureValidationFailed()
{
    return Group().ResponseSignatureValidationFailed;
}

const ErrorPtr& NoDebugPermission()
{
    return Group().NoDebugPermission;
}

const ErrorPtr& RequestMustBeEncrypted()
{
    return Group().RequestMustBeEncrypted;
}

const ErrorPtr& ApiDeprecated()
{
    return Group().ApiDeprecated;
}

const ErrorPtr& BatchSizeLimitExceeded()
{
    return Group().BatchSizeLimitExceeded;
}

const ErrorPtr& SecretKeyMissing()
{
    return Group().SecretKeyMissing;
}

const ErrorPtr& ServiceUnavailable()
{
    return Group().ServiceUnavailable;
}

const ErrorPtr& InvalidResponse()
{
    return Group().InvalidResponse;
}
} // namespace General

namespace Users {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Codes run without a gap from 2001 to 2024. Most entries have status 400; the exceptions are
    // NoSsoEmail with 404 and the two account recovery link errors with 403. A new entry needs a
    // Make initialiser: a member declared without one would still compile and leave its accessor
    // returning an empty pointer.
    const ErrorPtr UsernameInUse = Make(2001, 400, "Username in use.");
    const ErrorPtr EmailInUse = Make(2002, 400, "Email in use");
    const ErrorPtr InvalidUsername = Make(2003, 400, "Invalid username");
    // Despite the general name, the text is about a Facebook token. Amazon and Google Play Game
    // tokens have entries of their own, 2012 and 2013.
    const ErrorPtr InvalidAccessToken = Make(2004, 400, "Invalid Facebook access token");
    const ErrorPtr FacebookAccessTokenRequired = Make(2005, 400, "A Facebook access token is required");
    const ErrorPtr InvalidFacebookId = Make(2006, 400, "Invalid Facebook ID");
    // Status 404 here means that no email address was obtained for the token, not that the account
    // is missing; the latter is Sessions::SsoTokenHasNoAccount.
    const ErrorPtr NoSsoEmail = Make(2007, 404, "Could not get email address for token.");
    const ErrorPtr InvalidEmailAddress = Make(2008, 400, "Invalid email address.");
    // Uses exactly the same text as Sessions 4011 and 4012. A log or dialog showing only the
    // message cannot tell the three apart; the code can.
    const ErrorPtr UnableToVerifyGameCenterIdentity = Make(2009, 400, "Unable to verify Game Center identity.");
    const ErrorPtr InvalidGameCenterIdentity = Make(2010, 400, "Game Center identity is invalid");
    const ErrorPtr GameCenterPlayerIdInUse = Make(2011, 400, "Game Center playerId is in use");
    const ErrorPtr InvalidAmazonAccessToken = Make(2012, 400, "Invalid Amazon access token");
    const ErrorPtr InvalidGooglePlayGameAccessToken = Make(2013, 400, "Invalid Google Play Game token");
    const ErrorPtr GooglePlayGamePlayerIdInUse = Make(2014, 400, "Google Play Game playerId is in use");
    const ErrorPtr PasswordChangeFailure = Make(2015, 400, "Failed to change password");
    // Invalid and expired links share status 403 but have separate codes, 2016 and 2017, so a
    // caller can offer a new link only when the old one has run out.
    const ErrorPtr InvalidAccountRecoveryLink = Make(2016, 403, "The specified account recovery link is invalid.");
    const ErrorPtr ExpiredAccountRecoveryLink = Make(2017, 403, "The specified account recovery link is expired.");
    // The two adjacent literals are joined at compile time into one message. The space before the
    // first closing quote is what separates "before" from "trying" in the result, so keep it when
    // rewrapping the text.
    const ErrorPtr GameCenterAlreadyAssociatedWithPallos = Make(2018, 400,
        "This Game Center account is already linked to another account.  Please log out of that account first before "
        "trying to attach to this one.");
    // Same wording as the Game Center entry apart from the provider name. Each provider keeps its
    // own code, 2018 to 2020, so the cause can be found without parsing the text.
    const ErrorPtr GooglePlayAlreadyAssociatedWithPallos = Make(2019, 400,
        "This Google Play account is already linked to another account.  Please log out of that account first before "
        "trying to attach to this one.");
    const ErrorPtr FacebookAlreadyAssociatedWithPallos = Make(2020, 400,
        "This Facebook account is already linked to another account.  Please log out of that account first before "
        "trying to attach to this one.");
    const ErrorPtr GooglePlayOAuthFailure = Make(2021, 400, "GooglePlay OAuth Login Failed");
    const ErrorPtr InvalidSignInWithAppleIdentity = Make(2022, 400, "Sign in with Apple identity is invalid");
    const ErrorPtr SignInWithAppleUserIdentifierInvalid
        = Make(2023, 400, "The Sign in with Apple User Identifier is invalid");
    // In use means the identifier already belongs to an account, while 2023 just above means the
    // identifier itself was not accepted. The member names differ only in their ending, which
    // makes them easy to mix up.
    const ErrorPtr SignInWithAppleUserIdentifierInUse
        = Make(2024, 400, "Sign in with Apple User Identifier is already in use");
};

// Unqualified Group() inside Users finds this function, not the one in General. An accessor moved
// to another namespace would read that namespace's table: InvalidAccessToken exists here as 2004
// and in Facebook as 8001, so such a move would compile and return a different error.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& UsernameInUse()
{
    return Group().UsernameInUse;
}

const ErrorPtr& EmailInUse()
{
    return Group().EmailInUse;
}

const ErrorPtr& InvalidUsername()
{
    return Group().InvalidUsername;
}

// Code 2004 with status 400. Facebook::InvalidAccessToken has the same short name but code 8001
// and status 403, so qualify the name wherever both namespaces are visible.
const ErrorPtr& InvalidAccessToken()
{
    return Group().InvalidAccessToken;
}

const ErrorPtr& FacebookAccessTokenRequired()
{
    return Group().FacebookAccessTokenRequired;
}

const ErrorPtr& InvalidFacebookId()
{
    return Group().InvalidFacebookId;
}

const ErrorPtr& NoSsoEmail()
{
    return Group().NoSsoEmail;
}

const ErrorPtr& InvalidEmailAddress()
{
    return Group().InvalidEmailAddress;
}

const ErrorPtr& UnableToVerifyGameCenterIdentity()
{
    return Group().UnableToVerifyGameCenterIdentity;
}

const ErrorPtr& InvalidGameCenterIdentity()
{
    return Group().InvalidGameCenterIdentity;
}

const ErrorPtr& GameCenterPlayerIdInUse()
{
    return Group().GameCenterPlayerIdInUse;
}

// The Amazon counterpart of the Facebook token error 2004; both have status 400.
const ErrorPtr& InvalidAmazonAccessToken()
{
    return Group().InvalidAmazonAccessToken;
}

const ErrorPtr& InvalidGooglePlayGameAccessToken()
{
    return Group().InvalidGooglePlayGameAccessToken;
}

const ErrorPtr& GooglePlayGamePlayerIdInUse()
{
    return Group().GooglePlayGamePlayerIdInUse;
}

const ErrorPtr& PasswordChangeFailure()
{
    return Group().PasswordChangeFailure;
}

const ErrorPtr& InvalidAccountRecoveryLink()
{
    return Group().InvalidAccountRecoveryLink;
}

const ErrorPtr& ExpiredAccountRecoveryLink()
{
    return Group().ExpiredAccountRecoveryLink;
}

const ErrorPtr& GameCenterAlreadyAssociatedWithPallos()
{
    return Group().GameCenterAlreadyAssociatedWithPallos;
}

// Refers to a Google Play account linked to a different account. GooglePlayGamePlayerIdInUse
// (2014) is the separate error for a player ID that is already taken.
const ErrorPtr& GooglePlayAlreadyAssociatedWithPallos()
{
    return Group().GooglePlayAlreadyAssociatedWithPallos;
}

const ErrorPtr& FacebookAlreadyAssociatedWithPallos()
{
    return Group().FacebookAlreadyAssociatedWithPallos;
}

const ErrorPtr& GooglePlayOAuthFailure()
{
    return Group().GooglePlayOAuthFailure;
}

const ErrorPtr& InvalidSignInWithAppleIdentity()
{
    return Group().InvalidSignInWithAppleIdentity;
}

const ErrorPtr& SignInWithAppleUserIdentifierInvalid()
{
    return Group().SignInWithAppleUserIdentifierInvalid;
}

const ErrorPtr& SignInWithAppleUserIdentifierInUse()
{
    return Group().SignInWithAppleUserIdentifierInUse;
}
} // namespace Users

namespace Sessions {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Codes come in blocks with gaps: 4001 to 4003, 4010 to 4012, 4020 to 4021 and 4101 to 4107.
    // Status 404 is kept for the three entries saying that a credential has no account; the rest
    // of the group uses 403.
    const ErrorPtr InvalidLogin = Make(4001, 403, "Invalid username or password");
    const ErrorPtr SsoTokenInvalid = Make(4002, 403, "The access token supplied is invalid.");
    const ErrorPtr SsoTokenHasNoAccount = Make(4003, 404, "The access token supplied has no account.");
    // The missing-account case for Game Center. With status 404 it can be told from a failed
    // identity check (4011, 403), so a caller can offer to create an account in one case and
    // refuse in the other.
    const ErrorPtr GameCenterPlayerIdHasNoAccount
        = Make(4010, 404, "The Game Center player ID supplied has no account.");
    const ErrorPtr GameCenterUnableToVerifyIdentity = Make(4011, 403, "Unable to verify Game Center identity.");
    // Has the same message and status as 4011 directly above; only the code separates the two.
    const ErrorPtr GameCenterIdentityInvalid = Make(4012, 403, "Unable to verify Game Center identity.");
    const ErrorPtr SignInWithAppleUserIdentifierHasNoAccount
        = Make(4020, 404, "The Sign in with Apple UserIdentifier supplied has no account.");
    const ErrorPtr SignInWithAppleUnableToVerifyAppleIdCredential
        = Make(4021, 403, "Unable to verify Sign in with Apple AuthorizationAppleIdCredential.");
    // Three distinct token failures follow: absent (4101), present but not valid (4102), and
    // belonging to another user than the one requested (4103). All three have status 403.
    const ErrorPtr SessionTokenRequired = Make(4101, 403, "SessionToken is required");
    const ErrorPtr SessionTokenInvalid = Make(4102, 403, "SessionToken is invalid");
    const ErrorPtr SessionTokenDoesNotMatchUserId = Make(4103, 403, "SessionToken does not match requested UserId");
    // Bans vary in two ways, by user or device and by permanent or temporary, which gives codes
    // 4104 to 4107. The messages contain no end date, so an expiry for the temporary ones has to
    // come from elsewhere.
    const ErrorPtr UserIsPermanentlyBannedFromGame = Make(4104, 403, "User is permanently banned from the game");
    const ErrorPtr UserIsTemporarilyBannedFromGame = Make(4105, 403, "User is temporarily banned from the game");
    const ErrorPtr DeviceIsPermanentlyBannedFromGame = Make(4106, 403, "Device is permanently banned from the game");
    const ErrorPtr DeviceIsTemporarilyBannedFromGame = Make(4107, 403, "Device is temporarily banned from the game");
};

// Holds the Sessions table, built separately from the Users one. Calling a Users accessor does not
// construct these entries.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& InvalidLogin()
{
    return Group().InvalidLogin;
}

const ErrorPtr& SsoTokenInvalid()
{
    return Group().SsoTokenInvalid;
}

const ErrorPtr& SsoTokenHasNoAccount()
{
    return Group().SsoTokenHasNoAccount;
}

const ErrorPtr& GameCenterPlayerIdHasNoAccount()
{
    return Group().GameCenterPlayerIdHasNoAccount;
}

// Code 4011. Since its text equals that of GameCenterIdentityInvalid, callers need the code or the
// pointer to know which one they hold.
const ErrorPtr& GameCenterUnableToVerifyIdentity()
{
    return Group().GameCenterUnableToVerifyIdentity;
}

const ErrorPtr& GameCenterIdentityInvalid()
{
    return Group().GameCenterIdentityInvalid;
}

const ErrorPtr& SignInWithAppleUserIdentifierHasNoAccount()
{
    return Group().SignInWithAppleUserIdentifierHasNoAccount;
}

const ErrorPtr& SignInWithAppleUnableToVerifyAppleIdCredential()
{
    return Group().SignInWithAppleUnableToVerifyAppleIdCredential;
}

const ErrorPtr& SessionTokenRequired()
{
    return Group().SessionTokenRequired;
}

const ErrorPtr& SessionTokenInvalid()
{
    return Group().SessionTokenInvalid;
}

// Applies when a token is paired with another user's ID. A token that is itself not valid is
// reported by SessionTokenInvalid instead.
const ErrorPtr& SessionTokenDoesNotMatchUserId()
{
    return Group().SessionTokenDoesNotMatchUserId;
}

const ErrorPtr& UserIsPermanentlyBannedFromGame()
{
    return Group().UserIsPermanentlyBannedFromGame;
}

const ErrorPtr& UserIsTemporarilyBannedFromGame()
{
    return Group().UserIsTemporarilyBannedFromGame;
}

const ErrorPtr& DeviceIsPermanentlyBannedFromGame()
{
    return Group().DeviceIsPermanentlyBannedFromGame;
}

const ErrorPtr& DeviceIsTemporarilyBannedFromGame()
{
    return Group().DeviceIsTemporarilyBannedFromGame;
}
} // namespace Sessions

namespace Games {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Ownership is refused with 403 here and in 5006. An ID that is not valid at all is a
    // different case, InvalidGameId (5106), with status 400.
    const ErrorPtr NotYourGame = Make(5001, 403, "This game does not belong to you");
    const ErrorPtr DoesntHaveGame = Make(5006, 403, "The user does not have the game");
    const ErrorPtr OpponentNameNotFound = Make(5101, 404, "The opponent you requested does not exist.");
    const ErrorPtr CannotPlaySelf = Make(5102, 400, "You cannot start a game with yourself");
    const ErrorPtr UserHasBlockedYou = Make(5103, 400, "That user has blocked you");
    // The only 409 in this group: the request conflicts with a game that already exists between
    // the two users.
    const ErrorPtr AlreadyHaveAnActiveGameWithUser = Make(5104, 409, "You already have a game started with that user");
    const ErrorPtr YouAreNotAllowedToCreateRandomGames = Make(5105, 403, "You are not allowed to create random games.");
    const ErrorPtr InvalidGameId = Make(5106, 400, "Invalid Game Id");
    const ErrorPtr InsufficientGiftCommodity = Make(5107, 400, "You don't own enough of that commodity");
    // The text speaks of the onboarding tutorial only. Rewards attached to an inbox message have
    // their own error, Inbox::InboxMessageRewardsAlreadyClaimed (77002).
    const ErrorPtr RewardsAlreadyClaimed
        = Make(5108, 400, "The rewards have already been collected for the onboarding tutorial.");
};

// The table is a const object with const members, so no accessor can replace an entry after
// construction. That allows the returned references to be read from several threads without a
// lock.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& NotYourGame()
{
    return Group().NotYourGame;
}

const ErrorPtr& DoesntHaveGame()
{
    return Group().DoesntHaveGame;
}

const ErrorPtr& OpponentNameNotFound()
{
    return Group().OpponentNameNotFound;
}

const ErrorPtr& CannotPlaySelf()
{
    return Group().CannotPlaySelf;
}

const ErrorPtr& UserHasBlockedYou()
{
    return Group().UserHasBlockedYou;
}

const ErrorPtr& AlreadyHaveAnActiveGameWithUser()
{
    return Group().AlreadyHaveAnActiveGameWithUser;
}

const ErrorPtr& YouAreNotAllowedToCreateRandomGames()
{
    return Group().YouAreNotAllowedToCreateRandomGames;
}

const ErrorPtr& InvalidGameId()
{
    return Group().InvalidGameId;
}

// Reports too little of a commodity to give away. Shortage of funds and debits beyond a balance
// are separate entries in Economy, 15011 and 15021.
const ErrorPtr& InsufficientGiftCommodity()
{
    return Group().InsufficientGiftCommodity;
}

const ErrorPtr& RewardsAlreadyClaimed()
{
    return Group().RewardsAlreadyClaimed;
}
} // namespace Games

namespace Turns {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Status 409 marks moves that clash with the current state of the game: wrong turn, unplayable
    // game, stale version, or wrong game or turn number. The remaining entries, including the
    // nudge refusals, use 400.
    const ErrorPtr NotYourTurn = Make(6001, 409, "It's not your turn");
    const ErrorPtr AttemptToUseBonusRollWhenThereIsNone
        = Make(6002, 400, "You can't use a bonus roll when you don't have any, silly.");
    const ErrorPtr GameNotPlayable = Make(6003, 409, "The game is not in a playable state");
    // Covers a state version that is either missing or behind. ConcurrentUpdateFailed (6005)
    // covers an update that failed, possibly because another request got in first.
    const ErrorPtr StateVersionOutOfSync = Make(6004, 409, "The state version was missing or out of sync.");
    const ErrorPtr ConcurrentUpdateFailed
        = Make(6005, 409, "Updating the game state failed (possibly a concurrent request).");
    const ErrorPtr InvalidStateTransition = Make(6007, 400, "Invalid state transition.");
    // Nudge refusals occupy 6010 to 6013. Two of them concern time but measure from different
    // moments: 6011 counts from the last move and 6012 from the last nudge, so both limits can
    // apply to one game.
    const ErrorPtr CannotNudgeBecauseItIsYourTurn = Make(6010, 400, "Can't nudge because it's your turn!");
    const ErrorPtr CannotNudgeBecauseWaitTimeHasNotPassed
        = Make(6011, 400, "Can't nudge because specified wait time has not been passed yet from the last move date.");
    const ErrorPtr CannotNudgeBecauseOfSpecifiedIntervalTime = Make(
        6012, 400, "Can't nudge because specified interval time has not been passed from the last nudge date time");
    const ErrorPtr CannotNudgeBecauseGameIsOver = Make(6013, 400, "Can't nudge because the game is over.");
    const ErrorPtr GameExpired = Make(6014, 400, "The game has expired.");
    const ErrorPtr DazuMismatch = Make(6015, 400, "The dice you have specified do not match the dice you were given.");
    // Wrong game (6016) and wrong turn within a game (6017) are kept apart, although both have
    // status 409.
    const ErrorPtr GameMismatch = Make(6016, 409, "You're attempting to perform an action on the wrong game.");
    const ErrorPtr TurnMismatch = Make(6017, 409, "You're attempting to play a turn out-of-sequence.");
};

// Accessors in Turns reach their entries only through this function, so none of them can see a
// table that is half built.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& NotYourTurn()
{
    return Group().NotYourTurn;
}

const ErrorPtr& AttemptToUseBonusRollWhenThereIsNone()
{
    return Group().AttemptToUseBonusRollWhenThereIsNone;
}

const ErrorPtr& GameNotPlayable()
{
    return Group().GameNotPlayable;
}

const ErrorPtr& StateVersionOutOfSync()
{
    return Group().StateVersionOutOfSync;
}

const ErrorPtr& ConcurrentUpdateFailed()
{
    return Group().ConcurrentUpdateFailed;
}

const ErrorPtr& InvalidStateTransition()
{
    return Group().InvalidStateTransition;
}

const ErrorPtr& CannotNudgeBecauseItIsYourTurn()
{
    return Group().CannotNudgeBecauseItIsYourTurn;
}

const ErrorPtr& CannotNudgeBecauseWaitTimeHasNotPassed()
{
    return Group().CannotNudgeBecauseWaitTimeHasNotPassed;
}

const ErrorPtr& CannotNudgeBecauseOfSpecifiedIntervalTime()
{
    return Group().CannotNudgeBecauseOfSpecifiedIntervalTime;
}

const ErrorPtr& CannotNudgeBecauseGameIsOver()
{
    return Group().CannotNudgeBecauseGameIsOver;
}

// Here an expired game has status 400. MasterShowdown::ChallengeExpired reports an expired
// challenge with 409, so expiry has no single status across groups.
const ErrorPtr& GameExpired()
{
    return Group().GameExpired;
}

// Reported when the dice sent with a move differ from the dice that were handed out, which its
// message states.
const ErrorPtr& DazuMismatch()
{
    return Group().DazuMismatch;
}

const ErrorPtr& GameMismatch()
{
    return Group().GameMismatch;
}

const ErrorPtr& TurnMismatch()
{
    return Group().TurnMismatch;
}
} // namespace Turns

namespace Facebook {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // The catch-all of the group, numbered 8000; the specific causes start at 8001.
    const ErrorPtr FacebookError = Make(8000, 400, "Unknown Facebook Error");
    const ErrorPtr InvalidAccessToken = Make(8001, 403, "Invalid Access Token");
    // A missing token has status 400 and an invalid one (8001) has 403, so the status is enough to
    // separate these two.
    const ErrorPtr DoesNotHaveAccessToken = Make(8002, 400, "Does not have access token");
    // Status 503 places the failure with the remote service. General::Maintenance has the same
    // status but refers to this application's own service.
    const ErrorPtr FacebookUnavailable = Make(8003, 503, "Facebook is not responding");
};

// Each Group function owns a distinct static object, even though its body reads the same in every
// namespace.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& FacebookError()
{
    return Group().FacebookError;
}

// Code 8001 with status 403, unlike the Users entry of the same name.
const ErrorPtr& InvalidAccessToken()
{
    return Group().InvalidAccessToken;
}

const ErrorPtr& DoesNotHaveAccessToken()
{
    return Group().DoesNotHaveAccessToken;
}

const ErrorPtr& FacebookUnavailable()
{
    return Group().FacebookUnavailable;
}
} // namespace Facebook

namespace Economy {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // The whole group has status 400, so a handler has to look at the code to know the cause.
    // Codes are sparse: 15000, 15001, 15010, 15011 and so on up to 15061.
    const ErrorPtr ExternalTransactionRequiredForThisPurchase
        = Make(15000, 400, "An external transaction is required for this purchase.");
    // The economy-side duplicate error. A repeated store purchase is reported by
    // Store::DuplicatePurchaseTransaction (57007), which has status 403 rather than 400.
    const ErrorPtr ExternalTransactionAlreadyProcessed
        = Make(15001, 400, "The external transaction has already been processed.");
    const ErrorPtr CannotCreditQuantity = Make(15010, 400, "Cannot credit quantity purchased.");
    const ErrorPtr InsufficientFunds = Make(15011, 400, "Insufficient funds.");
    // Rejects a quantity of exactly zero. The message says nothing about negative values, so do
    // not read this error as a rule that quantities are positive.
    const ErrorPtr QuantityMustBeNonZero = Make(15020, 400, "Quantity must not be zero.");
    const ErrorPtr CannotDebitMoreThanCurrentBalance = Make(15021, 400, "Cannot debit more than current balance.");
    const ErrorPtr TransactionRejectedByPolicy = Make(15030, 400, "The transaction was rejected by a policy.");
    const ErrorPtr InvalidCommodityPrice = Make(15050, 400, "Invalid commodity price");
    const ErrorPtr NoRedeemableCommoditiesAvailable = Make(15061, 400, "No redeemable commodities are available.");
};

// The first Economy accessor to be called pays for building the nine entries; later calls only
// pass the static's initialisation check.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& ExternalTransactionRequiredForThisPurchase()
{
    return Group().ExternalTransactionRequiredForThisPurchase;
}

const ErrorPtr& ExternalTransactionAlreadyProcessed()
{
    return Group().ExternalTransactionAlreadyProcessed;
}

const ErrorPtr& CannotCreditQuantity()
{
    return Group().CannotCreditQuantity;
}

const ErrorPtr& InsufficientFunds()
{
    return Group().InsufficientFunds;
}

const ErrorPtr& QuantityMustBeNonZero()
{
    return Group().QuantityMustBeNonZero;
}

// Concerns a debit larger than the balance, for example taking 10 from a balance of 7.
// InsufficientFunds (15011) is a separate code with a similar meaning, so a handler for one does
// not cover the other.
const ErrorPtr& CannotDebitMoreThanCurrentBalance()
{
    return Group().CannotDebitMoreThanCurrentBalance;
}

const ErrorPtr& TransactionRejectedByPolicy()
{
    return Group().TransactionRejectedByPolicy;
}

const ErrorPtr& InvalidCommodityPrice()
{
    return Group().InvalidCommodityPrice;
}

const ErrorPtr& NoRedeemableCommoditiesAvailable()
{
    return Group().NoRedeemableCommoditiesAvailable;
}
} // namespace Economy

namespace Autologin {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Each entry in this group has status 200. Code that treats a 200 status as success would
    // overlook these errors, so the presence of an error object or its code has to be tested
    // first.
    const ErrorPtr NoDeviceMatch = Make(19000, 200, "No Devices Matched");
    // Distinct from 19000: there no device matched at all, here the match did not single out one
    // device. The numbering skips 19001.
    const ErrorPtr NoUniqueDeviceMatch = Make(19002, 200, "No Unique Device Found for User");
    const ErrorPtr InvalidDeviceInfo = Make(19003, 200, "Invalid MAC or UDID");
    const ErrorPtr UserIsGuest = Make(19004, 200, "User is a guest.");
    // Reported when an explicit login or account creation began while autologin was under way,
    // which makes the automatic attempt unnecessary.
    const ErrorPtr Aborted = Make(19005, 200, "Autologin aborted because login or create started.");
};

// Supplies the Autologin entries under the same lazy, build-once rule as the other groups.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& NoDeviceMatch()
{
    return Group().NoDeviceMatch;
}

const ErrorPtr& NoUniqueDeviceMatch()
{
    return Group().NoUniqueDeviceMatch;
}

const ErrorPtr& InvalidDeviceInfo()
{
    return Group().InvalidDeviceInfo;
}

// A guest user is reported as an error object even though its status is 200, so a caller that only
// logs failing statuses would not record it.
const ErrorPtr& UserIsGuest()
{
    return Group().UserIsGuest;
}

const ErrorPtr& Aborted()
{
    return Group().Aborted;
}
} // namespace Autologin

namespace MasterShowdown {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Entries here use status 409 with one exception, TowerExpired, which has 400. A handler for
    // expired content therefore cannot rely on 409 alone.
    const ErrorPtr ChallengeExpired = Make(52001, 409, "The current challenge is expired.");
    const ErrorPtr ChallengeNotYetAvailable
        = Make(52002, 409, "The current challenge is not yet playable until a period of time elapses.");
    const ErrorPtr RewindNotAllowed = Make(52003, 409, "The current game may not be be rewound.");
    // Unavailable (52004) and no longer available because it expired (52005) are separate codes,
    // so the player can be told whether the option ever had a time limit that ran out.
    const ErrorPtr ResurrectNotAllowed = Make(52004, 409, "Resurrection option is not available.");
    const ErrorPtr ResurrectExpired
        = Make(52005, 409, "Resurrection option is no longer available because it is expired.");
    const ErrorPtr TowerExpired = Make(52006, 400, "The requested Tower has expired.");
    const ErrorPtr PayAheadNotAllowed = Make(52007, 409, "Pay Ahead option is not available.");
    // Ties auto play to the time before the first turn; once a turn has been played, this is the
    // matching refusal.
    const ErrorPtr AutoPlayNotAllowed
        = Make(52008, 409, "Auto play can only be performed before playing the first turn.");
};

// Returning by const reference avoids copying the table, which would raise the reference count of
// each pointer in it.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& ChallengeExpired()
{
    return Group().ChallengeExpired;
}

// The opposite end of the time window from ChallengeExpired: here the challenge has not opened
// yet, so waiting helps.
const ErrorPtr& ChallengeNotYetAvailable()
{
    return Group().ChallengeNotYetAvailable;
}

const ErrorPtr& RewindNotAllowed()
{
    return Group().RewindNotAllowed;
}

const ErrorPtr& ResurrectNotAllowed()
{
    return Group().ResurrectNotAllowed;
}

const ErrorPtr& ResurrectExpired()
{
    return Group().ResurrectExpired;
}

const ErrorPtr& TowerExpired()
{
    return Group().TowerExpired;
}

const ErrorPtr& PayAheadNotAllowed()
{
    return Group().PayAheadNotAllowed;
}

const ErrorPtr& AutoPlayNotAllowed()
{
    return Group().AutoPlayNotAllowed;
}
} // namespace MasterShowdown

namespace PvPWagering {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Codes are unbroken from 54100 to 54126. The first four have statuses 404, 409, 404 and 400,
    // and from 54104 onwards the status is 403, so past that point only the code identifies the
    // reason.
    const ErrorPtr WageringTierNotFound = Make(54100, 404, "Specified wagering tier key not found");
    // Signals that the cost the caller expected differs from the one now configured for the tier.
    // For example, a client expecting 50 while the tier is set to 75 would meet this error, and
    // repeating the request with 50 would not help.
    const ErrorPtr ExpectedWagerMismatch
        = Make(54101, 409, "The expected wager cost does not match the currently configured wager for tier");
    const ErrorPtr SpecifiedOpponentNotFound = Make(54102, 404, "The specified opponent could not be found");
    const ErrorPtr NoFreeEntryAvailable = Make(54103, 400, "No free entry available");
    const ErrorPtr FeatureDisabled = Make(54104, 403, "PvP Wagering feature not enabled for this player");
    const ErrorPtr SpecifiedOpponentNotAcceptingPvPWageringInvites
        = Make(54105, 403, "The specified opponent has disabled pvp wagering invites");
    // Two limits apply to a free entry: no chosen opponent (54106) and the lowest tier only
    // (54107). Having no free entry at all is 54103, with status 400.
    const ErrorPtr FreeEntryCannotBeUsedAgainstOpponent
        = Make(54106, 403, "You cannot specify opponent when using free entry");
    const ErrorPtr FreeEntryCannotBeUsedForHigherTier
        = Make(54107, 403, "Free entry can only be used to enter lowest tier");
    const ErrorPtr MaxInvitesPerDayExceeded = Make(54108, 403, "Daily cap of pvp wagering invites per day reached");
    const ErrorPtr CannotAcceptNonPvPWageringGame
        = Make(54109, 403, "You cannot accept challenge for non pvp wagering game");
    const ErrorPtr GameAlreadyAccepted = Make(54110, 403, "Game has already been accepted");
    const ErrorPtr CannotAcceptGame = Make(54111, 403, "You must be player 2 to accept game");
    const ErrorPtr UnusualActivityDetected
        = Make(54112, 403, "PvP Wagering feature disabled because of unusual activity by this player");
    const ErrorPtr BannedPlayer = Make(54113, 403, "PvP Wagering feature disabled because player is banned");
    const ErrorPtr CheaterPlayer = Make(54114, 403, "PvP Wagering feature disabled because player is a cheater");
    // From here on, several entries mirror an earlier one but put the cause on the opponent: 54115
    // matches 54104, and 54116 to 54118 match 54112 to 54114. Keep the two sides apart, or a
    // player is told about a restriction that is not theirs.
    const ErrorPtr OpponentFeatureDisabled
        = Make(54115, 403, "Cannot start PvP Wagering game because feature is not enabled for this opponent");
    const ErrorPtr OpponentUnusualActivityDetected
        = Make(54116, 403, "Cannot start PvP Wagering game because of unusual activity by opponent");
    const ErrorPtr OpponentBanned = Make(54117, 403, "Cannot start PvP Wagering game because opponent is banned");
    const ErrorPtr OpponentCheater = Make(54118, 403, "Cannot start PvP Wagering game because opponent is a cheater");
    const ErrorPtr LiveOpsTierComplete
        = Make(54119, 403, "Cannot start a PVP Wagering game because player has already completed this tier");
    // Names neither player as the one without access. The level checks that follow do make the
    // distinction: 54121 for the player and 54122 for the opponent.
    const ErrorPtr TierNotAvailableToBothPlayers = Make(
        54120, 403, "Cannot start a PVP Wagering game because one of the players does not have access to the tier");
    const ErrorPtr TierLevelLocked
        = Make(54121, 403, "Cannot start a PVP Wagering game because player is not at a high enough level");
    const ErrorPtr OpponentTierLevelLocked
        = Make(54122, 403, "Cannot start a PVP Wagering game because opponent is not at a high enough level");
    const ErrorPtr OpponentLiveOpsTierComplete
        = Make(54123, 403, "Cannot start a PVP Wagering game because opponent has already completed this tier");
    const ErrorPtr TierHasExpired
        = Make(54124, 403, "Cannot start a PVP Wagering game because the tier has expired after a limited time");
    // Concerns a game still running in this tier, while LiveOpsTierComplete (54119) concerns a
    // tier already finished. The opponent versions of the two are 54126 and 54123.
    const ErrorPtr LiveOpsTierInProgress = Make(54125, 403,
        "Cannot start a PVP Wagering game because player already has a game for this live ops tier in progress");
    const ErrorPtr OpponentLiveOpsTierInProgress = Make(54126, 403,
        "Cannot start a PVP Wagering game because opponent already has a game for this live ops tier in progress");
};

// Builds the largest of these tables to hold wagering errors only, so a program that never asks
// for one never allocates them.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& WageringTierNotFound()
{
    return Group().WageringTierNotFound;
}

const ErrorPtr& ExpectedWagerMismatch()
{
    return Group().ExpectedWagerMismatch;
}

const ErrorPtr& SpecifiedOpponentNotFound()
{
    return Group().SpecifiedOpponentNotFound;
}

const ErrorPtr& NoFreeEntryAvailable()
{
    return Group().NoFreeEntryAvailable;
}

// The player's own lack of access. When the opponent lacks the feature, OpponentFeatureDisabled
// (54115) applies, also with status 403.
const ErrorPtr& FeatureDisabled()
{
    return Group().FeatureDisabled;
}

const ErrorPtr& SpecifiedOpponentNotAcceptingPvPWageringInvites()
{
    return Group().SpecifiedOpponentNotAcceptingPvPWageringInvites;
}

const ErrorPtr& FreeEntryCannotBeUsedAgainstOpponent()
{
    return Group().FreeEntryCannotBeUsedAgainstOpponent;
}

const ErrorPtr& FreeEntryCannotBeUsedForHigherTier()
{
    return Group().FreeEntryCannotBeUsedForHigherTier;
}

const ErrorPtr& MaxInvitesPerDayExceeded()
{
    return Group().MaxInvitesPerDayExceeded;
}

const ErrorPtr& CannotAcceptNonPvPWageringGame()
{
    return Group().CannotAcceptNonPvPWageringGame;
}

const ErrorPtr& GameAlreadyAccepted()
{
    return Group().GameAlreadyAccepted;
}

const ErrorPtr& CannotAcceptGame()
{
    return Group().CannotAcceptGame;
}

const ErrorPtr& UnusualActivityDetected()
{
    return Group().UnusualActivityDetected;
}

const ErrorPtr& BannedPlayer()
{
    return Group().BannedPlayer;
}

const ErrorPtr& CheaterPlayer()
{
    return Group().CheaterPlayer;
}

const ErrorPtr& OpponentFeatureDisabled()
{
    return Group().OpponentFeatureDisabled;
}

const ErrorPtr& OpponentUnusualActivityDetected()
{
    return Group().OpponentUnusualActivityDetected;
}

const ErrorPtr& OpponentBanned()
{
    return Group().OpponentBanned;
}

const ErrorPtr& OpponentCheater()
{
    return Group().OpponentCheater;
}

// Player side of the completed-tier check; OpponentLiveOpsTierComplete is the other side.
const ErrorPtr& LiveOpsTierComplete()
{
    return Group().LiveOpsTierComplete;
}

const ErrorPtr& TierNotAvailableToBothPlayers()
{
    return Group().TierNotAvailableToBothPlayers;
}

const ErrorPtr& TierLevelLocked()
{
    return Group().TierLevelLocked;
}

const ErrorPtr& OpponentTierLevelLocked()
{
    return Group().OpponentTierLevelLocked;
}

const ErrorPtr& OpponentLiveOpsTierComplete()
{
    return Group().OpponentLiveOpsTierComplete;
}

const ErrorPtr& TierHasExpired()
{
    return Group().TierHasExpired;
}

const ErrorPtr& LiveOpsTierInProgress()
{
    return Group().LiveOpsTierInProgress;
}

const ErrorPtr& OpponentLiveOpsTierInProgress()
{
    return Group().OpponentLiveOpsTierInProgress;
}
} // namespace PvPWagering

namespace Store {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Missing store data takes status 404 (57001 to 57005), refused purchases mostly take 403, and
    // a duplicate record in the price data takes 500. The purchase limit is the one entry with
    // 400.
    const ErrorPtr NoMatchingStore = Make(57001, 404, "No store front mapping for specified system config value");
    const ErrorPtr PricePointNotFound = Make(57002, 404, "The referenced PricePointName does not exist");
    // The price point may exist and still lead here, because what is missing is a SKU for the
    // given target. An unknown price point name is 57002.
    const ErrorPtr PricePointSkuNotFound = Make(57003, 404, "No matching PricePointSku for this target");
    const ErrorPtr StoreFrontNotFound = Make(57004, 404, "The referenced StoreFront name does not exist");
    const ErrorPtr StoreListingNotFound = Make(57005, 404, "The referenced StoreListing name does not exist");
    const ErrorPtr StoreNotSupported = Make(57006, 403, "Purchase from the provided Store is not supported.");
    const ErrorPtr DuplicatePurchaseTransaction
        = Make(57007, 403, "Attempted to execute a purchase transaction that has already been processed");
    const ErrorPtr ConsumableItemCanNotRestored = Make(57008, 403, "Consumable items can not be restored");
    // Status 500 attributes the problem to stored configuration rather than to the purchase
    // request.
    const ErrorPtr DuplicateSkuInPricePointSkuRecords
        = Make(57009, 500, "Duplicate Sku record was found in PricePointSkuRecord");
    const ErrorPtr NoDebugPurchaseInProduction = Make(57010, 403, "Debug purchase is not allowed in Production");
    const ErrorPtr InvalidPurchaseSku = Make(57011, 403, "Cannot purchase the requested SKU via this endpoint");
    const ErrorPtr PurchaseLimitExceeded
        = Make(57012, 400, "The customer purchase limit for the StoreListing has been exceeded");
};

// Store entries live as long as the program's static objects, so callers can keep the pointer
// without managing the error's lifetime.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& NoMatchingStore()
{
    return Group().NoMatchingStore;
}

const ErrorPtr& PricePointNotFound()
{
    return Group().PricePointNotFound;
}

const ErrorPtr& PricePointSkuNotFound()
{
    return Group().PricePointSkuNotFound;
}

const ErrorPtr& StoreFrontNotFound()
{
    return Group().StoreFrontNotFound;
}

const ErrorPtr& StoreListingNotFound()
{
    return Group().StoreListingNotFound;
}

const ErrorPtr& StoreNotSupported()
{
    return Group().StoreNotSupported;
}

// Tells a caller that the transaction was handled before. Repeating the same purchase cannot
// succeed, unlike a failure such as a network timeout.
const ErrorPtr& DuplicatePurchaseTransaction()
{
    return Group().DuplicatePurchaseTransaction;
}

const ErrorPtr& ConsumableItemCanNotRestored()
{
    return Group().ConsumableItemCanNotRestored;
}

const ErrorPtr& DuplicateSkuInPricePointSkuRecords()
{
    return Group().DuplicateSkuInPricePointSkuRecords;
}

const ErrorPtr& NoDebugPurchaseInProduction()
{
    return Group().NoDebugPurchaseInProduction;
}

const ErrorPtr& InvalidPurchaseSku()
{
    return Group().InvalidPurchaseSku;
}

const ErrorPtr& PurchaseLimitExceeded()
{
    return Group().PurchaseLimitExceeded;
}
} // namespace Store

namespace GameConfiguration {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Two lookups can miss: a key with no configuration (59001) and a reference to a configuration
    // that does not exist (59002). Both have status 404.
    const ErrorPtr DefaultGameConfigurationNotFound = Make(59001, 404, "No game configuration for specified key");
    const ErrorPtr GameConfigurationNotFound = Make(59002, 404, "The referenced GameConfiguration does not exist");
    const ErrorPtr ValueCannotBeAddedToSealedKey = Make(59003, 400, "Values cannot be added to sealed keys");
    const ErrorPtr UserDependentKeyRequired
        = Make(59004, 500, "This key is not user dependent and should not be used for ab test or whitelisting");
    // The last two entries share status 500 with 59004, so telling these key misuse errors apart
    // takes the code.
    const ErrorPtr UserDependentKeyShouldNotUsed = Make(59005, 500, "This key should not be user dependent");
    const ErrorPtr KeyWithValueShouldNotDelete
        = Make(59006, 500, "Config keys with associated values should not be deleted");
};

// Gives the GameConfiguration accessors their table; the unnamed namespace keeps it from being
// reached outside this source.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& DefaultGameConfigurationNotFound()
{
    return Group().DefaultGameConfigurationNotFound;
}

const ErrorPtr& GameConfigurationNotFound()
{
    return Group().GameConfigurationNotFound;
}

const ErrorPtr& ValueCannotBeAddedToSealedKey()
{
    return Group().ValueCannotBeAddedToSealedKey;
}

const ErrorPtr& UserDependentKeyRequired()
{
    return Group().UserDependentKeyRequired;
}

const ErrorPtr& UserDependentKeyShouldNotUsed()
{
    return Group().UserDependentKeyShouldNotUsed;
}

const ErrorPtr& KeyWithValueShouldNotDelete()
{
    return Group().KeyWithValueShouldNotDelete;
}
} // namespace GameConfiguration

namespace Clubs {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // Code 74016 is absent from the table because its message depends on two roles;
    // InvalidPromotion builds it on demand. These codes exceed 65535, so they need more than 16
    // bits: 74001 cut to 16 bits would become 8465.
    const ErrorPtr MaximumCoLeadersReached = Make(74001, 400, "Club Co-Leaders max has been reached");
    const ErrorPtr NotAClubMember = Make(74002, 400, "User is not a member of the club");
    const ErrorPtr InvalidClubName = Make(74003, 400, "Club name is invalid due to policy");
    // Means the user is in some club, whereas 74008 means the user is already in this particular
    // club. The names differ by a single letter, so check the code when choosing one.
    const ErrorPtr UserIsAClubMember = Make(74004, 400, "User is already in a club");
    // The only entry in the catalogue with status 401.
    const ErrorPtr UserNotAuthorized = Make(74005, 401, "User is not authorized for this action");
    const ErrorPtr ClubIsFull = Make(74006, 400, "Club is at members capacity");
    // Requests made by the user (74007 and 74012) and invites sent by the club (74009 and 74013)
    // are tracked as opposite directions, each with an error for pending and for not pending.
    const ErrorPtr UserHasPendingJoin = Make(74007, 400, "User already has a pending request for this club");
    const ErrorPtr UserIsClubMember = Make(74008, 400, "User is already in this club");
    const ErrorPtr ClubHasPendingInvite = Make(74009, 400, "Club already has a pending invite for this user");
    const ErrorPtr NewLeaderNeeded = Make(74010, 400, "Club needs a new Leader");
    const ErrorPtr LeaderShouldntBeInList = Make(74011, 400, "Club's Leader must not be in the list");
    const ErrorPtr UserHasNoPendingJoin = Make(74012, 400, "User has no pending request for this club");
    const ErrorPtr ClubHasNoPendingInvite = Make(74013, 400, "Club has no pending invite for this user");
    const ErrorPtr NotValidatedToJoin = Make(74014, 400, "User is not validated to join this club");
    const ErrorPtr InvalidClubDescription = Make(74015, 400, "Club description is invalid due to policy");
    const ErrorPtr ClubDeletionConfirmationNotProvided
        = Make(74017, 400, "Attempting to delete a club but confirmation was not provided");
    const ErrorPtr InvalidAnnouncementMessage = Make(74018, 400, "Club announcement message is invalid");
    const ErrorPtr NoBotsAvailableToJoinClub
        = Make(74019, 400, "Create club owner was specified but didn't find any bot");
    const ErrorPtr CannotAddUserToClub = Make(74020, 400, "Request to add user to club was denied");
    const ErrorPtr UserNotInAnyClub = Make(74021, 400, "User is not in a club");
};

// InvalidPromotion does not go through this function, so creating that error neither needs nor
// triggers the Clubs table.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& MaximumCoLeadersReached()
{
    return Group().MaximumCoLeadersReached;
}

// Membership of one given club is missing; UserNotInAnyClub (74021) says the user has no club at
// all.
const ErrorPtr& NotAClubMember()
{
    return Group().NotAClubMember;
}

const ErrorPtr& InvalidClubName()
{
    return Group().InvalidClubName;
}

const ErrorPtr& UserIsAClubMember()
{
    return Group().UserIsAClubMember;
}

const ErrorPtr& UserNotAuthorized()
{
    return Group().UserNotAuthorized;
}

const ErrorPtr& ClubIsFull()
{
    return Group().ClubIsFull;
}

const ErrorPtr& UserHasPendingJoin()
{
    return Group().UserHasPendingJoin;
}

const ErrorPtr& UserIsClubMember()
{
    return Group().UserIsClubMember;
}

const ErrorPtr& ClubHasPendingInvite()
{
    return Group().ClubHasPendingInvite;
}

const ErrorPtr& NewLeaderNeeded()
{
    return Group().NewLeaderNeeded;
}

const ErrorPtr& LeaderShouldntBeInList()
{
    return Group().LeaderShouldntBeInList;
}

const ErrorPtr& UserHasNoPendingJoin()
{
    return Group().UserHasNoPendingJoin;
}

const ErrorPtr& ClubHasNoPendingInvite()
{
    return Group().ClubHasNoPendingInvite;
}

const ErrorPtr& NotValidatedToJoin()
{
    return Group().NotValidatedToJoin;
}

const ErrorPtr& InvalidClubDescription()
{
    return Group().InvalidClubDescription;
}

// Returned when a deletion arrives without the confirmation, so the caller can ask the user and
// send the request again with it.
const ErrorPtr& ClubDeletionConfirmationNotProvided()
{
    return Group().ClubDeletionConfirmationNotProvided;
}

const ErrorPtr& InvalidAnnouncementMessage()
{
    return Group().InvalidAnnouncementMessage;
}

const ErrorPtr& NoBotsAvailableToJoinClub()
{
    return Group().NoBotsAvailableToJoinClub;
}

const ErrorPtr& CannotAddUserToClub()
{
    return Group().CannotAddUserToClub;
}

const ErrorPtr& UserNotInAnyClub()
{
    return Group().UserNotInAnyClub;
}
} // namespace Clubs

// Returns a fresh object on each call, because the text depends on the arguments. Both parameters
// have the same type, so swapping them compiles and reverses the message. If neither value had a
// name, expected 98 and actual 99 would give "Attempting to promote club user to 99, but request
// was for 98". The qualified name makes the compiler match this definition against an existing
// declaration; a differing signature is an error rather than a new overload.
std::shared_ptr<Error> Clubs::InvalidPromotion(ClubMembershipRoles expectedRole, ClubMembershipRoles actualRole)
{
    // The actual role is named first, as in the server's own text; a role without a name is written
    // as its number.
    return MakeNew(74016, 400,
        "Attempting to promote club user to " + wire::EnumToString(actualRole) + ", but request was for "
            + wire::EnumToString(expectedRole));
}

namespace Inbox {
namespace {

// Members are built in declaration order, which is the order of the group's table.
struct Entries {
    // A message that is missing has status 404, and one that exists but whose rewards were already
    // taken has 400. The second is therefore no reason to drop the message from a list.
    const ErrorPtr InboxMessageNotFound = Make(77001, 404, "Inbox message not found");
    const ErrorPtr InboxMessageRewardsAlreadyClaimed
        = Make(77002, 400, "These inbox message rewards have already been claimed");
};

// Same arrangement for a table of two: the entries are built together when either accessor is
// first called.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& InboxMessageNotFound()
{
    return Group().InboxMessageNotFound;
}

const ErrorPtr& InboxMessageRewardsAlreadyClaimed()
{
    return Group().InboxMessageRewardsAlreadyClaimed;
}
} // namespace Inbox

// Although the text is fixed, the result is a new modifiable object per call. Two results are
// never the same pointer while both are alive, so recognise this error by its code, 93002, and not
// by comparing pointers.
std::shared_ptr<Error> ClubGiftPool::NoRewardsAvailable()
{
    // The literal is converted to a std::string for the by-value message parameter, which MakeNew
    // then moves into the error.
    return MakeNew(93002, 400, "There are no rewards left in the Gift Pool");
}

// Concerns a user who may not claim the gift, whereas NoRewardsAvailable concerns a pool that has
// run out. Both use status 400, including this permission case, so a check for 403 does not match
// it.
std::shared_ptr<Error> ClubGiftPool::NoAccessToGift()
{
    return MakeNew(93003, 400, "The user is not allowed to claim this gift.");
}

} // namespace ruvo::Errors
