/*
 * Starts one endless routine that first turns immediate flushing off and then runs the queue's
 * update step as each frame ends.
 */
#include "services/network/NetworkServiceFlusher.h"

#include "services/network/NetworkService.h"

namespace ruvo {

void NetworkServiceFlusher::Start()
{
    StartCoroutine(FlushAtEndOfFrames());
}

engine::Routine NetworkServiceFlusher::FlushAtEndOfFrames()
{
    NetworkService::AutoFlush = false;
    const engine::WaitForEndOfFrame endOfFrame;
    while (true) {
        co_await endOfFrame;
        NetworkService::Update(false);
    }
}

} // namespace ruvo
