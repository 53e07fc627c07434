/*
 * Checks the bodies the social and aid routes send and the replies they receive. The first test
 * compares exact bytes, which fixes field numbers and shows which values are written when unset.
 * The second builds each reply from nested shared records, writes it, reads it back and compares
 * selected members. It also checks that enum values outside the declared set are refused both when
 * writing and when reading.
 */
#include "core/clubs/Aid.h"
#include "core/social/SocialListResponses.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(SocialListRecords, BodiesBytes)
{
    // 10 is the varint tag of field 2 (2 << 3); the absent token writes nothing.
    EXPECT_EQ(BytesOf(FriendListRequest {}), Hex("10 00")) << "the invitable flag always travels";
    FriendListRequest friends;
    friends.FacebookAccessToken = "t";
    // 0A is field 1 with a length-delimited value (1 << 3 | 2), and fields come out in ascending
    // order.
    EXPECT_EQ(BytesOf(friends), Concat({Delimited({0x0A}, Text("t")), Hex("10 00")}));

    AidRequestCreatedRequest aid;
    aid.RequestId = "r";
    aid.FacebookUserIds = std::vector<std::string> {"a", "b"};
    // A list of strings has no wrapper of its own: each element repeats the tag 12 of field 2. The
    // closing 18 00 is field 3, written although the test leaves it unset.
    EXPECT_EQ(BytesOf(aid),
        Concat(
            {Delimited({0x0A}, Text("r")), Delimited({0x12}, Text("a")), Delimited({0x12}, Text("b")), Hex("18 00")}));

    AcceptAidRequest accept;
    accept.RequestIds = std::vector<std::string> {"x"};
    // The list is the only field, so one element gives a single tagged string.
    EXPECT_EQ(BytesOf(accept), Delimited({0x0A}, Text("x")));
}

TEST(SocialListRecords, RepliesRoundTrip)
{
    auto friendEntry = std::make_shared<PalloListItem>();
    friendEntry->Id = 8;
    friendEntry->Name = "ann";
    friendEntry->PlayerType = PlayerType::Bot;
    friendEntry->LastPlayedTogether = DateTime(2021, 3, 5);
    friendEntry->Presence = std::make_shared<PresenceDto>();
    DazuPalloListItemsResponse list;
    list.Items = std::vector<std::shared_ptr<PalloListItem>> {friendEntry};
    // The key is the friend's user id, 8, the same as the Id of the list entry above; the rivalry
    // itself holds only defaults.
    list.Rivalries = std::map<std::int32_t, std::shared_ptr<RivalryDto>> {{8, std::make_shared<RivalryDto>()}};
    auto back = ValueOf<DazuPalloListItemsResponse>(BytesOf(list));
    ASSERT_EQ(back.Items->size(), 1U);
    EXPECT_EQ(back.Items->at(0)->Name, "ann");
    EXPECT_EQ(back.Items->at(0)->PlayerType, PlayerType::Bot);
    EXPECT_EQ(back.Items->at(0)->LastPlayedTogether, DateTime(2021, 3, 5));
    // A presence with nothing set still comes back as an object, so an empty record stays distinct
    // from a null pointer.
    EXPECT_TRUE(back.Items->at(0)->Presence);
    EXPECT_EQ(back.Rivalries->count(8), 1U);

    PalloRematchsSummaryListResponse rematches;
    auto summary = std::make_shared<PalloRematchSummary>();
    // The friend entry from above is shared here; writing it earlier left it unchanged.
    summary->Pallo = friendEntry;
    rematches.Pallos = std::vector<std::shared_ptr<PalloRematchSummary>> {summary};
    EXPECT_EQ(ValueOf<PalloRematchsSummaryListResponse>(BytesOf(rematches)).Pallos->at(0)->Pallo->Id, 8);

    AcceptAidResults results;
    auto result = std::make_shared<AcceptAidResult>();
    result->Error = std::make_shared<Error>(4105, std::string("gone"), 404);
    // Results is a plain map, not an optional one, so it can be filled without creating it first.
    results.Results["x"] = result;
    auto resultsBack = ValueOf<AcceptAidResults>(BytesOf(results));
    EXPECT_EQ(resultsBack.Results.at("x")->Error->ErrorCode, 4105);
    // Rewards was never set and reads back as an empty container.
    EXPECT_TRUE(resultsBack.Results.at("x")->Rewards.empty());

    AidInboxResponse inbox;
    auto entry = std::make_shared<AidInboxEntry>();
    entry->FacebookRequestId = "fr";
    entry->FriendFacebookUserId = "fb";
    entry->Type = FacebookRequestType::SendAid;
    inbox.AidReceived = std::vector<std::shared_ptr<AidInboxEntry>> {entry};
    auto inboxBack = ValueOf<AidInboxResponse>(BytesOf(inbox));
    EXPECT_EQ(inboxBack.AidReceived->at(0)->FriendFacebookUserId, "fb");
    EXPECT_EQ(inboxBack.AidReceived->at(0)->Type, FacebookRequestType::SendAid);
    AidInboxEntry unknownKind;
    // The cast makes a value the enum does not declare, so the writer has to refuse it at run
    // time.
    unknownKind.Type = static_cast<FacebookRequestType>(0);
    EXPECT_FALSE(WriteWire(unknownKind).Ok()) << "no kind 0";

    FacebookClientRequestsResponse created;
    auto request = std::make_shared<FacebookClientRequest>();
    request->FacebookRequestId = "r1";
    request->Timestamp = 1600000000;
    created.Requests = std::vector<std::shared_ptr<FacebookClientRequest>> {request};
    auto createdBack = ValueOf<FacebookClientRequestsResponse>(BytesOf(created));
    EXPECT_EQ(createdBack.Requests->at(0)->Timestamp, 1600000000);
    // An optional that was not written comes back empty, not as 0.
    EXPECT_FALSE(createdBack.Requests->at(0)->ActiveTimestamp);
    FriendListResponse facebook;
    auto known = std::make_shared<FriendDto>();
    // Facebook ids can exceed 32 bits, and this one does, so a narrowed field would be noticed.
    known->FacebookUid = 1234567890123;
    known->UserId = 8;
    auto invitable = std::make_shared<InvitableFriendDto>();
    invitable->InviteToken = "tok";
    facebook.Friends = std::vector<std::shared_ptr<FriendDto>> {known};
    facebook.InvitableFriends = std::vector<std::shared_ptr<InvitableFriendDto>> {invitable};
    auto facebookBack = ValueOf<FriendListResponse>(BytesOf(facebook));
    EXPECT_EQ(facebookBack.Friends->at(0)->FacebookUid, 1234567890123);
    EXPECT_EQ(facebookBack.Friends->at(0)->UserId, 8);
    // The level was not set for this friend and must stay absent.
    EXPECT_FALSE(facebookBack.Friends->at(0)->Level);
    EXPECT_EQ(facebookBack.InvitableFriends->at(0)->InviteToken, "tok");
    SuggestedUsersResponse suggestions;
    // The list is not optional: a reply without bytes gives an empty list that can be used at
    // once.
    EXPECT_TRUE(ValueOf<SuggestedUsersResponse>(Bytes {}).SuggestedUsers.empty());
    auto suggested = std::make_shared<SuggestedUser>();
    suggested->Id = 9;
    suggested->Type = SuggestedUserType::MatchOfTheDay;
    suggested->Stats = std::make_shared<SuggestedUserStatsDto>();
    suggested->Stats->AverageScore = 180;
    suggestions.SuggestedUsers.push_back(suggested);
    auto suggestionsBack = ValueOf<SuggestedUsersResponse>(BytesOf(suggestions));
    ASSERT_EQ(suggestionsBack.SuggestedUsers.size(), 1U);
    EXPECT_EQ(suggestionsBack.SuggestedUsers[0]->Type, SuggestedUserType::MatchOfTheDay);
    EXPECT_EQ(suggestionsBack.SuggestedUsers[0]->Stats->AverageScore, 180);
    // 48 is the varint tag of field 9 (9 << 3), the suggestion type, and 05 lies in the gap
    // between the declared values 3 and 7.
    EXPECT_FALSE(ReadWire<SuggestedUser>(Hex("48 05")).Ok()) << "type 5 is not declared";
    EXPECT_EQ(wire::KeyOf<PalloListItem>, 323);
    EXPECT_EQ(wire::KeyOf<AidInboxResponse>, 658);
}

} // namespace
} // namespace ruvo
