/*
 * Checks the error catalogue against literal expectations, so that a changed code, status or text
 * shows up as a failing test. Two of the tests build tables of rows, each pairing a deferred read
 * of one catalogue member with what it should produce, and hand them to a shared checker that
 * performs the read and compares the fields. Rows with a GUID in their text get it spliced in from
 * the same constant the argument was parsed from. The third test leaves the tables aside and
 * compares addresses, because whether an object is shared or new cannot be seen from its fields.
 */
#include "core/common/errors/DeraVodava.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ruvo {
namespace {

// One table row: how to obtain an error and what it must contain. Rows are filled by position, so
// the order of the fields here is the order of the values in both tables; swapping code and status
// would still compile, as both are int32.
struct Entry {
    // Streamed into every failure message. The assertions sit in one shared loop, so the reported
    // source position is the same for every row and only this name tells which one failed.
    const char* name;
    // Holds the call rather than its result, so nothing is read until the checker reaches the row.
    // It accepts functions returning a shared `const ErrorPtr&`, functions returning a new
    // `std::shared_ptr<Error>`, and lambdas that supply arguments; all of them come out as an
    // ErrorPtr by value.
    std::function<ErrorPtr()> read;
    std::int32_t code;
    // The tables expect 400 for most rows, but also 403, 404 and 409, so the status has to be
    // stated per row and cannot be assumed.
    std::int32_t status;
    // Owns its text, because some expectations are built at run time by WithGuid and would not
    // outlive the row's construction as a plain pointer. The comparison is exact, including
    // punctuation and spaces.
    std::string message;
};

// Reads each row once, in table order, and compares the four fields. It must return void, since a
// fatal googletest assertion leaves the function with a plain return.
void ExpectEntries(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        const ErrorPtr error = entry.read();
        // Fatal, unlike the checks below it, because those dereference the pointer. A null result
        // therefore ends the loop and leaves later rows unchecked, whereas a wrong field is
        // reported and the loop goes on.
        ASSERT_NE(error, nullptr) << entry.name;
        EXPECT_EQ(error->ErrorCode, entry.code) << entry.name;
        EXPECT_EQ(error->StatusCode, entry.status) << entry.name;
        EXPECT_EQ(error->Message, entry.message) << entry.name;
        // Applies to shared and newly made errors alike: reading or composing a catalogue entry
        // must leave the stack trace unset.
        EXPECT_FALSE(error->StackTrace) << entry.name;
    }
}

// Written in the 36-character lower-case form that the catalogue prints. It serves as both the
// parse input and the expected output, so upper-case digits here would make the GUID rows fail
// even if parsing accepted them.
const char* const GuidText = "0f8fad5b-d9cb-469f-a165-70867728950e";

Guid TestGuid()
{
    // Dereferences the parse result without testing it, so GuidText has to stay a valid GUID.
    return *Guid::Parse(GuidText);
}

// Puts the test GUID into an expected text, which keeps the long literal out of the rows. "config
// `GUID`." becomes "config `0f8fad5b-d9cb-469f-a165-70867728950e`.", with the surrounding
// backticks and full stop kept.
std::string WithGuid(std::string text)
{
    // Finds only the first placeholder, in capitals, so a text may hold just one. Without a
    // placeholder the result is npos, and the replace that follows throws std::out_of_range
    // instead of returning an unchanged text.
    const auto at = text.find("GUID");
    return text.replace(at, 4, GuidText);
}

// Covers members without arguments, which can be passed by name with no lambda. Besides shared
// entries it includes some that make a new error per read, such as DailyTeamGoal::InvalidChallenge
// and VictoryRush::RematchLimitExceeded.
TEST(DeraVodava, FixedEntriesCarryTheirCodeStatusAndText)
{
    using namespace DeraVodava;
    // Codes are spelled out because position in a group does not give them:
    // TournamentsX::EntryCostMismatch is declared sixth and has -13005,
    // UserSearch::NameSearchTermTooLong is second and has -21002, and
    // ZaveVirer::CellBlockedByPuzzle is second and has -34004. Texts do not identify an entry
    // either: "Game already in progress" appears under -13001, -26003, -31010 and -33002, and the
    // two missing-commodity rows, -33019 and -33021, share one text.
    ExpectEntries({
        {"Leagues::PlayerNotFound", Leagues::PlayerNotFound, -11000, 400,
            "Player is not currently entered into Leagues."},
        {"TournamentsX::GameAlreadyInProgress", TournamentsX::GameAlreadyInProgress, -13001, 400,
            "Game already in progress"},
        {"TournamentsX::EntryCostMismatch", TournamentsX::EntryCostMismatch, -13005, 409, "Entry cost mismatch"},
        {"TournamentsX::CannotUseHarvestFertilizerWhenGameOver", TournamentsX::CannotUseHarvestFertilizerWhenGameOver,
            -13032, 400, "Cannot fertilize, game is over"},
        {"VanityGameboards::InvalidReplacementValueToHigh", VanityGameboards::InvalidReplacementValueToHigh, -14004,
            400, "Invalid replacement. Replacement's TradeInValue is higher than trade-in's."},
        {"PrizeCalendar::MisconfiguredSelectedPrizeCalendar", PrizeCalendar::MisconfiguredSelectedPrizeCalendar, -15001,
            400, "SelectedPrizeCalendar.ClaimDayNumber points to a non existent Calendar Day."},
        {"BlobStore::InvalidSignature", BlobStore::InvalidSignature, -16001, 403, "Signature is invalid."},
        {"GameModes::CannotReplaceCategory", GameModes::CannotReplaceCategory, -17000, 409,
            "Cannot replace category for game cell that user has already played turn for."},
        {"Turns::NoRollsReceived", Turns::NoRollsReceived, -18000, 400, "No rolls were received!"},
        {"ChatIntegrations::StickerNotAvailable", ChatIntegrations::StickerNotAvailable, -20001, 400,
            "Sticker not available"},
        {"UserSearch::NameSearchTermTooLong", UserSearch::NameSearchTermTooLong, -21002, 400,
            "The user namesearch term is too long"},
        {"ClubEmblems::EmblemCoreNotFound", ClubEmblems::EmblemCoreNotFound, -22001, 400, "Emblem core not found"},
        {"Clubs::OpenChallengeActive", Clubs::OpenChallengeActive, -23005, 400,
            "Open challenge for the current user is still active"},
        {"ClubGifting::HelpPointsCannotBeNegative", ClubGifting::HelpPointsCannotBeNegative, -25009, 400,
            "The number of help points cannot be negative"},
        {"FamilyFeast::GameAlreadyInProgress", FamilyFeast::GameAlreadyInProgress, -26003, 400,
            "Game already in progress"},
        {"GameConsumable::GameConsumableNotEnabledForBonusPoints",
            GameConsumable::GameConsumableNotEnabledForBonusPoints, -27003, 400,
            "Game consumable is not enabled for bonus points"},
        {"DailyTeamGoal::InvalidChallenge", DailyTeamGoal::InvalidChallenge, -28000, 400,
            "The specified daily team goal challenge is not valid"},
        {"VanityItemIncentivisedVideos::InvalidAchievementGroup", VanityItemIncentivisedVideos::InvalidAchievementGroup,
            -29001, 400, "The achievement group is not valid"},
        {"CollectionEventSeasons::RewardAlreadyClaimed", CollectionEventSeasons::RewardAlreadyClaimed, -30003, 400,
            "The reward is already claimed"},
        {"VictoryRush::RematchLimitExceeded", VictoryRush::RematchLimitExceeded, -31006, 400,
            "Rematch limit has exceeded"},
        {"VictoryRush::GameAlreadyInProgress", VictoryRush::GameAlreadyInProgress, -31010, 400,
            "Game already in progress"},
        {"VictoryRush::TournamentsXGameModeTypeNotFound", VictoryRush::TournamentsXGameModeTypeNotFound, -31030, 400,
            "The game mode type of some of the game modes does not exist for victory rush"},
        {"PlayerGame::CannotHandleGameOverForAGameNotInProgress", PlayerGame::CannotHandleGameOverForAGameNotInProgress,
            -32002, 400, "Cannot handle game over, the game was not in progress"},
        {"GameEvents::GameAlreadyInProgress", GameEvents::GameAlreadyInProgress, -33002, 400,
            "Game already in progress"},
        {"GameEvents::MissingStartRequestCommodity", GameEvents::MissingStartRequestCommodity, -33019, 400,
            "Requested commodity is missing"},
        {"GameEvents::MissingStartRequestCommodityQuantity", GameEvents::MissingStartRequestCommodityQuantity, -33021,
            400, "Requested commodity is missing"},
        {"ZaveVirer::CellBlockedByPuzzle", ZaveVirer::CellBlockedByPuzzle, -34004, 400,
            "A turn cannot be played on this cell because it's blocked by a puzzle"},
        {"ZaveVirerRace::PtrShardNotActive", ZaveVirerRace::PtrShardNotActive, -35005, 400,
            "User does not have a shard number for this race event"},
        {"Games::BotCannotPlayBot", Games::BotCannotPlayBot, -36000, 400, "Bot cannot start a game with another bot"},
        {"ScheduledEvents::EventsWithEndJobRepositoryNotRegistered",
            ScheduledEvents::EventsWithEndJobRepositoryNotRegistered, -36004, 400,
            "No events with end job repository was registered for the selected event type"},
        {"PvpWagering::CannotAcceptGameThatIsOver", PvpWagering::CannotAcceptGameThatIsOver, -37000, 403,
            "Cannot accept game that is over"},
        {"Survivor::BuyBackBrCostNotFound", Survivor::BuyBackBrCostNotFound, -38008, 400,
            "The buyback br cost was null when it was expected to have a value. Updated this value on the admin tool."},
        {"Survivor::ConfigEditingLockedForActiveEvents", Survivor::ConfigEditingLockedForActiveEvents, -38014, 400,
            "Configs used by active events cannot be edited"},
        {"PiggyBank::CannotCashOutMinBalanceNotReached", PiggyBank::CannotCashOutMinBalanceNotReached, -39000, 400,
            "Cannot cash out piggy bank because min balance has not been reached"},
        {"FamilyGames::InvalidStartGameRequest", FamilyGames::InvalidStartGameRequest, -40006, 400,
            "No valid entry payment option specified"},
        {"FamilyGames::PlayerQuestCardNotFound", FamilyGames::PlayerQuestCardNotFound, -40013, 400,
            "The user is not taking part in the specified quest card"},
        {"Puzzle::CellBlockedByPuzzle", Puzzle::CellBlockedByPuzzle, -50001, 400,
            "A turn cannot be played on this cell because it's blocked by a puzzle"},
        {"RewardedAds::AttemptToRedeemForInvalidContext", RewardedAds::AttemptToRedeemForInvalidContext, -51000, 400,
            "Attempting to redeem reward for invalid context"},
        {"Maze::AdvertViewsNotEnabled", Maze::AdvertViewsNotEnabled, -73010, 400,
            "Maze is not enabled for advert views"},
    });
}

// Covers members that compose their text, plus a few Daily Gifting ones that take no arguments.
// InvalidMove and OutOfDateGameState each appear twice with different arguments and the same code
// and status, which shows that only the text varies.
TEST(DeraVodava, MethodsComposeTheirTextsFromTheirArguments)
{
    using namespace DeraVodava;
    // Captured by reference in the lambdas below, as is the request. That works because the
    // checker runs every lambda before this test returns.
    const Guid guid = TestGuid();
    // Type and Stage are what the completed-game text takes from the request: it prints
    // `PlayOnFinish` and stage (4), while user 5 and the GUID come from separate arguments.
    DailyGiftingTurnRequest request;
    request.Type = DailyGiftingTurnType::PlayOnFinish;
    request.Stage = 4;
    // Argument order often differs from text order, so the rows use distinct values to expose a
    // swap. WrongGameboardType("Stars", "Bingo") takes the expected type first but prints "Bingo.
    // Expected: Stars"; InvalidStartMode likewise takes the valid mode first, while
    // InvalidStartRequestCommodityQuantity(3, 1) takes the requested amount first. Empty values
    // leave their surroundings intact: absent versions give a bare pair of backticks, and
    // RewardRoadDeleted("") leaves two spaces in a row. The trailing space after "vr1" in
    // VictoryRushIsCompleted is part of the expected text too.
    ExpectEntries({
        {"DailyGifting::InvalidTurnType", [] { return DailyGifting::InvalidTurnType(); }, -12000, 400,
            "Invalid turn type requested. Must be one of Unknown, Claim, ExitEarly, PlayOn, Bust, Finish, "
            "PlayOnFinish, "
            "Lock."},
        {"DailyGifting::TurnStageIndexMismatch", [&] { return DailyGifting::TurnStageIndexMismatch(12, guid, -3); },
            -12003, 400, WithGuid("User `12` tried to move to a completed stage (-3) in config `GUID`.")},
        {"DailyGifting::InvalidMove",
            [&] {
                // The stage type is passed before the move, yet the text names the move first:
                // `Bust` move on `Jackpot` stage (2).
                return DailyGifting::InvalidMove(
                    7, guid, 2, DailyGiftingStageType::Jackpot, DailyGiftingTurnType::Bust);
            },
            -12009, 400,
            WithGuid("User `7` attempted to make a invalid `Bust` move on `Jackpot` stage (2) of config `GUID`")},
        {"DailyGifting::InvalidMove unnamed values",
            [&] {
                // 40 and 99 match no enumerator, so both names come out empty between their
                // backticks while the plain stage number 2 is still printed. The Survivor row with
                // status 5 shows the other convention, ending in "state: 5".
                return DailyGifting::InvalidMove(
                    7, guid, 2, static_cast<DailyGiftingStageType>(40), static_cast<DailyGiftingTurnType>(99));
            },
            -12009, 400, WithGuid("User `7` attempted to make a invalid `` move on `` stage (2) of config `GUID`")},
        {"DailyGifting::BustcostInsufficient", [&] { return DailyGifting::BustcostInsufficient(7, guid, 3, 10, 25); },
            -12010, 400,
            WithGuid(
                "User `7` attempted to pay 10 BR to PlayOn from bust stage (3) with bust-cost 25 in config `GUID`")},
        {"DailyGifting::InvalidConfig", [] { return DailyGifting::InvalidConfig("no stages"); }, -12011, 400,
            "Invalid DailyGifting configuration! Reason: no stages"},
        {"DailyGifting::MultipleActiveConfigs", [] { return DailyGifting::MultipleActiveConfigs(); }, -12013, 400,
            "Multiple daily gifting active configs found - only one config should be active at a time."},
        {"DailyGifting::GameIsAlreadyCompleted", [&] { return DailyGifting::GameIsAlreadyCompleted(5, guid, request); },
            -12018, 400,
            WithGuid("User `5` tried to make `PlayOnFinish` move against already completed game on stage (4) of config "
                     "`GUID`")},
        {"DailyGifting::OutOfDateGameState absent versions",
            [&] { return DailyGifting::OutOfDateGameState(5, guid, std::nullopt, std::nullopt); }, -12020, 400,
            WithGuid(
                "User `5` submitted turn request for config `GUID` with invalid predicted next-Version `` when actual "
                "next-Version was ``.")},
        {"DailyGifting::OutOfDateGameState", [&] { return DailyGifting::OutOfDateGameState(5, guid, 8, 9); }, -12020,
            400,
            WithGuid("User `5` submitted turn request for config `GUID` with invalid predicted next-Version `8` when "
                     "actual next-Version was `9`.")},
        {"TournamentsX::TournamentConfigInUse", [] { return TournamentsX::TournamentConfigInUse("cfg-1"); }, -13009,
            409, "Tournament config with id 'cfg-1' is in active use"},
        {"TournamentsX::ChampionshipTournamentGameEntryRejected",
            [] { return TournamentsX::ChampionshipTournamentGameEntryRejected(-42, "t9"); }, -13013, 400,
            "Player -42 hasn't been promoted and cannot play in championship tournament t9"},
        {"PrizeCalendar::PrizeCalendarConfigNotFound", [] { return PrizeCalendar::PrizeCalendarConfigNotFound("cal"); },
            -15000, 400, "Could not find PrizeCalendar with ID `cal`."},
        {"GameModes::WrongGameboardType", [] { return GameModes::WrongGameboardType("Stars", "Bingo"); }, -17002, 400,
            "Wrong Gameboard type: Bingo. Expected: Stars"},
        {"GiftGrab::TierConfigNotFound", [&] { return GiftGrab::TierConfigNotFound(3, guid, "gold"); }, -19010, 400,
            WithGuid("A gift grab config was not found for user 3 and tier config id GUID from tier gold")},
        {"Clubs::GetClubInfosExceededMax", [] { return Clubs::GetClubInfosExceededMax(50); }, -23006, 400,
            "Request for user info data exceeded max record count of 50"},
        {"UserInfos::GetUserInfosExceededMax", [] { return UserInfos::GetUserInfosExceededMax(50); }, -24000, 400,
            "Request for user info data exceeded max record count of 50"},
        {"ClubGifting::HelpRequestNotFound", [] { return ClubGifting::HelpRequestNotFound("c1", 77); }, -25002, 400,
            "No request was found with clubId = c1 and userId = 77"},
        {"CollectionEventSeasons::RewardNotFound",
            [] { return CollectionEventSeasons::RewardNotFound("spring", "Golden Dice"); }, -30001, 404,
            "No reward was found with title 'Golden Dice' for season 'spring'"},
        {"VictoryRush::VictoryRushIsLocked", [] { return VictoryRush::VictoryRushIsLocked(11, "vr1"); }, -31013, 400,
            "The challenge event with id vr1 is locked for the user 11"},
        {"VictoryRush::VictoryRushIsCompleted", [] { return VictoryRush::VictoryRushIsCompleted(11, "vr1"); }, -31014,
            400, "The user 11 has already completed the challenge event with id vr1 "},
        {"GameEvents::InvalidStartRequestCommodityQuantity",
            [] { return GameEvents::InvalidStartRequestCommodityQuantity(3, 1); }, -33022, 400,
            "Invalid commodity quantity. Requested 3. Should be 1"},
        {"ZaveVirerRace::NotEnabled", [] { return ZaveVirerRace::NotEnabled("e1"); }, -35005, 409,
            "Event with id e1 does not have Ptr enabled"},
        {"ScheduledEvents::DuplicatedScalingConfig",
            [] { return ScheduledEvents::DuplicatedScalingConfig("Maze", "Rewards", "growth"); }, -36007, 400,
            "A config to scale the table Rewards for event type Maze with purpose: growth already exists"},
        {"Survivor::InvalidStartMode",
            [] { return Survivor::InvalidStartMode(SurvivorGameStartMode::Join, SurvivorGameStartMode::BuyBack); },
            -38001, 400, "Invalid StartMode. Requested BuyBack. Should be Join"},
        {"Survivor::InvalidPlayerStateToContinue unnamed",
            [] { return Survivor::InvalidPlayerStateToContinue(static_cast<SurvivorPlayerStatus>(5)); }, -38003, 400,
            "User cannot continue event on state: 5"},
        {"Survivor::RoundNotActiveToPlay", [] { return Survivor::RoundNotActiveToPlay(0); }, -38009, 400,
            "The round 0 is not playable, as it's not active"},
        {"FamilyGames::FamilyQuestCardNotFound", [] { return FamilyGames::FamilyQuestCardNotFound("ev-5"); }, -400012,
            400, "The family is not taking part in quest card with event id \"ev-5\""},
        {"FamilyGames::RewardRoadDeleted", [] { return FamilyGames::RewardRoadDeleted(""); }, -40017, 400,
            "The reward road event  no longer exists"},
    });
}

// Pins down which members may be compared by address. The arguments are identical in both calls,
// so a difference cannot come from them.
TEST(DeraVodava, EveryCallOrReadOfANonSharedMemberMakesANewError)
{
    // Kept in a variable so the first error is still alive when the second is made. Were it
    // already freed, the allocator could hand out the same address again and two separate errors
    // would look like one.
    const auto first = DeraVodava::Survivor::RoundNotActiveToPlay(0);
    EXPECT_NE(first.get(), DeraVodava::Survivor::RoundNotActiveToPlay(0).get());
    // Both temporaries live until the end of the whole comparison, so their addresses cannot
    // coincide through reuse and no variable is needed.
    EXPECT_NE(
        DeraVodava::VictoryRush::EventAlreadyUnlocked().get(), DeraVodava::VictoryRush::EventAlreadyUnlocked().get());
    // The counterpart for a shared entry: the first read builds its group, and the second must
    // return the same object rather than build the group again.
    EXPECT_EQ(DeraVodava::TournamentsX::GameAlreadyInProgress().get(),
        DeraVodava::TournamentsX::GameAlreadyInProgress().get());
}

} // namespace
} // namespace ruvo
