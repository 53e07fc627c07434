#pragma once

// PreGameAvatarAnimation makes an avatar fly: added at run time to an avatar object and armed with steps (each a
// flight from one screen rectangle to another), it answers a PreGameAvatarAnimationEvent by copying its object above
// the pre-game overlay, flying the copy through the steps, fading it out and removing itself with everything it
// made. The avatar object itself never moves. Main thread; the flight advances once per frame on the application's
// routine host, so it outlives the screen that armed it.

#include "features/presentation/DazuPresentationEvents.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::ui {

enum class AnimationType : int {
    Head2Head = 0,
    EndOfGame = 1,
};

// One flight: from the origin (the copy's own place when absent) to the target (else the origin, else nowhere),
// eased out over Duration, then a pause of DelayAfter.
struct PreGameAvatarAnimationStep {
    PreGameAvatarAnimationStep(
        uikit::RectTransform* target, float duration, float delayAfter, uikit::RectTransform* origin = nullptr)
        : Origin(origin)
        , Target(target)
        , Duration(duration)
        , DelayAfter(delayAfter)
    { }
    PreGameAvatarAnimationStep(float duration, std::optional<engine::AnimationCurve> scaleAnimation,
        uikit::RectTransform* origin, uikit::RectTransform* target, float delayAfter)
        : Origin(origin)
        , Target(target)
        , Duration(duration)
        , DelayAfter(delayAfter)
        , ScaleAnimation(std::move(scaleAnimation))
    { }

    engine::Handle<uikit::RectTransform> Origin;
    engine::Handle<uikit::RectTransform> Target;
    float Duration = 0;
    float DelayAfter = 0;
    std::optional<engine::AnimationCurve> ScaleAnimation;
};

// Marks an avatar spot on the scripted bot game's board.
class PreGameAvatarLandingTarget final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);
};

// On the overlay: child 0 is the device player's landing spot, child 1 the opponent's.
class PreGameAvatarTargetContainer final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);
};

class PreGameAvatarAnimation final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

    // How long a flight waits for the overlay to be registered before it gives up and removes itself.
    static inline double OverlayWaitSeconds = 10;

    void AddAnimationStep(PreGameAvatarAnimationStep step) { _animationSteps.push_back(std::move(step)); }
    const std::vector<PreGameAvatarAnimationStep>& Steps() const { return _animationSteps; }
    // Destroys every property and command binding in the object and below, and the flight components on the object
    // itself, so that a copy of a screen element no longer follows view models or events. Answers the object.
    static engine::GameObject& StripClone(engine::GameObject& object);
    void CleanupCloneAndTargets();
    bool IsFlying() const { return _animationCoroutine.IsRunning(); }
    engine::GameObject* Clone() const { return _clone.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const PreGameAvatarAnimationEvent& event);
    engine::Routine Run();
    void CopyHidden(uikit::RectTransform* source, engine::GameObject* parent,
        std::vector<engine::Handle<uikit::RectTransform>>& into);

    std::vector<PreGameAvatarAnimationStep> _animationSteps;
    std::vector<engine::Handle<uikit::RectTransform>> _targets;
    std::vector<engine::Handle<uikit::RectTransform>> _origins;
    engine::Handle<engine::GameObject> _clone;
    std::shared_ptr<GenericHandler<PreGameAvatarAnimationEvent>> _animationEventHandler;
    engine::Coroutine _animationCoroutine;
    AnimationType _animationType = AnimationType::Head2Head;
};

} // namespace ruvo::ui
