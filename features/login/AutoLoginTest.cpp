/*
 * Tests automatic login from the login screen: what a look-up of matched accounts offers, how the
 * list is sorted, and what accepting or declining the question about a single account does. Each
 * test sets the server's canned answer first, since loading the screen already runs a look-up, and
 * then steps frames or time until the answer has arrived. The results are read from what the
 * fixture recorded: the alerts raised, the login-flow events, the view on top and the number of
 * busy indications still open.
 */
#include "features/login/AutoLoginItemViewModel.h"
#include "features/login/LoginTestSupport.h"

#include "core/common/errors/Errors.h"
#include "services/app/AutomationConfigProvider.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/shell/Preloader.h"

#include <gtest/gtest.h>

namespace ruvo::ui::logintest {
namespace {

using Strings = std::vector<std::string>;

// What the look-up offers, by what the server matched, where the look-up came from and what happened meanwhile.
struct LookUpCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    int Matches;
    // True presses the button for other login options; false runs the look-up as the screen does
    // by itself.
    bool FromButton;
    bool GuestPressedMeanwhile;
    bool AutomationConfigured;
    // What shows: "question" (the welcome-back alert), "list", or "" (nothing).
    std::string Shows;
    // The expected login-flow events, with type, action and error code as their first three parts.
    // Not compared when a guest login was pressed, because the recording is cleared in the middle
    // of that case.
    Strings Flow;
};

class AutoLoginLookUpTest : public LoginFixture, public ::testing::WithParamInterface<LookUpCase> {
protected:
    void TearDown() override
    {
        // The address is static, so it is cleared or it would silence the look-ups of later tests
        // too.
        AutomationConfigProvider::AutomationConfigUrl.clear();
        LoginFixture::TearDown();
    }
};

TEST_P(AutoLoginLookUpTest, OffersWhatTheServerMatched)
{
    const auto& c = GetParam();
    std::vector<std::shared_ptr<AutoLoginMatchedUserDto>> matches;
    // The index also serves as the account's age, so two matches get the ids 100 and 101 and the
    // second is the older.
    for (int i = 0; i < c.Matches; ++i)
        matches.push_back(Match(100 + i, "Old" + std::to_string(i), i));
    if (c.AutomationConfigured)
        AutomationConfigProvider::AutomationConfigUrl = "https://automation.test.invalid/config";
    // The first look-up (when the screen loads) finds nothing; the case's look-up finds the matches.
    auto& login = LoadAndPresent();
    ASSERT_TRUE(login.IsInteractable());
    // Drops what loading recorded, so only the case's own look-up is compared.
    Flow.clear();
    Http->Set("me/sessions/autologin", Matches(matches));
    if (c.FromButton) {
        login.PressedOtherLoginOptions();
    } else {
        login.ShowAutoLoginOptions(false);
    }
    if (c.GuestPressedMeanwhile) {
        // The creation of the guest is refused, so the screen is expected to be interactable again
        // at the end although a login was begun.
        Http->Set("users", Refused(Errors::General::ServiceUnavailable()));
        login.LoginAsGuest();
        // The guest attempt leaves events and alerts of its own; what is recorded from here on
        // belongs to the late answer.
        Flow.clear();
        Alerts.clear();
        // The look-up's answer comes while the creation is still underway.
        Frames(8);
    }
    Exchange();
    StepFrames(3);

    std::string shows;
    if (Top() == login.AutoLoginViewModel())
        shows = "list";
    // Looks for the title's beginning only, since the account's name follows it. A question found
    // here overrides a list found above.
    for (const auto& alert : Alerts)
        if (alert.Title.rfind("Welcome back", 0) == 0)
            shows = "question";
    EXPECT_EQ(shows, c.Shows);
    if (!c.GuestPressedMeanwhile) {
        EXPECT_EQ(Flow, c.Flow);
    }
    EXPECT_TRUE(login.IsInteractable());
    EXPECT_EQ(OpenBusyIndications(), 0) << "the reservation ended";
    if (shows == "list") {
        EXPECT_EQ(login.AutoLoginAccountList().size(), static_cast<std::size_t>(c.Matches));
    }
}

// The origin matters as much as the number. One match found automatically asks a question, while
// the button opens the list even for one; with no match the button still opens an empty list,
// whereas the automatic look-up shows nothing. Neither of the two empty results reports an event.
INSTANTIATE_TEST_SUITE_P(Cases, AutoLoginLookUpTest,
    ::testing::Values(
        LookUpCase {"OneFoundAutomatically", 1, false, false, false, "question", {"autologin/seen/0/initial"}},
        LookUpCase {"OneFromTheButton", 1, true, false, false, "list", {"autologin/pressed_button/0/initial"}},
        LookUpCase {"TwoFoundAutomatically", 2, false, false, false, "list", {"autologin/seen/0/initial"}},
        LookUpCase {"NoneAutomatically", 0, false, false, false, "", {}},
        LookUpCase {"NoneFromTheButton", 0, true, false, false, "list", {}},
        LookUpCase {"GuestAlreadyPressed", 1, false, true, false, "", {}},
        LookUpCase {"AutomationConfigured", 1, false, false, true, "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The server sends the ages 5, 0 and 2, which is neither ascending nor descending, so the expected
// order proves that the screen sorts.
TEST_F(LoginFixture, TheListHoldsTheAccountsNewestFirst)
{
    Http->Set("me/sessions/autologin", Matches({Match(1, "Older", 5), Match(2, "Newest", 0), Match(3, "Middle", 2)}));
    auto& login = LoadAndPresent();
    StepFrames(3);
    ASSERT_EQ(Top(), login.AutoLoginViewModel());
    Strings names;
    for (const auto& account : login.AutoLoginAccountList())
        names.push_back(account->UserInfo->Name.value_or(""));
    EXPECT_EQ(names, (Strings {"Newest", "Middle", "Older"}));
}

class SingleAccountQuestionTest : public LoginFixture {
protected:
    // Brings the screen to the question by way of the look-up made on loading. It checks with
    // EXPECT because ASSERT needs a function returning void. The flow is cleared last, so the
    // tests see only what follows the player's answer.
    LoginViewModelVeo& Asked()
    {
        Http->Set("me/sessions/autologin", Matches({Match(77, "Returning", 1)}));
        auto& login = LoadAndPresent();
        StepFrames(3);
        EXPECT_EQ(Alerts.size(), 1U);
        EXPECT_EQ(Alerts.back().Title, "Welcome back, Returning");
        EXPECT_EQ(Alerts.back().Message,
            "Looks like you have previously used this device to play Orvanta games.  Would you like to log in as "
            "Returning?");
        Flow.clear();
        return login;
    }
};

TEST_F(SingleAccountQuestionTest, AcceptingLogsIntoTheAccountAndLetsThePlayerIn)
{
    auto& login = Asked();
    auto accept = Alerts.back().OnAccept; // a copy: the call may raise alerts of its own
    accept();
    Exchange();
    ASSERT_TRUE(Users().IsLoggedIn());
    EXPECT_EQ(Users().User()->Id, 77);
    EXPECT_TRUE(login.IsWaitingForLobby()) << "the login event dismissed the screen into the lobby wait";
    // Long enough to outlast the wait for the lobby. The flow event and the main menu are checked
    // only now because the login's answer is held until that wait is over.
    AdvanceTime(10.5);
    EXPECT_EQ(Flow, (Strings {"autologin/logged_in/0/initial"}));
    EXPECT_EQ(OpenBusyIndications(), 0);
    EXPECT_EQ(Top(), MainMenu);
}

TEST_F(SingleAccountQuestionTest, DecliningLeavesTheScreenInteractableAndSaysSo)
{
    auto& login = Asked();
    // Asserted first, because calling an empty function would throw instead of failing with a
    // clear message.
    ASSERT_TRUE(Alerts.back().OnDismiss);
    auto decline = Alerts.back().OnDismiss;
    decline();
    Exchange();
    EXPECT_FALSE(Users().IsLoggedIn());
    EXPECT_TRUE(login.IsInteractable());
    EXPECT_EQ(Flow, (Strings {"autologin/dismissed/0/initial"}));
    EXPECT_EQ(Top(), &login);
}

TEST_F(SingleAccountQuestionTest, AnAcceptedAutoLoginHoldsThePreloaderOnlyUntilItsAnswer)
{
    auto& preloaderObject = World().CreateGameObject("Preloader");
    auto& preloader = preloaderObject.AddComponent<shell::PreloaderViewModel>();
    StepFrames(1);
    auto& login = Asked();
    (void)login;
    // The account's login is refused: the service answers at once that another login has begun.
    Users().SetStartedLogin(true);
    auto accept = Alerts.back().OnAccept; // a copy: the call may raise alerts of its own
    accept();
    StepFrames(2);
    Users().SetStartedLogin(false);
    EXPECT_FALSE(preloader.PauseDisplay) << "a failed auto-login releases the pause at its answer";
    // The action is still logged_in; the failure shows only in the error code, the third part.
    EXPECT_EQ(Flow, (Strings {"autologin/logged_in/19005/initial"}));
    EXPECT_EQ(OpenBusyIndications(), 0);
}

// An accepted login holds the preloader while its answer waits for the lobby; a screen that goes lets it go.
TEST_F(SingleAccountQuestionTest, TheAutoLoginPauseOfThePreloaderEndsWhenTheScreenGoes)
{
    auto& preloader = World().CreateGameObject("Preloader").AddComponent<shell::PreloaderViewModel>();
    StepFrames(1);
    auto& login = Asked();
    auto accept = Alerts.back().OnAccept;
    accept();
    StepFrames(2);
    ASSERT_TRUE(login.IsWaitingForLobby());
    EXPECT_TRUE(preloader.PauseDisplay) << "held while the answer waits for the lobby";
    // The screen goes while the login's answer is still outstanding, so the pause has to end
    // through its destruction and not through that answer.
    World().Destroy(&login.GetGameObject());
    StepFrames(2);
    EXPECT_FALSE(preloader.PauseDisplay);
    AdvanceTime(11);
    EXPECT_EQ(OpenBusyIndications(), 0) << "the gone screen's busy indications still end";
}

} // namespace
} // namespace ruvo::ui::logintest
