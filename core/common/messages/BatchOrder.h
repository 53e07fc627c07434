#pragma once

// The order in which the calls of one flush travel inside a batch, and the batch's route.
//
// Calls keep their queue order, except that a call whose dependee has not been placed yet moves
// behind it (the queue is rotated until every call is placed). "$batch" tells the server to run the
// entries in order and is chosen when at least one placed call depends on another; otherwise the
// entries may run independently ("$batchparallel").
//
// A call whose dependee is not in the flush, or which sits in (or depends on) a dependency cycle, can
// never be placed. Rather than failing the whole flush, such calls are set apart in `Unplaceable`,
// and the caller completes each of them with `UnplaceableBatchCallError()` while the others travel.
//
// A pure function over positions: no state, any thread.

#include "core/common/messages/Error.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ruvo {

inline constexpr std::string_view BatchRoute = "$batch";
inline constexpr std::string_view BatchParallelRoute = "$batchparallel";

// Marks a call whose dependee is not among the calls of the flush.
inline constexpr std::size_t DependeeNotInBatch = std::numeric_limits<std::size_t>::max();

enum class UnplaceableReason {
    DependeeNotInBatch, // the dependee (directly or further up the chain) is not in the flush
    CyclicDependency, // the call is in a cycle, or depends on a call that is
};

struct UnplaceableBatchCall {
    std::size_t Position = 0;
    UnplaceableReason Reason = UnplaceableReason::DependeeNotInBatch;
};

struct BatchOrder {
    // Positions (into the flush's list) of the calls to send, in send order.
    std::vector<std::size_t> Order;
    // Calls that cannot be sent, in queue order.
    std::vector<UnplaceableBatchCall> Unplaceable;
    // At least one call of `Order` depends on another.
    bool HasDependencies = false;

    std::string_view Route() const { return HasDependencies ? BatchRoute : BatchParallelRoute; }
};

// `dependsOn[i]` is, for the i-th call of the flush in queue order, the position of the call it
// depends on, std::nullopt when it depends on none, or DependeeNotInBatch. A position out of range
// counts as not in the batch.
BatchOrder OrderBatch(std::span<const std::optional<std::size_t>> dependsOn);

// The error that completes an unplaceable call: a new DependentRequestFailed (-16, 417) with the
// supplement "Cyclic dependency detected.".
std::shared_ptr<Error> UnplaceableBatchCallError();

} // namespace ruvo
