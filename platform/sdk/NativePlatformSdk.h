#pragma once

// What the game's platform bridge (services/sdk/PellidorPlatform) expects of the maker's native SDK:
// notification scheduling and permission, customer support, error reporting, install attribution, user
// segments, the advertising id and the analytics collector. No vendor SDK is on this machine: the headless
// implementations below only record what they were asked, in order, and answer what a test or the host set.
// Main thread, except IAnalyticsCollector::PostBatch, which the SDK worker calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace ruvo::sdk {

// Makes room for one more record in a list that keeps only its latest `kept` ones.
template<class T> void DropOldestBeyond(std::vector<T>& records, std::size_t kept)
{
    if (records.size() >= kept)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() - kept + 1));
}

// One call a headless implementation received: the operation and its arguments as texts.
struct RecordedCall {
    std::string Name;
    std::vector<std::string> Arguments;
    bool operator==(const RecordedCall&) const = default;
};

class INativePlatformSdk {
public:
    virtual ~INativePlatformSdk() = default;

    // Notifications.
    virtual void RequestNotificationPermission(bool nonIntrusive) = 0;
    virtual void ScheduleLocalPushNotification(const std::string& message, int secondsUntilShown,
        const std::vector<std::string>& extraDataKeys, const std::vector<std::string>& extraDataValues)
        = 0;
    virtual void ClearLocalPushNotifications() = 0;
    // A static method of one of the application's own classes, called by name with one bool (Android).
    virtual void CallStatic(const std::string& className, const std::string& method, bool argument) = 0;

    // Customer support.
    virtual void ShowSupportConversation() = 0;
    virtual void ShowSupportArticle(const std::string& faqId) = 0;
    virtual void LogoutOfSupport() = 0;
    virtual void SetSupportMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetSupportNameAndEmail(const std::string& name, const std::string& email) = 0;
    virtual void RegisterSupportPushToken(const std::string& token) = 0;
    // A tapped notification that belongs to a support conversation: the SDK opens that conversation.
    virtual void HandleSupportNotification(const std::string& payloadJson) = 0;

    // Error reporting and install attribution.
    virtual void SetErrorReportingUserId(const std::string& userId) = 0;
    virtual void SetErrorReportingUserName(const std::string& userName) = 0;
    virtual void SetErrorReportingUserEmail(const std::string& email) = 0;
    virtual void LeaveErrorReportingBreadcrumb(const std::string& message) = 0;
    virtual void SetAttributionUserId(const std::string& userId) = 0;
    // Asks the maker's server for the player's user segments.
    virtual void RefreshUserSegments(const std::string& userId, const std::string& serverPlatformKey) = 0;

    // The platform's advertising id (empty when unknown) and whether the player limited ad tracking.
    virtual std::string AdvertisingId() const = 0;
    virtual bool LimitedAdTracking() const = 0;
};

// The production SDK where no vendor SDK is (this machine): it runs as long as the host does, so it keeps only the
// latest calls (each rescheduling of the local notifications alone adds a clear and a call per notification).
class HeadlessNativePlatformSdk final : public INativePlatformSdk {
public:
    static constexpr std::size_t KeptCalls = 256;
    // The latest KeptCalls calls, oldest first.
    std::vector<RecordedCall> Calls;
    std::string AdId;
    bool LimitAdTracking = false;

    // The calls of that name, in order.
    std::vector<RecordedCall> CallsNamed(const std::string& name) const
    {
        std::vector<RecordedCall> found;
        for (const auto& call : Calls)
            if (call.Name == name)
                found.push_back(call);
        return found;
    }

    void RequestNotificationPermission(bool nonIntrusive) override
    {
        Record("RequestNotificationPermission", {nonIntrusive ? "true" : "false"});
    }
    void ScheduleLocalPushNotification(const std::string& message, int secondsUntilShown,
        const std::vector<std::string>& extraDataKeys, const std::vector<std::string>& extraDataValues) override
    {
        std::vector<std::string> arguments {message, std::to_string(secondsUntilShown)};
        for (std::size_t i = 0; i < extraDataKeys.size(); ++i)
            arguments.push_back(extraDataKeys[i] + "=" + (i < extraDataValues.size() ? extraDataValues[i] : ""));
        Record("ScheduleLocalPushNotification", std::move(arguments));
    }
    void ClearLocalPushNotifications() override { Record("ClearLocalPushNotifications", {}); }
    void CallStatic(const std::string& className, const std::string& method, bool argument) override
    {
        Record("CallStatic", {className, method, argument ? "true" : "false"});
    }
    void ShowSupportConversation() override { Record("ShowSupportConversation", {}); }
    void ShowSupportArticle(const std::string& faqId) override { Record("ShowSupportArticle", {faqId}); }
    void LogoutOfSupport() override { Record("LogoutOfSupport", {}); }
    void SetSupportMetadata(const std::string& key, const std::string& value) override
    {
        Record("SetSupportMetadata", {key, value});
    }
    void SetSupportNameAndEmail(const std::string& name, const std::string& email) override
    {
        Record("SetSupportNameAndEmail", {name, email});
    }
    void RegisterSupportPushToken(const std::string& token) override { Record("RegisterSupportPushToken", {token}); }
    void HandleSupportNotification(const std::string& payloadJson) override
    {
        Record("HandleSupportNotification", {payloadJson});
    }
    void SetErrorReportingUserId(const std::string& userId) override { Record("SetErrorReportingUserId", {userId}); }
    void SetErrorReportingUserName(const std::string& userName) override
    {
        Record("SetErrorReportingUserName", {userName});
    }
    void SetErrorReportingUserEmail(const std::string& email) override
    {
        Record("SetErrorReportingUserEmail", {email});
    }
    void LeaveErrorReportingBreadcrumb(const std::string& message) override
    {
        Record("LeaveErrorReportingBreadcrumb", {message});
    }
    void SetAttributionUserId(const std::string& userId) override { Record("SetAttributionUserId", {userId}); }
    void RefreshUserSegments(const std::string& userId, const std::string& serverPlatformKey) override
    {
        Record("RefreshUserSegments", {userId, serverPlatformKey});
    }
    std::string AdvertisingId() const override { return AdId; }
    bool LimitedAdTracking() const override { return LimitAdTracking; }

private:
    void Record(std::string name, std::vector<std::string> arguments)
    {
        DropOldestBeyond(Calls, KeptCalls);
        Calls.push_back({std::move(name), std::move(arguments)});
    }
};

// The maker's event collector. Register gives this installation its device token (empty when the collector
// refused; the answer may come later, on the main thread); PostBatch sends one MessagePack batch and tells
// whether the collector took it.
class IAnalyticsCollector {
public:
    virtual ~IAnalyticsCollector() = default;
    virtual void Register(const std::string& clientGeneratedId, std::function<void(const std::string&)> done) = 0;
    virtual bool PostBatch(std::span<const std::uint8_t> batch) = 0;
};

// Answers Register with DeviceTokenToGive at once; while that is empty the answer waits for GiveDeviceToken.
// Keeps the latest KeptBatches posted batches (the host posts to it for as long as it runs).
class HeadlessAnalyticsCollector final : public IAnalyticsCollector {
public:
    static constexpr std::size_t KeptBatches = 16;
    std::string DeviceTokenToGive = "headless-device";
    // Posts fail while set.
    bool Refuse = false;

    void Register(const std::string& clientGeneratedId, std::function<void(const std::string&)> done) override
    {
        std::lock_guard lock(_lock);
        _registrations.push_back(clientGeneratedId);
        if (DeviceTokenToGive.empty())
            _waiting = std::move(done);
        else if (done)
            done(DeviceTokenToGive);
    }
    // The collector's late answer to the waiting registration (main thread).
    void GiveDeviceToken(const std::string& token)
    {
        auto done = std::move(_waiting);
        _waiting = nullptr;
        if (done)
            done(token);
    }
    bool PostBatch(std::span<const std::uint8_t> batch) override
    {
        std::lock_guard lock(_lock);
        if (Refuse)
            return false;
        DropOldestBeyond(_posted, KeptBatches);
        _posted.emplace_back(batch.begin(), batch.end());
        return true;
    }
    // The latest KeptBatches batches, oldest first.
    std::vector<std::vector<std::uint8_t>> Posted() const
    {
        std::lock_guard lock(_lock);
        return _posted;
    }
    std::vector<std::string> Registrations() const
    {
        std::lock_guard lock(_lock);
        return _registrations;
    }

private:
    mutable std::mutex _lock;
    std::vector<std::vector<std::uint8_t>> _posted;
    std::vector<std::string> _registrations;
    std::function<void(const std::string&)> _waiting;
};

} // namespace ruvo::sdk
