#pragma once

// The small pieces that tell the player about the client's state:
// - ConnectivityViewModel, the offline indicator, follows ConnectivityChangedEvent (triggers "ConnectivityLost" and
//   "ConnectivityRegained", property "IsOnline");
// - SlowNetworkFeedbackManager, a registered singleton, turns SlowNetworkStatusChangedEvent into a short "poor
//   connection" message (TactileFeedbackEvent, which the tactile feedback overlay shows) at most every 15 s, once
//   the main lobby has shown its first content;
// - UpdateAppViewModel, the update-the-app prompt, opens on AppUpdateDesiredEvent when the update names a message
//   and an address;
// - FPSViewModel, the developer overlay of frame rate and memory;
// - SlowDeviceAnimatorFilter switches animations off on slow devices.
// The indicator and the slow-network message raise ConnectivityViewChangedEvent, which analytics report.
// Main thread.

#include "core/common/messages/device/ClientUpdate.h"
#include "core/wire/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEvents.h"
#include "ui/shell/ShellViewModel.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
struct ConnectivityChangedEvent;
struct SlowNetworkStatusChangedEvent;
struct AppUpdateDesiredEvent;
} // namespace ruvo

namespace ruvo::shell {

struct ConnectivityViewChangedEvent {
    enum class ViewType { SlowNetwork = 0, OnlineStatus = 1 };
    bool Shown = false;
    double ShownMilliseconds = 0;
    ViewType Type = ViewType::OnlineStatus;
    std::string Reason;
    std::string Request;
    std::string Context;
};

class ConnectivityViewModel final : public ShellViewModel {
public:
    bool IsOnline() const { return _isOnline; }
    void SetIsOnline(bool online);
    std::string ReconnectingStatusText() const { return {}; }

    void OnConnectivityChanged(const ConnectivityChangedEvent& event);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string RequestOfTracked() const;

    bool _isOnline = true;
    std::shared_ptr<ConnectivityChangedEvent> _lastTrackedConnectivityChangedEvent;
    DateTime _lastShownDateTime = DateTime::MinValue();
    std::string _lastUsedOfflineReason;
    std::shared_ptr<GenericHandler<ConnectivityChangedEvent>> _handler;
};

class SlowNetworkFeedbackManager final : public engine::Component {
public:
    static constexpr double MaxShowFrequencySeconds = 15.0;
    static constexpr float FeedbackShownTime = 3.0F;
    static constexpr float SlowNetworkThresholdSeconds = 10.0F;

    void OnSlowNetworkStatusChanged(const SlowNetworkStatusChangedEvent& event);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    double _lastFeedbackTime = 0;
    std::shared_ptr<GenericHandler<SlowNetworkStatusChangedEvent>> _handler;
};

class UpdateAppViewModel final : public ShellViewModel {
public:
    std::optional<std::string> Title() const;
    std::optional<std::string> Message() const;
    bool IsRequired() const { return _updateData && _updateData->IsRequired; }

    // Commands.
    void UpdateApp();
    void Dismiss() { TransitionOut(); }

    void OnAppUpdateDesired(const AppUpdateDesiredEvent& event);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ClientUpdate> _updateData;
    std::shared_ptr<GenericHandler<AppUpdateDesiredEvent>> _handler;
};

class FPSViewModel final : public ShellViewModel {
public:
    // The engine's allocated memory in bytes; none known: 0.
    static inline std::function<std::size_t()> AllocatedMemoryBytes;

    float FramesPerSecond() const { return _framesPerSecond; }
    std::string FramesPerSecondText() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Measure();

    float _framesPerSecond = 0;
    bool _started = false;
};

class SlowDeviceAnimatorFilter final : public engine::Component {
protected:
    void Awake() override;
};

} // namespace ruvo::shell
