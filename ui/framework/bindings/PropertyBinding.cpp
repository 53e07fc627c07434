/*
 * Ties a component to one named member of a view model, in both directions. Start searches upward
 * through Bind, which resolves the reflection handles for a candidate and passes it to FirstNotify
 * for the first read and the subscription. Later changes come in through HandlePropertyChanged,
 * which runs Process at once or after the delay, and Process ends in ReceiveValue. SendValue goes
 * the other way: it converts the value with ConvertForWrite and uses the handles that Bind left
 * behind. The subscription is recorded apart from the current view model, because the two can
 * point at different objects.
 */
#include "ui/framework/bindings/PropertyBinding.h"

#include "core/common/DateTimeExtensions.h"
#include "core/common/ValueConversion.h"
#include "core/wire/DateTime.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "services/app/PreferenceStoreExtras.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ruvo::ui {

namespace {

// Converts an Int32 zero, so each numeric kind gets a zero of its own width. ConvertForWrite deals
// with text and bool before it gets here; text would come out as a converted zero, not as an empty
// string.
engine::Value DefaultOf(engine::Value::Kind kind)
{
    return ConvertValue(engine::Value(std::int32_t {0}), kind);
}

// A date as the round-trip text gives it ("2031-05-06T07:08:09.5000000", "Z" for universal time), with an offset
// (taken to universal time), with a space for the "T", or a date alone.
std::optional<DateTime> ParseDateTime(std::string_view text)
{
    // Works on a copy, because the two shorter forms are rewritten to the "T" form before parsing:
    // "2031-05-06" becomes "2031-05-06T00:00:00".
    std::string iso(text);
    if (iso.size() == 10)
        iso += "T00:00:00";
    else if (iso.size() > 10 && iso[10] == ' ')
        iso[10] = 'T';
    const auto stored = StoredDateTime::Parse(iso);
    if (!stored)
        return std::nullopt;
    std::int64_t ticks = stored->Ticks;
    DateTimeKind kind = DateTimeKind::Unspecified;
    // The offset is in minutes and is subtracted to reach universal time: 09:08:09+02:00 loses 120
    // minutes and becomes 07:08:09. Text without a zone keeps its clock time and stays
    // unspecified.
    if (stored->DateKind != StoredDateTime::Kind::Unspecified) {
        ticks -= stored->Offset.count() * TimeSpan::TicksPerMinute;
        kind = DateTimeKind::Utc;
    }
    // Taking off the offset can push a date near either end of the range outside it, so the ticks
    // are checked before a DateTime is built.
    if (!DateTime::IsValidTicks(ticks))
        return std::nullopt;
    return DateTime(ticks, kind);
}

// A duration as "[-][d.]hh:mm[:ss[.fffffff]]" or a whole number of days.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text)
{
    std::size_t at = 0;
    // Reads digits from the current position and fails when there are none or the value passes the
    // limit. Testing after each digit stops a long run of digits before the multiplication can
    // overflow.
    const auto number = [&](std::int64_t limit) -> std::optional<std::int64_t> {
        const std::size_t begin = at;
        std::int64_t value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            value = value * 10 + (text[at] - '0');
            if (value > limit)
                return std::nullopt;
        }
        return at > begin ? std::optional(value) : std::nullopt;
    };
    // Steps over the character only when it is the next one; otherwise the position stays, so the
    // caller can try another form.
    const auto next = [&](char c) { return at < text.size() && text[at] == c ? (++at, true) : false; };
    // The largest whole number of days a tick count holds, and one less when a time of day is added.
    constexpr std::int64_t MaxDays = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerDay;
    const bool negative = next('-');
    // Whether this number means days or hours depends on what follows it, so it is read with the
    // wider limit and the range of hours is tested further down.
    auto first = number(MaxDays);
    if (!first)
        return std::nullopt;
    // Taken as days for now: "3" ends here and gives three days. In "01:02:03" a colon follows, so
    // the ticks go back to zero and the number counts as hours.
    std::int64_t ticks = *first * TimeSpan::TicksPerDay;
    if (at < text.size()) {
        std::optional<std::int64_t> hours = first;
        if (next('.')) {
            // With the very largest day count, an added time of day could overflow the tick count,
            // so that count is accepted only without one.
            if (*first >= MaxDays)
                return std::nullopt;
            hours = number(23);
        } else {
            ticks = 0;
        }
        if (!hours || *hours > 23 || !next(':'))
            return std::nullopt;
        const auto minutes = number(59);
        if (!minutes)
            return std::nullopt;
        ticks += *hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute;
        if (next(':')) {
            const auto seconds = number(59);
            if (!seconds)
                return std::nullopt;
            ticks += *seconds * TimeSpan::TicksPerSecond;
            if (next('.')) {
                const std::size_t begin = at;
                std::int64_t fraction = 0;
                // At most seven digits are taken, one tick being a ten-millionth of a second. An
                // eighth digit is left unread and fails the end-of-text test below.
                for (; at < text.size() && at - begin < 7 && text[at] >= '0' && text[at] <= '9'; ++at)
                    fraction = fraction * 10 + (text[at] - '0');
                if (at == begin)
                    return std::nullopt;
                // Scales a short fraction up to seven digits: ".25" is read as 25 and becomes
                // 2500000 ticks, a quarter of a second.
                for (std::size_t digits = at - begin; digits < 7; ++digits)
                    fraction *= 10;
                ticks += fraction;
            }
        }
        if (at != text.size())
            return std::nullopt;
    }
    // The sign applies to the whole sum, so "-2.00:00:01.25" is minus two days and minus 1.25
    // seconds, not minus two days plus 1.25 seconds.
    return TimeSpan(negative ? -ticks : ticks);
}

// The conversion of a written value to the bound type.
engine::Value ConvertForWrite(const engine::Value& value, const engine::ValueType& type)
{
    // The basic kinds always return or throw inside this block; dates, durations and other types
    // go on below it.
    if (const auto kind = BasicKindOf(type)) {
        if (*kind == engine::Value::Kind::Text)
            return value.IsNone() ? engine::Value(std::string()) : ConvertValue(value, *kind);
        if (*kind == engine::Value::Kind::Bool && value.IsNone())
            return false;
        if (value.IsNone())
            return DefaultOf(*kind);
        if (value.Is<std::string>()) {
            // Only text falls back to a default, so "x" written to a number gives 0 and to a bool
            // gives false. Other sources that cannot be converted, such as a vector for a number,
            // let the error through to the caller of SendValue.
            try {
                return ConvertValue(value, *kind);
            } catch (const engine::ValueTypeError&) {
                return *kind == engine::Value::Kind::Bool ? engine::Value(false) : DefaultOf(*kind);
            }
        }
        return ConvertValue(value, *kind);
    }
    // Text that is not a date or a duration becomes the earliest date or zero.
    if (type.Name == engine::Value::TypeNameOf<DateTime>()) {
        // No value means the present moment, unlike text that fails to parse, which means the
        // earliest date. A value that is already a boxed DateTime goes on to the fit check below.
        if (value.IsNone())
            return engine::Value::Boxed(DateTimeExtensions::UtcNow());
        if (const auto* text = value.TryGet<std::string>())
            return engine::Value::Boxed(ParseDateTime(*text).value_or(DateTime::MinValue()));
    }
    if (type.Name == engine::Value::TypeNameOf<TimeSpan>()) {
        if (value.IsNone())
            return engine::Value::Boxed(TimeSpan::Zero());
        if (const auto* text = value.TryGet<std::string>())
            return engine::Value::Boxed(ParseTimeSpan(*text).value_or(TimeSpan::Zero()));
    }
    // Nothing is converted from here on: the value is either refused or passed on unchanged. A
    // type without an Accepts function takes any value.
    if (type.Accepts && type.Accepts(value) == engine::Fit::No)
        throw engine::ValueTypeError("cannot convert a " + value.TypeName() + " to a " + type.Name);
    return value;
}

// Because typeid is applied to a reference, it yields the object's actual class rather than
// ViewModel. The callers treat a null result as a class that publishes nothing.
const engine::TypeInfo* ClassOf(const ViewModel& viewModel)
{
    return engine::TypeRegistry::Shared().Find(typeid(viewModel));
}

} // namespace

// Compares by type name. An empty answer sends ConvertForWrite on to its date, duration and fit
// checks.
std::optional<engine::Value::Kind> BasicKindOf(const engine::ValueType& type)
{
    using Kind = engine::Value::Kind;
    static constexpr std::array kinds {Kind::Bool, Kind::Int8, Kind::UInt8, Kind::Int16, Kind::UInt16, Kind::Int32,
        Kind::UInt32, Kind::Int64, Kind::UInt64, Kind::Float, Kind::Double, Kind::Text};
    for (Kind kind : kinds)
        if (type.Name == engine::Value::KindName(kind))
            return kind;
    return std::nullopt;
}

std::string BindingClassName(const engine::Component& binding)
{
    const char* mangled = typeid(binding).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete. If it fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string HierarchyPath(const engine::GameObject* object)
{
    if (!object)
        return "null";
    // Parents are reached from the object upward, so the chain is collected first and then walked
    // backwards to put the root in front.
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* at = object; at; at = at->Parent())
        chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path += "->" + (*it)->Name();
    return path;
}

// bindingTag is not among the registered settings, since it is assigned at run time.
void PropertyBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<PropertyBinding, engine::Reflectable>("PropertyBinding")
        .Setting("propertyName", &PropertyBinding::propertyName)
        .MarkMember("propertyName", engine::Value::Boxed(TargetsMemberProperty {}))
        .Setting("receiveDelaySeconds", &PropertyBinding::receiveDelaySeconds)
        .Setting("optional", &PropertyBinding::optional);
}

void PropertyBinding::Start()
{
    // Returns before any search, so OnBound does not run and the base's binding never counts as
    // complete.
    if (propertyName.empty()) {
        engine::Console::LogWarning("Binding has no property name set, so will be ignored ("
            + HierarchyPath(&GetGameObject()) + ", " + BindingClassName(*this) + ")");
        return;
    }
    Bind(false);
}

// When a view model is already set and this is not a seek, the search is skipped and only OnBound
// runs, with no second read or subscription. A seek first forgets the view model, so it always
// searches afresh.
ViewModel* PropertyBinding::Bind(bool seekOnly)
{
    _isBindingComplete = false;
    if (seekOnly)
        _viewModel = nullptr; // the subscription, if any, stays (withdrawn when another one is made or at the end)
    if (!_viewModel) {
        bool bound = false;
        // Takes the object itself first, then each parent, and within one object the components in
        // the order GetComponents gives them. The first candidate that binds ends both loops.
        for (engine::GameObject* object = &GetGameObject(); object && !bound; object = object->Parent())
            for (ViewModel* candidate : object->GetComponents<ViewModel>())
                if (Bind(candidate, seekOnly)) {
                    bound = true;
                    break;
                }
        if (!bound && !optional)
            engine::Console::LogWarning(NoViewModelWarning());
    }
    // Runs even when no view model was found, which is how an optional binding without one still
    // becomes complete.
    if (!seekOnly)
        OnBound();
    return _viewModel.Get();
}

std::string PropertyBinding::NoViewModelWarning() const
{
    std::string text;
    if (HasTag())
        text = "No suitable ViewModel was found for binding; a ViewModel with public methods <i>Get" + propertyName
            + "(...)</i> and <i>Set" + propertyName
            + "</i> should be on this binding's object or on one of its parents.";
    else
        text = "No suitable ViewModel was found for binding; a ViewModel with a public property called <i>"
            + propertyName + "</i> should be on this binding's object or on one of its parents.";
    text += "\n\nCandidate Viewmodels:\n";
    const auto candidates = GetComponentsInParent<ViewModel>(false);
    // Type names are separated by a comma and a line break, and the last one is followed by an
    // empty line.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        text += candidates[i]->TypeName() + (i + 1 < candidates.size() ? ",\n" : "\n\n");
    text += "This binding is on the GameObject called:\n" + GetGameObject().Name() + "\n(path "
        + HierarchyPath(&GetGameObject()) + ")";
    return text;
}

// The handles are cleared on each try, so nothing found on a rejected candidate is mixed with the
// next one. True means the member was found, even if reading its first value failed, because
// FirstNotify catches that error.
bool PropertyBinding::Bind(ViewModel* viewModel, bool seekOnly)
{
    if (!viewModel)
        return false;
    _handlePropertyChangedDelegate = MakePropertyChangedListener(
        [this](bool provided, const engine::Value& value) { HandlePropertyChanged(provided, value); });
    const engine::TypeInfo* type = ClassOf(*viewModel);
    _propInfo = nullptr;
    _getMethodInfo = nullptr;
    _setMethodInfo = nullptr;
    _dataType.reset();
    bool result = false;
    if (HasTag()) {
        // The setter is looked up first because its value type decides which getter overload fits:
        // with a setter that takes Text, a getter returning another type is passed over. Without a
        // setter, any getter with a single "Value" parameter will do, and its result gives the
        // type.
        if (type)
            for (const engine::MethodInfo* method : type->FindMethods("Set" + propertyName))
                if (method->Parameters.size() == 2 && method->Parameters[1].Name == "Value") {
                    _setMethodInfo = method;
                    _dataType = method->Parameters[0];
                    break;
                }
        if (type)
            for (const engine::MethodInfo* method : type->FindMethods("Get" + propertyName))
                if (method->Parameters.size() == 1 && method->Parameters[0].Name == "Value"
                    && (!_dataType || method->Result.Name == _dataType->Name)) {
                    _getMethodInfo = method;
                    _dataType = method->Result;
                    break;
                }
        if (!_getMethodInfo) {
            engine::Console::LogWarning("Binding tag is set, but no method <i>" + (_dataType ? _dataType->Name : "")
                + " Get" + propertyName + "(object)</i> was found on the ViewModel (" + HierarchyPath(&GetGameObject())
                + ")");
        } else {
            _viewModel = viewModel;
            FirstNotify(*viewModel, BindType::Methods, seekOnly);
            result = true;
        }
        // A setter alone ends the try with false. With neither accessor, the lookup goes on to a
        // plain property of the same name.
        if (_getMethodInfo || _setMethodInfo || propertyName.empty())
            return result;
    }
    const engine::PropertyInfo* property = type ? type->FindProperty(propertyName) : nullptr;
    if (!property)
        return false;
    _propInfo = property;
    _dataType = property->Type;
    // Set before the first notification, so that a ReceiveValue override can already use
    // GetViewModel or SendValue.
    _viewModel = viewModel;
    FirstNotify(*viewModel, BindType::Property, seekOnly);
    return true;
}

void PropertyBinding::FirstNotify(ViewModel& viewModel, BindType kind, bool seekOnly)
{
    try {
        // Runs on seeks too. The handles and the data type are already in place, so an override
        // can consult them before any value arrives.
        OnPreFirstNotify(seekOnly);
        if (seekOnly)
            return;
        engine::Value value;
        if (kind == BindType::Property) {
            value = _propInfo->Get(viewModel);
        } else {
            const engine::Value arguments[] {bindingTag};
            value = _getMethodInfo->Invoke(viewModel, arguments);
        }
        // Goes through HandlePropertyChanged rather than straight to Process, so the delay holds
        // for the first value as well. Subscribing comes last: a getter that throws skips it,
        // while an error in ReceiveValue is caught in Process and does not.
        HandlePropertyChanged(true, value);
        Subscribe(&viewModel);
    } catch (const std::exception& error) {
        engine::Console::LogWarning(std::string("Error firing first notify from PropertyBinding: ")
            + BindingClassName(*this) + " " + HierarchyPath(&GetGameObject()) + " exception: " + error.what());
    }
}

void PropertyBinding::HandlePropertyChanged(bool wasValueProvided, const engine::Value& newValue)
{
    // Each delayed value gets a routine of its own, so several can be waiting at once. On an
    // inactive object the value applies immediately.
    if (receiveDelaySeconds > 0 && GetGameObject().ActiveInHierarchy()) {
        StartCoroutine(DelayedProcess(wasValueProvided, newValue));
        return;
    }
    Process(wasValueProvided, newValue);
}

// Takes the value by copy: the routine goes on after its caller has returned, when a reference
// could be dangling.
engine::Routine PropertyBinding::DelayedProcess(bool wasValueProvided, engine::Value newValue)
{
    co_await engine::WaitForSeconds {receiveDelaySeconds};
    Process(wasValueProvided, newValue);
}

// Without a provided value the member is read here, after any delay, so the binding gets what it
// holds at that moment. Exceptions stay inside, so a failing ReceiveValue does not break the code
// that raised the change.
void PropertyBinding::Process(bool wasValueProvided, const engine::Value& newValue)
{
    try {
        if (wasValueProvided) {
            ReceiveValue(newValue);
            return;
        }
        ViewModel* viewModel = _viewModel.Get();
        if (!viewModel)
            return;
        if (_propInfo) {
            ReceiveValue(_propInfo->Get(*viewModel));
        } else if (_getMethodInfo) {
            const engine::Value arguments[] {bindingTag};
            ReceiveValue(_getMethodInfo->Invoke(*viewModel, arguments));
        }
    } catch (const std::exception& error) {
        // A use of something already gone (a destroyed object behind a handle) is the programming error here.
        const bool missingObject = dynamic_cast<const std::logic_error*>(&error) != nullptr;
        const std::string message = std::string("Error processing property change in PropertyBinding: ")
            + BindingClassName(*this) + " " + HierarchyPath(&GetGameObject()) + " exception: " + error.what();
        if (missingObject)
            engine::Console::LogError(message);
        else
            engine::Console::LogWarning(message);
    }
}

// Does nothing without a view model. Conversion, setter and property errors are not caught here,
// and a binding with only a tagged getter writes nothing.
void PropertyBinding::SendValue(const engine::Value& value)
{
    ViewModel* viewModel = _viewModel.Get();
    if (!viewModel)
        return;
    const engine::Value converted = _dataType ? ConvertForWrite(value, *_dataType) : value;
    if (_setMethodInfo) {
        // Value first, then tag: the order Bind checked in the setter's parameters.
        const engine::Value arguments[] {converted, bindingTag};
        _setMethodInfo->Invoke(*viewModel, arguments);
    } else if (_propInfo) {
        if (!_propInfo->CanWrite())
            throw engine::ReflectionError(
                "property " + propertyName + " of " + viewModel->TypeName() + " is read-only");
        _propInfo->Set(*viewModel, converted);
    }
}

// One subscription at a time: the listener captures this binding, so every registration it makes is withdrawn
// before the next one and at the end, whatever view model the binding points at by then.
void PropertyBinding::Subscribe(ViewModel* viewModel)
{
    Unsubscribe();
    if (!viewModel)
        return;
    // SetViewModel can be called before any Bind has made a listener.
    if (!_handlePropertyChangedDelegate)
        _handlePropertyChangedDelegate = MakePropertyChangedListener(
            [this](bool provided, const engine::Value& value) { HandlePropertyChanged(provided, value); });
    viewModel->AddOnPropertyChangedListener(_handlePropertyChangedDelegate, propertyName);
    // Removal needs the same view model, listener and name as registration. Bind replaces the
    // delegate on every try and propertyName is public, so all three are kept as they were when
    // registered.
    _subscribedTo = viewModel;
    _subscribedListener = _handlePropertyChangedDelegate;
    _subscribedName = propertyName;
}

void PropertyBinding::Unsubscribe()
{
    if (ViewModel* viewModel = _subscribedTo.Get())
        viewModel->RemoveOnPropertyChangedListener(_subscribedListener, _subscribedName);
    // Makes a repeated call harmless, as when UnBind is followed by OnDestroy.
    _subscribedTo = nullptr;
}

void PropertyBinding::SetViewModel(ViewModel* viewModel)
{
    _viewModel = viewModel;
    Subscribe(viewModel);
}

// Leaves the reflection handles and the data type in place; without a view model, SendValue and
// re-reads return early.
void PropertyBinding::UnBind()
{
    if (_viewModel) {
        Unsubscribe();
        _viewModel = nullptr;
    }
}

void PropertyBinding::OnDestroy()
{
    // Not UnBind, which acts only while a view model is set: after a seek that found nothing, a
    // subscription can still exist without one.
    Unsubscribe();
}

} // namespace ruvo::ui
