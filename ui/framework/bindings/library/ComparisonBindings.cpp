/*
 * Turns bound values into booleans that show, hide or re-sort elements, and shows or hides
 * elements on triggers. The integer bindings share one helper and differ only in the comparison
 * they pass; the conversions return the result to their base class, which applies it. Inversion is
 * applied last and only to a usable value, so a value of the wrong kind gives false either way.
 * The trigger bindings act on their object directly or through the current presentation.
 */
#include "ui/framework/bindings/library/ComparisonBindings.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/Tuple.h"
#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "services/device/PerformanceThrottler.h"
#include "ui/framework/bindings/ViewModelPresentation.h"

#include <limits>
#include <optional>

namespace ruvo::ui {

namespace {

// The comparison, or false without an integer reading (whatever the inversion says).
bool Compared(const engine::Value& value, int target, ComparisonType comparison, bool inverse)
{
    const std::optional<std::int64_t> number = ReadInteger(value);
    if (!number)
        return false;
    // Unequal booleans act as an optional negation. For the value 7, target 5 and a greater-than
    // comparison, the result is true, or false when inverted.
    return Compare(*number, target, comparison) != inverse;
}

} // namespace

bool IntComparisonActiveBinding::ConvertValue(const engine::Value& value)
{
    return Compared(value, _targetInt, comparison, _inverse);
}

bool IntComparisonVisibleBinding::ConvertValue(const engine::Value& value)
{
    return Compared(value, _targetInt, _comparison, _inverse);
}

bool IntComparisonObjectVisibleBinding::ConvertValue(const engine::Value& value)
{
    return Compared(value, _targetInt, _comparison, _inverse);
}

bool IntEqualActiveBinding::ConvertValue(const engine::Value& value)
{
    return Compared(value, _targetInt, ComparisonType::Equal, _inverse);
}

// Inverted, this means at or above the target: 5 against a target of 5 is not less, so the result
// is true.
bool IntLessActiveBinding::ConvertValue(const engine::Value& value)
{
    return Compared(value, _targetInt, ComparisonType::LessThan, _inverse);
}

// Inverted, this means at or below the target.
bool InGreaterActiveBinding::ConvertValue(const engine::Value& value)
{
    return Compared(value, _targetInt, ComparisonType::GreaterThan, _inverse);
}

bool MinMaxIntActiveBinding::ConvertValue(const engine::Value& value)
{
    // The roles are swapped here: the bound value supplies the range and the setting is the number
    // tested. The pair must have exactly this type.
    const auto* range = value.TryGet<Tuple<std::int32_t, std::int32_t>>();
    if (!range)
        return false;
    // For the pair (1, 5) and a target of 5, the inclusive test holds and the strict one does not.
    // A reversed pair such as (5, 1) contains nothing, so only the inverted binding is active for
    // it.
    const bool inside = _isInclusive ? range->Item1 <= _targetInt && _targetInt <= range->Item2
                                     : range->Item1 < _targetInt && _targetInt < range->Item2;
    return inside != _inverse;
}

bool StringEqualActiveBinding::ConvertValue(const engine::Value& value)
{
    // No value is inactive even when inverted, so a missing text does not count as different from
    // the target.
    if (value.IsNone())
        return false;
    return (ValueToText(value) == _targetString) != _inverse;
}

bool EnumerableHasAnyActiveBinding::ConvertValue(const engine::Value& value)
{
    // A missing collection returns here quietly, while a value of an unsuitable kind reaches the
    // error below. Neither is affected by the inversion.
    if (value.IsNone())
        return false;
    bool hasAny = false;
    if (const auto* elements = value.AsSequence()) {
        hasAny = !elements->empty();
    } else if (const auto* text = value.TryGet<std::string>()) {
        hasAny = !text->empty();
    } else {
        engine::Console::LogError(
            "EnumerableHasAnyActiveBinding is bound to a property that isn't enumerable and will be ignored");
        return false;
    }
    return hasAny != _inverse;
}

// --- Canvas sorting ---

void CanvasOverrideBinding::Awake()
{
    PropertyBinding::Awake();
    // Looked up once. Without a canvas on the object, SetOverride does nothing.
    _canvas = GetComponent<uikit::Canvas>();
}

void CanvasOverrideBinding::SetOverride(bool on)
{
    if (uikit::Canvas* canvas = _canvas.Get())
        canvas->OverrideSorting = on;
}

// A value that is not a boolean leaves the sorting flag as it was.
void CanvasOverrideBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* flag = value.TryGet<bool>())
        SetOverride(*flag != _inverse);
}

// Unlike the boolean form, this one writes the flag for every value: one without an integer
// reading switches the override off.
void IntComparisonCanvasOverideSortingBinding::ReceiveValue(const engine::Value& value)
{
    SetOverride(Compared(value, _targetInt, _comparison, _inverse));
}

// --- BoolActiveBinding ---

void BoolActiveBinding::ReceiveValue(const engine::Value& value)
{
    const auto* flag = value.TryGet<bool>();
    if (!flag)
        return;
    // The order matters for an object in both lists: the second loop wins, so true leaves it
    // inactive and false leaves it active.
    for (const auto& object : activeOnTrueObjects)
        if (engine::GameObject* alive = object.Get())
            alive->SetActive(*flag);
    for (const auto& object : activeOnFalseObjects)
        if (engine::GameObject* alive = object.Get())
            alive->SetActive(!*flag);
}

// --- Trigger activation ---

void ActiveTriggerBinding::Start()
{
    if (_useSegues) {
        _targetViewModel = GetComponent<ViewModel>();
        if (!_targetViewModel)
            engine::Console::LogWarning("ActiveTriggerBinding found no ViewModel to transition but useSegues is true");
    }
    // Comes after the lookup, so the view model is already known when a later trigger shows the
    // element.
    if (_disableOnStart)
        GetGameObject().SetActive(false);
}

// Each time the element is enabled, the wait starts anew, whether a trigger or other code enabled
// it.
void ActiveTriggerBinding::OnEnable()
{
    if (_deactivateAfterSeconds > 0)
        StartCoroutine(HideLater());
}

engine::Routine ActiveTriggerBinding::HideLater()
{
    co_await engine::WaitForSeconds {_deactivateAfterSeconds};
    // The target is read after the wait, so a view model that has gone by then is not used and the
    // object is simply deactivated.
    if (ViewModel* viewModel = _useSegues ? _targetViewModel.Get() : nullptr)
        Presentation().TransitionOut(*viewModel, false);
    else
        GetGameObject().SetActive(false);
}

void ActiveTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    // Looks again because a trigger may arrive before Start has run or after a lookup that found
    // nothing. If there is still no view model, the object is just activated.
    if (_useSegues && !_targetViewModel) {
        _targetViewModel = GetComponent<ViewModel>();
        if (!_targetViewModel)
            engine::Console::LogWarning("ActiveTriggerBinding found no ViewModel to transition");
    }
    // The null segue lets the view model use its own.
    if (ViewModel* viewModel = _useSegues ? _targetViewModel.Get() : nullptr)
        Presentation().Transition(*viewModel, nullptr, false);
    else
        GetGameObject().SetActive(true);
    // The limit is the smallest positive float, so zero and negative durations ask for nothing.
    // The throttler is optional and skipped when absent.
    if (_highPerformanceDuration > std::numeric_limits<float>::denorm_min())
        if (auto* throttler = CommonServiceFactory::GetServiceIfExists<PerformanceThrottler>())
            throttler->RequestHighPerformance(_highPerformanceDuration);
}

// The data is ignored, but the base class's delay and active-only settings still apply before this
// runs.
void DeactivateTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    GetGameObject().SetActive(false);
}

} // namespace ruvo::ui
