#include "core/common/messages/BatchOrder.h"

#include "core/common/errors/Errors.h"

#include <deque>

namespace ruvo {
namespace {

enum class Reach { Unknown, Visiting, Root, Missing, Cycle };

// Follows the dependency chain of `position` to its root; memoised in `reach`.
Reach Resolve(std::span<const std::optional<std::size_t>> dependsOn, std::vector<Reach>& reach, std::size_t position)
{
    // Iterative, so that a long chain cannot exhaust the stack.
    std::vector<std::size_t> chain;
    Reach result = Reach::Root;
    std::size_t current = position;
    for (;;) {
        if (reach[current] == Reach::Visiting) {
            result = Reach::Cycle;
            break;
        }
        if (reach[current] != Reach::Unknown) {
            result = reach[current];
            break;
        }
        const auto& dependee = dependsOn[current];
        if (!dependee) {
            reach[current] = Reach::Root;
            result = Reach::Root;
            break;
        }
        reach[current] = Reach::Visiting;
        chain.push_back(current);
        if (*dependee >= dependsOn.size()) {
            result = Reach::Missing;
            break;
        }
        current = *dependee;
    }
    for (const std::size_t link : chain)
        reach[link] = result;
    return result;
}

} // namespace

BatchOrder OrderBatch(std::span<const std::optional<std::size_t>> dependsOn)
{
    BatchOrder batch;
    std::vector<Reach> reach(dependsOn.size(), Reach::Unknown);
    std::deque<std::size_t> queue;
    for (std::size_t i = 0; i < dependsOn.size(); ++i) {
        switch (Resolve(dependsOn, reach, i)) {
        case Reach::Root:
            queue.push_back(i);
            break;
        case Reach::Missing:
            batch.Unplaceable.push_back({i, UnplaceableReason::DependeeNotInBatch});
            break;
        default:
            batch.Unplaceable.push_back({i, UnplaceableReason::CyclicDependency});
            break;
        }
    }

    // Every call left in the queue reaches a root inside it, so each rotation places at least one:
    // the loop ends after at most n * (n + 1) / 2 takes.
    std::vector<bool> placed(dependsOn.size(), false);
    while (!queue.empty()) {
        const std::size_t call = queue.front();
        queue.pop_front();
        const auto& dependee = dependsOn[call];
        if (dependee && !placed[*dependee]) {
            queue.push_back(call);
            continue;
        }
        placed[call] = true;
        batch.HasDependencies = batch.HasDependencies || dependee.has_value();
        batch.Order.push_back(call);
    }
    return batch;
}

std::shared_ptr<Error> UnplaceableBatchCallError()
{
    return std::make_shared<Error>(*Errors::General::DependentRequestFailed(), "Cyclic dependency detected.");
}

} // namespace ruvo
