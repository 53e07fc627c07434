#include "core/common/errors/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace ruvo {
namespace {

struct Entry {
    const char* name;
    std::function<ErrorPtr()> read;
    std::int32_t code;
    std::int32_t status;
    const char* message;
};

void ExpectEntries(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        const ErrorPtr error = entry.read();
        ASSERT_NE(error, nullptr) << entry.name;
        EXPECT_EQ(error->ErrorCode, entry.code) << entry.name;
        EXPECT_EQ(error->StatusCode, entry.status) << entry.name;
        EXPECT_EQ(error->Message, entry.message) << entry.name;
        EXPECT_FALSE(error->StackTrace) << entry.name;
    }
}

TEST(Errors, EntriesCarryTheirCodeStatusAndText)
{
    using namespace Errors;
    const char* const linked = "This Facebook account is already linked to another account.  Please log out of that "
                               "account first before trying to attach to this one.";
    ExpectEntries({
        {"General::InternalServerError", General::InternalServerError, -1, 500, "Internal server error"},
        {"General::UserNotFound", General::UserNotFound, -5, 500, "Unable to find user."},
        {"General::Maintenance", General::Maintenance, -10, 503,
            "The service is currently under maintenance. Please try again later."},
        {"General::ApiDeprecated", General::ApiDeprecated, -23, 410, "Api has been deprecated."},
        {"General::BatchSizeLimitExceeded", General::BatchSizeLimitExceeded, -25, 400, "Batch size limit exceeded."},
        {"General::ServiceUnavailable", General::ServiceUnavailable, -27, 400, "Service Unavailable"},
        {"General::InvalidResponse", General::InvalidResponse, -28, 400, "Response type is not expected"},
        {"Users::UsernameInUse", Users::UsernameInUse, 2001, 400, "Username in use."},
        {"Users::NoSsoEmail", Users::NoSsoEmail, 2007, 404, "Could not get email address for token."},
        {"Users::FacebookAlreadyAssociatedWithPallos", Users::FacebookAlreadyAssociatedWithPallos, 2020, 400, linked},
        {"Users::SignInWithAppleUserIdentifierInUse", Users::SignInWithAppleUserIdentifierInUse, 2024, 400,
            "Sign in with Apple User Identifier is already in use"},
        {"Sessions::InvalidLogin", Sessions::InvalidLogin, 4001, 403, "Invalid username or password"},
        {"Sessions::SignInWithAppleUserIdentifierHasNoAccount", Sessions::SignInWithAppleUserIdentifierHasNoAccount,
            4020, 404, "The Sign in with Apple UserIdentifier supplied has no account."},
        {"Sessions::DeviceIsTemporarilyBannedFromGame", Sessions::DeviceIsTemporarilyBannedFromGame, 4107, 403,
            "Device is temporarily banned from the game"},
        {"Games::DoesntHaveGame", Games::DoesntHaveGame, 5006, 403, "The user does not have the game"},
        {"Games::AlreadyHaveAnActiveGameWithUser", Games::AlreadyHaveAnActiveGameWithUser, 5104, 409,
            "You already have a game started with that user"},
        {"Turns::AttemptToUseBonusRollWhenThereIsNone", Turns::AttemptToUseBonusRollWhenThereIsNone, 6002, 400,
            "You can't use a bonus roll when you don't have any, silly."},
        {"Turns::TurnMismatch", Turns::TurnMismatch, 6017, 409, "You're attempting to play a turn out-of-sequence."},
        {"Facebook::FacebookError", Facebook::FacebookError, 8000, 400, "Unknown Facebook Error"},
        {"Facebook::FacebookUnavailable", Facebook::FacebookUnavailable, 8003, 503, "Facebook is not responding"},
        {"Economy::ExternalTransactionRequiredForThisPurchase", Economy::ExternalTransactionRequiredForThisPurchase,
            15000, 400, "An external transaction is required for this purchase."},
        {"Economy::NoRedeemableCommoditiesAvailable", Economy::NoRedeemableCommoditiesAvailable, 15061, 400,
            "No redeemable commodities are available."},
        {"Autologin::NoDeviceMatch", Autologin::NoDeviceMatch, 19000, 200, "No Devices Matched"},
        {"Autologin::Aborted", Autologin::Aborted, 19005, 200, "Autologin aborted because login or create started."},
        {"MasterShowdown::RewindNotAllowed", MasterShowdown::RewindNotAllowed, 52003, 409,
            "The current game may not be be rewound."},
        {"MasterShowdown::TowerExpired", MasterShowdown::TowerExpired, 52006, 400, "The requested Tower has expired."},
        {"PvPWagering::WageringTierNotFound", PvPWagering::WageringTierNotFound, 54100, 404,
            "Specified wagering tier key not found"},
        {"PvPWagering::OpponentLiveOpsTierInProgress", PvPWagering::OpponentLiveOpsTierInProgress, 54126, 403,
            "Cannot start a PVP Wagering game because opponent already has a game for this live ops tier in progress"},
        {"Store::DuplicateSkuInPricePointSkuRecords", Store::DuplicateSkuInPricePointSkuRecords, 57009, 500,
            "Duplicate Sku record was found in PricePointSkuRecord"},
        {"Store::PurchaseLimitExceeded", Store::PurchaseLimitExceeded, 57012, 400,
            "The customer purchase limit for the StoreListing has been exceeded"},
        {"GameConfiguration::UserDependentKeyRequired", GameConfiguration::UserDependentKeyRequired, 59004, 500,
            "This key is not user dependent and should not be used for ab test or whitelisting"},
        {"Clubs::UserNotAuthorized", Clubs::UserNotAuthorized, 74005, 401, "User is not authorized for this action"},
        {"Clubs::ClubIsFull", Clubs::ClubIsFull, 74006, 400, "Club is at members capacity"},
        {"Clubs::LeaderShouldntBeInList", Clubs::LeaderShouldntBeInList, 74011, 400,
            "Club's Leader must not be in the list"},
        {"Clubs::UserNotInAnyClub", Clubs::UserNotInAnyClub, 74021, 400, "User is not in a club"},
        {"ClubGiftPool::NoRewardsAvailable", ClubGiftPool::NoRewardsAvailable, 93002, 400,
            "There are no rewards left in the Gift Pool"},
        {"ClubGiftPool::NoAccessToGift", ClubGiftPool::NoAccessToGift, 93003, 400,
            "The user is not allowed to claim this gift."},
    });
}

TEST(Errors, SharedEntriesAreOneObjectAndPropertiesANewOneOnEveryRead)
{
    EXPECT_EQ(Errors::General::Maintenance().get(), Errors::General::Maintenance().get());
    EXPECT_EQ(Errors::Clubs::ClubIsFull().get(), Errors::Clubs::ClubIsFull().get());

    const auto first = Errors::ClubGiftPool::NoAccessToGift();
    const auto second = Errors::ClubGiftPool::NoAccessToGift();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->ErrorCode, second->ErrorCode);
    EXPECT_EQ(first->Message, second->Message);
}

TEST(Errors, ReplyErrorMatchesAnEntryByCodeOnly)
{
    // What a reply reader produces: a new object with the entry's code.
    const ErrorPtr fromReply = std::make_shared<const Error>(74006, "Club is at members capacity", 400);
    EXPECT_EQ(fromReply->ErrorCode, Errors::Clubs::ClubIsFull()->ErrorCode);
    EXPECT_NE(fromReply.get(), Errors::Clubs::ClubIsFull().get());
}

TEST(Errors, GameCenterEntriesShareATextAndDifferByCode)
{
    const ErrorPtr entries[] = {Errors::Users::UnableToVerifyGameCenterIdentity(),
        Errors::Sessions::GameCenterUnableToVerifyIdentity(), Errors::Sessions::GameCenterIdentityInvalid()};
    const std::int32_t codes[] = {2009, 4011, 4012};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->ErrorCode, codes[i]);
        EXPECT_EQ(entries[i]->Message, "Unable to verify Game Center identity.");
    }
}

TEST(Errors, InvalidPromotionNamesTheActualRoleFirst)
{
    const auto error = Errors::Clubs::InvalidPromotion(ClubMembershipRoles::Leader, ClubMembershipRoles::CoLeader);
    EXPECT_EQ(error->ErrorCode, 74016);
    EXPECT_EQ(error->StatusCode, 400);
    EXPECT_EQ(error->Message, "Attempting to promote club user to CoLeader, but request was for Leader");
    EXPECT_FALSE(error->StackTrace);

    const auto unnamed
        = Errors::Clubs::InvalidPromotion(static_cast<ClubMembershipRoles>(9), ClubMembershipRoles::Member);
    EXPECT_EQ(unnamed->ErrorCode, 74016);
    EXPECT_EQ(unnamed->Message, "Attempting to promote club user to Member, but request was for 9");
    EXPECT_NE(
        unnamed.get(), Errors::Clubs::InvalidPromotion(ClubMembershipRoles::Member, ClubMembershipRoles::Member).get());
}

TEST(Errors, GroupIsBuiltOnceWhenFirstReadFromSeveralThreads)
{
    // Inbox is read nowhere else in this binary, so this is its first read.
    std::vector<const Error*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Errors::Inbox::InboxMessageRewardsAlreadyClaimed().get(); });
    for (auto& thread : threads)
        thread.join();
    for (const Error* error : seen)
        EXPECT_EQ(error, seen.front());
    EXPECT_EQ(seen.front()->ErrorCode, 77002);
    EXPECT_EQ(seen.front()->StatusCode, 400);
    EXPECT_EQ(seen.front()->Message, "These inbox message rewards have already been claimed");
    EXPECT_EQ(Errors::Inbox::InboxMessageNotFound()->ErrorCode, 77001);
}

} // namespace
} // namespace ruvo
