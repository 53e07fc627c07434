#pragma once

// The stay of the opponent's replay, on the opponent tray's object.

#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/transitions/TransitionComponents.h"

namespace ruvo::ui {

// On the tray's object: each time the tray shows, it stays for the delay when the opponent's roll is to be seen
// (the device player's turn, or the last opponent turn of a towers game, with a last roll, not pass and play), else
// it leaves at once.
class OpponentRollTransitionOutLater final : public TransitionOutLater, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    engine::Routine OutAtOnce();
};

} // namespace ruvo::ui
