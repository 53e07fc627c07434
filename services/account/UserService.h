#pragma once

// UserService: the one account logged in on this device and every account call of the services library.
//
// The account record (DeviceUserDto) is held in memory, stored in the disk cache under CacheKey::UserKey
// and sent with every request through the network service's default headers. The session token (the
// record's SecretKey) is a credential: the copy stored in the disk cache never carries it; it lives in
// SessionTokenStore (sealed, owner-only files) and is put back on the record when the user is read.
//
// Every server call is built by the services' request factory and queued on the network service; its
// outcome reaches the caller's callback once, on the main thread, as an error (null on success). A server
// failure never throws. A call made in a wrong local state (an account already held, none held, a missing
// argument) is a programming error and throws before anything is sent: std::logic_error with the fixed
// message, or std::invalid_argument naming the missing parameter.
//
// A failed login, creation or recovery leaves the held account, its stored copy and the session header
// as they were; only a successful reply logs the previous account out.
//
// One process-wide instance (Singleton: the service locator's slot, made on first use). Main thread.

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/Error.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/common/messages/users/SsoType.h"
#include "core/wire/Record.h"
#include "services/network/NetworkRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

struct AutoLoginResponse;
struct GameCenterAuthRequest;
class GameCenterUpdateRequest;
class GooglePlayGamesRequest;
class NetworkRequestFactory;
struct OpenResponse;
class UserCreateRequest;
class UserLoginRequest;
class UserLoginResponse;
class UserUpdateRequest;
struct UserPictureUpdatedEvent;

class UserService : public Singleton<UserService> {
public:
    using ErrorCallback = std::function<void(const ErrorPtr& error)>;
    // isCreation: the outcome is that of an account creation.
    using LoginOrCreateCallback = std::function<void(bool isCreation, const ErrorPtr& error)>;
    // Takes the password the player entered. Only its first call counts.
    using PasswordEntry = std::function<void(const std::string& password)>;
    using PasswordCallback = std::function<void(PasswordEntry enterPassword)>;
    using AutoLoginCallback = std::function<void(std::shared_ptr<UserLoginResponse> user, const ErrorPtr& error)>;
    using MultipleAccountAutoLoginCallback
        = std::function<void(std::shared_ptr<AutoLoginResponse> accounts, const ErrorPtr& error)>;
    using OpenCallback = std::function<void(std::shared_ptr<OpenResponse> response, const ErrorPtr& error)>;
    // Only the first decision counts.
    using SwitchDecision = std::function<void(bool shouldSwitch)>;
    using UserFoundCallback = std::function<void(std::shared_ptr<UserLoginResponse> otherAccount, SwitchDecision)>;
    using DirectSwitchDecision = std::function<void(bool shouldSwitch, const std::string& authToken)>;
    using DirectUserFoundCallback = std::function<void(DirectSwitchDecision)>;

    static constexpr const char* NotLoggedInMessage
        = "One must first authenticate before trying to take action on a user.";
    static constexpr const char* AlreadyLoggedInMessage
        = "You are attempting to authenticate and a user is already logged in";
    static constexpr const char* NonGuestLoggedInMessage
        = "You are attempting to authenticate and a non guest user is already logged in";

    UserService();

    // Starts with initialUser when given (stored at once), otherwise with the stored user, read
    // asynchronously. Either way the default headers are rebuilt for the user and then callback runs: at
    // once with an initial user (or with file persistence off), else once the read has ended. Also plugs
    // the service into the network service's guest-session hook, the route catalogues' logged-in-user
    // seam and the request queue's ban seam.
    void Initialize(std::shared_ptr<DeviceUserDto> initialUser, std::function<void()> callback);

    // None while nobody is logged in.
    const std::shared_ptr<DeviceUserDto>& User() const { return _user; }
    // Replaces the held record without storing it (PersistUserInfo stores it).
    void SetUser(std::shared_ptr<DeviceUserDto> user) { _user = std::move(user); }
    bool IsLoggedIn() const { return _user != nullptr; }
    bool StartedLogin() const { return _startedLogin; }
    void SetStartedLogin(bool value) { _startedLogin = value; }
    // Process-wide: operations that need a logged-in user run without one.
    static inline bool SuppressLoginRequirements = false;

    // ---- logging in (the check refuses a login while any account is held)
    void Login(const std::string& email, const std::string& password, ErrorCallback errorCallback);
    void Login(std::shared_ptr<UserLoginRequest> userLoginRequest, ErrorCallback errorCallback,
        bool ensureUserNotAlreadyLoggedIn);
    void Login(SsoType ssoType, const std::string& ssoToken, ErrorCallback errorCallback);
    void Login(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest, ErrorCallback errorCallback);

    // ---- creating an account; an empty name lets the server make one up
    void Create(ErrorCallback errorCallback, const std::string& name = {});
    void Create(std::shared_ptr<UserCreateRequest> createRequest, const std::string& name, ErrorCallback errorCallback);
    void Create(const std::string& email, const std::string& password, ErrorCallback errorCallback,
        const std::string& name = {});
    void Create(
        SsoType ssoType, const std::string& ssoToken, ErrorCallback errorCallback, const std::string& name = {});
    void Create(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest, ErrorCallback errorCallback,
        const std::string& name = {});

    // ---- logging in or creating
    // Creates an e-mail account with a random password; when the e-mail is in use, asks for the password
    // and logs in with it.
    void LoginOrCreate(const std::string& email, PasswordCallback passwordCallBack, LoginOrCreateCallback callback);
    // Logs in; creates an account when the token has none.
    void LoginOrCreate(SsoType ssoType, const std::string& ssoToken, LoginOrCreateCallback callback);
    void LoginOrCreate(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest, LoginOrCreateCallback callback,
        const std::string& name = {});

    // ---- auto-login: the probes report what the server matched and never log in by themselves
    void AttemptAutoLogin(AutoLoginCallback callback);
    void AttemptMultipleAccountAutoLogin(MultipleAccountAutoLoginCallback callback);
    // Logs in with an account a probe reported, unless a login or creation is in progress.
    void AutoLogin(std::shared_ptr<UserLoginResponse> userLoginResponse, ErrorCallback errorCallback);

    // The account of a recovery link's secret becomes the logged-in account.
    void RecoverAccount(const std::string& secret, ErrorCallback errorCallback);
    // The two halves of RecoverAccount, for a caller that shows the account before switching to it: the
    // first only asks the server (nothing changes here); the second logs the held account out and the
    // recovered one in.
    using RecoveredAccountCallback
        = std::function<void(std::shared_ptr<UserLoginResponse> account, const ErrorPtr& error)>;
    void GetRecoveredAccount(const std::string& secret, RecoveredAccountCallback callback);
    void SwitchToRecoveredAccount(std::shared_ptr<UserLoginResponse> account, ErrorCallback errorCallback);

    // A guest made on the device (no id, no session token) until the server confirms it; logged in after
    // one frame on the services' routine host (at once without one).
    void CreateOffline(std::function<void()> callback, const std::string& temporaryGuestName = {});

    // A reply carried the session of a guest that the server has just made. Ignored when the current
    // user already has a session token (or there is no user to give it to).
    void HandleReceivedGuestUser(std::int32_t userId, const std::string& sessionToken);

    // Opens the device session; the reply updates the held user and raises AppOpenEvent. A failure
    // reports SerializationError unless includeDetailedError asks for the server's error.
    void Open(std::optional<std::string> pushToken, std::optional<std::string> facebookAccessToken,
        OpenCallback callback, bool includeDetailedError = false);

    // Drops the held account: clears the disk cache and the session token, the session header, and
    // raises UserLoggedOutEvent (also with no user held).
    void Logout();

    // Stores the held user and rebuilds the default headers from it; raises nothing.
    void PersistUserInfo();
    // Stores the user and raises UserInfoUpdatedEvent; the headers stay.
    void UserInfoUpdated(const std::shared_ptr<DeviceUserDto>& user);

    // ---- linked sign-on accounts. Each probe sends the identity to the login route without logging in:
    // an identity of another account goes to userFoundCallback (deciding true switches to it, false
    // reports UserCancelledOperation); a free identity is linked; the held account's own reports null.
    void AttachGooglePlayEmail(const std::string& googleAccessToken, const std::string& email, SsoType ssoType,
        UserFoundCallback userFoundCallback, ErrorCallback callback);
    // A free identity calls noAccountCallback instead of callback.
    void AttachGooglePlay(const std::string& googleAccessToken, UserFoundCallback userFoundCallback,
        std::function<void()> noAccountCallback, ErrorCallback callback);
    void AttachGooglePlayDirect(
        const std::string& googleAccessToken, DirectUserFoundCallback userFoundCallback, ErrorCallback callback);
    void AttachFacebookAccessToken(const std::string& facebookAccessToken, bool facebookTimelineEnabled,
        UserFoundCallback userFoundCallback, ErrorCallback callback);
    void AttachGameCenter(std::shared_ptr<GameCenterAuthRequest> gameCenterAuthRequest,
        UserFoundCallback userFoundCallback, ErrorCallback callback);
    void AttachEmail(const std::string& email, const std::string& password, UserFoundCallback userFoundCallback,
        ErrorCallback callback);

    // ---- profile
    // When the e-mail is in use and passwordCallBack is given, the password it receives logs in to that
    // account (allowed while a guest is held).
    void UpdateEmail(const std::string& email, PasswordCallback passwordCallBack, ErrorCallback callback);
    void UpdateEmailPassword(const std::string& email, const std::string& password, PasswordCallback passwordCallBack,
        ErrorCallback callback);
    void Update(std::shared_ptr<UserUpdateRequest> updateRequest, ErrorCallback callback);
    // Sends only what is given (empty texts and absent switches are not); nothing given reports null at
    // once without a request.
    void Update(const std::string& name, const std::string& displayName, const std::string& password,
        std::optional<bool> promotedPallosEnabled, ErrorCallback callback);
    void Update(const std::string& name, const std::string& displayName, const std::string& password,
        std::optional<bool> promotedPallosEnabled, std::optional<bool> presenceEnabled, ErrorCallback callback);
    void Update(std::shared_ptr<GameCenterUpdateRequest> gameCenterUpdateRequest, ErrorCallback callback);
    void Update(std::shared_ptr<GooglePlayGamesRequest> googlePlayGamesRequest, ErrorCallback callback);
    void UpdatePicture(Bytes imageData, ErrorCallback callback);
    void RemovePicture(ErrorCallback callback);

    // ---- local record of linked sign-on ids
    void SetLocalUserSsoId(SsoType ssoType, const std::string& id);
    void RemoveLocalUserSsoId(SsoType ssoType);
    void LogoutFromSso(SsoType ssoType, ErrorCallback callback);

    // ---- checks
    void RequiresUserLoggedIn() const;
    void EnsureUserNotAlreadyLoggedIn(bool throwIfLoggedIn) const;

private:
    void HandleUserLoginResponse(const Response<UserLoginResponse>& response, const ErrorCallback& callback);
    void BecomeLoggedIn(std::shared_ptr<UserLoginResponse> response, bool temporaryOfflineUser);
    void UpdateUserFromOpen(const OpenResponse& response);
    void OnUserPictureUpdated(const UserPictureUpdatedEvent& event);
    // Writes the record without its session token to the disk cache, and the token to its own store.
    void StoreUser(const std::shared_ptr<DeviceUserDto>& user);
    // Sends an identity to the login route and judges the reply as every attach does.
    void ProbeIdentity(std::shared_ptr<UserLoginRequest> identity, std::optional<int> noAccountCode,
        UserFoundCallback userFoundCallback, std::function<void()> onNoAccount, std::function<void()> onSameAccount,
        ErrorCallback callback);
    void UpdateEmailWith(std::shared_ptr<UserUpdateRequest> request, const std::string& email,
        PasswordCallback passwordCallBack, ErrorCallback callback);
    void SendCreate(
        std::shared_ptr<UserCreateRequest> createRequest, const std::string& name, ErrorCallback errorCallback);

    const NetworkRequestFactory& _requests;
    std::shared_ptr<DeviceUserDto> _user;
    bool _startedLogin = false;
    // The push token of the last device open; a Facebook attach opens the session again with it.
    std::optional<std::string> _sessionPushToken;
    // What the token store holds, so that storing an unchanged user does not rewrite it.
    std::optional<std::pair<std::int32_t, std::string>> _storedToken;
};

} // namespace ruvo
