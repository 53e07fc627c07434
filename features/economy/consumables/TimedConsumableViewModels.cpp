/*
 * Draws the player's buffs as a strip of cells and drives the one tooltip they share. The strip
 * rebuilds its list when the buffs change and rechecks its visibility when the page or root view
 * changes. A cell reads its countdown from the shared buff record on each tick and announces taps
 * as domain events. Those events close the other cells and reach the strip, which raises a trigger
 * that moves the tooltip. Handlers capture their view model, so they are removed on destruction.
 */
#include "features/economy/consumables/TimedConsumableViewModels.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "services/app/PreferenceStoreExtras.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/IRootViewStack.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <cmath>
#include <functional>

namespace ruvo::ui {

namespace {

// The pointer is borrowed from the value's shared pointer and must not outlive it. It is null both
// for another type and for a boxed empty pointer.
const TimedConsumable* BuffOf(const engine::Value& value)
{
    const auto* shared = value.TryGet<std::shared_ptr<TimedConsumable>>();
    return shared ? shared->get() : nullptr;
}

template<class T> std::shared_ptr<GenericHandler<T>> Subscribe(std::function<void(const T&)> handler)
{
    return DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
}

// Resetting the handle makes a second call do nothing, which matters because OnDestroy and the
// destructor both unsubscribe.
template<class T> void Unsubscribe(std::shared_ptr<GenericHandler<T>>& handler)
{
    if (handler)
        DomainEvents::UnregisterDomainEventHandler<T>(*handler);
    handler.reset();
}

std::string BuffTypeOf(const TimedConsumable* buff)
{
    return buff && buff->BuffData ? buff->BuffData->Type.value_or("") : "";
}

} // namespace

// ---- comparer

bool TimedConsumableComparer::Equals(const engine::Value& a, const engine::Value& b)
{
    if (a.IsNull() && b.IsNull())
        return true;
    const TimedConsumable* x = BuffOf(a);
    const TimedConsumable* y = BuffOf(b);
    // One null beside a buff ends here, as does any non-null value that holds no buff.
    if (!x || !y)
        return false;
    const auto& left = x->BuffData;
    const auto& right = y->BuffData;
    const bool leftHasId = left && left->Id;
    const bool rightHasId = right && right->Id;
    // Two buffs without an Id count as equal whatever their expiry, which agrees with both hashing
    // to 0.
    if (!leftHasId && !rightHasId)
        return true;
    // The first test must come first: once it passes, both Ids exist and can be dereferenced.
    if (leftHasId != rightHasId || *left->Id != *right->Id)
        return false;
    return left->Expiry == right->Expiry;
}

std::size_t TimedConsumableComparer::GetHashCode(const engine::Value& item)
{
    const TimedConsumable* buff = BuffOf(item);
    if (!buff || !buff->BuffData || !buff->BuffData->Id)
        return 0;
    // Expiry is left out, so a renewed buff hashes like its old self and Equals tells them apart.
    // Equal items still get equal hashes.
    const std::size_t hash = std::hash<std::string> {}(*buff->BuffData->Id);
    return hash + hash;
}

// ---- the strip

TimedConsumableSubheaderViewModel::TimedConsumableSubheaderViewModel()
{
    // The strip sits inside the root screen: its transition out hides the tooltips.
    subscribeToParentTransitions = true;
}

void TimedConsumableSubheaderViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TimedConsumableSubheaderViewModel;
    // RaisePropertyChanged uses the same names as plain strings, so a rename here must be repeated
    // there.
    registry.Define<VM, ViewModel>("TimedConsumableSubheaderViewModel")
        .Creatable()
        .Property("TimedConsumables", &VM::TimedConsumablesValue)
        .Property("TimedConsumablesComparer", &VM::TimedConsumablesComparer)
        .Property("ShowTimedConsumables", &VM::ShowTimedConsumables)
        .Property("ShouldShowTooltip", &VM::ShouldShowTooltip)
        .Property("TimedConsumableTooltipText", &VM::TimedConsumableTooltipText);
}

// Looked up on each use instead of kept, so a manager created after the strip is still found.
IConsumablesManager* TimedConsumableSubheaderViewModel::Consumables() const
{
    return CommonServiceFactory::GetServiceIfExists<IConsumablesManager>();
}

ApplicationRootViewModelVeo* TimedConsumableSubheaderViewModel::AppRoot() const
{
    return CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
}

IOnboardingManager* TimedConsumableSubheaderViewModel::Onboarding() const
{
    return CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
}

IConsumablesManager::TimedConsumables TimedConsumableSubheaderViewModel::TimedConsumables() const
{
    const auto* consumables = Consumables();
    if (!consumables)
        return {};
    // The manager returns a copy, so appending the active buffs leaves its own list untouched.
    auto list = consumables->ExpiredTimedConsumables();
    const auto active = consumables->ActiveTimedConsumables();
    list.insert(list.end(), active.begin(), active.end());
    return list;
}

engine::Value TimedConsumableSubheaderViewModel::TimedConsumablesValue() const
{
    engine::Sequence elements;
    // Boxed as the shared pointer itself, the exact type that BuffOf and the cell's SetData try to
    // read back.
    for (const auto& buff : TimedConsumables())
        elements.push_back(engine::Value::Boxed(buff));
    return engine::Value(std::move(elements));
}

engine::Value TimedConsumableSubheaderViewModel::TimedConsumablesComparer() const
{
    return engine::Value::Boxed(ValueEqualityComparer(&TimedConsumableComparer::Equals));
}

bool TimedConsumableSubheaderViewModel::IsOnLobbyPage() const
{
    const auto* root = AppRoot();
    return root && (root->ActivePage() == RootScreens::MainLobby || root->ActivePage() == RootScreens::Lobbies);
}

bool TimedConsumableSubheaderViewModel::ShowTimedConsumables() const
{
    const auto* onboarding = Onboarding();
    // The emptiness test comes last because it copies both lists; off the lobby pages it is not
    // reached.
    return onboarding && IsOnLobbyPage() && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop)
        && !TimedConsumables().empty();
}

void TimedConsumableSubheaderViewModel::Start()
{
    ViewModel::Start();
    // One handle stands for all five subscriptions, which are made and dropped together, so a
    // repeated Start does not subscribe twice.
    if (_activeUpdated)
        return;
    _activeUpdated = Subscribe<ActiveTimedConsumablesUpdatedEvent>(
        [this](const ActiveTimedConsumablesUpdatedEvent&) { OnBuffsUpdated(); });
    _expiredUpdated = Subscribe<ExpiredTimeConsumablesUpdatedEvent>(
        [this](const ExpiredTimeConsumablesUpdatedEvent&) { OnBuffsUpdated(); });
    _rootViewChanged = Subscribe<RootViewChangedEvent>([this](const RootViewChangedEvent& event) {
        // Without the null test, an event with no new view would match a root that is not
        // registered, as both pointers would be null.
        if (event.NewView && event.NewView == static_cast<ViewModel*>(AppRoot()))
            OnStateChange(true);
    });
    _pageChanged = Subscribe<RootViewActivePageChangedEvent>(
        [this](const RootViewActivePageChangedEvent&) { OnStateChange(false); });
    _container
        = Subscribe<TimedConsumableToolTipContainerEvent>([this](const TimedConsumableToolTipContainerEvent& event) {
              // When the tooltip jumps from one cell to another the flag is already true, so only
              // the position and perhaps the text change.
              if (_shouldShowTooltip != event.ShouldShow) {
                  _shouldShowTooltip = event.ShouldShow;
                  RaisePropertyChanged("ShouldShowTooltip", engine::Value(_shouldShowTooltip));
              }
              if (!_shouldShowTooltip)
                  return;
              // Raised for each show, even with the same text, since the cell may have moved.
              // TimedConsumableTooltipMover expects exactly an engine::Vector2.
              RaiseTrigger(MoveTooltipTrigger, engine::Value(engine::Vector2 {event.Position.X, event.Position.Y}));
              if (_timedConsumableTooltipText != event.ToolTipText) {
                  _timedConsumableTooltipText = event.ToolTipText;
                  RaisePropertyChanged("TimedConsumableTooltipText", engine::Value(_timedConsumableTooltipText));
              }
          });
}

void TimedConsumableSubheaderViewModel::OnBuffsUpdated()
{
    RaisePropertyChanged("TimedConsumables", TimedConsumablesValue());
    RaisePropertyChanged("ShowTimedConsumables", engine::Value(ShowTimedConsumables()));
    StartCoroutine(CheckForUnseenAndExpiredTimedConsumables(true, false));
}

void TimedConsumableSubheaderViewModel::OnStateChange(bool wasFromPop)
{
    RaisePropertyChanged("ShowTimedConsumables", engine::Value(ShowTimedConsumables()));
    // Must precede the check: on this path the check does not wait a frame, and closing afterwards
    // could shut the tooltip it has just opened.
    HideTooltips();
    StartCoroutine(CheckForUnseenAndExpiredTimedConsumables(false, wasFromPop));
}

// Both events are needed: a cell that closes on the second one resets only its own flag and does
// not tell the container.
void TimedConsumableSubheaderViewModel::HideTooltips()
{
    DomainEvents::Raise(TimedConsumableToolTipContainerEvent::HideToolTipContainer());
    DomainEvents::Raise(TimedConsumableToolTipsEvent::Close());
}

void TimedConsumableSubheaderViewModel::OnParentWillTransitionOut()
{
    HideTooltips();
}

// Opens the tooltip of a buff type seen for the first time, then has the expired buffs marked. It
// does nothing while the strip is hidden, so types stay unseen until the player can see them.
engine::Routine TimedConsumableSubheaderViewModel::CheckForUnseenAndExpiredTimedConsumables(
    bool isFromBuffUpdate, bool ignoreStack)
{
    // The list has just been raised, and a cell hears the opening event only after its Start has
    // subscribed. Visibility is tested after the wait because the page may have changed meanwhile.
    if (isFromBuffUpdate)
        co_await engine::WaitForNextFrame {};
    if (!ShowTimedConsumables())
        co_return;
    // Skipped after a root view change, whose event has already named the root as the new view.
    if (!ignoreStack) {
        const auto* stack = CommonServiceFactory::GetServiceIfExists<IRootViewStack>();
        if (!stack || stack->Current() != static_cast<ViewModel*>(AppRoot()))
            co_return;
    }
    if (!IsOnLobbyPage())
        co_return;
    auto& preferences = PreferenceStoreExtras::Store();
    std::optional<std::string> unseen;
    // Each unseen type is marked, but only the last one opens, as there is one tooltip. With
    // unseen types A, B and A again, A and B are set to 1, the second A is skipped, and B opens.
    for (const auto& buff : TimedConsumables()) {
        const std::string type = BuffTypeOf(buff.get());
        const std::string key = std::string(PrefsTimedConsumablePrefix) + type;
        if (preferences.GetInt(key, 0) != 0)
            continue;
        preferences.SetInt(key, 1);
        unseen = type;
    }
    if (unseen)
        DomainEvents::Raise(TimedConsumableToolTipsEvent {true, unseen});
    // A buff update only marks, so a freshly expired buff stays in the strip; a later page or root
    // view change removes it.
    DomainEvents::Raise(isFromBuffUpdate ? MarkAndRemoveSeenExpiredBuffsEvent::MarkSeen()
                                         : MarkAndRemoveSeenExpiredBuffsEvent::RemoveAndMarkSeen());
}

void TimedConsumableSubheaderViewModel::Unsubscribe()
{
    // The qualification is needed: inside the class the plain name finds this member function and
    // hides the helper template.
    ruvo::ui::Unsubscribe(_activeUpdated);
    ruvo::ui::Unsubscribe(_expiredUpdated);
    ruvo::ui::Unsubscribe(_rootViewChanged);
    ruvo::ui::Unsubscribe(_pageChanged);
    ruvo::ui::Unsubscribe(_container);
}

void TimedConsumableSubheaderViewModel::OnDestroy()
{
    Unsubscribe();
    ViewModel::OnDestroy();
}

// ---- a cell

void TimedConsumableViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TimedConsumableViewModel;
    registry.Define<VM, ViewModel>("TimedConsumableViewModel")
        .Creatable()
        .Property("BuffIcon", &VM::BuffIconValue)
        .Property("RemainingTimeString", &VM::RemainingTimeString)
        .Property("RemainingTimeProportion", &VM::RemainingTimeProportion)
        .Property("ShowingTooltip", &VM::ShowingTooltip)
        .Property("BuffData", &VM::BuffDataValue)
        .Method("TapForInfo", &VM::TapForInfo);
}

std::shared_ptr<UserBuffDto> TimedConsumableViewModel::BuffData() const
{
    return _timedConsumable ? _timedConsumable->BuffData : nullptr;
}

void TimedConsumableViewModel::Start()
{
    ViewModel::Start();
    // Kept as a plain pointer that this cell does not own. Without a root, taps are handled as if
    // no transition were running.
    _appRootViewModelVeo = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    if (_toolTips)
        return;
    _toolTips = Subscribe<TimedConsumableToolTipsEvent>(
        [this](const TimedConsumableToolTipsEvent& event) { OnToolTips(event); });
    _timeInfo = Subscribe<TimedConsumablesTimeInfoUpdatedEvent>(
        [this](const TimedConsumablesTimeInfoUpdatedEvent&) { RefetchRemainingTime(); });
}

void TimedConsumableViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* shared = data.TryGet<std::shared_ptr<TimedConsumable>>();
    _timedConsumable = shared ? *shared : nullptr;
    if (_timedConsumable && _timedConsumable->BuffData) {
        // The icon may arrive after the cell is gone. The callback tests this token before it
        // touches the cell, and OnDestroy drops the token.
        const std::weak_ptr<bool> alive = _alive;
        CommoditySpriteHelper::SpriteHandler answer = [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
            if (!alive.expired())
                SetBuffIcon(std::move(sprite));
        };
        if (auto* helper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>())
            helper->GetCommoditySprite(this, _timedConsumable->BuffData->CommodityKey, std::move(answer), false,
                EventCurrencyIconSize::XL, 0, false);
    }
    // Shows the countdown at once instead of leaving it to the next tick.
    RefetchRemainingTime();
}

void TimedConsumableViewModel::SetBuffIcon(std::shared_ptr<uikit::Sprite> sprite)
{
    // A missing icon leaves the last one.
    if (!sprite || sprite == _buffSprite)
        return;
    _buffSprite = std::move(sprite);
    RaisePropertyChanged("BuffIcon", BuffIconValue());
}

// The tick event carries no data; the figures come from the TimeInfo shared with the manager. A
// hidden cell skips the work and keeps its last values until a later call finds it visible.
void TimedConsumableViewModel::RefetchRemainingTime()
{
    if (!IsVisible() || !_timedConsumable || !_timedConsumable->TimeInfo)
        return;
    const auto& info = *_timedConsumable->TimeInfo;
    SetRemainingTime(info.ReaminingTimeString, info.RemainingTimePropotion);
}

void TimedConsumableViewModel::SetRemainingTime(std::string text, float proportion)
{
    // A bar cannot show a proportion that is not a number: a buff without a duration shows full.
    if (!std::isfinite(proportion))
        proportion = 1;
    if (text != _remainingTimeString) {
        _remainingTimeString = std::move(text);
        RaisePropertyChanged("RemainingTimeString", engine::Value(_remainingTimeString));
    }
    // NaN differs even from itself, so without the replacement above this would raise on every
    // tick. A proportion of 30 over 0 is infinite and 0 over 0 is NaN; both are 1 by now.
    if (proportion != _remainingTimeProportion) {
        _remainingTimeProportion = proportion;
        RaisePropertyChanged("RemainingTimeProportion", engine::Value(_remainingTimeProportion));
    }
}

void TimedConsumableViewModel::OnParentWillTransitionIn()
{
    // Raised even if the icon is unchanged, which SetBuffIcon would not do.
    RaisePropertyChanged("BuffIcon", BuffIconValue());
}

void TimedConsumableViewModel::OnToolTips(const TimedConsumableToolTipsEvent& event)
{
    if (event.ShouldOpen && event.BuffType && *event.BuffType == BuffTypeOf(_timedConsumable.get())) {
        TapForInfo();
        return;
    }
    // Also reached by an opening meant for another type. The container is left alone, because
    // whoever raised the event updates it.
    StopAutoClose();
    SetShowingTooltip(false);
}

void TimedConsumableViewModel::SetShowingTooltip(bool showing)
{
    if (_showingTooltip == showing)
        return;
    _showingTooltip = showing;
    RaisePropertyChanged("ShowingTooltip", engine::Value(_showingTooltip));
}

void TimedConsumableViewModel::TapForInfo()
{
    // Read before Close is raised, because that event reaches this cell too and clears the flag. A
    // showing cell thus ends hidden, and a hidden one ends showing.
    const bool wasShowing = _showingTooltip;
    DomainEvents::Raise(TimedConsumableToolTipsEvent::Close());
    SetShowingTooltip(!wasShowing);
    if (_showingTooltip) {
        StopAutoClose();
        _autoClose = StartCoroutine(AutoClose());
    }
    // The cell's position can still change during a transition, so the container is told only once
    // it has settled.
    if (_appRootViewModelVeo && _appRootViewModelVeo->IsTransitioning())
        StartCoroutine(TellContainerAfterTransition());
    else
        TellContainer();
}

engine::Routine TimedConsumableViewModel::AutoClose()
{
    co_await engine::WaitForSeconds {ToolTipAutoCloseSeconds};
    // TapForInfo toggles, so the flag test keeps the timer from reopening a closed tooltip. Going
    // through it also hides the container.
    if (_showingTooltip)
        TapForInfo();
}

void TimedConsumableViewModel::StopAutoClose()
{
    if (_autoClose.IsRunning())
        StopCoroutine(_autoClose);
    _autoClose = {};
}

// The flag, position and text are read after the wait, so a tooltip closed in the meantime is
// reported as hidden.
engine::Routine TimedConsumableViewModel::TellContainerAfterTransition()
{
    const auto settled = [this] { return !_appRootViewModelVeo || !_appRootViewModelVeo->IsTransitioning(); };
    co_await engine::WaitUntil(settled);
    TellContainer();
}

void TimedConsumableViewModel::TellContainer()
{
    // This is a world position, which the mover converts to its parent's space. Without a rect the
    // origin is sent.
    const auto* rect = GetComponent<uikit::RectTransform>();
    const auto position = rect ? rect->Position() : uikit::Vector3 {0, 0, 0};
    DomainEvents::Raise(TimedConsumableToolTipContainerEvent {
        _showingTooltip, {position.X, position.Y}, _timedConsumable ? _timedConsumable->Description : std::string()});
}

void TimedConsumableViewModel::Unsubscribe()
{
    ruvo::ui::Unsubscribe(_toolTips);
    ruvo::ui::Unsubscribe(_timeInfo);
}

void TimedConsumableViewModel::OnDestroy()
{
    _alive.reset();
    Unsubscribe();
    // The container belongs to the strip and outlives this cell; without this event the tooltip
    // would stay up with no cell to close it.
    if (_showingTooltip)
        DomainEvents::Raise(TimedConsumableToolTipContainerEvent::HideToolTipContainer());
    ViewModel::OnDestroy();
}

// ---- the free-entry bar

void TimedConsumableEntryFreebarViewModel::Register(engine::TypeRegistry& registry)
{
    registry
        .Define<TimedConsumableEntryFreebarViewModel, TimedConsumableViewModel>("TimedConsumableEntryFreebarViewModel")
        .Creatable()
        .Property("IsBarStreched", &TimedConsumableEntryFreebarViewModel::IsBarStreched);
}

void TimedConsumableEntryFreebarViewModel::Start()
{
    TimedConsumableViewModel::Start();
    _isBarStreched = false;
    // Raised here because StretchForScreen raises only on a change and is silent when the bar
    // stays unstretched.
    RaisePropertyChanged("IsBarStreched", engine::Value(false));
    StartCoroutine(StretchForScreen());
}

engine::Routine TimedConsumableEntryFreebarViewModel::StretchForScreen()
{
    const auto screenExists = [] { return shell::ScreenManager::Instance() != nullptr; };
    // The ratio is read once, after a screen manager exists; later changes of the screen are not
    // followed.
    co_await engine::WaitUntil(screenExists);
    const auto ratio = shell::ScreenManager::ScreenAspectRatio();
    const bool stretched = ratio == shell::ScreenManager::AspectRatio::TallerThan9_16
        || ratio == shell::ScreenManager::AspectRatio::TallerThan10_19;
    if (stretched != _isBarStreched) {
        _isBarStreched = stretched;
        RaisePropertyChanged("IsBarStreched", engine::Value(_isBarStreched));
    }
}

// ---- the tooltip's placement

void TimedConsumableTooltipMover::Register(engine::TypeRegistry& registry)
{
    registry.Define<TimedConsumableTooltipMover, TriggerBinding>("TimedConsumableTooltipMover").Creatable();
}

void TimedConsumableTooltipMover::OnTriggerRaised(const engine::Value& data)
{
    const auto* target = data.TryGet<engine::Vector2>();
    auto* rect = GetComponent<uikit::RectTransform>();
    const auto* parent = rect ? rect->ParentTransform() : nullptr;
    // A trigger without a position, or an object without a rect or parent, leaves the placement as
    // it is.
    if (!target || !parent)
        return;
    // Only sideways: the container keeps its height under the strip.
    const auto from = parent->InverseTransformPoint(rect->Position());
    const auto to = parent->InverseTransformPoint({target->X, target->Y, 0});
    const auto anchored = rect->AnchoredPosition();
    // Anchored positions count from the anchor, not the parent's origin, so the shift is added
    // instead of assigning the target. From 40 to 100 in parent space, an anchored X of 10 becomes
    // 70.
    rect->SetAnchoredPosition({anchored.X + (to.X - from.X), anchored.Y});
}

} // namespace ruvo::ui
