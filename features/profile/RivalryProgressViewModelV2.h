#pragma once

// The rivalry track of the second end-of-game screen's tray: five nodes, filled up to the rivalry's completed track
// games. PlayRivalryAnimation fills up to a node (1 to 5; outside that range it warns and clamps) and, once the fill
// has played, announces AnimationEndedEvent "RivalryRewardTrackFinishedAnimating". Main thread.

#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>

namespace ruvo {
struct RivalryDto;
} // namespace ruvo

namespace ruvo::ui {

class RivalryProgressViewModelV2 : public ViewModel {
public:
    static constexpr std::int32_t TrackNodes = 5;
    static constexpr const char* FinishedAnimationName = "RivalryRewardTrackFinishedAnimating";
    // How long one node's fill plays.
    static constexpr double NodeFillSeconds = 0.4;

    static void Register(engine::TypeRegistry& registry);

    void SetData(std::shared_ptr<RivalryDto> rivalry);
    void PlayRivalryAnimation(std::int32_t node);

    // The nodes shown filled.
    std::int32_t FilledNodes() const { return _filledNodes; }
    bool IsNodeFilled(std::int32_t node) const { return node >= 1 && node <= _filledNodes; }
    template<int Node> bool NodeFilled() const { return IsNodeFilled(Node); }
    bool IsAnimating() const { return _fill.IsRunning(); }

private:
    engine::Routine Fill(std::int32_t node);
    void SetFilledNodes(std::int32_t nodes);

    std::shared_ptr<RivalryDto> _rivalry;
    std::int32_t _filledNodes = 0;
    engine::Coroutine _fill;
};

} // namespace ruvo::ui
