/*
 * Flies a copy of a submitted die to its score cell and then announces that the die has landed. A
 * submit event carries the target; each die component takes only events for its own side and its
 * own board, normal or tutorial. The die's own picture is hidden while the copy travels. The flat
 * version lets flights overlap, the 3D version replaces the running one. Flights run on the
 * application, not on the die, so they check after every wait that the die still exists.
 */
#include "features/presentation/DazuSubmitAnimation.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruvo::ui {

using uikit::Vector3;

namespace {

// Null when there is no gameboard service as well as when the service has no board, so callers
// need a single check.
std::shared_ptr<ruvo::Gameboard> CurrentGameboard()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

bool IsLocalGame(const std::shared_ptr<ruvo::Gameboard>& board)
{
    return board && board->GameType() == ruvo::GameType::Local;
}

// Gives -1 for a die without an adapter, which the landing event passes on and the 3D flight takes
// as "do not report a start".
int DieIndexOf(const engine::Component& die)
{
    const auto* adapter = die.GetComponent<DazuAnimationAdapater>();
    return adapter ? adapter->Index() : -1;
}

// A flight's copy and the die's hidden image: whatever ends the flight (its end, a stop, the die's destruction)
// removes the copy and shows the image again.
struct FlightCopy {
    // Handles and not pointers, because the scene may destroy either object while the flight is
    // waiting; an empty handle is then skipped.
    engine::Handle<engine::GameObject> Clone;
    engine::Handle<uikit::Image> Image;
    FlightCopy() = default;
    // A second owner would remove the copy and show the image while the flight was still under
    // way.
    FlightCopy(const FlightCopy&) = delete;
    FlightCopy& operator=(const FlightCopy&) = delete;
    // The object lives in the flight's coroutine frame, so this also runs on an early return or
    // when the coroutine is stopped from outside.
    ~FlightCopy()
    {
        if (auto* clone = Clone.Get())
            clone->GetWorld().Destroy(clone);
        if (auto* image = Image.Get())
            image->SetEnabled(true);
    }
};

} // namespace

// --- DazuSubmitAnimation ---

void DazuSubmitAnimation::Register(engine::TypeRegistry& registry)
{
    using C = DazuSubmitAnimation;
    registry.Define<C, engine::Reflectable>("DazuSubmitAnimation")
        .Creatable()
        .Setting("durationSeconds", &C::durationSeconds)
        .Setting("spinDegreesTotal", &C::spinDegreesTotal)
        .Setting("_isDevicePlayer", &C::_isDevicePlayer)
        .Setting("_publishEventWhenComplete", &C::_publishEventWhenComplete)
        .Setting("_isTutorial", &C::_isTutorial);
}

void DazuSubmitAnimation::Awake()
{
    // The handler captures this, so it has to be unregistered before the component is gone.
    _handler = DomainEvents::RegisterDomainEventHandler<DazuSubmitAnimationEvent>(
        [this](const DazuSubmitAnimationEvent& event) { OnSubmit(event); });
}

void DazuSubmitAnimation::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<DazuSubmitAnimationEvent>(*_handler);
    _handler.reset();
    // The list is emptied before the loop, so stopping a flight cannot disturb the list being
    // walked. The application check matters at shutdown, when the host of the coroutines may
    // already be gone.
    for (const auto& flight : std::exchange(_flights, {}))
        if (flight.IsRunning() && TandriApplication::IsActive())
            TandriApplication::StopApplicationCoroutine(flight, "DazuSubmitAnimation");
}

// Finished flights stay in the list until the next submit, so the size of the list says nothing;
// each entry has to be asked.
bool DazuSubmitAnimation::IsFlying() const
{
    return std::any_of(_flights.begin(), _flights.end(), [](const auto& flight) { return flight.IsRunning(); });
}

void DazuSubmitAnimation::OnSubmit(const DazuSubmitAnimationEvent& event)
{
    if (!IsActiveAndEnabled() || event.IsTutorial != _isTutorial || event.IsDevicePlayer != _isDevicePlayer)
        return;
    (event.IsDevicePlayer ? _playerRollCategory : _opponentRollCategory) = event.RollCategory;
    // The target is one member for all flights and is read again on every frame, so a new
    // submission also redirects a copy that is already in the air.
    _target = event.TargetTransform;
    if (!_target)
        return;
    // Clears out finished flights here, which keeps the list from growing over a long game.
    std::erase_if(_flights, [](const auto& flight) { return !flight.IsRunning(); });
    // A second flight leaves the first one flying: each lands and reports on its own.
    _flights.push_back(TandriApplication::StartApplicationCoroutine(RunSimple(), "DazuSubmitAnimation.RunSimple"));
}

// Picks the object the copies are placed under: the first view model below the enclosing canvas,
// the canvas itself if it has none, or the die's grandparent if there is no canvas. The search is
// done once, and the separate flag remembers it even when it found nothing.
engine::GameObject* DazuSubmitAnimation::CloneParent()
{
    if (_cloneParentFound)
        return _dazuCloneParent.Get();
    _cloneParentFound = true;
    if (auto* canvas = GetComponentInParent<uikit::Canvas>(true)) {
        const auto views = canvas->GetComponentsInChildren<ViewModel>(true);
        _dazuCloneParent = views.empty() ? &canvas->GetGameObject() : &views.front()->GetGameObject();
    } else if (auto* parent = GetGameObject().Parent()) {
        _dazuCloneParent = parent->Parent();
    }
    return _dazuCloneParent.Get();
}

// Gives the copy the die's place, scale, sprite and tint. The copy is square, with the die's width
// for both sides: a die of 48 by 60 yields 48 by 48. Returns the image it has hidden, or null, so
// that the caller can arrange for it to be shown again.
uikit::Image* DazuSubmitAnimation::CopyToCloneAndDisableOriginalImage(
    engine::GameObject& clone, uikit::RectTransform& cloneRect)
{
    auto* element = uikit::RectTransform::Of(GetGameObject());
    auto* image = GetComponent<uikit::Image>();
    if (element) {
        const float side = element->GetRect().Width;
        cloneRect.SetSizeDelta({side, side});
        TransformExtensions::SetWorldPosition(cloneRect, element->Position());
        cloneRect.SetLocalScale(element->LocalScale());
    }
    auto& cloneImage = clone.AddComponent<uikit::Image>();
    if (image) {
        cloneImage.SetSprite(image->GetSprite());
        cloneImage.SetColor(image->GetColor());
        image->SetEnabled(false);
    }
    return image;
}

// The straight flight, which is the one a submit event starts.
engine::Routine DazuSubmitAnimation::RunSimple()
{
    engine::Routine flight = Fly(false);
    co_await std::move(flight);
}

// The same flight with a sideways swing on its path to the target.
engine::Routine DazuSubmitAnimation::Run()
{
    engine::Routine flight = Fly(true);
    co_await std::move(flight);
}

// Creates the copy, holds it still for a moment, then moves, fades and shrinks it until the time
// is used up. Only a flight that gets to the end with its die alive reports a landing; every other
// exit just cleans up through FlightCopy.
engine::Routine DazuSubmitAnimation::Fly(bool curved)
{
    engine::Handle<DazuSubmitAnimation> self(this);
    // Declared before the copy is made, so that each way out of the routine is covered.
    FlightCopy copy;
    auto& clone = GetWorld().CreateGameObject(Name() + "Whirlpool", CloneParent());
    copy.Clone = &clone;
    auto& rect = clone.AddComponent<uikit::RectTransform>();
    auto& group = clone.AddComponent<uikit::CanvasGroup>();
    auto* image = CopyToCloneAndDisableOriginalImage(clone, rect);
    if (!curved)
        clone.AddComponent<ViewModelVisibility>();
    copy.Image = image;
    engine::Handle<uikit::RectTransform> cloneRect(&rect);
    engine::Handle<uikit::CanvasGroup> cloneGroup(&group);

    // Taken once, so that a change of the setting in mid-flight cannot put the speeds and the
    // remaining time out of step.
    const float duration = durationSeconds;
    group.Alpha = 1;
    const Vector3 start = rect.Position();
    Vector3 scale = rect.LocalScale();
    float alpha = 1;
    // Speeds are amounts per second for a full fade and a full shrink. A duration of zero gives
    // speed 0 in place of a division by zero, and the loop below is then skipped.
    float alphaSpeed = duration > 0 ? 1 / duration : 0;
    float scaleSpeed = duration > 0 ? scale.X / duration : 0;
    float remaining = duration;
    float distance = 0;
    float distanceSpeed = 0;
    float angle = 0;
    if (curved) {
        if (auto* target = _target.Get()) {
            const Vector3 to = target->Position();
            const Vector3 from = uikit::RectTransform::Of(GetGameObject())
                ? uikit::RectTransform::Of(GetGameObject())->Position()
                : start;
            const float dx = to.X - from.X;
            const float dy = to.Y - from.Y;
            // A target 30 to the right and 40 up is 50 away; over 0.5 seconds that closes at 100
            // units per second.
            distance = std::sqrt(dx * dx + dy * dy);
            distanceSpeed = duration > 0 ? distance / duration : 0;
            angle = std::atan2(dy, dx);
        }
    }

    co_await engine::WaitForSeconds {HoldSeconds()};
    if (!self)
        co_return;
    // Slows both effects, so that over the whole flight the alpha falls from 1 to about 0.5 and
    // the X scale to about a quarter of its start.
    alphaSpeed *= 0.5f;
    scaleSpeed *= 0.75f;
    const float swing = SideSwing();
    while (remaining > 0) {
        // Looked up afresh on each frame, since the die or the copy may have been destroyed during
        // the wait.
        auto* me = self.Get();
        auto* flying = cloneRect.Get();
        if (!me || !flying)
            co_return;
        const float dt = static_cast<float>(me->GetWorld().GetTime().SmoothDeltaTime());
        // Progress from 0 to 1: with a duration of 0.5 and 0.125 left it is 0.75. The division is
        // safe from zero, because time remains only when the duration is positive.
        const float t = std::clamp(1 - remaining / duration, 0.0f, 1.0f);
        if (auto* fading = cloneGroup.Get())
            fading->Alpha = alpha;
        if (auto* target = me->_target.Get()) {
            // Reading the target's place on every frame lets the copy follow a cell that moves,
            // for example in a scrolling board.
            const Vector3 to = target->Position();
            Vector3 at;
            if (curved) {
                // Works back from the target by the distance still to go, so the copy starts at
                // the die and closes in as the distance shrinks. The sine term is 0 at t = 0 and t
                // = 1 and peaks near t = 0.71, where t * t is 0.5, so the swing bends the path
                // without moving its ends.
                at = {to.X - std::cos(angle) * distance + std::sin(t * t * std::numbers::pi_v<float>) * swing,
                    to.Y - std::sin(angle) * distance, to.Z};
                distance -= dt * distanceSpeed;
            } else {
                at = {start.X + (to.X - start.X) * t, start.Y + (to.Y - start.Y) * t, start.Z + (to.Z - start.Z) * t};
            }
            TransformExtensions::SetWorldPosition(*flying, at);
            flying->SetLocalRotation(uikit::Quaternion {});
        }
        alpha -= dt * alphaSpeed;
        scale.X -= dt * scaleSpeed;
        scale.Y -= dt * scaleSpeed;
        flying->SetLocalScale(scale);
        remaining -= dt;
        co_await engine::WaitForNextFrame {};
    }
    // A die destroyed during the last wait reports nothing; its copy is removed when the routine's
    // frame goes.
    if (auto* me = self.Get()) {
        me->OnCompleteMotion(copy.Clone.Get(), copy.Image.Get());
        // The landing has already removed the copy and shown the image, so the guard is emptied
        // and has nothing left to do.
        copy.Clone = nullptr;
        copy.Image = nullptr;
    }
}

// Removes the copy, announces the landing, and only then shows the die again, so handlers of the
// events run while the die is still hidden.
void DazuSubmitAnimation::OnCompleteMotion(engine::GameObject* clone, uikit::Image* image)
{
    if (clone)
        GetWorld().Destroy(clone);
    const auto board = CurrentGameboard();
    // The opponent's landing is reported by an opponent die with the setting on, or by a die of
    // either side in a local game. An opponent category must have been recorded first. The cell id
    // is -1 because this flight does not keep the one from the event.
    if (((!_isDevicePlayer && _publishEventWhenComplete) || IsLocalGame(board)) && _opponentRollCategory)
        DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent(*_opponentRollCategory, -1));
    if (_isDevicePlayer && _playerRollCategory) {
        PlayerDieMovedtoScoreboardEvent landed;
        // Without a board the game id is left empty and the event is still raised.
        landed.GameId = board ? board->GameId() : std::string();
        landed.RollCategory = _playerRollCategory;
        landed.RollCellId = -1;
        landed.IsTutorial = _isTutorial;
        landed.DieIndex = DieIndexOf(*this);
        DomainEvents::Raise(landed);
    }
    if (image)
        image->SetEnabled(true);
}

// --- Dazu3DSubmitAnimation ---

void Dazu3DSubmitAnimation::Register(engine::TypeRegistry& registry)
{
    using C = Dazu3DSubmitAnimation;
    registry.Define<C, engine::Reflectable>("Dazu3DSubmitAnimation")
        .Creatable()
        .Setting("durationSeconds", &C::durationSeconds)
        .Setting("_initialParentTransform", &C::_initialParentTransform)
        .Setting("_parentTransform", &C::_parentTransform)
        .Setting("_isDevicePlayer", &C::_isDevicePlayer)
        .Setting("_publishEventWhenComplete", &C::_publishEventWhenComplete)
        .Setting("_objectToClone", &C::_objectToClone)
        .Setting("_animName", &C::_animName)
        .Setting("_animCurve", &C::_animCurve)
        .Setting("_startOffset", &C::_startOffset)
        .Setting("_isTutorial", &C::_isTutorial);
}

void Dazu3DSubmitAnimation::Awake()
{
    _meshRenderer = GetComponentInChildren<uikit::Graphic>(true);
    _submitHandler = DomainEvents::RegisterDomainEventHandler<DazuSubmitAnimationEvent>(
        [this](const DazuSubmitAnimationEvent& event) { OnSubmit(event); });
    _inHandler = DomainEvents::RegisterDomainEventHandler<OnGameboardWillTransitionInEvent>(
        [this](const OnGameboardWillTransitionInEvent&) { _hasTransitionedGameboardOut = false; });
    _outHandler = DomainEvents::RegisterDomainEventHandler<OnGameboardWillTransitionOutEvent>(
        [this](const OnGameboardWillTransitionOutEvent&) {
            // Acts on the first transition out only; later ones are ignored until the board has
            // started to come in again.
            if (_hasTransitionedGameboardOut)
                return;
            _hasTransitionedGameboardOut = true;
            ShowMesh(true);
            Cleanup();
        });
}

// A die switched off in mid-flight may have been left hidden, so it is shown whenever it comes
// back.
void Dazu3DSubmitAnimation::OnEnable()
{
    ShowMesh(true);
}

void Dazu3DSubmitAnimation::OnDestroy()
{
    if (_submitHandler)
        DomainEvents::UnregisterDomainEventHandler<DazuSubmitAnimationEvent>(*_submitHandler);
    if (_inHandler)
        DomainEvents::UnregisterDomainEventHandler<OnGameboardWillTransitionInEvent>(*_inHandler);
    if (_outHandler)
        DomainEvents::UnregisterDomainEventHandler<OnGameboardWillTransitionOutEvent>(*_outHandler);
    _submitHandler.reset();
    _inHandler.reset();
    _outHandler.reset();
    // Stops the flight and removes its copy, which hangs elsewhere in the scene and would not go
    // with this object.
    Cleanup();
}

void Dazu3DSubmitAnimation::ShowMesh(bool shown)
{
    if (auto* mesh = _meshRenderer.Get())
        mesh->SetEnabled(shown);
}

void Dazu3DSubmitAnimation::OnSubmit(const DazuSubmitAnimationEvent& event)
{
    if (!IsActiveAndEnabled() || event.IsTutorial != _isTutorial || event.IsDevicePlayer != _isDevicePlayer)
        return;
    if (event.IsDevicePlayer) {
        // Category and cell are stored before the target is looked at, because the landing event
        // is built from them later.
        _playerRollCategory = event.RollCategory;
        _playerRollCellId = event.RollCellId;
    } else {
        _opponentRollCategory = event.RollCategory;
        _opponentRollCellId = event.RollCellId;
    }
    // An event without a target leaves a running flight alone, whereas SetTarget with null would
    // stop it.
    if (event.TargetTransform)
        SetTarget(event.TargetTransform.Get());
}

// Clears the previous flight before starting the next, because the coroutine and the copy are
// single members. A null target only stops.
void Dazu3DSubmitAnimation::SetTarget(uikit::RectTransform* target)
{
    _target = target;
    Cleanup();
    if (target)
        _coroutine = TandriApplication::StartApplicationCoroutine(Run(), "Dazu3DSubmitAnimation.Run");
}

// Can be called at any time, also with nothing running. It does not touch the die's visibility, so
// a caller that ends a flight for good shows the mesh itself.
void Dazu3DSubmitAnimation::Cleanup()
{
    if (_coroutine.IsRunning() && TandriApplication::IsActive())
        TandriApplication::StopApplicationCoroutine(_coroutine, "Dazu3DSubmitAnimation.Run");
    _coroutine = {};
    if (auto* clone = _clone.Get())
        clone->GetWorld().Destroy(clone);
    _clone = nullptr;
}

// The configured parent wins; otherwise it is the enclosing screen of the matching board. With
// null the copy stays where it was first attached.
uikit::Transform* Dazu3DSubmitAnimation::FlightParent() const
{
    if (auto* parent = _parentTransform.Get())
        return parent;
    engine::Component* screen = nullptr;
    if (_isTutorial)
        screen = GetComponentInParent<TutorialNewGameboardViewModelVeo>(true);
    else
        screen = GetComponentInParent<DynamicGameboardViewModel>(true);
    return screen ? uikit::Transform::Of(screen->GetGameObject()) : nullptr;
}

// Makes the copy and lets it settle for a frame, moves it into the flight layer over the die,
// waits for the start offset, follows the curve and reports the landing. Without an object to copy
// it ends at once and raises nothing.
engine::Routine Dazu3DSubmitAnimation::Run()
{
    engine::Handle<Dazu3DSubmitAnimation> self(this);
    auto* original = _objectToClone.Get();
    if (!original)
        co_return;
    auto& clone = engine::Instantiate(*original);
    _clone = &clone;
    // Removed immediately, before the copy's animator plays, so that the copy does not pass for
    // another die of the tray.
    if (auto* adapter = clone.GetComponent<DazuAnimationAdapater>())
        GetWorld().DestroyImmediate(adapter);
    if (auto* initial = _initialParentTransform.Get())
        TransformExtensions::SetParentKeepingWorldPosition(clone, &initial->GetGameObject());
    else
        engine::Console::LogWarning("\"" + clone.Name() + "\" clone object has null initial parent transform.");
    if (auto* animator = clone.GetComponent<engine::Animator>()) {
        _animator = animator;
        animator->Play("Idle", 0);
    }
    co_await engine::WaitForNextFrame {};
    // Either the die or its copy may have gone during the frame, and both are used right below.
    if (!self || !_clone)
        co_return;

    _clone->SetName(Name() + "Submit");
    if (auto* parent = FlightParent())
        TransformExtensions::SetParentKeepingWorldPosition(*_clone, &parent->GetGameObject());
    auto* own = uikit::Transform::Of(GetGameObject());
    if (auto* cloneTransform = uikit::Transform::Of(*_clone); own && cloneTransform) {
        // Set after the change of parent, since the local scale is relative to the new parent and
        // the die may have moved during the frame.
        TransformExtensions::SetWorldPosition(*cloneTransform, own->Position());
        cloneTransform->SetLocalScale(own->LocalScale());
    }
    // The engine draws a die model flat: the copy shows the face the die shows.
    auto* face = dynamic_cast<uikit::RawImage*>(_meshRenderer.Get());
    if (auto* cloneFace = _clone->GetComponent<uikit::RawImage>(); face && cloneFace) {
        // The UV rectangle selects the part of the texture that is drawn, so both values are
        // needed to show the same face.
        cloneFace->SetTexture(face->GetTexture());
        cloneFace->SetUvRect(face->GetUvRect());
    }
    // Hidden only when the copy lies over the die, so that no frame lacks a die.
    ShowMesh(false);
    co_await engine::WaitForSeconds {_startOffset};
    if (!self)
        co_return;

    const int dieIndex = DieIndexOf(*this);
    if (auto* animator = _animator.Get(); animator && animator->IsActiveAndEnabled())
        animator->Play(_animName, 0);
    Vector3 start {0, 0, 0};
    // Read after the offset, so the path begins where the copy is now.
    if (auto* cloneTransform = _clone ? uikit::Transform::Of(*_clone) : nullptr)
        start = cloneTransform->Position();
    float elapsed = 0;
    bool reportedStart = false;
    while (elapsed < durationSeconds) {
        const float fraction = elapsed / durationSeconds;
        // Reports the start once, on the first frame at or past the threshold. At 0.15 of 0.6
        // seconds, for instance, the fraction is 0.25.
        if (!reportedStart && fraction >= kNormalizedAnimationStopDelay && dieIndex != -1) {
            reportedStart = true;
            DomainEvents::Raise(PlayerDieStartMovingToScoreboardEvent(_isTutorial, dieIndex));
            // A handler of that event may have destroyed this die, so its members must not be read
            // before this check.
            if (!self)
                co_return;
        }
        auto* cloneTransform = _clone ? uikit::Transform::Of(*_clone) : nullptr;
        // If the copy or target is missing, nothing moves but time still runs, so the landing is
        // reported on schedule.
        if (auto* target = _target.Get(); cloneTransform && target) {
            // The curve turns the share of time into a share of the way: 0.5 on a path from 100 to
            // 300 gives 200.
            const float p = _animCurve.Evaluate(fraction);
            const Vector3 to = target->Position();
            TransformExtensions::SetWorldPosition(*cloneTransform,
                {start.X + (to.X - start.X) * p, start.Y + (to.Y - start.Y) * p, start.Z + (to.Z - start.Z) * p});
        }
        co_await engine::WaitForNextFrame {};
        if (!self)
            co_return;
        elapsed += static_cast<float>(GetWorld().GetTime().DeltaTime());
    }
    // Here the die is shown and the copy removed before the events, the reverse of the flat
    // flight's order.
    ShowMesh(true);
    if (auto* done = _clone.Get())
        GetWorld().Destroy(done);
    _clone = nullptr;

    // With no gameboard service there is no game to inform, so even a tutorial die stays silent.
    if (!CommonServiceFactory::GetServiceIfExists<IGameboardService>())
        co_return;
    const auto board = CurrentGameboard();
    if (((!_isDevicePlayer && _publishEventWhenComplete) || IsLocalGame(board)) && _opponentRollCategory)
        DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent(*_opponentRollCategory, _opponentRollCellId));
    // Checks the die again, because a handler of the opponent's event may have removed it.
    if (!self || !_isDevicePlayer || !_playerRollCategory)
        co_return;
    PlayerDieMovedtoScoreboardEvent landed;
    landed.RollCategory = _playerRollCategory;
    landed.RollCellId = _playerRollCellId;
    landed.IsTutorial = _isTutorial;
    landed.DieIndex = dieIndex;
    // A normal landing needs a board to name its game. The tutorial may have none and then reports
    // with an empty game id.
    if (board) {
        landed.GameId = board->GameId();
        DomainEvents::Raise(landed);
    } else if (_isTutorial) {
        landed.IsTutorial = true;
        DomainEvents::Raise(landed);
    }
}

// --- Dazu3dSubmitAnimationBinding ---

void Dazu3dSubmitAnimationBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<Dazu3dSubmitAnimationBinding, TriggerBinding>("Dazu3dSubmitAnimationBinding").Creatable();
}

// Accepts a rect transform, any component or a game object as the trigger's data and finds the
// rect to fly to. Data of another kind leaves the target null, which stops a running flight.
void Dazu3dSubmitAnimationBinding::OnTriggerRaised(const engine::Value& data)
{
    uikit::RectTransform* target = nullptr;
    if (auto* rect = data.AsObject<uikit::RectTransform>())
        target = rect;
    else if (auto* component = data.AsObject<engine::Component>())
        target = uikit::RectTransform::Of(component->GetGameObject());
    else if (auto* object = data.AsObject<engine::GameObject>())
        target = uikit::RectTransform::Of(*object);
    if (auto* flight = GetComponent<Dazu3DSubmitAnimation>())
        flight->SetTarget(target);
}

} // namespace ruvo::ui
