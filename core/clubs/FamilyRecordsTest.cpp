/*
 * Pins the exact bytes of the family requests and the keys of some replies. Each body is written
 * with BytesOf and compared with hand-built bytes or field numbers, and most are read back with
 * ValueOf to show that nothing is lost. The central point is which unset fields stay off the wire
 * and which are written anyway.
 */
#include "core/clubs/DailyTeamGoalResponse.h"
#include "core/clubs/Families.h"
#include "core/clubs/FamilyChatAndHelp.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(FamilyRecords, SearchWritesTheTypeOnlyWhenGiven)
{
    SearchClubsRequest search;
    search.Name = "ab";
    search.Token = "t";
    EXPECT_EQ(BytesOf(search), Concat({Delimited({0x0A}, Text("ab")), Delimited({0x1A}, Text("t"))}));
    // Type is set last but lands between the other two: the order follows field numbers (0x0A is
    // field 1, 0x10 field 2, 0x1A field 3), not assignments.
    search.Type = ClubTypes::Public;
    EXPECT_EQ(BytesOf(search), Concat({Delimited({0x0A}, Text("ab")), Hex("10 00"), Delimited({0x1A}, Text("t"))}))
        << "a given Public is written as 0, not left out";
    const auto back = ValueOf<SearchClubsRequest>(BytesOf(search));
    EXPECT_EQ(back.Type, ClubTypes::Public);
    EXPECT_EQ(back.Token, "t");
}

TEST(FamilyRecords, CreationAndUpdateCarryTheEmblemAfterTheSharedFields)
{
    DireVoveziVazeZedizev create;
    create.Name = "n";
    create.Type = ClubTypes::Private;
    create.Description = "";
    create.EmblemCore = "e";
    // Field 4 is written as 0 (20 00) though it was never set here. The emblem is field 101: its
    // tag is 101 * 8 + 2 = 810, which takes two varint bytes, AA 06.
    EXPECT_EQ(BytesOf(create),
        Concat({Delimited({0x0A}, Text("n")), Hex("10 01 20 00"), Delimited({0x2A}, {}),
            Delimited({0xAA, 0x06}, Text("e"))}));
    const auto created = ValueOf<DireVoveziVazeZedizev>(BytesOf(create));
    EXPECT_EQ(created.EmblemCore, "e");
    EXPECT_EQ(created.Description, "") << "an empty description stays distinct from none";
    EXPECT_FALSE(created.TimeZoneDiffInMins);

    ZariVudevuRivaDarerad update;
    update.Name = "n";
    update.EmblemCore = "e";
    // Fields 2 and 4 appear although the test sets neither; the description, field 5, is absent
    // because it was not given.
    EXPECT_EQ(FieldNumbers(BytesOf(update)), (std::vector<std::uint32_t> {1, 2, 4, 101}));
    EXPECT_EQ(ValueOf<ZariVudevuRivaDarerad>(BytesOf(update)).EmblemCore, "e");
}

TEST(FamilyRecords, MembershipChangeBytes)
{
    UpdateClubMembershipRequest change;
    change.Action = ClubMembershipUpdates::Promote;
    change.UserIds = std::vector<std::int32_t> {5, 9};
    change.PromotionRole = ClubMembershipRoles::CoLeader;
    // The tag 10 of field 2 is repeated before each id, giving 10 05 10 09 rather than one
    // length-prefixed block.
    EXPECT_EQ(BytesOf(change), Hex("08 01 10 05 10 09 20 01")) << "user ids unpacked; no leader, no demotion role";
    const auto back = ValueOf<UpdateClubMembershipRequest>(BytesOf(change));
    EXPECT_EQ(back.UserIds, change.UserIds);
    EXPECT_EQ(back.PromotionRole, ClubMembershipRoles::CoLeader);
    EXPECT_FALSE(back.NewLeaderId);
    EXPECT_FALSE(back.DemotionRole);
    // The cast makes a value with no listed name; the write must report failure instead of
    // producing bytes.
    change.Action = static_cast<ClubMembershipUpdates>(6);
    EXPECT_FALSE(WriteWire(change).Ok()) << "an action outside the list is refused";
}

TEST(FamilyRecords, ChatHelpAndTeamGoalBodies)
{
    ClubChatAddMessageRequest chat;
    chat.Message = "hi";
    EXPECT_EQ(BytesOf(chat), Delimited({0x0A}, Text("hi")));
    EXPECT_EQ(ValueOf<ClubChatAddMessageRequest>(BytesOf(chat)).Message, "hi");

    RidaRurarEzovezIzizUvodoroVoduruv help;
    help.OptionId = "o1";
    EXPECT_EQ(BytesOf(help), Delimited({0x0A}, Text("o1")));
    EXPECT_EQ(ValueOf<RidaRurarEzovezIzizUvodoroVoduruv>(BytesOf(help)).OptionId, "o1");

    StartDailyTeamGoalRequest goal;
    goal.DailyTeamGoalId = "g";
    // Since no entry is written, a reader cannot tell an empty list from an absent one.
    goal.UserIds = std::vector<std::int32_t> {};
    EXPECT_EQ(BytesOf(goal), Delimited({0x0A}, Text("g"))) << "an empty member list writes no entry";
    // The -1 shows that a negative id survives the round trip.
    goal.UserIds = std::vector<std::int32_t> {3, -1};
    EXPECT_EQ(ValueOf<StartDailyTeamGoalRequest>(BytesOf(goal)).UserIds, goal.UserIds);
}

TEST(FamilyRecords, RepliesHaveTheirPositions)
{
    // Lists of different elements are separate records, so each has its own key.
    EXPECT_EQ(wire::KeyOf<Response<std::vector<std::shared_ptr<ClubMemberDto>>>>, 532);
    EXPECT_EQ(wire::KeyOf<Response<std::vector<std::shared_ptr<ZiruRedoVuzeVizivazIzu>>>>, 1223);
    EXPECT_EQ(wire::KeyOf<Response<std::vector<std::shared_ptr<DuviZuzuvOvovAzevaruVov>>>>, 1249);
    EXPECT_EQ(wire::KeyOf<Response<ClubGiftPoolManifestResponse>>, 80);
    (void)ValueOf<Response<RivoDiroRid>>(Bytes {});
}

} // namespace
} // namespace ruvo
