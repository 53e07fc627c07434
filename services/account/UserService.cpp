/*
 * Holds the account the player is logged in as, moves it through login, creation, recovery,
 * linking and logout, and keeps its stored copy in step. Requests go out through NetworkService,
 * and login-type replies meet in HandleUserLoginResponse, which logs out a held account before
 * BecomeLoggedIn takes the new one, stores it and raises the event. The state shared by these
 * paths is _user, _startedLogin (an explicit login is under way, so automatic ones give way) and
 * _storedToken (what the token store is known to hold). Initialize has to run first: it installs
 * the network layer's hooks and loads the stored user. Profile changes edit _user once the server
 * has agreed, then store it and announce it.
 */
#include "services/account/UserService.h"

#include "core/common/DateTimeExtensions.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/blobs/ImageUpload.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/events/UserPictureUpdatedEvent.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/GameCenterAuthRequest.h"
#include "core/common/messages/users/GameCenterUpdateRequest.h"
#include "core/common/messages/users/GooglePlayGamesRequest.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "core/common/messages/users/UserUpdateResponse.h"
#include "core/wire/Guid.h"
#include "services/account/BannedEvent.h"
#include "services/account/SessionTokenStore.h"
#include "services/account/UserEvents.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/core/AppOpenEvent.h"
#include "services/core/CacheKey.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/ComponentExtensions.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/BanHandling.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/RequestPreparation.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <limits>
#include <stdexcept>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("UserService");
}

// Throws instead of returning, so the callers can use the checked argument straight after the
// test. Argument errors therefore reach the caller as exceptions, while server failures arrive
// through the callbacks.
[[noreturn]] void MissingArgument(const char* name)
{
    throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + name + "')");
}

// Makes every callback passed through here optional: an empty std::function would throw
// std::bad_function_call if it were called directly.
void Complete(const UserService::ErrorCallback& callback, const ErrorPtr& error)
{
    if (callback)
        callback(error);
}

// The error a caller gets for a reply: none on success; the reply's own error, or InternalServerError for
// a failure that carries none (so a failure never reads as success).
template<class R> ErrorPtr ErrorOf(const R& response)
{
    // A null result is the success signal throughout this class, so callers test the pointer
    // alone.
    if (response.Succeeded())
        return nullptr;
    return response.Error ? response.Error : Errors::General::InternalServerError();
}

// Compares the numeric code and not the pointer, because an error read from a reply is a different
// object from the catalogue entry. A null error, meaning success, matches nothing, so callers may
// pass the result of a successful call without testing it first.
bool HasCode(const ErrorPtr& error, const ErrorPtr& catalogueEntry)
{
    return error && error->ErrorCode == catalogueEntry->ErrorCode;
}

// Wraps a function so that only its first call goes through: a screen that calls a decision or password
// function twice must not start two logins or complete a callback twice.
template<class... Args> struct FirstCallOnly {
    // Returns a wrapper with the same signature. It can be handed to a screen and kept there until
    // the player has decided.
    static std::function<void(Args...)> Wrap(std::function<void(Args...)> function)
    {
        // The flag is shared because std::function is copyable: with a plain bool every copy would
        // carry its own flag and could go through once each. It is set before the wrapped function
        // runs, so a second call made from inside that function is stopped too, and a call that
        // throws still counts as the first.
        auto used = std::make_shared<bool>(false);
        return [used, function = std::move(function)](Args... args) {
            if (*used) {
                Log()->Warn("A decision was given more than once; only the first one counts");
                return;
            }
            *used = true;
            function(std::forward<Args>(args)...);
        };
    }
};

// Builds the email form of a login request, shared by Login, AttachEmail and the password step of
// UpdateEmailWith.
std::shared_ptr<UserLoginRequest> EmailLogin(const std::string& email, const std::string& password)
{
    auto request = std::make_shared<UserLoginRequest>();
    request->Email = email;
    request->Password = password;
    return request;
}

// The locator seams that the network layer reads: they ask whichever user service is current.
class LoggedInUserSeam final : public ILoggedInUser {
public:
    // Gives no id both when no service is registered and when the service holds no user, so the
    // network layer has one case to handle.
    std::optional<std::int32_t> LoggedInUserId() const override
    {
        // Looked up on each call and not kept, so the answer follows a service that was replaced
        // or unregistered after this seam was registered.
        const auto* service = CommonServiceFactory::GetServiceIfExists<UserService>();
        if (!service || !service->User())
            return std::nullopt;
        return service->User()->Id;
    }
};

class BanHandlingSeam final : public IBanHandling {
public:
    // With no service registered, the answer is simply not logged in.
    bool IsLoggedIn() const override
    {
        const auto* service = CommonServiceFactory::GetServiceIfExists<UserService>();
        return service && service->IsLoggedIn();
    }
    // Turns the network layer's ban notice into a domain event. The held user and the stored data
    // are not touched here.
    void RaiseBanned(UnauthorizedRequestType banType, std::optional<DateTime> bannedUntilUtc) override
    {
        DomainEvents::Raise(BannedEvent {banType, bannedUntilUtc});
    }
};

} // namespace

// The request factory is taken from the locator once, so it has to be registered before the
// service is constructed.
UserService::UserService()
    : _requests(CommonServiceFactory::GetService<NetworkRequestFactory>())
{
    // Only the current service acts: a replaced instance stays alive in the locator, and its handler with it.
    DomainEvents::RegisterDomainEventHandler<UserPictureUpdatedEvent>([this](const UserPictureUpdatedEvent& event) {
        if (CommonServiceFactory::GetServiceIfExists<UserService>() == this)
            OnUserPictureUpdated(event);
    });
}

// ---- start -----------------------------------------------------------------------------------------

void UserService::Initialize(std::shared_ptr<DeviceUserDto> initialUser, std::function<void()> callback)
{
    // The hook delivers a 64-bit id while accounts use 32 bits. An id that does not fit is passed
    // on as 0, which HandleReceivedGuestUser does not adopt: 3000000000 is above 2147483647, so
    // the held id stays and the token is still taken. The hook goes through Instance() and not a
    // captured this, so it reaches the current service.
    NetworkService::HandleReceivedGuestUser = [](std::int64_t userId, const std::string& sessionToken) {
        const bool fits
            = userId >= std::numeric_limits<std::int32_t>::min() && userId <= std::numeric_limits<std::int32_t>::max();
        Instance().HandleReceivedGuestUser(fits ? static_cast<std::int32_t>(userId) : 0, sessionToken);
    };
    // The seams have no state of their own, so a further Initialize can register fresh ones
    // without losing anything.
    CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<LoggedInUserSeam>());
    CommonServiceFactory::Register<IBanHandling>(std::make_shared<BanHandlingSeam>());
#if RUVO_DEVELOPER
    // Developer builds give the HTTP monitor the same id in its own wider type. Asking Instance()
    // on each call keeps it in step with the current user.
    SimpleHttpMonitor::LoggedInUserId = []() -> std::optional<std::int64_t> {
        const auto& user = Instance().User();
        return user ? std::optional<std::int64_t>(user->Id) : std::nullopt;
    };
#endif
    // _storedToken describes what this instance knows about the token store. Forgetting it makes
    // the next StoreUser with a token write it, even if it equals one saved earlier.
    _storedToken.reset();
    // A user given by the caller wins over the stored one and replaces it on disk. On this path
    // the callback runs before Initialize returns, while the other path answers through the
    // cache's callback, so callers must cope with both.
    if (initialUser) {
        _user = std::move(initialUser);
        PersistUserInfo();
        if (callback)
            callback();
        return;
    }
    DiskBasedCache::GetAsync<std::shared_ptr<DeviceUserDto>>(
        CacheKey::UserKey, [this, callback = std::move(callback)](std::shared_ptr<DeviceUserDto> stored) {
            std::shared_ptr<DeviceUserDto> user;
            if (stored) {
                // A copy: the disk cache's own entry stays without the token.
                user = std::make_shared<DeviceUserDto>(*stored);
                if (user->SecretKey && !user->SecretKey->empty()) {
                    // Written before the token had its own store: move it there and rewrite the record.
                    _user = user;
                    PersistUserInfo();
                } else {
                    // The store is asked for the token of this very account. A token saved for
                    // account 8 is not attached to a stored user 7, who then comes back without a
                    // session.
                    user->SecretKey = SessionTokenStore::Load(user->Id);
                    if (user->SecretKey)
                        _storedToken.emplace(user->Id, *user->SecretKey);
                }
            }
            // When nothing was stored, user is still null here, and the default parameters are
            // built for nobody. The callback runs in either case, so start-up does not wait for an
            // account to exist.
            _user = std::move(user);
            RequestPreparation::BuildDefaultQueryParameters(_user.get());
            if (callback)
                callback();
        });
}

// ---- checks ----------------------------------------------------------------------------------------

void UserService::RequiresUserLoggedIn() const
{
    // Guards the calls that need an account. SuppressLoginRequirements switches this check off,
    // which is why the reply handlers further down still test _user before they change it.
    if (!IsLoggedIn() && !SuppressLoginRequirements)
        throw std::logic_error(NotLoggedInMessage);
}

// Called before a login or creation is sent. With true, a held account of either kind is refused;
// with false, a guest may go on to a full account, but a held non-guest is still refused. Both
// refusals are thrown as std::logic_error and do not go to the callback.
void UserService::EnsureUserNotAlreadyLoggedIn(bool throwIfLoggedIn) const
{
    if (!IsLoggedIn())
        return;
    if (throwIfLoggedIn)
        throw std::logic_error(AlreadyLoggedInMessage);
    if (!_user->IsGuest)
        throw std::logic_error(NonGuestLoggedInMessage);
}

// ---- becoming logged in ----------------------------------------------------------------------------

void UserService::BecomeLoggedIn(std::shared_ptr<UserLoginResponse> response, bool temporaryOfflineUser)
{
    // The reply itself becomes the held user, since a login reply is a device user plus extras.
    // StoreUser later cuts those extras off for the disk copy.
    _user = response;
    // Stored and put into the default parameters before the event, so a handler that sends a
    // request at once already sends it as the new account.
    PersistUserInfo();
    // A reply that does not say whether this is the first login counts as one: a missing
    // FirstLoginForGame gives IsNewUser true.
    DomainEvents::Raise(
        UserLoggedInEvent {_user, response->FirstLoginForGame.value_or(true), response->FacebookConnectIncentives});
    // AutoLogin and CreateOffline come here without passing through HandleUserLoginResponse, so
    // the flag has to be lowered here as well.
    _startedLogin = false;
    ClientIdentifier::SetIsTemporaryOfflineUser(temporaryOfflineUser);
}

// The common end of login, creation, recovery and account switching. A failure leaves the held
// account as it was and reports through the callback.
void UserService::HandleUserLoginResponse(const Response<UserLoginResponse>& response, const ErrorCallback& callback)
{
    // Cleared last, after the callback, also when the callback throws.
    struct ClearStartedLogin {
        // A destructor does the reset so that each way out lowers the flag. If it stayed up after
        // a failed login, later automatic logins would keep being answered with Aborted.
        UserService& Service;
        ~ClearStartedLogin() { Service._startedLogin = false; }
    } clearLast {*this};
    if (response.Succeeded() && response.Data) {
        // The old account must go first. Logout clears the token store and the cached data, so
        // running it after BecomeLoggedIn would wipe what was just stored for the new account.
        // Listeners therefore see the logged-out event before the logged-in one.
        if (IsLoggedIn())
            Logout();
        BecomeLoggedIn(response.Data, false);
        Complete(callback, nullptr);
        return;
    }
    // A success without an account is no login: report it rather than hold nothing as logged in.
    Complete(callback, response.Succeeded() ? Errors::General::InternalServerError() : ErrorOf(response));
}

// ---- logging in ------------------------------------------------------------------------------------

void UserService::Login(const std::string& email, const std::string& password, ErrorCallback errorCallback)
{
    if (email.empty())
        MissingArgument("email");
    if (password.empty())
        MissingArgument("password");
    // The public overloads check their own arguments and meet in the request form below. Passing
    // true means they refuse to start while any account is held, guests included.
    Login(EmailLogin(email, password), std::move(errorCallback), true);
}

// The single sign-on form: the token stands in for email and password, and ssoType tells the
// server which provider issued it.
void UserService::Login(SsoType ssoType, const std::string& ssoToken, ErrorCallback errorCallback)
{
    if (ssoToken.empty())
        MissingArgument("ssoToken");
    auto request = std::make_shared<UserLoginRequest>();
    request->SsoType = ssoType;
    request->SsoToken = ssoToken;
    Login(std::move(request), std::move(errorCallback), true);
}

void UserService::Login(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest, ErrorCallback errorCallback)
{
    if (!gameCenterAuthRequest)
        MissingArgument("gameCenterAuthRequest");
    auto request = std::make_shared<UserLoginRequest>();
    request->GameCenterAuthRequest = std::move(gameCenterAuthRequest);
    Login(std::move(request), std::move(errorCallback), true);
}

void UserService::Login(
    std::shared_ptr<UserLoginRequest> userLoginRequest, ErrorCallback errorCallback, bool ensureUserNotAlreadyLoggedIn)
{
    if (!userLoginRequest)
        MissingArgument("userLoginRequest");
    // From here on, the reply to an automatic login that is still on its way is dropped, so it
    // cannot replace the account the player is choosing now.
    _startedLogin = true;
    EnsureUserNotAlreadyLoggedIn(ensureUserNotAlreadyLoggedIn);
    // The reply is handled after this call has returned, so the callback is moved into the handler
    // and not referenced.
    NetworkService::QueueNetworkRequest(_requests.Login(std::move(userLoginRequest),
        [this, errorCallback = std::move(errorCallback)](
            const Response<UserLoginResponse>& response) { HandleUserLoginResponse(response, errorCallback); }));
}

// ---- creating an account ---------------------------------------------------------------------------

void UserService::Create(ErrorCallback errorCallback, const std::string& name)
{
    // An empty request asks for an account without any credentials. SendCreate fills in the naming
    // part.
    SendCreate(std::make_shared<UserCreateRequest>(), name, std::move(errorCallback));
}

void UserService::Create(
    std::shared_ptr<UserCreateRequest> createRequest, const std::string& name, ErrorCallback errorCallback)
{
    if (!createRequest)
        MissingArgument("createRequest");
    SendCreate(std::move(createRequest), name, std::move(errorCallback));
}

void UserService::Create(
    const std::string& email, const std::string& password, ErrorCallback errorCallback, const std::string& name)
{
    if (email.empty())
        MissingArgument("email");
    if (password.empty())
        MissingArgument("password");
    auto request = std::make_shared<UserCreateRequest>();
    request->Email = email;
    request->Password = password;
    SendCreate(std::move(request), name, std::move(errorCallback));
}

void UserService::Create(
    SsoType ssoType, const std::string& ssoToken, ErrorCallback errorCallback, const std::string& name)
{
    if (ssoToken.empty())
        MissingArgument("ssoToken");
    auto request = std::make_shared<UserCreateRequest>();
    request->SsoType = ssoType;
    request->SsoToken = ssoToken;
    SendCreate(std::move(request), name, std::move(errorCallback));
}

void UserService::Create(
    std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest, ErrorCallback errorCallback, const std::string& name)
{
    if (!gameCenterAuthRequest)
        MissingArgument("gameCenterAuthRequest");
    auto request = std::make_shared<UserCreateRequest>();
    // The player name has to be read before the next line, which moves the pointer away and leaves
    // gameCenterAuthRequest null.
    request->DisplayName = gameCenterAuthRequest->PlayerName;
    request->GameCenterAuthRequest = std::move(gameCenterAuthRequest);
    SendCreate(std::move(request), name, std::move(errorCallback));
}

// The shared end of the Create overloads. It overwrites AutoGenerateName, so a value the caller
// set in its own request does not survive.
void UserService::SendCreate(
    std::shared_ptr<UserCreateRequest> createRequest, const std::string& name, ErrorCallback errorCallback)
{
    _startedLogin = true;
    // Either the caller names the account or the server is asked to. With an empty name, the
    // request's Name is left as the caller set it.
    createRequest->AutoGenerateName = name.empty();
    if (!name.empty())
        createRequest->Name = name;
    EnsureUserNotAlreadyLoggedIn(true);
    NetworkService::QueueNetworkRequest(_requests.CreateAccount(std::move(createRequest),
        [this, errorCallback = std::move(errorCallback)](
            const Response<UserLoginResponse>& response) { HandleUserLoginResponse(response, errorCallback); }));
}

// ---- logging in or creating ------------------------------------------------------------------------

void UserService::LoginOrCreate(
    const std::string& email, PasswordCallback passwordCallBack, LoginOrCreateCallback callback)
{
    if (!passwordCallBack)
        MissingArgument("passwordCallBack");
    // The new account's password: random, from the secure source, never shown or logged.
    const std::string password = Guid::NewGuid().ToString();
    Create(email, password,
        [this, email, passwordCallBack = std::move(passwordCallBack), callback](const ErrorPtr& error) {
            // Success lands in this branch too, because a null error has no code. Any outcome
            // other than EmailInUse is final and is reported as coming from the creation.
            if (!HasCode(error, Errors::Users::EmailInUse())) {
                if (callback)
                    callback(true, error);
                return;
            }
            // The player is asked for the existing account's password and may answer much later,
            // so email and callback are captured by value. If no password is ever given, the
            // callback is not called.
            passwordCallBack(
                FirstCallOnly<const std::string&>::Wrap([this, email, callback](const std::string& entered) {
                    Login(email, entered, [callback](const ErrorPtr& loginError) {
                        if (callback)
                            callback(false, loginError);
                    });
                }));
        });
}

// The opposite order to the email form: a sign-on token already identifies the player, so the
// login goes first and an account is created only when the server knows none for it. The
// callback's bool is false for the login's answer and true for the creation's.
void UserService::LoginOrCreate(SsoType ssoType, const std::string& ssoToken, LoginOrCreateCallback callback)
{
    Login(ssoType, ssoToken, [this, ssoType, ssoToken, callback](const ErrorPtr& error) {
        // Other errors, such as a failed connection, must not lead to a creation, because the
        // player may well have an account already.
        if (!HasCode(error, Errors::Sessions::SsoTokenHasNoAccount())) {
            if (callback)
                callback(false, error);
            return;
        }
        Create(ssoType, ssoToken, [callback](const ErrorPtr& createError) {
            if (callback)
                callback(true, createError);
        });
    });
}

void UserService::LoginOrCreate(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest,
    LoginOrCreateCallback callback, const std::string& name)
{
    // The request is captured as a shared pointer, so the same proof of identity serves for the
    // login and, if no account is found, for the creation.
    Login(gameCenterAuthRequest, [this, gameCenterAuthRequest, callback, name](const ErrorPtr& error) {
        if (!HasCode(error, Errors::Sessions::GameCenterPlayerIdHasNoAccount())) {
            if (callback)
                callback(false, error);
            return;
        }
        Create(
            gameCenterAuthRequest,
            [callback](const ErrorPtr& createError) {
                if (callback)
                    callback(true, createError);
            },
            name);
    });
}

// ---- auto-login ------------------------------------------------------------------------------------

void UserService::AttemptAutoLogin(AutoLoginCallback callback)
{
    // This call only asks which account could be used. Nothing is logged in until the caller
    // passes the reply to AutoLogin, which leaves room for a screen in between.
    EnsureUserNotAlreadyLoggedIn(true);
    if (!callback)
        MissingArgument("callback");
    NetworkService::QueueNetworkRequest(
        _requests.AutoLogin([this, callback = std::move(callback)](const Response<UserLoginResponse>& response) {
            // Tested when the reply arrives and not when the request is sent, because the player
            // may have begun a login in the meantime. Even a good reply is dropped then, and the
            // caller gets Aborted.
            if (_startedLogin)
                callback(nullptr, Errors::Autologin::Aborted());
            else
                callback(response.Data, ErrorOf(response));
        }));
}

void UserService::AttemptMultipleAccountAutoLogin(MultipleAccountAutoLoginCallback callback)
{
    if (!callback)
        MissingArgument("callback");
    // Same give-way rule as the single-account form, but the reply's data is an AutoLoginResponse.
    // The caller takes the account it wants from that and passes it to AutoLogin.
    NetworkService::QueueNetworkRequest(_requests.MultipleAccountAutoLogin(
        [this, callback = std::move(callback)](const Response<AutoLoginResponse>& response) {
            if (_startedLogin)
                callback(nullptr, Errors::Autologin::Aborted());
            else
                callback(response.Data, ErrorOf(response));
        }));
}

void UserService::AutoLogin(std::shared_ptr<UserLoginResponse> userLoginResponse, ErrorCallback errorCallback)
{
    if (!userLoginResponse)
        MissingArgument("userLoginResponse");
    // Checked a second time, since a login may have been started between the reply to the attempt
    // and this acceptance of it.
    if (_startedLogin) {
        Complete(errorCallback, Errors::Autologin::Aborted());
        return;
    }
    // No request is sent here: the account and its token came with the earlier reply, so it is
    // held at once and the callback runs before this method returns.
    BecomeLoggedIn(std::move(userLoginResponse), false);
    Complete(errorCallback, nullptr);
}

// ---- recovery, offline guest, guest session --------------------------------------------------------

void UserService::RecoverAccount(const std::string& secret, ErrorCallback errorCallback)
{
    NetworkService::QueueNetworkRequest(_requests.GetRecoveryInfo(
        secret, [this, errorCallback = std::move(errorCallback)](const Response<UserLoginResponse>& response) {
            // The held account is dropped only once the recovery has really delivered another one.
            // A wrong secret or a lost connection leaves the player logged in as before.
            if (response.Succeeded() && response.Data && IsLoggedIn())
                Logout();
            HandleUserLoginResponse(response, errorCallback);
        }));
}

// Fetches the account behind the secret without touching the held one, so a screen can show it
// first. SwitchToRecoveredAccount then completes the change.
void UserService::GetRecoveredAccount(const std::string& secret, RecoveredAccountCallback callback)
{
    NetworkService::QueueNetworkRequest(_requests.GetRecoveryInfo(
        secret, [callback = std::move(callback)](const Response<UserLoginResponse>& response) {
            if (!callback)
                return;
            // The callback gets either an account or an error. A success without data is turned
            // into InternalServerError, so a null account always comes with a reason.
            if (response.Succeeded() && response.Data)
                callback(response.Data, nullptr);
            else
                callback(nullptr, response.Succeeded() ? Errors::General::InternalServerError() : ErrorOf(response));
        }));
}

void UserService::SwitchToRecoveredAccount(std::shared_ptr<UserLoginResponse> account, ErrorCallback errorCallback)
{
    // Wrapping the account as a reply sends it down the same path as a login: old account out, new
    // one stored, events raised. A null account ends as an error in the callback and leaves the
    // held user alone.
    Response<UserLoginResponse> recovered;
    recovered.Data = std::move(account);
    HandleUserLoginResponse(recovered, errorCallback);
}

// Lets the player start without a server: the account is built locally, carries no session token,
// and is flagged as a temporary offline user. HandleReceivedGuestUser later fills in the token and
// clears that flag.
void UserService::CreateOffline(std::function<void()> callback, const std::string& temporaryGuestName)
{
    EnsureUserNotAlreadyLoggedIn(true);
    auto guest = std::make_shared<UserLoginResponse>();
    guest->Name = temporaryGuestName.empty() ? std::string("Guest") : temporaryGuestName;
    guest->DisplayName = guest->Name;
    guest->IsGuest = true;
    guest->Created = DateTimeExtensions::UtcNow();
    guest->FirstLoginForGame = true;
    // The lambda captures nothing and takes all it needs as parameters, because parameters are
    // copied or moved into the coroutine frame, while captures live in the lambda object, which is
    // gone once CreateOffline returns. The service goes in by reference and so must outlive the
    // wait.
    auto routine = [](UserService& service, std::shared_ptr<UserLoginResponse> guest,
                       std::function<void()> callback) -> engine::Routine {
        // Puts the login event and the callback after a frame wait, in line with the network
        // logins, which also answer later.
        co_await engine::WaitForNextFrame {};
        service.BecomeLoggedIn(std::move(guest), true);
        if (callback)
            callback();
    };
    ComponentExtensions::StartOrRunCoroutine(
        OrvantaServices::CoroutineRunner, routine(*this, std::move(guest), std::move(callback)));
}

void UserService::HandleReceivedGuestUser(std::int32_t userId, const std::string& sessionToken)
{
    Log()->Trace("UserService received user id " + std::to_string(userId) + " with a session token");
    // A session is accepted only by a held user who has none. With no user there is nothing to
    // attach it to, and a token already held is not replaced by a late guest reply.
    if (!_user || (_user->SecretKey && !_user->SecretKey->empty()))
        return;
    Log()->Trace("UserService storing session token for created guest user " + std::to_string(userId) + "...");
    // An id of 0 or below means no usable id came with the token, so the held id is kept.
    if (userId > 0)
        _user->Id = userId;
    _user->SecretKey = sessionToken;
    // Has to follow both assignments: the token is saved under the user's id, and the default
    // parameters are rebuilt so that the next requests carry the session.
    PersistUserInfo();
    ClientIdentifier::SetIsTemporaryOfflineUser(false);
}

// ---- device open -----------------------------------------------------------------------------------

void UserService::Open(std::optional<std::string> pushToken, std::optional<std::string> facebookAccessToken,
    OpenCallback callback, bool includeDetailedError)
{
    RequiresUserLoggedIn();
    auto request = std::make_shared<OpenRequest>();
    request->FacebookAccessToken = std::move(facebookAccessToken);
    // Copied here and moved on the next line; the other way round the request would go out without
    // its push token.
    request->PushToken = pushToken;
    // Remembered at once and not on success, so that a later Open made by
    // AttachFacebookAccessToken can repeat it.
    _sessionPushToken = std::move(pushToken);
    NetworkService::QueueNetworkRequest(_requests.Open(std::move(request),
        [this, callback = std::move(callback), includeDetailedError](const Response<OpenResponse>& response) {
            if (response.Succeeded() && response.Data) {
                // The held user is brought up to date before the event, so handlers that ask the
                // service see the new names and picture.
                UpdateUserFromOpen(*response.Data);
                DomainEvents::Raise(AppOpenEvent(response.Data));
                if (callback)
                    callback(response.Data, nullptr);
                return;
            }
            // A caller that did not ask for details gets the general SerializationError whatever
            // went wrong. The same error covers a success that came without data.
            if (callback)
                callback(nullptr,
                    includeDetailedError && response.Error ? response.Error : Errors::General::SerializationError());
        }));
}

// Takes over only the picture, the names and the id from the reply. The session token, email and
// guest state of the held user stay, as the open reply is not a login.
void UserService::UpdateUserFromOpen(const OpenResponse& response)
{
    if (!_user || !response.User)
        return;
    // A record of another account is not merged into the held one.
    if (_user->Id != 0 && response.User->Id != _user->Id)
        return;
    // A held id of 0 accepts any account, which is how a user without an id yet receives one: held
    // 0 and reply 42 gives 42, while held 7 and reply 42 has already returned above.
    _user->UserPicture = response.User->UserPicture;
    _user->Name = response.User->Name;
    _user->DisplayName = response.User->DisplayName;
    _user->Id = response.User->Id;
    UserInfoUpdated(_user);
}

// Picture changes arrive as an event, not as the reply to a request made here, and are stored like
// any other profile change.
void UserService::OnUserPictureUpdated(const UserPictureUpdatedEvent& event)
{
    if (!_user)
        return;
    _user->UserPicture = event.Pictures;
    UserInfoUpdated(_user);
}

// ---- logout and storing ----------------------------------------------------------------------------

void UserService::Logout()
{
    // The account is ended on this device only: no request is queued here. Lowering the flag lets
    // automatic logins work again.
    _startedLogin = false;
    _user = nullptr;
    DiskBasedCache::Flush();
    SessionTokenStore::Clear();
    _storedToken.reset();
    // Done before the event, so a handler that sends a request while reacting to the logout no
    // longer sends the old session.
    RequestPreparation::BuildDefaultQueryParameters(nullptr);
    DomainEvents::Raise(UserLoggedOutEvent {});
}

// Splits the user in two: the record goes to the disk cache and the token to its own store.
// _storedToken mirrors the second part, so the token is written only when it or its account has
// changed.
void UserService::StoreUser(const std::shared_ptr<DeviceUserDto>& user)
{
    if (!user) {
        DiskBasedCache::Remove(CacheKey::UserKey);
        SessionTokenStore::Clear();
        _storedToken.reset();
        return;
    }
    // Exactly a device user (a login reply is one plus its extras), and without the token.
    auto stored = std::make_shared<DeviceUserDto>(static_cast<const DeviceUserDto&>(*user));
    // Only the copy loses its token; the held user must keep it for the requests of this run.
    stored->SecretKey.reset();
    DiskBasedCache::Set(CacheKey::UserKey, stored, true);
    // A missing token and an empty one are treated alike: both mean the user has no session to
    // keep.
    const std::string token = user->SecretKey.value_or("");
    if (token.empty()) {
        if (_storedToken) {
            SessionTokenStore::Clear();
            _storedToken.reset();
        }
        return;
    }
    // A changed display name of user 42 rewrites the record but leaves the sealed token as it is.
    // The id is compared too, because the store ties a token to one account: the same token under
    // a new id has to be saved again.
    if (_storedToken && _storedToken->first == user->Id && _storedToken->second == token)
        return;
    SessionTokenStore::Save(user->Id, token);
    // Noted after the save, so if Save throws, the mirror does not claim a token that was never
    // written.
    _storedToken.emplace(user->Id, token);
}

// Used when the account, its token or its sign-on ids change: disk copy and default parameters are
// renewed together, and no event is raised.
void UserService::PersistUserInfo()
{
    StoreUser(_user);
    RequestPreparation::BuildDefaultQueryParameters(_user.get());
}

// Used for profile changes. Storing comes first, because the event promises that the data has been
// stored. The default parameters are not rebuilt here.
void UserService::UserInfoUpdated(const std::shared_ptr<DeviceUserDto>& user)
{
    StoreUser(user);
    DomainEvents::Raise(UserInfoUpdatedEvent {user});
}

// ---- linked sign-on accounts -----------------------------------------------------------------------

void UserService::ProbeIdentity(std::shared_ptr<UserLoginRequest> identity, std::optional<int> noAccountCode,
    UserFoundCallback userFoundCallback, std::function<void()> onNoAccount, std::function<void()> onSameAccount,
    ErrorCallback callback)
{
    // Asks the server whose account the identity belongs to by sending a real login request, but
    // does not act on the reply until it is known to be wanted. _startedLogin stays as it was, and
    // the player remains in the held account meanwhile.
    NetworkService::QueueNetworkRequest(_requests.Login(std::move(identity),
        [this, noAccountCode, userFoundCallback = std::move(userFoundCallback), onNoAccount = std::move(onNoAccount),
            onSameAccount = std::move(onSameAccount),
            callback = std::move(callback)](const Response<UserLoginResponse>& response) {
            // The identity belongs to somebody else's account, or nobody is held any more when the
            // reply arrives. With 7 held, a reply for 42 comes in here and a reply for 7 goes on
            // below.
            if (response.Succeeded() && response.Data && (!_user || response.Data->Id != _user->Id)) {
                // The reply is copied because the reference is good only during this handler,
                // while the player may decide much later. Switching then uses the saved reply, so
                // no second login request is needed.
                auto reply = std::make_shared<Response<UserLoginResponse>>(response);
                SwitchDecision decide = FirstCallOnly<bool>::Wrap([this, reply, callback](bool shouldSwitch) {
                    if (shouldSwitch)
                        HandleUserLoginResponse(*reply, callback);
                    else
                        Complete(callback, Errors::General::UserCancelledOperation());
                });
                // Without a function to ask, the answer is no, and the callback gets
                // UserCancelledOperation. An account is never switched without a decision.
                if (userFoundCallback)
                    userFoundCallback(response.Data, std::move(decide));
                else
                    decide(false);
                return;
            }
            const ErrorPtr error = ErrorOf(response);
            // Here onNoAccount takes over: the callback is not completed on this path, so the
            // function passed in has to complete it if the caller expects an answer.
            if (noAccountCode && error && error->ErrorCode == *noAccountCode && onNoAccount) {
                onNoAccount();
                return;
            }
            // No error at this point means the identity already belongs to the held account, so
            // there is nothing to link on the server. The callback then reports success.
            if (!error && onSameAccount)
                onSameAccount();
            Complete(callback, error);
        }));
}

void UserService::AttachGooglePlayEmail(const std::string& googleAccessToken, const std::string& email, SsoType ssoType,
    UserFoundCallback userFoundCallback, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (googleAccessToken.empty())
        MissingArgument("googleAccessToken");
    if (email.empty())
        MissingArgument("email");
    if (!userFoundCallback)
        MissingArgument("userFoundCallback");
    auto identity = std::make_shared<UserLoginRequest>();
    identity->SsoType = ssoType;
    identity->SsoToken = googleAccessToken;
    // If the sign-on has no account yet, the email is set on the held one. UpdateEmail gets no
    // password function, so an email already in use comes back as an error and does not lead to a
    // login. The callback is copied, because both the link step and the probe may need it.
    ProbeIdentity(
        std::move(identity), Errors::Sessions::SsoTokenHasNoAccount()->ErrorCode, std::move(userFoundCallback),
        [this, email, callback] { UpdateEmail(email, nullptr, callback); }, nullptr, callback);
}

void UserService::AttachGooglePlay(const std::string& googleAccessToken, UserFoundCallback userFoundCallback,
    std::function<void()> noAccountCallback, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (googleAccessToken.empty())
        MissingArgument("googleAccessToken");
    if (!userFoundCallback)
        MissingArgument("userFoundCallback");
    if (!noAccountCallback)
        MissingArgument("noAccountCallback");
    auto identity = std::make_shared<UserLoginRequest>();
    identity->SsoType = SsoType::GooglePlayGame;
    identity->SsoToken = googleAccessToken;
    // When the sign-on has no account, noAccountCallback is called in place of callback; what
    // happens next is left to the caller.
    ProbeIdentity(std::move(identity), Errors::Sessions::SsoTokenHasNoAccount()->ErrorCode,
        std::move(userFoundCallback), std::move(noAccountCallback), nullptr, std::move(callback));
}

// Links at once without the probing login of AttachGooglePlay, and learns from the server's error
// whether the sign-on already belongs to another account.
void UserService::AttachGooglePlayDirect(
    const std::string& googleAccessToken, DirectUserFoundCallback userFoundCallback, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (googleAccessToken.empty())
        MissingArgument("googleAccessToken");
    if (!userFoundCallback)
        MissingArgument("userFoundCallback");
    auto request = std::make_shared<GooglePlayGamesRequest>();
    request->AuthCode = googleAccessToken;
    NetworkService::QueueNetworkRequest(_requests.Update(std::move(request),
        [this, googleAccessToken, userFoundCallback = std::move(userFoundCallback), callback = std::move(callback)](
            const Response<>& response) {
            const ErrorPtr error = ErrorOf(response);
            if (HasCode(error, Errors::Users::GooglePlayAlreadyAssociatedWithPallos())) {
                // The decision carries a token of its own for the login, so a caller that says yes
                // must supply one. The code sent with the first request is not used again here.
                userFoundCallback(FirstCallOnly<bool, const std::string&>::Wrap(
                    [this, callback](bool shouldSwitch, const std::string& authToken) {
                        if (!shouldSwitch) {
                            Complete(callback, Errors::General::UserCancelledOperation());
                            return;
                        }
                        auto login = std::make_shared<UserLoginRequest>();
                        login->SsoType = SsoType::GooglePlayGame;
                        login->SsoToken = authToken;
                        // Queued directly and not through Login, which would throw because an
                        // account is still held. HandleUserLoginResponse logs that account out
                        // once the new one has arrived, so a failed switch keeps it.
                        NetworkService::QueueNetworkRequest(_requests.Login(
                            std::move(login), [this, callback](const Response<UserLoginResponse>& reply) {
                                HandleUserLoginResponse(reply, callback);
                            }));
                    }));
                return;
            }
            if (!error)
                SetLocalUserSsoId(SsoType::GooglePlayGame, googleAccessToken);
            Complete(callback, error);
        }));
}

void UserService::AttachFacebookAccessToken(const std::string& facebookAccessToken, bool facebookTimelineEnabled,
    UserFoundCallback userFoundCallback, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (facebookAccessToken.empty())
        MissingArgument("facebookAccessToken");
    if (!userFoundCallback)
        MissingArgument("userFoundCallback");
    auto identity = std::make_shared<UserLoginRequest>();
    identity->SsoType = SsoType::Facebook;
    identity->SsoToken = facebookAccessToken;
    // Runs only when the Facebook identity has no account: first the profile is updated with the
    // access token, then the device is opened again with it. A failed update ends the chain and
    // reports its own error, so the callback gets one answer for the pair.
    auto link = [this, facebookAccessToken, facebookTimelineEnabled, callback] {
        auto update = std::make_shared<UserUpdateRequest>();
        update->FacebookAccessToken = facebookAccessToken;
        update->FacebookTimelineEnabled = facebookTimelineEnabled;
        Update(std::move(update), [this, facebookAccessToken, callback](const ErrorPtr& error) {
            if (error) {
                Complete(callback, error);
                return;
            }
            // Open replaces _sessionPushToken with what it is given, so the remembered push token
            // is passed back in; leaving it out would lose it for this and later opens.
            Open(_sessionPushToken, facebookAccessToken,
                [callback](const std::shared_ptr<OpenResponse>&, const ErrorPtr& openError) {
                    Complete(callback, openError);
                });
        });
    };
    ProbeIdentity(std::move(identity), Errors::Sessions::SsoTokenHasNoAccount()->ErrorCode,
        std::move(userFoundCallback), std::move(link), nullptr, callback);
}

void UserService::AttachGameCenter(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest,
    UserFoundCallback userFoundCallback, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (!gameCenterAuthRequest)
        MissingArgument("gameCenterAuthRequest");
    if (!userFoundCallback)
        MissingArgument("userFoundCallback");
    auto identity = std::make_shared<UserLoginRequest>();
    identity->GameCenterAuthRequest = gameCenterAuthRequest;
    // Taken out as a plain string for the local sign-on id; a request without a player id gives an
    // empty one.
    const std::string playerId = gameCenterAuthRequest->PlayerId.value_or("");
    // Runs only when the player id has no account yet. The server is updated first, and the local
    // id is recorded only if that worked.
    auto link = [this, gameCenterAuthRequest, playerId, callback] {
        auto update = std::make_shared<GameCenterUpdateRequest>();
        update->PlayerId = gameCenterAuthRequest->PlayerId;
        update->PlayerName = gameCenterAuthRequest->PlayerName;
        Update(std::move(update), [this, playerId, callback](const ErrorPtr& error) {
            if (!error)
                SetLocalUserSsoId(SsoType::GameCenter, playerId);
            Complete(callback, error);
        });
    };
    // Unlike the other sign-ons, this one passes a same-account step: if the server already links
    // the player id to the held account, the id may still be unknown locally and is recorded
    // without another update.
    ProbeIdentity(
        std::move(identity), Errors::Sessions::GameCenterPlayerIdHasNoAccount()->ErrorCode,
        std::move(userFoundCallback), std::move(link),
        [this, playerId] { SetLocalUserSsoId(SsoType::GameCenter, playerId); }, std::move(callback));
}

void UserService::AttachEmail(
    const std::string& email, const std::string& password, UserFoundCallback userFoundCallback, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (email.empty())
        MissingArgument("email");
    if (password.empty())
        MissingArgument("password");
    // No code is named for a missing account, so such an error goes to the callback as it is. This
    // method does not add the email to the held account; UpdateEmail does that.
    ProbeIdentity(
        EmailLogin(email, password), std::nullopt, std::move(userFoundCallback), nullptr, nullptr, std::move(callback));
}

// ---- profile ---------------------------------------------------------------------------------------

void UserService::UpdateEmail(const std::string& email, PasswordCallback passwordCallBack, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (email.empty())
        MissingArgument("email");
    auto request = std::make_shared<UserUpdateRequest>();
    request->Email = email;
    UpdateEmailWith(std::move(request), email, std::move(passwordCallBack), std::move(callback));
}

void UserService::UpdateEmailPassword(
    const std::string& email, const std::string& password, PasswordCallback passwordCallBack, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    // The email is not checked here. An empty one is caught in UpdateEmailWith if the flow ever
    // gets as far as a login.
    auto request = std::make_shared<UserUpdateRequest>();
    request->Email = email;
    request->Password = password;
    UpdateEmailWith(std::move(request), email, std::move(passwordCallBack), std::move(callback));
}

// Tries to set the email and, if another account has it, offers a login to that account instead.
// The callback gets the result of whichever step came last.
void UserService::UpdateEmailWith(std::shared_ptr<UserUpdateRequest> request, const std::string& email,
    PasswordCallback passwordCallBack, ErrorCallback callback)
{
    Update(std::move(request), [this, email, passwordCallBack, callback](const ErrorPtr& error) {
        // Success ends here too. Without a password function, EmailInUse is reported like any
        // other error.
        if (!HasCode(error, Errors::Users::EmailInUse()) || !passwordCallBack) {
            Complete(callback, error);
            return;
        }
        passwordCallBack(FirstCallOnly<const std::string&>::Wrap([this, email, callback](const std::string& password) {
            if (email.empty())
                MissingArgument("email");
            if (password.empty())
                MissingArgument("password");
            // Passing false lets a guest leave for the existing account. If the held account is
            // not a guest, EnsureUserNotAlreadyLoggedIn throws, and the exception comes out of the
            // password function's call.
            Login(EmailLogin(email, password), callback, false);
        }));
    });
}

void UserService::Update(std::shared_ptr<UserUpdateRequest> updateRequest, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (!updateRequest)
        MissingArgument("updateRequest");
    // The request is shared with the handler and not moved, because the reply handler reads from
    // it which fields were asked for and copies them into the held user.
    NetworkService::QueueNetworkRequest(_requests.Update(updateRequest,
        [this, updateRequest, callback = std::move(callback)](const Response<UserUpdateResponse>& response) {
            if (response.Succeeded() && _user) {
                // A field counts as changed if it was sent, is not empty and differs from the held
                // one. A held value that is missing differs from any text, so a first email
                // counts, while sending the same name again does not.
                const auto replaces
                    = [](const std::optional<std::string>& given, const std::optional<std::string>& held) {
                          return given && !given->empty() && given != held;
                      };
                bool changed = false;
                if (replaces(updateRequest->Name, _user->Name)) {
                    _user->Name = updateRequest->Name;
                    changed = true;
                }
                if (replaces(updateRequest->DisplayName, _user->DisplayName)) {
                    _user->DisplayName = updateRequest->DisplayName;
                    changed = true;
                }
                if (replaces(updateRequest->Email, _user->Email)) {
                    _user->Email = updateRequest->Email;
                    // An account with an email can be logged into again from elsewhere, so it no
                    // longer counts as a guest.
                    _user->IsGuest = false;
                    changed = true;
                }
                // A Facebook link is always stored and announced, even with names and email
                // unchanged, because it ends the guest state. The token itself is not kept in the
                // user.
                const bool facebook
                    = updateRequest->FacebookAccessToken && !updateRequest->FacebookAccessToken->empty();
                if (facebook)
                    _user->IsGuest = false;
                // An update of only the password or the presence setting changes nothing held
                // here, so no event is raised for it.
                if (facebook || changed)
                    UserInfoUpdated(_user);
            }
            // Awards depend on the reply and not on a held user, so they are announced even if the
            // player has logged out since. An empty list raises nothing.
            if (response.Succeeded() && response.Data && response.Data->FacebookConnectInventives) {
                const auto& adjustments = response.Data->FacebookConnectInventives->Adjustments;
                if (adjustments && !adjustments->empty())
                    DomainEvents::Raise(UserReceivedFacebookConnectAwardsEvent {*adjustments});
            }
            Complete(callback, ErrorOf(response));
        }));
}

void UserService::Update(const std::string& name, const std::string& displayName, const std::string& password,
    std::optional<bool> promotedPallosEnabled, ErrorCallback callback)
{
    Update(name, displayName, password, promotedPallosEnabled, std::nullopt, std::move(callback));
}

void UserService::Update(const std::string& name, const std::string& displayName, const std::string& password,
    std::optional<bool> promotedPallosEnabled, std::optional<bool> presenceEnabled, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    auto request = std::make_shared<UserUpdateRequest>();
    request->PromotedPallosEnabled = promotedPallosEnabled;
    request->PresenceEnabled = presenceEnabled;
    if (!name.empty())
        request->Name = name;
    if (!displayName.empty())
        request->DisplayName = displayName;
    if (!password.empty())
        request->Password = password;
    // With nothing to change, no request is sent and the callback reports success before the
    // method returns. An explicit false for a setting counts as a change, because the test is
    // whether the optional holds a value: false is sent, nullopt is not.
    if (!request->PromotedPallosEnabled && !request->PresenceEnabled && !request->Name && !request->DisplayName
        && !request->Password) {
        Complete(callback, nullptr);
        return;
    }
    Update(std::move(request), std::move(callback));
}

void UserService::Update(std::shared_ptr<GameCenterUpdateRequest> gameCenterUpdateRequest, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    if (!gameCenterUpdateRequest)
        MissingArgument("gameCenterUpdateRequest");
    // Copied before the request is moved away, since the reply carries no player id and the
    // handler needs it.
    auto playerId = gameCenterUpdateRequest->PlayerId;
    NetworkService::QueueNetworkRequest(_requests.Update(std::move(gameCenterUpdateRequest),
        [this, playerId, callback = std::move(callback)](const Response<>& response) {
            if (response.Succeeded() && _user) {
                // Taken over as sent, once the server has accepted it. The event follows on every
                // success, even if the id was the same.
                _user->GameCenterUserId = playerId;
                UserInfoUpdated(_user);
            }
            Complete(callback, ErrorOf(response));
        }));
}

void UserService::Update(std::shared_ptr<GooglePlayGamesRequest> googlePlayGamesRequest, ErrorCallback callback)
{
    if (!googlePlayGamesRequest)
        MissingArgument("googlePlayGamesRequest");
    // Only passes the request on and reports the result; the held user is not changed.
    // AttachGooglePlayDirect queues its own request so that it can react to the reply.
    NetworkService::QueueNetworkRequest(_requests.Update(std::move(googlePlayGamesRequest),
        [callback = std::move(callback)](const Response<>& response) { Complete(callback, ErrorOf(response)); }));
}

void UserService::UpdatePicture(Bytes imageData, ErrorCallback callback)
{
    RequiresUserLoggedIn();
    auto upload = std::make_shared<ImageUpload>();
    upload->ImageStream = std::move(imageData);
    // The picture in the reply is not taken over here. The held user's picture changes when
    // UserPictureUpdatedEvent arrives and OnUserPictureUpdated stores it, so success in the
    // callback does not mean User() already shows the new one.
    NetworkService::QueueNetworkRequest(_requests.UpdatePicture(
        std::move(upload), [callback = std::move(callback)](const Response<UserPicture>& response) {
            Complete(callback, ErrorOf(response));
        }));
}

void UserService::RemovePicture(ErrorCallback callback)
{
    RequiresUserLoggedIn();
    NetworkService::QueueNetworkRequest(
        _requests.RemovePicture([this, callback = std::move(callback)](const Response<>& response) {
            // The user is tested again because a logout may have happened while the request was on
            // its way. The removal has succeeded on the server either way, and the callback says
            // so.
            if (response.Succeeded() && _user) {
                _user->UserPicture = nullptr;
                UserInfoUpdated(_user);
            }
            Complete(callback, ErrorOf(response));
        }));
}

// ---- local sign-on ids -----------------------------------------------------------------------------

void UserService::SetLocalUserSsoId(SsoType ssoType, const std::string& id)
{
    if (!_user)
        return;
    // The map is optional and missing until the first sign-on is recorded. One id is kept per
    // type, so a second link of the same type replaces the first.
    if (!_user->SsoId)
        _user->SsoId.emplace();
    (*_user->SsoId)[ssoType] = id;
    // Stored without raising UserInfoUpdatedEvent, so a caller that wants listeners told has to do
    // that itself.
    PersistUserInfo();
}

void UserService::RemoveLocalUserSsoId(SsoType ssoType)
{
    if (_user && _user->SsoId)
        _user->SsoId->erase(ssoType);
}

void UserService::LogoutFromSso(SsoType ssoType, ErrorCallback callback)
{
    NetworkService::QueueNetworkRequest(
        _requests.LogoutFromSso(ssoType, [this, ssoType, callback = std::move(callback)](const Response<>& response) {
            const ErrorPtr error = ErrorOf(response);
            // The local id goes only after the server has confirmed, so a failed request leaves
            // the sign-on shown as linked and can be tried again.
            if (!error)
                RemoveLocalUserSsoId(ssoType);
            Complete(callback, error);
        }));
}

} // namespace ruvo
