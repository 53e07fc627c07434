/*
 * Shows bouncing arrows at interface elements and recycles them through instance pools. A bound
 * value reaches PointAtTargetBinding, which asks the manager to create or remove a pointer by id.
 * Creating takes an instance from the template's pool, places it on the shared layer, activates it
 * and calls Begin. Removing forgets the id first, then either returns the instance at once or lets
 * Finish fade it out and return it from a callback. Reset runs before each return, so that the
 * next user finds the arrow at rest.
 */
#include "ui/widgets/PointAtTarget.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/widgets/TransformExtensions.h"
#include "ui/widgets/TweenAnimatable.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("PointAtTarget");
}

engine::Vector3 Plus(engine::Vector3 a, engine::Vector3 b)
{
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

// Climbs from the element to the root, putting each parent's rotation on the left. Quaternion
// products do not commute, so swapping the operands would give a different result for nested
// rotations.
uikit::Quaternion WorldRotation(const uikit::Transform& transform)
{
    uikit::Quaternion rotation = transform.LocalRotation();
    for (auto* parent = transform.ParentTransform(); parent; parent = parent->ParentTransform())
        rotation = parent->LocalRotation() * rotation;
    return rotation;
}

// The moving part's height in world units.
float WorldHeight(const uikit::RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    // The absolute value keeps the height positive for a rectangle that is turned upside down.
    return std::abs(corners[1].Y - corners[0].Y);
}

} // namespace

// --- PointAtTargetPointer

void PointAtTargetPointer::Register(engine::TypeRegistry& registry)
{
    using P = PointAtTargetPointer;
    registry.Define<P, engine::Reflectable>("PointAtTargetPointer")
        .Creatable()
        .Setting("_animateTransform", &P::_animateTransform)
        .Setting("_tweenIn", &P::_tweenIn)
        .Setting("_tweenOut", &P::_tweenOut)
        .Setting("_upArrow", &P::_upArrow)
        .Setting("_downArrow", &P::_downArrow);
}

void PointAtTargetPointer::Awake()
{
    // The rest position is read once, before any bounce has moved the part. Bounce measures its
    // offsets from it and Reset restores it.
    if (auto* moving = _animateTransform.Get())
        _origAnchorPos = moving->AnchoredPosition();
    if (auto* tween = _tweenIn.Get())
        _image = engine::Handle<uikit::Image>(tween->GetGameObject().GetComponent<uikit::Image>());
}

TweenAnimatable* PointAtTargetPointer::TweenIn() const
{
    // The handle can hold any component, so the cast gives null for an empty handle as well as for
    // another component type. Callers treat null as having no fade.
    return dynamic_cast<TweenAnimatable*>(_tweenIn.Get());
}

TweenAnimatable* PointAtTargetPointer::TweenOut() const
{
    return dynamic_cast<TweenAnimatable*>(_tweenOut.Get());
}

void PointAtTargetPointer::ShowArrow(bool up)
{
    if (auto* arrow = _upArrow.Get())
        arrow->SetActive(up);
    if (auto* arrow = _downArrow.Get())
        arrow->SetActive(!up);
}

void PointAtTargetPointer::Begin(std::shared_ptr<const PointAtTargetConfig> config, bool up)
{
    if (!GetGameObject().ActiveInHierarchy()) {
        Log()->Warn("Cannot start the pointer's bounce: the pointer is not active in the scene");
        return;
    }
    // Set before the coroutine starts, because Bounce ends at once without a configuration.
    _config = std::move(config);
    ShowArrow(up);
    _movements = 0;
    // Two bounces running together would both write the anchored position each frame.
    if (_moveCoroutine.IsRunning())
        StopCoroutine(_moveCoroutine);
    _moveCoroutine = StartCoroutine(Bounce());
    if (auto* fadeIn = TweenIn())
        fadeIn->StartTween();
}

engine::Routine PointAtTargetPointer::Bounce()
{
    auto* moving = _animateTransform.Get();
    if (!moving || !_config)
        co_return;
    const engine::Vector2 rest = _origAnchorPos;
    // Anchored positions are two-dimensional, so the z part of the bounce amount is not used.
    const engine::Vector2 full {rest.X + _config->BounceAmount().X, rest.Y + _config->BounceAmount().Y};
    const float duration = _config->BounceDurationSeconds();
    const bool forever = _config->NumBounces() < 0;
    // One bounce is two movements, out and back: 3 bounces give 6 movements, 0 gives none, and a
    // negative count ignores this number and runs until stopped.
    const int movements = forever ? 0 : _config->NumBounces() * 2;
    bool forward = true;
    for (int done = 0; forever || done < movements; ++done) {
        // The time left is reduced after the wait, by the new frame's delta. With a duration of
        // 0.8 and 0.6 left, t is 1 - 0.75 = 0.25 on the way out and 0.75 on the way back.
        for (double remaining = duration; remaining > 0; remaining -= GetWorld().GetTime().DeltaTime()) {
            float t = duration > 0 ? std::clamp(1.0f - static_cast<float>(remaining) / duration, 0.0f, 1.0f) : 1.0f;
            if (!forward)
                t = 1 - t;
            const float eased = _config->BounceCurve().Evaluate(t);
            // The handle is read again each frame because the part may have been destroyed during
            // the wait.
            if (auto* part = _animateTransform.Get())
                part->SetAnchoredPosition({rest.X + (full.X - rest.X) * eased, rest.Y + (full.Y - rest.Y) * eased});
            co_await engine::WaitForNextFrame {};
        }
        forward = !forward;
        ++_movements;
    }
}

void PointAtTargetPointer::Finish(std::function<void()> onFinish)
{
    // A fade-in that is still running would work against the fade-out on the same pointer. The
    // bounce is not stopped here and goes on during the fade until Reset.
    if (auto* fadeIn = TweenIn(); fadeIn && fadeIn->IsRunning())
        fadeIn->Interrupt();
    // Must start before the coroutine below, which takes a fade-out that is not running as
    // finished.
    if (auto* fadeOut = TweenOut())
        fadeOut->StartTween();
    if (_tweenOutCoroutine.IsRunning())
        StopCoroutine(_tweenOutCoroutine);
    _tweenOutCoroutine = StartCoroutine(FinishWhenFadedOut(std::move(onFinish)));
}

engine::Routine PointAtTargetPointer::FinishWhenFadedOut(std::function<void()> onFinish)
{
    // The fade-out starts running within the frame; it is over once it no longer runs.
    while (auto* fadeOut = TweenOut()) {
        // Without a fade-out component the loop is never entered and onFinish is called without
        // waiting.
        if (!fadeOut->IsRunning())
            break;
        co_await engine::WaitForNextFrame {};
    }
    if (onFinish)
        onFinish();
}

void PointAtTargetPointer::Reset()
{
    // The coroutines are stopped before the part is moved back; a bounce left running would
    // overwrite the rest position on its next frame.
    if (_moveCoroutine.IsRunning())
        StopCoroutine(_moveCoroutine);
    if (_tweenOutCoroutine.IsRunning())
        StopCoroutine(_tweenOutCoroutine);
    _moveCoroutine = {};
    _tweenOutCoroutine = {};
    if (auto* fadeIn = TweenIn())
        fadeIn->ResetTween();
    if (auto* fadeOut = TweenOut())
        fadeOut->ResetTween();
    if (auto* moving = _animateTransform.Get())
        moving->SetAnchoredPosition(_origAnchorPos);
}

// --- PointAtTargetManager

void PointAtTargetManager::Awake()
{
    // The shared_ptr is built from an empty owner, so it points at this component without owning
    // it and never deletes it. The locator entry therefore has to be removed in OnDestroy.
    CommonServiceFactory::Register<PointAtTargetManager>(
        std::shared_ptr<PointAtTargetManager>(std::shared_ptr<void>(), this));
}

void PointAtTargetManager::OnDestroy()
{
    // Another manager may have registered since, and its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<PointAtTargetManager>() == this)
        CommonServiceFactory::Unregister<PointAtTargetManager>();
}

// Creates the layer on first use and keeps only a handle, so a layer that has been destroyed is
// replaced at the next request.
engine::GameObject& PointAtTargetManager::PointerLayer()
{
    if (auto* layer = _layer.Get())
        return *layer;
    // The singletons' object draws nothing: the pointers need a canvas to be seen.
    auto& layer = GetWorld().CreateGameObject("Pointers", &GetGameObject());
    layer.AddComponent<uikit::RectTransform>();
    auto& canvas = layer.AddComponent<uikit::Canvas>();
    canvas.SortingOrder = PointerSortingOrder;
    canvas.UpdateRootRect();
    _layer = engine::Handle<engine::GameObject>(&layer);
    return layer;
}

bool PointAtTargetManager::IsUpsideDown(const uikit::Transform& target)
{
    // 180 degrees about z is the quaternion (0, 0, +-1, 0).
    const auto rotation = WorldRotation(target);
    // Both signs of z describe the same half turn. A quarter turn, about (0, 0, 0.707, 0.707),
    // fails on W; the tolerance admits only about 0.1 degrees around 180.
    constexpr float tolerance = 1e-3f;
    return std::abs(rotation.X) < tolerance && std::abs(rotation.Y) < tolerance && std::abs(rotation.W) < tolerance
        && std::abs(std::abs(rotation.Z) - 1) < tolerance;
}

// Null means either that the id is unknown or that its pointer object has been destroyed while the
// entry remains.
PointAtTargetPointer* PointAtTargetManager::Pointer(const std::string& id) const
{
    const auto found = _pointers.find(id);
    return found == _pointers.end() ? nullptr : found->second.Pointer.Get();
}

void PointAtTargetManager::CreatePointer(const std::string& id, uikit::RectTransform* target,
    std::shared_ptr<const PointAtTargetConfig> config, engine::Vector3 posOffset)
{
    // A live id keeps its present pointer, even if the new call names another target or
    // configuration.
    if (_pointers.count(id) || !target || !config || !config->Prefab())
        return;
    // The key is the template's instance id, so configurations that share a template share a pool.
    auto& pool = SceneObjectInstancePool::GetPool(
        "PointerPool" + std::to_string(config->Prefab()->InstanceId()), config->Prefab(), false, false);
    auto lease = pool.GetWithCachedViewModel(nullptr, -1);
    auto* pointer = lease.Instance ? lease.Instance->GetComponent<PointAtTargetPointer>() : nullptr;
    if (!pointer) {
        Log()->Warn("The pointer template " + config->Prefab()->Name() + " has no PointAtTargetPointer");
        // An instance without the component still came from the pool and has to go back before
        // leaving.
        if (lease.Instance)
            pool.Return(*lease.Instance, true);
        return;
    }
    const bool upsideDown = IsUpsideDown(*target);
    // An upside-down target needs the arrow above it, so the pointer is raised by the moving
    // part's own height: a part 50 world units high adds 50 to y.
    float lift = 0;
    if (upsideDown)
        if (auto* moving = pointer->AnimateTransform())
            lift = WorldHeight(*moving);
    auto& object = pointer->GetGameObject();
    // Parented first, then positioned in world space, so the layer's own transform does not shift
    // the final place.
    TransformExtensions::SetParentKeepingWorldPosition(object, &PointerLayer());
    if (auto* transform = uikit::Transform::Of(object))
        TransformExtensions::SetWorldPosition(*transform, Plus(Plus(target->Position(), posOffset), {0, lift, 0}));
    // Activation has to come before Begin, which refuses to start on an inactive pointer.
    object.SetActive(true);
    pointer->Begin(std::move(config), !upsideDown);
    _pointers[id] = {engine::Handle<PointAtTargetPointer>(pointer), &pool};
}

// Static and given a handle because it may run from a callback after the fade, when the pointer
// can already be gone. It uses nothing of the manager.
void PointAtTargetManager::ReturnToPool(engine::Handle<PointAtTargetPointer> pointer, SceneObjectInstancePool* pool)
{
    auto* live = pointer.Get();
    if (!live)
        return;
    live->Reset();
    live->GetGameObject().SetActive(false);
    if (pool)
        pool->Return(live->GetGameObject(), true);
}

void PointAtTargetManager::RemovePointer(const std::string& id, bool finishInstantly)
{
    const auto found = _pointers.find(id);
    if (found == _pointers.end())
        return;
    // Copied, since erasing the map element would leave a reference dangling; the callback below
    // keeps its own copy too.
    const PooledPointer entry = found->second;
    // The id is free at once: a new pointer may take it while this one fades out.
    _pointers.erase(found);
    auto* pointer = entry.Pointer.Get();
    if (!pointer)
        return;
    if (finishInstantly) {
        ReturnToPool(entry.Pointer, entry.Pool);
        return;
    }
    pointer->Finish([entry] { ReturnToPool(entry.Pointer, entry.Pool); });
}

// --- PointAtTargetBinding

void PointAtTargetBinding::Register(engine::TypeRegistry& registry)
{
    using B = PointAtTargetBinding;
    registry.Define<B, PropertyBinding>("PointAtTargetBinding")
        .Creatable()
        .Setting("_pointerId", &B::_pointerId)
        .Setting("_onlyTriggerWhenActive", &B::_onlyTriggerWhenActive)
        .Setting("_removePointerInstantly", &B::_removePointerInstantly);
}

uikit::RectTransform* PointAtTargetBinding::OwnRect()
{
    // The handle is filled on first use and looked up again whenever it is empty.
    if (!_rectTf)
        _rectTf = engine::Handle<uikit::RectTransform>(GetComponent<uikit::RectTransform>());
    return _rectTf.Get();
}

void PointAtTargetBinding::ReceiveValue(const engine::Value& value)
{
    auto* manager = CommonServiceFactory::GetServiceIfExists<PointAtTargetManager>();
    if (!manager)
        return;
    const auto* on = value.TryGet<bool>();
    // A value that is not a bool counts as off. With _onlyTriggerWhenActive set, a true value
    // received while inactive or disabled also takes the removal path.
    const bool show = on && *on && (!_onlyTriggerWhenActive || (GetGameObject().ActiveInHierarchy() && Enabled()));
    if (show)
        manager->CreatePointer(_pointerId, OwnRect(), _config);
    else
        manager->RemovePointer(_pointerId, _removePointerInstantly);
}

void PointAtTargetBinding::OnDestroy()
{
    // No further value will arrive to take the pointer down, so the binding removes it here; the
    // manager itself may already be gone.
    if (auto* manager = CommonServiceFactory::GetServiceIfExists<PointAtTargetManager>())
        manager->RemovePointer(_pointerId, _removePointerInstantly);
    PropertyBinding::OnDestroy();
}

} // namespace ruvo::ui
