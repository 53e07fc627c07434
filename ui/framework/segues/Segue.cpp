/*
 * Runs the transition between two views, from start to clean-up. Begin records the views' layouts
 * and marks a new run; Run waits out the delay, starts the animations and polls them frame by
 * frame; End restores the layouts, hides the leaving view and destroys the animation components.
 * Begin must come before Run, because Run takes the current run number and stops as soon as it no
 * longer matches. Views and animations are held through handles, since they can be destroyed while
 * a routine is suspended.
 */
#include "ui/framework/segues/Segue.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include <algorithm>
#include <array>
#include <map>

namespace ruvo::ui {

namespace {

// Indexed by the numeric value of Animations, so the order here must follow the enumerators.
constexpr std::array<const char*, 13> AnimationClassNames = {"FoldAnimation", "FlipAnimation", "BounceAnimation",
    "FadeAnimation", "PopAnimation", "ScreechAnimation", "SwingAnimation", "ShakeAnimation", "StretchAnimation",
    "WipeAnimation", "SlideAnimation", "AnimatorAnimation", "LayoutHeightAnimation"};

std::map<Animations, AnimationType>& AnimationKinds()
{
    // Created on first use, so a registration made during static initialization still finds a
    // constructed map.
    static std::map<Animations, AnimationType> kinds;
    return kinds;
}

} // namespace

std::string AnimationClassName(Animations animation)
{
    // A negative value becomes a huge index in this cast and fails the bound check too, which
    // yields an empty name.
    const auto index = static_cast<std::size_t>(animation);
    return index < AnimationClassNames.size() ? AnimationClassNames[index] : std::string();
}

// --- TandriAnimation ---

TransitionEdge TandriAnimation::GetCurrentEdge(TransitionEdge edge) const
{
    // Only a reversed animation swaps the edge for its opposite, so the same configured edge
    // serves both directions of travel.
    if (!ReverseEdge)
        return edge;
    switch (edge) {
    case TransitionEdge::Top:
        return TransitionEdge::Bottom;
    case TransitionEdge::Bottom:
        return TransitionEdge::Top;
    case TransitionEdge::Left:
        return TransitionEdge::Right;
    case TransitionEdge::Right:
        return TransitionEdge::Left;
    }
    return edge;
}

engine::Vector3 TandriAnimation::GetLocalEdgeOrigin(const uikit::RectTransform& rect, TransitionEdge edge)
{
    // Two opposite corners are enough to find the middle of an edge. With corners (-50, -20) and
    // (50, 20), Top gives (0, 20) and Left gives (-50, 0); an unknown edge gives the centre.
    const auto corners = rect.GetLocalCorners(); // bottom-left, top-left, top-right, bottom-right
    const float left = corners[0].X;
    const float right = corners[2].X;
    const float bottom = corners[0].Y;
    const float top = corners[2].Y;
    const float cx = (left + right) / 2;
    const float cy = (bottom + top) / 2;
    const float cz = (corners[0].Z + corners[2].Z) / 2;
    switch (edge) {
    case TransitionEdge::Top:
        return {cx, top, cz};
    case TransitionEdge::Bottom:
        return {cx, bottom, cz};
    case TransitionEdge::Left:
        return {left, cy, cz};
    case TransitionEdge::Right:
        return {right, cy, cz};
    }
    return {cx, cy, cz};
}

engine::Routine TandriAnimation::RunForDuration()
{
    engine::Handle<engine::Component> self(this);
    double elapsed = 0;
    while (true) {
        auto* me = static_cast<TandriAnimation*>(self.Get());
        if (!me) // gone with its object: nothing left to end
            co_return;
        // The end is tested before Apply, so Apply never receives a time at or past Duration and
        // End has to set the final state. With Duration 1 and frames of 0.4 seconds, Apply gets 0,
        // 0.4 and 0.8, then End runs at 1.2.
        if (elapsed >= me->Duration || me->IsDestroyed) {
            me->End();
            co_return;
        }
        me->Apply(static_cast<float>(elapsed));
        elapsed += me->GetWorld().GetTime().DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
}

// --- Segue ---

ViewModel* Segue::From() const
{
    // The downcast holds because SetFrom accepts nothing but a ViewModel. The result is null when
    // no view was set or it is gone, so callers check it on each use.
    return static_cast<ViewModel*>(_from.Get());
}
ViewModel* Segue::To() const
{
    return static_cast<ViewModel*>(_to.Get());
}
void Segue::SetFrom(ViewModel* from)
{
    _from = from;
}
void Segue::SetTo(ViewModel* to)
{
    _to = to;
}

void Segue::RegisterAnimationKind(Animations animation, AnimationType type)
{
    // Registering the same kind again replaces the earlier entry.
    AnimationKinds()[animation] = std::move(type);
}

engine::GameObject* Segue::HostObject()
{
    // Without an active application, or with one that is not a component, there is no host and the
    // result is null.
    if (!TandriApplication::IsActive())
        return nullptr;
    auto host = TandriApplication::Instance();
    auto* component = dynamic_cast<engine::Component*>(host.get());
    return component ? &component->GetGameObject() : nullptr;
}

void Segue::RegisterFromAnimationType(const AnimationType& type)
{
    // Lists already built would lack the new type, so they are discarded and rebuilt on next use.
    // This happens even when the type is then ignored, for having no factory or a name already in
    // the list.
    ResetAnimations();
    if (type.Create
        && std::none_of(_fromAnimationTypes.begin(), _fromAnimationTypes.end(),
            [&](const AnimationType& known) { return known.Name == type.Name; }))
        _fromAnimationTypes.push_back(type);
}

void Segue::RegisterToAnimationType(const AnimationType& type)
{
    ResetAnimations();
    if (type.Create
        && std::none_of(_toAnimationTypes.begin(), _toAnimationTypes.end(),
            [&](const AnimationType& known) { return known.Name == type.Name; }))
        _toAnimationTypes.push_back(type);
}

void Segue::AddAnimation(
    std::vector<TandriAnimation*>& into, const AnimationType& type, ViewModel* view, AnimationDirection direction)
{
    TandriAnimation* animation = type.Create ? type.Create(GetGameObject()) : nullptr;
    if (!animation) {
        engine::Console::LogError("Failed to create animation of type [" + type.Name
            + "] - this probably isn't a valid Type to use as an animation!");
        return;
    }
    // The component lives on the segue's own object and only points at the view's rectangle, so
    // clean-up does not touch the view's components.
    animation->Target = uikit::RectTransform::Of(view->GetGameObject());
    animation->Duration = segueTime;
    animation->Direction = direction;
    _created.emplace_back(animation);
    into.push_back(animation);
}

// Builds the animations for one view. A reversed segue with pop-specific kinds uses those in place
// of the registered types; otherwise the registered types are used. The extra kinds are added in
// both cases. A missing view leaves the list empty.
void Segue::CreateSide(std::vector<TandriAnimation*>& into, ViewModel* view, const std::vector<Animations>& popSpecific,
    const std::vector<AnimationType>& types, const std::vector<Animations>& extra, AnimationDirection direction)
{
    if (!view)
        return;
    auto addKind = [&](Animations kind) {
        if (kind == Animations::None)
            return;
        const std::string name = AnimationClassName(kind);
        if (name.empty()) {
            engine::Console::LogError("Unrecognized animation type: " + std::to_string(static_cast<int>(kind)));
            return;
        }
        // A kind with a name but no registered factory is passed on with an empty Create, so
        // AddAnimation logs the failure under that name.
        auto it = AnimationKinds().find(kind);
        AddAnimation(into, it == AnimationKinds().end() ? AnimationType {name, {}} : it->second, view, direction);
    };
    if (ReverseEdge && !popSpecific.empty()) {
        for (Animations kind : popSpecific)
            addKind(kind);
    } else {
        for (const auto& type : types)
            AddAnimation(into, type, view, direction);
    }
    for (Animations kind : extra)
        addKind(kind);
}

const std::vector<TandriAnimation*>& Segue::FromAnimations()
{
    // Built once and kept, even when empty. The list belongs to the view set at that moment;
    // changing the view later has no effect on it until ResetAnimations.
    if (!_fromAnimations) {
        _fromAnimations.emplace();
        CreateSide(*_fromAnimations, From(), _popSpecificFromAnimations, _fromAnimationTypes, extraOutAnimations,
            AnimationDirection::Out);
    }
    return *_fromAnimations;
}

const std::vector<TandriAnimation*>& Segue::ToAnimations()
{
    if (!_toAnimations) {
        _toAnimations.emplace();
        CreateSide(*_toAnimations, To(), _popSpecificToAnimations, _toAnimationTypes, extraInAnimations,
            AnimationDirection::In);
    }
    return *_toAnimations;
}

std::vector<TandriAnimation*> Segue::AllAnimations()
{
    // A copy, outgoing side first. It holds plain pointers, so it must not be kept across a wait
    // or a ResetAnimations.
    std::vector<TandriAnimation*> all = FromAnimations();
    const auto& to = ToAnimations();
    all.insert(all.end(), to.begin(), to.end());
    return all;
}

void Segue::ResetAnimations()
{
    // The handles skip components that are already gone. Both lists are dropped along with them,
    // because their plain pointers would otherwise refer to destroyed animations.
    for (const auto& created : _created)
        if (auto* animation = created.Get())
            GetWorld().Destroy(animation);
    _created.clear();
    _fromAnimations.reset();
    _toAnimations.reset();
}

void Segue::Begin()
{
    // The first run fixes the duration for later ones. If it began with 0.3 and segueTime has
    // since become 2, this sets 0.3 again; a first value of zero or less becomes 1.
    if (_origSegueTime > 0)
        segueTime = _origSegueTime;
    else if (segueTime <= 0)
        segueTime = 1;
    _origSegueTime = segueTime;
    _running = true;
    // A new number makes a routine left over from an earlier run stop at its next check.
    ++_run;
    auto record = [](ViewModel* view) -> std::optional<Layout> {
        auto* rect = view ? uikit::RectTransform::Of(view->GetGameObject()) : nullptr;
        if (!rect)
            return std::nullopt;
        return Layout {rect, rect->Pivot(), rect->AnchoredPosition(), rect->LocalRotation()};
    };
    if (ViewModel* from = From()) {
        from->HandleSegueBegin();
        from->RaiseTrigger("SegueOutBegin");
    }
    if (ViewModel* to = To()) {
        to->HandleSegueBegin();
        to->RaiseTrigger("SegueInBegin");
    }
    // Recorded after the begin handlers and triggers, so changes they make to the layout are part
    // of what End restores. The views are looked up again because those handlers can run arbitrary
    // code.
    _fromLayout = record(From());
    _toLayout = record(To());
    ViewModel* from = From();
    ViewModel* to = To();
    // Siblings are placed next to each other: with the leaving view at index 2, the incoming one
    // is given index 3.
    if (from && to && from->GetGameObject().Parent() && from->GetGameObject().Parent() == to->GetGameObject().Parent())
        to->GetGameObject().SetSiblingIndex(from->GetGameObject().GetSiblingIndex() + 1);
}

void Segue::ActivateViews()
{
    if (ViewModel* from = From())
        from->GetGameObject().SetActive(true);
    if (ViewModel* to = To()) {
        // Such a view was hidden through its visibility by HideLeavingView, so activating its
        // object alone would not show it again.
        if (to->stayActiveWhenOut)
            to->SetIsVisible(true);
        to->GetGameObject().SetActive(true);
    }
    if (applySortingOrders)
        SetSortOrder(From(), To());
}

// Drives one run: delay, animations, activation of the views, then End. After each wait the segue
// is reached through current() and not through this, which may have been destroyed meanwhile.
engine::Routine Segue::Run(bool isSegueIn)
{
    engine::Handle<engine::Component> self(this);
    const std::uint64_t run = _run;
    // Whether this run is still the segue's current one (a forced end or a new Begin ends it for us).
    auto current = [self, run]() -> Segue* {
        auto* segue = static_cast<Segue*>(self.Get());
        return segue && segue->_running && segue->_run == run ? segue : nullptr;
    };
    const float delay = isSegueIn ? segueInDelay : segueOutDelay;
    // Waited frame by frame, so a held segue (an endless delay) ends its routine when it is released.
    for (double waited = 0; waited < delay;) {
        co_await engine::WaitForNextFrame {};
        Segue* waiting = current();
        if (!waiting)
            co_return;
        waited += waiting->GetWorld().GetTime().DeltaTime();
    }
    Segue* segue = current();
    if (!segue)
        co_return;
    for (TandriAnimation* animation : segue->AllAnimations()) {
        // Set again although AddAnimation already gave a duration: the animations may have been
        // created before Begin settled segueTime.
        animation->ReverseEdge = segue->ReverseEdge;
        animation->Duration = segue->segueTime;
        animation->Begin();
        animation->RunAnimationRoutine
            = TandriApplication::StartApplicationCoroutine(animation->Run(), "segue animation");
    }
    bool activated = false;
    while (true) {
        segue = current();
        if (!segue)
            co_return;
        if (segue->_isCanceled) {
            segue->End();
            co_return;
        }
        const auto animations = segue->AllAnimations();
        // An empty list counts as finished, so a segue without animations activates its views and
        // ends here without waiting another frame.
        const bool finished
            = std::all_of(animations.begin(), animations.end(), [](const TandriAnimation* a) { return a->IsFinished; });
        if (finished) {
            // Animations can finish before the first wait is over; the incoming view must still be
            // activated before End.
            if (!activated)
                segue->ActivateViews();
            segue->End();
            co_return;
        }
        co_await engine::WaitForNextFrame {};
        segue = current();
        if (!segue)
            co_return;
        // Done once, a frame after the animations began, so their starting state is requested
        // before the incoming view is activated.
        if (!activated && !segue->_isCanceled) {
            segue->ActivateViews();
            activated = true;
        }
    }
}

void Segue::End()
{
    if (!_running)
        return;
    // Cleared before any handler runs, so a nested call to End returns at once and a suspended Run
    // stops.
    _running = false;
    // Each animation ends here, with what it put on the views (the deforming ones' vertex effects): destroying it
    // only takes effect later in the frame, which would draw one frame of a view still turned or folded.
    for (const auto& created : _created)
        if (auto* animation = static_cast<TandriAnimation*>(created.Get()); animation && !animation->IsFinished)
            animation->End();
    // Restored after the animations have ended, so their last changes cannot overwrite the
    // recorded values. A rectangle destroyed during the run is skipped.
    for (auto* layout : {&_fromLayout, &_toLayout})
        if (*layout)
            if (auto* rect = (*layout)->Rect.Get()) {
                rect->SetPivot((*layout)->Pivot);
                rect->SetAnchoredPosition((*layout)->AnchoredPosition);
                rect->SetLocalRotation((*layout)->Rotation);
            }
    _fromLayout.reset();
    _toLayout.reset();
    if (ViewModel* from = From()) {
        // The leaving view is hidden before its completion handler, which therefore already sees
        // the final state.
        HideLeavingView(*from);
        from->HandleSegueComplete();
    }
    if (ViewModel* to = To()) {
        to->HandleSegueComplete();
        to->RaiseTrigger("SegueInEnd");
    }
    ResetAnimations();
    _isCanceled = false;
    if (_isTemporary)
        GetWorld().Destroy(this);
}

void Segue::ForceEnd()
{
    // End does the work immediately instead of waiting for the routine, which then finds the run
    // over at its next check.
    _isCanceled = true;
    End();
}

void Segue::OnDestroy()
{
    // Destroyed in the middle of a run (with its scene): the views must not stay transitioning for ever.
    if (_running) {
        _running = false;
        ReleaseViews();
    }
}

void Segue::ReleaseViews()
{
    // The check spares a view that has already left its transition a second completion call.
    for (ViewModel* view : {From(), To()})
        if (view && view->IsTransitioning())
            view->HandleSegueComplete();
}

void Segue::SetSortOrder(ViewModel* from, ViewModel* to)
{
    if (!from || !to)
        return;
    engine::GameObject& f = from->GetGameObject();
    engine::GameObject& t = to->GetGameObject();
    if (f.Parent() && f.Parent() == t.Parent()) {
        // Moves the incoming view only when it lies before the leaving one: with the leaving view
        // at 4 and the incoming at 1, the incoming takes index 4.
        if (t.GetSiblingIndex() < f.GetSiblingIndex())
            t.SetSiblingIndex(f.GetSiblingIndex());
        return;
    }
    engine::GameObject* fp = f.Parent();
    engine::GameObject* tp = t.Parent();
    // Views in different containers are ordered through those containers, provided the containers
    // share a parent. Any other arrangement is left unchanged.
    if (fp && tp && fp->Parent() && fp->Parent() == tp->Parent() && tp->GetSiblingIndex() < fp->GetSiblingIndex())
        tp->SetSiblingIndex(fp->GetSiblingIndex());
}

void HideLeavingView(ViewModel& view)
{
    // A view that stays active only loses its visibility; its object keeps running and the
    // parent's group is not notified.
    if (view.stayActiveWhenOut) {
        view.SetIsVisible(false);
        return;
    }
    view.GetGameObject().SetActive(false);
    // Only a group on the direct parent is told, after the object has been deactivated.
    if (engine::GameObject* parent = view.GetGameObject().Parent())
        if (auto* group = parent->GetComponent<ViewModelVisibilityGroup>())
            group->HandleChildViewModelVisible(&view, false);
}

} // namespace ruvo::ui
