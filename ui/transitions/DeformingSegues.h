#pragma once

// The segues that deform the views they move: the flip and the wipe turn a view about one of its edges like a door
// (RotateVertexEffect), the screech slides a view in horizontally while it leans (ScreechVertexEffect). Their
// animations install one effect on every graphic object below the view, drive the effects once per frame (marking
// the graphics dirty, so the meshes rebuild through them) and remove them at the end.

#include "ui/transitions/ConcreteSegues.h"
#include "ui/transitions/VertexEffects.h"

#include <vector>

namespace ruvo::ui {

// The critically damped approach of a value to a target over about smoothTime (velocity carried between calls;
// no overshoot, unbounded speed).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Flip (both views) and wipe (the incoming view only): a turn about the middle of the current edge.
class FlipAnimation : public TandriAnimation {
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

// A horizontal slide with a lean.
class ScreechAnimation : public TandriAnimation {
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

class WipeSegue : public Segue {
public:
    TransitionEdge edge = TransitionEdge::Top;
    void Begin() override;
};

class ScreechSegue : public Segue {
public:
    TransitionEdge edge = TransitionEdge::Left;
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    bool outOppositeDirection = true;
    void Begin() override;
};

} // namespace ruvo::ui
