#pragma once

// What the screen shows, for tests that play through the window as a person does: they read where things are
// from this file and click there through the display server, never calling into the client. Developer builds
// only (--probe FILE).
//
// At the end of a frame, at most every ProbeInterval, the probe writes FILE again when what it would write has
// changed (through a temporary file renamed into place, so a reader never sees half of it). One entry a line,
// fields separated by tabs, positions in screen pixels from the top-left corner:
//
//   screen W H frame F
//   button PATH X Y W H INTERACTABLE HIT LABEL     a control or an element that takes taps, active on screen; HIT is 1
//                                                  when a press at its centre reaches it (nothing drawn over it)
//   text PATH X Y W H TEXT                         an active text that shows something
//
// PATH is the object's names from its root, joined by '/'; texts have their line breaks as "\n" and tabs as spaces.

#include "platform/engine/World.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace ruvo::app {

class ScreenProbe {
public:
    static constexpr auto ProbeInterval = std::chrono::milliseconds(100);

    ScreenProbe(engine::World& world, std::filesystem::path file);

    // What the file would hold now.
    std::string Describe() const;

private:
    void Write();

    engine::World& _world;
    std::filesystem::path _file;
    std::string _written;
    std::chrono::steady_clock::time_point _next;
    engine::PhaseHook _hook;
};

} // namespace ruvo::app
