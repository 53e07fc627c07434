/*
 * Small scene components that share no state with one another: two fades run as coroutines from
 * OnEnable, a follower and a spinner work frame by frame, two setters write to a scroll rect or a
 * particle system, and three grabbers look a transform up. The follower and the spinner remember
 * the previous frame's position or pointer and measure the next step from it. Register, at the
 * end, publishes the types and their settings by name.
 */
#include "ui/widgets/FadesAndGrabbers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {
constexpr float FullyFadedIn = 0.999f;

float FrameTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}
} // namespace

// --- FadeInOnEnable ---

void FadeInOnEnable::OnEnable()
{
    StartCoroutine(FadeIn());
}

// SmoothDamp carries its speed in rate from one frame to the next, so alpha and rate both live
// across the co_await. The colour is read once before the loop, so a colour set on the graphic by
// other code during the fade is overwritten on the next frame.
engine::Routine FadeInOnEnable::FadeIn()
{
    auto* graphic = GetComponent<uikit::Graphic>();
    if (!graphic)
        co_return;
    float alpha = 0, rate = 0;
    uikit::Color colour = graphic->GetColor();
    colour.A = alpha;
    // The smoothing only nears 1; within a thousandth (no visible difference at byte precision) the fade is done,
    // so the routine ends instead of rewriting the colour every frame.
    while (alpha < FullyFadedIn) {
        alpha = engine::SmoothDamp(alpha, 1.0f, rate, _fadeInSeconds, FrameTime(*this));
        colour.A = alpha;
        graphic->SetColor(colour);
        co_await engine::WaitForNextFrame();
    }
    // The loop can end anywhere from 0.999 up, so full opacity is set outright.
    colour.A = 1;
    graphic->SetColor(colour);
}

// --- GraphicFadeOut ---

void GraphicFadeOut::Awake()
{
    _graphic = GetComponent<uikit::Graphic>();
}

void GraphicFadeOut::OnEnable()
{
    StartCoroutine(FadeOut());
}

engine::Routine GraphicFadeOut::FadeOut()
{
    co_await engine::WaitForSeconds {timeBeforeFade};
    // The handle is resolved only after the wait, since the graphic may have been destroyed
    // meanwhile.
    if (uikit::Graphic* graphic = _graphic.Get())
        graphic->CrossFadeAlpha(0, fadeDuration, false);
}

// --- RectTransformAttraction ---

void RectTransformAttraction::Start()
{
    _thisTransform = uikit::RectTransform::Of(GetGameObject());
    const uikit::RectTransform* own = _thisTransform.Get();
    const uikit::RectTransform* followed = _parentTransform.Get();
    if (!own)
        return;
    const uikit::Vector3 position = own->Position();
    if (followed) {
        const uikit::Vector3 target = followed->Position();
        // The starting offset defines the rest position. With this transform at 120 and the
        // followed one at 100 the offset is 20, so once the followed one moves to 150 the rest
        // position is 170.
        _initialSeperation = {position.X - target.X, position.Y - target.Y};
    }
    _thisTransformPreviousFramePosition = {position.X, position.Y};
}

// Moves along one axis only, in a fixed order: restore last frame's place, step towards rest, then
// limit the distance. With rest at 170, last frame's place at 120, a velocity of 300 and a frame
// of 0.1 s, the step is 30 and gives 150; a maximum separation of 10 then lifts that to 160. It
// runs in LateUpdate, so moves made in this frame's Update calls are already in the positions it
// reads.
void RectTransformAttraction::LateUpdate()
{
    uikit::RectTransform* own = _thisTransform.Get();
    const uikit::RectTransform* followed = _parentTransform.Get();
    if (!own || !followed)
        return;
    const uikit::Vector3 target = followed->Position(), current = own->Position();
    const uikit::Vector2 rest {target.X + _initialSeperation.X, target.Y + _initialSeperation.Y};
    const uikit::Vector2 relative {current.X - rest.X, current.Y - rest.Y};
    const int axis = _isHorizontal ? 0 : 1;
    if (ScrollGeometry::At(relative, axis) == 0)
        return;
    // Back to where it stood last frame on the axis: a drag by its ancestors is undone, then it closes in.
    uikit::Vector2 limited {current.X, current.Y};
    float& along = ScrollGeometry::At(limited, axis);
    along = ScrollGeometry::At(_thisTransformPreviousFramePosition, axis);
    const float restAlong = ScrollGeometry::At(rest, axis);
    // The max and min below stop the step at rest: from 100 towards 90 with a step of 30 the
    // result is 90, not 70, so a long frame cannot overshoot and swing back.
    const float step = _attractionVelocity * FrameTime(*this);
    if (along > restAlong)
        along = std::max(restAlong, along - step);
    else if (along < restAlong)
        along = std::min(restAlong, along + step);
    const float maximum = _isHorizontal ? _maxXAxisSeperation : _maxYAxisSeperation;
    // The maximum must not be negative, because std::clamp needs a lower bound no greater than the
    // upper one.
    along = std::clamp(along, restAlong - maximum, restAlong + maximum);
    ScrollGeometry::SetWorldPosition(*own, {limited.X, limited.Y, 0});
    // Read back from the transform so that the next frame starts from where it really ended up.
    const uikit::Vector3 placed = own->Position();
    _thisTransformPreviousFramePosition = {placed.X, placed.Y};
}

// --- SwipeRotateObject ---

bool SwipeRotateObject::PressedInsideHitbox(uikit::Vector2 screen) const
{
    const engine::GameObject* hitbox = _rotateHitbox.Get();
    // Without a hitbox a press anywhere counts; a hitbox that has no RectTransform accepts none.
    if (!hitbox)
        return true;
    const uikit::RectTransform* rect = uikit::RectTransform::Of(*hitbox);
    return rect
        && uikit::RectTransformUtility::RectangleContainsScreenPoint(
            *rect, screen, shell::CameraManager::MainCamera(GetWorld()));
}

void SwipeRotateObject::Update()
{
    const auto input = TandriApplication::Instance()->GetInput();
    const bool down = input && input->IsPointerDown();
    const uikit::Vector2 pointer = input ? input->PointerPos() : uikit::Vector2 {0, 0};
    // The hitbox is tested only on the frame the pointer goes down. _isDragging then holds until
    // release, so a drag may leave the hitbox and still turn the object.
    if (down && !_wasDown)
        _isDragging = PressedInsideHitbox(pointer);
    // The press frame is left out because _lastPointer still dates from before the press, and the
    // difference could be a large jump. Neither branch runs on that frame, so the speed stays as
    // it was. A pointer held still gives a difference of zero and stops the spin.
    if (down && _isDragging && _wasDown) {
        const float dx = (pointer.X - _lastPointer.X) / PointerAxisPixels;
        const float dy = (pointer.Y - _lastPointer.Y) / PointerAxisPixels;
        _currentSpeed = {-dx, dy, 0};
    } else if (!(down && _isDragging)) {
        _isDragging = false;
        // Each frame without a drag keeps 1 - t of the speed: with _lerpSpeed 5 and a frame of
        // 0.02 s, t is 0.1 and a speed of 2 drops to 1.8. The clamp stops a long frame from
        // pushing t past 1, which would reverse the spin.
        const float t = std::clamp(FrameTime(*this) * _lerpSpeed, 0.0f, 1.0f);
        _currentSpeed = {_currentSpeed.X * (1 - t), _currentSpeed.Y * (1 - t), _currentSpeed.Z * (1 - t)};
    }
    _wasDown = down;
    _lastPointer = pointer;
    const float length = std::sqrt(
        _currentSpeed.X * _currentSpeed.X + _currentSpeed.Y * _currentSpeed.Y + _currentSpeed.Z * _currentSpeed.Z);
    // Scaling all three parts by one factor limits the speed but keeps its direction: with a
    // maximum of 5, (-6, 8, 0) has length 10 and becomes (-3, 4, 0). The second test keeps a zero
    // length out of the division.
    if (length > _maxSpinSpeed && length > 0) {
        const float k = _maxSpinSpeed / length;
        _currentSpeed = {_currentSpeed.X * k, _currentSpeed.Y * k, _currentSpeed.Z * k};
    }
    uikit::Transform* transform = uikit::Transform::Of(GetGameObject());
    if (!transform)
        return;
    // About the main camera's up and right axes (the world's without a camera).
    uikit::Vector3 up {0, 1, 0}, right {1, 0, 0};
    if (const uikit::Camera* camera = shell::CameraManager::MainCamera(GetWorld()))
        if (const uikit::Transform* eye = uikit::Transform::Of(camera->GetGameObject())) {
            up = eye->LocalRotation().Rotate(up);
            right = eye->LocalRotation().Rotate(right);
        }
    auto scaled = [](uikit::Vector3 v, float k) { return uikit::Vector3 {v.X * k, v.Y * k, v.Z * k}; };
    // Sideways movement turns the object about the up axis and vertical movement about the right
    // axis. The spin multiplies from the left, so it acts about these axes and not about the
    // object's own, already turned ones; swapping the factors would make the drag direction drift
    // as the object turns.
    const uikit::Quaternion spin = uikit::Quaternion::Euler(scaled(right, _currentSpeed.Y * _rotationSpeed))
        * uikit::Quaternion::Euler(scaled(up, _currentSpeed.X * _rotationSpeed));
    transform->SetLocalRotation(spin * transform->LocalRotation());
}

// --- SetMovementTypeOnDrag and SortingLayerSetter ---

void SetMovementTypeOnDrag::Awake()
{
    _scrollRect = GetComponent<uikit::ScrollRect>();
}

void SetMovementTypeOnDrag::OnBeginDrag(uikit::PointerEventData&)
{
    // The former movement type is overwritten without being saved, so the new one stays in force
    // after the drag ends.
    if (uikit::ScrollRect* scroll = _scrollRect.Get())
        scroll->Movement = _movementType;
}

void SortingLayerSetter::SetLayer()
{
    // The search runs only while the handle is empty, so repeated calls go straight to writing.
    // Without a particle system on this object the call does nothing.
    if (!_renderer)
        _renderer = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* renderer = _renderer.Get()) {
        renderer->Renderer.SortingLayerName = _sortingLayer;
        renderer->Renderer.SortingOrder = _sortingOrderInLayer;
    }
}

// --- grabbers ---

uikit::Transform* GrabTransform::Grab() const
{
    return uikit::Transform::Of(GetGameObject());
}

// Answers null for an empty root, a negative index or one past the last child, so callers must
// check the result.
uikit::Transform* GrabTransformByChildIndex::Grab() const
{
    const uikit::Transform* root = _root.Get();
    if (!root || _index < 0)
        return nullptr;
    const auto& children = root->GetGameObject().Children();
    const auto count = static_cast<int>(children.size());
    if (_index >= count)
        return nullptr;
    // Bottom-up counts from the last child: with five children, index 1 gives 5 - 1 - 1 = 3, and
    // index 0 gives 4. The range check above keeps both directions within the list.
    const int at = _bottomUp ? count - 1 - _index : _index;
    return uikit::Transform::Of(*children[static_cast<std::size_t>(at)]);
}

uikit::Transform* GrabTransformByName::Grab() const
{
    // The search by name is repeated on each call and nothing is kept, so the answer follows
    // objects that are created or removed between calls.
    engine::GameObject* found = GetWorld().Find(_transformName);
    return found ? uikit::Transform::Of(*found) : nullptr;
}

void FadesAndGrabbersTypes::Register(engine::TypeRegistry& registry)
{
    // FadeInOnEnable stands for the whole group: it is defined first, so finding it means an
    // earlier call has been here, and a repeated call defines nothing twice.
    if (registry.Find(typeid(FadeInOnEnable)))
        return;
    registry.Define<FadeInOnEnable, engine::Reflectable>("FadeInOnEnable")
        .Creatable()
        .Setting("_fadeInSeconds", &FadeInOnEnable::_fadeInSeconds);
    registry.Define<GraphicFadeOut, engine::Reflectable>("GraphicFadeOut")
        .Creatable()
        .Setting("fadeDuration", &GraphicFadeOut::fadeDuration)
        .Setting("timeBeforeFade", &GraphicFadeOut::timeBeforeFade);
    registry.Define<RectTransformAttraction, engine::Reflectable>("RectTransformAttraction")
        .Creatable()
        .Setting("_parentTransform", &RectTransformAttraction::_parentTransform)
        .Setting("_maxXAxisSeperation", &RectTransformAttraction::_maxXAxisSeperation)
        .Setting("_maxYAxisSeperation", &RectTransformAttraction::_maxYAxisSeperation)
        .Setting("_attractionVelocity", &RectTransformAttraction::_attractionVelocity)
        .Setting("_isHorizontal", &RectTransformAttraction::_isHorizontal);
    registry.Define<SwipeRotateObject, engine::Reflectable>("SwipeRotateObject")
        .Creatable()
        .Setting("_rotationSpeed", &SwipeRotateObject::_rotationSpeed)
        .Setting("_lerpSpeed", &SwipeRotateObject::_lerpSpeed)
        .Setting("_maxSpinSpeed", &SwipeRotateObject::_maxSpinSpeed)
        .Setting("_rotateHitbox", &SwipeRotateObject::_rotateHitbox);
    registry.Define<SetMovementTypeOnDrag, engine::Reflectable>("SetMovementTypeOnDrag")
        .Creatable()
        .Setting("_movementType", &SetMovementTypeOnDrag::_movementType);
    registry.Define<SortingLayerSetter, engine::Reflectable>("SortingLayerSetter")
        .Creatable()
        .Setting("_sortingLayer", &SortingLayerSetter::_sortingLayer)
        .Setting("_sortingOrderInLayer", &SortingLayerSetter::_sortingOrderInLayer)
        .Method("SetLayer", &SortingLayerSetter::SetLayer);
    registry.Define<GrabTransform, engine::Reflectable>("GrabTransform").Creatable();
    registry.Define<GrabTransformByChildIndex, GrabTransform>("GrabTransformByChildIndex")
        .Creatable()
        .Setting("_root", &GrabTransformByChildIndex::_root)
        .Setting("_index", &GrabTransformByChildIndex::_index)
        .Setting("_bottomUp", &GrabTransformByChildIndex::_bottomUp);
    registry.Define<GrabTransformByName, GrabTransform>("GrabTransformByName")
        .Creatable()
        .Setting("_transformName", &GrabTransformByName::_transformName);
}

} // namespace ruvo::ui
