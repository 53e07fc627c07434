/*
 * Pins the bytes of an invite-link request, its round trip and the refusal of an app number
 * outside the enumeration.
 */
#include "core/social/FriendsAndInvites.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(FriendsAndInvitesRecords, InviteLinkWritesTheAppAsANumber)
{
    SocialInviteLinkRequest link;
    // 08 is field 1 as a varint; the unset InteractionContext adds nothing.
    EXPECT_EQ(BytesOf(link), Hex("08 00")) << "the app always travels";
    link.SocialApp = SocialInviteApp::WhatsApp;
    link.InteractionContext = "Profile";
    EXPECT_EQ(BytesOf(link), Concat({Hex("08 02"), Delimited({0x12}, Text("Profile"))}));
    const auto back = ValueOf<SocialInviteLinkRequest>(BytesOf(link));
    EXPECT_EQ(back.SocialApp, SocialInviteApp::WhatsApp);
    EXPECT_EQ(back.InteractionContext, "Profile");
    // The strict table ends at Sms = 3, so 4 is an error.
    EXPECT_EQ(ReadWire<SocialInviteLinkRequest>(Hex("08 04")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(wire::KeyOf<Response<SocialInviteResponse>>, 1040) << "the game's record of that name";
    (void)ValueOf<Response<SearchUsersResponse>>(Bytes {});
}

} // namespace
} // namespace ruvo
