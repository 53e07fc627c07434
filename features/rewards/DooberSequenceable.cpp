/*
 * Throws icons out from a step's position in a random burst, then sends them one after another to
 * a destination. Awake makes hidden copies of the template; a pass prepares and launches up to the
 * requested number of them, waits out the longest burst, then prepares and launches the collect
 * flights, and each doober hides itself when its flight completes. A run counter, raised by
 * Animate and ForceStop, tells a pass that it has been overtaken. The sprite is read at the burst
 * and the destination at each collect launch, so both should be set before Animate.
 */
#include "features/rewards/DooberSequenceable.h"

#include "core/common/CommonServiceFactory.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/RandomRange.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruvo::ui {

namespace {

constexpr const char* BonusRollKey = "BonusRoll";

} // namespace

// --- DooberTween ---

void DooberTween::Register(engine::TypeRegistry& registry)
{
    // DooberSequenceable::Register calls this too, so a repeated registration has to return early.
    if (registry.Find(typeid(DooberTween)))
        return;
    using D = DooberTween;
    registry.Define<D, SequenceableMultiTween>("DooberTween")
        .Creatable()
        .Setting("_image", &D::_image)
        .Setting("_burstPositionCurve", &D::_burstPositionCurve)
        .Setting("_burstRotationCurve", &D::_burstRotationCurve)
        .Setting("_burstScaleCurve", &D::_burstScaleCurve)
        .Setting("_burstAlphaCurve", &D::_burstAlphaCurve)
        .Setting("_collectPositionCurve", &D::_collectPositionCurve)
        .Setting("_collectRotationCurve", &D::_collectRotationCurve)
        .Setting("_collectScaleCurve", &D::_collectScaleCurve)
        .Setting("_collectAlphaCurve", &D::_collectAlphaCurve)
        .Setting("_burstInitialScale", &D::_burstInitialScale)
        .Setting("_burstFinalScale", &D::_burstFinalScale)
        .Setting("_collectFinalScale", &D::_collectFinalScale);
}

// Finds the four tweens on the same object; a missing one stays null, and the prepare methods skip
// it.
void DooberTween::Awake()
{
    SequenceableMultiTween::Awake();
    auto& object = GetGameObject();
    _position = object.GetComponent<TweenPosition>();
    _scale = object.GetComponent<TweenScale>();
    _rotation = object.GetComponent<TweenRandomRotation>();
    _alpha = object.GetComponent<TweenCanvasGroupAlphaInterpolated>();
    if (!_image)
        _image = object.GetComponentInChildren<uikit::Image>(true);
    // Only an empty list is filled, so tweens already listed are kept. Absent tweens are erased,
    // leaving no null handles among those added here.
    if (_tweens.empty()) {
        _tweens = {engine::Handle<TweenAnimatable>(_position.Get()), engine::Handle<TweenAnimatable>(_scale.Get()),
            engine::Handle<TweenAnimatable>(_rotation.Get()), engine::Handle<TweenAnimatable>(_alpha.Get())};
        std::erase_if(_tweens, [](const engine::Handle<TweenAnimatable>& tween) { return !tween; });
    }
}

void DooberTween::PrepareForBurst(engine::Vector2 position, std::shared_ptr<uikit::Sprite> sprite, float duration,
    bool shouldTweenAlpha, bool useWorldPosition)
{
    // A null sprite is only warned about: the burst goes on and the image is still given the null.
    if (!sprite)
        engine::Console::LogWarning("DooberTween:SequenceableMultiTween.PrepareForBurst : sprite parameter is null!");
    if (auto* image = _image.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetEnabled(true);
    }
    if (auto* move = _position.Get()) {
        move->UseTarget = false;
        move->_useWorldCoordinates = useWorldPosition;
        // PrepareForTarget later takes this destination as the start of the collect flight.
        move->Destination = position;
        move->XPositionAnimationCurve = _burstPositionCurve;
        move->YPositionAnimationCurve = _burstPositionCurve;
        move->Duration = duration;
    }
    if (auto* turn = _rotation.Get()) {
        turn->AnimationCurve = _burstRotationCurve;
        turn->Duration = duration;
    }
    if (auto* fade = _alpha.Get()) {
        // Without alpha tweening both ends are 1, so the doober does not fade in.
        fade->InitialValue = shouldTweenAlpha ? 0.0F : 1.0F;
        fade->FinalValue = 1;
        fade->AnimationCurve = _burstAlphaCurve;
        fade->Duration = duration;
    }
    if (auto* grow = _scale.Get()) {
        grow->AnimationCurve = _burstScaleCurve;
        grow->InitialValue = _burstInitialScale;
        grow->FinalValue = _burstFinalScale;
        grow->Duration = duration;
    }
}

// Must follow PrepareForBurst, because the end values of the burst become the start values here
// and the flight continues where the burst stopped. With the default settings the scale goes from
// 0.75 to 1.25 in the burst and from 1.25 to 0.5 here.
void DooberTween::PrepareForTarget(engine::Vector2 destination, float duration, bool shouldTweenAlpha)
{
    if (auto* move = _position.Get()) {
        move->UseTarget = false;
        // The old destination has to be saved as the start before the next line overwrites it;
        // rotation and scale below depend on the same order.
        move->StartPosition = move->Destination;
        move->Destination = destination;
        move->Duration = duration;
        move->XPositionAnimationCurve = _collectPositionCurve;
        move->YPositionAnimationCurve = _collectPositionCurve;
    }
    if (auto* turn = _rotation.Get()) {
        turn->InitialValue = turn->FinalValue;
        turn->FinalValue = RandomRange(turn->MinimumRotation, turn->MaximumRotation);
        turn->Duration = duration;
        turn->AnimationCurve = _collectRotationCurve;
    }
    if (auto* fade = _alpha.Get()) {
        fade->InitialValue = 1;
        fade->FinalValue = shouldTweenAlpha ? 0.0F : 1.0F;
        fade->AnimationCurve = _collectAlphaCurve;
        fade->Duration = duration;
    }
    if (auto* grow = _scale.Get()) {
        grow->InitialValue = grow->FinalValue;
        grow->FinalValue = _collectFinalScale;
        grow->Duration = duration;
        grow->AnimationCurve = _collectScaleCurve;
    }
}

// --- DooberSequenceable ---

void DooberSequenceable::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(DooberSequenceable)))
        return;
    DooberTween::Register(registry);
    using D = DooberSequenceable;
    registry.Define<D, SequenceableSequence>("DooberSequenceable")
        .Creatable()
        .Setting("_useWorldPosition", &D::_useWorldPosition)
        .Setting("_radius", &D::_radius)
        .Setting("_largeRadius", &D::_largeRadius)
        .Setting("_collectTime", &D::_collectTime)
        .Setting("_blastTimeRandomVariation", &D::_blastTimeRandomVariation)
        .Setting("_blastTime", &D::_blastTime)
        .Setting("_maxDoobers", &D::_maxDoobers)
        .Setting("_waitTime", &D::_waitTime)
        .Setting("_defaultDooberSize", &D::_defaultDooberSize);
}

void DooberSequenceable::Awake()
{
    SequenceableSequence::Awake();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    // Without a template there are no copies, and each run launches nothing and completes after
    // one frame.
    if (!_dooberTemplate)
        return;
    for (std::int32_t i = 0; i < _maxDoobers; ++i) {
        auto& copy = _dooberTemplate->Instantiate(GetWorld(), &GetGameObject());
        if (auto* rect = uikit::RectTransform::Of(copy)) {
            rect->SetAnchoredPosition({0, 0});
            rect->SetLocalScale({1, 1, 1});
            const auto local = rect->LocalPosition();
            rect->SetLocalPosition({local.X, local.Y, 0});
            // Zero in both axes means that no size was set, so the first copy with a rect supplies
            // its own; later copies then find it filled.
            if (_defaultDooberSize.X == 0 && _defaultDooberSize.Y == 0)
                _defaultDooberSize = rect->SizeDelta();
        }
        auto* doober = copy.GetComponent<DooberTween>();
        // A copy is listed twice: as a general step, which Home walks, and as a doober, which Run
        // launches.
        if (auto* step = copy.GetComponent<Sequenceable>())
            Sequenceables.emplace_back(step);
        if (doober)
            _doobers.emplace_back(doober);
        copy.SetActive(false);
    }
}

void DooberSequenceable::SetNbrOfDoobers(std::int32_t count)
{
    // Caps only from above: 12 with a maximum of 8 gives 8, while a negative count is stored and
    // Run treats it as 0. Lowering the maximum later does not change a count already stored.
    _nbrOfDoobers = std::min(count, _maxDoobers);
}

void DooberSequenceable::SetDooberSprite(std::shared_ptr<uikit::Sprite> sprite)
{
    _dooberSprite = std::move(sprite);
    const auto* images = &CommonServiceFactory::GetService<StaticImages>();
    const auto large = images->CommodityImageSprite(BonusRollKey, true, false, 0);
    // This compares pointers, so the large icon is recognised only when the caller passes the same
    // sprite object that StaticImages returns.
    if (_dooberSprite && _dooberSprite == large) {
        _dooberSprite = images->CommodityImageSprite(BonusRollKey, false, false, 0);
        SizeDoobers(BonusRollDazuDimensionsScale);
    } else {
        // The copies are reused between runs, so full size must be restored after an earlier
        // shrink.
        SizeDoobers(1);
    }
}

void DooberSequenceable::SizeDoobers(float factor)
{
    // Scales from the stored default, not from the current size, so repeated calls do not add up:
    // 48 at 0.7 gives 33.6 each time.
    for (const auto& doober : _doobers)
        if (auto* rect = doober ? uikit::RectTransform::Of(doober->GetGameObject()) : nullptr)
            rect->SetSizeDelta({_defaultDooberSize.X * factor, _defaultDooberSize.Y * factor});
}

// Draws a point around the step's centre. With a radius of 100, a draw of 0.25 lands at distance
// 50, so a quarter of the points fall within half the radius, which is a quarter of the area.
engine::Vector2 DooberSequenceable::RandomBurstPoint() const
{
    // Uniform over the disc: the radius goes with the square root of an even draw.
    const float distance = std::sqrt(RandomRange(0, 1)) * GetRadius();
    const float angle = RandomRange(0, 2 * std::numbers::pi_v<float>);
    engine::Vector2 centre {0, 0};
    if (const auto* rect = _rectTransform.Get()) {
        // The centre is read in the space the position tween will use, since Run passes the same
        // flag to PrepareForBurst.
        if (_useWorldPosition) {
            const auto world = rect->Position();
            centre = {world.X, world.Y};
        } else {
            centre = rect->AnchoredPosition();
        }
    }
    return {centre.X + distance * std::cos(angle), centre.Y + distance * std::sin(angle)};
}

engine::Routine DooberSequenceable::Animate()
{
    // The pass runs on this step, so that ForceStop can end it; the caller's routine waits for it.
    const unsigned run = ++_runs;
    _run = StartCoroutine(Run(run));
    engine::Handle<DooberSequenceable> self(this);
    // Holds a handle because the step may be destroyed while the caller's routine still waits; the
    // condition then turns false and the wait ends.
    const auto running = [self] { return self && self->_run.IsRunning(); };
    co_await engine::WaitWhile(running);
}

// One complete pass under the given run number. After a wait the handle and the number are checked
// again, so a pass overtaken by ForceStop or a newer Animate prepares no further doobers and
// reports no completion.
engine::Routine DooberSequenceable::Run(unsigned run)
{
    engine::Handle<DooberSequenceable> self(this);
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size;
    // the result never exceeds the copies made.
    const std::size_t launched
        = std::min<std::size_t>(static_cast<std::size_t>(std::max(_nbrOfDoobers, 0)), _doobers.size());
    float longest = 0;
    for (std::size_t i = 0; i < launched; ++i) {
        auto* doober = _doobers[i].Get();
        if (!doober)
            continue;
        const float duration = _blastTime + RandomRange(0, _blastTimeRandomVariation);
        longest = std::max(longest, duration);
        doober->PrepareForBurst(RandomBurstPoint(), _dooberSprite, duration, ShouldTweenAlpha, _useWorldPosition);
        doober->GetGameObject().SetActive(true);
        // Not awaited, so the bursts fly at the same time.
        StartCoroutine(doober->Animate());
    }
    if (launched == 0) {
        // With nothing to launch the pass still takes a frame, so completion does not arrive
        // inside the call that started it.
        co_await engine::WaitForNextFrame {};
    } else {
        // The longest draw sets the pause. With the default times a burst lasts 0.5 to 0.8
        // seconds; if the longest is 0.74, collecting starts 1.24 seconds after the launch.
        co_await engine::WaitForSeconds {static_cast<double>(longest) + _waitTime};
        for (std::size_t i = 0; i < launched && self && run == _runs; ++i) {
            engine::Handle<DooberTween> doober = _doobers[i];
            if (!doober)
                continue;
            doober->Reset();
            doober->PrepareForTarget(_destination, _collectTime, ShouldTweenAlpha);
            // Subscribed only after the burst, so the burst's own completion cannot hide the
            // doober. The handler removes its own entry, so a reused doober does not gather
            // another subscription with each run.
            const auto token = doober->OnComplete.Subscribe([self, doober](Sequenceable&) {
                if (!self || !doober)
                    return;
                auto& subscriptions = self->_subscriptions;
                const auto found = std::find_if(subscriptions.begin(), subscriptions.end(),
                    [&](const auto& entry) { return entry.first.Get() == doober.Get(); });
                if (found != subscriptions.end()) {
                    doober->OnComplete.Unsubscribe(found->second);
                    subscriptions.erase(found);
                }
                doober->GetGameObject().SetActive(false);
            });
            _subscriptions.emplace_back(doober, token);
            // Earlier flights start DelayBetweenAnimate apart without being awaited, so they can
            // overlap. They all last _collectTime, so the one started last also ends last and is
            // the one to wait for.
            if (i + 1 == launched) {
                engine::Routine last = doober->Animate();
                co_await std::move(last);
            } else {
                StartCoroutine(doober->Animate());
                co_await engine::WaitForSeconds {DelayBetweenAnimate};
            }
        }
    }
    // ForceStop dispatches its own completion, so a pass it overtook must not add a second one.
    if (self && run == _runs)
        DispatchCompletion();
}

// Brings the copies back hidden to the step's centre, whatever phase they were in. Subscriptions
// go first, so nothing triggered by resetting a doober can reach a collect handler.
void DooberSequenceable::Home()
{
    for (const auto& entry : _subscriptions)
        if (auto* doober = entry.first.Get())
            doober->OnComplete.Unsubscribe(entry.second);
    _subscriptions.clear();
    // Walks a copy of the list, so a change to Sequenceables during the loop cannot invalidate the
    // iteration.
    for (const auto& child : std::vector(Sequenceables)) {
        auto* step = child.Get();
        if (!step)
            continue;
        auto& object = step->GetGameObject();
        // The position tween may have moved the doober under the hierarchy's root, so it must be a
        // child of this step again before the zero anchored position below means the step's
        // centre.
        TransformExtensions::SetParentKeepingWorldPosition(object, &GetGameObject());
        if (auto* rect = uikit::RectTransform::Of(object)) {
            rect->SetAnchoredPosition({0, 0});
            rect->SetLocalScale({1, 1, 1});
        }
        step->Reset();
        object.SetActive(false);
    }
    SequenceableSequence::Reset();
}

void DooberSequenceable::Reset()
{
    Home();
}

void DooberSequenceable::ForceStop()
{
    // The running pass ends here too: left running it would fly the doobers again after they went home.
    // Every routine of the step goes: the pass and the doobers' own flights it started.
    ++_runs;
    // Stopping comes before Home, so no flight is still moving a doober while it is put back.
    StopAllCoroutines();
    Home();
    // Dispatched last, once the doobers are hidden, and also when no pass was running.
    DispatchCompletion();
}

// --- the layouts ---

namespace DooberTemplates {

std::shared_ptr<const engine::TemplateAsset> DooberTemplate()
{
    // Made on the first call and shared by later ones.
    static const auto asset
        = std::make_shared<const engine::TemplateAsset>("Doober", [](engine::World& world, engine::GameObject& root) {
              auto& rect = root.AddComponent<uikit::RectTransform>();
              rect.SetSizeDelta({48, 48});
              root.AddComponent<uikit::CanvasGroup>();
              auto& icon = scenes::AddRect(world, root, "Icon", scenes::Stretch());
              icon.AddComponent<uikit::Image>().SetPreserveAspect(true);
              auto& position = root.AddComponent<TweenPosition>();
              // The burst points are in the space of the hierarchy's root, where the doobers fly.
              position._parentToUIRoot = true;
              root.AddComponent<TweenScale>();
              auto& rotation = root.AddComponent<TweenRandomRotation>();
              rotation.MinimumRotation = -35;
              rotation.MaximumRotation = 35;
              root.AddComponent<TweenCanvasGroupAlphaInterpolated>();
              // Added after the icon and the four tweens, because its Awake looks them up.
              root.AddComponent<DooberTween>();
          });
    return asset;
}

DooberSequenceable& BuildDooberBurst(engine::World& world, engine::GameObject& parent, engine::Vector2 position,
    std::int32_t maxDoobers, engine::Vector2 dooberSize)
{
    auto& object = scenes::AddRect(world, parent, "DooberBurst", scenes::Centered(10, 10, position.X, position.Y));
    // Inactive while the fields are set: Awake reads the template, the maximum and the default
    // size, so they must be in place before the object is activated below and the copies are made.
    object.SetActive(false);
    auto& burst = object.AddComponent<DooberSequenceable>();
    burst._dooberTemplate = DooberTemplate();
    burst._maxDoobers = maxDoobers;
    // A size other than {0, 0} keeps Awake from taking the first copy's size. It reaches the
    // copies only through SetDooberSprite, which resizes them.
    burst._defaultDooberSize = dooberSize;
    burst.UseDelayBetweenAnimate = true;
    burst.DelayBetweenAnimate = 0.1F;
    object.SetActive(true);
    return burst;
}

} // namespace DooberTemplates

} // namespace ruvo::ui
