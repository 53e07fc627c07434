/*
 * Flies a copy of an element's image to a target and announces the arrival. The binding filters a
 * trigger by screen layout, extracts a rect transform and passes it to SetTarget, which starts Run
 * as an application coroutine. Since that coroutine is not tied to the component's life, Run holds
 * handles and looks its objects up again after each wait, and OnDestroy stops it explicitly. _run
 * and _clone record the current flight for StopFlight to undo.
 */
#include "ui/transitions/WhirlpoolToTarget.h"

#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/ConcreteSegues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruvo::ui {

using uikit::Vector3;

void WhirlpoolToTarget::SetTarget(uikit::RectTransform* target)
{
    _target = target;
    if (!target)
        return;
    // The previous flight has to go first, because the new run overwrites both _run and _clone.
    StopFlight();
    _run = TandriApplication::StartApplicationCoroutine(Run(), "whirlpool flight");
}

void WhirlpoolToTarget::StopFlight()
{
    // The coroutine is handed back only while the application is active; the clone is removed
    // either way.
    if (_run.IsRunning() && TandriApplication::IsActive())
        TandriApplication::StopApplicationCoroutine(_run);
    _run = {};
    if (auto* clone = _clone.Get())
        GetWorld().Destroy(clone);
    _clone = nullptr;
}

void WhirlpoolToTarget::OnDestroy()
{
    StopFlight();
}

engine::Routine WhirlpoolToTarget::Run()
{
    engine::Handle<engine::Component> self(this);
    auto* element = uikit::RectTransform::Of(GetGameObject());
    auto* image = GetComponent<uikit::Image>();
    if (!element || !image)
        co_return;
    engine::Handle<uikit::Image> imageHandle(image);

    // The clone: a square as wide as the element, at its place, with its image.
    engine::GameObject* parent = nullptr;
    if (auto* canvas = GetComponentInParent<uikit::Canvas>(true)) {
        parent = &canvas->GetGameObject();
        if (parentToViewModel) {
            // This takes the first view model found under the canvas, inactive ones included,
            // which need not be the one nearest the element.
            const auto views = canvas->GetComponentsInChildren<ViewModel>(true);
            if (!views.empty())
                parent = &views.front()->GetGameObject();
        }
    }
    engine::GameObject& clone = GetWorld().CreateGameObject(GetGameObject().Name() + "Whirlpool", parent);
    // Recorded at once, so that StopFlight can remove the clone at any later point.
    _clone = &clone;
    auto& rect = clone.AddComponent<uikit::RectTransform>();
    auto& group = clone.AddComponent<uikit::CanvasGroup>();
    auto& cloneImage = clone.AddComponent<uikit::Image>();
    const float side = element->GetRect().Width;
    rect.SetSizeDelta({side, side});
    TransitionGeometry::SetWorldPosition(rect, element->Position());
    cloneImage.SetSprite(image->GetSprite());
    cloneImage.SetColor(image->GetColor());
    cloneImage.SetPreserveAspect(image->GetPreserveAspect());
    group.Alpha = 1;
    rect.SetLocalScale(element->LocalScale());
    engine::Handle<uikit::RectTransform> cloneRect(&rect);
    engine::Handle<uikit::CanvasGroup> cloneGroup(&group);

    auto* target = _target.Get();
    if (!target)
        co_return;
    // Depth is dropped, so distance and angle describe the flight in the screen plane only.
    Vector3 v = target->Position();
    const Vector3 from = element->Position();
    v = {v.X - from.X, v.Y - from.Y, 0};
    float distance = std::sqrt(v.X * v.X + v.Y * v.Y);
    // Duration, angle and arc are fixed for the whole flight; later changes to the fields do not
    // affect it.
    const float duration = durationSeconds;
    const float distanceSpeed = distance / duration;
    float alpha = 1;
    float alphaSpeed = 1 / duration;
    Vector3 scale = element->LocalScale();
    float scaleSpeed = scale.X / duration;
    const float angle = std::atan2(v.Y, v.X);
    float remaining = duration;
    const float arc = ArcSize();

    // The clone already covers the element's place, so hiding the original before the delay leaves
    // no gap. At the default 180 degrees the delay is 180 / 850, about 0.21 s.
    image->SetEnabled(false);
    co_await engine::WaitForSeconds {StartDelaySeconds()};
    // The slower rates stop the clone short of vanishing: it arrives at about half opacity and,
    // from a scale of 1, at about a quarter of its size.
    alphaSpeed *= 0.5f;
    scaleSpeed *= 0.75f;
    while (remaining > 0) {
        // The component, clone or target may have been destroyed during the wait, so each is
        // fetched again and the flight ends if one is gone.
        auto* me = static_cast<WhirlpoolToTarget*>(self.Get());
        auto* flying = cloneRect.Get();
        auto* goal = me ? me->_target.Get() : nullptr;
        if (!me || !flying || !goal)
            co_return;
        const float p = std::clamp(1 - remaining / duration, 0.0f, 1.0f);
        // Squaring p delays the bulge: the sine is 0 at the start, about 0.71 at half time, 1 at
        // roughly 71 % of the flight and 0 again on arrival.
        const float a = std::sin(p * p * std::numbers::pi_v<float>);
        if (auto* fading = cloneGroup.Get())
            fading->Alpha = alpha;
        const Vector3 goalPosition = goal->Position();
        // The position is measured back from the target's current place, so the clone still homes
        // in on a target that moves. The arc is added to x alone, whatever the direction of
        // flight; at 180 degrees it is 25 units wide.
        TransitionGeometry::SetWorldPosition(*flying,
            {goalPosition.X - std::cos(angle) * distance + a * arc, goalPosition.Y - std::sin(angle) * distance,
                goalPosition.Z});
        const float delta = static_cast<float>(me->GetWorld().GetTime().DeltaTime());
        distance -= distanceSpeed * delta;
        alpha -= alphaSpeed * delta;
        scale.X -= scaleSpeed * delta;
        scale.Y -= scaleSpeed * delta;
        flying->SetLocalScale(scale);
        remaining -= delta;
        co_await engine::WaitForNextFrame {};
    }
    auto* me = static_cast<WhirlpoolToTarget*>(self.Get());
    if (!me)
        co_return;
    if (auto* own = imageHandle.Get())
        own->SetEnabled(true);
    if (auto* done = me->_clone.Get())
        me->GetWorld().Destroy(done);
    // Both fields are cleared before the event is raised. A handler may start the next flight, and
    // clearing them afterwards would wipe out that flight's records.
    me->_clone = nullptr;
    me->_run = {};
    PlayerDieMovedtoScoreboardEvent arrived;
    arrived.IsUnknownDie = true;
    DomainEvents::Raise(arrived);
}

void WhirpoolToTargetBinding::OnTriggerRaised(const engine::Value& data)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    auto* screen = shell::ScreenManager::Instance();
    const bool landscape = screen && screen->IsLandscape();
    const bool forced = shell::ScreenManager::ForceLandscape;
    // When either flag is set, both must be, and _ignoreOrientation has no say. With neither set,
    // _isLandscape has to match the screen unless orientation is ignored; without a screen manager
    // the screen counts as portrait.
    if (forced || _isTabletPortrait) {
        if (!(forced && _isTabletPortrait))
            return;
    } else if (_isLandscape != landscape && !_ignoreOrientation) {
        return;
    }
    uikit::RectTransform* target = nullptr;
    if (auto* rect = data.AsObject<uikit::RectTransform>())
        target = rect;
    else if (auto* component = data.AsObject<engine::Component>())
        target = uikit::RectTransform::Of(component->GetGameObject());
    else if (auto* object = data.AsObject<engine::GameObject>())
        target = uikit::RectTransform::Of(*object);
    // A payload of another type, or an object without a rect transform, starts nothing.
    if (!target)
        return;
    if (auto* flight = GetComponent<WhirlpoolToTarget>())
        flight->SetTarget(target);
}

} // namespace ruvo::ui
