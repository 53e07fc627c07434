/*
 * Connects the platform SDK's parts when the component wakes, then passes traffic both ways. Awake
 * has to run before the other operations, since it sets the native, ads and messaging pointers
 * they use unchecked. Calls from the game go out as analytics events, mostly through Track, or
 * straight to the native side. Notification and link callbacks are checked first, tracked where
 * due, and then given to a listener or held until a SetReady call finds one. Profile values live
 * in preferences, so they outlast the component and are read back at each use.
 */
#include "services/sdk/PellidorPlatform.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/World.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/BackgroundWork.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "services/sdk/SdkPreferences.h"

#include <cctype>
#include <charconv>

namespace ruvo {

namespace {

using analytics::AnalyticsEventPriority;
using analytics::AnalyticsEventType;
using analytics::AnalyticsParameters;
using analytics::AnalyticsService;

// Looked up at each use, so that a change of the logging set-up (a test's capture) reaches it.
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("PellidorPlatform");
}

// Nesting allowed in a notification payload.
constexpr int PayloadDepth = 16;

// scheme ":" followed by something: the form of an absolute URI.
std::optional<std::string> AbsoluteUriProblem(const std::string& text)
{
    if (text.empty())
        return "the link is empty";
    // The first colon ends the scheme: "game:shop" has the scheme "game", while ":shop" has its
    // colon at 0 and therefore none.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0)
        return "no scheme";
    // The cast is needed because the character functions are undefined for negative values, which
    // a UTF-8 byte can be as a plain char.
    if (!std::isalpha(static_cast<unsigned char>(text[0])))
        return "the scheme does not start with a letter";
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return "invalid character in the scheme";
    }
    if (colon + 1 == text.size())
        return "nothing after the scheme";
    // Covers the whole text, not just the scheme. Without the cast, UTF-8 bytes could count as
    // negative, fall below 0x20 and be refused.
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return "blank or control character";
    return std::nullopt;
}

std::string ToLower(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* StoreName(PellidorPlatformEnums::Store store)
{
    switch (store) {
    case PellidorPlatformEnums::Store::Apple:
        return "Apple";
    case PellidorPlatformEnums::Store::Google:
        return "Google";
    case PellidorPlatformEnums::Store::Amazon:
        return "Amazon";
    case PellidorPlatformEnums::Store::Flexion:
        return "Flexion";
    }
    // Reached only by a number outside the enum; SetProfileStore then sends "unknown".
    return "Unknown";
}

} // namespace

// The local static is built at first use, so listeners can subscribe before any component exists,
// and the list is shared by successive instances.
engine::CallbackList<>& PellidorPlatform::OnPellidorSDKInitComplete()
{
    static engine::CallbackList<> event;
    return event;
}

// Keeps no pointer of its own: the world is asked at each call, so a destroyed component or a
// replaced world leaves nothing stale behind. Throws std::logic_error when there is no world.
PellidorPlatform& PellidorPlatform::Instance()
{
    auto* world = engine::World::Current();
    if (!world)
        throw std::logic_error("PellidorPlatform needs a world");
    if (auto* existing = world->FindObjectOfType<PellidorPlatform>(true))
        return *existing;
    auto& object = world->CreateGameObject("PellidorPlatform");
    world->DontDestroyOnLoad(object);
    return object.AddComponent<PellidorPlatform>();
}

void PellidorPlatform::Awake()
{
    // A shared_ptr made from an empty owner and a raw pointer owns nothing, so a registered
    // service must outlive this component. Only the headless fallback is owned here. The collector
    // and the ads manager follow the same pattern.
    _native = CommonServiceFactory::GetServiceIfExists<sdk::INativePlatformSdk>()
        ? std::shared_ptr<sdk::INativePlatformSdk>(
            std::shared_ptr<void>(), CommonServiceFactory::GetServiceIfExists<sdk::INativePlatformSdk>())
        : std::make_shared<sdk::HeadlessNativePlatformSdk>();
    _collector = CommonServiceFactory::GetServiceIfExists<sdk::IAnalyticsCollector>()
        ? std::shared_ptr<sdk::IAnalyticsCollector>(
            std::shared_ptr<void>(), CommonServiceFactory::GetServiceIfExists<sdk::IAnalyticsCollector>())
        : std::make_shared<sdk::HeadlessAnalyticsCollector>();
    // The fallback keeps AdsManager() valid, as it dereferences the pointer without a check.
    _adsManager = CommonServiceFactory::GetServiceIfExists<sdk::IAdsManager>()
        ? std::shared_ptr<sdk::IAdsManager>(
            std::shared_ptr<void>(), CommonServiceFactory::GetServiceIfExists<sdk::IAdsManager>())
        : std::make_shared<sdk::DisabledAdsManager>();

    _sdkConfig = sdk::PellidorPlatformConfig::Load();
    // Has to come before the SetUserId call below and before the registration, after which other
    // code can reach operations that use _messaging unchecked.
    _messaging = &GetGameObject().AddComponent<PellidorMessagingPlatform>();

    // The SDK is optional: without a configuration the game runs with its services off, which is worth
    // one line, not an error. A configuration that is there but unusable is a deployment fault.
    const bool usable = _sdkConfig.State == sdk::PellidorPlatformConfig::Status::Read && !_sdkConfig.AppKey.empty();
    // One call covers a missing configuration, an unreadable one and an empty key, so the first
    // three branches below only choose the log line. The collector is handed to analytics in the
    // last branch alone.
    if (!usable)
        AnalyticsService::Instance().SwitchOff();
    if (_sdkConfig.State == sdk::PellidorPlatformConfig::Status::Missing) {
        Log()->Info(std::string("The platform SDK is not configured (") + DeploymentSettings::PlatformSdkConfigVariable
            + " is not set): analytics and the SDK's services stay off");
    } else if (_sdkConfig.State == sdk::PellidorPlatformConfig::Status::Unreadable) {
        Log()->Error(std::string(DeploymentSettings::PlatformSdkConfigVariable)
            + " is not a readable JSON object: the platform SDK's services stay off");
    } else if (_sdkConfig.AppKey.empty()) {
        Log()->Error(std::string(DeploymentSettings::PlatformSdkConfigVariable)
            + " has no \"appKey\": the platform SDK's services stay off");
    } else {
        AnalyticsService::Instance().Configure(_sdkConfig.AppKey,
            _sdkConfig.Production ? analytics::AnalyticsBuildType::Production : analytics::AnalyticsBuildType::Debug,
            _collector);
    }

    // Both values are read once, and the getters return these copies, so a later change on the
    // device does not show in them.
    _googlePlayAdId = Native().AdvertisingId();
    _googlePlayLimitedAdTracking = Native().LimitedAdTracking();
    // Restores the id saved by an earlier SetProfileUserId, so messaging knows the user before the
    // game sets one again.
    _messaging->SetUserId(UserId());

    // Also a pointer that owns nothing: the component's lifetime belongs to its game object, and
    // the locator must not delete it. OnDestroy takes the registration back for that reason.
    _registeredAs = std::shared_ptr<sdk::IPlatformSdk>(std::shared_ptr<void>(), static_cast<sdk::IPlatformSdk*>(this));
    CommonServiceFactory::Register<sdk::IPlatformSdk>(_registeredAs);
    // Comes last, so that listeners find the service registered and the members above filled.
    OnPellidorSDKInitComplete().Invoke();
}

void PellidorPlatform::OnDestroy()
{
    // Unregisters only its own entry; if another object has been registered since, that
    // registration has to survive this one's end.
    if (CommonServiceFactory::GetServiceIfExists<sdk::IPlatformSdk>() == static_cast<sdk::IPlatformSdk*>(this))
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
}

std::string PellidorPlatform::DeviceToken() const
{
    return AnalyticsService::Instance().DeviceToken();
}

// Returns null when no such service is registered, so callers have to check. The lookup is made at
// each call, so one registered after Awake is found too.
BackgroundWork* PellidorPlatform::GetBackgroundWork() const
{
    return CommonServiceFactory::GetServiceIfExists<BackgroundWork>();
}

std::string PellidorPlatform::UserId() const
{
    return sdk::SdkPreferences().GetString(UserIdKey);
}

void PellidorPlatform::Track(AnalyticsEventType type, const std::string& name, AnalyticsEventPriority priority,
    const AnalyticsParameters& parameters)
{
    AnalyticsService::Instance().TrackEvent(type, name, priority, parameters);
}

void PellidorPlatform::TrackCustomEvent(const std::string& eventName, const AnalyticsParameters& extras, bool)
{
    Track(AnalyticsEventType::Game, eventName, AnalyticsEventPriority::Medium, extras);
}

void PellidorPlatform::TrackCustomEvent(const std::string& eventName, const std::vector<engine::Value>& extras)
{
    TrackCustomEvent(eventName, AnalyticsService::ParametersFromList(extras), false);
}

void PellidorPlatform::TrackAppOpen(AnalyticsParameters extras)
{
    // The level comes from the last TrackLevelUp and replaces a "level" the caller put in extras.
    extras.insert_or_assign("level", sdk::SdkPreferences().GetString(LevelKey));
    Track(AnalyticsEventType::Game, "sys.app_open", AnalyticsEventPriority::High, extras);
}

void PellidorPlatform::TrackFteFlow(
    const std::string& step, bool fteComplete, bool skipped, double duration, AnalyticsParameters extras, bool)
{
    // The method's own values win over extras: a caller's "step" is overwritten, while keys not
    // named here go along unchanged. The transaction, payment and connect events work the same
    // way.
    extras.insert_or_assign("step", step);
    extras.insert_or_assign("fte_complete", fteComplete);
    extras.insert_or_assign("skipped", skipped);
    extras.insert_or_assign("duration", duration);
    Track(AnalyticsEventType::Game, "sys.fte_flow", AnalyticsEventPriority::High, extras);
}

void PellidorPlatform::TrackGameTransaction(const std::string& transactionType,
    const std::string& transactionDescription, const std::string& transactionId, const std::string& itemId,
    std::int64_t quantity, AnalyticsParameters extras)
{
    extras.insert_or_assign("transaction_type", transactionType);
    extras.insert_or_assign("transaction_description", transactionDescription);
    extras.insert_or_assign("transaction_id", transactionId);
    extras.insert_or_assign("item_id", itemId);
    extras.insert_or_assign("quantity", quantity);
    Track(AnalyticsEventType::Business, "sys.game_transaction", AnalyticsEventPriority::High, extras);
}

// Gives 0 when nothing is stored. from_chars leaves total untouched when the text has no leading
// number or one too large for 64 bits, so those cases give 0 as well, without an exception.
std::int64_t PellidorPlatform::ProfilePaymentsTotal() const
{
    const auto text = sdk::GetSealedString(PaymentsKey);
    std::int64_t total = 0;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), total);
    return total;
}

void PellidorPlatform::TrackPayment(const Payment& payment, AnalyticsParameters extras)
{
    extras.insert_or_assign("success", payment.Success);
    extras.insert_or_assign("error", payment.Error);
    extras.insert_or_assign("amount_local", payment.AmountLocal);
    extras.insert_or_assign("amount_us", payment.AmountUs);
    extras.insert_or_assign("local_currency_type", payment.LocalCurrencyType);
    extras.insert_or_assign("special", payment.Special);
    extras.insert_or_assign("special_id", payment.SpecialId);
    extras.insert_or_assign("store_sku", payment.StoreSku);
    extras.insert_or_assign("game_sku", payment.GameSku);
    extras.insert_or_assign("payment_id", payment.PaymentId);
    extras.insert_or_assign("context", payment.Context);
    Track(AnalyticsEventType::Business, "sys.payment", AnalyticsEventPriority::High, extras);
    // The event above goes out for failed payments too, but the running total takes only
    // successful ones of at least one cent.
    if (payment.Success && payment.AmountUs >= 1) {
        const auto total = ProfilePaymentsTotal();
        // Comparing with INT64_MAX - AmountUs avoids signed overflow, which is undefined; the
        // total stops at INT64_MAX instead. For example, a total of 500 and a payment of 199 store
        // "699".
        const auto grown = total > INT64_MAX - payment.AmountUs ? INT64_MAX : total + payment.AmountUs;
        sdk::SetSealedString(PaymentsKey, std::to_string(grown));
    }
}

void PellidorPlatform::TrackLevelUp(const std::string& level, AnalyticsParameters extras, bool)
{
    // Returns before anything is tracked or stored, so an empty level cannot wipe the saved one.
    if (level.empty()) {
        Log()->Warn("Level can not be null or empty");
        return;
    }
    auto& preferences = sdk::SdkPreferences();
    // The saved level is read as the old one here and must be overwritten only afterwards; storing
    // first would report the new level as both.
    AnalyticsService::Instance().TrackLevelUp(preferences.GetString(LevelKey), level, std::move(extras));
    preferences.SetString(LevelKey, level);
}

void PellidorPlatform::TrackConnect(const Connection& connection, AnalyticsParameters extras, bool)
{
    // The first name is replaced even by an empty one, whereas an empty e-mail leaves the stored
    // address as it was.
    sdk::SetSealedString(FirstNameKey, connection.FirstName);
    if (!connection.Email.empty())
        sdk::SetSealedString(EmailKey, connection.Email);
    extras.insert_or_assign("connection", connection.Connection);
    extras.insert_or_assign("connection_id", connection.Id);
    // Only the connection and its id are added to the event. Name and e-mail go to the sealed
    // store and, when there is an e-mail, to customer support.
    Track(AnalyticsEventType::Game, "sys.connect", AnalyticsEventPriority::High, extras);
    if (!connection.Email.empty())
        Native().SetSupportNameAndEmail(connection.FirstName, connection.Email);
}

// Saves the id first, then passes it to each service that keeps its own copy: support, analytics,
// attribution, user segments, error reporting and messaging. A new service that needs the user
// belongs in this list.
void PellidorPlatform::SetProfileUserId(const std::string& userId, bool)
{
    sdk::SdkPreferences().SetString(UserIdKey, userId);
    Native().SetSupportMetadata("user_id", userId);
    AnalyticsService::Instance().SetDeviceProperty("sys.user_id", userId);
    Native().SetAttributionUserId(userId);
    Native().RefreshUserSegments(userId, _sdkConfig.TessarinKey);
    Native().SetErrorReportingUserId(userId);
    _messaging->SetUserId(userId);
}

void PellidorPlatform::SetProfileUserName(const std::string& userName)
{
    sdk::SetSealedString(UsernameKey, userName);
    Native().SetErrorReportingUserName(userName);
}

// TrackConnect writes the same key when it has an e-mail, so the later of the two calls decides
// what ProfileEmail returns. Only this one informs error reporting.
void PellidorPlatform::SetProfileUserEmail(const std::string& userEmail)
{
    sdk::SetSealedString(EmailKey, userEmail);
    Native().SetErrorReportingUserEmail(userEmail);
}

std::optional<std::string> PellidorPlatform::ProfileEmail() const
{
    return sdk::GetSealedString(EmailKey);
}

std::optional<std::string> PellidorPlatform::ProfileUserName() const
{
    return sdk::GetSealedString(UsernameKey);
}

std::optional<std::string> PellidorPlatform::ProfileFirstName() const
{
    return sdk::GetSealedString(FirstNameKey);
}

void PellidorPlatform::SetProfileStore(PellidorPlatformEnums::Store store)
{
    // The property is sent in lower case, so Store::Google becomes "google".
    AnalyticsService::Instance().SetDeviceProperty("sys.store", ToLower(StoreName(store)));
}

void PellidorPlatform::SetProfileCustomProperty(const std::string& name, const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    // The test is on the exact kind, with no conversion: an Int64 or a Double is refused like a
    // sequence, and the property is not sent.
    switch (value.GetKind()) {
    case Kind::Text:
    case Kind::Int32:
    case Kind::Float:
    case Kind::Bool:
        AnalyticsService::Instance().SetDeviceProperty(name, value);
        return;
    default:
        Log()->Error("Unsupported value in SetProfileCustomProperty. Use a string, int, float or bool.");
    }
}

void PellidorPlatform::TryToApproveNotifications(bool nonIntrusive)
{
    // On Android the call ends here without a request; other platforms pass nonIntrusive on to the
    // native side.
    if (GetWorld().GetApplication().Platform() == "Android")
        return;
    Native().RequestNotificationPermission(nonIntrusive);
}

void PellidorPlatform::ScheduleLocalPushNotification(const std::string& msg, int secondsUntilShown,
    const std::vector<std::string>& extraDataKeys, const std::vector<std::string>& extraDataValues)
{
    Native().ScheduleLocalPushNotification(msg, secondsUntilShown, extraDataKeys, extraDataValues);
    // Tracks the scheduling, not the display, so the event is sent even if the notification is
    // cleared before it shows.
    TrackCustomEvent("sys.notification_scheduled",
        AnalyticsParameters {
            {"notification_payload", msg}, {"notification_type", PellidorPlatformConstants::NotificationTypeLocal}});
}

void PellidorPlatform::ClearLocalPushNotifications()
{
    Native().ClearLocalPushNotifications();
}

// Hands over one held notification. Without a listener it stays pending, so calling too early
// loses nothing and the call can be repeated.
void PellidorPlatform::Deliver(
    std::optional<NotificationData>& pending, const engine::CallbackList<const NotificationData&>& event)
{
    if (!pending || event.Empty())
        return;
    const auto data = std::move(*pending);
    // Moving from the optional leaves it engaged, so it needs the reset. Doing that before Invoke
    // keeps a listener that calls SetReady again from getting the same data twice, and keeps data
    // stored during the call from being erased.
    pending.reset();
    event.Invoke(data);
}

// Call it after subscribing. The three kinds are independent: one that has no listener yet stays
// held while the others are delivered.
void PellidorPlatform::SetReadyForRemoteNotificationData()
{
    Deliver(_pendingRemoteNotificationData, OnRemoteNotificationDataReceived);
    Deliver(_pendingLocalNotificationData, OnLocalNotificationDataReceived);
    Deliver(_pendingNotificationReceivedData, OnNotificationReceived);
}

void PellidorPlatform::SetReadyForDeepLinks()
{
    if (_pendingDeepLinkRequests.empty() || OnDeepLinkRequested.Empty())
        return;
    // The queue is emptied before the first listener runs, so a listener may call this again or
    // cause new links to be queued without disturbing the loop. Links are delivered in the order
    // they arrived.
    const auto links = std::move(_pendingDeepLinkRequests);
    _pendingDeepLinkRequests = {};
    for (const auto& link : links)
        OnDeepLinkRequested.Invoke(link);
}

void PellidorPlatform::ShowHelp()
{
    Native().ShowSupportConversation();
}

void PellidorPlatform::ShowFAQ(const std::string& faqId)
{
    Native().ShowSupportArticle(faqId);
}

void PellidorPlatform::LogoutOfHelpshift()
{
    Native().LogoutOfSupport();
}

void PellidorPlatform::HandleNativePushTokenReceived(const std::string& token)
{
    if (token.empty())
        return;
    // Stored before the handler runs, so a handler that reads PushToken() sees the new token. With
    // no handler set, the token can still be read there later.
    _pushToken = token;
    if (_pushTokenHandler)
        _pushTokenHandler(token);
    AnalyticsService::Instance().TrackPushToken(token);
    Native().RegisterSupportPushToken(token);
}

void PellidorPlatform::SetNotificationsSoundEnabled(bool isEnabled)
{
    // Class and method are given as text, so the configured receiver class must have a static
    // method of this name taking one bool; the compiler cannot check it.
    Native().CallStatic(_sdkConfig.NotificationReceiverClass, "setNotificationSoundEnabled", isEnabled);
}

void PellidorPlatform::LeaveErrorReportingBreadcrumb(const std::string& message)
{
    Native().LeaveErrorReportingBreadcrumb(message);
}

// clicked is true for a remote notification delivered as opened and false for one that has only
// been received.
void PellidorPlatform::TrackPushMessage(bool clicked)
{
    Track(AnalyticsEventType::Game, "sys.push_message", AnalyticsEventPriority::High, {{"clicked", clicked}});
}

std::optional<PellidorPlatform::NotificationData> PellidorPlatform::Decode(const std::string& json, const char* what)
{
    // The depth is checked on the raw text before parsing, so deeply nested input never reaches
    // the parser.
    if (engine::JsonNestingWithin(json, PayloadDepth)) {
        // With exceptions switched off, bad JSON yields a discarded value. That is no object, so
        // it ends in the warning below, as does valid JSON such as an array or a number.
        auto parsed = nlohmann::json::parse(json, nullptr, false);
        if (parsed.is_object())
            return parsed;
    }
    Log()->Warn(std::string("Ignoring ") + what
        + " because it can't be parsed as a dictionary from json. This isn't necessarily a problem. Data received "
          "was: ["
        + std::to_string(json.size()) + " bytes].");
    return std::nullopt;
}

void PellidorPlatform::HandleNativeOpenUrl(const std::string& uriString)
{
    if (const auto problem = AbsoluteUriProblem(uriString)) {
        Log()->Warn("Failed to parse deep link uri [" + std::to_string(uriString.size()) + " characters]: " + *problem);
        return;
    }
    // Tracked on arrival, whether or not anyone listens yet, so SetReadyForDeepLinks must not
    // track the link again.
    TrackCustomEvent("sys.deeplink_opened", AnalyticsParameters {{"sys.deeplink_opened", uriString}});
    if (!OnDeepLinkRequested.Empty())
        OnDeepLinkRequested.Invoke(uriString);
    else
        _pendingDeepLinkRequests.push_back(uriString);
}

void PellidorPlatform::HandleNativeRemoteNotificationData(const std::string& notificationDataJson)
{
    auto data = Decode(notificationDataJson, "remote notification data");
    if (!data)
        return;
    TrackPushMessage(true);
    AnalyticsService::Instance().TrackNotificationOpen(
        PellidorPlatformConstants::NotificationTypeRemote, notificationDataJson);
    // contains comes first because operator[] on a non-const object would add a null "origin",
    // which listeners would then see.
    const bool fromSupport = data->contains("origin") && (*data)["origin"] == "helpshift";
    if (!OnRemoteNotificationDataReceived.Empty())
        OnRemoteNotificationDataReceived.Invoke(*data);
    else
        _pendingRemoteNotificationData = *data;
    // Support gets the original text after the game has had its turn, and does so even when the
    // data is only held for later.
    if (fromSupport)
        Native().HandleSupportNotification(notificationDataJson);
}

void PellidorPlatform::HandleNativeLocalNotificationData(const std::string& notificationDataJson)
{
    auto data = Decode(notificationDataJson, "local notification data");
    if (!data)
        return;
    // Opening a local notification is tracked here only; unlike the remote case, it sends no
    // "sys.push_message".
    AnalyticsService::Instance().TrackNotificationOpen(
        PellidorPlatformConstants::NotificationTypeLocal, notificationDataJson);
    if (!OnLocalNotificationDataReceived.Empty())
        OnLocalNotificationDataReceived.Invoke(*data);
    else
        _pendingLocalNotificationData = std::move(data);
}

void PellidorPlatform::HandleNativeNotificationReceived(const std::string& notificationPayload)
{
    auto data = Decode(notificationPayload, "notification payload");
    if (!data)
        return;
    // Only payloads marked "remote" count as push messages. A missing type or one that is not text
    // fails the test, but the data is still delivered below.
    if (data->contains("notification_type")
        && (*data)["notification_type"] == PellidorPlatformConstants::NotificationTypeRemote)
        TrackPushMessage(false);
    // Like the other two, this holds only the latest payload, until
    // SetReadyForRemoteNotificationData finds a listener.
    if (!OnNotificationReceived.Empty())
        OnNotificationReceived.Invoke(*data);
    else
        _pendingNotificationReceivedData = std::move(data);
}

} // namespace ruvo
