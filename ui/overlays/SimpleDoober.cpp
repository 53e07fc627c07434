/*
 * Flies a copy of a picture from its place to a target found by id. Targets enter their rectangles
 * in the manager, which is reached through the service locator and so must be awake before a
 * target starts. A trigger leads to PlayAnimation, which runs Fly as an application coroutine. Fly
 * finds the target, prepares the copy, moves it frame by frame and leaves the restoring to
 * EndFlight, which also announces the end. The copy is kept for the next flight, and a doober has
 * at most one flight at a time.
 */
#include "ui/overlays/SimpleDoober.h"

#include "core/common/CommonServiceFactory.h"
#include "core/wire/Guid.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/widgets/GradientEffects.h"
#include "ui/widgets/RenderHelpers.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

// Taken from the world rectangle, so the pivot does not matter: x 100 with width 40 gives 120.
engine::Vector2 Centre(const uikit::RectTransform& rect)
{
    const uikit::Rect world = RectTransformExtensions::GetWorldRect(rect);
    return {world.X + world.Width / 2, world.Y + world.Height / 2};
}

} // namespace

// --- SimpleDooberManager ---

void SimpleDooberManager::Awake()
{
    // The pointer has an empty owner and never deletes the component. The locator therefore does
    // not keep the manager alive, and OnDestroy has to take it out.
    CommonServiceFactory::Register<SimpleDooberManager>(
        std::shared_ptr<SimpleDooberManager>(std::shared_ptr<void>(), this));
}

void SimpleDooberManager::OnDestroy()
{
    // Leaves the entry alone if another manager has registered in the meantime.
    if (CommonServiceFactory::GetServiceIfExists<SimpleDooberManager>() == this)
        CommonServiceFactory::Unregister<SimpleDooberManager>();
}

void SimpleDooberManager::RegisterDooberTarget(const std::string& id, uikit::RectTransform* target)
{
    if (!target) {
        engine::Console::LogError("Tried to register null doober target with id " + id);
        return;
    }
    // A duplicate id is reported, but the newer target still takes the entry.
    if (_targets.contains(id))
        engine::Console::LogError("Doober target with id " + id + " is already registered");
    _targets[id] = engine::Handle<uikit::RectTransform>(target);
}

// An entry that a later target has taken over stays, because the earlier target no longer matches
// it.
void SimpleDooberManager::UnregisterDooberTarget(const std::string& id, uikit::RectTransform* target)
{
    const auto found = _targets.find(id);
    // A destroyed target reads as none, so its own unregistering (from its destruction) still finds it.
    if (found != _targets.end() && (found->second.Get() == target || !found->second))
        _targets.erase(found);
}

// Logs an error for an unknown or destroyed target; DooberTargetExists answers the same question
// silently and suits repeated polling.
uikit::RectTransform* SimpleDooberManager::GetDooberTarget(const std::string& id) const
{
    const auto found = _targets.find(id);
    if (found == _targets.end() || !found->second) {
        engine::Console::LogError("Tried to get doober target with id " + id + " but it was not found.");
        return nullptr;
    }
    return found->second.Get();
}

bool SimpleDooberManager::DooberTargetExists(const std::string& id) const
{
    const auto found = _targets.find(id);
    return found != _targets.end() && found->second;
}

// --- SimpleDooberTarget ---

void SimpleDooberTarget::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(SimpleDooberTarget)))
        return;
    registry.Define<SimpleDooberTarget, engine::Reflectable>("SimpleDooberTarget")
        .Creatable()
        .Setting("id", &SimpleDooberTarget::id);
}

// Only changes the field. Start registers under the id held at that moment, so a new id has to be
// set before it.
void SimpleDooberTarget::GenerateId()
{
    id = Guid::NewGuid().ToString();
}

void SimpleDooberTarget::Start()
{
    if (id.empty()) {
        engine::Console::LogError("Simple doober target has no id set");
        return;
    }
    auto* manager = CommonServiceFactory::GetServiceIfExists<SimpleDooberManager>();
    if (!manager) {
        engine::Console::LogError("Simple doober target " + id + " finds no doober manager");
        return;
    }
    manager->RegisterDooberTarget(id, uikit::RectTransform::Of(GetGameObject()));
    // Stays false when the id or the manager was missing, and OnDestroy then has nothing to undo.
    _registered = true;
}

void SimpleDooberTarget::OnDestroy()
{
    if (!_registered)
        return;
    // The manager may already be gone, for example when both are destroyed together.
    if (auto* manager = CommonServiceFactory::GetServiceIfExists<SimpleDooberManager>())
        manager->UnregisterDooberTarget(id, uikit::RectTransform::Of(GetGameObject()));
}

// --- SimpleDoober ---

void SimpleDoober::Register(engine::TypeRegistry& registry)
{
    // Makes repeated calls harmless; OverlayTypes relies on this and does no lookup of its own.
    if (registry.Find(typeid(SimpleDoober)))
        return;
    using D = SimpleDoober;
    registry.Define<D, engine::Reflectable>("SimpleDoober")
        .Creatable()
        .Setting("_dooberTargetId", &D::_dooberTargetId)
        .Setting("_duration", &D::_duration)
        .Setting("_autoHandleSourceImage", &D::_autoHandleSourceImage)
        .Setting("_keepSourceImageShownAtEnd", &D::_keepSourceImageShownAtEnd)
        .Setting("_autoHandleTargetImage", &D::_autoHandleTargetImage)
        .Setting("_blockInput", &D::_blockInput)
        .Setting("_useBezier", &D::_useBezier)
        .Setting("_bezierOffset", &D::_bezierOffset)
        .Setting("_positionCurve", &D::_positionCurve)
        .Setting("_useSeparateCurves", &D::_useSeparateCurves)
        .Setting("_xPositionCurve", &D::_xPositionCurve)
        .Setting("_yPositionCurve", &D::_yPositionCurve)
        .Setting("_scaleCurve", &D::_scaleCurve)
        .Setting("_useOwnCanvas", &D::_useOwnCanvas)
        .Setting("_sortingOrder", &D::_sortingOrder)
        .Setting("_sortingLayerName", &D::_sortingLayerName)
        .Setting("_animateWhenInactive", &D::_animateWhenInactive)
        .Setting("_waitForTargetToExist", &D::_waitForTargetToExist)
        .Setting("_copyPivot", &D::_copyPivot);
}

void SimpleDoober::Awake()
{
    FindSource();
}

// An Image is preferred, then a RawImage, then another kind of Graphic. The last can be hidden and
// shown, but PrepareCopy cannot reproduce it and logs an error.
void SimpleDoober::FindSource()
{
    _sourceRect = uikit::RectTransform::Of(GetGameObject());
    if (auto* image = GetGameObject().GetComponent<uikit::Image>())
        _sourceGraphic = image;
    else if (auto* raw = GetGameObject().GetComponent<uikit::RawImage>())
        _sourceGraphic = raw;
    else
        _sourceGraphic = GetGameObject().GetComponent<uikit::Graphic>();
}

// Null before the first flight. Between flights it returns the inactive copy, so a result does not
// mean that something is flying.
engine::GameObject* SimpleDoober::FlyingCopy() const
{
    return _copy.Get();
}

void SimpleDoober::PlayAnimation(const std::string& targetId)
{
    if (!GetGameObject().ActiveInHierarchy() && !_animateWhenInactive)
        return;
    // Both are needed: _flight already runs while Fly waits for its target, whereas _animating is
    // set only once the target is found.
    if (_flight.IsRunning() || _animating)
        return;
    // A source that has never been active has not woken yet.
    if (!_sourceRect)
        FindSource();
    // The id replaces the configured one for good, so later calls without an id fly to this target
    // too.
    if (!targetId.empty())
        _dooberTargetId = targetId;
    // Runs on the application rather than on this object, so the flight can outlast it; hence the
    // handle instead of a plain pointer.
    _flight = TandriApplication::StartApplicationCoroutine(Fly(engine::Handle<SimpleDoober>(this)), "SimpleDoober");
}

engine::Vector2 SimpleDoober::PathPoint(float u, engine::Vector2 start, engine::Vector2 end) const
{
    // The clamp keeps the copy from shooting past either end. The separate x and y curves in Fly
    // are not clamped.
    const float v = std::clamp(_positionCurve.Evaluate(u), 0.0f, 1.0f);
    if (!_useBezier)
        return {start.X + (end.X - start.X) * v, start.Y + (end.Y - start.Y) * v};
    // A quadratic curve whose control point is the midpoint plus the offset. From (0, 0) to (100,
    // 0) with offset (0, 50) the control is (50, 50), and v = 0.5 gives (50, 25): the path bends
    // by half the offset.
    const engine::Vector2 control {(start.X + end.X) / 2 + _bezierOffset.X, (start.Y + end.Y) / 2 + _bezierOffset.Y};
    const float a = (1 - v) * (1 - v), b = 2 * v * (1 - v), c = v * v;
    return {a * start.X + b * control.X + c * end.X, a * start.Y + b * control.Y + c * end.Y};
}

uikit::Canvas* SimpleDoober::OutermostCanvas() const
{
    const auto canvases = GetGameObject().GetComponentsInParent<uikit::Canvas>(true);
    // The list runs from this object upwards, so the last entry is the outermost canvas.
    if (!canvases.empty())
        return canvases.back();
    const auto* root = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    return root ? root->RootCanvas() : nullptr;
}

// Checks the handle again after each wait, as the doober may have been destroyed meanwhile. The
// early exits come before anything is hidden or blocked, so they leave nothing to restore.
engine::Routine SimpleDoober::Fly(engine::Handle<SimpleDoober> self)
{
    if (!self)
        co_return;
    if (self->_waitForTargetToExist) {
        const auto known = [self] {
            if (!self)
                return true;
            const auto* manager = CommonServiceFactory::GetServiceIfExists<SimpleDooberManager>();
            return manager && manager->DooberTargetExists(self->_dooberTargetId);
        };
        co_await engine::WaitUntil(known);
        if (!self)
            co_return;
    }
    auto* manager = CommonServiceFactory::GetServiceIfExists<SimpleDooberManager>();
    if (!manager) {
        engine::Console::LogError("A simple doober flies nowhere: there is no doober manager");
        co_return;
    }
    // Kept as a handle because the target can be destroyed during the flight, which ends the loop
    // below.
    engine::Handle<uikit::RectTransform> target(manager->GetDooberTarget(self->_dooberTargetId));
    if (!target)
        co_return;

    SimpleDoober& doober = *self;
    // EndFlight shows the graphic again under the same setting.
    if (doober._autoHandleTargetImage) {
        if (auto* graphic = target->GetGameObject().GetComponent<uikit::Graphic>())
            graphic->SetEnabled(false);
        else
            engine::Console::LogWarning(
                "Graphic could not be found on target transform with ID: " + doober._dooberTargetId);
    }
    doober._animating = true;
    if (doober._blockInput)
        IndeterminateOperation::Start(doober._operation, "", true);
    doober.PrepareCopy();

    // The start is fixed at take-off, while the end is read anew each frame, so the copy follows a
    // moving target.
    const engine::Vector2 start = doober._sourceRect ? Centre(*doober._sourceRect) : engine::Vector2 {0, 0};
    const float depth = doober._sourceRect ? doober._sourceRect->Position().Z : 0.0f;
    if (doober._autoHandleSourceImage)
        if (auto* graphic = doober._sourceGraphic.Get())
            graphic->SetEnabled(false);

    double t = 0;
    // A duration of 0 skips the loop, which also avoids dividing by it. With a duration of 1 and
    // steps of 0.25, u takes the values 0, 0.25, 0.5 and 0.75, and the flight ends when t reaches
    // 1.
    while (self && target && t < self->_duration) {
        SimpleDoober& flying = *self;
        const engine::Vector2 end = Centre(*target);
        const float u = static_cast<float>(t / flying._duration);
        engine::Vector2 point;
        if (flying._useSeparateCurves)
            point = {start.X + (end.X - start.X) * flying._xPositionCurve.Evaluate(u),
                start.Y + (end.Y - start.Y) * flying._yPositionCurve.Evaluate(u)};
        else
            point = flying.PathPoint(u, start, end);
        // If the copy was destroyed on the way, the time still runs out and EndFlight still
        // follows.
        if (auto* rect = flying._copyRect.Get()) {
            TransformExtensions::SetWorldPosition(*rect, {point.X, point.Y, depth});
            const float s = flying._scaleCurve.Evaluate(u);
            rect->SetLocalScale({s, s, 1});
        }
        co_await engine::WaitForNextFrame {};
        if (!self)
            co_return;
        t += self->GetWorld().GetTime().SmoothDeltaTime();
    }
    // The target is null here if it was destroyed in flight; the doober's own state is restored
    // all the same.
    if (self)
        self->EndFlight(target.Get());
}

// Builds the copy on the first flight, or again if it was destroyed. The look, scale, rotation and
// size are taken from the source each time, so changes made since the last flight show.
void SimpleDoober::PrepareCopy()
{
    auto& world = GetWorld();
    if (!_copy) {
        auto& copy = world.CreateGameObject("SimpleDoober_" + GetGameObject().Name() + "_" + _dooberTargetId);
        _copy = copy;
        _copyRect = &copy.AddComponent<uikit::RectTransform>();
        auto* source = _sourceGraphic.Get();
        if (dynamic_cast<uikit::Image*>(source))
            _copyGraphic = &copy.AddComponent<uikit::Image>();
        else if (dynamic_cast<uikit::RawImage*>(source))
            _copyGraphic = &copy.AddComponent<uikit::RawImage>();
        else
            engine::Console::LogError("_sourceGraphic is neither an Image nor a RawImage");
        // Added only when the copy is built, so a reused copy does not gather more trails.
        if (_particleTrail)
            _particleTrail->Instantiate(world, &copy).SetActive(true);
    }
    auto& copy = *_copy;
    auto* source = _sourceGraphic.Get();
    // The copy keeps the kind of graphic it was built with, so both sides have to match before the
    // cast.
    if (auto* image = dynamic_cast<uikit::Image*>(_copyGraphic.Get()); image && dynamic_cast<uikit::Image*>(source)) {
        const auto& from = static_cast<uikit::Image&>(*source);
        image->SetSprite(from.GetSprite());
        image->SetMaterial(from.GetMaterial());
        image->SetColor(from.GetColor());
        image->SetPreserveAspect(from.GetPreserveAspect());
    } else if (auto* raw = dynamic_cast<uikit::RawImage*>(_copyGraphic.Get());
               raw && dynamic_cast<uikit::RawImage*>(source)) {
        const auto& from = static_cast<uikit::RawImage&>(*source);
        raw->SetTexture(from.GetTexture());
        raw->SetMaterial(from.GetMaterial());
        raw->SetColor(from.GetColor());
    } else {
        engine::Console::LogError("Simple doober is using Graphic that is either not an Image or RawImage.");
    }
    if (const auto* gradient = GetGameObject().GetComponent<UIVerticalGradientEffect>()) {
        auto* own = copy.GetComponent<UIVerticalGradientEffect>();
        if (!own)
            own = &copy.AddComponent<UIVerticalGradientEffect>();
        own->Copy(*gradient);
    }
    auto& rect = *_copyRect;
    if (auto* sourceRect = _sourceRect.Get()) {
        if (_copyPivot)
            rect.SetPivot(sourceRect->Pivot());
        rect.SetLocalScale(sourceRect->LocalScale());
        rect.SetLocalRotation(sourceRect->LocalRotation());
    }
    // Comes before the sizing, since the size that anchors produce depends on the parent's
    // rectangle. Without a canvas the copy keeps its present parent.
    if (auto* canvas = OutermostCanvas())
        copy.SetParent(&canvas->GetGameObject());
    if (auto* sourceRect = _sourceRect.Get()) {
        const uikit::Rect size = sourceRect->GetRect();
        rect.SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, size.Width);
        rect.SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Vertical, size.Height);
    }
    copy.SetActive(true);
    // The last sibling is drawn over the others.
    copy.SetAsLastSibling();
    // The copy gets its canvas once, so later changes to the sorting settings do not reach it.
    if (_useOwnCanvas && !_copyCanvas) {
        auto& canvas = copy.AddComponent<uikit::Canvas>();
        canvas.OverrideSorting = true;
        canvas.SortingLayerName = _sortingLayerName.empty() ? std::string("Default") : _sortingLayerName;
        canvas.SortingOrder = _sortingOrder;
        _copyCanvas = &canvas;
    }
}

void SimpleDoober::EndFlight(uikit::RectTransform* target)
{
    if (auto* copy = _copy.Get()) {
        copy->SetActive(false);
        // Back under the doober, the idle copy no longer stays in the canvas it flew through.
        copy->SetParent(&GetGameObject());
    }
    _animating = false;
    // Without _keepSourceImageShownAtEnd the source stays hidden after the flight.
    if (_autoHandleSourceImage && _keepSourceImageShownAtEnd)
        if (auto* graphic = _sourceGraphic.Get())
            graphic->SetEnabled(true);
    if (_autoHandleTargetImage && target)
        if (auto* graphic = target->GetGameObject().GetComponent<uikit::Graphic>())
            graphic->SetEnabled(true);
    // Raised after the images are restored and _animating is cleared, so a handler finds the
    // flight's visible effects finished.
    DomainEvents::Raise(SimpleDooberAnimationFinishedEvent {_dooberTargetId});
    IndeterminateOperation::End(_operation);
    _flight = {};
}

// Stops a flight midway without raising the finished event. The operation is ended here because
// the stopped coroutine no longer reaches EndFlight.
void SimpleDoober::OnDestroy()
{
    IndeterminateOperation::End(_operation);
    if (_flight.IsRunning())
        TandriApplication::StopApplicationCoroutine(_flight, "SimpleDoober");
    _flight = {};
    _animating = false;
    // In flight the copy hangs under a canvas and would not go away with this object.
    if (auto* copy = _copy.Get())
        GetWorld().Destroy(copy);
}

// --- SimpleDooberTriggerBinding ---

void SimpleDooberTriggerBinding::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(SimpleDooberTriggerBinding)))
        return;
    // The base is added first because Define below refers to it.
    if (!registry.Find(typeid(TriggerBinding)))
        TriggerBinding::Register(registry);
    registry.Define<SimpleDooberTriggerBinding, TriggerBinding>("SimpleDooberTriggerBinding").Creatable();
}

void SimpleDooberTriggerBinding::Awake()
{
    TriggerBinding::Awake();
    // Looks only on its own object; if there is no doober there, a trigger does nothing.
    _doober = GetGameObject().GetComponent<SimpleDoober>();
}

// The payload is ignored and no target id is passed, so the doober flies to the target it already
// holds.
void SimpleDooberTriggerBinding::OnTriggerRaised(const engine::Value&)
{
    if (auto* doober = _doober.Get())
        doober->PlayAnimation();
}

} // namespace ruvo::ui
