#pragma once

// Fakes of the native SDKs for tests: values a test sets, and a record of what was asked.

#include "platform/sdk/PlatformSdk.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::sdk {

class FakePlatformSdk final : public IPlatformSdk {
public:
    std::string Push;
    std::string Device;
    std::string AdId;
    // Every call throws while set, as a failing plug-in bridge would.
    bool Throws = false;
    int NotificationApprovals = 0;
    std::vector<std::string> HandledPushTokens;
    std::vector<std::string> TrackedEvents;
    std::function<void(const std::string&)> PushTokenHandler;

    std::string PushToken() const override { return Check(), Push; }
    std::string DeviceToken() const override { return Check(), Device; }
    std::string AdvertisingId() const override { return Check(), AdId; }
    void TryToApproveNotifications(bool) override { Check(), ++NotificationApprovals; }
    void HandleNativePushTokenReceived(const std::string& pushToken) override
    {
        Check();
        HandledPushTokens.push_back(pushToken);
    }
    void TrackCustomEvent(const std::string& name) override { Check(), TrackedEvents.push_back(name); }
    void OnPushTokenReceived(std::function<void(const std::string&)> handler) override
    {
        PushTokenHandler = std::move(handler);
    }

    // The operating system announces a new token.
    void AnnouncePushToken(const std::string& token)
    {
        Push = token;
        if (PushTokenHandler)
            PushTokenHandler(token);
    }

private:
    void Check() const
    {
        if (Throws)
            throw std::runtime_error("platform bridge failed");
    }
};

class FakeGoogleSignIn final : public IGoogleSignIn {
public:
    std::vector<std::string> ClientIds;
    Answers Pending;
    bool Throws = false;

    void SignIn(const std::string& webClientId, Answers answers) override
    {
        if (Throws)
            throw std::runtime_error("activity call failed");
        ClientIds.push_back(webClientId);
        Pending = std::move(answers);
    }
};

} // namespace ruvo::sdk
