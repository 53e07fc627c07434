#pragma once

// The process-wide switches by which the client's connectivity handling is configured (from the
// services' configuration at start-up, or a developer tool). The execution of requests and the device
// facts read them; the connectivity service owns their meaning:
// - AlwaysOnline: the client never switches to its offline path; lost connections and time-outs reach
//   the caller as errors (time-outs after a few retries), and the device counts as on a local network.
// - ForceOffline: the client behaves as if the device had no connection (only the client-action log's
//   own route still goes out).
// Atomic, because the worker reads them while it builds the default query string.

#include <atomic>

namespace ruvo {

struct ConnectivitySwitches {
    static inline std::atomic<bool> AlwaysOnline {false};
    static inline std::atomic<bool> ForceOffline {false};
};

} // namespace ruvo
