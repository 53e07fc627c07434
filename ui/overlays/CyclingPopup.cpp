/*
 * Runs a popup that pages through slides and reports once, on closing, which slide the user was on
 * and whether the rest was skipped. SetItemList loads the slides before the popup is pushed; the
 * transition in then allows dismissal and starts a coroutine that moves the marquee to the default
 * slide once its layout has settled. The one-based current slide is shared state: the paging
 * methods move it ahead, and the marquee's focus event sets it again from the index really
 * focused. Every way of closing ends in DismissWithOptions. A second view model shows a single
 * slide and holds its picture.
 */
#include "ui/overlays/CyclingPopup.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"
#include "services/notifications/DeepLinkManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/ITextureManager.h"

#include <algorithm>

namespace ruvo::ui {

namespace {
constexpr const char* TranslatorNote = "The popup that has multiple items to scroll through";

std::string Localized(const char* key, const char* english)
{
    // The English text also serves as the fallback when the lookup returns nothing.
    return LocalizationManager::GetString(key, english, TranslatorNote).value_or(english);
}
} // namespace

// The strings here are the same names that RaisePropertyChanged passes elsewhere in the class;
// rename both together or a binding will miss its updates.
void CyclingPopupViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<CyclingPopupViewModel, ViewModel>("CyclingPopupViewModel")
        .Creatable()
        .Setting("_marquee", &CyclingPopupViewModel::_marquee)
        .Property("IsSkippable", &CyclingPopupViewModel::IsSkippable, &CyclingPopupViewModel::SetIsSkippable)
        .Property("ShowArrows", &CyclingPopupViewModel::ShowArrows, &CyclingPopupViewModel::SetShowArrows)
        .Property("IsFirstSlide", &CyclingPopupViewModel::IsFirstSlide)
        .Property("IsFinalSlide", &CyclingPopupViewModel::IsFinalSlide)
        .Property("HasDeepLink", &CyclingPopupViewModel::HasDeepLink)
        .Property("NextButtonText", &CyclingPopupViewModel::NextButtonText)
        .Property("SlidingPages", &CyclingPopupViewModel::SlidingPages)
        .Method("PreviousSlide", &CyclingPopupViewModel::PreviousSlide)
        .Method("NextSlide", &CyclingPopupViewModel::NextSlide)
        .Method("Continue", &CyclingPopupViewModel::Continue)
        .Method("Dismiss", &CyclingPopupViewModel::Dismiss);
}

void CyclingPopupViewModel::SetIsSkippable(bool skippable)
{
    _isSkippable = skippable;
    RaisePropertyChanged("IsSkippable", skippable);
}

void CyclingPopupViewModel::SetShowArrows(bool show)
{
    _showArrows = show;
    RaisePropertyChanged("ShowArrows", show);
}

// The final slide is tested first, so a deep link alters the text only there: on slide 1 of 2 the
// button reads "Next" even when a link is set.
std::string CyclingPopupViewModel::NextButtonText() const
{
    if (!IsFinalSlide())
        return Localized("CyclingPopupNextButton", "Next");
    if (HasDeepLink())
        return Localized("CyclingPopupFinishButtonLetsGo", "Let's Go");
    return Localized("CyclingPopupFinishButton", "Finish");
}

engine::Value CyclingPopupViewModel::SlidingPages() const
{
    engine::Sequence pages;
    // Each page is boxed as a shared_ptr to the model, exactly the type
    // CyclingPopupItemViewModel::SetData asks for; another type would leave the slide without
    // data.
    for (const auto& item : _itemList)
        pages.push_back(engine::Value::Boxed(item));
    return engine::Value(std::move(pages));
}

void CyclingPopupViewModel::Awake()
{
    ViewModel::Awake();
    OnCreated();
}

void CyclingPopupViewModel::OnCreated()
{
    // Registered for the popup's whole life, so back keys also arrive while it is hidden;
    // OnBackKey filters them.
    _backKey = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        [this](const HardwareBackEvent&) { OnBackKey(); });
}

void CyclingPopupViewModel::Start()
{
    ViewModel::Start();
    // The marquee is read once for the subscription, so the handle has to be set before Start
    // runs.
    if (auto* marquee = _marquee.Get())
        _focusToken = marquee->OnItemFocused.Subscribe([this] { OnFocusChanged(); });
}

void CyclingPopupViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    // Both subscriptions capture this and must end with the popup. The marquee may already have
    // been destroyed, hence the check.
    if (_backKey)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_backKey);
    if (auto* marquee = _marquee.Get())
        marquee->OnItemFocused.Unsubscribe(_focusToken);
}

void CyclingPopupViewModel::SetItemList(
    const std::vector<std::shared_ptr<CyclingPopupItemModel>>* itemList, int defaultSlide)
{
    // A null list differs from an empty one: it empties the slides too, but IsFinalSlide stays
    // false and no properties are raised.
    _hasList = itemList != nullptr;
    _itemList = itemList ? *itemList : std::vector<std::shared_ptr<CyclingPopupItemModel>> {};
    _defaultSlide = std::clamp(defaultSlide, 0, static_cast<int>(_itemList.size()));
    // From zero-based to one-based: a default of 1 among 3 slides gives current slide 2. A single
    // slide is first and final at once.
    _currentSlide = _defaultSlide + 1;
    _deepLink.reset();
    // One link serves the whole popup, whichever slide carries it; with several, the last in the
    // list wins. Null entries are passed over.
    for (const auto& item : _itemList)
        if (item && item->ActionUrl)
            _deepLink = item->ActionUrl;
    if (_hasList)
        RaiseAllPropertiesChanged();
    if (auto* marquee = _marquee.Get())
        marquee->RefreshItems(false, true);
}

void CyclingPopupViewModel::OnFocusChanged()
{
    const Marquee* marquee = _marquee.Get();
    const std::optional<int> index = marquee ? marquee->FocusedItemIndex() : std::nullopt;
    // The marquee has the last word: index 2 becomes slide 3, and no focus becomes 0, which is
    // neither first nor final.
    _currentSlide = index ? *index + 1 : 0;
    RaiseCycleProperties();
}

void CyclingPopupViewModel::RaiseCycleProperties()
{
    // Reaching the final slide makes the popup skippable for good; paging back does not undo it.
    // Done before the notifications so that they carry the new value.
    if (!_isSkippable && IsFinalSlide())
        SetIsSkippable(true);
    RaisePropertyChanged("ShowArrows", _showArrows);
    RaisePropertyChanged("IsFirstSlide", IsFirstSlide());
    RaisePropertyChanged("IsFinalSlide", IsFinalSlide());
    RaisePropertyChanged("IsSkippable", _isSkippable);
    RaisePropertyChanged("HasDeepLink", HasDeepLink());
    RaisePropertyChanged("NextButtonText", NextButtonText());
}

void CyclingPopupViewModel::PreviousSlide()
{
    // Covers the first slide and also 0, the state without focus, so the count never drops below 1
    // here.
    if (_currentSlide <= 1)
        return;
    --_currentSlide;
    if (auto* marquee = _marquee.Get())
        marquee->FocusPreviousItem(1);
    RaiseCycleProperties();
}

void CyclingPopupViewModel::NextSlide()
{
    if (_currentSlide < static_cast<int>(_itemList.size())) {
        // Counted here and not left to the focus event, so the properties raised below are already
        // right and paging works without a marquee.
        ++_currentSlide;
        if (auto* marquee = _marquee.Get())
            marquee->FocusNextItem(1);
        RaiseCycleProperties();
        return;
    }
    if (!_deepLink) {
        // Paging past the end counts as finishing, so OnDismiss receives false for skipped.
        DismissWithOptions(true);
        return;
    }
    // The link opens its screen; the popup stays open.
    if (auto* links = CommonServiceFactory::GetServiceIfExists<DeepLinkManager>())
        links->RaiseDeepLink(*_deepLink, StartContext::Random);
}

// Unlike NextSlide, this closes on the final slide even when there is a deep link, and reports the
// close as a skip. Taps during a transition are ignored.
void CyclingPopupViewModel::Continue()
{
    if (IsTransitioning())
        return;
    if (!IsFinalSlide()) {
        NextSlide();
        return;
    }
    if (_canDismiss) {
        DismissWithOptions(false);
        _canDismiss = false;
    }
}

void CyclingPopupViewModel::Dismiss()
{
    // Set by OnWillTransitionIn and cleared by a dismissal, so a second press does nothing until
    // the popup is shown again.
    if (!_canDismiss)
        return;
    DismissWithOptions(false);
    _canDismiss = false;
}

void CyclingPopupViewModel::OnBackKey()
{
    // The event reaches every handler, so the popup reacts only when it is shown and on top of the
    // view stack.
    if (GetGameObject().ActiveInHierarchy() && IsVisible() && IsActiveAndOnTopOfViewStack())
        Dismiss();
}

void CyclingPopupViewModel::DismissWithOptions(bool reachedLastSlide)
{
    // Read first: a transition out without animation completes inside the pop and refocuses the first slide.
    const int slide = _currentSlide;
    // A popup already on its way out is not popped twice, but its callbacks below still run.
    if (!IsTransitioningOut())
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
            stack->PopV2(this);
    // Each callback is moved out and its member cleared before the call, so it fires once even if
    // it dismisses again. A caller that shows the popup again must set it anew.
    if (auto onDefault = std::move(OnDefaultDismiss)) {
        OnDefaultDismiss = nullptr;
        onDefault();
    }
    if (auto onDismiss = std::move(OnDismiss)) {
        OnDismiss = nullptr;
        // The second argument is wasSkipped, the reverse of reachedLastSlide: closing from slide 2
        // with Dismiss gives (2, true).
        onDismiss(slide, !reachedLastSlide);
    }
    SetShowArrows(false);
}

void CyclingPopupViewModel::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    SetShowArrows(true);
    _canDismiss = true;
    // On the host: the popup is activated by its segue only after this hook.
    if (_marquee.Get())
        TandriApplication::StartApplicationCoroutine(FocusDefaultSlide(this), "CyclingPopupFocus");
}

// Static and given a handle because the host runs it and it can outlive the popup. The lambda
// resolves popup and marquee afresh after each wait; once either is gone it returns null, which
// ends both loops and skips the final step.
engine::Routine CyclingPopupViewModel::FocusDefaultSlide(engine::Handle<engine::Component> self)
{
    const auto marquee = [&self]() -> Marquee* {
        auto* popup = static_cast<CyclingPopupViewModel*>(self.Get());
        return popup ? popup->_marquee.Get() : nullptr;
    };
    co_await engine::WaitForNextFrame {};
    while (marquee() && !marquee()->RefreshComplete())
        co_await engine::WaitForNextFrame {};
    while (marquee() && !marquee()->FocusComplete())
        co_await engine::WaitForNextFrame {};
    // Moved only after refresh and focus have finished, since the marquee's own initial focus
    // could otherwise override the default slide.
    if (auto* row = marquee())
        row->SetInitialSlide(static_cast<CyclingPopupViewModel*>(self.Get())->_defaultSlide, true, false);
}

void CyclingPopupViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // Raised when a segue completes with the popup active and enabled.
    if (IsActiveAndEnabled())
        DomainEvents::Raise(CyclingPopUpFullyDismissedEvent {});
}

void CyclingPopupViewModel::HandleSegueOutComplete()
{
    ViewModel::HandleSegueOutComplete();
    // Kept after the call, unlike the dismiss callbacks, so it runs after each transition out.
    if (OnSegueOut)
        OnSegueOut();
    // Back to the first slide, ready for the next show.
    if (auto* marquee = _marquee.Get())
        marquee->SetInitialSlide(0, false, false);
}

// --- Slides ---

void CyclingPopupItemViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<CyclingPopupItemViewModel, ViewModel>("CyclingPopupItemViewModel")
        .Creatable()
        .Property("Title", &CyclingPopupItemViewModel::Title)
        .Property("Description", &CyclingPopupItemViewModel::Description)
        .Property("IsSkippable", &CyclingPopupItemViewModel::IsSkippable)
        .Property("SlideImage", &CyclingPopupItemViewModel::SlideImageValue);
}

void CyclingPopupItemViewModel::SetData(const engine::Value& data)
{
    const auto* model = data.TryGet<std::shared_ptr<CyclingPopupItemModel>>();
    // Data of another type clears the model, and the getters then return empty text and false.
    _model = model ? *model : nullptr;
    ViewModel::SetData(data);
    RaisePropertyChanged("IsSkippable", IsSkippable());
}

void CyclingPopupItemViewModel::Start()
{
    ViewModel::Start();
    // The picture is requested from the model present at this point, so SetData has to come first.
    if (!_model || _model->ImageUrl.empty())
        return;
    auto* textures = CommonServiceFactory::GetSeam<ITextureManager>();
    if (!textures)
        return;
    // The sprite may arrive after this slide is destroyed; OnDestroy drops _alive, and the
    // callback checks it before touching this.
    const std::weak_ptr<bool> alive = _alive;
    textures->GetSprite(_model->ImageUrl, this, false, [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
        if (alive.expired())
            return;
        _sprite = std::move(sprite);
        RaisePropertyChanged("SlideImage", SlideImageValue());
    });
}

void CyclingPopupItemViewModel::HandleParentSegueComplete()
{
    ViewModel::HandleParentSegueComplete();
    // The picture is kept while the slide can be seen. Otherwise it is released under the same
    // owner, this, that requested it.
    if (IsVisibleInHierarchy() && GetGameObject().ActiveInHierarchy())
        return;
    if (!_sprite)
        return;
    if (auto* textures = CommonServiceFactory::GetSeam<ITextureManager>())
        textures->ReleaseSprite(_sprite, this);
    _sprite.reset();
}

void CyclingPopupItemViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    _alive.reset();
}

} // namespace ruvo::ui
