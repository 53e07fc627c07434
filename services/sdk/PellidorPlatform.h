#pragma once

// PellidorPlatform: the game's one bridge to the maker's native platform SDK (analytics, attribution, push
// and local notifications, links, customer support, error reporting, ads, in-app messages). A long-lived
// component on its own object, kept across scene loads. It keeps the SDK state the game reads (tokens, ids,
// the persisted profile), turns the native side's callbacks into events, holds those that arrive before the
// game listens, and forwards tracking to AnalyticsService, ads to the IAdsManager and in-app messages to the
// PellidorMessagingPlatform component it adds beside itself.
//
// The native side is the sdk::INativePlatformSdk, the collector the sdk::IAnalyticsCollector and the ads the
// sdk::IAdsManager registered in the service locator when the component wakes; without them (no vendor SDK
// is on this machine) it uses the headless implementations of platform/sdk, which only record calls, and
// the disabled ads manager. It registers itself as the sdk::IPlatformSdk the account services use.
//
// Profile: "PellidorProfile.UserId" and "PellidorProfile.Level" are plain preferences; the e-mail, the user
// and first names and the payment total "PellidorProfile.P" are sealed (services/sdk/SdkPreferences.h).
// Logs give the size of a payload or link that cannot be read, never its text.
//
// Main thread; the native side calls the Handle... operations on the main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Value.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "platform/sdk/PlatformSdk.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/sdk/PellidorPlatformConfig.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class PellidorMessagingPlatform;
class BackgroundWork;

struct PellidorPlatformConstants {
    static constexpr const char* ViralTypeFacebook = "Facebook";
    static constexpr const char* ViralTypeSms = "SMS";
    static constexpr const char* NotificationTypeLocal = "local";
    static constexpr const char* NotificationTypeRemote = "remote";
};

struct PellidorPlatformEnums {
    enum class Store { Apple = 0, Google = 1, Amazon = 2, Flexion = 3 };
    enum class Gender { Unknown = 0, Male = 1, Female = 2, Other = 3 };
};

class PellidorPlatform final : public engine::Component, public sdk::IPlatformSdk {
public:
    using NotificationData = nlohmann::json; // a JSON object

    static constexpr const char* UserIdKey = "PellidorProfile.UserId";
    static constexpr const char* UsernameKey = "PellidorProfile.Username";
    static constexpr const char* EmailKey = "PellidorProfile.Email";
    static constexpr const char* FirstNameKey = "PellidorProfile.FirstName";
    static constexpr const char* LevelKey = "PellidorProfile.Level";
    static constexpr const char* PaymentsKey = "PellidorProfile.P";

    // The instance: an existing one in the loaded scenes, else a new object "PellidorPlatform" that survives
    // scene loads. Needs a world.
    static PellidorPlatform& Instance();

    // Events. OnPushTokenReceived is the IPlatformSdk operation below (one handler).
    engine::CallbackList<const std::string&> OnDeepLinkRequested;
    engine::CallbackList<const NotificationData&> OnRemoteNotificationDataReceived;
    engine::CallbackList<const NotificationData&> OnLocalNotificationDataReceived;
    engine::CallbackList<const NotificationData&> OnNotificationReceived;
    engine::CallbackList<int> OnHelpNotificationCountReceived;
    engine::CallbackList<const std::string&> OnHelpConversationStarted;
    engine::CallbackList<float> OnStartupComplete;
    engine::CallbackList<int> OnMemoryWarning;
    static engine::CallbackList<>& OnPellidorSDKInitComplete();

    // sdk::IPlatformSdk
    std::string PushToken() const override { return _pushToken; }
    std::string DeviceToken() const override;
    std::string AdvertisingId() const override { return _googlePlayAdId; }
    void TryToApproveNotifications(bool nonIntrusive) override;
    void HandleNativePushTokenReceived(const std::string& token) override;
    void TrackCustomEvent(const std::string& eventName) override { TrackCustomEvent(eventName, {}, false); }
    void OnPushTokenReceived(std::function<void(const std::string&)> handler) override
    {
        _pushTokenHandler = std::move(handler);
    }

    const std::string& GooglePlayAdId() const { return _googlePlayAdId; }
    bool GooglePlayLimitedAdTracking() const { return _googlePlayLimitedAdTracking; }
    BackgroundWork* GetBackgroundWork() const;
    sdk::IAdsManager& AdsManager() const { return *_adsManager; }
    const std::shared_ptr<sdk::IAdsManager>& SharedAdsManager() const { return _adsManager; }
    PellidorMessagingPlatform& GetPellidorMessagingPlatform() const { return *_messaging; }
    const sdk::PellidorPlatformConfig& Config() const { return _sdkConfig; }
    std::string UserId() const;

    // Tracking.
    void TrackCustomEvent(
        const std::string& eventName, const analytics::AnalyticsParameters& extras, bool trackMarketing = false);
    void TrackCustomEvent(const std::string& eventName, const std::vector<engine::Value>& extras);
    void TrackAppOpen(analytics::AnalyticsParameters extras = {});
    void TrackFteFlow(const std::string& step, bool fteComplete, bool skipped, double duration,
        analytics::AnalyticsParameters extras = {}, bool trackMarketing = false);
    void TrackGameTransaction(const std::string& transactionType, const std::string& transactionDescription,
        const std::string& transactionId, const std::string& itemId, std::int64_t quantity,
        analytics::AnalyticsParameters extras = {});
    struct Payment {
        bool Success = false;
        std::string Error;
        double AmountLocal = 0;
        std::int64_t AmountUs = 0; // US cents
        std::string LocalCurrencyType;
        bool Special = false;
        std::string SpecialId;
        std::string StoreSku;
        std::string GameSku;
        std::string PaymentId;
        std::string Context;
    };
    void TrackPayment(const Payment& payment, analytics::AnalyticsParameters extras = {});
    void TrackLevelUp(
        const std::string& level, analytics::AnalyticsParameters extras = {}, bool trackMarketing = false);
    struct Connection {
        std::string Connection;
        std::string FirstName;
        std::string LastName;
        PellidorPlatformEnums::Gender Gender = PellidorPlatformEnums::Gender::Unknown;
        int BirthYear = 0;
        int BirthMonth = 0;
        int BirthDay = 0;
        std::string Id;
        std::string Email;
    };
    void TrackConnect(
        const Connection& connection, analytics::AnalyticsParameters extras = {}, bool trackMarketing = false);

    // Profile.
    void SetProfileUserId(const std::string& userId, bool trackMarketing = false);
    void SetProfileUserName(const std::string& userName);
    void SetProfileUserEmail(const std::string& userEmail);
    void SetProfileStore(PellidorPlatformEnums::Store store);
    void SetProfileCustomProperty(const std::string& name, const engine::Value& value);
    // The persisted profile's sealed values, for the game and tests; none when not set.
    std::optional<std::string> ProfileEmail() const;
    std::optional<std::string> ProfileUserName() const;
    std::optional<std::string> ProfileFirstName() const;
    std::int64_t ProfilePaymentsTotal() const;

    // Notifications and links.
    void ScheduleLocalPushNotification(const std::string& msg, int secondsUntilShown,
        const std::vector<std::string>& extraDataKeys, const std::vector<std::string>& extraDataValues);
    void ClearLocalPushNotifications();
    void SetReadyForRemoteNotificationData();
    void SetReadyForDeepLinks();
    void SetNotificationsSoundEnabled(bool isEnabled);

    // Support and error reporting.
    void ShowHelp();
    void ShowFAQ(const std::string& faqId);
    void LogoutOfHelpshift();
    void LeaveErrorReportingBreadcrumb(const std::string& message);

    // Callbacks of the native side, each with one text.
    void HandleNativeOpenUrl(const std::string& uriString);
    void HandleNativeRemoteNotificationData(const std::string& notificationDataJson);
    void HandleNativeLocalNotificationData(const std::string& notificationDataJson);
    void HandleNativeNotificationReceived(const std::string& notificationPayload);

    const std::vector<std::string>& PendingDeepLinkRequests() const { return _pendingDeepLinkRequests; }
    bool HasPendingRemoteNotificationData() const { return _pendingRemoteNotificationData.has_value(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    sdk::INativePlatformSdk& Native() const { return *_native; }
    void Track(analytics::AnalyticsEventType type, const std::string& name, analytics::AnalyticsEventPriority priority,
        const analytics::AnalyticsParameters& parameters);
    void TrackPushMessage(bool clicked);
    static std::optional<NotificationData> Decode(const std::string& json, const char* what);
    static void Deliver(
        std::optional<NotificationData>& pending, const engine::CallbackList<const NotificationData&>& event);

    sdk::PellidorPlatformConfig _sdkConfig;
    std::shared_ptr<sdk::INativePlatformSdk> _native;
    std::shared_ptr<sdk::IAnalyticsCollector> _collector;
    std::shared_ptr<sdk::IAdsManager> _adsManager;
    PellidorMessagingPlatform* _messaging = nullptr;
    std::string _pushToken;
    std::string _googlePlayAdId;
    bool _googlePlayLimitedAdTracking = false;
    std::function<void(const std::string&)> _pushTokenHandler;
    std::vector<std::string> _pendingDeepLinkRequests;
    std::optional<NotificationData> _pendingRemoteNotificationData;
    std::optional<NotificationData> _pendingLocalNotificationData;
    std::optional<NotificationData> _pendingNotificationReceivedData;
    std::shared_ptr<sdk::IPlatformSdk> _registeredAs;
};

} // namespace ruvo
