#pragma once

// PopupManager: the single gate through which popups are shown. It hears PopupEvent and AlertEvent (turned into an
// Alert or Confirmation request) on the domain-event bus and shows one request at a time. The game layer, which
// cannot name the popup records, asks for the round-ended popup of a Survivor game with SurvivorRoundEndedEvent; the
// manager raises it as a RoundEnded PopupEvent with a SurvivorPopupDto.
//
// - Admission: a request waits in a first-in first-out queue while a popup is showing (unless its payload says
//   ShowSimultaneously) and while one of the screens of ViewsToPostpone (end-of-game and reward screens) is the top
//   view (unless it says IgnorePostpone). A request that is let through while the third-generation store popup is on
//   top pops that store popup first.
// - Dispatch by PopupType: Alert, Confirmation and CountdownAlert become an AlertForVMEvent that the alert popups
//   (StandardPopupViewModel, CountdownAlertViewModel) take; every other type goes to the IPopupPresenter that a
//   feature registered for it (RegisterPopup, or RegisterPopupView for the common "push this view model" case:
//   the view model from the service locator, else from its scene, loaded on demand). A type nobody registered is
//   logged and dropped. After every dispatch the popup sound (or the error sound) is cued.
// - Release: a popup ends with a dismissal notice (its alert's default-dismiss callback, or the navigation change
//   that removes it, or ForceOnPopupDismissed). The notice releases the next waiting request once the closing
//   popup is inactive and out of its segue. Each shown request is released by one notice only: a repeated notice
//   for a popup that has already been released is ignored, so one dismissal never lets two waiting popups through.
// - Navigation changes raise ShowPopupEvent and HidePopupEvent for overlay popups (not the new-game overlay).
//
// Postponing screens and store popups are recognised by exact class name (IViewModelSceneLoader::ViewModelName), so
// the manager needs none of the features' classes. In-app messages are not popup requests: features/messaging's
// InAppMessageLoader shows them.
//
// A registered singleton: it registers itself in the service locator when it wakes and its handlers when it
// starts. The presenter table is process-wide, so features may register before the manager exists. Main thread.

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace ruvo {
struct SurvivorRoundEndedEvent;
}

namespace ruvo::ui {

class PopupManager;

// How one popup type is presented. The presenter pushes its view model (PopupManager::DoPushView does the usual
// steps) and reports it through PopupManager::OnShow.
class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;
    virtual void Present(PopupManager& manager, const PopupEvent& request) = 0;
};

class PopupManager final : public engine::Component {
public:
    // The exact classes (by name) of the screens that hold popup requests back while they are the top view.
    std::unordered_set<std::string> ViewsToPostpone {"DMSPrePostViewModel", "PVPGameConsequenceViewModelVeo",
        "PVPGameConsequenceViewModelVeoV2", "GameConsequenceViewModel", "TreeClimbConsequenceViewModel",
        "WeeklyChallengeProgressRewardViewModelVeo"};
    static constexpr const char* StorePopupClass = "StorefrontPopupViewModelVeoV3";
    static constexpr const char* NewGameOverlayClass = "NewGameOverlayViewModel";

    void ProcessAlertEvent(const AlertEvent& alert);
    // The admission rule.
    void ProcessEvent(const PopupEvent& request);
    // Dispatch by type and the common tail (no admission).
    void ShowPopup(const PopupEvent& request);
    // A view model now presents a popup.
    void OnShow(ViewModel* viewModel);
    // The dismissal notice: releases the next waiting request, or ends the showing state.
    void OnPopupDismiss();
    void ForceOnPopupDismissed() { OnPopupDismiss(); }
    void OnRootViewChanged(const RootViewChangedEvent& e);

    // The usual presentation of a popup view model of class T: the one in the service locator, else the one its
    // scene hands over (loaded on demand); with neither, nothing.
    template<class T> void PushView(std::shared_ptr<PopupDtoBase> data, bool allowBack, bool pushWithTransition);
    // SetData with the payload, activate, push as an isolated entry, then OnShow.
    void DoPushView(
        const std::shared_ptr<PopupDtoBase>& data, ViewModel& viewModel, bool allowBack, bool pushWithTransition);

    // An isolated view that is not the new-game overlay.
    static bool IsPopup(bool isIsolated, const ViewModel* view);
    // Raises the alert that asks the player to update the app.
    static void LaunchUpdateRequiredPopup();

    // --- Conversions ---
    static PopupEvent ConvertAlertEventToPopupEvent(const AlertEvent& alert);
    std::optional<AlertForVMEvent> ConvertAlertPopupEventToAlertEvent(const PopupEvent& request);
    std::optional<AlertForVMEvent> ConvertConfirmationPopupEventToAlertEvent(const PopupEvent& request);
    std::optional<AlertForVMEvent> ConvertCountdownAlertPopupEventToAlertEvent(const PopupEvent& request);

    // --- State ---
    bool HasPopup() const { return CurrentViewModel() != nullptr; }
    bool PopupVisible() const;
    bool AnyPopupsQueued() const { return !_eventQueue.empty(); }
    bool IsShowingPopup() const { return _isShowingPopup; }
    bool IsInViewToPostpone() const { return _isInViewToPostpone; }
    ViewModel* CurrentViewModel() const { return static_cast<ViewModel*>(_currentVM.Get()); }

    // --- The presenter table (process-wide) ---
    static void RegisterPopup(PopupType type, std::shared_ptr<IPopupPresenter> presenter);
    // Registers PushView<T> with these flags for the type.
    template<class T> static void RegisterPopupView(PopupType type, bool allowBack, bool pushWithTransition);
    static void UnregisterPopup(PopupType type);
    static std::shared_ptr<IPopupPresenter> PresenterFor(PopupType type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One shown request's claim on the dismissal notice: the first notice for it releases, later ones are ignored.
    struct Showing {
        bool Dismissed = false;
    };
    void NoticeFor(const std::shared_ptr<Showing>& showing);
    std::function<void()> DismissNoticeForCurrent();
    std::function<void(ViewModel*)> OnShowCallback();
    bool IsPostponingView(const ViewModel* view) const;
    engine::Routine ShowPendingPopup();
    void BeginLoading() { ++_popupsLoading; }
    void EndLoading(bool failed);

    std::deque<PopupEvent> _eventQueue;
    engine::Handle<engine::Component> _currentVM;
    bool _isShowingPopup = false;
    bool _isInViewToPostpone = false;
    std::shared_ptr<Showing> _showing;
    int _popupsLoading = 0;
    engine::Coroutine _pending;
    std::shared_ptr<GenericHandler<AlertEvent>> _onAlert;
    std::shared_ptr<GenericHandler<PopupEvent>> _onPopup;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _onRootViewChanged;
    std::shared_ptr<GenericHandler<SurvivorRoundEndedEvent>> _onSurvivorRoundEnded;
};

template<class T> class PopupViewPresenter final : public IPopupPresenter {
public:
    PopupViewPresenter(bool allowBack, bool pushWithTransition)
        : _allowBack(allowBack)
        , _pushWithTransition(pushWithTransition)
    { }
    void Present(PopupManager& manager, const PopupEvent& request) override
    {
        manager.PushView<T>(request.Data, _allowBack, _pushWithTransition);
    }

private:
    bool _allowBack;
    bool _pushWithTransition;
};

template<class T> void PopupManager::RegisterPopupView(PopupType type, bool allowBack, bool pushWithTransition)
{
    RegisterPopup(type, std::make_shared<PopupViewPresenter<T>>(allowBack, pushWithTransition));
}

template<class T>
void PopupManager::PushView(std::shared_ptr<PopupDtoBase> data, bool allowBack, bool pushWithTransition)
{
    if (auto* registered = CommonServiceFactory::GetServiceIfExists<T>()) {
        DoPushView(data, *registered, allowBack, pushWithTransition);
        return;
    }
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader)
        return;
    // While the scene loads the request counts as showing, so that no other popup opens meanwhile.
    BeginLoading();
    engine::Handle<engine::Component> self(this);
    loader->LoadSceneForViewModel<T>(
        [self, data, allowBack, pushWithTransition](T& viewModel) {
            if (auto* manager = static_cast<PopupManager*>(self.Get())) {
                manager->EndLoading(false);
                manager->DoPushView(data, viewModel, allowBack, pushWithTransition);
            }
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [self] {
            if (auto* manager = static_cast<PopupManager*>(self.Get()))
                manager->EndLoading(true);
        });
}

} // namespace ruvo::ui
