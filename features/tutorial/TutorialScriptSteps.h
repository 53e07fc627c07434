#pragma once

// The step kinds both scripts build their lesson turns from, and the small board phrases their steps are written
// in: roll permission, hold locks by die number (1 to 5), wiggles, bubbles and localized messages. Every phrase acts
// on the board of the script being built. Main thread.

#include "core/games/RollCategory.h"
#include "features/tutorial/TutorialFlow.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::script {

using Board = TutorialNewGameboardViewModelVeo;
using Buttons = Board::FooterButtons;
using DazuMask = std::array<bool, 5>;
using WeakTurn = std::weak_ptr<TutorialTurn>;

// A text of the script: its key, English default and translator note.
struct Text {
    const char* Key;
    const char* English;
    const char* Comment;
};

// The die numbers (1 to 5) given, as a five-entry mask.
DazuMask Dice(std::initializer_list<int> numbers);
inline constexpr DazuMask AllDazu {true, true, true, true, true};
inline constexpr DazuMask NoDazu {};

void RollingOff(Board& board);
void RollingOn(Board& board);
// The start of a free turn: the device player's turn with three rolls, nothing held, locked, shaded or bouncing, the
// header and messages hidden, and taps on the board and the dice detected.
void BeginFreePlayTurn(Board& board);
void RollingByRule(Board& board);
void Locks(Board& board, std::initializer_list<int> numbers);
void LockAll(Board& board);
void Wiggle(Board& board, std::vector<int> numbers);
void Animate(Board& board, RollCategory category);
std::string Localized(const Text& text, bool themed);
void Message(Board& board, const Text& text);
void NextStepOf(const WeakTurn& turn);
// The one-step wrap-up analytics of the scripted turns.
void RaiseOnboardingStep(const std::string& step, bool useSubStep, bool recordInCache);
// A uniformly drawn face, 1 to 6, from the shared random source.
int RandomFace();

} // namespace ruvo::ui::script
