#pragma once

// PushOptInPopupViewModel: the popup that invites the player to turn notifications on in the device settings, with
// a title and text per prompt type and a "never show again" toggle. It closes through OpenSettings (settings
// opened), Dismiss or the back key while it is active and on top of the navigation stack; closing turns the popup
// off for good when the toggle is set, runs the payload's OnDismiss and raises PushPermissionRequestEvent. The
// popup manager pushes it for PopupType PushOptInPopup. In the service locator from Awake; its object hides itself
// when it starts, until the popup manager shows it. Main thread.

#include "platform/engine/Reflection.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/shell/PushNotificationOptIn.h"

#include <memory>
#include <string>

namespace ruvo::shell {

class PushOptInPopupViewModel final : public ui::ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;

    std::string PopupTitle() const;
    std::string PopupText() const;
    std::string PopupSubheader() const { return {}; }
    bool NeverShowAgain() const { return _neverShowAgain; }
    bool IsRivalries() const { return Is(PushOptInPromptType::Rivalries); }
    bool IsPvpWagering() const { return Is(PushOptInPromptType::PvpWagering); }
    bool IsDms() const { return Is(PushOptInPromptType::Dms); }
    bool IsTournament() const { return Is(PushOptInPromptType::Tournament); }
    bool IsTreeClimb() const { return Is(PushOptInPromptType::TreeClimb); }
    bool IsMaze() const { return Is(PushOptInPromptType::Maze); }
    bool IsNewsFeed() const { return Is(PushOptInPromptType::NewsFeed); }

    void TogglePopup();
    void OpenSettings();
    void Dismiss() { DismissUponSettingsOpen(false); }
    void DismissUponSettingsOpen(bool settingOpen);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Is(PushOptInPromptType type) const { return _data && _data->PromptType == type; }

    std::shared_ptr<PushOptInPopupDto> _data;
    bool _neverShowAgain = false;
    std::shared_ptr<GenericHandler<ui::HardwareBackEvent>> _onBack;
};

} // namespace ruvo::shell
