#pragma once

// NetworkServiceFlusher: the component that flushes the request queue at the end of every frame. Its
// start routine switches AutoFlush off (from then on High and Background requests wait for the end of
// their frame) and then, for ever, waits for the end of the frame and calls NetworkService::Update.
// The application puts exactly one on a long-lived object. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace ruvo {

class NetworkServiceFlusher final : public engine::Component {
protected:
    void Start() override;

private:
    static engine::Routine FlushAtEndOfFrames();
};

} // namespace ruvo
