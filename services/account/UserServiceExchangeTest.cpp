// The user service against the scripted HTTP exchange: the exact requests it sends (verb, route, body
// bytes) and what each reply does to the held account, its stored copy, the session header and the bus.

#include "core/common/errors/Errors.h"
#include "core/common/messages/UnauthorizedResponse.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/events/UserPictureUpdatedEvent.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/GameCenterUpdateRequest.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "core/common/messages/users/UserUpdateResponse.h"
#include "services/account/BannedEvent.h"
#include "services/account/SessionTokenStore.h"
#include "services/account/UserEvents.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/account/UserService.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/core/AppOpenEvent.h"
#include "services/core/CacheKey.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/ServerEvents.h"
#include "services/network/BanHandling.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/RequestPreparation.h"
#include "testing/WireBytes.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace accounttest;
using UserServiceExchange = UserServiceExchangeFixture;

// E-mail login: POST "me/sessions" with exactly the e-mail and the password; the reply becomes the held
// account, its token the session header; the stored copy carries no token; a missing first-login flag
// counts as a new user.
TEST_F(UserServiceExchange, LoginByEmailHoldsTheReplyAndStoresItWithoutTheToken)
{
    // Starts with nobody logged in, because this overload refuses to send while any account is
    // held.
    StartWith(nullptr);
    std::vector<UserLoggedInEvent> loggedIn;
    DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>(
        [&](const UserLoggedInEvent& event) { loggedIn.push_back(event); });
    // Replies are scripted before the exchange runs; Login itself only queues its request, so
    // nothing is answered until Exchange.
    Http->On("me/sessions", Reply(Account(7, Secrets::SessionToken)));
    Reported reported;
    Users().Login("a@b.io", Secrets::Password, reported.Callback());
    // The flag goes up when the login is queued, not when it is answered, and is down again once
    // the reply has been handled. AutoLogin relies on this window to yield to a login in progress.
    EXPECT_TRUE(Users().StartedLogin());
    Exchange();

    const auto& sent = SentTo("me/sessions");
    EXPECT_EQ(sent.Request.Method, "POST");
    // Comparing whole bodies, not single fields, makes the test fail when the request gains, loses
    // or reorders a field.
    EXPECT_EQ(
        BodyOf(sent), Concat({Delimited(Hex("0A"), Text("a@b.io")), Delimited(Hex("12"), Text(Secrets::Password))}));
    EXPECT_TRUE(reported.Succeeded());
    ASSERT_TRUE(Users().IsLoggedIn());
    EXPECT_EQ(Users().User()->Id, 7);
    EXPECT_FALSE(Users().StartedLogin());
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), Secrets::SessionToken);
    ASSERT_EQ(loggedIn.size(), 1U);
    EXPECT_TRUE(loggedIn[0].IsNewUser);
    // Compares pointers: the event hands out the very record the service holds, so a handler that
    // changes it changes the held account.
    EXPECT_EQ(loggedIn[0].User, Users().User());
    // ASSERT ends the test here when nothing was stored, so the dereferences below never meet a
    // null record.
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->Id, 7);
    EXPECT_FALSE(Stored()->SecretKey) << "the token has its own store";
    // The token is filed under the account id, so the id of the stored record is the key that
    // finds it again when the user is read back.
    EXPECT_EQ(SessionTokenStore::Load(7), Secrets::SessionToken);
    // Reads the id through the seam that the network layer's route catalogues use, which
    // Initialize plugs the service into.
    EXPECT_EQ(ILoggedInUser::Current(), 7);
}

// A refused login leaves the held guest, its session header and its stored copy as they were; a
// successful one then logs the guest out before the new account comes in.
TEST_F(UserServiceExchange, AFailedLoginKeepsTheSessionAndASuccessfulOneReplacesIt)
{
    // The third argument makes the account a guest. That matters here: a login over a held full
    // account throws before anything is sent.
    auto guest = Account(3, Secrets::OtherSessionToken, true);
    StartWith(guest);
    auto request = std::make_shared<UserLoginRequest>();
    request->Email = "a@b.io";
    request->Password = Secrets::Password;
    Http->On("me/sessions", Refused(1001));
    Reported refused;
    // Passing false skips the check that refuses any held account, but a held non-guest is still
    // refused. Guest 3 therefore passes and the request goes out.
    Users().Login(request, refused.Callback(), false);
    Exchange();
    EXPECT_TRUE(refused.FailedWith(1001));
    // Pointer equality shows that the same record is still held, not an equal one rebuilt after
    // the failure.
    EXPECT_EQ(Users().User(), guest);
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), Secrets::OtherSessionToken);
    EXPECT_EQ(Stored()->Id, 3);
    EXPECT_TRUE(Journal.empty());
    // The flag has to fall on a failure too; left up, it would make every later AutoLogin report
    // Aborted.
    EXPECT_FALSE(Users().StartedLogin());

    auto account = Account(9, Secrets::SessionToken);
    account->FirstLoginForGame = false;
    // Set replaces the scripted refusal, so the same request object sent a second time now meets a
    // success.
    Http->Set("me/sessions", Reply(account));
    Reported accepted;
    Users().Login(request, accepted.Callback(), false);
    Exchange();
    EXPECT_TRUE(accepted.Succeeded());
    EXPECT_EQ(Users().User()->Id, 9);
    // The order is a rule: logging out clears the disk cache, the token and the session header, so
    // doing it after the new account came in would wipe what was just stored for account 9. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Journal, (std::vector<std::string> {"logged out", "logged in"}));
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), Secrets::SessionToken);
    EXPECT_EQ(Stored()->Id, 9);
    // The token of account 3 has to go although the new one is filed under 9; otherwise a
    // credential of a logged-out account would stay on the device.
    EXPECT_FALSE(SessionTokenStore::Load(3));
}

// Every creation variant: POST "users" with its exact body (a failure each, so that none logs in).
TEST_F(UserServiceExchange, CreationSendsEachVariantsBody)
{
    StartWith(nullptr);
    // This one scripted refusal answers all four cases of the loop; a route keeps giving its last
    // scripted reply.
    Http->On("users", Refused(1));
    // The flag that asks the server to make up a name: it is 1 when no name was given and is sent
    // as an explicit 0 next to a given name, as in the body for Ann below.
    const Bytes autoName = Hex("B8 06 01");
    const Bytes ann = Concat({Delimited(Hex("AA 06"), Text("Ann")), Hex("B8 06 00")});
    // Call wraps the overloads behind one signature, since some take the callback first and others
    // last. Name labels the failure messages, as all cases share the same assertions.
    struct Case {
        const char* Name;
        std::function<void(UserService&, UserService::ErrorCallback)> Call;
        Bytes Body;
    };
    const std::vector<Case> cases = {
        {"guest", [](UserService& users, auto callback) { users.Create(callback); }, autoName},
        {"named guest", [](UserService& users, auto callback) { users.Create(callback, "Ann"); }, ann},
        {"e-mail", [](UserService& users, auto callback) { users.Create("a@b.io", Secrets::Password, callback); },
            Concat({Delimited(Hex("0A"), Text("a@b.io")), Delimited(Hex("12"), Text(Secrets::Password)), autoName})},
        {"sign-on",
            [](UserService& users, auto callback) {
                // The sign-on type travels beside the token: Facebook gives the bytes 20 01 in the
                // expected body below.
                users.Create(SsoType::Facebook, Secrets::AccessToken, callback, "Ann");
            },
            Concat({Delimited(Hex("1A"), Text(Secrets::AccessToken)), Hex("20 01"), ann})},
    };
    for (const auto& c : cases) {
        const std::size_t before = Http->Requests().size();
        Reported reported;
        c.Call(Users(), reported.Callback());
        Exchange();
        // Exactly one new request per case also guarantees that back() on the next line is the
        // request of this case and not a leftover of the one before.
        ASSERT_EQ(Http->Requests().size(), before + 1) << c.Name;
        const auto& sent = Http->Requests().back();
        EXPECT_EQ(sent.Route, "users") << c.Name;
        EXPECT_EQ(sent.Request.Method, "POST") << c.Name;
        EXPECT_EQ(BodyOf(sent), c.Body) << c.Name;
        EXPECT_TRUE(reported.FailedWith(1)) << c.Name;
        // A rule for the loop as well as a check: if a case left an account held, the next Create
        // would throw AlreadyLoggedInMessage instead of sending.
        EXPECT_FALSE(Users().IsLoggedIn()) << c.Name;
    }

    // No name is passed for this variant, so the player name of the Game Center identity has to
    // end up as the display name.
    auto gameCenter = std::make_shared<GameCenterAuthRequest>();
    gameCenter->PlayerId = "G:1";
    gameCenter->PlayerName = "Gina";
    gameCenter->Signature = Secrets::Signature;
    // The successful reply comes last on purpose, because an account held from here on would block
    // further creations in this test.
    Http->Set("users", Reply(Account(5, Secrets::SessionToken)));
    Reported created;
    Users().Create(gameCenter, created.Callback());
    Exchange();
    // The body is decoded instead of compared byte by byte, as the identity is a nested message
    // and just the copied fields matter here.
    auto body = testing::ValueOf<UserCreateRequest>(BodyOf(Http->Requests().back()));
    EXPECT_EQ(body.DisplayName, "Gina");
    ASSERT_TRUE(body.GameCenterAuthRequest);
    EXPECT_EQ(body.GameCenterAuthRequest->Signature, Secrets::Signature);
    EXPECT_TRUE(created.Succeeded());
    EXPECT_EQ(Users().User()->Id, 5);
}

// By e-mail: a new account with a random password; an e-mail in use asks for the password once and logs
// in with it. By sign-on token: an unknown token creates the account.
TEST_F(UserServiceExchange, LoginOrCreateFallsBackAsTheReplyTells)
{
    StartWith(nullptr);
    Http->On("users", Refused(Errors::Users::EmailInUse()));
    Http->On("me/sessions", Refused(1002));
    // The entry function is kept instead of being called inside the callback, which mimics a
    // player who answers later, after the exchange has ended.
    UserService::PasswordEntry enter;
    // Each outcome is the creation flag and the error code, with 0 standing for success, so both
    // the number and the content of the callbacks can be compared at once.
    std::vector<std::pair<bool, int>> outcomes;
    Users().LoginOrCreate(
        "a@b.io", [&](UserService::PasswordEntry entry) { enter = std::move(entry); },
        [&](bool creation, const ErrorPtr& error) { outcomes.emplace_back(creation, error ? error->ErrorCode : 0); });
    // This exchange carries the creation and its refusal. No login is sent yet, as the flow now
    // waits for the password.
    Exchange();
    auto created = testing::ValueOf<UserCreateRequest>(BodyOf(SentTo("users")));
    ASSERT_TRUE(created.Password);
    // The random password has to be one that cannot be guessed, since it protects a new account
    // whose owner has not chosen a password yet.
    EXPECT_TRUE(Guid::Parse(*created.Password)) << "a GUID from the secure source";
    ASSERT_TRUE(enter);
    enter(Secrets::Password);
    // The second entry must be ignored; if it counted, a second login would go out and the
    // outcomes below would hold two pairs.
    enter(Secrets::Password);
    Exchange();
    EXPECT_EQ(testing::ValueOf<UserLoginRequest>(BodyOf(SentTo("me/sessions"))).Password, Secrets::Password);
    // The flag is false although the flow began with a creation: it describes the step that
    // decided the outcome, here the login refused with 1002.
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, int>> {{false, 1002}}));

    // The sign-on path runs the other way round: it logs in first and creates when the reply says
    // that the token has no account. The outcome is therefore {true, 0} here.
    Http->Set("me/sessions", Refused(Errors::Sessions::SsoTokenHasNoAccount()));
    Http->Set("users", Reply(Account(8, Secrets::SessionToken)));
    outcomes.clear();
    Users().LoginOrCreate(SsoType::Google, Secrets::AccessToken,
        [&](bool creation, const ErrorPtr& error) { outcomes.emplace_back(creation, error ? error->ErrorCode : 0); });
    Exchange();
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, int>> {{true, 0}}));
    EXPECT_EQ(Users().User()->Id, 8);
}

// The probes report and never log in; one answered after a login began reports Aborted, and so does
// AutoLogin itself while a login is in flight.
TEST_F(UserServiceExchange, AutoLoginProbesReportAndYieldToAStartedLogin)
{
    StartWith(nullptr);
    auto match = std::make_shared<AutoLoginResponse>();
    // The probe shares its route with the login and differs by its verb: GET asks who would match,
    // POST logs in.
    Http->On("me/sessions", Reply(Account(4, Secrets::SessionToken)));
    Http->On("me/sessions/autologin", Reply(match));
    std::shared_ptr<UserLoginResponse> probed;
    ErrorPtr probeError;
    int probeCalls = 0;
    Users().AttemptAutoLogin([&](std::shared_ptr<UserLoginResponse> user, const ErrorPtr& error) {
        ++probeCalls;
        probed = std::move(user);
        probeError = error;
    });
    Exchange();
    EXPECT_EQ(SentTo("me/sessions").Request.Method, "GET");
    // Counted because the contract is one report for each call, which the stored result alone
    // could not show.
    EXPECT_EQ(probeCalls, 1);
    ASSERT_NE(probed, nullptr);
    EXPECT_EQ(probed->Id, 4);
    EXPECT_FALSE(probeError);
    EXPECT_FALSE(Users().IsLoggedIn()) << "the probe never logs in by itself";

    ErrorPtr multipleError;
    // The order of the next calls is the point: the probe is queued first, then Create marks a
    // login as started, and only then is the probe answered. Its scripted reply is a success, so
    // the Aborted error must come from the service itself.
    Users().AttemptMultipleAccountAutoLogin(
        [&](std::shared_ptr<AutoLoginResponse>, const ErrorPtr& error) { multipleError = error; });
    Users().Create([](const ErrorPtr&) {});
    Reported aborted;
    Users().AutoLogin(probed, aborted.Callback());
    // Checked before the exchange: AutoLogin refuses on the spot when the flag is up, without
    // sending anything.
    EXPECT_TRUE(aborted.FailedWith(Errors::Autologin::Aborted()->ErrorCode));
    EXPECT_FALSE(Users().IsLoggedIn());
    Exchange();
    EXPECT_EQ(SentTo("me/sessions/autologin").Request.Method, "GET");
    ASSERT_TRUE(multipleError);
    EXPECT_EQ(multipleError->ErrorCode, Errors::Autologin::Aborted()->ErrorCode);

    Reported picked;
    // The creation has ended with the exchange, so the flag no longer stands in the way. AutoLogin
    // uses the reply the probe already brought, which is why the account is held without another
    // exchange.
    Users().AutoLogin(probed, picked.Callback());
    EXPECT_TRUE(picked.Succeeded());
    EXPECT_EQ(Users().User()->Id, 4);
}

// The recovery secret travels escaped in the route; a refused one keeps the held account, an accepted
// one replaces it. The secret is in the suite's secret list, so no log line may show it.
TEST_F(UserServiceExchange, RecoveryReplacesTheAccountOnlyOnSuccess)
{
    // A full account, not a guest: unlike a login, a recovery may start while such an account is
    // held.
    auto held = Account(3, Secrets::OtherSessionToken);
    StartWith(held);
    const std::string route = std::string("account-recovery-info/") + Secrets::RecoverySecret;
    Http->On(route, Refused(Errors::Users::ExpiredAccountRecoveryLink()));
    Reported expired;
    Users().RecoverAccount(Secrets::RecoverySecret, expired.Callback());
    Exchange();
    EXPECT_EQ(SentTo(route).Request.Method, "GET");
    EXPECT_TRUE(expired.FailedWith(Errors::Users::ExpiredAccountRecoveryLink()->ErrorCode));
    // Still the same record object, and the empty journal below shows that it was not logged out
    // and back in on the way.
    EXPECT_EQ(Users().User(), held);
    EXPECT_TRUE(Journal.empty());

    // Same call and same secret, now with an accepted reply, so the different result can come only
    // from what the server said.
    Http->Set(route, Reply(Account(12, Secrets::SessionToken)));
    Reported recovered;
    Users().RecoverAccount(Secrets::RecoverySecret, recovered.Callback());
    Exchange();
    EXPECT_TRUE(recovered.Succeeded());
    EXPECT_EQ(Users().User()->Id, 12);
    // As with a login, the old account leaves first, so that clearing its stored data cannot touch
    // the data of account 12.
    EXPECT_EQ(Journal, (std::vector<std::string> {"logged out", "logged in"}));
}

// The offline guest comes one frame later with the default name and the temporary flag; the server's
// headers on a later reply give it its id and token.
TEST_F(UserServiceExchange, AnOfflineGuestGetsItsSessionFromReplyHeaders)
{
    StartWith(nullptr);
    int created = 0;
    Users().CreateOffline([&] { ++created; });
    // The guest must not appear inside the call itself; callers may rely on CreateOffline
    // returning before the callback runs when there is a routine host.
    EXPECT_FALSE(Users().IsLoggedIn());
    // Runs frames until the callback has come, and ends the test if it never does, as everything
    // below needs the guest.
    ASSERT_TRUE(FramesUntil([&] { return created == 1; }));
    ASSERT_TRUE(Users().IsLoggedIn());
    EXPECT_EQ(Users().User()->Name, "Guest");
    EXPECT_TRUE(Users().User()->IsGuest);
    EXPECT_TRUE(ClientIdentifier::IsTemporaryOfflineUser());
    EXPECT_EQ(Journal, std::vector<std::string> {"logged in"});

    // The session arrives on the reply to an unrelated call, here a picture removal. Any request
    // the temporary guest sends can therefore be the one that makes it a real account.
    auto answer = Done();
    answer.Headers.emplace_back("X-Orvanta-SessionToken", Secrets::SessionToken);
    answer.Headers.emplace_back("X-Orvanta-GuestUserId", "31");
    Http->On("me/picture", answer);
    Reported removed;
    Users().RemovePicture(removed.Callback());
    Exchange();
    EXPECT_TRUE(removed.Succeeded());
    // The header text "31" becomes the numeric id of the record that is already held; no new login
    // takes place.
    EXPECT_EQ(Users().User()->Id, 31);
    EXPECT_EQ(Users().User()->SecretKey, Secrets::SessionToken);
    // Once the server has confirmed the guest, the flag must fall, or the account would go on
    // counting as made on the device.
    EXPECT_FALSE(ClientIdentifier::IsTemporaryOfflineUser());
    // The token could not be stored earlier, because it is filed under the account id and the
    // guest had none until this reply.
    EXPECT_EQ(SessionTokenStore::Load(31), Secrets::SessionToken);
}

// Device open: the request, the held user updated from the reply, AppOpenEvent, and the failure forms.
TEST_F(UserServiceExchange, OpenUpdatesTheUserAndRaisesAppOpen)
{
    StartWith(Account(3, Secrets::SessionToken));
    auto opened = std::make_shared<OpenResponse>();
    opened->User = std::make_shared<UserDto>();
    // The id matches the held account 3. That is the condition for merging the record; the next
    // test shows a reply that does not meet it.
    opened->User->Id = 3;
    opened->User->Name = "renamed";
    opened->PusherKey = "key";
    Http->On("device/open", Reply(opened));
    std::shared_ptr<OpenResponse> received;
    int calls = 0;
    Users().Open("push-1", std::nullopt, [&](std::shared_ptr<OpenResponse> response, const ErrorPtr& error) {
        ++calls;
        received = std::move(response);
        EXPECT_FALSE(error);
    });
    Exchange();
    const auto& sent = SentTo("device/open");
    EXPECT_EQ(sent.Request.Method, "POST");
    // An absent Facebook token is left out of the body altogether, not sent as an empty text.
    EXPECT_EQ(BodyOf(sent), Delimited(Hex("0A"), Text("push-1")));
    EXPECT_EQ(calls, 1);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->PusherKey, "key");
    EXPECT_EQ(Users().User()->Name, "renamed");
    EXPECT_EQ(Stored()->Name, "renamed");
    // The user is updated before the open is announced, so handlers of AppOpenEvent already see
    // the new name.
    EXPECT_EQ(Journal, (std::vector<std::string> {"info updated", "app open"}));

    Http->Set("device/open", Refused(1234));
    std::vector<int> codes;
    // The same refusal with code 1234 is reported twice: the plain form hides it behind
    // SerializationError, the detailed form passes 1234 on.
    for (bool detailed : {false, true}) {
        Users().Open(
            "push-1", std::nullopt,
            [&](std::shared_ptr<OpenResponse> response, const ErrorPtr& error) {
                EXPECT_EQ(response, nullptr);
                codes.push_back(error ? error->ErrorCode : 0);
            },
            detailed);
        Exchange();
    }
    EXPECT_EQ(codes, (std::vector<int> {Errors::General::SerializationError()->ErrorCode, 1234}));
}

// A device-open reply that carries another account's record leaves the held account as it was.
TEST_F(UserServiceExchange, AnOpenReplyOfAnotherAccountIsNotMerged)
{
    StartWith(Account(3, Secrets::SessionToken));
    auto opened = std::make_shared<OpenResponse>();
    opened->User = std::make_shared<UserDto>();
    // Id 4 against the held 3: merging would put another player's name on a record that carries
    // the session token of account 3.
    opened->User->Id = 4;
    opened->User->Name = "someone else";
    Http->On("device/open", Reply(opened));
    // The callback may be null; the open still runs and is still announced.
    Users().Open("push-1", std::nullopt, nullptr);
    Exchange();
    EXPECT_EQ(Users().User()->Id, 3);
    EXPECT_EQ(Users().User()->Name, "user3");
    // The open itself succeeded, so AppOpenEvent is raised; the missing "info updated" entry shows
    // that the record was neither changed nor stored again.
    EXPECT_EQ(Journal, (std::vector<std::string> {"app open"}));
}

// Logout drops the account, the stored copy, the token and the session header, and is announced also
// with nobody logged in.
TEST_F(UserServiceExchange, LogoutClearsEverythingAndIsAnnouncedEvenWithoutAUser)
{
    StartWith(Account(3, Secrets::SessionToken));
    Users().Logout();
    EXPECT_FALSE(Users().IsLoggedIn());
    EXPECT_EQ(Stored(), nullptr);
    // Looked up by the id of the account that has just left, since the token is kept apart from
    // the cache and needs its own clearing.
    EXPECT_FALSE(SessionTokenStore::Load(3));
    EXPECT_FALSE(RequestPreparation::SessionTokenHeader());
    // The second call has nothing to drop, yet listeners still hear of it, so they must cope with
    // a logout that no login came before.
    Users().Logout();
    EXPECT_EQ(Journal, (std::vector<std::string> {"logged out", "logged out"}));
}

// Facebook attach: the held account's own token reports null with no update; a token without an account
// updates the profile and re-opens the session with the last push token; another account's token asks,
// and a declined switch reports code 17 and keeps the account.
TEST_F(UserServiceExchange, AttachFacebookProbesThenLinksOrAsks)
{
    StartWith(Account(3, Secrets::SessionToken, true));
    Http->On("device/open", Reply(std::make_shared<OpenResponse>()));
    // Opened first so that the service remembers "push-1"; the re-open after the link further down
    // sends this token without being given it again.
    Users().Open("push-1", std::nullopt, nullptr);
    Exchange();
    // Fails the test when asked, as neither of the next two probes matches another account.
    auto noUserFound
        = [](std::shared_ptr<UserLoginResponse>, UserService::SwitchDecision) { ADD_FAILURE() << "no other account"; };

    // The reply names id 3, the held account, so the token is already linked and there is nothing
    // to update.
    Http->On("me/sessions", Reply(Account(3, Secrets::SessionToken)));
    Reported same;
    Users().AttachFacebookAccessToken(Secrets::AccessToken, true, noUserFound, same.Callback());
    Exchange();
    EXPECT_TRUE(same.Succeeded());
    EXPECT_EQ(Http->CountFor("me/profile"), 0U);
    EXPECT_EQ(testing::ValueOf<UserLoginRequest>(BodyOf(SentTo("me/sessions"))).SsoType, SsoType::Facebook);
    // The probe uses the login route but must not raise the flag, or an AutoLogin meanwhile would
    // be aborted for no reason.
    EXPECT_FALSE(Users().StartedLogin()) << "a probe is no login";

    Http->Set("me/sessions", Refused(Errors::Sessions::SsoTokenHasNoAccount()));
    Http->On("me/profile", Done());
    Reported linked;
    Users().AttachFacebookAccessToken(Secrets::AccessToken, true, noUserFound, linked.Callback());
    Exchange();
    EXPECT_TRUE(linked.Succeeded());
    const auto& update = SentTo("me/profile");
    EXPECT_EQ(update.Request.Method, "PUT");
    // The timeline switch given as true closes the body as 38 01, after the token.
    EXPECT_EQ(BodyOf(update), Concat({Hex("08 00"), Delimited(Hex("32"), Text(Secrets::AccessToken)), Hex("38 01")}));
    ASSERT_EQ(Http->CountFor("device/open"), 2U);
    // The re-open is the last request, so it follows the profile update. It joins the remembered
    // push token with the Facebook token just linked.
    EXPECT_EQ(BodyOf(Http->Requests().back()),
        Concat({Delimited(Hex("0A"), Text("push-1")), Delimited(Hex("12"), Text(Secrets::AccessToken))}));
    // Linking a sign-on identity turns the guest into a full account on the device as well,
    // without a new login.
    EXPECT_FALSE(Users().User()->IsGuest);

    // Id 40 differs from the held 3, so this time the service has to ask before it does anything.
    Http->Set("me/sessions", Reply(Account(40, Secrets::OtherSessionToken)));
    UserService::SwitchDecision decide;
    Reported declined;
    Users().AttachFacebookAccessToken(
        Secrets::AccessToken, false,
        [&](std::shared_ptr<UserLoginResponse> other, UserService::SwitchDecision decision) {
            EXPECT_EQ(other->Id, 40);
            decide = std::move(decision);
        },
        declined.Callback());
    Exchange();
    ASSERT_TRUE(decide);
    decide(false);
    // The later yes must have no effect. If it counted, account 40 would be logged in and the id
    // check below would fail.
    decide(true);
    EXPECT_TRUE(declined.FailedWith(Errors::General::UserCancelledOperation()->ErrorCode));
    EXPECT_EQ(Users().User()->Id, 3);
}

// An accepted switch goes through the login-reply handling: the held account out, the other one in.
TEST_F(UserServiceExchange, AcceptedSwitchesLogTheOtherAccountIn)
{
    StartWith(Account(3, Secrets::SessionToken, true));
    Http->On("me/sessions", Reply(Account(40, Secrets::OtherSessionToken)));
    Reported switched;
    Users().AttachEmail(
        "a@b.io", Secrets::Password,
        [](std::shared_ptr<UserLoginResponse>, UserService::SwitchDecision decide) { decide(true); },
        switched.Callback());
    Exchange();
    EXPECT_TRUE(switched.Succeeded());
    EXPECT_EQ(Users().User()->Id, 40);
    EXPECT_EQ(Journal, (std::vector<std::string> {"logged out", "logged in"}));
    // The header must follow the switch; requests would otherwise go out in the name of account 3
    // while 40 is held.
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), Secrets::OtherSessionToken);

    // The direct Google Play Games link: a code already linked elsewhere asks, and the decision's token
    // logs in with GooglePlayGame.
    Http->On("me/googleplaygames", Refused(Errors::Users::GooglePlayAlreadyAssociatedWithPallos()));
    // The held account is now 40, which is no guest. The switch to 41 still goes through, because
    // the player's decision stands in for the check that a plain login makes.
    Http->Set("me/sessions", Reply(Account(41, Secrets::SessionToken)));
    Journal.clear();
    Reported direct;
    Users().AttachGooglePlayDirect(
        "auth-code", [](UserService::DirectSwitchDecision decide) { decide(true, Secrets::AccessToken); },
        direct.Callback());
    Exchange();
    EXPECT_EQ(BodyOf(SentTo("me/googleplaygames")), Delimited(Hex("0A"), Text("auth-code")));
    // The login carries the token given with the decision, not the "auth-code" already used on the
    // link request. The type GooglePlayGame gives the bytes 20 05.
    EXPECT_EQ(
        BodyOf(Http->Requests().back()), Concat({Delimited(Hex("1A"), Text(Secrets::AccessToken)), Hex("20 05")}));
    EXPECT_TRUE(direct.Succeeded());
    EXPECT_EQ(Users().User()->Id, 41);
}

// Google e-mail attach with a free token sets the e-mail; an e-mail in use reports 2002 (no password
// callback on that path).
TEST_F(UserServiceExchange, AttachGooglePlayEmailSetsTheEmailOfAFreeToken)
{
    StartWith(Account(3, Secrets::SessionToken, true));
    Http->On("me/sessions", Refused(Errors::Sessions::SsoTokenHasNoAccount()));
    // Two replies on one route are given in order: the first attach meets the refusal, the second
    // the success. The single reply for me/sessions serves both probes.
    Http->On("me/profile", Refused(Errors::Users::EmailInUse()));
    Http->On("me/profile", Done());
    auto unexpected = [](std::shared_ptr<UserLoginResponse>, UserService::SwitchDecision) { ADD_FAILURE(); };
    Reported inUse;
    Users().AttachGooglePlayEmail(Secrets::AccessToken, "g@b.io", SsoType::GoogleNew, unexpected, inUse.Callback());
    Exchange();
    EXPECT_TRUE(inUse.FailedWith(Errors::Users::EmailInUse()->ErrorCode));
    // A refused update must leave the record alone, so the guest stays a guest and can try again.
    EXPECT_TRUE(Users().User()->IsGuest);

    Reported set;
    Users().AttachGooglePlayEmail(Secrets::AccessToken, "g@b.io", SsoType::GoogleNew, unexpected, set.Callback());
    Exchange();
    EXPECT_TRUE(set.Succeeded());
    // The e-mail is taken from the request, as the scripted success brings no record back.
    EXPECT_EQ(Users().User()->Email, "g@b.io");
    EXPECT_FALSE(Users().User()->IsGuest);
    EXPECT_EQ(Stored()->Email, "g@b.io");
}

// A guest that enters the e-mail of an existing account switches to it after giving its password.
TEST_F(UserServiceExchange, AGuestGivingAnEmailInUseSwitchesAfterThePassword)
{
    StartWith(Account(3, Secrets::OtherSessionToken, true));
    Http->On("me/profile", Refused(Errors::Users::EmailInUse()));
    Http->On("me/sessions", Reply(Account(50, Secrets::SessionToken)));
    Reported switched;
    Users().UpdateEmail(
        "a@b.io", [](UserService::PasswordEntry enter) { enter(Secrets::Password); }, switched.Callback());
    // One exchange covers both steps: the refused profile update and the login it leads to, since
    // the password is entered at once inside the callback.
    Exchange();
    EXPECT_EQ(BodyOf(SentTo("me/profile")), Concat({Hex("08 00"), Delimited(Hex("2A"), Text("a@b.io"))}));
    EXPECT_EQ(BodyOf(SentTo("me/sessions")),
        Concat({Delimited(Hex("0A"), Text("a@b.io")), Delimited(Hex("12"), Text(Secrets::Password))}));
    EXPECT_TRUE(switched.Succeeded());
    // The switch from 3 to 50 is allowed because the held account is a guest; the login check
    // would refuse it for a full account.
    EXPECT_EQ(Users().User()->Id, 50);
    EXPECT_EQ(Journal, (std::vector<std::string> {"logged out", "logged in"}));
}

// Profile updates send only what is given and change the device only for what differs; a password alone
// stores nothing; nothing at all sends nothing; granted Facebook items are announced when there are any.
TEST_F(UserServiceExchange, ProfileUpdatesSendWhatIsGivenAndApplyWhatChanged)
{
    StartWith(Account(3, Secrets::SessionToken));
    std::vector<std::size_t> awards;
    DomainEvents::RegisterDomainEventHandler<UserReceivedFacebookConnectAwardsEvent>(
        [&](const UserReceivedFacebookConnectAwardsEvent& event) { awards.push_back(event.Adjustments.size()); });
    auto granted = std::make_shared<UserUpdateResponse>();
    granted->FacebookConnectInventives = std::make_shared<InventoryAdjustmentDto>();
    granted->FacebookConnectInventives->Adjustments.emplace(
        {std::make_shared<LineItemAdjustmentDto>(), std::make_shared<LineItemAdjustmentDto>()});
    auto empty = std::make_shared<UserUpdateResponse>();
    empty->FacebookConnectInventives = std::make_shared<InventoryAdjustmentDto>();
    // Makes the list present but empty, which is a different case from no list at all, and neither
    // may raise the awards event.
    empty->FacebookConnectInventives->Adjustments.emplace();
    // The order matters: the password update gets the empty grant and the rename the one with two
    // items, so the awards checked below must be {2} and not {0, 2}.
    Http->On("me/profile", Reply(empty));
    Http->On("me/profile", Reply(granted));

    Reported password;
    // Empty texts and absent switches mean "not given", so the password is the one value that goes
    // out.
    Users().Update("", "", Secrets::Password, std::nullopt, password.Callback());
    Exchange();
    EXPECT_TRUE(password.Succeeded());
    EXPECT_EQ(BodyOf(SentTo("me/profile")), Concat({Hex("08 00"), Delimited(Hex("22"), Text(Secrets::Password))}));
    EXPECT_TRUE(Journal.empty()) << "a password changes nothing on the device";

    Reported renamed;
    // "user3" is the name the account already has. It is sent because it was given, but on the
    // device just the display name differs and is applied.
    Users().Update("user3", "Shown", "", true, false, renamed.Callback());
    Exchange();
    EXPECT_TRUE(renamed.Succeeded());
    // The two switches close the body as 40 01 for true and 48 00 for false. An explicit false is
    // sent; only an absent switch is left out.
    EXPECT_EQ(BodyOf(Http->Requests().back()),
        Concat({Hex("08 00"), Delimited(Hex("12"), Text("user3")), Delimited(Hex("1A"), Text("Shown")),
            Hex("40 01 48 00")}));
    EXPECT_EQ(Users().User()->DisplayName, "Shown");
    EXPECT_EQ(Stored()->DisplayName, "Shown");
    EXPECT_EQ(Journal, std::vector<std::string> {"info updated"});
    EXPECT_EQ(awards, std::vector<std::size_t> {2});

    Reported nothing;
    const std::size_t sent = Http->Requests().size();
    Users().Update("", "", "", std::nullopt, nothing.Callback());
    // Null is reported before any exchange. The exchange that follows would send a queued request,
    // so the unchanged count proves that there was none.
    EXPECT_TRUE(nothing.Succeeded());
    Exchange();
    EXPECT_EQ(Http->Requests().size(), sent);
}

// Game Center link, picture upload and removal, and the sign-on unlink.
TEST_F(UserServiceExchange, LinksAndPictureCallsChangeTheUserOnSuccessOnly)
{
    auto user = Account(3, Secrets::SessionToken);
    // Gives the account a picture to begin with; without one, a removal could not be told apart
    // from doing nothing.
    user->UserPicture = std::make_shared<UserPicture>();
    StartWith(user);
    // Stored at once and without a request, as this is a local record. The unlink at the end of
    // the test needs the entry to be there.
    Users().SetLocalUserSsoId(SsoType::Facebook, "fb-1");
    EXPECT_EQ(Stored()->SsoId->at(SsoType::Facebook), "fb-1");

    Http->On("me/gamecenter", Done());
    auto link = std::make_shared<GameCenterUpdateRequest>();
    link->PlayerId = "G:1";
    link->PlayerName = "Gina";
    Reported linked;
    Users().Update(link, linked.Callback());
    Exchange();
    // The one refusal serves both the upload and the first removal, as the two share the route and
    // differ by verb.
    Http->On("me/picture", Refused(500));
    Reported upload;
    Users().UpdatePicture(Bytes {1, 2, 3}, upload.Callback());
    Exchange();
    EXPECT_EQ(SentTo("me/gamecenter").Request.Method, "POST");
    EXPECT_EQ(BodyOf(SentTo("me/gamecenter")),
        Concat({Delimited(Hex("0A"), Text("G:1")), Delimited(Hex("12"), Text("Gina"))}));
    EXPECT_TRUE(linked.Succeeded());
    // The id comes from the link request: the player id given there becomes the Game Center id of
    // the held user once the server has agreed.
    EXPECT_EQ(Users().User()->GameCenterUserId, "G:1");
    EXPECT_EQ(SentTo("me/picture").Request.Method, "PUT");
    // The picture travels as raw bytes behind a tag and a length: 0A, then 03 for three bytes,
    // then 01 02 03.
    EXPECT_EQ(BodyOf(SentTo("me/picture")), Hex("0A 03 01 02 03"));
    EXPECT_TRUE(upload.FailedWith(500));

    Reported removeRefused;
    Users().RemovePicture(removeRefused.Callback());
    Exchange();
    EXPECT_TRUE(removeRefused.FailedWith(500));
    EXPECT_NE(Users().User()->UserPicture, nullptr) << "a failed removal changes nothing";
    Http->Set("me/picture", Done());
    Reported removed;
    Users().RemovePicture(removed.Callback());
    Exchange();
    EXPECT_TRUE(removed.Succeeded());
    EXPECT_EQ(Users().User()->UserPicture, nullptr);
    EXPECT_EQ(Http->Requests().back().Request.Method, "DELETE");

    Http->On("me/logout/Facebook", Done());
    Reported unlinked;
    Users().LogoutFromSso(SsoType::Facebook, unlinked.Callback());
    Exchange();
    EXPECT_EQ(SentTo("me/logout/Facebook").Request.Method, "DELETE");
    EXPECT_TRUE(unlinked.Succeeded());
    // The map itself stays and just the Facebook entry leaves it, which is why it can be
    // dereferenced here.
    EXPECT_FALSE(Users().User()->SsoId->contains(SsoType::Facebook));
}

// The ban seam: a refusal that carries a ban notice fails the call with the ban error and raises
// BannedEvent with its type and expiry, while a user is logged in.
TEST_F(UserServiceExchange, ABanNoticeRaisesBannedEventWhileLoggedIn)
{
    StartWith(Account(3, Secrets::SessionToken));
    std::vector<BannedEvent> bans;
    DomainEvents::RegisterDomainEventHandler<BannedEvent>([&](const BannedEvent& event) { bans.push_back(event); });
    // The notice uses the same envelope as other replies, but with both data and an error filled
    // in: the data carries the ban's type and expiry, the error marks the call as failed.
    Response<UnauthorizedResponse> notice;
    notice.Data = std::make_shared<UnauthorizedResponse>();
    notice.Data->Type = UnauthorizedRequestType::DeviceIsBanned;
    // A fixed instant lets the expiry be compared exactly at the end. It lies in the past, and the
    // event is raised all the same.
    notice.Data->ExpiresOn = DateTime::UnixEpoch();
    notice.Error = std::make_shared<Error>(4, "Unauthorized by server", 403);
    Http->On("me/picture", ScriptedHttp::Protobuf(nettest::Encode(notice), 403));
    // Any call can meet a ban; the picture removal stands for them and has no ban handling asked
    // for by its caller.
    Reported banned;
    Users().RemovePicture(banned.Callback());
    Exchange();
    EXPECT_TRUE(banned.FailedWith(Errors::Sessions::DeviceIsTemporarilyBannedFromGame()->ErrorCode));
    ASSERT_EQ(bans.size(), 1U);
    EXPECT_EQ(bans[0].BanType, UnauthorizedRequestType::DeviceIsBanned);
    EXPECT_EQ(bans[0].BannedUntilUtc, DateTime::UnixEpoch());
}

// Calls in a wrong local state fail at once with their fixed message and send nothing.
TEST_F(UserServiceExchange, WrongLocalStatesFailAtOnceAndSendNothing)
{
    StartWith(nullptr);
    // Returns the text of what was thrown. Catching the common base covers both std::logic_error
    // and std::invalid_argument, and "no failure" makes a missing throw show up as a plain
    // mismatch.
    auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    // The null callback does no harm, as the state check throws before a callback would be needed.
    EXPECT_EQ(message([&] { Users().Open("p", std::nullopt, nullptr); }), UserService::NotLoggedInMessage);
    EXPECT_EQ(message([&] { Users().UpdatePicture({}, nullptr); }), UserService::NotLoggedInMessage);
    // An empty e-mail counts as a missing argument, and the message names the parameter, so
    // renaming the parameter text in the service breaks this check.
    EXPECT_EQ(
        message([&] { Users().Login("", Secrets::Password, nullptr); }), "Value cannot be null. (Parameter 'email')");
    EXPECT_EQ(
        message([&] { Users().Login(SsoType::Google, "", nullptr); }), "Value cannot be null. (Parameter 'ssoToken')");
    EXPECT_EQ(message([&] { Users().AttemptAutoLogin(nullptr); }), "Value cannot be null. (Parameter 'callback')");
    // Both callbacks are null; the message shows that the password callback is checked first.
    EXPECT_EQ(message([&] { Users().LoginOrCreate("a@b.io", nullptr, nullptr); }),
        "Value cannot be null. (Parameter 'passwordCallBack')");

    // The second half needs an account held, and a full one: a guest would pass the last of the
    // three checks below.
    StartWith(Account(3, Secrets::SessionToken));
    EXPECT_EQ(message([&] { Users().Create(nullptr); }), UserService::AlreadyLoggedInMessage);
    EXPECT_EQ(message([&] { Users().CreateOffline(nullptr); }), UserService::AlreadyLoggedInMessage);
    // Even with the check for any account switched off by false, a held non-guest still stops the
    // login.
    EXPECT_EQ(message([&] { Users().Login(std::make_shared<UserLoginRequest>(), nullptr, false); }),
        UserService::NonGuestLoggedInMessage);
    // Running the exchange first gives any request queued by mistake the chance to appear, so the
    // empty list covers queued calls too.
    Exchange();
    EXPECT_TRUE(Http->Requests().empty());
}

// The picture server event: registering the user service's handler makes it receivable from the server,
// and it replaces the held user's picture.
TEST_F(UserServiceExchange, ThePictureServerEventReplacesTheHeldPicture)
{
    StartWith(Account(3, Secrets::SessionToken));
    // The test registers nothing itself; starting the service is enough to make the event known by
    // this name.
    EXPECT_TRUE(ServerEvents::IsRegistered("UserPictureUpdatedEvent"));
    UserPictureUpdatedEvent event;
    event.Pictures = std::make_shared<UserPicture>();
    event.Pictures->Small = "https://pictures.test.invalid/s.png";
    // Raised straight on the bus, which stands in for the server's delivery and leaves just the
    // service's handler under test.
    DomainEvents::Raise(event);
    ASSERT_NE(Users().User()->UserPicture, nullptr);
    EXPECT_EQ(Users().User()->UserPicture->Small, "https://pictures.test.invalid/s.png");
    // The handler has to store the record as well, or the old picture would come back the next
    // time the user is read.
    EXPECT_EQ(Stored()->UserPicture->Small, "https://pictures.test.invalid/s.png");
    EXPECT_EQ(Journal, std::vector<std::string> {"info updated"});
}

} // namespace
} // namespace ruvo
