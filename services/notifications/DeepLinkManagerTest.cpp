// The deep links: the link table and its groups, which links reach the bus (the app's own schemes), which
// ask the player first (buying and spending), which open outside (allowed web hosts), and links from
// outside waiting for the player with the spinner, one at a time, none dropped.

#include "services/notifications/DeepLinkManager.h"
#include "services/notifications/DeeplinkUrlConstants.h"
#include "services/notifications/NotificationsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace notificationstest;
namespace Urls = DeeplinkUrlConstants;

// Feeds fixed paths to the group predicates of the link table. Upper and lower case are mixed on
// purpose, and near misses such as an extra trailing slash or segment check how much of the path
// has to match.
TEST(DeeplinkUrlConstants, GroupTestsCompareWholePathsIgnoringCase)
{
    struct Case {
        bool (*Test)(std::string_view);
        const char* Path;
        bool Expected;
    };
    // The rows pin where extra text is tolerated: "/x/REZ/album/open/y" matches with segments on
    // both sides, while "/rez/lobby/open/7" does not. For the prize pass the trailing slash
    // decides, since "/prizepass/goals/" matches and "/prizepass/goals" does not.
    const Case cases[] = {
        {Urls::IsStoreGroup, "/OPEN/ScRaTcHeRs", true},
        {Urls::IsStoreGroup, "/open/scratchers/", false},
        {Urls::IsStoreGroup, "/purchase", true},
        {Urls::IsPrizePassGroup, "/prizepass/goals", false},
        {Urls::IsPrizePassGroup, "/prizepass/goals/", true},
        {Urls::IsRezCollectionGroup, "/x/REZ/album/open/y", true},
        {Urls::IsRezCollectionGroup, "/rez/lobby/open", true},
        {Urls::IsRezCollectionGroup, "/rez/lobby/open/7", false},
        {Urls::IsDmsGroup, "/dazuMaster/open/7", false},
        {Urls::IsDmsGroup, "/DAZUMASTER/lobby/open", true},
        {Urls::IsTournamentGroup, "/tournament/enter", true},
        {Urls::IsTabTransitionGroup, "/eventlobby/open", true},
        {Urls::IsFamiliesGroup, "/families/gamenight/lobby/open", true},
        {Urls::IsAchievements, "/achievements/open", true},
        {Urls::IsPallos, "/pallos/open", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Test(c.Path), c.Expected) << c.Path;

    // A new group predicate should be added to this array as well, so that it is checked against
    // paths that belong to none of the groups.
    bool (*const every[])(std::string_view) = {Urls::IsSurvivorGroup, Urls::IsDmsGroup, Urls::IsZaveVirerGroup,
        Urls::IsNewsFeedGroup, Urls::IsRezCollectionGroup, Urls::IsTournamentGroup, Urls::IsFastPlayGroup,
        Urls::IsPvpWageringGroup, Urls::IsGachaGroup, Urls::IsVanityCollectionGroup, Urls::IsTabTransitionGroup,
        Urls::IsTreeClimbGroup, Urls::IsDailyGiftingGroup, Urls::IsStoreGroup, Urls::IsFamiliesGroup, Urls::IsPallos,
        Urls::IsDailyTeamGoal, Urls::IsPvp, Urls::IsPiggyBank, Urls::IsAchievements, Urls::IsPrizePassGroup};
    for (auto* test : every) {
        // An empty path is the edge case for predicates that search or compare prefixes; it must
        // not count as a match.
        EXPECT_FALSE(test(""));
        EXPECT_FALSE(test(Urls::AbsoluteUrl::Settings::Open));
    }
}

TEST(DeepLinkRequestedEvent, QueryParametersIgnoreCaseAndKeepOnlyNameValuePairs)
{
    // Builds a request from the URI alone, so the test needs neither the fixture nor a running
    // manager.
    const auto parameters = [](const char* uri) { return DeepLinkRequestedEvent {uri}.QueryParameters(); };
    // The piece "b" has no equals sign and is left out, while its neighbour "a=1" is kept.
    EXPECT_EQ(parameters("veo://game/x?a=1&b"), (UriExtensions::QueryParameterMap {{"a", "1"}}));
    // A piece with two equals signs is no name-value pair either, so it is dropped whole instead
    // of being read as "1=2".
    EXPECT_TRUE(parameters("veo://game/x?a=1=2").empty());
    EXPECT_TRUE(parameters("veo://game/x").empty());
    // One link covers several cases: a name in another case, an empty piece between the two
    // ampersands, a repeated name and a fragment that must not end up in the last value.
    const auto named = parameters("veo://game/x?Context=LeanplumMessage&&id=%41&id=7#frag");
    EXPECT_EQ(named.at("context"), "LeanplumMessage");
    EXPECT_EQ(named.at("ID"), "7"); // the later one, not decoded
}

TEST(DeepLinkManager, StartContextComesFromAnExactContextParameter)
{
    EXPECT_EQ(
        DeepLinkManager::GetStartContextFromUrl("veo://game/x?context=LeanplumMessage"), StartContext::Interstitial);
    // "%4D" is an encoded "M", so the value has to be decoded before the comparison. This differs
    // from the request's own QueryParameters, which leaves "%41" as it is.
    EXPECT_EQ(
        DeepLinkManager::GetStartContextFromUrl("veo://game/x?context=leanplum%4Dessage"), StartContext::Interstitial);
    // The value would match, but the name differs in case, and this lookup compares names exactly.
    EXPECT_EQ(DeepLinkManager::GetStartContextFromUrl("veo://game/x?Context=leanplummessage"), StartContext::Random);
    EXPECT_EQ(DeepLinkManager::GetStartContextFromUrl("veo://game/x"), StartContext::Random);
    EXPECT_EQ(DeepLinkManager::GetStartContextFromUrl("veo://game/x?context=leanplummessage&context=other"),
        StartContext::Random);
}

// Covers the list rules without config or fixture, since IsHostInList is static and takes the list
// as text.
TEST(DeepLinkManager, AllowListIsCommaSeparatedExactHosts)
{
    EXPECT_TRUE(DeepLinkManager::IsHostInList("play.google.com", "play.google.com"));
    EXPECT_TRUE(DeepLinkManager::IsHostInList("help.example.org", " play.google.com , HELP.example.org"));
    // A host that merely ends or begins with an allowed name must fail; a suffix or prefix
    // comparison would let these two through.
    EXPECT_FALSE(DeepLinkManager::IsHostInList("evil.play.google.com", "play.google.com"));
    EXPECT_FALSE(DeepLinkManager::IsHostInList("play.google.com.evil", "play.google.com"));
    EXPECT_FALSE(DeepLinkManager::IsHostInList("", ",,"));
}

// Runs the tests against a started manager. The tests that need links to arrive before the start
// use NotificationsFixture directly.
class DeepLinks : public NotificationsFixture {
protected:
    void SetUp() override
    {
        NotificationsFixture::SetUp();
        // Comes after the base SetUp, because Start already reaches for the platform and the event
        // bus.
        Manager = &StartSingleton<DeepLinkManager>();
    }
    DeepLinkManager* Manager = nullptr;
};

// The link table: what each link does when a screen raises it.
TEST_F(DeepLinks, LinkTableAcceptsOwnSchemesAsksBeforeSpendingAndRefusesTheRest)
{
    // Asked means that a question was put and nothing was raised yet; the rows leave the question
    // unanswered.
    enum class Outcome { Raised, Refused, Asked };
    struct Row {
        const char* Link;
        Outcome Expected;
        // Null means the browser must stay untouched, which is checked for the refused and asked
        // rows too.
        const char* OpenedOutside = nullptr;
    };
    const Row table[] = {
        {"veo://game/tournament/lobby/open", Outcome::Raised},
        {"zolt://app/settings/open", Outcome::Raised},
        {"internal://store/open/scratchers", Outcome::Raised},
        {"VEO://game/pallos/open?x=1", Outcome::Raised},
        {"veo://store/open/storeListing?storelistingname=gems", Outcome::Raised},
        {"https://play.google.com/store/apps/details?id=org.example", Outcome::Raised,
            "https://play.google.com/store/apps/details?id=org.example"},
        {"https://www.example.com/login", Outcome::Raised}, // seen by the features, never opened
        {"http://evil.example/redirect?to=https://play.google.com", Outcome::Raised},
        // A browser goes to evil.example: the app store's host after the backslash is a user part.
        {"https://evil.example\\@play.google.com/", Outcome::Raised},
        {"javascript:alert(1)", Outcome::Refused},
        {"file:///etc/passwd", Outcome::Refused},
        {"market://details?id=org.example", Outcome::Refused},
        {"fb12345://authorize?token=x", Outcome::Refused},
        {"veo://game/x y", Outcome::Refused},
        {"not a link", Outcome::Refused},
        {"", Outcome::Refused},
        {"veo://store/purchase?sku=gems", Outcome::Asked},
        {"zolt://store/PURCHASE", Outcome::Asked},
        {"internal://game/tournament/enter?id=7", Outcome::Asked},
        {"veo://game/fastPlay/Enter", Outcome::Asked},
    };
    for (const auto& row : table) {
        // The recorders collect across calls, so they are emptied per row; otherwise Requests[0]
        // would belong to an earlier link.
        Requests.clear();
        Browser->Opened.clear();
        Screens->Questions.clear();
        // An explicit DeepLink context is passed so that the check below also shows it arriving
        // unchanged.
        Manager->RaiseDeepLink(row.Link, StartContext::DeepLink);
        const bool raised = !Requests.empty();
        EXPECT_EQ(raised, row.Expected == Outcome::Raised) << row.Link;
        EXPECT_EQ(Screens->Questions.size(), row.Expected == Outcome::Asked ? 1U : 0U) << row.Link;
        if (raised) {
            EXPECT_EQ(Requests[0].Uri, row.Link);
            EXPECT_EQ(Requests[0].StartContext, StartContext::DeepLink);
        }
        EXPECT_EQ(Browser->Opened,
            row.OpenedOutside ? std::vector<std::string> {row.OpenedOutside} : std::vector<std::string> {})
            << row.Link;
    }
    EXPECT_GE(Warnings("not allowed"), 3U);
}

TEST_F(DeepLinks, ASpendLinkIsRaisedOnlyOnceThePlayerSaysYes)
{
    // Two questions are left open together, to show that an answer affects just the link it was
    // asked for.
    Manager->RaiseDeepLink("veo://store/purchase?sku=gems", StartContext::Random);
    Manager->RaiseDeepLink("veo://game/tournament/enter?id=7", StartContext::Random);
    ASSERT_EQ(Screens->Questions.size(), 2U);
    EXPECT_TRUE(Requests.empty());

    // Declining uses up the first question and raises nothing.
    Screens->Questions[0](false);
    EXPECT_TRUE(Requests.empty());
    Screens->Questions[1](true);
    Screens->Questions[1](true); // only the first answer counts
    // One entry proves both points: the declined purchase is missing, and the doubled yes raised
    // the tournament link once.
    EXPECT_EQ(RequestedUris(), std::vector<std::string> {"veo://game/tournament/enter?id=7"});

    // With nobody to ask, a spend link is refused.
    CommonServiceFactory::Unregister<IDeepLinkScreens>();
    Manager->RaiseDeepLink("veo://store/purchase?sku=gems", StartContext::Random);
    // Still the one request from before, so the refused link added nothing.
    EXPECT_EQ(Requests.size(), 1U);
    EXPECT_EQ(Warnings("nobody can ask the player"), 1U);
}

TEST_F(DeepLinks, TheManagerAnswersItsOwnLinksWhateverTheScheme)
{
    // The three links differ in scheme and in the case of the path, yet must lead to the same
    // overlay, because the handler looks at host and path.
    for (const char* link : {"veo://game/newGame/open", "zolt://game/NEWGAME/open", "internal://game/newGame/open"})
        Manager->RaiseDeepLink(link, StartContext::Random);
    EXPECT_EQ(Screens->NewGameOverlaysShown, 3);
    // The manager answers an overlay link from the callback it hands to ShowNewGameOverlay, so
    // three answers also show that the callback was run for each link.
    ASSERT_EQ(Answers.size(), 3U);
    // This is the true that the manager's Answer helper passes as second value of the event.
    EXPECT_TRUE(Answers[0].PopNewsFeedIfOnTop);
    EXPECT_EQ(Answers[1].EventRequested.Uri, "zolt://game/NEWGAME/open");

    Answers.clear();
    // This call skips RaiseDeepLink but still goes over the bus, so the manager's own handler
    // opens the screen and answers.
    DeepLinkManager::RaiseAchievementsDeeplinkUrl();
    EXPECT_EQ(Screens->AchievementsOpened, 1);
    ASSERT_EQ(Requests.back().Uri, "internal://game/achievements/open");
    EXPECT_EQ(Requests.back().StartContext, StartContext::DeepLink);
    EXPECT_EQ(Answers.size(), 1U);

    // The app store's page is opened outside once and answered; another web link is not answered.
    Answers.clear();
    Manager->RaiseDeepLink("https://play.google.com/store", StartContext::Random);
    Manager->RaiseDeepLink("https://www.example.com/", StartContext::Random);
    // The second link is raised like the first, but its host is refused, so it appears neither in
    // the browser nor among the answers.
    EXPECT_EQ(Browser->Opened, std::vector<std::string> {"https://play.google.com/store"});
    EXPECT_EQ(Answers.size(), 1U);

    // The start context of a Random link comes from its query; a given one is kept.
    Manager->RaiseDeepLink("veo://game/x?context=LeanplumMessage", StartContext::Random);
    EXPECT_EQ(Requests.back().StartContext, StartContext::Interstitial);
    Manager->RaiseDeepLink("veo://game/x?context=LeanplumMessage", StartContext::DeepLink);
    EXPECT_EQ(Requests.back().StartContext, StartContext::DeepLink);
}

// Sends one link through RaiseDeepLink and one through the platform, since the platform path also
// leaves a breadcrumb that has to be free of the query.
TEST_F(DeepLinks, LinksAreLoggedWithoutTheirQuery)
{
    Manager->RaiseDeepLink("veo://account/recover?s=secret-token", StartContext::Random);
    PellidorPlatform::Instance().HandleNativeOpenUrl("veo://game/x?s=another-secret");
    for (const auto& entry : Console().Entries())
        EXPECT_EQ(entry.Message.find("secret"), std::string::npos) << entry.Message;
    // Breadcrumbs go to the native side instead of the console, so they are searched separately.
    for (const auto& call : Native->CallsNamed("LeaveErrorReportingBreadcrumb"))
        EXPECT_EQ(call.Arguments[0].find("secret"), std::string::npos) << call.Arguments[0];
    // Scheme, host and path must survive the cut; logging nothing at all would pass the loops
    // above but fail here.
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Log, "Raising DeepLink request for [veo://account/recover]"), 1U);
}

// An outside link before login waits for the player and the lobby, then shows the spinner and raises the
// request; an answer for it closes the spinner at once; a second link that arrived meanwhile goes next.
TEST_F(DeepLinks, OutsideLinksWaitForThePlayerOneAtATimeWithTheSpinner)
{
    ReadyToPlay = false;
    auto& platform = PellidorPlatform::Instance();
    platform.HandleNativeOpenUrl("veo://game/tournament/lobby/open?context=LeanplumMessage");
    platform.HandleNativeOpenUrl("veo://game/pallos/open");
    // True although nothing has been raised yet, because the flag is set before the wait for the
    // player.
    EXPECT_TRUE(Manager->HasProcessedNotificationDeeplink());
    // Thirty seconds is well inside ReadyTimeoutSeconds, so the link has to be waiting still, not
    // dropped.
    AdvanceTime(30);
    EXPECT_TRUE(Requests.empty());
    // Two links came in, but the first has left the queue and is being handled, so one is counted.
    EXPECT_EQ(Manager->PendingLinkCount(), 1U);
    EXPECT_EQ(Screens->SpinnersShown, 0);

    ReadyToPlay = true;
    // One frame is enough, as the wait looks at the readiness condition again while frames pass.
    StepFrames(1);
    ASSERT_EQ(RequestedUris(), std::vector<std::string> {"veo://game/tournament/lobby/open?context=LeanplumMessage"});
    EXPECT_EQ(Requests[0].StartContext, StartContext::Interstitial);
    EXPECT_TRUE(Screens->SpinnerShowing);

    // An answer for another link leaves the spinner; the awaited link's answer closes it.
    DomainEvents::Raise(DeepLinkAnsweredEvent {{"veo://game/other"}, true});
    EXPECT_TRUE(Screens->SpinnerShowing);
    DomainEvents::Raise(DeepLinkAnsweredEvent {Requests[0], true});
    EXPECT_FALSE(Screens->SpinnerShowing);
    // The answer closes the spinner but does not start the next link, which has to wait until the
    // first one's time is over.
    EXPECT_EQ(Requests.size(), 1U);

    // The second link goes once the first one's five seconds are over; nobody answers it, so its
    // spinner closes after five seconds.
    AdvanceTime(DeepLinkManager::SpinnerSeconds + 0.1);
    ASSERT_EQ(Requests.size(), 2U);
    EXPECT_EQ(Requests[1].Uri, "veo://game/pallos/open");
    EXPECT_TRUE(Screens->SpinnerShowing);
    AdvanceTime(DeepLinkManager::SpinnerSeconds + 0.1);
    EXPECT_FALSE(Screens->SpinnerShowing);
    EXPECT_EQ(Screens->SpinnersShown, 2);
    // Equal counts show that the first spinner, closed by its answer, was not hidden again when
    // its timer ran out.
    EXPECT_EQ(Screens->SpinnersHidden, 2);
}

// Uses the plain fixture so that the manager is not running yet when the two links arrive and the
// platform has to hold them.
TEST_F(NotificationsFixture, LinksThatArriveBeforeTheManagerStartsAreTakenInWhenItStarts)
{
    auto& platform = PellidorPlatform::Instance();
    platform.HandleNativeOpenUrl("veo://game/newGame/open");
    platform.HandleNativeOpenUrl("veo://game/pallos/open");
    StartSingleton<DeepLinkManager>();
    // Both held links are handed over at the start, but the second has to queue behind the first
    // one's SpinnerSeconds.
    EXPECT_EQ(RequestedUris(), std::vector<std::string> {"veo://game/newGame/open"});
    AdvanceTime(DeepLinkManager::SpinnerSeconds + 0.1);
    EXPECT_EQ(RequestedUris(), (std::vector<std::string> {"veo://game/newGame/open", "veo://game/pallos/open"}));
    // The platform must not keep links it has delivered, or they would be handled twice.
    EXPECT_TRUE(platform.PendingDeepLinkRequests().empty());

    // A link of another scheme from outside is refused at once, without the spinner.
    AdvanceTime(DeepLinkManager::SpinnerSeconds + 0.1);
    platform.HandleNativeOpenUrl("intent://evil/open");
    EXPECT_EQ(Warnings("scheme is not the game's own"), 1U);
    // The two spinners belong to the earlier links; the refused one added none.
    EXPECT_EQ(Screens->SpinnersShown, 2);
    EXPECT_FALSE(Screens->SpinnerShowing);
}

TEST_F(DeepLinks, AnOutsideLinkThatWaitsTooLongIsDroppedAndTheNextOneStillGoes)
{
    ReadyToPlay = false;
    auto& platform = PellidorPlatform::Instance();
    platform.HandleNativeOpenUrl("veo://game/tournament/lobby/open");
    // The first link has now waited 110 of its 120 seconds when the second one arrives.
    AdvanceTime(DeepLinkManager::ReadyTimeoutSeconds - 10);
    platform.HandleNativeOpenUrl("veo://game/pallos/open");
    // At 121 seconds the first link is dropped. The second begins its own wait at that point, so
    // its limit is counted from there and not from its arrival.
    AdvanceTime(11);
    EXPECT_EQ(Warnings("not ready to play within"), 1U);
    EXPECT_TRUE(Requests.empty());

    ReadyToPlay = true;
    StepFrames(1);
    EXPECT_EQ(RequestedUris(), std::vector<std::string> {"veo://game/pallos/open"});

    // Links beyond the waiting room are dropped with a warning.
    ReadyToPlay = false;
    // Lets the previous link finish its spinner time, so the routine is idle and the count below
    // starts from an empty queue.
    AdvanceTime(DeepLinkManager::SpinnerSeconds + 0.1);
    // The index runs from 0 to 17, which makes 18 links: one is taken up for handling, 16 fill the
    // queue and the last is dropped, hence the single warning.
    for (std::size_t i = 0; i <= DeepLinkManager::MaxPendingLinks + 1; ++i)
        platform.HandleNativeOpenUrl("veo://game/x" + std::to_string(i));
    EXPECT_EQ(Manager->PendingLinkCount(), DeepLinkManager::MaxPendingLinks);
    EXPECT_EQ(Warnings("links are already waiting"), 1U);
}

// Walks through the three outcomes of an app-open link: tracked, no "from" parameter, and no
// tracker registered. Each ends before the spinner and the bus are reached.
TEST_F(DeepLinks, AMessengerAppOpenIsTrackedAndRaisesNothing)
{
    struct Tracker final : IMessengerAppOpenTracker {
        int Tracked = 0;
        void TrackAppOpenFromImessage() override { ++Tracked; }
    };
    // The test keeps its own shared pointer, so the counter can still be read after the tracker is
    // unregistered.
    auto tracker = std::make_shared<Tracker>();
    CommonServiceFactory::Register<IMessengerAppOpenTracker>(tracker);
    auto& platform = PellidorPlatform::Instance();
    platform.HandleNativeOpenUrl("veo://app/open?from=IMESSAGEAPP");
    // Matches the app-open path despite its capitals, but has no query, so it ends in the warning
    // about the missing parameter.
    platform.HandleNativeOpenUrl("veo://app/OPEN");
    StepFrames(2);
    CommonServiceFactory::Unregister<IMessengerAppOpenTracker>();
    platform.HandleNativeOpenUrl("veo://app/open?from=imessageApp");
    StepFrames(2);
    // Stays at one: the third link names the right sender but arrives when no tracker is
    // registered.
    EXPECT_EQ(tracker->Tracked, 1);
    EXPECT_EQ(Warnings("no 'from' param"), 1U);
    EXPECT_EQ(Warnings("Ruvo Analytics service not ready"), 1U);
    EXPECT_TRUE(Requests.empty());
    EXPECT_EQ(Screens->SpinnersShown, 0);
}

} // namespace
} // namespace ruvo
