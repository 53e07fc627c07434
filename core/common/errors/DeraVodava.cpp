/*
 * Builds the errors that the game's features answer with, each made of a negative code, a status
 * such as 400 or 404 and an English text, in one nested namespace per feature. Two paths lead to
 * an error. Shared ones sit in a feature's Entries, which Group() builds on first use and the
 * accessors hand out by reference. The others are made anew on every call by MakeNew, with Text,
 * Format or the enumeration helpers turning the arguments into the message. Codes are numbered in
 * blocks, so -13004 lies in the block of TournamentsX, and within a block both paths draw on the
 * same run of numbers.
 */
#include "core/common/errors/DeraVodava.h"

#include <cstddef>
#include <initializer_list>
#include <string>

namespace ruvo::DeraVodava {
namespace {

// Makes the errors that are shared. The object is created const, so one holder cannot change it
// under another. The parameters run code, status, text, while Error's constructor takes code,
// text, status. Code and status are both 32-bit integers, so a call that swaps them still
// compiles; Make(-11000, 400, ...) shows the right order.
ErrorPtr Make(std::int32_t code, std::int32_t statusCode, const char* message)
{
    return std::make_shared<const Error>(code, message, statusCode);
}

// Makes a fresh, non-const error for each call. Changing it affects no other caller, unlike a
// change to a shared entry would. Two calls with the same arguments give two objects, so comparing
// pointers cannot tell that two errors are of the same kind.
std::shared_ptr<Error> MakeNew(std::int32_t code, std::int32_t statusCode, std::string message)
{
    // message is this function's own copy and is not read again, so it can be moved from.
    return std::make_shared<Error>(code, std::move(message), statusCode);
}

// The Text overloads turn each argument type into the std::string that Format's list needs, and
// the compiler picks one by type. A plain std::int32_t matches this one exactly and so does not go
// through the optional overload below. The digits come out without group separators: 1500 gives
// "1500", -3 gives "-3".
std::string Text(std::int32_t value)
{
    return std::to_string(value);
}
// An absent value becomes an empty text, so the placeholder vanishes but what surrounds it stays:
// OutOfDateGameState without a client version reads "next-Version `` when".
std::string Text(std::optional<std::int32_t> value)
{
    return value ? std::to_string(*value) : std::string();
}
// Makes an owning copy, since the viewed characters need not outlive the message and the joins
// with + below work on std::string. An empty view is accepted and simply leaves nothing in its
// place in the message.
std::string Text(std::string_view value)
{
    return std::string(value);
}
// Lets a Guid stand in an argument list beside numbers and texts. How ids look in the messages is
// decided by Guid::ToString alone.
std::string Text(const Guid& value)
{
    return value.ToString();
}

// The Daily Gifting texts look the name up and leave an unnamed value out; the Survivor texts print
// an unnamed value as its number.
template<class Enum> std::string NameOrEmpty(Enum value)
{
    // An unnamed value leaves only the quotes around it: InvalidMove then reads "invalid `` move".
    return std::string(wire::EnumTraitsOf<Enum>.NameOf(value));
}

// Fits messages that must still show which value arrived: for an unnamed value 9, InvalidStartMode
// reads "Requested 9".
template<class Enum> std::string NameOrNumber(Enum value)
{
    return wire::EnumToString(value);
}

// Replaces each "{n}" with the n-th argument; the format texts hold no other braces.
std::string Format(std::string_view format, std::initializer_list<std::string> arguments)
{
    // An initializer_list has no index operator, so the arguments are reached through a pointer to
    // the first one. The strings live until the end of the full expression that calls Format,
    // which covers the whole loop.
    const std::string* args = arguments.begin();
    std::string text;
    // A single pass over the format only. An inserted argument goes straight to the output and is
    // not scanned again, so an id that itself contains "{0}" stays as it is. For example, "stage
    // ({1})" with the arguments "7" and "3" gives "stage (3)".
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The size is tested before the character two places on is read, which keeps both lookups
        // in range; a '{' among the last two characters is copied as ordinary text. Just one
        // character may stand between the braces, so {0} to {9} are the usable placeholders.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            // '2' gives 2. A character below '0' gives a negative difference, which turns into a
            // very large unsigned number and fails the next test. One above '9' gives 10 or more
            // and fails as well, as long as at most ten arguments are passed.
            const auto index = static_cast<std::size_t>(format[i + 1] - '0');
            // Without this test, "{2}" with two arguments would read past the end of the list.
            // With it, the braces fall through to the plain copy below and stay visible in the
            // message.
            if (index < arguments.size()) {
                text += args[index];
                // Moves to the closing brace; the loop's own increment then steps past it, so the
                // three characters of the placeholder are consumed together.
                i += 2;
                continue;
            }
        }
        text += format[i];
    }
    return text;
}

} // namespace

namespace Leagues {
namespace {

// Holds the shared errors of the feature. Entries and Group sit in an unnamed namespace inside
// Leagues, and other features repeat the pair under the same names. The enclosing namespace keeps
// them apart, so Group() in an accessor means the group of that accessor's own feature. The
// members are const, so a stored pointer cannot be replaced once the group is built.
struct Entries {
    const ErrorPtr PlayerNotFound = Make(-11000, 400, "Player is not currently entered into Leagues.");
};

// The local static is built on the first call, and the language makes this happen once even when
// several threads arrive together. Building on demand also lets an error be asked for while static
// objects of other source files are still being initialised, which an object at namespace level
// would not guarantee.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

// Returns a reference to the stored pointer, so each call gives the same error object and a caller
// that copies the pointer shares it. Group().PlayerNotFound names the field of Entries, so the
// equal names of function and field cause no recursion. The accessors of the other features work
// the same way: a new shared error takes a field in Entries and an accessor.
const ErrorPtr& PlayerNotFound()
{
    return Group().PlayerNotFound;
}
} // namespace Leagues

namespace DailyGifting {
// This feature has no shared group: its errors, -12000 to -12021, are made per call and answer
// 400, those with a fixed text included. Here the text lists the accepted turn types from the
// enumeration's own table, so a member added there appears without a change here. A table of A and
// B would end the text with "one of A, B.".
std::shared_ptr<Error> InvalidTurnType()
{
    // Every member, in ascending order of value (their order of declaration).
    std::string text = "Invalid turn type requested. Must be one of ";
    // The separator goes before each name except the first, so no comma is left over at the end
    // and the full stop can follow directly.
    bool first = true;
    for (const auto& entry : wire::EnumTraitsOf<DailyGiftingTurnType>.Values) {
        if (!first)
            text += ", ";
        text += entry.Name;
        first = false;
    }
    return MakeNew(-12000, 400, text + ".");
}

// A configuration that is not found answers 400 and not 404, like the rest of the feature. A
// caller that has to tell the cases apart must look at the code, not the status.
std::shared_ptr<Error> ConfigurationNotFound(const Guid& configId)
{
    return MakeNew(-12001, 400, Format("No game configuration found with ID `{0}`.", {Text(configId)}));
}

// The position in the braced list decides what a placeholder prints: {0} takes the user and {1}
// the configuration. Both are plain strings by then, so a wrong order compiles and shows up only
// in the message.
std::shared_ptr<Error> GameInstanceNotFound(std::int32_t user, const Guid& configId)
{
    return MakeNew(-12002, 400,
        Format("No game instance found for user `{0}` and configuration `{1}`.", {Text(user), Text(configId)}));
}

// The parameters run user, configuration, stage, but the text names the stage before the
// configuration, so the list is reordered. For user 5 at stage 3, {0} is "5", {1} is "3" and {2}
// is the configuration's id. StageHasNoBustCost, BustSkipDetected and OutOfRangeAttempt are filled
// in the same order.
std::shared_ptr<Error> TurnStageIndexMismatch(std::int32_t user, const Guid& configId, std::int32_t stage)
{
    return MakeNew(-12003, 400,
        Format("User `{0}` tried to move to a completed stage ({1}) in config `{2}`.",
            {Text(user), Text(stage), Text(configId)}));
}

// The wording matches GameInstanceNotFound except for "stage" in place of "game", so the code
// -12004 against -12002 is the firmer way to tell them apart.
std::shared_ptr<Error> StageInstanceNotFound(std::int32_t user, const Guid& configId)
{
    return MakeNew(-12004, 400,
        Format("No stage instance found for user `{0}` and configuration `{1}`.", {Text(user), Text(configId)}));
}

// Speaks of a fee on a stage that is not a bust stage. The two errors for a bust stage are
// BustcostInsufficient, which shows the payment next to the cost, and
// BonusRollBalanceInsufficient, which shows the balance next to it.
std::shared_ptr<Error> StageHasNoBustCost(std::int32_t userId, const Guid& configId, std::int32_t stage)
{
    return MakeNew(-12005, 400,
        Format("Attempted to charge user `{0}` PlayOn fee for non-bust stage ({1}) in config `{2}`.",
            {Text(userId), Text(stage), Text(configId)}));
}

std::shared_ptr<Error> BustSkipDetected(std::int32_t user, const Guid& configId, std::int32_t stage)
{
    return MakeNew(-12006, 400,
        Format("User `{0}` attempted to claim stage {1} on config `{2}`, skipping a bust.",
            {Text(user), Text(stage), Text(configId)}));
}

std::shared_ptr<Error> InvalidFinish(std::int32_t user, const Guid& configId)
{
    return MakeNew(
        -12007, 400, Format("User `{0}` made invalid Finish request in config `{1}`.", {Text(user), Text(configId)}));
}

// The counterpart of TurnStageIndexMismatch: that text names a stage already completed, this one a
// stage that does not exist. The index is printed as it came in, so a negative one keeps its minus
// sign.
std::shared_ptr<Error> OutOfRangeAttempt(std::int32_t user, const Guid& configId, std::int32_t stage)
{
    return MakeNew(-12008, 400,
        Format("User `{0}` tried to move to non-existant stage ({1}) in config `{2}`",
            {Text(user), Text(stage), Text(configId)}));
}

// The message is joined from two Format calls, and each numbers its arguments from zero: {0} is
// the user in the first half and the stage type in the second. A placeholder moved from one half
// to the other therefore has to be renumbered. The parameters give the stage type before the move,
// while the text prints the move first.
std::shared_ptr<Error> InvalidMove(std::int32_t user, const Guid& configId, std::int32_t stage,
    DailyGiftingStageType stageType, DailyGiftingTurnType move)
{
    return MakeNew(-12009, 400,
        Format("User `{0}` attempted to make a invalid `{1}` move ", {Text(user), NameOrEmpty(move)})
            + Format("on `{0}` stage ({1}) of config `{2}`", {NameOrEmpty(stageType), Text(stage), Text(configId)}));
}

// stage, payment and cost are three neighbouring integers, so a swapped call compiles. With user
// 5, stage 3, payment 10 and cost 25 the text reads "User `5` attempted to pay 10 BR to PlayOn
// from bust stage (3) with bust-cost 25", followed by the configuration.
std::shared_ptr<Error> BustcostInsufficient(
    std::int32_t user, const Guid& configId, std::int32_t stage, std::int32_t payment, std::int32_t cost)
{
    return MakeNew(-12010, 400,
        Format("User `{0}` attempted to pay {1} BR to PlayOn from ", {Text(user), Text(payment)})
            + Format("bust stage ({0}) with bust-cost {1} in config `{2}`", {Text(stage), Text(cost), Text(configId)}));
}

// The reason goes into the text unchanged and nothing is added after it, so a closing full stop
// has to be part of the reason.
std::shared_ptr<Error> InvalidConfig(std::string_view reason)
{
    return MakeNew(-12011, 400, std::string("Invalid DailyGifting configuration! Reason: ") + Text(reason));
}

std::shared_ptr<Error> DuplicateDailyGiftingGameInstance(std::int32_t userId, const Guid& configId)
{
    return MakeNew(-12012, 400,
        Format(
            "Daily gifting game instance for user {0} and config {1} already exists", {Text(userId), Text(configId)}));
}

// With NoActiveConfigsFound this covers both ways of missing the one active configuration: too
// many here (-12013), none there (-12015).
std::shared_ptr<Error> MultipleActiveConfigs()
{
    return MakeNew(
        -12013, 400, "Multiple daily gifting active configs found - only one config should be active at a time.");
}

// Deleting and editing a published configuration are refused under separate codes, -12014 here and
// -12016 in EditPublishedConfigAttempt. The texts differ only in that one verb.
std::shared_ptr<Error> DeletePublishedConfigAttempt(const Guid& configId)
{
    return MakeNew(-12014, 400,
        Format("Cannot delete daily gifting config with ID `{0}` as it is currently published.", {Text(configId)}));
}

std::shared_ptr<Error> NoActiveConfigsFound()
{
    return MakeNew(-12015, 400, "No active configurations were found, so no GameInstances could be generated.");
}

std::shared_ptr<Error> EditPublishedConfigAttempt(const Guid& configId)
{
    return MakeNew(-12016, 400,
        Format("Cannot edit daily gifting config with ID `{0}` as it is currently published.", {Text(configId)}));
}

// User and balance fill the first half. In the second half the numbering starts again, with the
// stage as {0}, the cost as {1} and the configuration as {2}. With stage 3, balance 2 and cost 8,
// the text says "balance of 2" and then "bust stage (3) with bust-cost 8".
std::shared_ptr<Error> BonusRollBalanceInsufficient(
    std::int32_t user, const Guid& configId, std::int32_t stage, std::int32_t balance, std::int32_t cost)
{
    return MakeNew(-12017, 400,
        Format("User `{0}` with insufficient BonusRoll balance of {1} attempted ", {Text(user), Text(balance)})
            + Format("to PlayOn from bust stage ({0}) with bust-cost {1} in config `{2}`",
                {Text(stage), Text(cost), Text(configId)}));
}

// Takes the whole turn request but reads only its Type and Stage, and keeps no reference to it. A
// Type without a name leaves empty quotes, as in InvalidMove.
std::shared_ptr<Error> GameIsAlreadyCompleted(
    std::int32_t user, const Guid& config, const DailyGiftingTurnRequest& request)
{
    return MakeNew(-12018, 400,
        Format("User `{0}` tried to make `{1}` move against already ", {Text(user), NameOrEmpty(request.Type)})
            + Format("completed game on stage ({0}) of config `{1}`", {Text(request.Stage), Text(config)}));
}

std::shared_ptr<Error> InvalidSeedEpoch()
{
    return MakeNew(-12019, 400, "A GameInstanceSeed epoch cannot be less than 1.");
}

// Three Format calls are joined, so each of the last two uses {0} for its own single argument: the
// client's version, then the real one. Both have the same optional type, so only their order in
// the call tells them apart. With 4 and 6 the text ends "next-Version `4` when actual next-Version
// was `6`.".
std::shared_ptr<Error> OutOfDateGameState(std::int32_t user, const Guid& configId,
    std::optional<std::int32_t> clientVersion, std::optional<std::int32_t> realVersion)
{
    return MakeNew(-12020, 400,
        Format("User `{0}` submitted turn request for config `{1}` with ", {Text(user), Text(configId)})
            + Format("invalid predicted next-Version `{0}` when actual next-Version ", {Text(clientVersion)})
            + Format("was `{0}`.", {Text(realVersion)}));
}

// The compiler joins the two adjacent literals before Format sees them, so they form one format
// with a single placeholder. The blank at the end of the first literal keeps "the" and "old"
// apart.
std::shared_ptr<Error> UserMigrated(std::int32_t userId)
{
    return MakeNew(-12021, 400,
        Format("User {0} has already migrated to the new version of gift grab and can no longer create games via the "
               "old api",
            {Text(userId)}));
}
} // namespace DailyGifting

namespace TournamentsX {
namespace {

// Holds the shared errors of the block -13000 to -13032. The numbers left out, -13000, -13004,
// -13007 to -13013 and -13018, belong to the functions after the accessors, which put an id or a
// reason into the text. Both places have to be looked at before a new code is chosen.
struct Entries {
    const ErrorPtr GameAlreadyInProgress = Make(-13001, 400, "Game already in progress");
    const ErrorPtr CannotPlayTurnWhenGameOver = Make(-13002, 400, "Cannot play turn, game is over");
    const ErrorPtr CannotPlayTurnWhenGameNotStarted = Make(-13003, 400, "Cannot play turn, game not started");
    const ErrorPtr EntryCostMismatch = Make(-13005, 409, "Entry cost mismatch");
    const ErrorPtr PlayerHasNotEnteredTournamentYet = Make(-13006, 400, "Player has not entered this tournament yet");
    const ErrorPtr CannotEndGameWhenGameNotStarted = Make(-13014, 400, "Cannot end game, game not started");
    const ErrorPtr CannotEndGameWhenGameOver = Make(-13015, 400, "Cannot end game, game is over");
    const ErrorPtr CannotDrawWhenGameNotStarted = Make(-13016, 400, "Cannot draw, game not started");
    const ErrorPtr CannotDrawWhenGameOver = Make(-13017, 400, "Cannot draw, game is over");
    const ErrorPtr CannotUseStarsNudge = Make(-13019, 400, "Cannot use nudge when game mode type is not stars");
    const ErrorPtr CannotNudgeWhenGameNotStarted = Make(-13020, 400, "Cannot nudge, game not started");
    const ErrorPtr CannotNudgeWhenGameOver = Make(-13021, 400, "Cannot nudge, game is over");
    const ErrorPtr CannotBuyTurnsWhenGameNotStarted = Make(-13022, 400, "Cannot buy turns, game not started");
    const ErrorPtr CannotBuyTurnsWhenGameOver = Make(-13023, 400, "Cannot buy turns, game is over");
    const ErrorPtr CannotRespinWhenGameNotStarted = Make(-13024, 400, "Cannot re-spin, game not started");
    const ErrorPtr CannotRespinWhenGameOver = Make(-13025, 400, "Cannot re-spin, game is over");
    const ErrorPtr CannotBuyTurnsNoneAvailable = Make(-13026, 400, "Cannot buy turns, none available");
    const ErrorPtr NudgeNotAvailable = Make(-13027, 400, "Nudge not available");
    const ErrorPtr UnexepectedGameboard = Make(-13028, 400, "Gameboard was not the expected type of gameboard");
    const ErrorPtr CannotBuyTurnsWithTurnsRemaining = Make(-13029, 400, "Cannot buy turns, turns remaining");
    const ErrorPtr CannotUseHarvestFertilizer
        = Make(-13030, 400, "Cannot use fertilizer when game mode type is not harvest");
    const ErrorPtr CannotUseHarvestFertilizerWhenGameNotStarted
        = Make(-13031, 400, "Cannot fertilize, game not started");
    const ErrorPtr CannotUseHarvestFertilizerWhenGameOver = Make(-13032, 400, "Cannot fertilize, game is over");
};

// The first accessor called builds all entries of this group together. The functions further down
// that use MakeNew do not touch it.
const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& GameAlreadyInProgress()
{
    return Group().GameAlreadyInProgress;
}

// A finished game and one not yet started have separate codes, -13002 and -13003. The same split
// returns for ending, drawing, nudging, buying turns, re-spinning and fertilizing, but in those
// pairs "not started" has the lower number.
const ErrorPtr& CannotPlayTurnWhenGameOver()
{
    return Group().CannotPlayTurnWhenGameOver;
}

const ErrorPtr& CannotPlayTurnWhenGameNotStarted()
{
    return Group().CannotPlayTurnWhenGameNotStarted;
}

// The one shared error of this group with status 409 instead of 400. In HTTP, 409 reports a
// conflict with the current state, here between the cost expected and the cost in force.
const ErrorPtr& EntryCostMismatch()
{
    return Group().EntryCostMismatch;
}

const ErrorPtr& PlayerHasNotEnteredTournamentYet()
{
    return Group().PlayerHasNotEnteredTournamentYet;
}

const ErrorPtr& CannotEndGameWhenGameNotStarted()
{
    return Group().CannotEndGameWhenGameNotStarted;
}

const ErrorPtr& CannotEndGameWhenGameOver()
{
    return Group().CannotEndGameWhenGameOver;
}

const ErrorPtr& CannotDrawWhenGameNotStarted()
{
    return Group().CannotDrawWhenGameNotStarted;
}

const ErrorPtr& CannotDrawWhenGameOver()
{
    return Group().CannotDrawWhenGameOver;
}

// Nudging has four errors: this one for a game mode of the wrong type, two for the state of the
// game, and NudgeNotAvailable.
const ErrorPtr& CannotUseStarsNudge()
{
    return Group().CannotUseStarsNudge;
}

const ErrorPtr& CannotNudgeWhenGameNotStarted()
{
    return Group().CannotNudgeWhenGameNotStarted;
}

const ErrorPtr& CannotNudgeWhenGameOver()
{
    return Group().CannotNudgeWhenGameOver;
}

const ErrorPtr& CannotBuyTurnsWhenGameNotStarted()
{
    return Group().CannotBuyTurnsWhenGameNotStarted;
}

const ErrorPtr& CannotBuyTurnsWhenGameOver()
{
    return Group().CannotBuyTurnsWhenGameOver;
}

const ErrorPtr& CannotRespinWhenGameNotStarted()
{
    return Group().CannotRespinWhenGameNotStarted;
}

const ErrorPtr& CannotRespinWhenGameOver()
{
    return Group().CannotRespinWhenGameOver;
}

// Buying turns is refused for four reasons with a code each: game not started, game over, none
// available (-13026) and turns still remaining (-13029). The last two are easily confused, since
// one concerns the turns on sale and the other the turns the player still has.
const ErrorPtr& CannotBuyTurnsNoneAvailable()
{
    return Group().CannotBuyTurnsNoneAvailable;
}

const ErrorPtr& NudgeNotAvailable()
{
    return Group().NudgeNotAvailable;
}

const ErrorPtr& UnexepectedGameboard()
{
    return Group().UnexepectedGameboard;
}

const ErrorPtr& CannotBuyTurnsWithTurnsRemaining()
{
    return Group().CannotBuyTurnsWithTurnsRemaining;
}

// Harvest is to fertilizer what stars is to the nudge: the wrong mode has its own error, -13030,
// apart from the two about the state of the game, -13031 and -13032.
const ErrorPtr& CannotUseHarvestFertilizer()
{
    return Group().CannotUseHarvestFertilizer;
}

const ErrorPtr& CannotUseHarvestFertilizerWhenGameNotStarted()
{
    return Group().CannotUseHarvestFertilizerWhenGameNotStarted;
}

const ErrorPtr& CannotUseHarvestFertilizerWhenGameOver()
{
    return Group().CannotUseHarvestFertilizerWhenGameOver;
}

// From here on the errors carry an argument and are made per call. An unknown tournament answers
// 404, as an unknown game mode or tournament config does. The id stands in the text without
// quotes, so an empty one shows only as two blanks in a row.
std::shared_ptr<Error> TournamentNotFound(std::string_view tournamentId)
{
    return MakeNew(-13000, 404, std::string("Tournament with id ") + Text(tournamentId) + " was not found");
}

std::shared_ptr<Error> GameModeNotFound(std::string_view gameModeId)
{
    return MakeNew(-13004, 404, std::string("Game mode with id ") + Text(gameModeId) + " was not found");
}

std::shared_ptr<Error> TournamentConfigNotFound(std::string_view tournamentConfigId)
{
    return MakeNew(
        -13007, 404, std::string("Tournament Config with id ") + Text(tournamentConfigId) + " was not found");
}

// Ended answers 409, while TournamentHasReachedLastCall answers 403, so the status alone already
// separates these two refusals.
std::shared_ptr<Error> TournamentHasEnded(std::string_view tournamentId)
{
    return MakeNew(-13008, 409, std::string("Tournament with id ") + Text(tournamentId) + " has ended");
}

// Status 409 here means that the config exists but its active use stands against the request. The
// id is set in single quotes, unlike the ids in the neighbouring errors.
std::shared_ptr<Error> TournamentConfigInUse(std::string_view configId)
{
    return MakeNew(-13009, 409, std::string("Tournament config with id '") + Text(configId) + "' is in active use");
}

std::shared_ptr<Error> InvalidTournamentConfig(std::string_view reason)
{
    return MakeNew(-13010, 400, std::string("Invalid Tournament Configuration! Reason: ") + Text(reason));
}

std::shared_ptr<Error> TournamentHasReachedLastCall(std::string_view tournamentId)
{
    return MakeNew(-13011, 403, std::string("Tournament with id ") + Text(tournamentId) + " has reached last call");
}

std::shared_ptr<Error> TournamentGameEntryFailed(std::string_view tournamentId)
{
    return MakeNew(-13012, 400, std::string("No game entry method succeed for tournament ") + Text(tournamentId));
}

// For player 5 and tournament "t1" the text reads "Player 5 hasn't been promoted and cannot play
// in championship tournament t1".
std::shared_ptr<Error> ChampionshipTournamentGameEntryRejected(std::int32_t playerId, std::string_view tournamentId)
{
    return MakeNew(-13013, 400,
        Format("Player {0} hasn't been promoted and cannot play in championship tournament {1}",
            {Text(playerId), Text(tournamentId)}));
}

// Answers 403, where TournamentConfigInUse answers 409, although both concern a config that is
// being used. Code that handles the two alike cannot go by the status.
std::shared_ptr<Error> CannotAddOrRemoveLeaguePlusRewardsWhileTournamentIsRunning(std::string_view configId)
{
    return MakeNew(-13018, 403,
        std::string("Cannot add or remove league plus rewards for Tournament config with id '") + Text(configId)
            + "' while a tournament is running");
}
} // namespace TournamentsX

namespace VanityGameboards {
namespace {

// The five entries, -14000 to -14004, are the whole feature. The first two concern what the player
// gives in, the other three what the player asks for in exchange.
struct Entries {
    const ErrorPtr InvalidTradeIn = Make(-14000, 400, "Invalid trade in. Commodity key not valid gameboard.");
    const ErrorPtr InvalidTradeInNotDuplicate
        = Make(-14001, 400, "Invalid trade in. Player did not have enough to trade in.");
    const ErrorPtr InvalidReplacement
        = Make(-14002, 400, "Invalid replacement. Commodity key not valid active gameboard.");
    const ErrorPtr InvalidReplacementAlreadyOwned
        = Make(-14003, 400, "Invalid replacement. Player already owns the replacement.");
    const ErrorPtr InvalidReplacementValueToHigh
        = Make(-14004, 400, "Invalid replacement. Replacement's TradeInValue is higher than trade-in's.");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& InvalidTradeIn()
{
    return Group().InvalidTradeIn;
}

const ErrorPtr& InvalidTradeInNotDuplicate()
{
    return Group().InvalidTradeInNotDuplicate;
}

const ErrorPtr& InvalidReplacement()
{
    return Group().InvalidReplacement;
}

const ErrorPtr& InvalidReplacementAlreadyOwned()
{
    return Group().InvalidReplacementAlreadyOwned;
}

// The rule in the text runs in one direction: the replacement may be worth as much as the trade-in
// or less, but not more. For a trade-in of value 10, a replacement of 10 is not "higher", one of
// 11 is.
const ErrorPtr& InvalidReplacementValueToHigh()
{
    return Group().InvalidReplacementValueToHigh;
}
} // namespace VanityGameboards

namespace PrizeCalendar {
namespace {

// Holds -15001 only; -15000 needs an id and is made by PrizeCalendarConfigNotFound. The text names
// SelectedPrizeCalendar.ClaimDayNumber as plain words, so nothing ties it to that field if the
// field is renamed.
struct Entries {
    const ErrorPtr MisconfiguredSelectedPrizeCalendar
        = Make(-15001, 400, "SelectedPrizeCalendar.ClaimDayNumber points to a non existent Calendar Day.");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& MisconfiguredSelectedPrizeCalendar()
{
    return Group().MisconfiguredSelectedPrizeCalendar;
}

// Answers 400 although something was not found, where the same case in TournamentsX answers 404.
std::shared_ptr<Error> PrizeCalendarConfigNotFound(std::string_view id)
{
    return MakeNew(-15000, 400, std::string("Could not find PrizeCalendar with ID `") + Text(id) + "`.");
}
} // namespace PrizeCalendar

namespace BlobStore {
namespace {

// Both errors answer 403, so a request that came too late and one with a wrong signature are told
// apart only by code and text.
struct Entries {
    const ErrorPtr RequestTimeExpired = Make(-16000, 403, "Time limit for executing this request has lapsed.");
    const ErrorPtr InvalidSignature = Make(-16001, 403, "Signature is invalid.");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& RequestTimeExpired()
{
    return Group().RequestTimeExpired;
}

const ErrorPtr& InvalidSignature()
{
    return Group().InvalidSignature;
}
} // namespace BlobStore

namespace GameModes {
namespace {

// Status 409, since the turn already played on the cell stands in the way of the change; the
// feature's other two errors answer 400.
struct Entries {
    const ErrorPtr CannotReplaceCategory
        = Make(-17000, 409, "Cannot replace category for game cell that user has already played turn for.");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& CannotReplaceCategory()
{
    return Group().CannotReplaceCategory;
}

// The type arrives as text, so one that matches nothing known can still be shown exactly as it was
// given.
std::shared_ptr<Error> UnknownObjectiveType(std::string_view objectiveType)
{
    return MakeNew(-17001, 400, std::string("Unknown game objective type: ") + Text(objectiveType));
}

// The parameters run expected, actual, but the text prints the actual type first:
// WrongGameboardType("A", "B") gives "Wrong Gameboard type: B. Expected: A". Both are string
// views, so a swapped call compiles and turns the meaning round.
std::shared_ptr<Error> WrongGameboardType(std::string_view expectedType, std::string_view actualType)
{
    return MakeNew(
        -17002, 400, std::string("Wrong Gameboard type: ") + Text(actualType) + ". Expected: " + Text(expectedType));
}
} // namespace GameModes

namespace Turns {
namespace {

// A single error, yet kept in the same form as the larger groups, so that a second one takes just
// a field and an accessor.
struct Entries {
    const ErrorPtr NoRollsReceived = Make(-18000, 400, "No rolls were received!");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& NoRollsReceived()
{
    return Group().NoRollsReceived;
}
} // namespace Turns

namespace GiftGrab {
// The errors of this feature, -19000 to -19010, are made per call with status 400, including those
// for things not found. This text is about asking for a game in a tier; TierNotFound uses nearly
// the same words for asking for the tier itself, so the code is what separates them.
std::shared_ptr<Error> TierInactive(std::string_view tier)
{
    return MakeNew(-19000, 400, std::string("Game requested for inactive or nonexistent `") + Text(tier) + "` tier.");
}

std::shared_ptr<Error> TierAlreadyHasGame(std::string_view tier)
{
    return MakeNew(-19001, 400, std::string("Game requested for already occupied `") + Text(tier) + "` tier.");
}

// Three refusals sound alike. Here the user is not eligible for the tier in which a game was
// requested, in TierNotUnlocked the tier cannot be opened, and in TierNotReady it was played too
// recently, so only that last text speaks of playing it again later.
std::shared_ptr<Error> TierLockedForUser(std::string_view tier)
{
    return MakeNew(
        -19002, 400, std::string("Game requested in `") + Text(tier) + "` tier that user was ineligible for.");
}

std::shared_ptr<Error> GameNotFound(const Guid& gameId)
{
    return MakeNew(-19003, 400, Format("Game with ID `{0}` not found.", {Text(gameId)}));
}

// Not a failed lookup like GameNotFound: the instance is there, but it is of the new type and was
// to be turned into the old one.
std::shared_ptr<Error> GameIncompatibleWithOldSystem(const Guid& gameId)
{
    return MakeNew(-19004, 400,
        Format("Tried to convert new UserGame instance with ID `{0}` to old document type.", {Text(gameId)}));
}

std::shared_ptr<Error> TierNotFound(std::string_view tier)
{
    return MakeNew(-19005, 400, std::string("Inactive or nonexistent `") + Text(tier) + "` tier requested.");
}

// The text is fixed, but without a shared group here the error is still a new object on each call.
std::shared_ptr<Error> NoTiersAvailable()
{
    return MakeNew(-19006, 400, "No tiers configured.");
}

std::shared_ptr<Error> TierNotUnlocked(std::string_view tier)
{
    return MakeNew(-19007, 400, std::string("Tier `") + Text(tier) + "` is not unlocked and cannot be opened.");
}

std::shared_ptr<Error> TierNotReady(std::string_view tier)
{
    return MakeNew(-19008, 400,
        std::string("Tier `") + Text(tier) + "` has already been played recently and cannot be played again yet.");
}

std::shared_ptr<Error> GameConfigNotFound(std::int32_t userId, const Guid& configurationId)
{
    return MakeNew(-19009, 400,
        Format("A gift grab config was not found for user {0} and game config id {1}",
            {Text(userId), Text(configurationId)}));
}

// Opens with the same words as GameConfigNotFound; "tier config id" and the added tier make the
// difference. Both functions take a Guid after the user, so the compiler does not notice when a
// game's configuration id is passed here. The tier goes through Format as a text and is inserted
// unchanged.
std::shared_ptr<Error> TierConfigNotFound(std::int32_t userId, const Guid& configurationId, std::string_view tierId)
{
    return MakeNew(-19010, 400,
        Format("A gift grab config was not found for user {0} and tier config id {1} from tier {2}",
            {Text(userId), Text(configurationId), Text(tierId)}));
}
} // namespace GiftGrab

namespace ChatIntegrations {
namespace {

// The numbering starts at -20001 and not at -20000. UserSearch, ClubEmblems and Clubs likewise
// begin with 1.
struct Entries {
    const ErrorPtr StickerNotAvailable = Make(-20001, 400, "Sticker not available");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& StickerNotAvailable()
{
    return Group().StickerNotAvailable;
}
} // namespace ChatIntegrations

namespace UserSearch {
namespace {

// Seven shared errors, -21001 to -21007: four about the search term, three about paging. The
// limits in the texts, three characters for the term and more than 0 for the page size, are plain
// words, so a changed limit has to be changed here too. For the upper limits the texts give no
// number.
struct Entries {
    const ErrorPtr NameSearchTermTooShort
        = Make(-21001, 400, "The user name search term is too short, it must be three characters or more in length");
    const ErrorPtr NameSearchTermTooLong = Make(-21002, 400, "The user namesearch term is too long");
    const ErrorPtr NameSearchTermInvalid = Make(-21003, 400, "The user name search term contains invalid characters");
    const ErrorPtr NameSearchTermEmpty = Make(-21004, 400, "The user name search term is empty");
    const ErrorPtr PageSizeTooLarge = Make(-21005, 400, "The page size for the search is too large");
    const ErrorPtr PageSizeTooSmall
        = Make(-21006, 400, "The page size for the search is too small, it must be greater than 0");
    const ErrorPtr NegativePageNumber = Make(-21007, 400, "The requested page number for the search is negative");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& NameSearchTermTooShort()
{
    return Group().NameSearchTermTooShort;
}

const ErrorPtr& NameSearchTermTooLong()
{
    return Group().NameSearchTermTooLong;
}

const ErrorPtr& NameSearchTermInvalid()
{
    return Group().NameSearchTermInvalid;
}

// An empty term is also shorter than three characters, so it fits NameSearchTermTooShort as well.
// A caller that wants this more exact answer has to test for emptiness before it tests the length.
const ErrorPtr& NameSearchTermEmpty()
{
    return Group().NameSearchTermEmpty;
}

const ErrorPtr& PageSizeTooLarge()
{
    return Group().PageSizeTooLarge;
}

const ErrorPtr& PageSizeTooSmall()
{
    return Group().PageSizeTooSmall;
}

// Page 0 is not negative and does not fall under this text, whereas a page size of 0 is already
// too small.
const ErrorPtr& NegativePageNumber()
{
    return Group().NegativePageNumber;
}
} // namespace UserSearch

namespace ClubEmblems {
namespace {

// The one error of the feature, with status 400 although its text reports something not found.
struct Entries {
    const ErrorPtr EmblemCoreNotFound = Make(-22001, 400, "Emblem core not found");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& EmblemCoreNotFound()
{
    return Group().EmblemCoreNotFound;
}
} // namespace ClubEmblems

namespace Clubs {
namespace {

// Holds -23001 and -23005. The numbers between them and -23006 carry an id or a limit and come
// from the functions after the accessors.
struct Entries {
    const ErrorPtr UserNotInAnyClub = Make(-23001, 400, "User is not a member in any club");
    const ErrorPtr OpenChallengeActive = Make(-23005, 400, "Open challenge for the current user is still active");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& UserNotInAnyClub()
{
    return Group().UserNotInAnyClub;
}

const ErrorPtr& OpenChallengeActive()
{
    return Group().OpenChallengeActive;
}

// The one error of this feature that answers 404; the others answer 400.
std::shared_ptr<Error> ClubNotFound(std::string_view clubId)
{
    return MakeNew(-23002, 404, std::string("Club not found with for ID ") + Text(clubId));
}

// Names one particular club that the user does not belong to, while UserNotInAnyClub is for a user
// without a club. For user 5 and club "c9" the text reads "The user 5 is not part of the club with
// ID c9".
std::shared_ptr<Error> UserNotInClub(std::int32_t userId, std::string_view clubId)
{
    return MakeNew(
        -23003, 400, Format("The user {0} is not part of the club with ID {1}", {Text(userId), Text(clubId)}));
}

// The text asks the user to wait but cannot say how long, since only the user's id is passed in.
std::shared_ptr<Error> UserJoinCooldownActive(std::int32_t userId)
{
    return MakeNew(
        -23004, 400, Format("The user {0} joined another club recently. Try again after a while", {Text(userId)}));
}

std::shared_ptr<Error> GetClubInfosExceededMax(std::int32_t max)
{
    return MakeNew(-23006, 400, Format("Request for user info data exceeded max record count of {0}", {Text(max)}));
}
} // namespace Clubs

namespace UserInfos {
// max is the number allowed, not the number asked for: with 50 the text ends "max record count of
// 50".
std::shared_ptr<Error> GetUserInfosExceededMax(std::int32_t max)
{
    return MakeNew(-24000, 400, Format("Request for user info data exceeded max record count of {0}", {Text(max)}));
}
} // namespace UserInfos

namespace ClubGifting {
namespace {

// Holds -25003 to -25009; -25001 and -25002 need ids and are made at the end of the namespace. The
// first three entries concern the state of a request, the next two a waiting time, the last two
// who may help and with how much.
struct Entries {
    const ErrorPtr HelpRequestNotFulfilled = Make(-25003, 400, "The request is not fulfilled");
    const ErrorPtr HelpRequestAlreadySupported
        = Make(-25004, 400, "The request has already been supported by the user");
    const ErrorPtr HelpRequestNotOpen = Make(-25005, 400, "The request is not open and cannot be supported");
    const ErrorPtr FeatureNotCooledDown = Make(-25006, 400, "The user cannot create another request yet");
    const ErrorPtr OptionNotCooledDown = Make(-25007, 400, "The user cannot request this option again yet");
    const ErrorPtr UsersCannotHelpThemselves = Make(-25008, 400, "The user cannot help their own request");
    const ErrorPtr HelpPointsCannotBeNegative = Make(-25009, 400, "The number of help points cannot be negative");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& HelpRequestNotFulfilled()
{
    return Group().HelpRequestNotFulfilled;
}

const ErrorPtr& HelpRequestAlreadySupported()
{
    return Group().HelpRequestAlreadySupported;
}

const ErrorPtr& HelpRequestNotOpen()
{
    return Group().HelpRequestNotOpen;
}

// Two waiting times exist side by side: this error is about creating another request at all,
// OptionNotCooledDown only about asking for the same option again.
const ErrorPtr& FeatureNotCooledDown()
{
    return Group().FeatureNotCooledDown;
}

const ErrorPtr& OptionNotCooledDown()
{
    return Group().OptionNotCooledDown;
}

const ErrorPtr& UsersCannotHelpThemselves()
{
    return Group().UsersCannotHelpThemselves;
}

// Zero is not negative, so this text does not cover a help of zero points.
const ErrorPtr& HelpPointsCannotBeNegative()
{
    return Group().HelpPointsCannotBeNegative;
}

std::shared_ptr<Error> HelpRequestOptionNotFound(std::string_view optionId)
{
    return MakeNew(-25001, 400, std::string("No option was found with id = ") + Text(optionId));
}

// A request is identified by club and user together, and the club comes first in both the
// parameters and the text. Like HelpRequestOptionNotFound it answers 400, not 404.
std::shared_ptr<Error> HelpRequestNotFound(std::string_view clubId, std::int32_t userId)
{
    return MakeNew(
        -25002, 400, Format("No request was found with clubId = {0} and userId = {1}", {Text(clubId), Text(userId)}));
}
} // namespace ClubGifting

namespace FamilyFeast {
namespace {

// Holds -26003 to -26014; the first three numbers of the block belong to the errors that carry a
// feast id. Texts such as "Game already in progress" also occur in TournamentsX, under another
// code (-26003 here, -13001 there), so the text alone does not tell which feature answered.
struct Entries {
    const ErrorPtr GameAlreadyInProgress = Make(-26003, 400, "Game already in progress");
    const ErrorPtr CannotPlayTurnWhenGameOver = Make(-26004, 400, "Cannot play turn, game is over");
    const ErrorPtr CannotPlayTurnWhenGameNotStarted = Make(-26005, 400, "Cannot play turn, game not started");
    const ErrorPtr CannotEndGameWhenGameNotStarted = Make(-26006, 400, "Cannot end game, game not started");
    const ErrorPtr CannotEndGameWhenGameOver = Make(-26007, 400, "Cannot end game, game is over");
    const ErrorPtr CannotUseClearColumn
        = Make(-26008, 400, "Cannot clear column when game mode type is not family feast");
    const ErrorPtr CannotClearColumnWhenGameNotStarted = Make(-26009, 400, "Cannot clear column, game not started");
    const ErrorPtr CannotClearColumnWhenGameOver = Make(-26010, 400, "Cannot clear column, game is over");
    const ErrorPtr ClearColumnNotAvailable = Make(-26011, 400, "Clear column not available");
    const ErrorPtr PlayerInDifferentClub = Make(-26012, 400, "Game not available, player is now in a different family");
    const ErrorPtr NotInClub = Make(-26013, 400, "Player is not in a family");
    const ErrorPtr NotOnLeaderboardYet = Make(-26014, 400, "Family is not yet on leaderboard");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

// TournamentsX, VictoryRush and GameEvents have an accessor of this name too. The namespace in the
// call decides which code goes out, and using-directives for two of these namespaces would make an
// unqualified call ambiguous.
const ErrorPtr& GameAlreadyInProgress()
{
    return Group().GameAlreadyInProgress;
}

const ErrorPtr& CannotPlayTurnWhenGameOver()
{
    return Group().CannotPlayTurnWhenGameOver;
}

const ErrorPtr& CannotPlayTurnWhenGameNotStarted()
{
    return Group().CannotPlayTurnWhenGameNotStarted;
}

const ErrorPtr& CannotEndGameWhenGameNotStarted()
{
    return Group().CannotEndGameWhenGameNotStarted;
}

const ErrorPtr& CannotEndGameWhenGameOver()
{
    return Group().CannotEndGameWhenGameOver;
}

// Clearing a column follows the pattern of the nudge in TournamentsX, with a code each for the
// wrong game mode, a game not started, a game over and the move not being available.
const ErrorPtr& CannotUseClearColumn()
{
    return Group().CannotUseClearColumn;
}

const ErrorPtr& CannotClearColumnWhenGameNotStarted()
{
    return Group().CannotClearColumnWhenGameNotStarted;
}

const ErrorPtr& CannotClearColumnWhenGameOver()
{
    return Group().CannotClearColumnWhenGameOver;
}

const ErrorPtr& ClearColumnNotAvailable()
{
    return Group().ClearColumnNotAvailable;
}

// The names here say club where the texts say family, so a search for the wording of a message
// does not lead to the name, nor the other way round.
const ErrorPtr& PlayerInDifferentClub()
{
    return Group().PlayerInDifferentClub;
}

const ErrorPtr& NotInClub()
{
    return Group().NotInClub;
}

const ErrorPtr& NotOnLeaderboardYet()
{
    return Group().NotOnLeaderboardYet;
}

// The three errors with a feast id keep the statuses of their counterparts in TournamentsX: 404
// for an unknown feast, 409 for one that has ended and 403 after last call.
std::shared_ptr<Error> FamilyFeastNotFound(std::string_view feastId)
{
    return MakeNew(-26000, 404, std::string("Family Feast with id ") + Text(feastId) + " was not found");
}

std::shared_ptr<Error> FamilyFeastHasEnded(std::string_view feastId)
{
    return MakeNew(-26001, 409, std::string("Family Feast with id ") + Text(feastId) + " has ended");
}

std::shared_ptr<Error> FamilyFeastHasReachedLastCall(std::string_view feastId)
{
    return MakeNew(-26002, 403, std::string("Family Feast with id ") + Text(feastId) + " has reached last call");
}
} // namespace FamilyFeast

namespace GameConsumable {
namespace {

// The four entries are the whole feature. A consumable that is already active has its own code,
// -27000, apart from the general invalid state, -27001, so a repeated activation can be
// recognised.
struct Entries {
    const ErrorPtr GameConsumableAlreadyActive = Make(-27000, 400, "Game consumable is already active for game");
    const ErrorPtr GameConsumableInvalidState
        = Make(-27001, 400, "Cannot activate game consumable, invalid state for game");
    const ErrorPtr GameConsumableNotFound = Make(-27002, 400, "Game consumable not found");
    const ErrorPtr GameConsumableNotEnabledForBonusPoints
        = Make(-27003, 400, "Game consumable is not enabled for bonus points");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& GameConsumableAlreadyActive()
{
    return Group().GameConsumableAlreadyActive;
}

const ErrorPtr& GameConsumableInvalidState()
{
    return Group().GameConsumableInvalidState;
}

const ErrorPtr& GameConsumableNotFound()
{
    return Group().GameConsumableNotFound;
}

const ErrorPtr& GameConsumableNotEnabledForBonusPoints()
{
    return Group().GameConsumableNotEnabledForBonusPoints;
}
} // namespace GameConsumable

namespace DailyTeamGoal {
// Made per call although the text is fixed, so each caller gets an object of its own that lives
// only as long as someone holds it.
std::shared_ptr<Error> InvalidChallenge()
{
    return MakeNew(-28000, 400, "The specified daily team goal challenge is not valid");
}
} // namespace DailyTeamGoal

namespace VanityItemIncentivisedVideos {
// An achievement with no group at all is reported here, -29000; one whose group is present but not
// valid is reported by InvalidAchievementGroup, -29001.
std::shared_ptr<Error> MissingAchievementGroup()
{
    return MakeNew(-29000, 400, "The achievement does not have achievement group");
}

std::shared_ptr<Error> InvalidAchievementGroup()
{
    return MakeNew(-29001, 400, "The achievement group is not valid");
}
} // namespace VanityItemIncentivisedVideos

namespace CollectionEventSeasons {
// The two lookups of this feature, season and reward, answer 404, while the two refused claims
// answer 400.
std::shared_ptr<Error> SeasonNotFound(std::string_view seasonKey)
{
    return MakeNew(-30000, 404, std::string("No season was found with key '") + Text(seasonKey) + "'");
}

// The season comes first in the parameters but last in the text: RewardNotFound("s1", "Crown")
// gives "No reward was found with title 'Crown' for season 's1'". Both are string views, so a swap
// is not caught by the compiler.
std::shared_ptr<Error> RewardNotFound(std::string_view seasonKey, std::string_view rewardTitle)
{
    return MakeNew(-30001, 404,
        std::string("No reward was found with title '") + Text(rewardTitle) + "' for season '" + Text(seasonKey) + "'");
}

std::shared_ptr<Error> NotEnoughPointsToClaimReward()
{
    return MakeNew(-30002, 400, "The user does not have enough points to claim the reward");
}

std::shared_ptr<Error> RewardAlreadyClaimed()
{
    return MakeNew(-30003, 400, "The reward is already claimed");
}
} // namespace CollectionEventSeasons

namespace VictoryRush {
namespace {

// Holds -31010 to -31012 and -31015 to -31030; the functions after the accessors use -31000 to
// -31009, -31013, -31014, -31031 and -31032. Many names and texts equal those in TournamentsX, but
// the codes do not follow by a fixed offset: for playing a turn, "game is over" comes before "not
// started" there (-13002, -13003) and after it here (-31012, -31011).
struct Entries {
    const ErrorPtr GameAlreadyInProgress = Make(-31010, 400, "Game already in progress");
    const ErrorPtr CannotPlayTurnWhenGameNotStarted = Make(-31011, 400, "Cannot play turn, game not started");
    const ErrorPtr CannotPlayTurnWhenGameOver = Make(-31012, 400, "Cannot play turn, game is over");
    const ErrorPtr CannotRespinWhenGameNotStarted = Make(-31015, 400, "Cannot re-spin, game not started");
    const ErrorPtr CannotRespinWhenGameOver = Make(-31016, 400, "Cannot re-spin, game is over");
    const ErrorPtr CannotUseStarsNudge = Make(-31017, 400, "Cannot use nudge when game mode type is not stars");
    const ErrorPtr CannotNudgeWhenGameNotStarted = Make(-31018, 400, "Cannot nudge, game not started");
    const ErrorPtr CannotNudgeWhenGameOver = Make(-31019, 400, "Cannot nudge, game is over");
    const ErrorPtr NudgeNotAvailable = Make(-31020, 400, "Nudge not available");
    const ErrorPtr CannotBuyTurnsWhenGameNotStarted = Make(-31021, 400, "Cannot buy turns, game not started");
    const ErrorPtr CannotBuyTurnsWhenGameOver = Make(-31022, 400, "Cannot buy turns, game is over");
    const ErrorPtr CannotBuyTurnsWithTurnsRemaining = Make(-31023, 400, "Cannot buy turns, turns remaining");
    const ErrorPtr CannotBuyTurnsNoneAvailable = Make(-31024, 400, "Cannot buy turns, none available");
    const ErrorPtr UnexepectedGameboard = Make(-31025, 400, "Gameboard was not the expected type of gameboard");
    const ErrorPtr CannotDrawWhenGameNotStarted = Make(-31026, 400, "Cannot draw, game not started");
    const ErrorPtr CannotDrawWhenGameOver = Make(-31027, 400, "Cannot draw, game is over");
    const ErrorPtr UserNotPlayingAGame = Make(-31028, 400, "The user is not playing a game in this event");
    const ErrorPtr GameModeFromTournamentsXAlreadyExists = Make(-31029, 400, "A game mode already exists");
    const ErrorPtr TournamentsXGameModeTypeNotFound
        = Make(-31030, 400, "The game mode type of some of the game modes does not exist for victory rush");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& GameAlreadyInProgress()
{
    return Group().GameAlreadyInProgress;
}

const ErrorPtr& CannotPlayTurnWhenGameNotStarted()
{
    return Group().CannotPlayTurnWhenGameNotStarted;
}

const ErrorPtr& CannotPlayTurnWhenGameOver()
{
    return Group().CannotPlayTurnWhenGameOver;
}

const ErrorPtr& CannotRespinWhenGameNotStarted()
{
    return Group().CannotRespinWhenGameNotStarted;
}

const ErrorPtr& CannotRespinWhenGameOver()
{
    return Group().CannotRespinWhenGameOver;
}

const ErrorPtr& CannotUseStarsNudge()
{
    return Group().CannotUseStarsNudge;
}

const ErrorPtr& CannotNudgeWhenGameNotStarted()
{
    return Group().CannotNudgeWhenGameNotStarted;
}

const ErrorPtr& CannotNudgeWhenGameOver()
{
    return Group().CannotNudgeWhenGameOver;
}

const ErrorPtr& NudgeNotAvailable()
{
    return Group().NudgeNotAvailable;
}

const ErrorPtr& CannotBuyTurnsWhenGameNotStarted()
{
    return Group().CannotBuyTurnsWhenGameNotStarted;
}

const ErrorPtr& CannotBuyTurnsWhenGameOver()
{
    return Group().CannotBuyTurnsWhenGameOver;
}

const ErrorPtr& CannotBuyTurnsWithTurnsRemaining()
{
    return Group().CannotBuyTurnsWithTurnsRemaining;
}

const ErrorPtr& CannotBuyTurnsNoneAvailable()
{
    return Group().CannotBuyTurnsNoneAvailable;
}

const ErrorPtr& UnexepectedGameboard()
{
    return Group().UnexepectedGameboard;
}

const ErrorPtr& CannotDrawWhenGameNotStarted()
{
    return Group().CannotDrawWhenGameNotStarted;
}

const ErrorPtr& CannotDrawWhenGameOver()
{
    return Group().CannotDrawWhenGameOver;
}

const ErrorPtr& UserNotPlayingAGame()
{
    return Group().UserNotPlayingAGame;
}

// The name tells that game modes from TournamentsX are meant; the text that goes out does not say
// so.
const ErrorPtr& GameModeFromTournamentsXAlreadyExists()
{
    return Group().GameModeFromTournamentsXAlreadyExists;
}

const ErrorPtr& TournamentsXGameModeTypeNotFound()
{
    return Group().TournamentsXGameModeTypeNotFound;
}

// An unknown event and an inactive one share this error, so its receiver cannot tell which of the
// two applied.
std::shared_ptr<Error> VictoryRushNotFound(std::string_view eventId)
{
    return MakeNew(
        -31000, 404, std::string("Victory rush event with id ") + Text(eventId) + " was not found or it is not active");
}

// Unlocking is refused under three codes: already unlocked (-31001), completed (-31002) and a
// commodity that does not fit (-31003).
std::shared_ptr<Error> EventAlreadyUnlocked()
{
    return MakeNew(-31001, 400, "Cannot unlock an already unlocked event");
}

std::shared_ptr<Error> CannotUnlockCompleted()
{
    return MakeNew(-31002, 400, "Cannot unlock a completed event");
}

std::shared_ptr<Error> CannotUnlockEventCommodity()
{
    return MakeNew(-31003, 400, "Cannot unlock event with requested commodity");
}

// Node first, then rank, both plain integers: (4, 2) gives "Node index 4 not found for Rank Index
// 2". RankNotFound is the error for a rank index that is itself not found.
std::shared_ptr<Error> NodeNotFoundForRank(std::int32_t nodeIndex, std::int32_t rankIndex)
{
    return MakeNew(
        -31004, 400, Format("Node index {0} not found for Rank Index {1}", {Text(nodeIndex), Text(rankIndex)}));
}

std::shared_ptr<Error> RankNotFound(std::int32_t rankIndex)
{
    return MakeNew(-31005, 400, Format("Rank index {0} not found", {Text(rankIndex)}));
}

std::shared_ptr<Error> RematchLimitExceeded()
{
    return MakeNew(-31006, 400, "Rematch limit has exceeded");
}

std::shared_ptr<Error> UserNotInEvent(std::int32_t userId, std::string_view victoryRushId)
{
    return MakeNew(-31007, 400,
        Format("The user {0} is not taking part in the event with id {1}", {Text(userId), Text(victoryRushId)}));
}

// Text and status equal those of GameModeNotFound in TournamentsX; only the code differs, -31008
// here and -13004 there.
std::shared_ptr<Error> GameModeNotFound(std::string_view gameModeId)
{
    return MakeNew(-31008, 404, std::string("Game mode with id ") + Text(gameModeId) + " was not found");
}

// This text and several after it say "challenge event", while VictoryRushNotFound says "Victory
// rush event". A search through messages has to allow for both.
std::shared_ptr<Error> VictoryRushHasEnded(std::string_view victoryRushId)
{
    return MakeNew(-31009, 409, std::string("Challenge event with id ") + Text(victoryRushId) + " has ended");
}

// The parameters run user, event, but this text names the event first, so the list for Format is
// turned round: user 5 and event "e1" give "The challenge event with id e1 is locked for the user
// 5". UserNotInEvent and VictoryRushIsCompleted print in the order of the parameters.
std::shared_ptr<Error> VictoryRushIsLocked(std::int32_t userId, std::string_view victoryRushId)
{
    return MakeNew(-31013, 400,
        Format("The challenge event with id {0} is locked for the user {1}", {Text(victoryRushId), Text(userId)}));
}

std::shared_ptr<Error> VictoryRushIsCompleted(std::int32_t userId, std::string_view victoryRushId)
{
    return MakeNew(-31014, 400,
        Format("The user {0} has already completed the challenge event with id {1} ",
            {Text(userId), Text(victoryRushId)}));
}

// The adjacent literals form one format, and both placeholders sit in the first of them. The blank
// at its end keeps "rank" and "because" apart.
std::shared_ptr<Error> RankReentryFeeCommodityKeyNotFound(std::string_view victoryRushId, std::int32_t rankIndex)
{
    return MakeNew(-31031, 400,
        Format("Challenge event with id {0} and rank with index {1} could not retrieve rank reentry fee from rank "
               "because no CommodityKey was set",
            {Text(victoryRushId), Text(rankIndex)}));
}

// Also about a CommodityKey that is not set, but met while debiting;
// RankReentryFeeCommodityKeyNotFound is for reading the fee of a rank and can name that rank.
std::shared_ptr<Error> DebitCommodityUnexpected(std::string_view victoryRushId)
{
    return MakeNew(
        -31032, 400, std::string("Trying to debit without CommodityKey in event with id ") + Text(victoryRushId));
}
} // namespace VictoryRush

namespace PlayerGame {
namespace {

// The three entries, -32000 to -32002, are the whole feature. The last differs from the first two
// in that no turn is being played: a game over was to be handled for a game that was not running.
struct Entries {
    const ErrorPtr CannotPlayTurnWhenGameNotStarted = Make(-32000, 400, "Cannot play turn, game not started");
    const ErrorPtr CannotPlayTurnWhenGameOver = Make(-32001, 400, "Cannot play turn, game is over");
    const ErrorPtr CannotHandleGameOverForAGameNotInProgress
        = Make(-32002, 400, "Cannot handle game over, the game was not in progress");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& CannotPlayTurnWhenGameNotStarted()
{
    return Group().CannotPlayTurnWhenGameNotStarted;
}

const ErrorPtr& CannotPlayTurnWhenGameOver()
{
    return Group().CannotPlayTurnWhenGameOver;
}

const ErrorPtr& CannotHandleGameOverForAGameNotInProgress()
{
    return Group().CannotHandleGameOverForAGameNotInProgress;
}
} // namespace PlayerGame

namespace GameEvents {
namespace {

// Holds the shared errors of the block -33000 to -33025. The gaps at -33003, -33004, -33007,
// -33008, -33020, -33022 and -33025 are filled by the functions after the accessors, which carry
// ids, types or quantities.
struct Entries {
    const ErrorPtr UserNotPlayingAGame = Make(-33000, 400, "The user is not playing a game in this event");
    const ErrorPtr CannotPlayTurnWhenGameNotStarted = Make(-33001, 400, "Cannot play turn, game not started");
    const ErrorPtr GameAlreadyInProgress = Make(-33002, 400, "Game already in progress");
    const ErrorPtr PlayerHasNotEnteredEventYet = Make(-33005, 400, "Player has not entered this event yet");
    const ErrorPtr CannotEndGameWithSpecifiedOutcome
        = Make(-33006, 400, "The game cannot be ended with the specified outcome");
    const ErrorPtr CannotDrawWhenGameNotStarted = Make(-33009, 400, "Cannot draw, game not started");
    const ErrorPtr CannotDrawWhenGameOver = Make(-33010, 400, "Cannot draw, game is over");
    const ErrorPtr CannotUseStarsNudge = Make(-33011, 400, "Cannot use nudge when game mode type is not stars");
    const ErrorPtr NudgeNotAvailable = Make(-33012, 400, "Nudge not available");
    const ErrorPtr CannotBuyTurnsWhenGameNotStarted = Make(-33013, 400, "Cannot buy turns, game not started");
    const ErrorPtr CannotBuyTurnsWhenGameOver = Make(-33014, 400, "Cannot buy turns, game is over");
    const ErrorPtr CannotBuyTurnsWithTurnsRemaining = Make(-33015, 400, "Cannot buy turns, turns remaining");
    const ErrorPtr CannotBuyTurnsNoneAvailable = Make(-33016, 400, "Cannot buy turns, none available");
    const ErrorPtr UnexepectedGameboard = Make(-33017, 400, "Gameboard was not the expected type of gameboard");
    const ErrorPtr NoFreeEntriesAvailable = Make(-33018, 400, "The user does not have a free entry active.");
    const ErrorPtr MissingStartRequestCommodity = Make(-33019, 400, "Requested commodity is missing");
    const ErrorPtr MissingStartRequestCommodityQuantity = Make(-33021, 400, "Requested commodity is missing");
    const ErrorPtr UserShouldUseFreeEntry = Make(-33023, 400, "The user must use a free entry.");
    const ErrorPtr CannotUseHarvestFertilizer
        = Make(-33024, 400, "Cannot use fertilizer when game mode type is not harvest");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& UserNotPlayingAGame()
{
    return Group().UserNotPlayingAGame;
}

const ErrorPtr& CannotPlayTurnWhenGameNotStarted()
{
    return Group().CannotPlayTurnWhenGameNotStarted;
}

const ErrorPtr& GameAlreadyInProgress()
{
    return Group().GameAlreadyInProgress;
}

const ErrorPtr& PlayerHasNotEnteredEventYet()
{
    return Group().PlayerHasNotEnteredEventYet;
}

const ErrorPtr& CannotEndGameWithSpecifiedOutcome()
{
    return Group().CannotEndGameWithSpecifiedOutcome;
}

const ErrorPtr& CannotDrawWhenGameNotStarted()
{
    return Group().CannotDrawWhenGameNotStarted;
}

const ErrorPtr& CannotDrawWhenGameOver()
{
    return Group().CannotDrawWhenGameOver;
}

const ErrorPtr& CannotUseStarsNudge()
{
    return Group().CannotUseStarsNudge;
}

const ErrorPtr& NudgeNotAvailable()
{
    return Group().NudgeNotAvailable;
}

const ErrorPtr& CannotBuyTurnsWhenGameNotStarted()
{
    return Group().CannotBuyTurnsWhenGameNotStarted;
}

const ErrorPtr& CannotBuyTurnsWhenGameOver()
{
    return Group().CannotBuyTurnsWhenGameOver;
}

const ErrorPtr& CannotBuyTurnsWithTurnsRemaining()
{
    return Group().CannotBuyTurnsWithTurnsRemaining;
}

const ErrorPtr& CannotBuyTurnsNoneAvailable()
{
    return Group().CannotBuyTurnsNoneAvailable;
}

const ErrorPtr& UnexepectedGameboard()
{
    return Group().UnexepectedGameboard;
}

// The opposite of UserShouldUseFreeEntry: here a free entry is missing, there one has to be used.
const ErrorPtr& NoFreeEntriesAvailable()
{
    return Group().NoFreeEntriesAvailable;
}

const ErrorPtr& MissingStartRequestCommodity()
{
    return Group().MissingStartRequestCommodity;
}

const ErrorPtr& MissingStartRequestCommodityQuantity()
{
    return Group().MissingStartRequestCommodityQuantity;
}

const ErrorPtr& UserShouldUseFreeEntry()
{
    return Group().UserShouldUseFreeEntry;
}

const ErrorPtr& CannotUseHarvestFertilizer()
{
    return Group().CannotUseHarvestFertilizer;
}

// An event that is over answers 409, while one that has not begun yet answers 400 through
// EventHasNotStarted.
std::shared_ptr<Error> EventHasEnded(std::string_view eventId)
{
    return MakeNew(-33003, 409, std::string("Event with id ") + Text(eventId) + " has ended");
}

std::shared_ptr<Error> EventNotFound(std::string_view eventId)
{
    return MakeNew(-33004, 404, std::string("Event with id ") + Text(eventId) + " was not found");
}

// Config and event have separate ids and separate errors, both with status 404. Only the word
// "config" and the code, -33007 against -33004, separate them.
std::shared_ptr<Error> EventConfigNotFound(std::string_view eventConfigId)
{
    return MakeNew(-33007, 404, std::string("Event config with id ") + Text(eventConfigId) + " was not found");
}

std::shared_ptr<Error> InvalidEventType(std::string_view eventType)
{
    return MakeNew(
        -33008, 400, std::string("Event type ") + Text(eventType) + " is invalid for the requested operation");
}

// Requested comes before valid in both parameters and text. Survivor::InvalidStartMode takes the
// two the other way round, so a call modelled on one needs its arguments turned for the other.
std::shared_ptr<Error> InvalidStartRequestCommodity(std::string_view requested, std::string_view valid)
{
    return MakeNew(
        -33020, 400, std::string("Invalid commodity. Requested ") + Text(requested) + ". Should be " + Text(valid));
}

// The same order as for the commodity itself: (3, 5) gives "Invalid commodity quantity. Requested
// 3. Should be 5".
std::shared_ptr<Error> InvalidStartRequestCommodityQuantity(std::int32_t requested, std::int32_t valid)
{
    return MakeNew(-33022, 400,
        Format("Invalid commodity quantity. Requested {0}. Should be {1}", {Text(requested), Text(valid)}));
}

std::shared_ptr<Error> EventHasNotStarted(std::string_view eventId)
{
    return MakeNew(-33025, 400, std::string("Event with id ") + Text(eventId) + " has not yet started");
}
} // namespace GameEvents

namespace ZaveVirer {
namespace {

// Holds -34004 to -34013, with EventNotFound adding -34002. The first three entries have the same
// names and texts as those in Puzzle, where the codes are -50001 to -50003. They are separate
// objects, so a change of wording has to be made in both places to keep them alike.
struct Entries {
    const ErrorPtr CellBlockedByPuzzle
        = Make(-34004, 400, "A turn cannot be played on this cell because it's blocked by a puzzle");
    const ErrorPtr PuzzleElementAlreadyUsed = Make(-34005, 400, "This puzzle element has already been used");
    const ErrorPtr InvalidPuzzleType = Make(-34006, 400, "The specified puzzle type is not valid");
    const ErrorPtr InvalidStartGameRequest = Make(-34007, 400, "No valid entry payment option specified.");
    const ErrorPtr InvalidCommodityFormatting = Make(-34008, 400, "The requested commodity is incorrectly formatted.");
    const ErrorPtr DazuRushNotActive = Make(-34009, 400, "The user does not have a Ruvo Rush active.");
    const ErrorPtr NoFreeEntriesAvailable = Make(-34010, 400, "The user does not have a free entry active.");
    const ErrorPtr ActualEntryCostDiffersFromExpectedEntryCost
        = Make(-34011, 400, "The user expected a different entry cost to the actual entry cost required.");
    const ErrorPtr InvalidStage = Make(-34012, 400, "The specified stage is invalid");
    const ErrorPtr InvalidLevel = Make(-34013, 400, "The specified level is invalid");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& CellBlockedByPuzzle()
{
    return Group().CellBlockedByPuzzle;
}

const ErrorPtr& PuzzleElementAlreadyUsed()
{
    return Group().PuzzleElementAlreadyUsed;
}

const ErrorPtr& InvalidPuzzleType()
{
    return Group().InvalidPuzzleType;
}

const ErrorPtr& InvalidStartGameRequest()
{
    return Group().InvalidStartGameRequest;
}

const ErrorPtr& InvalidCommodityFormatting()
{
    return Group().InvalidCommodityFormatting;
}

const ErrorPtr& DazuRushNotActive()
{
    return Group().DazuRushNotActive;
}

const ErrorPtr& NoFreeEntriesAvailable()
{
    return Group().NoFreeEntriesAvailable;
}

// Close in meaning to EntryCostMismatch in TournamentsX, but with status 400 where that one has
// 409.
const ErrorPtr& ActualEntryCostDiffersFromExpectedEntryCost()
{
    return Group().ActualEntryCostDiffersFromExpectedEntryCost;
}

const ErrorPtr& InvalidStage()
{
    return Group().InvalidStage;
}

const ErrorPtr& InvalidLevel()
{
    return Group().InvalidLevel;
}

// Covers an event that exists but is not active as well as an unknown one. EventNotFound in
// GameEvents speaks only of an unknown event.
std::shared_ptr<Error> EventNotFound(std::string_view eventId)
{
    return MakeNew(
        -34002, 404, std::string("Ruvo World event with id ") + Text(eventId) + " was not found or it is not active");
}
} // namespace ZaveVirer

namespace ZaveVirerRace {
namespace {

// The first two entries are opposites: the user has already unlocked, or has not yet. The first
// text also sends the client to another endpoint, so it is advice to the calling program rather
// than to a player.
struct Entries {
    const ErrorPtr AlreadyUnlocked
        = Make(-35000, 400, "The user has already unlocked PTR. Use the proper endpoint for this state");
    const ErrorPtr NotUnlocked = Make(-35001, 400, "The user has not unlocked PTR");
    const ErrorPtr UserNotParticipating = Make(-35002, 400, "User is not participating on this race event");
    const ErrorPtr RewardsAlreadyClaimed = Make(-35003, 400, "User already claimed rewards this race event");
    const ErrorPtr CompletedEventNotAvailable = Make(-35004, 400, "Completed event is no longer available for user");
    const ErrorPtr PtrShardNotActive = Make(-35005, 400, "User does not have a shard number for this race event");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& AlreadyUnlocked()
{
    return Group().AlreadyUnlocked;
}

const ErrorPtr& NotUnlocked()
{
    return Group().NotUnlocked;
}

const ErrorPtr& UserNotParticipating()
{
    return Group().UserNotParticipating;
}

const ErrorPtr& RewardsAlreadyClaimed()
{
    return Group().RewardsAlreadyClaimed;
}

const ErrorPtr& CompletedEventNotAvailable()
{
    return Group().CompletedEventNotAvailable;
}

const ErrorPtr& PtrShardNotActive()
{
    return Group().PtrShardNotActive;
}

std::shared_ptr<Error> NotEnabled(std::string_view eventId)
{
    return MakeNew(-35005, 409, std::string("Event with id ") + Text(eventId) + " does not have Ptr enabled");
}

// Last call answers 403, as it does in TournamentsX and FamilyFeast.
std::shared_ptr<Error> EventHasReachedLastCall(std::string_view eventId)
{
    return MakeNew(-35006, 403, std::string("Ruvo race event with id ") + Text(eventId) + " has reached last call");
}
} // namespace ZaveVirerRace

namespace Games {
namespace {

// Takes -36000 alone. ScheduledEvents continues at -36001, so the block of -36000 is shared by two
// namespaces, and the thousands do not name a single feature here.
struct Entries {
    const ErrorPtr BotCannotPlayBot = Make(-36000, 400, "Bot cannot start a game with another bot");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& BotCannotPlayBot()
{
    return Group().BotCannotPlayBot;
}
} // namespace Games

namespace ScheduledEvents {
namespace {

// Four things that may be unregistered for an event type, with the codes -36001 to -36004. A
// shared error takes no argument, so the texts cannot name the type; a caller that wants it known
// has to record it itself.
struct Entries {
    const ErrorPtr EventConfigsRepositoryNotRegistered
        = Make(-36001, 400, "No repository was registered for the selected event type");
    const ErrorPtr FeatureKeyNotRegistered
        = Make(-36002, 400, "No feature key was registered for the selected event type");
    const ErrorPtr EventsRepositoryNotRegistered
        = Make(-36003, 400, "No events repository was registered for the selected event type");
    const ErrorPtr EventsWithEndJobRepositoryNotRegistered
        = Make(-36004, 400, "No events with end job repository was registered for the selected event type");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& EventConfigsRepositoryNotRegistered()
{
    return Group().EventConfigsRepositoryNotRegistered;
}

const ErrorPtr& FeatureKeyNotRegistered()
{
    return Group().FeatureKeyNotRegistered;
}

const ErrorPtr& EventsRepositoryNotRegistered()
{
    return Group().EventsRepositoryNotRegistered;
}

const ErrorPtr& EventsWithEndJobRepositoryNotRegistered()
{
    return Group().EventsWithEndJobRepositoryNotRegistered;
}

// Names the job rather than the event, because the missing event id is the very thing reported.
std::shared_ptr<Error> EventIdNotSetForStepJob(std::string_view jobName)
{
    return MakeNew(-36006, 400, std::string("Trying to run step job ") + Text(jobName) + " without an event id");
}

// The parameters run type, table, purpose, but the text starts with the table: ("race", "Turns",
// "peak") gives "A config to scale the table Turns for event type race with purpose: peak already
// exists". With three string views in a row, a mistaken order compiles.
std::shared_ptr<Error> DuplicatedScalingConfig(
    std::string_view eventType, std::string_view tableName, std::string_view scalingPurpose)
{
    return MakeNew(-36007, 400,
        std::string("A config to scale the table ") + Text(tableName) + " for event type " + Text(eventType)
            + " with purpose: " + Text(scalingPurpose) + " already exists");
}
} // namespace ScheduledEvents

namespace PvpWagering {
namespace {

// Answers 403 for a game that is over, where the turn errors of TournamentsX answer 400 for the
// same state.
struct Entries {
    const ErrorPtr CannotAcceptGameThatIsOver = Make(-37000, 403, "Cannot accept game that is over");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& CannotAcceptGameThatIsOver()
{
    return Group().CannotAcceptGameThatIsOver;
}
} // namespace PvpWagering

namespace Survivor {
namespace {

// Holds the shared errors among -38001 to -38014. The numbers -38001, -38003, -38009, -38012 and
// -38014 belong to the functions after the accessors.
struct Entries {
    const ErrorPtr MissingSurvivorRequestData = Make(-38002, 400, "Survivor request data is missing");
    const ErrorPtr SurvivorEntryNotApproved
        = Make(-38004, 400, "Cannot enter survivor event with selected start request");
    const ErrorPtr PlayerAlreadyAddedToSurvivorEvent = Make(-38005, 400, "Player was already added to Survivor event");
    const ErrorPtr CannotReEnterWhenNotEliminated
        = Make(-38006, 400, "The player cannot re-enter. They are not eliminated");
    const ErrorPtr PlayerNotInTournament = Make(-38007, 400, "The player is not in the tournament");
    const ErrorPtr BuyBackBrCostNotFound = Make(-38008, 400,
        "The buyback br cost was null when it was expected to have a value. Updated this value on the admin tool.");
    const ErrorPtr RewardsAlreadProcessed = Make(-38010, 400, "The rewards have already been processed.");
    const ErrorPtr CannotClaimRewardWhenPlayerNotInEvent
        = Make(-38011, 400, "The player cannot claim rewards from the specified event.");
    const ErrorPtr InvalidStartGameRequest = Make(-38013, 400, "No valid entry payment option specified.");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& MissingSurvivorRequestData()
{
    return Group().MissingSurvivorRequestData;
}

const ErrorPtr& SurvivorEntryNotApproved()
{
    return Group().SurvivorEntryNotApproved;
}

const ErrorPtr& PlayerAlreadyAddedToSurvivorEvent()
{
    return Group().PlayerAlreadyAddedToSurvivorEvent;
}

const ErrorPtr& CannotReEnterWhenNotEliminated()
{
    return Group().CannotReEnterWhenNotEliminated;
}

const ErrorPtr& PlayerNotInTournament()
{
    return Group().PlayerNotInTournament;
}

// Reports a gap in the setup and not a mistake of the player: a cost was expected and found null,
// and the text points to the admin tool as the place to set it.
const ErrorPtr& BuyBackBrCostNotFound()
{
    return Group().BuyBackBrCostNotFound;
}

const ErrorPtr& RewardsAlreadProcessed()
{
    return Group().RewardsAlreadProcessed;
}

const ErrorPtr& CannotClaimRewardWhenPlayerNotInEvent()
{
    return Group().CannotClaimRewardWhenPlayerNotInEvent;
}

const ErrorPtr& InvalidStartGameRequest()
{
    return Group().InvalidStartGameRequest;
}

// The parameters run valid, requested, but the text prints the requested mode first, so the list
// is turned round. Both have the same enumeration type, so a swapped call compiles and reports the
// wrong mode as the right one.
std::shared_ptr<Error> InvalidStartMode(SurvivorGameStartMode valid, SurvivorGameStartMode requested)
{
    return MakeNew(-38001, 400,
        Format("Invalid StartMode. Requested {0}. Should be {1}", {NameOrNumber(requested), NameOrNumber(valid)}));
}

// An unnamed status is printed as its number, so the message does not end in nothing after "state:
// ".
std::shared_ptr<Error> InvalidPlayerStateToContinue(SurvivorPlayerStatus survivorPlayerStatus)
{
    return MakeNew(
        -38003, 400, Format("User cannot continue event on state: {0}", {NameOrNumber(survivorPlayerStatus)}));
}

std::shared_ptr<Error> RoundNotActiveToPlay(std::int32_t number)
{
    return MakeNew(-38009, 400, Format("The round {0} is not playable, as it's not active", {Text(number)}));
}

// The round serves the message only. The failure itself is having more than one qualified player
// where a single winner is needed.
std::shared_ptr<Error> GameWinnerCannotBeDetermined(std::int32_t round)
{
    return MakeNew(-38012, 400,
        Format("Final game winner cannot be determined for round {0}, found more than one qualified player",
            {Text(round)}));
}

// Fixed text, but made per call although this feature has a shared group. The return type shows
// it: a non-const pointer by value, where the accessors return a const reference.
std::shared_ptr<Error> ConfigEditingLockedForActiveEvents()
{
    return MakeNew(-38014, 400, "Configs used by active events cannot be edited");
}
} // namespace Survivor

namespace PiggyBank {
namespace {

// The text does not name the minimum or the current balance, since one shared object serves all
// players.
struct Entries {
    const ErrorPtr CannotCashOutMinBalanceNotReached
        = Make(-39000, 400, "Cannot cash out piggy bank because min balance has not been reached");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& CannotCashOutMinBalanceNotReached()
{
    return Group().CannotCashOutMinBalanceNotReached;
}
} // namespace PiggyBank

namespace FamilyGames {
namespace {

// Holds -40000 to -40006, -40008 to -40011 and -40013 to -40016, with status 400 throughout.
// -40007 and -40017 belong to RewardRoadNotFound and RewardRoadDeleted, which name the road.
struct Entries {
    const ErrorPtr PlayerNotCurrentlyInClub = Make(-40000, 400, "Player is not currently in any club");
    const ErrorPtr ActiveQuestCardNotFound = Make(-40001, 400, "The family is not taking part in any quest card");
    const ErrorPtr NotOnLeaderboardYet = Make(-40002, 400, "Family is not yet on leaderboard");
    const ErrorPtr FamilyStateNotFound = Make(-40003, 400, "The family is not taking part in family games");
    const ErrorPtr PlayerStateNotFound = Make(-40004, 400, "The player is not taking part in family games");
    const ErrorPtr ActiveRewardRoadNotFound = Make(-40005, 400, "The family is not taking part in any reward road");
    const ErrorPtr InvalidStartGameRequest = Make(-40006, 400, "No valid entry payment option specified");
    const ErrorPtr RewardRoadNotActive = Make(-40008, 400, "The provided reward road is not active");
    const ErrorPtr InvalidRewardRoadClaimed
        = Make(-40009, 400, "The user is trying to claim a reward road they've not viewed");
    const ErrorPtr QuestCardGameStartedAfterCutoff
        = Make(-40010, 400, "The start game request attempted to begin a new game after the configured cutoff time.");
    const ErrorPtr FamilyNotInRewardRoad
        = Make(-40011, 400, "The user's family is not taking part on the specified reward road");
    const ErrorPtr PlayerQuestCardNotFound
        = Make(-40013, 400, "The user is not taking part in the specified quest card");
    const ErrorPtr ProcessedQuestCardDoesNotMatchCurrentRewardRoad = Make(
        -40014, 400, "The reward road of the processed quest card does not match the family current reward road");
    const ErrorPtr CannotStartANewQuestCardYet = Make(-40015, 400,
        "The family current quest card is not finished. The player can't start a game for a different quest card");
    const ErrorPtr UnprocessedFamilySwitch
        = Make(-40016, 400, "The user cannot perform this action until the family switch has been fully processed");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& PlayerNotCurrentlyInClub()
{
    return Group().PlayerNotCurrentlyInClub;
}

const ErrorPtr& ActiveQuestCardNotFound()
{
    return Group().ActiveQuestCardNotFound;
}

const ErrorPtr& NotOnLeaderboardYet()
{
    return Group().NotOnLeaderboardYet;
}

// Family and player have separate errors for not taking part, -40003 and -40004, so the receiver
// can tell whose state was not found.
const ErrorPtr& FamilyStateNotFound()
{
    return Group().FamilyStateNotFound;
}

const ErrorPtr& PlayerStateNotFound()
{
    return Group().PlayerStateNotFound;
}

// Four errors about reward roads lie close together: the family is in none (here), the given road
// is not active (RewardRoadNotActive), the family is not in the given road
// (FamilyNotInRewardRoad), and no road has the given id (RewardRoadNotFound).
const ErrorPtr& ActiveRewardRoadNotFound()
{
    return Group().ActiveRewardRoadNotFound;
}

const ErrorPtr& InvalidStartGameRequest()
{
    return Group().InvalidStartGameRequest;
}

const ErrorPtr& RewardRoadNotActive()
{
    return Group().RewardRoadNotActive;
}

const ErrorPtr& InvalidRewardRoadClaimed()
{
    return Group().InvalidRewardRoadClaimed;
}

const ErrorPtr& QuestCardGameStartedAfterCutoff()
{
    return Group().QuestCardGameStartedAfterCutoff;
}

const ErrorPtr& FamilyNotInRewardRoad()
{
    return Group().FamilyNotInRewardRoad;
}

// Concerns one specified quest card and the user, while ActiveQuestCardNotFound means that the
// family has no quest card at all.
const ErrorPtr& PlayerQuestCardNotFound()
{
    return Group().PlayerQuestCardNotFound;
}

const ErrorPtr& ProcessedQuestCardDoesNotMatchCurrentRewardRoad()
{
    return Group().ProcessedQuestCardDoesNotMatchCurrentRewardRoad;
}

// Carries a rule of the feature: while the family's current quest card is unfinished, a player
// cannot start a game for a different one.
const ErrorPtr& CannotStartANewQuestCardYet()
{
    return Group().CannotStartANewQuestCardYet;
}

const ErrorPtr& UnprocessedFamilySwitch()
{
    return Group().UnprocessedFamilySwitch;
}

std::shared_ptr<Error> RewardRoadNotFound(std::string_view rewardRoadId)
{
    return MakeNew(-40007, 400, std::string("No reward road with id = '") + Text(rewardRoadId) + "' was found");
}

// Separate from RewardRoadNotFound: that text reports an id without a match, this one an event
// that is gone.
std::shared_ptr<Error> RewardRoadDeleted(std::string_view rewardRoadEventId)
{
    return MakeNew(-40017, 400, std::string("The reward road event ") + Text(rewardRoadEventId) + " no longer exists");
}

std::shared_ptr<Error> FamilyQuestCardNotFound(std::string_view eventId)
{
    return MakeNew(-400012, 400, "The family is not taking part in quest card with event id \"" + Text(eventId) + "\"");
}
} // namespace FamilyGames

namespace Puzzle {
namespace {

// The feature consists of these three entries, -50001 to -50003. A caller has to name the right
// namespace, because ZaveVirer offers accessors with the same three names and other codes.
struct Entries {
    const ErrorPtr CellBlockedByPuzzle
        = Make(-50001, 400, "A turn cannot be played on this cell because it's blocked by a puzzle");
    const ErrorPtr PuzzleElementAlreadyUsed = Make(-50002, 400, "This puzzle element has already been used");
    const ErrorPtr InvalidPuzzleType = Make(-50003, 400, "The specified puzzle type is not valid");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& CellBlockedByPuzzle()
{
    return Group().CellBlockedByPuzzle;
}

const ErrorPtr& PuzzleElementAlreadyUsed()
{
    return Group().PuzzleElementAlreadyUsed;
}

const ErrorPtr& InvalidPuzzleType()
{
    return Group().InvalidPuzzleType;
}
} // namespace Puzzle

namespace RewardedAds {
namespace {

// The text does not say which context was refused, as a shared error cannot carry it.
struct Entries {
    const ErrorPtr AttemptToRedeemForInvalidContext
        = Make(-51000, 400, "Attempting to redeem reward for invalid context");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& AttemptToRedeemForInvalidContext()
{
    return Group().AttemptToRedeemForInvalidContext;
}
} // namespace RewardedAds

namespace Maze {
namespace {

// A single entry whose number, -73010, does not open its block, unlike -51000 just above.
struct Entries {
    const ErrorPtr AdvertViewsNotEnabled = Make(-73010, 400, "Maze is not enabled for advert views");
};

const Entries& Group()
{
    static const Entries entries;
    return entries;
}

} // namespace

const ErrorPtr& AdvertViewsNotEnabled()
{
    return Group().AdvertViewsNotEnabled;
}
} // namespace Maze

} // namespace ruvo::DeraVodava
