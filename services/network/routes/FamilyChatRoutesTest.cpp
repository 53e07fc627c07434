/*
 * Checks that the chat, help-request and gift methods of the catalogue turn their arguments into
 * the right request, without sending any. The first test is a table: a row pairs a lambda that
 * builds a request with the method, path, priority, query, body type and reply type expected of
 * it, and ExpectRoute compares the two. The second test looks inside the bodies, which the table
 * checks by type and not by content. The tests share no state, since each makes its own catalogue
 * and bodies.
 */
#include "core/clubs/FamilyChatAndHelp.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;
// ListOf is a template inside the catalogue class, so a plain alias cannot name it without
// arguments and an alias template is needed.
template<class T> using ListOf = Catalogue::ListOf<T>;

// A new or changed route needs its row here, because nothing derives the rows from the catalogue.
// Callbacks are passed as {}, since building a request must work without one.
TEST(FamilyChatRoutes, EveryRouteBuildsItsRequest)
{
    const Catalogue r;
    // The two ready bodies are locals of the test because the lambdas capture by reference. They,
    // and the catalogue, must outlive the loop at the end that works through the rows.
    const auto ready = std::make_shared<ClubChatAddMessageRequest>();
    const auto option = std::make_shared<RidaRurarEzovezIzizUvodoroVoduruv>();
    // Optional arguments get a row for each case that matters. GetFamilyMessages without filters
    // expects Pairs {}, a query that is set up but empty, while routes that never touch the query
    // expect {}. The manifest has three rows: "v3" is sent, "" is sent as an empty value, and
    // nullopt sends no version. User -7 shows that the sign survives in the path.
    const std::vector<RouteRow> rows = {
        {"GetFamilyMessages nothing",
            [&] { return r.GetFamilyMessages("f1", std::nullopt, std::nullopt, std::nullopt, {}); }, M::Get,
            "clubs/f1/chats", P::Alone, false, Pairs {}, {}, {}, ReplyOf<ClubChatListResponse>()},
        {"GetFamilyMessages all", [&] { return r.GetFamilyMessages("f1", 20, 40, DateTime(2024, 3, 5, 14, 3, 9), {}); },
            M::Get, "clubs/f1/chats", P::Alone, false,
            Pairs {{"NumberOfMessages", "20"}, {"Offset", "40"}, {"Since", "03/05/2024 14:03:09"}}, {}, {},
            ReplyOf<ClubChatListResponse>()},
        {"AddFamilyMessage text", [&] { return r.AddFamilyMessage("f1", std::string("hi"), {}); }, M::Post,
            "clubs/f1/chats", P::High, false, {}, {}, BodyOf<ClubChatAddMessageRequest>(), ReplyOf<ClubChatDto>()},
        {"AddFamilyMessage body", [&] { return r.AddFamilyMessage("f1", ready, {}); }, M::Post, "clubs/f1/chats",
            P::High, false, {}, {}, BodyOf<ClubChatAddMessageRequest>(), ReplyOf<ClubChatDto>()},
        {"GetFamilyBroadcast", [&] { return r.GetFamilyBroadcast("f1", {}); }, M::Get, "clubs/f1/newsfeed", P::High,
            false, {}, {}, {}, ReplyOf<ClubNewsfeedResponse>()},
        {"GetFamilyHelpRequestOptions", [&] { return r.GetFamilyHelpRequestOptions({}); }, M::Get, "clubs/help-options",
            P::High, false, {}, {}, {}, ReplyOf<ZiduVovodOvurUdazeruRiridive>()},
        {"GetFamilyHelpRequests", [&] { return r.GetFamilyHelpRequests("f1", {}); }, M::Get, "clubs/f1/help-requests",
            P::High, false, {}, {}, {}, ReplyOf<ListOf<DuviZuzuvOvovAzevaruVov>>()},
        {"GetFamilyHelpRequestsForUser", [&] { return r.GetFamilyHelpRequestsForUser("f1", -7, {}); }, M::Get,
            "clubs/f1/help-requests/-7", P::High, false, {}, {}, {}, ReplyOf<DuviZuzuvOvovAzevaruVov>()},
        {"AddFamilyHelpRequest text", [&] { return r.AddFamilyHelpRequest("f1", std::string("o1"), {}); }, M::Post,
            "clubs/f1/help-requests", P::High, false, {}, {}, BodyOf<RidaRurarEzovezIzizUvodoroVoduruv>(),
            ReplyOf<ListOf<DuviZuzuvOvovAzevaruVov>>()},
        {"AddFamilyHelpRequest body", [&] { return r.AddFamilyHelpRequest("f1", option, {}); }, M::Post,
            "clubs/f1/help-requests", P::High, false, {}, {}, BodyOf<RidaRurarEzovezIzizUvodoroVoduruv>(),
            ReplyOf<ListOf<DuviZuzuvOvovAzevaruVov>>()},
        {"HelpOnFamilyHelpRequest", [&] { return r.HelpOnFamilyHelpRequest("f1", 7, {}); }, M::Post,
            "clubs/f1/help-requests/7/help", P::High, false, {}, {}, {}, ReplyOf<DuviZuzuvOvovAzevaruVov>()},
        {"ClaimFamilyHelpRequest", [&] { return r.ClaimFamilyHelpRequest("f1", {}); }, M::Post,
            "clubs/f1/help-requests/me/claim", P::High, false, {}, {}, {},
            ReplyOf<ZuzuVovorOzodIzeviduVadarUzizavor>()},
        {"AddHelpToFamilyHelpRequest", [&] { return r.AddHelpToFamilyHelpRequest("f1", 7, 3, {}); }, M::Post,
            "clubs/debug/f1/help-requests/7/help", P::High, false, Pairs {{"helpToAdd", "3"}}, {}, {},
            ReplyOf<DuviZuzuvOvovAzevaruVov>()},
        {"ResetFamilyHelpFeatureCooldown", [&] { return r.ResetFamilyHelpFeatureCooldown("f1", 7, {}); }, M::Post,
            "clubs/debug/f1/help-requests/7/reset-feature-cooldown", P::High, false, {}, {}, {}, NoReply()},
        {"ResetFamilyHelpOptionsCooldown", [&] { return r.ResetFamilyHelpOptionsCooldown("f1", 7, {}); }, M::Post,
            "clubs/debug/f1/help-requests/7/reset-options-cooldown", P::High, false, {}, {}, {}, NoReply()},
        {"RequestFamilyGiftPoolManifest", [&] { return r.RequestFamilyGiftPoolManifest("v3", {}); }, M::Get,
            "club-gift-pools/manifest", P::High, false, Pairs {{"version", "v3"}}, {}, {},
            ReplyOf<ClubGiftPoolManifestResponse>()},
        {"RequestFamilyGiftPoolManifest empty", [&] { return r.RequestFamilyGiftPoolManifest("", {}); }, M::Get,
            "club-gift-pools/manifest", P::High, false, Pairs {{"version", ""}}, {}, {},
            ReplyOf<ClubGiftPoolManifestResponse>()},
        {"RequestFamilyGiftPoolManifest none", [&] { return r.RequestFamilyGiftPoolManifest(std::nullopt, {}); },
            M::Get, "club-gift-pools/manifest", P::High, false, {}, {}, {}, ReplyOf<ClubGiftPoolManifestResponse>()},
        {"RequestFamilyGifts", [&] { return r.RequestFamilyGifts({}); }, M::Get, "me/activations", P::High, false, {},
            {}, {}, ReplyOf<ClubGiftPoolActivationsResponse>()},
        {"ClaimFamilyGift", [&] { return r.ClaimFamilyGift("a1", {}); }, M::Post, "me/activations/a1/claim", P::High,
            false, {}, {}, {}, NoReply()},
    };
    // The row goes to ExpectRoute whole, so a wrong expectation is corrected in the table and not
    // here.
    for (const auto& row : rows)
        ExpectRoute(row);
}

// Covers what the table cannot see: that the text arrives in the field it belongs to, and that a
// ready body is passed through.
TEST(FamilyChatRoutes, TextFormsBuildTheBodyTheyDelegateWith)
{
    const Catalogue r;
    // The explicit std::string selects the text overload, the one that has to build a body itself.
    const auto message = r.AddFamilyMessage("f1", std::string("hello"), {});
    // ASSERT and not EXPECT: if the body is missing or of another type, the test must stop before
    // the next line dereferences the pointer.
    ASSERT_TRUE(BodyAs<ClubChatAddMessageRequest>(message));
    EXPECT_EQ(BodyAs<ClubChatAddMessageRequest>(message)->Message, "hello");
    // Same check for the help request, where "o1" must end up in OptionId.
    const auto help = r.AddFamilyHelpRequest("f1", std::string("o1"), {});
    ASSERT_TRUE(BodyAs<RidaRurarEzovezIzizUvodoroVoduruv>(help));
    EXPECT_EQ(BodyAs<RidaRurarEzovezIzizUvodoroVoduruv>(help)->OptionId, "o1");
    // Passed by copy below, so the test still owns the body and can compare addresses afterwards.
    auto ready = std::make_shared<ClubChatAddMessageRequest>();
    ready->Message = "as built";
    const auto given = r.AddFamilyMessage("f1", ready, {});
    // Compares pointers, not text: a copy with an equal Message would fail.
    EXPECT_EQ(BodyAs<ClubChatAddMessageRequest>(given), ready.get()) << "a ready body travels unchanged";
}

} // namespace
} // namespace ruvo
