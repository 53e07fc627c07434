#pragma once

// Animation: clips (curves bound to registered properties, and events), the layered state machine that plays them
// (Animator with an AnimatorController), and the older clip component (Animation) that plays clips by name. Both
// components advance in Update by the frame's scaled time (or the unscaled time, by UpdateMode), so tests drive them
// with the fake clock.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::engine {

class Animator;
class GameObject;

// A call at a time of a clip: FunctionName is sent as a message (SendMessage) to the components of the animated
// object, with Parameter when an overload takes it. An event without a receiver is logged as an error.
struct AnimationEvent {
    float Time = 0;
    std::string FunctionName;
    Value Parameter;
};

// A curve that drives one registered property (Reflection.h) of a component on the object at Path below the animated
// one ("" for the animated object itself). Type names the registered class; empty: every component that has the
// property.
struct CurveBinding {
    std::string Path;
    std::string Type;
    std::string Property;
    AnimationCurve Curve;
};

class AnimationClip final : public Asset {
public:
    explicit AnimationClip(std::string name, float length = 1, bool loop = false)
        : Asset(std::move(name))
        , Length(length)
        , Loop(loop)
    { }
    std::string_view TypeName() const override { return "AnimationClip"; }

    float Length; // seconds
    bool Loop;
    std::vector<AnimationEvent> Events;
    std::vector<CurveBinding> Curves;

    // Writes every curve's value at this time of the clip onto the object's tree.
    void SampleAnimation(GameObject& root, float time) const;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string Name;
    AnimatorControllerParameterType Type = AnimatorControllerParameterType::Float;
    float DefaultFloat = 0;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    std::string Parameter;
    float Threshold = 0;
};

// A way out of a state (or out of any state). It is taken when all conditions hold and, with HasExitTime, once the
// state's normalized time has reached ExitTime (below 1 on a looping state: at that point of every loop). A
// transition without conditions and without exit time is never taken. Duration is the cross-fade in seconds (0 cuts);
// the destination starts at Offset (normalized). Triggers that a taken transition tests are used up.
struct AnimatorStateTransition {
    std::string Destination;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1;
    float Duration = 0;
    float Offset = 0;
    bool Mute = false;
};

// What a state reports to behaviours and to GetCurrentAnimatorStateInfo.
struct AnimatorStateInfo {
    std::string Name; // the state's name
    std::string FullPath; // layer name + "." + state name
    std::string Tag;
    int ShortNameHash = 0;
    int FullPathHash = 0;
    float NormalizedTime = 0; // the whole part counts the loops done
    float Length = 0; // seconds of one pass at the state's speed
    float Speed = 1;
    bool Loop = false;

    bool IsName(std::string_view name) const { return name == Name || name == FullPath; }
    bool IsTag(std::string_view tag) const { return tag == Tag; }
};

// Code that runs with a state: enter when the state starts playing (also at the start of a cross-fade into it),
// update every frame while it plays, exit when it stops (at the end of a cross-fade out of it). A behaviour object is
// shared by every animator that plays the controller; the animator is passed in.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) { }
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) { }
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) { }
};

struct AnimatorState {
    std::string Name;
    std::shared_ptr<const AnimationClip> Motion; // none: a state of one second that animates nothing
    float Speed = 1;
    std::string SpeedParameter; // a float parameter that multiplies Speed (empty: none)
    std::string Tag;
    std::vector<AnimatorStateTransition> Transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours;
};

// One layer of the state machine. Layers are evaluated in order; a later layer's curve values are blended over the
// earlier ones' by its weight.
struct AnimatorControllerLayer {
    std::string Name;
    float DefaultWeight = 1;
    std::string DefaultState; // empty: the first state
    std::vector<AnimatorState> States;
    std::vector<AnimatorStateTransition> AnyStateTransitions; // tried before the current state's, never to itself
};

class AnimatorController final : public Asset {
public:
    explicit AnimatorController(std::string name)
        : Asset(std::move(name))
    { }
    std::string_view TypeName() const override { return "AnimatorController"; }

    std::vector<AnimatorControllerParameter> Parameters;
    std::vector<AnimatorControllerLayer> Layers;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController on its object. Parameters and states are named; an unknown name is a warning, never
// an exception. Update(deltaTime) steps it by hand (it also steps itself every frame while enabled).
class Animator : public Component {
public:
    const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const { return _controller; }
    // Starts over with the controller's defaults: every layer in its default state, parameters at their defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view layerName) const; // -1 when there is none
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded into (an empty info outside a transition).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    // Jumps to the state (its name, or layer name + "." + name) at once, at normalizedTime (none: from the start;
    // -1 as layer: the first layer that has the state). An unknown state is a warning.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Cross-fades into the state over the seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float normalizedOffset = 0);

    // Steps the state machine by this much time (before Speed).
    void Update(float deltaTime);

    static int StringToHash(std::string_view name);

protected:
    void Awake() override;
    void Update() override;

private:
    struct ParameterValue {
        AnimatorControllerParameterType Type;
        float Float = 0;
        int Int = 0;
        bool Bool = false;
    };
    struct Playing {
        int State = -1;
        float Time = 0; // seconds into the state, at its speed
        bool Entered = false;
    };
    struct LayerRuntime {
        float Weight = 1;
        Playing Current;
        std::optional<Playing> Next;
        float TransitionDuration = 0;
        float TransitionElapsed = 0;
    };

    void Reset();
    ParameterValue* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* operation);
    const ParameterValue* FindParameter(
        std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    const AnimatorState* StateOf(int layer, const Playing& playing) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    float StateSpeed(const AnimatorState& state) const;
    static float StateLength(const AnimatorState& state);
    int FindState(int layer, std::string_view stateName) const;
    bool ResolveState(std::string_view stateName, int& layer, int& state) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void UseTriggers(const AnimatorStateTransition& transition);
    const AnimatorStateTransition* ChooseTransition(int layer, float previousNormalized, float normalized) const;
    void BeginTransition(int layer, int destination, float seconds, float normalizedOffset);
    void Enter(int layer, Playing& playing);
    void Exit(int layer, const Playing& playing);
    void Advance(int layer, Playing& playing, float seconds);
    void StepLayer(int layer, float deltaTime);
    void Sample();

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, ParameterValue, std::less<>> _parameters;
    std::vector<LayerRuntime> _layers;
    float _speed = 1;
};

// Fires the events of a clip whose times lie in [from, to) of the clip's own time (a looping clip repeats them in
// every pass; a clip that does not loop fires an event at its very end when `to` reaches it).
void FireClipEvents(GameObject& object, const AnimationClip& clip, float from, float to);

// The older clip component: named clips played, queued, cross-faded, rewound, sampled and stopped, each with its own
// speed. Playing one clip stops the others (PlayMode::StopAll); a queued clip starts when the ones before it end.
class Animation : public Component {
public:
    struct AnimationState {
        std::shared_ptr<const AnimationClip> Clip;
        std::string Name;
        float Time = 0;
        float Speed = 1;
        float Weight = 0;
        bool Enabled = false;
        WrapMode Wrap = WrapMode::Default; // Default: the clip's own (Loop when it loops)
        float Length() const { return Clip ? Clip->Length : 0; }
        float NormalizedTime() const { return Length() > 0 ? Time / Length() : 0; }
    };

    bool PlayAutomatically = true;
    std::shared_ptr<const AnimationClip> DefaultClip;

    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    std::size_t GetClipCount() const { return _states.size(); }
    AnimationState* operator[](std::string_view name);

    bool Play(std::string_view name = {}); // false (with a warning) for an unknown clip
    bool PlayQueued(std::string_view name);
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Rewind(std::string_view name);
    void Rewind();
    void Stop(std::string_view name);
    void Stop();
    // Writes every enabled clip's curves at its current time, without advancing.
    void Sample();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void Start() override;
    void Update() override;

private:
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    std::vector<AnimationState> _states;
    std::vector<std::string> _queue;
    std::string _fadingTo;
    float _fadeLength = 0;
    float _fadeElapsed = 0;
};

} // namespace ruvo::engine
