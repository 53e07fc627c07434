/*
 * Plays animation clips and writes the sampled numbers into component properties found through
 * reflection. Two players share the same helpers: Animator runs a state machine per controller
 * layer, driven by parameters and transitions, and Animation plays named clips with weights, fades
 * and a queue. Both first advance time, which fires clip events, and afterwards sample their clips
 * into a map keyed by path, type and property, blend the maps and write the result. Events and
 * state behaviours run foreign code in the middle of a step, so the stepping code checks
 * afterwards whether its controller, component or list entry is still there.
 */
#include "platform/engine/Animator.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ruvo::engine {

namespace {

// More passes of a looping clip in one step than this fire their events once each (a stalled frame must not call
// an event thousands of times).
constexpr int MaxEventPassesPerStep = 16;

using BindingKey = std::tuple<std::string, std::string, std::string>;
using SampledValues = std::map<BindingKey, float>;

// Maps a running time, which may lie far outside the clip, to a time within it. A looping clip of
// length 2 turns 5 into 1 and 2 into 0; a clip that does not loop holds its ends. A clip without
// length gives 0, which also keeps fmod from dividing by zero.
float ClipTime(const AnimationClip& clip, float time, bool loop)
{
    if (clip.Length <= 0)
        return 0;
    if (loop) {
        float wrapped = std::fmod(time, clip.Length);
        // fmod keeps the sign of the time, so playing backwards needs the shift: with length 2, a
        // time of -0.5 becomes 1.5.
        return wrapped < 0 ? wrapped + clip.Length : wrapped;
    }
    return std::clamp(time, 0.0f, clip.Length);
}

// Adds to the map without clearing it. When two curves of a clip bind the same path, type and
// property, the later one wins.
void Collect(const AnimationClip& clip, float time, bool loop, SampledValues& values)
{
    float at = ClipTime(clip, time, loop);
    for (const auto& binding : clip.Curves)
        values[{binding.Path, binding.Type, binding.Property}] = binding.Curve.Evaluate(at);
}

// Resolves the key anew on each call. An empty path means the root itself, and an empty type means
// every component that has a writable property of that name. An object or type that cannot be
// found is passed over silently, so a clip may name children that this object lacks.
void Write(GameObject& root, const BindingKey& key, float value)
{
    const auto& [path, type, property] = key;
    GameObject* target = path.empty() ? &root : root.Find(path);
    if (!target)
        return;
    const TypeRegistry& registry = TypeRegistry::Shared();
    const TypeInfo* wanted = type.empty() ? nullptr : registry.FindByName(type);
    if (!type.empty() && !wanted)
        return;
    for (const auto& component : target->Components()) {
        auto* receiver = dynamic_cast<Reflectable*>(component.get());
        const TypeInfo* info = receiver ? registry.Find(typeid(*receiver)) : nullptr;
        // IsA also accepts components derived from the wanted type.
        if (!info || (wanted && !info->IsA(*wanted)) || component->IsDestroyed())
            continue;
        const PropertyInfo* found = info->FindProperty(property);
        if (!found || !found->CanWrite())
            continue;
        // A property that rejects the number is logged and passed over, so the remaining
        // components and keys are still written.
        try {
            found->Set(*receiver, Value(value));
        } catch (const std::exception& e) {
            Console::LogError("Animation cannot write " + property + " on '" + target->Name() + "': " + e.what());
        }
    }
}

void WriteAll(GameObject& root, const SampledValues& values)
{
    for (const auto& [key, value] : values)
        Write(root, key, value);
}

// Blends `over` onto `base` by weight (a key that base lacks takes over's value).
void BlendInto(SampledValues& base, const SampledValues& over, float weight)
{
    // The weight is clamped to [0, 1]: base 2 and over 6 at weight 0.25 give 3. Keys that only
    // base has keep their value unchanged.
    for (const auto& [key, value] : over) {
        auto it = base.find(key);
        if (it == base.end())
            base.emplace(key, value);
        else
            it->second = LerpUnclamped(it->second, value, std::clamp(weight, 0.0f, 1.0f));
    }
}

// Checked per event, because an earlier event of the same step may have deactivated or destroyed
// the object.
void Deliver(GameObject& object, const AnimationEvent& event)
{
    if (object.IsDestroyed() || !object.ActiveInHierarchy())
        return;
    if (SendMessage(object, event.FunctionName, event.Parameter) == 0)
        Console::LogError("AnimationEvent '" + event.FunctionName + "' on '" + object.Name() + "' has no receiver");
}

} // namespace

// Poses the object at one time without firing events or keeping any playback state.
void AnimationClip::SampleAnimation(GameObject& root, float time) const
{
    SampledValues values;
    Collect(*this, time, Loop, values);
    WriteAll(root, values);
}

namespace {

// Fires the events in the half-open span [from, to), so an event exactly on the border of two
// steps belongs to the later one and does not fire twice. The times are running times, not wrapped
// ones. Standing still or playing backwards fires nothing.
void FireEvents(GameObject& object, const AnimationClip& clip, bool loop, float from, float to)
{
    if (!(to > from) || clip.Events.empty())
        return;
    // A receiver may destroy the object; the handle is tested before each delivery so that the
    // remaining events are dropped.
    Handle<GameObject> alive(&object);
    float length = clip.Length;
    if (loop && length > 0) {
        // Pass numbers say how often the clip has run through. With length 2, a step from 1.5 to
        // 4.5 covers passes 0 to 2, and an event at 0.25 fires for 2.25 and 4.25 but not for 0.25,
        // which lies before the step.
        float firstPass = std::floor(from / length);
        float lastPass = std::floor(to / length);
        // After a long stall the oldest passes are dropped: a step from pass 0 to pass 100 starts
        // at pass 84 instead.
        if (lastPass - firstPass > MaxEventPassesPerStep)
            firstPass = lastPass - MaxEventPassesPerStep;
        // Counted in whole numbers: far into a long run a float pass number would stop growing.
        auto passes = static_cast<int>(lastPass - firstPass);
        for (int k = 0; k <= passes; ++k)
            for (const auto& event : clip.Events) {
                float at = (firstPass + static_cast<float>(k)) * length + event.Time;
                if (at >= from && at < to && alive)
                    Deliver(object, event);
            }
        return;
    }
    for (const auto& event : clip.Events) {
        bool inside = event.Time < length && event.Time >= from && event.Time < to;
        // Events placed at or after the end fire once, in the step that reaches the end. With
        // length 1, an event at 1 fires in the step from 0.9 to 1.1 and not in the next, which
        // starts past the end.
        bool atEnd = event.Time >= length && from < length && to >= length;
        if ((inside || atEnd) && alive)
            Deliver(object, event);
    }
}

} // namespace

void FireClipEvents(GameObject& object, const AnimationClip& clip, float from, float to)
{
    FireEvents(object, clip, clip.Loop, from, to);
}

// --- Animator

int Animator::StringToHash(std::string_view name)
{
    // This is 32-bit FNV-1a: each byte is mixed in by xor before the multiplication, which wraps
    // as unsigned arithmetic.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would make the hash
        // depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Starts over with the new controller: parameter values, current states and running fades are all
// discarded. Since the layers are rebuilt, references into _layers do not survive this call.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    Reset();
}

void Animator::Awake()
{
    // Layers built when the controller was set are kept, together with the parameter values set
    // since then.
    if (_layers.empty())
        Reset();
}

// Rebuilds the parameters and layers from the controller's defaults; without a controller both
// stay empty.
void Animator::Reset()
{
    _parameters.clear();
    _layers.clear();
    if (!_controller)
        return;
    for (const auto& parameter : _controller->Parameters)
        _parameters[parameter.Name]
            = {parameter.Type, parameter.DefaultFloat, parameter.DefaultInt, parameter.DefaultBool};
    for (std::size_t i = 0; i < _controller->Layers.size(); ++i) {
        const auto& layer = _controller->Layers[i];
        LayerRuntime runtime;
        // The base layer starts at full weight whatever its default says, in line with
        // SetLayerWeight, which refuses to change it.
        runtime.Weight = i == 0 ? 1 : layer.DefaultWeight;
        // Without a named default the first state is taken. A layer with no states, or with a
        // default name that is not found, gets -1 and is left alone by StepLayer until a state is
        // played on it.
        runtime.Current.State = layer.DefaultState.empty() ? (layer.States.empty() ? -1 : 0)
                                                           : FindState(static_cast<int>(i), layer.DefaultState);
        _layers.push_back(runtime);
    }
}

Animator::ParameterValue* Animator::FindParameter(
    std::string_view name, AnimatorControllerParameterType type, const char* operation)
{
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(name, type, operation));
}

// A parameter of another type is treated like a missing one: SetBool on a trigger warns and
// changes nothing. The pointer leads into _parameters, so it is good only until the next Reset.
const Animator::ParameterValue* Animator::FindParameter(
    std::string_view name, AnimatorControllerParameterType type, const char* operation) const
{
    auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        Console::LogWarning(std::string(operation) + ": parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    if (it->second.Type != type) {
        Console::LogWarning(std::string(operation) + ": parameter '" + std::string(name) + "' is of another type");
        return nullptr;
    }
    return &it->second;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat"))
        p->Float = value;
}
void Animator::SetInteger(std::string_view name, int value)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger"))
        p->Int = value;
}
void Animator::SetBool(std::string_view name, bool value)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool"))
        p->Bool = value;
}
// A trigger is a Bool that stays set until a transition naming it is taken (UseTriggers) or
// ResetTrigger clears it, so it can be set well before a transition is able to use it.
void Animator::SetTrigger(std::string_view name)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->Bool = true;
}
void Animator::ResetTrigger(std::string_view name)
{
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->Bool = false;
}
float Animator::GetFloat(std::string_view name) const
{
    // A missing parameter reads as 0, with the warning from FindParameter as the only sign.
    const auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->Float : 0;
}
int Animator::GetInteger(std::string_view name) const
{
    const auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->Int : 0;
}
bool Animator::GetBool(std::string_view name) const
{
    const auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->Bool;
}

int Animator::GetLayerIndex(std::string_view layerName) const
{
    if (_controller)
        for (std::size_t i = 0; i < _controller->Layers.size(); ++i)
            if (_controller->Layers[i].Name == layerName)
                return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const
{
    if (!_controller || layer < 0 || layer >= LayerCount())
        return {};
    return _controller->Layers[static_cast<std::size_t>(layer)].Name;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<std::size_t>(layer)].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer > 0 && layer < LayerCount()) // the base layer always counts fully
        _layers[static_cast<std::size_t>(layer)].Weight = std::clamp(weight, 0.0f, 1.0f);
}

// Turns a state index into the controller's state, or null for a missing controller, a bad layer
// or an index outside the states, including -1. The state is owned by the controller, so callers
// that run foreign code while using the pointer hold a reference to the controller.
const AnimatorState* Animator::StateOf(int layer, const Playing& playing) const
{
    if (!_controller || layer < 0 || layer >= LayerCount() || playing.State < 0)
        return nullptr;
    const auto& states = _controller->Layers[static_cast<std::size_t>(layer)].States;
    return static_cast<std::size_t>(playing.State) < states.size() ? &states[static_cast<std::size_t>(playing.State)]
                                                                   : nullptr;
}

// A state without a motion, or with an empty one, counts as one second long. This keeps divisions
// by the length valid and gives exit times a meaning there: an exit time of 0.75 is reached after
// 0.75 seconds at speed 1.
float Animator::StateLength(const AnimatorState& state)
{
    return state.Motion && state.Motion->Length > 0 ? state.Motion->Length : 1.0f;
}

// The state's own speed, multiplied by a Float parameter if the state names one. A name that is
// missing or of another type is ignored without a warning. The animator's _speed is not included;
// Update applies it to the delta.
float Animator::StateSpeed(const AnimatorState& state) const
{
    float speed = state.Speed;
    if (!state.SpeedParameter.empty())
        if (auto it = _parameters.find(state.SpeedParameter);
            it != _parameters.end() && it->second.Type == AnimatorControllerParameterType::Float)
            speed *= it->second.Float;
    return speed;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const
{
    AnimatorStateInfo info;
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return info;
    info.Name = state->Name;
    info.FullPath = GetLayerName(layer) + "." + state->Name;
    info.Tag = state->Tag;
    info.ShortNameHash = StringToHash(info.Name);
    info.FullPathHash = StringToHash(info.FullPath);
    float length = StateLength(*state);
    // The whole part counts finished passes: a time of 5 in a clip of length 2 gives 2.5.
    info.NormalizedTime = playing.Time / length;
    float speed = StateSpeed(*state) * _speed;
    info.Speed = speed;
    // The length is the real duration at the current speed: a clip of 2 seconds at speed -4 lasts
    // 0.5. At speed 0 it never ends, hence infinity.
    info.Length = speed != 0 ? length / std::fabs(speed) : std::numeric_limits<float>::infinity();
    info.Loop = state->Motion && state->Motion->Loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].Current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount() || !_layers[static_cast<std::size_t>(layer)].Next)
        return {};
    return InfoOf(layer, *_layers[static_cast<std::size_t>(layer)].Next);
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<std::size_t>(layer)].Next.has_value();
}

int Animator::FindState(int layer, std::string_view stateName) const
{
    if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->Layers.size()))
        return -1;
    const auto& controllerLayer = _controller->Layers[static_cast<std::size_t>(layer)];
    std::string_view shortName = stateName;
    if (stateName.size() > controllerLayer.Name.size() && stateName.starts_with(controllerLayer.Name)
        && stateName[controllerLayer.Name.size()] == '.')
        shortName = stateName.substr(controllerLayer.Name.size() + 1);
    // The full text is compared too, so a state whose own name contains the prefix can still be
    // found.
    for (std::size_t i = 0; i < controllerLayer.States.size(); ++i)
        if (controllerLayer.States[i].Name == stateName || controllerLayer.States[i].Name == shortName)
            return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, std::string_view stateName) const
{
    return FindState(layer, stateName) >= 0;
}

// A negative layer asks for a search through the layers, and the first one that has the state is
// written back to layer. The caller must pass state as -1, because the search runs only while it
// is negative.
bool Animator::ResolveState(std::string_view stateName, int& layer, int& state) const
{
    if (layer >= 0) {
        state = FindState(layer, stateName);
    } else {
        for (int i = 0; i < LayerCount() && state < 0; ++i)
            if ((state = FindState(i, stateName)) >= 0)
                layer = i;
    }
    if (state < 0) {
        Console::LogWarning("Animator on '" + Name() + "': state '" + std::string(stateName) + "' could not be found");
        return false;
    }
    return true;
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime)
{
    int state = -1;
    if (!ResolveState(stateName, layer, state))
        return;
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    // A running fade is abandoned: its destination is exited and the source stays current for the
    // checks below.
    if (runtime.Next) {
        Exit(layer, *runtime.Next);
        runtime.Next.reset();
    }
    Playing& current = runtime.Current;
    if (current.State == state && current.Entered && !normalizedTime)
        return; // already playing: a Play without a time keeps its place
    if (current.Entered)
        Exit(layer, current);
    // The state is entered, and starts to advance, in the next step.
    float length = StateLength(*StateOf(layer, Playing {state, 0, false}));
    // The normalized time becomes clip time: 0.5 in a clip of 2 seconds starts at 1. Entered is
    // false, so StepLayer calls Enter before it advances the state.
    current = Playing {state, normalizedTime.value_or(0) * length, false};
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedOffset)
{
    int state = -1;
    if (!ResolveState(stateName, layer, state))
        return;
    BeginTransition(layer, state, seconds, normalizedOffset);
}

// All conditions must hold, and an empty list holds. A condition on an unknown parameter fails in
// every mode, even IfNot and NotEqual.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const
{
    for (const auto& condition : transition.Conditions) {
        auto it = _parameters.find(condition.Parameter);
        if (it == _parameters.end())
            return false;
        const ParameterValue& p = it->second;
        // Thresholds are floats, so Int parameters are converted before the comparison.
        float number = p.Type == AnimatorControllerParameterType::Int ? static_cast<float>(p.Int) : p.Float;
        bool holds = false;
        switch (condition.Mode) {
        case AnimatorConditionMode::If:
            holds = p.Bool;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p.Bool;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.Threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.Threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == condition.Threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != condition.Threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Clears each trigger the transition names, so that one SetTrigger causes one transition. Kept
// apart from ConditionsHold, which also tests transitions that are not taken in the end.
void Animator::UseTriggers(const AnimatorStateTransition& transition)
{
    for (const auto& condition : transition.Conditions)
        if (auto it = _parameters.find(condition.Parameter);
            it != _parameters.end() && it->second.Type == AnimatorControllerParameterType::Trigger)
            it->second.Bool = false;
}

// Returns the first usable transition in list order, any-state transitions before the state's own,
// or null. The two normalized times are those before and after the current step; both are needed
// to notice that an exit time was crossed.
const AnimatorStateTransition* Animator::ChooseTransition(int layer, float previousNormalized, float normalized) const
{
    const AnimatorState* current = StateOf(layer, _layers[static_cast<std::size_t>(layer)].Current);
    if (!current)
        return nullptr;
    bool loops = current->Motion && current->Motion->Loop;
    auto exitReached = [&](const AnimatorStateTransition& t) {
        if (!t.HasExitTime)
            return true;
        // In a looping state an exit time below 1 comes round on each pass and counts only in the
        // step that crosses it. For 0.75, going from 1.7 to 1.8 crosses it (floor goes from 0 to
        // 1), while going from 1.8 to 1.9 does not. The second test rules out crossings at
        // negative times.
        if (loops && t.ExitTime < 1)
            return std::floor(normalized - t.ExitTime) > std::floor(previousNormalized - t.ExitTime)
                && normalized >= t.ExitTime;
        // Otherwise the exit time stays reached once passed, so conditions that come true later
        // can still let the transition go.
        return normalized >= t.ExitTime;
    };
    auto usable = [&](const AnimatorStateTransition& t) {
        // A transition with neither an exit time nor conditions is never taken.
        return !t.Mute && (t.HasExitTime || !t.Conditions.empty()) && exitReached(t) && ConditionsHold(t);
    };
    // An any-state transition into the state already playing is skipped, as it would otherwise
    // restart that state while its conditions hold.
    for (const auto& t : _controller->Layers[static_cast<std::size_t>(layer)].AnyStateTransitions)
        if (t.Destination != current->Name && usable(t))
            return &t;
    for (const auto& t : current->Transitions)
        if (usable(t))
            return &t;
    return nullptr;
}

void Animator::Enter(int layer, Playing& playing)
{
    // Set before the behaviours run, so that a callback sees the state as entered and StepLayer
    // does not enter it again.
    playing.Entered = true;
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return;
    auto keep = _controller; // a behaviour that changes the controller must not free the state it runs in
    auto info = InfoOf(layer, playing);
    for (const auto& behaviour : state->Behaviours)
        if (behaviour)
            behaviour->OnStateEnter(*this, info, layer);
}

// Only notifies the behaviours. It leaves Entered as it is; the callers replace or drop the
// Playing themselves.
void Animator::Exit(int layer, const Playing& playing)
{
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return;
    auto keep = _controller; // as in Enter
    auto info = InfoOf(layer, playing);
    for (const auto& behaviour : state->Behaviours)
        if (behaviour)
            behaviour->OnStateExit(*this, info, layer);
}

// Moves a layer to another state, at once or by a fade. During a fade both states advance: the
// source stays in Current and the destination sits in Next until StepLayer finishes the fade.
void Animator::BeginTransition(int layer, int destination, float seconds, float normalizedOffset)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState* target = StateOf(layer, Playing {destination, 0, false});
    if (!target)
        return;
    Playing next {destination, normalizedOffset * StateLength(*target), false};
    if (runtime.Next) { // a fade that is interrupted ends its destination at once
        // If a fade from A to B is interrupted by one to C, A is exited, B becomes current with
        // the time it has reached, and C becomes the new destination.
        Exit(layer, runtime.Current);
        runtime.Current = *runtime.Next;
        runtime.Next.reset();
    }
    // Without a duration the switch is completed here. Sample divides by TransitionDuration, so a
    // fade must not be started with zero.
    if (seconds <= 0) {
        Exit(layer, runtime.Current);
        runtime.Current = next;
        Enter(layer, runtime.Current);
        return;
    }
    runtime.Next = next;
    runtime.TransitionDuration = seconds;
    runtime.TransitionElapsed = 0;
    Enter(layer, *runtime.Next);
}

// The time runs on past the clip's length and is wrapped only when sampled; FireClipEvents and the
// exit times rely on seeing the whole passes. The new time is stored before the events fire, so
// receivers already read it.
void Animator::Advance(int layer, Playing& playing, float seconds)
{
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return;
    float from = playing.Time;
    playing.Time += seconds * StateSpeed(*state);
    if (state->Motion)
        FireClipEvents(GetGameObject(), *state->Motion, from, playing.Time);
}

// One step of a layer: enter the state if that is still due, advance it, finish or start a
// transition, then update the behaviours. The delta already contains the animator's speed.
void Animator::StepLayer(int layer, float deltaTime)
{
    // Serves two purposes: it keeps the states alive while pointers to them are in use, and
    // comparing it with _controller shows that a callback has set another controller. In that case
    // the layers were rebuilt and runtime no longer refers to a live entry, so the step must stop.
    auto keep = _controller;
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    if (runtime.Current.State < 0)
        return;
    if (!runtime.Current.Entered)
        Enter(layer, runtime.Current);
    if (_controller != keep)
        return;
    const AnimatorState* state = StateOf(layer, runtime.Current);
    float length = StateLength(*state);
    // Taken before Advance, because ChooseTransition compares the position on both sides of the
    // step.
    float before = runtime.Current.Time / length;
    Advance(layer, runtime.Current, deltaTime);
    if (runtime.Next) {
        Advance(layer, *runtime.Next, deltaTime);
        // The fade progresses by the size of the delta, so it also completes when the animator
        // runs backwards.
        runtime.TransitionElapsed += std::fabs(deltaTime);
        if (runtime.TransitionElapsed >= runtime.TransitionDuration) {
            Exit(layer, runtime.Current);
            if (_controller != keep)
                return;
            // The destination brings its time and its Entered mark along, so it continues without
            // a second OnStateEnter.
            runtime.Current = *runtime.Next;
            runtime.Next.reset();
        }
    } else if (const auto* transition = ChooseTransition(layer, before, runtime.Current.Time / length)) {
        // Done before the destination is looked up, so a transition to an unknown state still uses
        // up its triggers.
        UseTriggers(*transition);
        int destination = FindState(layer, transition->Destination);
        if (destination < 0)
            Console::LogWarning(
                "Animator on '" + Name() + "': transition to the unknown state '" + transition->Destination + "'");
        else
            BeginTransition(layer, destination, transition->Duration, transition->Offset);
    }
    if (_controller != keep)
        return;
    // During a fade both the source and the destination receive OnStateUpdate, the source first.
    for (Playing* playing : {&runtime.Current, runtime.Next ? &*runtime.Next : nullptr})
        if (const AnimatorState* active = playing ? StateOf(layer, *playing) : nullptr) {
            auto info = InfoOf(layer, *playing);
            for (const auto& behaviour : active->Behaviours)
                if (behaviour)
                    behaviour->OnStateUpdate(*this, info, layer);
        }
}

// Gathers the values of all layers before writing, so each bound property is written once per step
// with its final value.
void Animator::Sample()
{
    SampledValues result;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const auto& runtime = _layers[static_cast<std::size_t>(layer)];
        SampledValues values;
        if (const AnimatorState* state = StateOf(layer, runtime.Current); state && state->Motion)
            Collect(*state->Motion, runtime.Current.Time, state->Motion->Loop, values);
        if (runtime.Next)
            if (const AnimatorState* next = StateOf(layer, *runtime.Next); next && next->Motion) {
                SampledValues nextValues;
                Collect(*next->Motion, runtime.Next->Time, next->Motion->Loop, nextValues);
                // The share of the destination grows with the fade: 0.1 of 0.4 seconds elapsed
                // gives a weight of 0.25. Properties animated by just one of the two states take
                // that state's value whole.
                BlendInto(values, nextValues, runtime.TransitionElapsed / runtime.TransitionDuration);
            }
        // Later layers are laid over earlier ones: 2 from the base layer and 6 from a layer of
        // weight 0.5 give 4. A property that no earlier layer animates takes the value regardless
        // of the weight.
        BlendInto(result, values, runtime.Weight);
    }
    WriteAll(GetGameObject(), result);
}

void Animator::Update(float deltaTime)
{
    if (!_controller)
        return;
    if (_layers.empty())
        Reset();
    auto keep = _controller;
    // A behaviour or event receiver may set another controller, which ends the loop and skips
    // sampling; the new layers get their first step in the next update.
    for (int layer = 0; layer < LayerCount() && _controller == keep; ++layer)
        StepLayer(layer, deltaTime * _speed);
    if (_controller == keep && !IsDestroyed())
        Sample();
}

void Animator::Update()
{
    const GameTime& time = GetWorld().GetTime();
    Update(static_cast<float>(
        UpdateMode == AnimatorUpdateMode::UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

// --- Animation

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name)
{
    if (!clip)
        return;
    if (name.empty())
        name = clip->Name();
    if (auto* existing = Find(name)) {
        existing->Clip = std::move(clip);
        return;
    }
    AnimationState state;
    state.Clip = std::move(clip);
    state.Name = std::move(name);
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name)
{
    std::erase_if(_states, [&](const AnimationState& s) { return s.Name == name; });
}

// The pointer leads into _states; removing a clip moves the entries behind it, so it should not be
// held across RemoveClip.
Animation::AnimationState* Animation::Find(std::string_view name)
{
    for (auto& state : _states)
        if (state.Name == name)
            return &state;
    return nullptr;
}

const Animation::AnimationState* Animation::Find(std::string_view name) const
{
    return const_cast<Animation*>(this)->Find(name);
}

Animation::AnimationState* Animation::operator[](std::string_view name)
{
    return Find(name);
}

// Makes one clip the only one playing, at full weight, and ends any fade. The others are rewound,
// but the target keeps its time, so playing a clip that is already running does not restart it.
// The queue is left as it is.
bool Animation::Play(std::string_view name)
{
    if (name.empty()) {
        if (!DefaultClip)
            return false;
        // Registering happens before the target is looked up below, since adding a clip can move
        // the entries.
        if (!Find(DefaultClip->Name()))
            AddClip(DefaultClip);
        name = DefaultClip->Name();
    }
    AnimationState* target = Find(name);
    if (!target) {
        Console::LogWarning("Animation on '" + Name() + "': there is no clip '" + std::string(name) + "'");
        return false;
    }
    for (auto& state : _states)
        if (&state != target) {
            state.Enabled = false;
            state.Weight = 0;
            state.Time = 0;
        }
    _fadingTo.clear();
    target->Enabled = true;
    target->Weight = 1;
    return true;
}

// Queued clips start in Update once no state is enabled, so a looping clip holds the queue back
// until it is stopped.
bool Animation::PlayQueued(std::string_view name)
{
    if (!Find(name)) {
        Console::LogWarning("Animation on '" + Name() + "': there is no clip '" + std::string(name) + "'");
        return false;
    }
    if (!IsPlaying())
        return Play(name);
    _queue.emplace_back(name);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength)
{
    AnimationState* target = Find(name);
    if (!target) {
        Console::LogWarning("Animation on '" + Name() + "': there is no clip '" + std::string(name) + "'");
        return;
    }
    // With nothing to fade from, or no time to do it, this is a plain Play. It also guarantees a
    // positive _fadeLength for the division in Update.
    if (fadeLength <= 0 || !IsPlaying()) {
        Play(name);
        return;
    }
    // A target that is already playing keeps its place; only an idle one starts from the beginning
    // with no weight.
    if (!target->Enabled) {
        target->Enabled = true;
        target->Time = 0;
        target->Weight = 0;
    }
    _fadingTo = target->Name;
    _fadeLength = fadeLength;
    _fadeElapsed = 0;
}

void Animation::Rewind(std::string_view name)
{
    if (auto* state = Find(name))
        state->Time = 0;
}

void Animation::Rewind()
{
    for (auto& state : _states)
        state.Time = 0;
}

// Stops one clip and leaves the queue in place, so if nothing else is playing the next queued clip
// starts in the following update. The overload without a name clears the queue and the fade too.
void Animation::Stop(std::string_view name)
{
    if (auto* state = Find(name)) {
        state->Enabled = false;
        state->Weight = 0;
        state->Time = 0;
    }
}

void Animation::Stop()
{
    for (auto& state : _states) {
        state.Enabled = false;
        state.Weight = 0;
        state.Time = 0;
    }
    _queue.clear();
    _fadingTo.clear();
}

bool Animation::IsPlaying() const
{
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s.Enabled; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    const auto* state = Find(name);
    return state && state->Enabled;
}

// Writes the weighted average over the enabled states: 2 at weight 1 and 8 at weight 0.5 give 6 /
// 1.5 = 4. A property that just one state animates gets its full value whatever the weight.
void Animation::Sample()
{
    std::map<BindingKey, std::pair<float, float>> sums; // weighted sum, total weight
    for (const auto& state : _states) {
        // Leaving out weights of zero or less also keeps the totals positive for the division
        // below.
        if (!state.Enabled || state.Weight <= 0 || !state.Clip)
            continue;
        SampledValues values;
        bool loop = state.Wrap == WrapMode::Loop || (state.Wrap == WrapMode::Default && state.Clip->Loop);
        Collect(*state.Clip, state.Time, loop, values);
        for (const auto& [key, value] : values) {
            auto& [sum, total] = sums[key];
            sum += value * state.Weight;
            total += state.Weight;
        }
    }
    SampledValues result;
    for (const auto& [key, sum] : sums)
        result[key] = sum.first / sum.second;
    WriteAll(GetGameObject(), result);
}

void Animation::Start()
{
    if (PlayAutomatically && DefaultClip)
        Play();
}

void Animation::Update()
{
    auto delta = static_cast<float>(GetWorld().GetTime().DeltaTime());
    Handle<Animation> self(this);
    // Walks by index, because event receivers may add or remove clips during the loop, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (!_states[i].Enabled || !_states[i].Clip)
            continue;
        // A copy of the pointer, so the clip stays alive even if a receiver removes or replaces
        // it.
        auto clip = _states[i].Clip;
        WrapMode wrap
            = _states[i].Wrap == WrapMode::Default ? (clip->Loop ? WrapMode::Loop : WrapMode::Once) : _states[i].Wrap;
        float from = _states[i].Time;
        float to = from + delta * _states[i].Speed;
        _states[i].Time = to;
        FireEvents(GetGameObject(), *clip, wrap == WrapMode::Loop || wrap == WrapMode::PingPong, from, to);
        // A receiver may have destroyed this component or shortened the list; neither may be
        // touched after that.
        if (!self || i >= _states.size())
            return;
        // Once and Clamp share one value, so both stop here, whereas ClampForever keeps the state
        // enabled at the end.
        if ((wrap == WrapMode::Once) && to >= clip->Length) {
            // The last frame is shown, then the clip stops and rewinds.
            _states[i].Time = clip->Length;
            // Must come before the state is disabled, as Sample passes over disabled states and
            // the end pose would never be written.
            Sample();
            _states[i].Enabled = false;
            _states[i].Weight = 0;
            _states[i].Time = 0;
        }
    }
    if (!_fadingTo.empty()) {
        _fadeElapsed += delta;
        float share = std::min(1.0f, _fadeElapsed / _fadeLength);
        // With 0.1 of 0.4 seconds elapsed the target gets 0.25 and the others at most 0.75. Taking
        // the minimum keeps a state that was already weaker, say at 0.5, from rising when a fade
        // begins.
        for (auto& state : _states)
            if (state.Enabled)
                state.Weight = state.Name == _fadingTo ? share : std::min(state.Weight, 1 - share);
        // The states faded out have reached weight 0, so they are switched off and rewound,
        // leaving only the target.
        if (share >= 1) {
            for (auto& state : _states)
                if (state.Name != _fadingTo) {
                    state.Enabled = false;
                    state.Time = 0;
                }
            _fadingTo.clear();
        }
    }
    // Comes after the clips have advanced, so a clip that ended in this update hands over to the
    // next one without an idle frame. One entry is taken per update, and its name is copied
    // because erasing destroys the original.
    if (!IsPlaying() && !_queue.empty()) {
        std::string next = _queue.front();
        _queue.erase(_queue.begin());
        Play(next);
    }
    Sample();
}

} // namespace ruvo::engine
