#pragma once

// The components of a die model and of a set of five: the adapter that starts a die's roll animation, switches its
// held look and counts the set's finished rolls (DazuFinishedRollingEvent when the last started die has landed); the
// binding that turns a die's trigger into the rotation that shows the rolled face; the pose of the die model, which
// the 2-D toolkit draws as the face of the atlas that its rotation shows; the shiny-effects view model of a set; the
// colour constraint of a renderer's materials; and the process-wide switch of three-dimensional dice.
//
// Roll counts belong to one dice set (the five adapters under one tray), never to the process: a tray's reset raises
// one DazuFinishedRollingEvent for its set, and the scripted first game's dice count only their own board's rolls.
// Main thread only.

#include "features/vanity/ShinyDazuData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

// The payload of every per-die trigger ("FirstDieRoll" ... "FifthDieRoll").
struct Dazu3DRotationData {
    int sideIndex = 1; // the face to show, 1 to 6
    bool updateInstantly = false; // true: at once; false: the face arrives with the roll animation
    friend bool operator==(const Dazu3DRotationData&, const Dazu3DRotationData&) = default;
};

// Any Dazu3DManager that wakes turns three-dimensional dice on for the rest of the process.
class Dazu3DManager final : public engine::Component, public engine::Reflectable {
public:
    static bool Is3dDazuEnabled() { return Enabled(); }
    // Tests start from a process without three-dimensional dice.
    static void ResetForTests() { Enabled() = false; }
    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override { Enabled() = true; }

private:
    static bool& Enabled();
};

class DazuRollSet;

// One per die model.
class DazuAnimationAdapater final : public engine::Component, public engine::Reflectable {
public:
    ~DazuAnimationAdapater() override;

    // Settings.
    int _index = 0;
    bool _isTutorial = false;

    bool IsCurrentRollQuintara = false;
    int Index() const { return _index; }

    void OnDieRolled(int index, int currentRollSequence);
    void OnDieStateChanged(int index, bool isHeld, bool skipTransition);
    // Called by the die's roll animation at its end.
    void RollAnimationFinished();
    // Both counts of the set to 0; with resetRoll, DazuFinishedRollingEvent.
    void Reset(bool resetRoll);

    // The set's roll animations started and finished since its last reset.
    int DazuRolledCount() const;
    int DazuFinishedRollingCount() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DazuRollSet;
    void LeaveSet();

    engine::Handle<engine::Animator> _animator;
    std::shared_ptr<DazuRollSet> _set;
    std::vector<std::function<void()>> _awakeRegistrations;
    std::vector<std::function<void()>> _enabledRegistrations;
};

// What a die model's rotation is: the engine draws dice in two dimensions, so the model keeps its three-dimensional
// pose here and its raw image shows the face of the atlas that the pose turns up (faces 1 to 6 side by side).
class DazuFacePose final : public engine::Component, public engine::Reflectable {
public:
    engine::Vector3 LocalEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(engine::Vector3 degrees);
    // The face whose rotation in Dazu3DRotationBinding::RollRotations is nearest the pose.
    int ShownFace() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override { ShowFace(); }

private:
    void ShowFace();
    engine::Vector3 _localEulerAngles {0, 0, 0};
};

class Dazu3DRotationBinding final : public TriggerBinding {
public:
    static constexpr float _rotationDurationSeconds = 0.5f;
    // The local rotation (degrees, x y z) that shows each face, 1 to 6.
    static const std::array<engine::Vector3, 6>& RollRotations();

    // Settings.
    engine::Handle<DazuFacePose> _transformToRotate;
    engine::AnimationCurve _tweenCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    engine::Vector3 TargetRotation() const { return _targetRotation; }
    // Turns the model from its pose to the target over the duration (0 or less: 0.5 s); the roll clip starts it.
    engine::Routine TweenRotation(float duration);
    // The clip event's entry: starts TweenRotation on this binding.
    void StartTweenRotation(float duration);

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Vector3 _targetRotation {0, 0, 0};
};

// Keeps every material colour of a renderer at its first one's; the 2-D toolkit's graphics have one colour each, so
// it holds the first graphic's colour on the other graphics of its object.
class Dazu3dColorConstraint final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* ColorPropertyName = "_Color";
    static void Register(engine::TypeRegistry& registry);

protected:
    void LateUpdate() override;
};

// The shiny-dice effects of a set of five dice, from a shiny tier's data: the effect objects under each die's anchor,
// the inner glow, and their moves off the dice at a device submit and back at the next turn's first roll.
class Dazu3dViewModel final : public ViewModel {
public:
    static constexpr const char* OpponentRollInStateName = "OpponentRollIn";

    // Settings.
    std::map<std::string, engine::Handle<engine::GameObject>> _behaviourManifest; // effect templates by id
    std::vector<engine::Handle<engine::GameObject>> _defaultDestinations; // the five die anchors
    bool _isPlayer = false;
    bool IsTarget = false;
    std::string _sortLayerName = "default";
    int _sortLayerOrder = 1;
    bool _forceOnlyIdleState = false;

    struct BehaviourInstance {
        engine::Handle<engine::GameObject> Object;
        int DazuIndex = 0;
        ShinyBehaviourData Data;
    };

    const ShinyDazuData& GetShinyDazuData() const { return _shinyDazuData; }
    const std::vector<BehaviourInstance>& BehaviourInstances() const { return _behaviourInstances; }
    engine::Color InnerGlow() const { return _innerGlow; }
    void SetInnerGlow(engine::Color color);
    bool IsUnparented() const { return _unParented; }

    void Init(const ShinyDazuData& shinyDazuData);
    void Cleanup();
    void LoadedAssetHandler(const engine::GameObject* loadedTemplate, const ShinyBehaviourData& behaviour);
    void UnparentFX();
    void ReparentFX();
    void OnDieRolled(int index, int currentRollSequence);

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddInstances(const engine::GameObject& effectTemplate, const ShinyBehaviourData& behaviour);

    ShinyDazuData _shinyDazuData;
    std::vector<BehaviourInstance> _behaviourInstances;
    engine::Color _innerGlow {0, 0, 0, 0};
    bool _unParented = false;
    std::vector<std::function<void()>> _registrations;
};

} // namespace ruvo::ui
