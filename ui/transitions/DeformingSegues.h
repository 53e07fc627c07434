#pragma once

// The segues that deform the views they move: the flip and the wipe turn a view about one of its edges like a door
// (RotateVertexEffect), the fold bends the outgoing view's upper half down and then unbends the incoming view's
// lower half like the leaf of a flip clock (FoldVertexEffect), the screech slides a view in horizontally while it
// leans (ScreechVertexEffect). Their animations install one effect on every graphic object below the view, drive the
// effects once per frame (marking the graphics dirty, so the meshes rebuild through them) and remove them at the end.

#include "ui/framework/segues/WipeSegue.h"
#include "ui/transitions/ConcreteSegues.h"
#include "ui/transitions/VertexEffects.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

// The critically damped approach of a value to a target over about smoothTime (velocity carried between calls;
// no overshoot, unbounded speed).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The effects one run of a deforming animation installed, and the graphics they bend (defined with the animations).
template<class E> struct InstalledEffects;

// The base of the animations that bend their target's graphics through vertex effects. However a run ends (played
// to its end, ended early, or gone with its component) its effects come off and the graphics rebuild flat, so a run
// cut short leaves no view turned, folded or leaning for the next time it is shown.
class DeformingAnimation : public TandriAnimation {
public:
    void End() override;

protected:
    // Installs one effect of class E on every graphic object below the target for this run; End takes them off.
    template<class E> std::shared_ptr<InstalledEffects<E>> InstallEffects(uikit::RectTransform& target);

private:
    std::function<void()> _removeEffects;
};

// Flip (both views) and wipe (the incoming view only): a turn about the middle of the current edge.
class FlipAnimation : public DeformingAnimation {
public:
    TransitionEdge edge = TransitionEdge::Top;
    engine::Routine Run() override;

protected:
    // Start and target angles for the direction.
    virtual std::pair<float, float> Angles() const;
};

class WipeAnimation : public FlipAnimation {
protected:
    std::pair<float, float> Angles() const override;
};

// Half of a fold about the view's middle line: Out turns the upper half from flat to edge-on (0 to 90 degrees), In
// turns the lower half from edge-on to flat (-90 to 0), at a steady speed over Duration. The angle stops at its end
// value, so a frame that overruns the time never turns the leaf past edge-on or flat.
class FoldAnimation : public DeformingAnimation {
public:
    engine::Routine Run() override;
};

// A horizontal slide with a lean.
class ScreechAnimation : public DeformingAnimation {
public:
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    TransitionEdge edge = TransitionEdge::Left;
    bool outOppositeDirection = false;
    engine::Routine Run() override;
};

class FlipSegue : public Segue {
public:
    TransitionEdge edge = TransitionEdge::Top;
    void Begin() override;
};

// WipeSegue is declared with the framework, whose default segue it is (ui/framework/segues/WipeSegue.h); its Begin
// is defined with the others in DeformingSegues.cpp.

// Two phases instead of the base routine: the outgoing view, drawn on top, folds over the first half of the segue
// time while the incoming view lies flat below it; then the incoming view goes on top and unfolds its lower half
// over the second half. Extra animations run over the whole time. A cancel does not cut the phases short; a segue
// ended or begun anew stops the routine.
class FoldSegue : public Segue {
public:
    void Begin() override;
    engine::Routine Run(bool isSegueIn) override;
};

class ScreechSegue : public Segue {
public:
    TransitionEdge edge = TransitionEdge::Left;
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    bool outOppositeDirection = true;
    void Begin() override;
};

} // namespace ruvo::ui
