#pragma once

// The phone's native SDKs as the game sees them. No vendor SDK is linked into this build: a device build
// provides implementations of these interfaces; tests use the fakes of FakePlatformSdk.h. Every call is
// made on the main thread; an implementation may throw (a plug-in bridge failing), and callers catch it.

#include <functional>
#include <string>

namespace ruvo::sdk {

// The maker's platform SDK: push registration, advertising id, notification approval and analytics.
class IPlatformSdk {
public:
    virtual ~IPlatformSdk() = default;

    // Empty while the operating system has not given one.
    virtual std::string PushToken() const = 0;
    virtual std::string DeviceToken() const = 0;
    virtual std::string AdvertisingId() const = 0;
    // Asks the player to approve notifications (a non-intrusive ask shows nothing the player must answer).
    virtual void TryToApproveNotifications(bool nonIntrusive) = 0;
    virtual void HandleNativePushTokenReceived(const std::string& pushToken) = 0;
    virtual void TrackCustomEvent(const std::string& name) = 0;
    // Called (main thread) when the operating system announces a push token; replaces any earlier one.
    virtual void OnPushTokenReceived(std::function<void(const std::string& pushToken)> handler) = 0;
};

// The Google sign-in of the game's Android activity. The answer comes back to the caller's handlers, as
// the activity's messages would: succeeded with "e-mail,access token", failed with a reason, or cancelled.
class IGoogleSignIn {
public:
    struct Answers {
        std::function<void(const std::string& parms)> Succeeded;
        std::function<void(const std::string& parms)> Failed;
        std::function<void()> Cancelled;
    };
    virtual ~IGoogleSignIn() = default;
    virtual void SignIn(const std::string& webClientId, Answers answers) = 0;
};

} // namespace ruvo::sdk
