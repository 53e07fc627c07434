#pragma once

// The steps of composed sequences that drive something visible: a clip of the older animation component, a state
// of the animation state machine, one tween or a list of them, a counting bonus text, and the cells of a card-reward
// layout. Each finds or is given what it drives and completes once that has finished (Sequenceable.h gives the
// contract). Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Seams.h"
#include "platform/ui/Text.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TweenAnimatable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class SequenceableSerialSequence;

// Plays _clip on the animation component of its object and completes when it stops playing (at once without
// _waitTillComplete). Without the animation component it does nothing and never completes.
class SequenceableAnimation : public Sequenceable {
public:
    std::shared_ptr<const engine::AnimationClip> _clip;
    bool _waitTillComplete = true;
    // The normalised time of the pose Reset shows.
    float _resetNormalizedTime = 0;

    const std::string& ClipName() const { return _animationName; }
    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;
    // Resets only while the clip plays.
    void ResetIfRunning();

protected:
    void Awake() override;

private:
    engine::Handle<engine::Animation> _animation;
    std::string _animationName;
};

// Plays StateName on the state machine of its object; completes when an AnimationEndedEvent of its own object
// arrives while it is animating (the animation's name is not compared). Reset holds the state machine at the state's
// start (speed 0); the next Animate gives it back the speed it had.
class SequenceableAnimator : public Sequenceable {
public:
    std::string StateName;

    bool IsAnimating() const { return _isAnimating; }
    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Animator* Usable() const;
    engine::Handle<engine::Animator> _animator;
    bool _isAnimating = false;
    std::optional<float> _speedBeforeReset;
    std::shared_ptr<GenericHandler<AnimationEndedEvent>> _animationEndEventHandler;
};

// Starts its tween and completes when the tween reports complete.
class SequenceableTween : public Sequenceable {
public:
    engine::Handle<TweenAnimatable> _tween;

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;
};

// Starts its tweens in list order, all at once or each after the previous one completed, and completes when every
// one reports complete (an empty list at once).
class SequenceableMultiTween : public Sequenceable {
public:
    std::vector<engine::Handle<TweenAnimatable>> _tweens;
    bool _executeInParallel = true;

    const std::vector<engine::Handle<TweenAnimatable>>& Tweens() const { return _tweens; }
    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;
};

// Counts its text up from StartPoints to FinalPoints in even steps over _duration seconds, each shown as the bonus
// section formats it with MaxPoints ("12/63"); completes after the last (at once when there is nothing to count).
class SequenceableBonusText : public Sequenceable {
public:
    engine::Handle<uikit::Text> _text;
    float _duration = 1.0f;
    std::int32_t StartPoints = 0;
    std::int32_t FinalPoints = 0;
    std::int32_t MaxPoints = 0;

    // The gameboard's bonus section formatting (current and maximum score); start-up binds it. Unbound, the step
    // warns and shows "current/maximum".
    static inline engine::Hook<std::string(std::int32_t, std::int32_t)> FormatBonusScore {
        "SequenceableBonusText::FormatBonusScore"};

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;

private:
    void Show(std::int32_t points);
};

// Pops the cells of the active card-reward layout one after another, each waiting for the previous cell's scale
// tween. Reset collects the cells (the scale tweens of the first active layout and its active descendants) and
// hides them; Animate and Skip work on the cells the last Reset collected.
class SequenceCardAnim : public Sequenceable {
public:
    engine::Handle<engine::GameObject> _oneRewardLayout;
    engine::Handle<engine::GameObject> _twoRewardLayout;
    engine::Handle<engine::GameObject> _threeRewardLayout;

    const std::vector<engine::Handle<TweenScale>>& CellsToAnimate() const { return _cellsToAnimate; }
    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;

private:
    std::vector<engine::Handle<TweenScale>> _cellsToAnimate;
};

// The completion data of the harvest board's falling-crop sequences.
struct CropAnimationCompleteData {
    engine::Handle<engine::GameObject> CropInstance;
    engine::Handle<SequenceableSerialSequence> TweenSequence;
};

} // namespace ruvo::ui
