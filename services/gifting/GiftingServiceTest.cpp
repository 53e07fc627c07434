// The gifting cooldowns against the scripted HTTP exchange, on the fake clock.

#include "services/gifting/GiftingService.h"
#include "core/social/FacebookGifting.h"
#include "services/account/UserServiceTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ruvo {
namespace {

using namespace accounttest;

// The start of the fake clock and the base of At(), so cooldown ends and clock moves can be
// compared by their offsets.
constexpr auto Midnight = std::chrono::sys_days {std::chrono::year {2024} / 1 / 1};

// Wraps the map in a reply of the type that both gifting routes answer with, so one helper scripts
// a cooldown load as well as a sent gift.
std::shared_ptr<FacebookGiftingCooldownResponse> Cooldowns(std::map<std::string, DateTime> friends)
{
    auto reply = std::make_shared<FacebookGiftingCooldownResponse>();
    reply->FriendsOnCooldown = std::move(friends);
    return reply;
}

// A UTC time in the first hour after Midnight: At(0, 30) is the moment the clock shows at Midnight
// plus 30 seconds.
DateTime At(int minute, int second)
{
    return DateTime(2024, 1, 1, 0, minute, second, 0, DateTimeKind::Utc);
}

class Gifting : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the clock is then moved to Midnight before a test
        // creates the service.
        UserServiceExchangeFixture::SetUp();
        Clock().SetUtcNow(Midnight);
    }

    // Returns the friend-to-gift map of the gift request at that position, counted from 0 among
    // gift requests alone. A missing request or an unreadable body fails the test and yields an
    // empty map, so the caller's comparison still runs.
    std::map<std::string, std::string> SentGifts(std::size_t index)
    {
        std::size_t seen = 0;
        for (const auto& sent : Http->Requests()) {
            // The counter moves only when the route matches, because the left side of the || ends
            // the test for other routes. With a cooldown request followed by two gift requests,
            // index 1 finds the second gift.
            if (sent.Route != "me/facebook-gifting" || seen++ != index)
                continue;
            auto body = nettest::Protobuf().Deserialize<FacebookGiftingSendRequest>(BodyOf(sent));
            EXPECT_TRUE(body.Ok());
            return body.Ok() ? body.Value().FriendsAndGifts.value_or(std::map<std::string, std::string> {})
                             : std::map<std::string, std::string> {};
        }
        ADD_FAILURE() << "no gift request " << index;
        return {};
    }
};

// Nothing is asked before a login; then the reply's cooldowns hold until their end, which itself is free.
TEST_F(Gifting, CooldownsLoadAfterLoginAndEndAtTheirTime)
{
    StartWith(nullptr);
    Http->On("me/facebook-gifting/cooldowns", Reply(Cooldowns({{"ann", At(1, 0)}, {"bob", At(0, 30)}})));
    GiftingService gifting(OrvantaServices::CoroutineRunner);
    // Gives the routine a chance to run while nobody is logged in; it must still be waiting, so
    // the count stays at 0.
    Exchange();
    EXPECT_EQ(Http->CountFor("me/facebook-gifting/cooldowns"), 0U);
    EXPECT_FALSE(gifting.AreCooldownsLoaded());

    // The login is what ends the routine's wait; the service itself is not called again.
    Users().SetUser(Account(5, Secrets::SessionToken));
    Exchange();
    ASSERT_TRUE(gifting.AreCooldownsLoaded());
    EXPECT_EQ(Http->CountFor("me/facebook-gifting/cooldowns"), 1U);

    // Bob's cooldown ends at second 30. At 29 the end is still later than now; at 30 the two are
    // equal, and the strict comparison frees him.
    Clock().SetUtcNow(Midnight + std::chrono::seconds(29));
    EXPECT_TRUE(gifting.IsFriendOnCooldown("bob"));
    Clock().SetUtcNow(Midnight + std::chrono::seconds(30));
    EXPECT_FALSE(gifting.IsFriendOnCooldown("bob")) << "a cooldown that ends now is over";
    EXPECT_TRUE(gifting.IsFriendOnCooldown("ann"));
    EXPECT_EQ(gifting.GetWhenCanSendGiftToFriend("ann"), At(1, 0));
    EXPECT_FALSE(gifting.IsFriendOnCooldown("cy"));
    // The clock stands at second 30, so a friend without an entry gets exactly that time.
    EXPECT_EQ(gifting.GetWhenCanSendGiftToFriend("cy"), At(0, 30)) << "no entry: now";
    Clock().SetUtcNow(Midnight + std::chrono::seconds(60));
    EXPECT_FALSE(gifting.IsFriendOnCooldown("ann"));
}

// A single gift skips a friend on cooldown; a sent reply replaces the cooldowns whole; a failed reply or
// one without cooldowns keeps them.
TEST_F(Gifting, SendingSkipsAFriendOnCooldownAndRepliesReplaceTheCooldowns)
{
    StartWith(Account(5, Secrets::SessionToken));
    Http->On("me/facebook-gifting/cooldowns", Reply(Cooldowns({{"ann", At(1, 0)}})));
    GiftingService gifting(OrvantaServices::CoroutineRunner);
    Exchange();
    ASSERT_TRUE(gifting.IsFriendOnCooldown("ann"));

    // Ann's cooldown ends at minute 1 and the clock stays at Midnight throughout this test, so the
    // call returns before a request is made.
    gifting.SendGiftToFriend("g1", "ann");
    Exchange();
    EXPECT_EQ(Http->CountFor("me/facebook-gifting"), 0U);

    Http->On("me/facebook-gifting", Reply(Cooldowns({{"bob", At(2, 0)}})));
    gifting.SendGiftToFriend("g1", "bob");
    Exchange();
    // The skipped gift to ann left no request, so bob's is the first at index 0.
    EXPECT_EQ(SentGifts(0), (std::map<std::string, std::string> {{"bob", "g1"}}));
    // Ann's own end time has not been reached, so only the replacement of the whole map can have
    // freed her.
    EXPECT_FALSE(gifting.IsFriendOnCooldown("ann")) << "missing from the reply: no longer on cooldown";
    EXPECT_TRUE(gifting.IsFriendOnCooldown("bob"));

    // The reply object is present but its cooldown map is left unset, which differs from an empty
    // map: an empty one would clear bob's entry.
    Http->Set("me/facebook-gifting", Reply(std::make_shared<FacebookGiftingCooldownResponse>()));
    // The pairs are cy-g1, di-g2 and cy-g3. The third overwrites the first, so the request carries
    // two entries.
    gifting.SendGiftsToFriends(
        std::vector<std::string> {"g1", "g2", "g3"}, std::vector<std::string> {"cy", "di", "cy"});
    Exchange();
    EXPECT_EQ(SentGifts(1), (std::map<std::string, std::string> {{"cy", "g3"}, {"di", "g2"}}));
    EXPECT_TRUE(gifting.IsFriendOnCooldown("bob")) << "a reply without cooldowns keeps them";

    Http->Set("me/facebook-gifting", Refused(500));
    // The list method is used because bob is still on cooldown: SendGiftToFriend would return
    // early and the error reply would never be exercised.
    gifting.SendGiftsToFriends(std::vector<std::string> {"g1"}, std::vector<std::string> {"bob"});
    Exchange();
    EXPECT_TRUE(gifting.IsFriendOnCooldown("bob"));
    EXPECT_TRUE(gifting.AreCooldownsLoaded());
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Error response while getting gifting cooldowns: 500"), 1U);
}

TEST_F(Gifting, ABadGiftListIsRefusedBeforeAnythingIsSent)
{
    StartWith(Account(5, Secrets::SessionToken));
    GiftingService gifting(OrvantaServices::CoroutineRunner);
    using List = std::optional<std::vector<std::string>>;
    // Each case holds the two arguments and a piece of the expected message. A list around an
    // empty vector is present but empty, unlike nullopt, so it reaches the emptiness checks. With
    // both lists missing, the message must name giftConfigIds, which fixes the order of the
    // checks.
    const struct {
        List Gifts, Friends;
        std::string Message;
    } cases[] = {
        {std::nullopt, List {{"a"}}, "giftConfigIds"},
        {std::nullopt, std::nullopt, "giftConfigIds"},
        {List {{"g"}}, std::nullopt, "friendFacebookIds"},
        {List {std::vector<std::string> {}}, List {{"a"}}, "giftConfigIds can't be empty"},
        {List {{"g"}}, List {std::vector<std::string> {}}, "friendFacebookIds can't be empty"},
        {List {{"g", "h"}}, List {{"a"}}, "giftConfigIds must be the same length as friendFacebookIds"},
    };
    for (const auto& c : cases) {
        try {
            gifting.SendGiftsToFriends(c.Gifts, c.Friends);
            ADD_FAILURE() << "accepted: " << c.Message;
        } catch (const std::invalid_argument& error) {
            // A substring is enough, so the null cases need only the parameter's name.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    Exchange();
    // Checked once after all cases: a request queued by any of them before its exception would
    // show up here.
    EXPECT_EQ(Http->CountFor("me/facebook-gifting"), 0U);
}

} // namespace
} // namespace ruvo
