/*
 * Holds a popup back until another service can supply its picture, then reveals it. SetData stores
 * the entry that OnEnable tests before starting the Initialize coroutine, so the data has to be in
 * place before enabling. Initialize polls frame by frame, then publishes the picture and the
 * visible flag. Both buttons end in ClosePopup.
 */
#include "features/rewards/RewardCalendarPopupViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/rewards/RewardCalendarEvents.h"
#include "features/rewards/RewardCalendarManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/widgets/EventSoundPlayer.h"

namespace ruvo::ui {

void RewardCalendarPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RewardCalendarPopupViewModel;
    // A repeated call finds the type and leaves its first definition in place.
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("RewardCalendarPopupViewModel")
        .Creatable()
        .Property("Interstitial", &VM::Interstitial)
        .Property("InterstitialDeeplink", &VM::InterstitialDeeplink)
        .Property("ShowPopup", &VM::ShowPopup)
        .Method("CollectNow", &VM::CollectNow)
        .Method("Dismiss", &VM::Dismiss);
}

// Defined here because destroying the spinner's unique_ptr needs the complete type, which the
// header only forward-declares.
RewardCalendarPopupViewModel::RewardCalendarPopupViewModel() = default;
RewardCalendarPopupViewModel::~RewardCalendarPopupViewModel() = default;

void RewardCalendarPopupViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* entry = data.TryGet<std::shared_ptr<PrizeCalendarDayDto>>();
    // TryGet gives a pointer to the stored shared_ptr, so an entry kept here shares ownership with
    // the sender.
    _entry = entry ? *entry : nullptr;
    _showPopup = false;
    RaiseAllPropertiesChanged();
}

std::string RewardCalendarPopupViewModel::InterstitialDeeplink() const
{
    return _entry ? _entry->InterstitialDeeplink.value_or(std::string()) : std::string();
}

void RewardCalendarPopupViewModel::OnEnable()
{
    ViewModel::OnEnable();
    _interstitial.reset();
    // The URL only decides whether to wait; the sprite itself comes from the manager.
    if (_entry && _entry->InterstialImageUrl && !_entry->InterstialImageUrl->empty())
        StartCoroutine(Initialize());
}

void RewardCalendarPopupViewModel::OnDisable()
{
    // The wait ends with the popup: its spinner must not keep input blocked.
    _spinner.reset();
    ViewModel::OnDisable();
}

engine::Routine RewardCalendarPopupViewModel::Initialize()
{
    _spinner = std::make_unique<IndeterminateOperationPopup>();
    const RewardCalendarManager* manager = nullptr;
    // The lookup repeats each frame because the manager may appear late, and the null test must
    // come before the picture test.
    while (!(manager = CommonServiceFactory::GetServiceIfExists<RewardCalendarManager>())
        || !manager->TodaysInterstitial())
        co_await engine::WaitForNextFrame {};
    _spinner.reset();
    _interstitial = manager->TodaysInterstitial();
    // Announced before ShowPopup so that bindings have the picture when the content appears.
    RaisePropertyChanged("Interstitial", Interstitial());
    _showPopup = true;
    RaisePropertyChanged("ShowPopup", engine::Value(true));
    StartCoroutine(EventSoundPlayer::RaiseTriggerNextFrame(engine::Handle<engine::Component>(this), PopupEntryTrigger));
    DomainEvents::Raise(RewardCalendarUpdated::Instance());
}

void RewardCalendarPopupViewModel::CollectNow()
{
    // Captures nothing, so it does not depend on this object outliving the pop.
    ClosePopup([] {
        if (auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>())
            root->PopToGoals();
    });
}

void RewardCalendarPopupViewModel::Dismiss()
{
    ClosePopup();
}

void RewardCalendarPopupViewModel::ClosePopup(std::function<void()> postDismissAction)
{
    if (!IsActiveAndEnabled() || !GetGameObject().ActiveInHierarchy() || IsTransitioning())
        return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
    // Dismiss passes no action, and calling an empty std::function would throw.
    if (postDismissAction)
        postDismissAction();
}

} // namespace ruvo::ui
