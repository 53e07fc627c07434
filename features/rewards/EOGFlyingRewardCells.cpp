/*
 * Flies a reward's icon from a shared spot into its cell's slot, and builds the cells' layouts.
 * SetData reduces a screen's record to an EOGFlightRecord, BindRecord hides the icon and rescales
 * the layout's tween times, and the sequence start event launches the Flight coroutine, which
 * calls back into the derived cell through RaiseFlightStarted and OnLanded. The slot's tween
 * target and the position tween meet through the reward key, written to both just before the
 * tweens run. A record must be bound before the start event, or the cell ignores it. The V2 cell
 * takes no part in the flight.
 */
#include "features/rewards/EOGFlyingRewardCells.h"

#include "features/scenes/SceneParts.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

constexpr const char* BonusRollKey = "BonusRoll";

// The braces fill EOGFlightRecord by position, so this list and the struct's fields must keep the
// same order.
template<class Record> EOGFlightRecord FlightRecordOf(const Record& record)
{
    return {record.RewardAnimationDelay, record.CommodityReward, record.IsTopReward, record.AnimationStateParent,
        record.AnimationDuration, record.WagerReturned};
}

} // namespace

// --- EOGFlyingRewardViewModel ---

void EOGFlyingRewardViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EOGFlyingRewardViewModel)))
        return;
    if (!registry.Find(typeid(EOGRewardViewModelVeo)))
        EOGRewardViewModelVeo::Register(registry);
    using VM = EOGFlyingRewardViewModel;
    // Not marked Creatable, unlike the derived cells: the pure virtual RaiseFlightStarted leaves
    // this class abstract.
    registry.Define<VM, EOGRewardViewModelVeo>("EOGFlyingRewardViewModel")
        .Setting("_flyingElement", &VM::_flyingElement)
        .Setting("_positionTween", &VM::_positionTween)
        .Setting("_scaleTween", &VM::_scaleTween)
        .Setting("_tweenTarget", &VM::_tweenTarget);
}

// Fills just the handles that are still empty, so references set through the registered settings
// win over the lookup by name. A missing element or tween is reported later by Flight; a missing
// target only skips the slot's re-registration there.
void EOGFlyingRewardViewModel::Awake()
{
    EOGRewardViewModelVeo::Awake();
    if (!_flyingElement)
        _flyingElement = GetGameObject().Find(FlyingElementName);
    if (auto* element = _flyingElement.Get()) {
        if (!_positionTween)
            _positionTween = element->GetComponent<TweenPosition>();
        if (!_scaleTween)
            _scaleTween = element->GetComponent<TweenScale>();
    }
    if (!_tweenTarget)
        if (auto* slot = GetGameObject().Find(SlotName))
            _tweenTarget = slot->GetComponent<TweenTarget>();
}

// A missing reward and a reward without a key give the same result, so callers can compare keys
// without a null check.
std::string EOGFlyingRewardViewModel::RewardKey() const
{
    return _commodityReward ? _commodityReward->GetCommodityKey().value_or("") : std::string();
}

void EOGFlyingRewardViewModel::BindRecord(EOGFlightRecord record)
{
    _record = std::move(record);
    // Replaces whatever reward the base binding set, so it has to come after the base SetData and
    // before the image is initialised.
    _commodityReward = _record->CommodityReward;
    InitRewardImage();
    HookScratchers(false);
    if (_record->WagerReturned) {
        SetHideContentsFlag(false);
    } else {
        SetHideContentsFlag(true);
        auto* position = _positionTween.Get();
        auto* scale = _scaleTween.Get();
        if (position && scale) {
            // Both durations are read before either is written, as the ratio needs the old pair.
            // With a 0.6 s scale, a 0.4 s position and an AnimationDuration of 0.9, the scale gets
            // 0.9 and the position 0.4 / 0.6 * 0.9 = 0.6. A positive duration preserves the ratio,
            // so another record can be bound to the same cell later.
            const double s = scale->Duration, p = position->Duration;
            scale->Duration = static_cast<float>(_record->AnimationDuration);
            // The position tween keeps its share of the layout's timing; a layout without a scale time flies at once.
            position->Duration = s > 0 ? static_cast<float>(p / s * _record->AnimationDuration) : 0.0F;
        }
    }
    ApplyHidden();
    RaiseAllPropertiesChanged();
}

// Hides through alpha, which leaves the flying element active with its components while it cannot
// be seen.
void EOGFlyingRewardViewModel::ApplyHidden()
{
    auto* element = _flyingElement.Get();
    if (!element)
        return;
    auto* group = element->GetComponent<uikit::CanvasGroup>();
    if (!group)
        group = &element->AddComponent<uikit::CanvasGroup>();
    group->Alpha = HideContents() ? 0.0F : 1.0F;
}

void EOGFlyingRewardViewModel::OnEnable()
{
    OnEnableBase();
    // The handler captures a handle instead of this, so an event that outlives the cell finds
    // nothing to call.
    const engine::Handle<EOGFlyingRewardViewModel> self(this);
    _startHandler = DomainEvents::RegisterDomainEventHandler<EOGRewardSequenceStartEvent>(
        std::function<void(const EOGRewardSequenceStartEvent&)>([self](const EOGRewardSequenceStartEvent&) {
            if (auto* cell = self.Get())
                cell->OnSequenceStart();
        }));
    RegisterExtraHandlers();
    if (_commodityReward && IsScratcher() && CanOpenScratcher())
        RaiseTrigger("Wiggle");
}

void EOGFlyingRewardViewModel::OnDisable()
{
    // The flag is set at the start event, before the delay, and is not cleared afterwards. A cell
    // still waiting, or one that has landed, therefore loses its flying element here too, while a
    // cell that has not accepted a start event keeps it and can fly once enabled again.
    if (_flightEverStarted) {
        if (_flight.IsRunning())
            StopCoroutine(_flight);
        if (auto* element = _flyingElement.Get())
            GetWorld().Destroy(element);
    }
    // OnEnable registers a new handler every time; without this removal one start event could
    // launch several flights in a cell that was toggled.
    if (_startHandler) {
        DomainEvents::UnregisterDomainEventHandler<EOGRewardSequenceStartEvent>(*_startHandler);
        _startHandler.reset();
    }
    UnregisterExtraHandlers();
    EOGRewardViewModelVeo::OnDisable();
}

// Returning early leaves the flag false, so OnDisable does not destroy the icon of a returned
// wager or of a cell without a record.
void EOGFlyingRewardViewModel::OnSequenceStart()
{
    if (!_record || _record->WagerReturned)
        return;
    _flightEverStarted = true;
    _flight = StartCoroutine(Flight());
}

// With a 0.2 s delay, a 0.9 s scale and a 0.6 s position tween, the scale starts at 0.2, the
// position at 0.5, both end at 1.1, the icon goes back to its parent at 1.15 and a top reward
// raises the finish event at 1.65. The cell may be gone after any wait, so self is tested before
// members are used again.
engine::Routine EOGFlyingRewardViewModel::Flight()
{
    engine::Handle<EOGFlyingRewardViewModel> self(this);
    co_await engine::WaitForSeconds {_record ? _record->RewardAnimationDelay : 0.0};
    // self stands first because the other tests read members. The record is tested again since
    // SetData can clear it during the delay.
    if (!self || !IsActiveAndEnabled() || !GetGameObject().ActiveInHierarchy() || !_record)
        co_return;
    auto* element = _flyingElement.Get();
    auto* position = _positionTween.Get();
    auto* scale = _scaleTween.Get();
    if (!element || !position || !scale) {
        engine::Console::LogWarning(
            "A flying reward cell without its flying element or tweens does not fly: " + GetGameObject().Name());
        co_return;
    }
    const std::string key = RewardKey();
    auto* spot = _record->AnimationStateParent.Get();
    // The icon is moved while its alpha is still 0 and shown afterwards, so it is not seen jumping
    // out of the cell. Without a spot it keeps its place and its parent.
    if (spot) {
        if (auto* rect = uikit::RectTransform::Of(*element))
            TransformExtensions::SetWorldPosition(*rect, spot->Position());
    }
    // Stored before the reparenting below, because the landing puts the icon back under this
    // object.
    _previousParent = element->Parent();
    SetHideContents(false);
    ApplyHidden();
    if (spot)
        TransformExtensions::SetParentKeepingWorldPosition(*element, &spot->GetGameObject());
    if (auto* target = _tweenTarget.Get()) {
        // The slot's earlier registration goes first, so that no stale key keeps pointing at it.
        TweenTargetsProvider::UnregisterTweenTarget(target->Context(), *target, target->DynamicIdentifier);
        target->DynamicIdentifier = key;
        target->Reinitialise();
    }
    // Has to equal the key given to the slot's target above, since the tween finds its Dynamic
    // target by it.
    position->DynamicIdentifier = key;
    RaiseFlightStarted();

    const double s = scale->Duration, p = position->Duration;
    scale->StartTween();
    // The shorter position tween starts later so that both end together: 0.9 - 0.6 = 0.3 s. When
    // it is the longer one the difference is negative, and max starts both at once.
    co_await engine::WaitForSeconds {std::max(0.0, s - p)};
    if (!self)
        co_return;
    position->StartTween();
    // The extra 0.05 s lets the tween reach its end before the icon changes parent.
    co_await engine::WaitForSeconds {p + kEpsilonDelay};
    if (!self)
        co_return;
    // The element is fetched again, as it may have been destroyed during the waits. Keeping the
    // world position leaves the icon where the tween brought it.
    if (auto* flying = _flyingElement.Get(); flying && _previousParent)
        TransformExtensions::SetParentKeepingWorldPosition(*flying, _previousParent.Get());
    if (IsScratcher() && CanOpenScratcher() && GetGameObject().ActiveInHierarchy())
        RaiseTrigger("Wiggle");
    OnLanded();
    // Other rewards stop here; otherwise the finish event would be raised once for every cell that
    // lands.
    if (!_record || !_record->IsTopReward)
        co_return;
    co_await engine::WaitForSeconds {TopRewardFinishDelaySeconds};
    if (self)
        DomainEvents::Raise(EOGRewardSequenceFinishEvent {});
}

// --- EOGHRRewardViewModelVeo ---

void EOGHRRewardViewModelVeo::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EOGHRRewardViewModelVeo)))
        return;
    EOGFlyingRewardViewModel::Register(registry);
    registry.Define<EOGHRRewardViewModelVeo, EOGFlyingRewardViewModel>("EOGHRRewardViewModelVeo").Creatable();
}

void EOGHRRewardViewModelVeo::SetData(const engine::Value& data)
{
    EOGRewardViewModelVeo::SetData(data);
    const auto* record = data.TryGet<std::shared_ptr<EOGHRRewardData>>();
    // Data of another type gives a null pointer, and a boxed pointer may itself be null; both
    // clear the record. A flight still in its delay then ends at its own record test.
    if (!record || !*record) {
        ClearRecord();
        return;
    }
    BindRecord(FlightRecordOf(**record));
}

// The bonus flag needs the top place as well: a secondary BonusRoll reward gives {false, false}.
void EOGHRRewardViewModelVeo::RaiseFlightStarted()
{
    const bool top = Record() && Record()->IsTopReward;
    DomainEvents::Raise(PlayHRRewardAnimation {top, top && RewardKey() == BonusRollKey});
}

// --- EOGTXRewardViewModelVeo ---

void EOGTXRewardViewModelVeo::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EOGTXRewardViewModelVeo)))
        return;
    EOGFlyingRewardViewModel::Register(registry);
    using VM = EOGTXRewardViewModelVeo;
    registry.Define<VM, EOGFlyingRewardViewModel>("EOGTXRewardViewModelVeo")
        .Creatable()
        .Property("ShowTrophyDoober", &VM::ShowTrophyDoober, &VM::SetShowTrophyDoober);
}

void EOGTXRewardViewModelVeo::SetData(const engine::Value& data)
{
    EOGRewardViewModelVeo::SetData(data);
    const auto* record = data.TryGet<std::shared_ptr<EOGTXRewardData>>();
    if (!record || !*record) {
        ClearRecord();
        return;
    }
    BindRecord(FlightRecordOf(**record));
}

void EOGTXRewardViewModelVeo::OnClick()
{
    BaseOnClick();
}

void EOGTXRewardViewModelVeo::SetShowTrophyDoober(bool show)
{
    // The value is stored before the change is announced, so a listener that reads the property
    // back gets the new one.
    _showTrophyDoober = show;
    RaisePropertyChanged("ShowTrophyDoober", engine::Value(show));
}

void EOGTXRewardViewModelVeo::RaiseFlightStarted()
{
    DomainEvents::Raise(PlayTXRewardAnimation {Record() && Record()->IsTopReward});
}

// Assigns both outcomes, so a cell that lands another reward after a trophy turns the effect off
// again.
void EOGTXRewardViewModelVeo::OnLanded()
{
    SetShowTrophyDoober(RewardKey() == TrophyKey);
}

void EOGTXRewardViewModelVeo::RegisterExtraHandlers()
{
    const engine::Handle<EOGTXRewardViewModelVeo> self(this);
    _trophyHandler = DomainEvents::RegisterDomainEventHandler<EOGTrophySequenceStartEvent>(
        std::function<void(const EOGTrophySequenceStartEvent&)>([self](const EOGTrophySequenceStartEvent&) {
            if (auto* cell = self.Get())
                cell->OnTrophySequenceStart();
        }));
}

void EOGTXRewardViewModelVeo::UnregisterExtraHandlers()
{
    if (!_trophyHandler)
        return;
    DomainEvents::UnregisterDomainEventHandler<EOGTrophySequenceStartEvent>(*_trophyHandler);
    _trophyHandler.reset();
}

// The record is tested too, because ClearRecord drops it without touching the reward. No landing
// is required: a trophy cell answers even before its icon has flown.
void EOGTXRewardViewModelVeo::OnTrophySequenceStart()
{
    if (Record() && RewardKey() == TrophyKey)
        RaiseTrigger("TriggerTrophyDoober");
}

// --- EOGHRRewardViewModelVeoV2 ---

void EOGHRRewardViewModelVeoV2::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EOGHRRewardViewModelVeoV2)))
        return;
    if (!registry.Find(typeid(EOGRewardViewModelVeo)))
        EOGRewardViewModelVeo::Register(registry);
    registry.Define<EOGHRRewardViewModelVeoV2, EOGRewardViewModelVeo>("EOGHRRewardViewModelVeoV2")
        .Creatable()
        .Property("IsReturnedWager", &EOGHRRewardViewModelVeoV2::IsReturnedWager);
}

void EOGHRRewardViewModelVeoV2::SetData(const engine::Value& data)
{
    EOGRewardViewModelVeo::SetData(data);
    const auto* record = data.TryGet<std::shared_ptr<EOGHRRewardData>>();
    _data = record ? *record : nullptr;
    // IsReturnedWager is computed from _data on demand, so the change has to be announced here,
    // after the new record is in place.
    RaisePropertyChanged("IsReturnedWager", engine::Value(IsReturnedWager()));
}

bool EOGHRRewardViewModelVeoV2::IsReturnedWager() const
{
    return _data && _data->CommodityReward && _data->WagerReturned
        && _data->CommodityReward->GetCommodityKey().value_or("") == BonusRollKey;
}

// --- the cells' layouts ---

namespace EOGFlyingRewardCellTemplates {

namespace {

using namespace scenes;

// The cell: a paper card with the slot where the icon lands and the flying element (icon and quantity) on it.
template<class Cell>
Cell& BuildFlyingCell(
    engine::World& world, engine::GameObject& parent, const char* name, float scaleSeconds, float positionSeconds)
{
    auto& cell = AddPanel(world, parent, name, Centered(180, 220), Palette::Paper).GetGameObject();
    // The slot covers the flying element's place: the icon lands where it rests.
    auto& slot = AddRect(world, cell, EOGFlyingRewardViewModel::SlotName, Centered(140, 180, 0, 0));
    // Context and Dynamic type must match those of the position tween below, or the tween would
    // look for its target elsewhere. The identifier is left for Flight to set from the reward key.
    auto& target = slot.AddComponent<TweenTarget>();
    target._context = TweenTargetContext::EndOfGame;
    target.Type = TweenTargetType::Dynamic;

    auto& flying = AddRect(world, cell, EOGFlyingRewardViewModel::FlyingElementName, Centered(140, 180, 0, 0));
    flying.AddComponent<uikit::CanvasGroup>();
    auto& icon = AddRect(world, flying, "Icon", Centered(120, 120, 0, 20));
    icon.AddComponent<uikit::Image>().SetPreserveAspect(true);
    icon.AddComponent<ImageBinding>().propertyName = "RewardImage";
    AddBoundLabel(world, flying, "RewardText", Centered(140, 44, 0, -66), "RewardText", 32, Palette::Ink);
    auto& scale = flying.AddComponent<TweenScale>();
    scale.InitialValue = {0.2F, 0.2F, 1};
    scale.FinalValue = {1, 1, 1};
    scale.Duration = scaleSeconds;
    auto& position = flying.AddComponent<TweenPosition>();
    position.UseTarget = true;
    // During the flight the icon can hang under the spot while the slot belongs to the cell, so
    // only world coordinates give both a common origin.
    position._useWorldCoordinates = true;
    position.TweenTargetType = TweenTargetType::Dynamic;
    position.TweenTargetContext = TweenTargetContext::EndOfGame;
    position.Duration = positionSeconds;
    // Added last, so that the slot and the flying element exist when Awake searches for them by
    // name.
    return cell.AddComponent<Cell>();
}

} // namespace

EOGHRRewardViewModelVeo& BuildHRRewardCell(
    engine::World& world, engine::GameObject& parent, float scaleSeconds, float positionSeconds)
{
    return BuildFlyingCell<EOGHRRewardViewModelVeo>(world, parent, "EOGHRRewardCell", scaleSeconds, positionSeconds);
}

EOGTXRewardViewModelVeo& BuildTXRewardCell(
    engine::World& world, engine::GameObject& parent, float scaleSeconds, float positionSeconds)
{
    auto& cell
        = BuildFlyingCell<EOGTXRewardViewModelVeo>(world, parent, "EOGTXRewardCell", scaleSeconds, positionSeconds);
    // The trophy effect shows once the trophy has landed.
    auto& trophy = AddPanel(world, cell.GetGameObject(), "TrophyDoober", Centered(60, 60, 60, 80), Palette::Gold);
    BindActive(trophy.GetGameObject(), "ShowTrophyDoober");
    return cell;
}

EOGHRRewardViewModelVeoV2& BuildHRRewardCellV2(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddPanel(world, parent, "EOGHRRewardCellV2", Centered(180, 220), Palette::Paper).GetGameObject();
    auto& contents = AddRect(world, cell, EOGRewardViewModelVeo::ContentsName, Stretch());
    BindActive(contents, "HideContents", true);
    auto& icon = AddRect(world, contents, "Icon", Centered(120, 120, 0, 20));
    icon.AddComponent<uikit::Image>().SetPreserveAspect(true);
    icon.AddComponent<ImageBinding>().propertyName = "RewardImage";
    AddBoundLabel(world, contents, "RewardText", Centered(140, 44, 0, -66), "RewardText", 32, Palette::Ink);
    AddLabel(world, contents, "Returned", Centered(160, 30, 0, 90), "Returned", 22, Palette::Alert);
    // The label is a child of contents, so hiding the contents hides it as well, whatever this
    // binding says.
    BindActive(*contents.Find("Returned"), "IsReturnedWager");
    return cell.AddComponent<EOGHRRewardViewModelVeoV2>();
}

} // namespace EOGFlyingRewardCellTemplates

} // namespace ruvo::ui
