#pragma once

// The two scripts of the scripted first game by version: the first tutorial and the game against the bot. The
// host binds TutorialFlow::CreateAllTurns to CreateScriptedTurns. Main thread.

#include "features/tutorial/TutorialFlow.h"

#include <functional>

namespace ruvo::ui {

TutorialFlow::Turns CreateScriptedTurns(
    TutorialNewGameboardViewModelVeo* board, TutorialVersion version, std::function<void()> nextTurn);

} // namespace ruvo::ui
