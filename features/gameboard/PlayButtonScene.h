#pragma once

// The play button's template, built in code: a bar with the roll side (its variants: roll with the rolls left, bonus
// roll and triple replay with their prices, get more, watch video) and the play side, laid out by PlayButtonLayout
// from the two values its animator's clips drive ("Split": the play side slid in; "Expand": the play side alone), and
// the animator controller whose states and triggers the play button addresses by name. The slide, expand and contract
// transitions cross-fade over TransitionSeconds, and each layout clip reports its end to the button. Main thread.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <memory>

namespace ruvo::ui {

class PlayerActionsViewModel;

// Places the two sides of the bar from the animated values.
class PlayButtonLayout final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float BarWidth = 640;
    static constexpr float Gap = 20;
    static constexpr float SplitPlayWidth = 260;

    static void Register(engine::TypeRegistry& registry);

    engine::Handle<engine::GameObject> RollSide;
    engine::Handle<engine::GameObject> PlaySide;

    float Split() const { return _split; }
    void SetSplit(float split);
    float Expand() const { return _expand; }
    void SetExpand(float expand);
    float Bounce() const { return _bounce; }
    void SetBounce(float bounce);

    void Apply();

protected:
    void Awake() override { Apply(); }

private:
    float _split = 0;
    float _expand = 0;
    float _bounce = 0;
};

namespace scenes {

inline constexpr float PlayButtonTransitionSeconds = 0.2f;

std::shared_ptr<const engine::AnimatorController> PlayButtonAnimatorController();
// The play button on the parent, 640 x 130 at its centre; the view model sits on the returned button's object.
PlayerActionsViewModel& BuildPlayButton(engine::World& world, engine::GameObject& parent);

} // namespace scenes

} // namespace ruvo::ui
