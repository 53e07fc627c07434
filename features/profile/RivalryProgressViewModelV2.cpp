/*
 * Holds how many nodes of a rivalry track show as filled and raises that count one node at a time
 * in a coroutine. SetData places the track at its state before the latest game, then
 * PlayRivalryAnimation fills up to the requested node and raises the finished event. Both first
 * stop a fill still in progress, so two never change the count at once.
 */
#include "features/profile/RivalryProgressViewModelV2.h"

#include "core/common/LogManager.h"
#include "core/social/RivalryDto.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/AnimationEvents.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

void RivalryProgressViewModelV2::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(RivalryProgressViewModelV2)))
        return;
    using P = RivalryProgressViewModelV2;
    registry.Define<P, ViewModel>("RivalryProgressViewModelV2")
        .Creatable()
        .Property("FilledNodes", &P::FilledNodes)
        .Property("Node1Filled", &P::NodeFilled<1>)
        .Property("Node2Filled", &P::NodeFilled<2>)
        .Property("Node3Filled", &P::NodeFilled<3>)
        .Property("Node4Filled", &P::NodeFilled<4>)
        .Property("Node5Filled", &P::NodeFilled<5>);
}

void RivalryProgressViewModelV2::SetData(std::shared_ptr<RivalryDto> rivalry)
{
    _rivalry = std::move(rivalry);
    if (_fill.IsRunning())
        StopCoroutine(_fill);
    // The track shows the games completed before this one; the animation fills the node this game completed.
    const auto completed = _rivalry ? CompletedGamesInTrack(*_rivalry) : 0;
    // With 3 completed games the track starts at 2 filled nodes; with none, -1 is clamped to 0.
    SetFilledNodes(std::clamp(completed - 1, 0, TrackNodes));
}

void RivalryProgressViewModelV2::PlayRivalryAnimation(std::int32_t node)
{
    if (node < 1 || node > TrackNodes) {
        LogManager::Instance()
            .GetLogger("RivalryProgressViewModelV2")
            ->Warn("Rivalry track node " + std::to_string(node) + " is outside 1 to 5");
        node = std::clamp(node, 1, TrackNodes);
    }
    if (_fill.IsRunning())
        StopCoroutine(_fill);
    // An inactive object gets no coroutine: the count jumps to the node and the event is raised at
    // once, so listeners still hear the end.
    if (!GetGameObject().ActiveInHierarchy()) {
        SetFilledNodes(node);
        DomainEvents::Raise(AnimationEndedEvent(&GetGameObject(), FinishedAnimationName));
        return;
    }
    _fill = StartCoroutine(Fill(node));
}

engine::Routine RivalryProgressViewModelV2::Fill(std::int32_t node)
{
    while (_filledNodes < node) {
        co_await engine::WaitForSeconds {NodeFillSeconds};
        SetFilledNodes(_filledNodes + 1);
    }
    // Matters when the count already stood above the node: the loop is then skipped and this
    // lowers it.
    SetFilledNodes(node);
    DomainEvents::Raise(AnimationEndedEvent(&GetGameObject(), FinishedAnimationName));
}

void RivalryProgressViewModelV2::SetFilledNodes(std::int32_t nodes)
{
    if (nodes == _filledNodes)
        return;
    _filledNodes = nodes;
    RaiseAllPropertiesChanged();
}

} // namespace ruvo::ui
