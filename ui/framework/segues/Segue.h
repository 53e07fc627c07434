#pragma once

// Segue: the base component of every animated change between two view models (From leaves, To arrives; either may
// be none). The segue manager sets From, To and ReverseEdge, calls Begin and runs Run; Run starts one animation
// component per registered type and side, activates the views one frame later (the animations have set their
// starting state by then) and calls End when every animation has finished. End puts the views' layout back, hides
// From, and tells both views the segue is complete. A temporary segue (GetSegue) destroys itself at its End.
//
// TandriAnimation: the base of the animation components a segue creates on its own object for one run.
// Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class ViewModel;

enum class AnimationDirection { In = 0, Out = 1 };
enum class TransitionEdge { Top = 0, Bottom = 1, Left = 2, Right = 3 };
enum class Animations {
    Fold = 0,
    Flip = 1,
    Bounce = 2,
    Fade = 3,
    Pop = 4,
    Screech = 5,
    Swing = 6,
    Shake = 7,
    Stretch = 8,
    Wipe = 9,
    Slide = 10,
    Animator = 11,
    LayoutHeight = 12,
    None = 13
};
// The animation component's class name of a value ("FoldAnimation" ...), or empty for None and unknown values.
std::string AnimationClassName(Animations animation);

class TandriAnimation : public engine::Component {
public:
    engine::Handle<uikit::RectTransform> Target;
    float Duration = 0;
    AnimationDirection Direction = AnimationDirection::In;
    bool ReverseEdge = false;
    engine::Coroutine RunAnimationRoutine;
    bool IsFinished = false;
    bool IsDestroyed = false;

    virtual void Begin() { IsFinished = false; }
    virtual void End()
    {
        IsFinished = true;
        RunAnimationRoutine = {};
    }
    virtual engine::Routine Run() = 0;

    TransitionEdge GetCurrentEdge(TransitionEdge edge) const;
    // The midpoint of that edge of the rectangle in its own local space (the centre for any other value).
    static engine::Vector3 GetLocalEdgeOrigin(const uikit::RectTransform& rect, TransitionEdge edge);

protected:
    void OnDestroy() override { IsDestroyed = true; }
    // The common routine of the contract: Apply(elapsed) once per frame until Duration has passed or the component
    // is destroyed, then End.
    engine::Routine RunForDuration();
    virtual void Apply(float /*elapsedSeconds*/) { }
};

// A kind of animation component: its class name and how to add one to an object.
struct AnimationType {
    std::string Name;
    std::function<TandriAnimation*(engine::GameObject&)> Create;
    template<class T> static AnimationType Of(std::string name)
    {
        return {std::move(name), [](engine::GameObject& object) -> TandriAnimation* {
                    if constexpr (std::is_base_of_v<TandriAnimation, T>)
                        return &object.AddComponent<T>();
                    else {
                        object.AddComponent<T>();
                        return nullptr;
                    }
                }};
    }
};

class Segue : public engine::Component {
public:
    // Settings (scene data).
    float segueTime = 0;
    float segueInDelay = 0;
    float segueOutDelay = 0;
    std::vector<Animations> extraInAnimations;
    std::vector<Animations> extraOutAnimations;
    std::vector<Animations> _popSpecificFromAnimations;
    std::vector<Animations> _popSpecificToAnimations;
    bool applySortingOrders = false;

    // The run's views, set by the segue manager before Begin.
    ViewModel* From() const;
    ViewModel* To() const;
    void SetFrom(ViewModel* from);
    void SetTo(ViewModel* to);
    bool ReverseEdge = false;
    bool IsTemporary() const { return _isTemporary; }
    bool IsCanceled() const { return _isCanceled; }
    // From Begin to End.
    bool IsRunning() const { return _running; }

    virtual engine::Routine Run(bool isSegueIn);
    virtual void Begin();
    virtual void End();
    void Cancel() { _isCanceled = true; }
    void ForceEnd();

    void RegisterFromAnimationType(const AnimationType& type);
    void RegisterToAnimationType(const AnimationType& type);
    const std::vector<TandriAnimation*>& FromAnimations();
    const std::vector<TandriAnimation*>& ToAnimations();
    std::vector<TandriAnimation*> AllAnimations();
    void ResetAnimations();

    // Draws to above from when they share a parent (else their parents, when those share one).
    static void SetSortOrder(ViewModel* from, ViewModel* to);

    // A new temporary T on the framework host's object (none once the host is gone).
    template<class T> static T* GetSegue(ViewModel* from, ViewModel* to);
    template<class T> static T* GetSegue(ViewModel* to) { return GetSegue<T>(nullptr, to); }
    template<class T> static T* GetSegue(engine::GameObject* object);

    // The component that an Animations value creates, filled in by the library of concrete animations.
    static void RegisterAnimationKind(Animations animation, AnimationType type);

protected:
    void OnDestroy() override;
    // Counts the runs (each Begin starts one), so a routine can tell that its run was ended or superseded.
    std::uint64_t CurrentRun() const { return _run; }

private:
    struct Layout {
        engine::Handle<uikit::RectTransform> Rect;
        engine::Vector2 Pivot;
        engine::Vector2 AnchoredPosition;
        uikit::Quaternion Rotation;
    };
    static engine::GameObject* HostObject();
    void CreateSide(std::vector<TandriAnimation*>& into, ViewModel* view, const std::vector<Animations>& popSpecific,
        const std::vector<AnimationType>& types, const std::vector<Animations>& extra, AnimationDirection direction);
    void AddAnimation(
        std::vector<TandriAnimation*>& into, const AnimationType& type, ViewModel* view, AnimationDirection direction);
    void ActivateViews();
    void ReleaseViews();

    engine::Handle<engine::Component> _from;
    engine::Handle<engine::Component> _to;
    bool _isTemporary = false;
    bool _isCanceled = false;
    bool _running = false;
    std::uint64_t _run = 0;
    float _origSegueTime = 0;
    std::optional<Layout> _fromLayout;
    std::optional<Layout> _toLayout;
    std::vector<AnimationType> _fromAnimationTypes;
    std::vector<AnimationType> _toAnimationTypes;
    std::optional<std::vector<TandriAnimation*>> _fromAnimations;
    std::optional<std::vector<TandriAnimation*>> _toAnimations;
    std::vector<engine::Handle<engine::Component>> _created;
};

// A segue paired with its destination.
struct PendingSegue {
    engine::Handle<engine::Component> Segue; // a ui::Segue
    engine::Handle<engine::Component> To; // a ViewModel
};

// Hides a view that leaves: invisible with stayActiveWhenOut, else its object deactivated and the visibility group
// of its parent told.
void HideLeavingView(ViewModel& view);

template<class T> T* Segue::GetSegue(ViewModel* from, ViewModel* to)
{
    engine::GameObject* host = HostObject();
    if (!host)
        return nullptr;
    T& segue = host->AddComponent<T>();
    segue.SetFrom(from);
    segue.SetTo(to);
    segue._isTemporary = true;
    return &segue;
}

} // namespace ruvo::ui

#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {
template<class T> T* Segue::GetSegue(engine::GameObject* object)
{
    return GetSegue<T>(nullptr, ViewModel::EnsureViewController(object));
}
} // namespace ruvo::ui
