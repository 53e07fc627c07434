/*
 * Translates domain events about the connection, slow responses and app updates into property
 * changes, triggers and messages, and times frames for the developer overlay. Event handlers are
 * subscribed in Awake or Start and capture this, so OnDestroy has to unsubscribe them. Components
 * that other code can look up register themselves without giving up ownership and withdraw again
 * when destroyed. For the offline indicator the event is stored first and the state changed
 * second, because the report is built from the stored event.
 */
#include "ui/shell/ConnectivityPrompts.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/OrvantaServices.h"
#include "services/device/DeviceQualityManager.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/ServerDateTime.h"
#include "services/network/SlowNetworkStatusChangedEvent.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/StartupSeams.h"

namespace ruvo::shell {

namespace {

DateTime ServerNow()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

} // namespace

// --- ConnectivityViewModel

void ConnectivityViewModel::Awake()
{
    // The shared pointer has an empty owner and merely points at this component, so the registry
    // never deletes it. OnDestroy must therefore withdraw the entry, or it would be left dangling.
    CommonServiceFactory::Register<ConnectivityViewModel>(
        std::shared_ptr<ConnectivityViewModel>(std::shared_ptr<void>(), this));
    _handler = DomainEvents::RegisterDomainEventHandler<ConnectivityChangedEvent>(
        [this](const ConnectivityChangedEvent& event) { OnConnectivityChanged(event); });
}

void ConnectivityViewModel::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<ConnectivityChangedEvent>(*_handler);
    // Withdrawn only while the entry is still this component, so that another instance registered
    // later stays in place.
    if (CommonServiceFactory::GetServiceIfExists<ConnectivityViewModel>() == this)
        CommonServiceFactory::Unregister<ConnectivityViewModel>();
}

void ConnectivityViewModel::OnConnectivityChanged(const ConnectivityChangedEvent& event)
{
    // Stored before SetIsOnline, which takes reason and request from it. A repeated offline event
    // also replaces the stored copy, although it causes no report.
    _lastTrackedConnectivityChangedEvent = std::make_shared<ConnectivityChangedEvent>(event);
    SetIsOnline(event.IsOnline);
}

// The caller must have checked that an event is stored; one without a request yields an empty
// string.
std::string ConnectivityViewModel::RequestOfTracked() const
{
    const auto& request = _lastTrackedConnectivityChangedEvent->NetworkRequest;
    return request ? request->MethodName : std::string();
}

void ConnectivityViewModel::SetIsOnline(bool online)
{
    // A repeated state ends here, so each outage fires one trigger and keeps the start time of its
    // first event.
    if (online == _isOnline)
        return;
    _isOnline = online;
    RaisePropertyChanged("IsOnline", online);
    const auto* tracked = _lastTrackedConnectivityChangedEvent.get();
    if (online) {
        RaiseTrigger("ConnectivityRegained");
        if (!tracked)
            return;
        ConnectivityViewChangedEvent shown;
        shown.Shown = false;
        // Both ends of the span come from ServerNow: lost at 0 s and regained at 5 s gives 5000.
        // MinValue means that no loss was timed and gives 0.
        shown.ShownMilliseconds
            = _lastShownDateTime == DateTime::MinValue() ? 0 : (ServerNow() - _lastShownDateTime).TotalMilliseconds();
        shown.Type = ConnectivityViewChangedEvent::ViewType::OnlineStatus;
        const std::string reason = tracked->OfflineReason.value_or("");
        // The event that ends an outage may carry no reason; then the one kept from the loss is
        // used, so "Timeout" appears in both reports.
        shown.Reason = reason.empty() ? _lastUsedOfflineReason : reason;
        shown.Request = RequestOfTracked();
        shown.Context = StartupSeams::NavigationContext();
        DomainEvents::Raise(shown);
        return;
    }
    RaiseTrigger("ConnectivityLost");
    _lastShownDateTime = ServerNow();
    if (!tracked)
        return;
    ConnectivityViewChangedEvent shown;
    shown.Shown = true;
    shown.Type = ConnectivityViewChangedEvent::ViewType::OnlineStatus;
    shown.Reason = tracked->OfflineReason.value_or("");
    _lastUsedOfflineReason = shown.Reason;
    shown.Request = RequestOfTracked();
    shown.Context = StartupSeams::NavigationContext();
    DomainEvents::Raise(shown);
}

// --- SlowNetworkFeedbackManager

void SlowNetworkFeedbackManager::Awake()
{
    CommonServiceFactory::Register<SlowNetworkFeedbackManager>(
        std::shared_ptr<SlowNetworkFeedbackManager>(std::shared_ptr<void>(), this));
}

void SlowNetworkFeedbackManager::Start()
{
    OrvantaServices::SlowNetworkWarningThresholdSeconds = SlowNetworkThresholdSeconds;
    // Counting from Start makes the first 15 s quiet, as if a message had just been shown.
    // Unscaled time keeps the interval independent of the game's time scale.
    _lastFeedbackTime = GetWorld().GetTime().UnscaledTime();
    _handler = DomainEvents::RegisterDomainEventHandler<SlowNetworkStatusChangedEvent>(
        [this](const SlowNetworkStatusChangedEvent& event) { OnSlowNetworkStatusChanged(event); });
}

void SlowNetworkFeedbackManager::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<SlowNetworkStatusChangedEvent>(*_handler);
    if (CommonServiceFactory::GetServiceIfExists<SlowNetworkFeedbackManager>() == this)
        CommonServiceFactory::Unregister<SlowNetworkFeedbackManager>();
}

void SlowNetworkFeedbackManager::OnSlowNetworkStatusChanged(const SlowNetworkStatusChangedEvent& event)
{
    const double now = GetWorld().GetTime().UnscaledTime();
    if (!event.IsNetworkSlow || now - _lastFeedbackTime <= MaxShowFrequencySeconds)
        return;
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    const auto& enabled = ConfigConstants::FeatureSwitch::SlowInternetFeedback;
    const bool on = settings ? settings->GetBoolGameConfig(enabled.Key, enabled.Default) : enabled.Default;
    // A refusal here leaves _lastFeedbackTime alone, so the next slow event can show its message
    // at once when the lobby has become ready.
    if (!on || !StartupSeams::MainLobbyContentReady())
        return;
    _lastFeedbackTime = now;
    const auto message = LocalizationManager::GetString("PoorInternetConnection",
        std::string("Poor Internet connection. Please check your Internet connection."),
        std::string("Message shown when Internet responses are slow"));
    ui::TactileFeedbackEvent feedback;
    feedback.Message = message.value_or("");
    feedback.SetIdleTime(FeedbackShownTime);
    DomainEvents::Raise(feedback);
    // The services' slow-network record carries the exchange's handle, which does not know its address.
    const std::string url;
    ConnectivityViewChangedEvent shown;
    shown.Shown = true;
    shown.ShownMilliseconds = FeedbackShownTime;
    shown.Type = ConnectivityViewChangedEvent::ViewType::SlowNetwork;
    shown.Reason = event.OfflineReason.value_or("");
    shown.Request = url;
    shown.Context = StartupSeams::NavigationContext();
    DomainEvents::Raise(shown);
    engine::Console::Log("SlowNetworkStatusChangedEvent raised with IsNetworkSlow: true; url: " + url);
}

// --- UpdateAppViewModel

std::optional<std::string> UpdateAppViewModel::Title() const
{
    return _updateData ? _updateData->UpdateTitle : std::nullopt;
}

std::optional<std::string> UpdateAppViewModel::Message() const
{
    return _updateData ? _updateData->UpdateMessage : std::nullopt;
}

void UpdateAppViewModel::Start()
{
    _handler = DomainEvents::RegisterDomainEventHandler<AppUpdateDesiredEvent>(
        [this](const AppUpdateDesiredEvent& event) { OnAppUpdateDesired(event); });
    // The subscription stays in place while the object is hidden, so a later event can open the
    // prompt through TransitionIn.
    GetGameObject().SetActive(false);
}

void UpdateAppViewModel::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<AppUpdateDesiredEvent>(*_handler);
}

void UpdateAppViewModel::OnAppUpdateDesired(const AppUpdateDesiredEvent& event)
{
    const auto& data = event.UpdateData;
    // An update lacking either one leaves the earlier data and the prompt as they are. The test is
    // for null; an empty address is caught in UpdateApp.
    if (!data || !data->UpdateUrl || !data->UpdateMessage)
        return;
    // Shared with the event, not copied. It is set before the notifications because Title, Message
    // and IsRequired all read it.
    _updateData = data;
    TransitionIn();
    RaisePropertyChanged("Title");
    RaisePropertyChanged("Message");
    RaisePropertyChanged("IsRequired");
}

void UpdateAppViewModel::UpdateApp()
{
    if (_updateData && _updateData->UpdateUrl && !_updateData->UpdateUrl->empty())
        GetWorld().GetApplication().OpenURL(*_updateData->UpdateUrl);
}

// --- FPSViewModel

void FPSViewModel::Awake()
{
    CommonServiceFactory::Register<FPSViewModel>(std::shared_ptr<FPSViewModel>(std::shared_ptr<void>(), this));
}

void FPSViewModel::Start()
{
    _started = true;
    GetGameObject().SetActive(false);
}

// The activation that comes before Start measures nothing. Start then sets the flag and hides the
// object, so measuring begins when the overlay is next shown.
void FPSViewModel::OnEnable()
{
    if (_started)
        StartCoroutine(Measure());
}

void FPSViewModel::OnDestroy()
{
    if (CommonServiceFactory::GetServiceIfExists<FPSViewModel>() == this)
        CommonServiceFactory::Unregister<FPSViewModel>();
}

engine::Routine FPSViewModel::Measure()
{
    double elapsed = 0;
    int frames = 0;
    while (true) {
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().UnscaledDeltaTime();
        ++frames;
        // The window closes on the first frame that reaches one second and can run slightly over,
        // so the rate is divided by the elapsed time rather than by one.
        if (elapsed >= 1.0) {
            _framesPerSecond = static_cast<float>((frames + 1) / elapsed);
            RaisePropertyChanged("FramesPerSecondText", FramesPerSecondText());
            elapsed = 0;
            frames = 0;
        }
    }
}

std::string FPSViewModel::FramesPerSecondText() const
{
    // AllocatedMemoryBytes may be unset and then counts as 0. Bytes are divided by 1048576, so
    // 3145728 is shown as 3.
    const std::size_t bytes = AllocatedMemoryBytes ? AllocatedMemoryBytes() : 0;
    return Format("FPS: {0:n0}\nMem: {1:n0}", _framesPerSecond, static_cast<double>(bytes) / 1048576.0);
}

// --- SlowDeviceAnimatorFilter

void SlowDeviceAnimatorFilter::Awake()
{
    // Checked once, on waking. The animator must sit on the same game object; without one nothing
    // changes.
    if (!DeviceQualityManager::IsSlowDevice())
        return;
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetEnabled(false);
}

} // namespace ruvo::shell
