#pragma once

// Doober bursts: a step of a timed UI sequence that throws a number of small reward icons (doobers) out around its
// own position, lets them hang for a moment and sends them one after another to a destination point, where each
// vanishes (the maze's explored tiles, the scratchers' collected winnings). Each doober is a DooberTween: one icon
// with a position, scale, random rotation and alpha tween, set up for the burst and then for the collect flight.
// The doobers are copies of the layout's template made once, when the step wakes, and reused by every run. Burst
// points and times are drawn from the shared random source. ForceStop (the hosting screen leaves, the player cancels
// the collection) sends every doober home hidden, ends the running pass and completes the step at once, so no
// doober flies afterwards. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/SequenceableSteps.h"
#include "ui/widgets/TweenTargets.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::engine {
class TemplateAsset;
}

namespace ruvo::ui {

class DooberTween : public SequenceableMultiTween {
public:
    engine::Handle<uikit::Image> _image;
    engine::AnimationCurve _burstPositionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve _burstRotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _burstScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve _burstAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _collectPositionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve _collectRotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _collectScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _collectAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vector3 _burstInitialScale {0.75F, 0.75F, 0.75F};
    engine::Vector3 _burstFinalScale {1.25F, 1.25F, 1.25F};
    engine::Vector3 _collectFinalScale {0.5F, 0.5F, 0.5F};

    // The burst from where the doober is to the point (in world space with useWorldPosition).
    void PrepareForBurst(engine::Vector2 position, std::shared_ptr<uikit::Sprite> sprite, float duration,
        bool shouldTweenAlpha, bool useWorldPosition = false);
    // The collect flight from the burst point to the destination.
    void PrepareForTarget(engine::Vector2 destination, float duration, bool shouldTweenAlpha);

    TweenPosition* Position() const { return _position.Get(); }
    TweenScale* Scale() const { return _scale.Get(); }
    TweenRandomRotation* Rotation() const { return _rotation.Get(); }
    TweenCanvasGroupAlphaInterpolated* Alpha() const { return _alpha.Get(); }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    engine::Handle<TweenPosition> _position;
    engine::Handle<TweenScale> _scale;
    engine::Handle<TweenRandomRotation> _rotation;
    engine::Handle<TweenCanvasGroupAlphaInterpolated> _alpha;
};

class DooberSequenceable : public SequenceableSequence {
public:
    static constexpr float BonusRollDazuDimensionsScale = 0.7F;

    // Settings, as the layout sets them (before the step wakes).
    bool _useWorldPosition = false;
    std::shared_ptr<const engine::TemplateAsset> _dooberTemplate;
    float _radius = 100;
    float _largeRadius = 160;
    float _collectTime = 0.5F;
    float _blastTimeRandomVariation = 0.3F;
    float _blastTime = 0.5F;
    std::int32_t _maxDoobers = 8;
    float _waitTime = 0.5F;
    engine::Vector2 _defaultDooberSize {0, 0};

    std::int32_t MaxDoobers() const { return _maxDoobers; }
    void SetMaxDoobers(std::int32_t maximum) { _maxDoobers = maximum; }
    // Stored as the smaller of the value and MaxDoobers.
    void SetNbrOfDoobers(std::int32_t count);
    std::int32_t NbrOfDoobers() const { return _nbrOfDoobers; }
    const std::shared_ptr<uikit::Sprite>& DooberSprite() const { return _dooberSprite; }
    // The large "BonusRoll" icon shows as the normal one at 0.7 of the doobers' size; any other sprite at full size.
    void SetDooberSprite(std::shared_ptr<uikit::Sprite> sprite);
    void SetDestination(engine::Vector2 destination) { _destination = destination; }
    engine::Vector2 Destination() const { return _destination; }
    bool ShouldTweenAlpha = false;
    bool ShouldUseLargeRadius = false;
    // Kept for callers, which derive the destination from them.
    TweenTargetContext TargetContext = TweenTargetContext::EndOfGame;
    TweenTargetType TargetType = TweenTargetType::BonusRoll;
    std::string DooberCommodityKey;

    float GetRadius() const { return ShouldUseLargeRadius ? _largeRadius : _radius; }
    const std::vector<engine::Handle<DooberTween>>& Doobers() const { return _doobers; }
    engine::Vector2 DefaultDooberSize() const { return _defaultDooberSize; }

    engine::Routine Animate() override;
    void Reset() override;
    void ForceStop();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    engine::Routine Run(unsigned run);
    engine::Vector2 RandomBurstPoint() const;
    void Home();
    void SizeDoobers(float factor);

    engine::Handle<uikit::RectTransform> _rectTransform;
    std::vector<engine::Handle<DooberTween>> _doobers;
    std::int32_t _nbrOfDoobers = 1;
    std::shared_ptr<uikit::Sprite> _dooberSprite;
    engine::Vector2 _destination {0, 0};
    engine::Coroutine _run;
    unsigned _runs = 0; // counts runs and force stops, so that a stopped run never completes afterwards
    std::vector<std::pair<engine::Handle<DooberTween>, engine::CallbackList<Sequenceable&>::Token>> _subscriptions;
};

namespace DooberTemplates {
// A doober: a round icon with its four tweens (the position tween moves it under the root of its hierarchy).
std::shared_ptr<const engine::TemplateAsset> DooberTemplate();
// A burst step under parent at the anchored position, making maxDoobers copies of the doober template.
DooberSequenceable& BuildDooberBurst(engine::World& world, engine::GameObject& parent, engine::Vector2 position,
    std::int32_t maxDoobers, engine::Vector2 dooberSize = {48, 48});
} // namespace DooberTemplates

} // namespace ruvo::ui
