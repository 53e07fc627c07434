/*
 * Drives a loaded login screen against scripted HTTP replies and a clock moved by hand, then
 * checks what the player sees, what was sent and which steps were announced. A typical test loads
 * and presents the screen, registers the reply for a route, calls a command and runs Exchange so
 * that the answer arrives. A reply has to be registered before the exchange that needs it. Alerts,
 * flow steps, user-name records and requests pile up during a test, so a test interested in one
 * part clears the record or notes the request count first.
 */
#include "features/login/LoginTestSupport.h"

#include "core/common/errors/Errors.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "features/tutorial/TutorialEvents.h"
#include "testing/WireByKey.h"

#include <gtest/gtest.h>

namespace ruvo::ui::logintest {
namespace {

using Strings = std::vector<std::string>;

class LoginScreenTest : public LoginFixture {
protected:
    // The requests sent to the route since the first `from` requests.
    std::vector<const ScriptedHttp::Sent*> SentSince(std::size_t from, const std::string& route) const
    {
        // The result points at the logged requests instead of copying them, so read it before
        // anything else is sent, as a growing log may move its entries.
        std::vector<const ScriptedHttp::Sent*> found;
        const auto& all = Http->Requests();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].Route == route)
                found.push_back(&all[i]);
        return found;
    }
    // The level is ignored and a partial match is enough, so a secret counts as logged even inside
    // a longer message at the lowest level.
    bool Logged(const std::string& text) const
    {
        for (const auto& [level, message] : Logs->Entries())
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// A new player taps the guest button: the account is made, the scripted first game's place is taken by the
// user-name dialog, the chosen name is sent, and the screen lets the player in after the lobby wait, which a lobby
// that never reports ready ends after 10 s.
TEST_F(LoginScreenTest, AGuestGoesThroughTheUserNameDialogToTheLobbyWait)
{
    auto& login = LoadAndPresent();
    ASSERT_TRUE(login.IsReadyToShow());
    ASSERT_EQ(Top(), &login);

    // The name given here comes back twice below: as the dialog's placeholder and in the record of
    // the prompt being seen.
    auto guest = accounttest::Account(31, testing::TestSecrets::SessionToken, true);
    guest->Name = "Guest4711";
    Http->Set("users", Reply(guest));
    login.LoginAsGuest();
    Exchange();
    ASSERT_EQ(Top(), login.UsernameViewModel()) << "the new player is asked for a name";
    EXPECT_EQ(login.UsernamePlaceholder(), "Guest4711");
    EXPECT_TRUE(AuthenticationManager::Instance()->IsLoggedInAsGuest());
    // The whole list is compared: the critical section was switched on once and has not been
    // switched off while the dialog is open.
    EXPECT_EQ(CriticalSection, (std::vector<bool> {true}));

    Http->Set("me/profile", accounttest::Done());
    // The surrounding blanks are deliberate: the request must carry the trimmed name in both of
    // its name fields.
    login.SetUsername("  Ruvolino ");
    login.UpdateUsername();
    Exchange();
    const auto update = testing::ValueOf<UserUpdateRequest>(BodyOf(SentTo("me/profile")));
    EXPECT_EQ(update.Name, "Ruvolino");
    EXPECT_EQ(update.DisplayName, "Ruvolino");
    ASSERT_TRUE(update.Password.has_value()) << "a guest is given a password with its name";
    EXPECT_EQ(update.Password->size(), 32U);
    EXPECT_EQ(update.Password->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(login.IsWaitingForLobby());
    EXPECT_FALSE(login.IsDismissible());

    // 9.5 s is still inside the wait and the further 0.7 s makes 10.2 s, just past its end, so the
    // two checks enclose the 10 s limit.
    AdvanceTime(9.5);
    EXPECT_TRUE(login.IsWaitingForLobby()) << "the wait lasts 10 s";
    EXPECT_EQ(OpenBusyIndications(), 1);
    AdvanceTime(0.7);
    // The screen is looked up again instead of using the login reference, because it may be gone
    // once the wait has ended. For the same reason nothing below touches login.
    EXPECT_FALSE(LoginViewModelVeo::CurrentVeo() && LoginViewModelVeo::CurrentVeo()->IsWaitingForLobby());
    EXPECT_EQ(Top(), MainMenu) << "the screen made way for the main menu";
    EXPECT_EQ(OpenBusyIndications(), 0);
    EXPECT_TRUE(AuthenticationManager::Instance()->HasCompletedLogin);

    // Each entry reads login type, action, error code, and whether nobody was logged in. Viewing
    // the screen has no type, hence the leading slash. Creating the account still counts as
    // initial, although the guest is logged in by the time it is recorded.
    EXPECT_EQ(Flow,
        (Strings {
            "/view_login_screen/0/initial", "guest/pressed_button/0/initial", "guest/created_account/0/initial"}));
    EXPECT_EQ(Names, (Strings {"seen_prompt/Guest4711/0/default", "select_username/Ruvolino/0/chosen"}));
    EXPECT_TRUE(Alerts.empty());
}

TEST_F(LoginScreenTest, AGuestButtonPressedByTheGuestOnlyClosesTheScreen)
{
    // Load without presenting, because the guest must be logged in before the screen is presented
    // and because this test passes its own dismiss callback to Present.
    auto& login = Load();
    StartWith(accounttest::Account(3, testing::TestSecrets::SessionToken, true));
    AuthenticationManager::Instance()->SetGuestLogin(true);
    int dismissed = 0;
    login.Present(
        nullptr, {}, [&] { ++dismissed; }, true);
    StepFrames(3);
    ASSERT_EQ(Top(), &login);
    login.LoginAsGuest();
    Exchange();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Http->CountFor("users"), 0U) << "no account is made";
    // The critical section is only released on this path; it is never taken, since no new player
    // is being guided.
    EXPECT_EQ(CriticalSection, (std::vector<bool> {false}));
}

TEST_F(LoginScreenTest, AFailedGuestCreationShowsTheServerMessageAndEndsItsBusyIndication)
{
    auto& login = LoadAndPresent();
    Http->Set("users", Refused(Errors::General::ServiceUnavailable()));
    login.LoginAsGuest();
    Exchange();
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Title, "Oooops...");
    EXPECT_EQ(Alerts[0].Message, Errors::General::ServiceUnavailable()->Message.value_or(""));
    EXPECT_EQ(OpenBusyIndications(), 0);
    EXPECT_EQ(Flow.back(),
        "guest/created_account/" + std::to_string(Errors::General::ServiceUnavailable()->ErrorCode) + "/initial");
    EXPECT_FALSE(login.IsGuestLoginInProgress());
}

// The user-name dialog's refusals: locally by length (no request), and by the server's codes.
TEST_F(LoginScreenTest, UserNameRefusalsShowTheirAlertsAndReportTheirCodes)
{
    // An empty ServerError means the name must be refused before anything is sent: 3 characters is
    // one too few and 21 one too many. The name in use has to stay last, because the checks after
    // the loop read the field as that case leaves it.
    const struct {
        const char* Typed;
        std::optional<ErrorPtr> ServerError;
        const char* Message;
        std::string Reported;
    } cases[] = {
        {"abc", std::nullopt, "Username must be between 4 and 20 characters.", "select_username/abc/-9999/chosen"},
        {"abcdefghijklmnopqrstu", std::nullopt, "Username must be between 4 and 20 characters.",
            "select_username/abcdefghijklmnopqrstu/-9999/chosen"},
        {"Rude Name", Errors::Users::InvalidUsername(), "Please pick a different username and try again.",
            "select_username/Rude Name/2003/chosen"},
        {"Taken Name", Errors::Users::UsernameInUse(),
            "This username is already in use.\nPlease pick a different\nusername and try again.",
            "select_username/Taken Name/2001/chosen"},
    };
    auto& login = LoadAndPresent();
    auto user = accounttest::Account(8, testing::TestSecrets::SessionToken);
    user->Name = "Player8";
    StartWith(user);
    for (const auto& c : cases) {
        Alerts.clear();
        Names.clear();
        // The request log is not cleared between cases, so only requests from this index on belong
        // to the current one.
        const auto from = Http->Requests().size();
        if (c.ServerError)
            Http->Set("me/profile", Refused(*c.ServerError));
        login.SetUsername(c.Typed);
        login.UpdateUsername();
        Exchange();
        EXPECT_EQ(SentSince(from, "me/profile").size(), c.ServerError ? 1U : 0U) << c.Typed;
        EXPECT_EQ(AlertMessages(), (Strings {c.Message})) << c.Typed;
        EXPECT_EQ(Names, (Strings {c.Reported})) << c.Typed;
        EXPECT_EQ(OpenBusyIndications(), 0) << c.Typed;
    }
    EXPECT_EQ(login.Username(), "") << "a name in use is cleared";
    EXPECT_EQ(login.UsernamePlaceholder(), "Player8") << "and the current name proposed again";
}

// A name equal to the current one needs no update, and it is reported as default with code 0,
// where a typed name is reported as chosen.
TEST_F(LoginScreenTest, KeepingTheProposedNameCompletesTheLoginWithoutARequest)
{
    auto& login = LoadAndPresent();
    auto user = accounttest::Account(8, testing::TestSecrets::SessionToken);
    user->Name = "Player8";
    StartWith(user);
    login.SetUsername("Player8");
    login.UpdateUsername();
    Exchange();
    EXPECT_EQ(Http->CountFor("me/profile"), 0U);
    EXPECT_TRUE(login.HasCompletedLogin());
    EXPECT_EQ(Names, (Strings {"select_username/Player8/0/default"}));
}

// E-mail sign-in refusals from a guest account: each code has its message; the device always ends in the same
// guest, and the screen is not dismissed a second time.
struct SwitchCase {
    ErrorPtr Error;
    const char* Message;
};

class GuestSwitchTest : public LoginScreenTest, public ::testing::WithParamInterface<SwitchCase> { };

// Runs the whole switch: the guest first receives a temporary password, the sign-in to the other
// account is refused, and a second login with that password brings the guest back. The return is
// silent: one alert and one flow step, both about the refusal.
TEST_P(GuestSwitchTest, AFailedSwitchFromAGuestEndsInTheSameGuestWithTheMessageOfItsCode)
{
    const auto& c = GetParam();
    auto& login = LoadAndPresent();
    auto guest = accounttest::Account(40, testing::TestSecrets::SessionToken, true);
    // The return login needs the guest's own address, so the account must have one before the
    // switch starts.
    guest->Email = "guest40@guests.invalid";
    StartWith(guest);
    AuthenticationManager::Instance()->SetGuestLogin(true);
    Flow.clear();
    const auto from = Http->Requests().size();
    Http->Set("me/profile", accounttest::Done());
    // This route is asked twice: the refusal answers the sign-in and the guest's account answers
    // the return login, so the order of these two lines matters.
    Http->Set("me/sessions", Refused(c.Error));
    Http->On("me/sessions", Reply(guest));
    login.SetEmailAddress("  player@example.com ");
    login.SetPassword("secret12");
    login.SubmitLogin();
    Exchange();

    const auto code = std::to_string(c.Error->ErrorCode);
    ASSERT_TRUE(Users().IsLoggedIn());
    EXPECT_EQ(Users().User()->Id, 40);
    EXPECT_TRUE(AuthenticationManager::Instance()->IsLoggedInAsGuest());
    EXPECT_EQ(AlertMessages(), (Strings {c.Message}));
    EXPECT_EQ(Flow, (Strings {"email/logged_in/" + code + "/later"}));
    EXPECT_EQ(OpenBusyIndications(), 0);
    EXPECT_TRUE(Stack->IsViewInStack(&login)) << "the return to the guest does not dismiss the screen";
    EXPECT_FALSE(login.HoldsGuestReturnTicket()) << "the temporary password is dropped";

    // The guest was given the temporary password first, and the return login used it with the guest's address.
    const auto updates = SentSince(from, "me/profile");
    ASSERT_EQ(updates.size(), 1U);
    const auto update = testing::ValueOf<UserUpdateRequest>(BodyOf(*updates[0]));
    ASSERT_TRUE(update.Password.has_value());
    EXPECT_EQ(update.Password->size(), 32U);
    std::vector<UserLoginRequest> logins;
    for (const auto* sent : SentSince(from, "me/sessions"))
        logins.push_back(testing::ValueOf<UserLoginRequest>(BodyOf(*sent)));
    ASSERT_EQ(logins.size(), 2U);
    EXPECT_EQ(logins[0].Email, "player@example.com") << "the address is sent trimmed";
    EXPECT_EQ(logins[1].Email, "guest40@guests.invalid");
    EXPECT_EQ(logins[1].Password, update.Password);
    EXPECT_FALSE(Logged(*update.Password)) << "the temporary password is never logged";
}

// The last two codes share one text, so the alert alone does not tell them apart; the flow step
// checked in the test carries the code.
INSTANTIATE_TEST_SUITE_P(Codes, GuestSwitchTest,
    ::testing::Values(SwitchCase {Errors::Users::InvalidEmailAddress(), "Please enter a valid email address."},
        SwitchCase {Errors::Sessions::InvalidLogin(), "Please enter a valid email address and password."},
        SwitchCase {Errors::Users::EmailInUse(), "Your password is incorrect."},
        SwitchCase {Errors::General::ServiceUnavailable(), "Your password is incorrect."}));

TEST_F(LoginScreenTest, APasswordOutsideTheRuleIsRefusedBeforeAnythingIsSent)
{
    auto& login = LoadAndPresent();
    login.SetEmailAddress("player@example.com");
    // Each entry breaks one part of the rule: 5 characters, 17 characters, and 7 characters with a
    // space. The alert is expected before any exchange, so the check must answer at once.
    for (const char* password : {"abcde", "abcdefghijklmnopq", "abc def"}) {
        Alerts.clear();
        login.SetPassword(password);
        login.SubmitLogin();
        EXPECT_EQ(
            AlertMessages(), (Strings {"Password must be between 6 and 16 characters, and may not contain spaces."}))
            << password;
        EXPECT_FALSE(login.IsPasswordValid());
        EXPECT_TRUE(login.HasAttemptedPassword());
    }
    // Gives a request sent by mistake the chance to go out, so that the zero count below means
    // something.
    Exchange();
    EXPECT_EQ(Http->CountFor("me/sessions"), 0U);
    EXPECT_EQ(OpenBusyIndications(), 0);
}

TEST_F(LoginScreenTest, APlainEmailLoginRefusalShowsItsMessageAndMarksThePasswordAttempted)
{
    auto& login = LoadAndPresent();
    login.SetEmailAddress("player@example.com");
    login.SetPassword("secret12");
    Http->Set("me/sessions", Refused(Errors::Sessions::InvalidLogin()));
    login.SubmitLogin();
    Exchange();
    EXPECT_EQ(AlertMessages(), (Strings {"Please enter a valid email address and password."}));
    // Valid refers to the local length and space rule only; a refusal by the server leaves it
    // true.
    EXPECT_TRUE(login.IsPasswordValid());
    EXPECT_TRUE(login.HasAttemptedPassword());
    EXPECT_EQ(Flow.back(), "email/logged_in/4001/initial");
    EXPECT_EQ(OpenBusyIndications(), 0);
}

// The back key, on the fake clock: the exit question comes 0.1 s after the key; a second key within 1.5 s of
// declining it shows nothing, a key after that asks again.
TEST_F(LoginScreenTest, TheBackKeyAsksToExitAndRestsForASecondAndAHalfAfterADecline)
{
    auto& login = LoadAndPresent();
    // Alerts are not cleared in this test, so the count is a running total: 1 after the first key,
    // still 1 after the second, 2 after the third.
    const auto exitQuestions = [this] {
        int count = 0;
        for (const auto& alert : Alerts)
            count += alert.Title == "Exit?" ? 1 : 0;
        return count;
    };
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(exitQuestions(), 0) << "not at once";
    AdvanceTime(0.15);
    ASSERT_EQ(exitQuestions(), 1);
    ASSERT_TRUE(Alerts.back().OnDismiss);
    auto decline = Alerts.back().OnDismiss;
    decline();
    // Measured from the decline, the second key comes at 1.0 s and the third at 1.7 s, one on
    // either side of the 1.5 s rest.
    AdvanceTime(1.0);
    DomainEvents::Raise(HardwareBackEvent {});
    AdvanceTime(0.2);
    EXPECT_EQ(exitQuestions(), 1) << "within 1.5 s of the decline";
    AdvanceTime(0.5);
    DomainEvents::Raise(HardwareBackEvent {});
    AdvanceTime(0.2);
    EXPECT_EQ(exitQuestions(), 2);
    ASSERT_TRUE(Alerts.back().OnAccept);
    auto accept = Alerts.back().OnAccept; // a copy: the call may raise alerts of its own
    accept();
    EXPECT_TRUE(World().GetApplication().IsQuitRequested());
    (void)login;
}

TEST_F(LoginScreenTest, TheBackKeyOverTheUserNameDialogOfALoggedInPlayerAsksToExit)
{
    auto& login = LoadAndPresent();
    StartWith(accounttest::Account(9, testing::TestSecrets::SessionToken));
    login.OnNewUserLogin();
    StepFrames(2);
    ASSERT_EQ(Top(), login.UsernameViewModel());
    DomainEvents::Raise(HardwareBackEvent {});
    AdvanceTime(0.2);
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Title, "Exit?");
    EXPECT_EQ(Top(), login.UsernameViewModel()) << "not a dismissal";
}

// Cancel closes the e-mail view and the list (saying so), never the user-name dialog.
TEST_F(LoginScreenTest, CancelClosesTheEmailViewButNotTheUserNameDialog)
{
    auto& login = LoadAndPresent();
    // Drops the step recorded when the screen was presented, so that only the e-mail steps are
    // compared.
    Flow.clear();
    login.LoginWithEmail();
    StepFrames(2);
    ASSERT_EQ(Top(), login.EmailSignInViewModel());
    login.Cancel();
    StepFrames(2);
    EXPECT_EQ(Top(), &login);
    EXPECT_EQ(Flow, (Strings {"email/pressed_button/0/initial", "email/dismissed/0/initial"}));

    StartWith(accounttest::Account(12, testing::TestSecrets::SessionToken));
    login.OnNewUserLogin();
    StepFrames(2);
    ASSERT_EQ(Top(), login.UsernameViewModel());
    login.Cancel();
    // The frames are needed although nothing should change: a dismissal takes effect later, and
    // without them a wrong one would go unnoticed.
    StepFrames(2);
    EXPECT_EQ(Top(), login.UsernameViewModel());
}

// The first game's board has come in over the screen of a new player: a second later the screen goes, and with it
// its place on the navigation stack, so that the board is the top again and can leave to what lies below it.
TEST_F(LoginScreenTest, TheScreenLeavesTheNavigationStackOnceTheFirstGamesBoardHasComeIn)
{
    auto& login = LoadAndPresent();
    ASSERT_EQ(Top(), &login);
    DomainEvents::Raise(TutorialSegueCompletedEvent {true, TutorialVersion::FirstTutorialVeo});
    AdvanceTime(0.5);
    EXPECT_EQ(Top(), &login) << "the screen stays for a second";
    // Brings the total to 1.5 s, past the one-second delay; the frames after it let the navigation
    // stack finish removing the screen.
    AdvanceTime(1.0);
    StepFrames(3);
    EXPECT_EQ(Top(), MainMenu);
    // The count shows that the screen was really removed and not merely covered by the main menu.
    EXPECT_EQ(Stack->Count(), 1) << Stack->ViewsInStackToString();
}

} // namespace
} // namespace ruvo::ui::logintest
