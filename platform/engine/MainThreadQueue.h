#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ruvo::engine {

// Actions for the main thread, posted from any thread and run by the frame loop once per frame (at the end of the
// clock-and-input phase, so that Update sees their effects in the same frame). A drain runs the actions posted
// before it began, in posting order; actions posted while it runs wait for the next frame, so a handler that
// re-posts itself cannot starve the frame. An action that throws is logged and the rest still run.
class MainThreadQueue {
public:
    // Called (on the posting thread, outside the queue's lock) after every post: the world wakes a frame loop
    // that waits for work. Set before any thread posts.
    void SetOnPost(std::function<void()> onPost) { _onPost = std::move(onPost); }
    void Post(std::function<void()> action);
    bool HasPending() const;
    // Runs the pending actions (main thread); returns how many ran.
    std::size_t Drain();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::function<void()> _onPost;
};

} // namespace ruvo::engine
