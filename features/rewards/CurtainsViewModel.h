#pragma once

// CurtainsViewModel: the curtains that close over the dice world lobby during a stage's reward sequence and open
// again on CurtainsRemoveEvent. The clips "RewardsFlowCurtainMoveIn" and "RewardsFlowCurtainMoveOut" report
// "CurtainsFullyOn" and "CurtainsFullyOff"; what the two callbacks do (removing the screen included) is the caller's.
// Main thread.

#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>

namespace ruvo::engine {
class Animation;
} // namespace ruvo::engine

namespace ruvo::ui {

struct AnimationEndedEvent;
struct CurtainsRemoveEvent;

class CurtainsViewModel final : public ViewModel {
public:
    static constexpr const char* MoveInClip = "RewardsFlowCurtainMoveIn";
    static constexpr const char* MoveOutClip = "RewardsFlowCurtainMoveOut";

    static void Register(engine::TypeRegistry& registry);

    // Keeps both callbacks and pushes the curtains isolated, with back allowed.
    void Show(std::function<void()> onCurtainsOn, std::function<void()> onCurtainsOff);
    void HandleSegueInComplete() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const char* clip);

    std::function<void()> _onCurtainsOn;
    std::function<void()> _onCurtainsOff;
    std::shared_ptr<GenericHandler<AnimationEndedEvent>> _animationEndedHandler;
    std::shared_ptr<GenericHandler<CurtainsRemoveEvent>> _removeHandler;
};

} // namespace ruvo::ui
