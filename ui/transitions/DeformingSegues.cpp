#include "ui/transitions/DeformingSegues.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/TransitionCurves.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace ruvo::ui {

// One effect of class E on every object below the target that carries a graphic (inactive ones included); effects
// off the target's own object work in the target's space.
template<class E> struct InstalledEffects {
    std::vector<engine::Handle<E>> Effects;
    std::vector<engine::Handle<uikit::Graphic>> Graphics;

    template<class Each> void ForEach(Each each)
    {
        for (auto& effect : Effects)
            if (auto* alive = effect.Get())
                each(*alive);
    }
    void MarkDirty()
    {
        for (auto& graphic : Graphics)
            if (auto* alive = graphic.Get())
                alive->SetVerticesDirty();
    }
    // Destroys the effects (those still there) and marks the graphics dirty, so they rebuild flat.
    void Remove()
    {
        for (auto& effect : Effects)
            if (auto* alive = effect.Get())
                alive->GetWorld().DestroyImmediate(alive);
        Effects.clear();
        MarkDirty();
    }
};

namespace {

template<class E> InstalledEffects<E> InstallVertexEffect(uikit::RectTransform& target)
{
    InstalledEffects<E> installed;
    for (uikit::Graphic* graphic : target.GetComponentsInChildren<uikit::Graphic>(true)) {
        engine::GameObject& object = graphic->GetGameObject();
        installed.Graphics.emplace_back(graphic);
        // An effect of the class already there was left by a run that is over or superseded (one cut short before
        // its routine could take it off): it gives way to a fresh one, so this run drives its own effect and that
        // run's late clean-up cannot take this one's off.
        for (E* leftover : object.GetComponents<E>())
            object.GetWorld().DestroyImmediate(leftover);
        E& effect = object.AddComponent<E>();
        if (&object != &target.GetGameObject())
            effect.effectParent = &target;
        installed.Effects.emplace_back(&effect);
    }
    return installed;
}

// The animation while its run goes on, else null: the run is over. A destroyed animation still there is ended (its
// End takes the effects off); one gone with its object can end nothing, so its effects come off here.
template<class A, class E>
A* StillRunning(const engine::Handle<engine::Component>& self, InstalledEffects<E>& installed)
{
    auto* me = static_cast<A*>(self.Get());
    if (!me) {
        installed.Remove();
        return nullptr;
    }
    if (me->IsDestroyed) {
        me->End();
        return nullptr;
    }
    return me;
}

TransitionEdge Mirrored(TransitionEdge edge)
{
    return edge == TransitionEdge::Left ? TransitionEdge::Right : TransitionEdge::Left;
}

// Moves a view directly after another in drawing order when both exist and share a parent.
void DrawDirectlyAbove(ViewModel* above, ViewModel* below)
{
    if (!above || !below)
        return;
    engine::GameObject& a = above->GetGameObject();
    engine::GameObject& b = below->GetGameObject();
    if (a.Parent() && a.Parent() == b.Parent())
        a.SetSiblingIndex(b.GetSiblingIndex() + 1);
}

template<class A, class Copy> void CopyOntoAll(Segue& segue, Copy copy)
{
    for (TandriAnimation* animation : segue.AllAnimations())
        if (auto* typed = dynamic_cast<A*>(animation))
            copy(*typed);
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

// --- The deforming base ---

template<class E> std::shared_ptr<InstalledEffects<E>> DeformingAnimation::InstallEffects(uikit::RectTransform& target)
{
    auto installed = std::make_shared<InstalledEffects<E>>(InstallVertexEffect<E>(target));
    _removeEffects = [installed] { installed->Remove(); };
    return installed;
}

void DeformingAnimation::End()
{
    if (auto remove = std::exchange(_removeEffects, {}))
        remove();
    TandriAnimation::End();
}

// --- Flip and wipe ---

std::pair<float, float> FlipAnimation::Angles() const
{
    return Direction == AnimationDirection::In ? std::pair {-90.0f, 0.0f} : std::pair {0.0f, 90.0f};
}

std::pair<float, float> WipeAnimation::Angles() const
{
    return Direction == AnimationDirection::In ? std::pair {-90.0f, 0.0f} : std::pair {0.0f, -90.0f};
}

engine::Routine FlipAnimation::Run()
{
    engine::Handle<engine::Component> self(this);
    auto* target = Target.Get();
    if (!target) {
        End();
        co_return;
    }
    const TransitionEdge current = GetCurrentEdge(edge);
    // Plain locals: the lambdas below capture them.
    const auto angles = Angles();
    float angle = angles.first;
    const float goal = angles.second;
    float velocity = 0;
    const uikit::Vector3 origin = GetLocalEdgeOrigin(*target, current);
    const uikit::Vector3 axis = current == TransitionEdge::Left || current == TransitionEdge::Right
        ? uikit::Vector3 {0, 1, 0}
        : uikit::Vector3 {1, 0, 0};
    const auto installed = InstallEffects<RotateVertexEffect>(*target);
    installed->ForEach([&](RotateVertexEffect& effect) {
        effect.rotateOrigin = origin;
        effect.axis = axis;
        effect.rot = angle;
    });
    float remaining = Duration;
    while (true) {
        auto* me = StillRunning<FlipAnimation>(self, *installed);
        if (!me)
            co_return;
        if (remaining <= 0)
            break;
        const float delta = static_cast<float>(me->GetWorld().GetTime().DeltaTime());
        remaining = std::max(0.0f, remaining - delta);
        angle = SmoothDamp(angle, goal, velocity, remaining, delta);
        if (remaining <= 0)
            angle = goal;
        installed->MarkDirty();
        installed->ForEach([&](RotateVertexEffect& effect) { effect.rot = angle; });
        co_await engine::WaitForNextFrame {};
    }
    End(); // takes the effects off; the graphics rebuild flat
}

// --- Fold ---

engine::Routine FoldAnimation::Run()
{
    engine::Handle<engine::Component> self(this);
    auto* target = Target.Get();
    if (!target) {
        End();
        co_return;
    }
    const auto corners = target->GetLocalCorners();
    const float halfY = (corners[0].Y + corners[2].Y) * 0.5f;
    const bool in = Direction == AnimationDirection::In;
    const auto installed = InstallEffects<FoldVertexEffect>(*target);
    // In: the lower half starts edge-on and lies flat at the end; Out: the upper half goes from flat to edge-on.
    float rot = in ? -90.0f : 0.0f;
    const float last = in ? 0.0f : 90.0f;
    const float speed = Duration > 0 ? 90 / Duration : 0;
    installed->ForEach([&](FoldVertexEffect& effect) {
        effect.halfY = halfY;
        effect.isFrom = !in;
        effect.rot = rot;
    });
    if (in)
        installed->MarkDirty();
    float remaining = Duration;
    while (true) {
        auto* me = StillRunning<FoldAnimation>(self, *installed);
        if (!me)
            co_return;
        if (remaining <= 0)
            break;
        const float delta = static_cast<float>(me->GetWorld().GetTime().DeltaTime());
        remaining -= delta;
        installed->MarkDirty();
        rot = std::min(rot + speed * delta, last);
        installed->ForEach([&](FoldVertexEffect& effect) { effect.rot = rot; });
        co_await engine::WaitForNextFrame {};
    }
    installed->ForEach([](FoldVertexEffect& effect) { effect.rot = 0; });
    installed->MarkDirty();
    End(); // takes the effects off; the graphics rebuild flat
}

// --- Screech ---

engine::Routine ScreechAnimation::Run()
{
    engine::Handle<engine::Component> self(this);
    auto* target = Target.Get();
    const uikit::RectTransform* reference
        = target ? TransitionGeometry::ReferenceRect(*target, segueRelativeTo.Get()) : nullptr;
    if (!target || !reference) {
        End();
        co_return;
    }
    TransitionEdge current = GetCurrentEdge(edge);
    if (Direction == AnimationDirection::Out && outOppositeDirection)
        current = Mirrored(current);
    const bool left = current == TransitionEdge::Left; // every other edge behaves as Right
    const engine::AnimationCurve arrive = TransitionCurves::Load(GetWorld(), TransitionCurves::Arrive);
    const engine::AnimationCurve lean = TransitionCurves::Load(GetWorld(), TransitionCurves::Screech);
    const auto corners = target->GetLocalCorners();
    const float top = corners[2].Y;
    const float bottom = corners[0].Y;
    const auto installed = InstallEffects<ScreechVertexEffect>(*target);
    installed->ForEach([&](ScreechVertexEffect& effect) {
        effect.rootTop = top;
        effect.rootBottom = bottom;
        effect.rootHeight = top - bottom;
        effect.rootHeightFourth = 0.25f * (top - bottom);
        effect.isFrom = Direction == AnimationDirection::Out;
    });
    const float x = target->AnchoredPosition().X;
    const TransitionGeometry::Bounds r = TransitionGeometry::WorldBounds(*reference);
    const TransitionGeometry::Bounds t = TransitionGeometry::WorldBounds(*target);
    const float scale = TransitionGeometry::WorldScale(*reference).X;
    const float curveScale = left ? (t.Right - r.Left) / scale : (r.Right - t.Left) / scale;
    const float canvasEdge = left ? x - curveScale : x + curveScale;
    engine::Handle<uikit::RectTransform> targetHandle(target);
    double elapsed = 0;
    while (true) {
        auto* me = StillRunning<ScreechAnimation>(self, *installed);
        if (!me)
            co_return;
        if (elapsed >= me->Duration)
            break;
        const float progress = static_cast<float>(elapsed / me->Duration);
        const float u = me->Direction == AnimationDirection::In ? progress : 1 - progress;
        installed->MarkDirty();
        const float inclination = left ? lean.Evaluate(u) : -lean.Evaluate(u);
        installed->ForEach([&](ScreechVertexEffect& effect) { effect.inclination = inclination; });
        if (auto* moving = targetHandle.Get()) {
            const float anchoredX
                = left ? canvasEdge + arrive.Evaluate(u) * curveScale : canvasEdge - arrive.Evaluate(u) * curveScale;
            moving->SetAnchoredPosition({anchoredX, moving->AnchoredPosition().Y});
        }
        elapsed += me->GetWorld().GetTime().DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
    End(); // takes the effects off; the graphics rebuild flat; no final placement
}

// --- Segues ---

void FlipSegue::Begin()
{
    RegisterConcreteAnimations();
    RegisterFromAnimationType(AnimationType::Of<FlipAnimation>("FlipAnimation"));
    RegisterToAnimationType(AnimationType::Of<FlipAnimation>("FlipAnimation"));
    Segue::Begin();
    CopyOntoAll<FlipAnimation>(*this, [&](FlipAnimation& a) { a.edge = edge; });
}

void WipeSegue::Begin()
{
    RegisterConcreteAnimations();
    RegisterToAnimationType(AnimationType::Of<WipeAnimation>("WipeAnimation"));
    Segue::Begin();
    CopyOntoAll<WipeAnimation>(*this, [&](WipeAnimation& a) { a.edge = edge; });
}

void FoldSegue::Begin()
{
    RegisterConcreteAnimations();
    RegisterFromAnimationType(AnimationType::Of<FoldAnimation>("FoldAnimation"));
    RegisterToAnimationType(AnimationType::Of<FoldAnimation>("FoldAnimation"));
    Segue::Begin();
    AllAnimations(); // realises the components now, as every member's Begin does
    // The base draws the incoming view on top; the first phase needs the outgoing one there.
    DrawDirectlyAbove(From(), To());
}

engine::Routine FoldSegue::Run(bool /*isSegueIn*/)
{
    engine::Handle<engine::Component> self(this);
    const std::uint64_t run = CurrentRun();
    // A cancel does not stop the phases; an End (forced or not), a new Begin or the segue's destruction does, as the
    // animations are gone then.
    auto current = [self, run]() -> FoldSegue* {
        auto* segue = static_cast<FoldSegue*>(self.Get());
        return segue && segue->IsRunning() && segue->CurrentRun() == run ? segue : nullptr;
    };
    auto isFold = [](const TandriAnimation* animation) { return dynamic_cast<const FoldAnimation*>(animation); };
    auto finished = [](const std::vector<engine::Handle<engine::Component>>& animations) {
        return std::all_of(animations.begin(), animations.end(), [](const engine::Handle<engine::Component>& handle) {
            auto* animation = static_cast<TandriAnimation*>(handle.Get());
            return !animation || animation->IsFinished;
        });
    };
    auto handles = [](const std::vector<TandriAnimation*>& animations) {
        return std::vector<engine::Handle<engine::Component>>(animations.begin(), animations.end());
    };
    const float half = segueTime / 2;
    const auto all = handles(AllAnimations());
    const auto outgoing = handles(FromAnimations());
    const auto incoming = handles(ToAnimations());
    auto start = [](const engine::Handle<engine::Component>& handle, float duration, Segue* owner) {
        auto* animation = static_cast<TandriAnimation*>(handle.Get());
        if (!animation)
            return;
        animation->Duration = duration;
        animation->Begin();
        animation->RunAnimationRoutine = owner
            ? owner->StartCoroutine(animation->Run())
            : TandriApplication::StartApplicationCoroutine(animation->Run(), "segue animation");
    };
    for (const auto& handle : all)
        if (auto* animation = static_cast<TandriAnimation*>(handle.Get()); animation && !isFold(animation))
            start(handle, segueTime, nullptr);
    std::vector<engine::Handle<engine::Component>> outgoingFolds;
    for (const auto& handle : outgoing)
        if (isFold(static_cast<TandriAnimation*>(handle.Get()))) {
            outgoingFolds.push_back(handle);
            start(handle, half, nullptr);
        }
    // First phase. The views are activated once, after the first test.
    bool activated = false;
    while (true) {
        FoldSegue* segue = current();
        if (!segue)
            co_return;
        const bool done = finished(outgoingFolds);
        if (!activated) {
            activated = true;
            if (ViewModel* from = segue->From())
                from->GetGameObject().SetActive(true);
            if (ViewModel* to = segue->To())
                to->GetGameObject().SetActive(true);
        }
        if (done)
            break;
        co_await engine::WaitForNextFrame {};
    }
    // Second phase: the incoming view goes on top with its lower half edge-on.
    FoldSegue* segue = current();
    if (!segue)
        co_return;
    DrawDirectlyAbove(segue->To(), segue->From());
    for (const auto& handle : incoming)
        if (isFold(static_cast<TandriAnimation*>(handle.Get())))
            start(handle, half, segue);
    while (true) {
        segue = current();
        if (!segue)
            co_return;
        // An incoming fold runs on the segue's own object: when that object goes inactive its routine stops, and
        // the segue would wait for it for ever. Such a fold ends here (taking its effects off).
        for (const auto& handle : incoming) {
            auto* animation = static_cast<TandriAnimation*>(handle.Get());
            if (animation && isFold(animation) && !animation->IsFinished
                && !animation->RunAnimationRoutine.IsRunning()) {
                engine::Console::LogWarning("Fold segue of " + segue->GetGameObject().Name()
                    + ": the incoming fold stopped with the segue's object; ending it");
                animation->End();
            }
        }
        if (finished(all))
            break;
        co_await engine::WaitForNextFrame {};
    }
    segue->End();
}

void ScreechSegue::Begin()
{
    RegisterConcreteAnimations();
    RegisterFromAnimationType(AnimationType::Of<ScreechAnimation>("ScreechAnimation"));
    RegisterToAnimationType(AnimationType::Of<ScreechAnimation>("ScreechAnimation"));
    Segue::Begin();
    CopyOntoAll<ScreechAnimation>(*this, [&](ScreechAnimation& a) {
        a.edge = edge;
        a.segueRelativeTo = segueRelativeTo;
        a.outOppositeDirection = outOppositeDirection;
    });
}

} // namespace ruvo::ui
