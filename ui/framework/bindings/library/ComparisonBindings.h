#pragma once

// Showing, hiding and drawing on top by comparing a bound value with a setting (these override only the value's
// conversion of their base), and two trigger bindings that show or hide their element when a trigger fires.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/framework/bindings/Comparison.h"
#include "ui/framework/bindings/EnableBindings.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>
#include <vector>

namespace ruvo::ui {

// Active while `comparison` of an integer or enumeration value with _targetInt holds; other values are inactive
// whatever _inverse says.
class IntComparisonActiveBinding : public ActiveBinding {
public:
    using ComparisonType = ui::ComparisonType;
    int _targetInt = 0;
    ComparisonType comparison = ComparisonType::Equal;
    bool ConvertValue(const engine::Value& value) override;
};

class IntComparisonVisibleBinding : public VisibleBinding {
public:
    using ComparisonType = ui::ComparisonType;
    int _targetInt = 0;
    ComparisonType _comparison = ComparisonType::Equal;
    bool ConvertValue(const engine::Value& value) override;
};

class IntComparisonObjectVisibleBinding : public ObjectVisibleBinding {
public:
    using ComparisonType = ui::ComparisonType;
    int _targetInt = 0;
    ComparisonType _comparison = ComparisonType::Equal;
    bool ConvertValue(const engine::Value& value) override;
};

// The fixed comparisons: equal, strictly less, strictly greater than _targetInt.
class IntEqualActiveBinding : public ActiveBinding {
public:
    int _targetInt = 0;
    int TargetInt() const { return _targetInt; }
    bool ConvertValue(const engine::Value& value) override;
};

class IntLessActiveBinding : public ActiveBinding {
public:
    int _targetInt = 0;
    bool ConvertValue(const engine::Value& value) override;
};

class InGreaterActiveBinding : public ActiveBinding {
public:
    int _targetInt = 0;
    bool ConvertValue(const engine::Value& value) override;
};

// Active while _targetInt lies between the two numbers of a (minimum, maximum) pair of 32-bit integers (a boxed
// Tuple<int32_t, int32_t>), both bounds strict unless _isInclusive.
class MinMaxIntActiveBinding : public ActiveBinding {
public:
    int _targetInt = 0;
    bool _isInclusive = false;
    bool ConvertValue(const engine::Value& value) override;
};

// Active while the value's text form equals _targetString exactly (differs from it with _inverse).
class StringEqualActiveBinding : public ActiveBinding {
public:
    std::string _targetString;
    bool ConvertValue(const engine::Value& value) override;
};

// Active while a collection (a sequence, or a text as its characters) has an element.
class EnumerableHasAnyActiveBinding : public ActiveBinding {
public:
    bool ConvertValue(const engine::Value& value) override;
};

// Lets its element draw in its own sorting order (the canvas's override-sorting flag) from a boolean.
class CanvasOverrideBinding : public PropertyBinding {
public:
    bool _inverse = false;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;
    void SetOverride(bool on);

private:
    engine::Handle<uikit::Canvas> _canvas;
};

class IntComparisonCanvasOverideSortingBinding : public CanvasOverrideBinding {
public:
    using ComparisonType = ui::ComparisonType;
    int _targetInt = 0;
    ComparisonType _comparison = ComparisonType::Equal;
    void ReceiveValue(const engine::Value& value) override;
};

// On a boolean: the first list's objects become active for true, the second list's for false (applied last).
class BoolActiveBinding : public PropertyBinding {
public:
    std::vector<engine::Handle<engine::GameObject>> activeOnTrueObjects;
    std::vector<engine::Handle<engine::GameObject>> activeOnFalseObjects;
    void ReceiveValue(const engine::Value& value) override;
};

// Hides its element at start (unless told not to), shows it at every trigger (through its view model's segue with
// _useSegues) and, with _deactivateAfterSeconds, hides it again that long after each appearance.
class ActiveTriggerBinding : public TriggerBinding {
public:
    bool _useSegues = false;
    float _deactivateAfterSeconds = 0;
    float _highPerformanceDuration = 0;
    engine::Handle<ViewModel> _targetViewModel;
    bool _disableOnStart = true;
    bool UseSegues() const { return _useSegues; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine HideLater();
};

// Deactivates its element at every firing.
class DeactivateTriggerBinding : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
