#pragma once

// The flights of a scored roll's dice into the chosen score cell. A score cell raises DazuSubmitAnimationEvent with
// its target; every die with one of these components whose side (device player or opponent) and tutorial flag match
// flies there. DazuSubmitAnimation flies a copy of a die drawn as an image, fading to half opacity and shrinking to a
// quarter of its size; Dazu3DSubmitAnimation flies a copy of a three-dimensional die model along a progress curve
// while the copy's animator plays a state. At the end of a flight the landing is reported (the device player's dice
// always, the opponent's die that is set to publish, and every die of a pass-and-play game when an opponent category
// is stored).
//
// Flights run on the framework host, so that a die hidden mid-flight still lands; they hold the die by handle and
// a destroyed die stops every flight it started (its copies go with them). Main thread only.

#include "core/games/RollCategory.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct DazuSubmitAnimationEvent;
} // namespace ruvo

namespace ruvo::ui {

struct OnGameboardWillTransitionInEvent;
struct OnGameboardWillTransitionOutEvent;

class DazuSubmitAnimation final : public engine::Component, public engine::Reflectable {
public:
    // Settings.
    float durationSeconds = 2;
    float spinDegreesTotal = 180; // sets the hold before the flight and the curved flight's side swing
    bool _isDevicePlayer = false;
    bool _publishEventWhenComplete = false;
    bool _isTutorial = false;

    // (540 - spin - 180) / 850 seconds: 0.212 s with the default spin.
    float HoldSeconds() const { return (540 - spinDegreesTotal - 180) / 850; }
    // The curved flight's sideways swing: 25 units with the default spin.
    float SideSwing() const { return 100 - 75 * (2 - spinDegreesTotal / 180); }

    // The straight flight the submit event starts, and the curved one nothing starts.
    engine::Routine RunSimple();
    engine::Routine Run();
    // Gives the copy the die's place, size and picture, hides the die's own image and answers it (none without one).
    uikit::Image* CopyToCloneAndDisableOriginalImage(engine::GameObject& clone, uikit::RectTransform& cloneRect);
    // Destroys the copy, reports the landing and shows the die's image again.
    void OnCompleteMotion(engine::GameObject* clone, uikit::Image* image);

    bool IsFlying() const;
    const std::optional<ruvo::RollCategory>& OpponentRollCategory() const { return _opponentRollCategory; }
    const std::optional<ruvo::RollCategory>& PlayerRollCategory() const { return _playerRollCategory; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Fly(bool curved);
    engine::GameObject* CloneParent();
    void OnSubmit(const DazuSubmitAnimationEvent& event);

    engine::Handle<uikit::RectTransform> _target;
    engine::Handle<engine::GameObject> _dazuCloneParent;
    bool _cloneParentFound = false;
    bool _addVisibility = true;
    std::vector<engine::Coroutine> _flights;
    std::optional<ruvo::RollCategory> _opponentRollCategory;
    std::optional<ruvo::RollCategory> _playerRollCategory;
    std::shared_ptr<GenericHandler<DazuSubmitAnimationEvent>> _handler;
};

class Dazu3DSubmitAnimation final : public engine::Component, public engine::Reflectable {
public:
    // The flight fraction at which the device die reports that it starts moving to the score sheet.
    static constexpr float kNormalizedAnimationStopDelay = 0.6f;

    // Settings.
    float durationSeconds = 2;
    engine::Handle<uikit::Transform> _initialParentTransform; // where the copy is made
    engine::Handle<uikit::Transform> _parentTransform; // where it flies; none: the nearest board screen above
    bool _isDevicePlayer = false;
    bool _publishEventWhenComplete = false;
    engine::Handle<engine::GameObject> _objectToClone;
    std::string _animName;
    engine::AnimationCurve _animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _startOffset = 0;
    bool _isTutorial = false;

    // A target stops a running flight (its copy goes without a report) and starts a new one.
    void SetTarget(uikit::RectTransform* target);
    engine::Routine Run();
    // Stops the flight and destroys the copy.
    void Cleanup();

    bool IsFlying() const { return _coroutine.IsRunning(); }
    engine::GameObject* Clone() const { return _clone.Get(); }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSubmit(const DazuSubmitAnimationEvent& event);
    void ShowMesh(bool shown);
    uikit::Transform* FlightParent() const;

    engine::Handle<uikit::RectTransform> _target;
    engine::Handle<uikit::Graphic> _meshRenderer;
    engine::Handle<engine::Animator> _animator;
    std::optional<ruvo::RollCategory> _opponentRollCategory;
    std::optional<ruvo::RollCategory> _playerRollCategory;
    int _opponentRollCellId = -1;
    int _playerRollCellId = -1;
    bool _hasTransitionedGameboardOut = false;
    engine::Coroutine _coroutine;
    engine::Handle<engine::GameObject> _clone;
    std::shared_ptr<GenericHandler<DazuSubmitAnimationEvent>> _submitHandler;
    std::shared_ptr<GenericHandler<OnGameboardWillTransitionInEvent>> _inHandler;
    std::shared_ptr<GenericHandler<OnGameboardWillTransitionOutEvent>> _outHandler;
};

// Sets the target of the Dazu3DSubmitAnimation on its object from the trigger's payload: a rect transform, or the one
// of a component's or scene object's object.
class Dazu3dSubmitAnimationBinding final : public TriggerBinding {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
