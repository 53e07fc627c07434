#pragma once

// TutorialCreationVeo: the script of the first tutorial. Thirteen turns: six lesson turns, each with a fixed dice
// queue, the dice the player must hold before each re-roll and the one category to score (Fives, Twos, the
// five-of-a-kind, the large straight, Sixes for the left-section bonus, the full house), then seven free-play turns
// on random dice. Every step steers the tutorial board only through its public operations; each lesson turn's
// first step puts the board into that turn's whole starting state, so the flow can (re)start at any lesson turn.
// Each build clears the one list and fills it anew. Main thread.

#include "features/tutorial/TutorialFlow.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

class TutorialCreationVeo {
public:
    // The pause after turn 3's five-of-a-kind roll, for its animation.
    static constexpr float QuintaraAnimationDelay = 4.6f;
    static constexpr int TurnCount = 13;

    TutorialCreationVeo() = delete;

    // The board every step acts on: the one of the last build.
    static inline TutorialNewGameboardViewModelVeo* gameboard = nullptr;

    static const TutorialFlow::Turns& Turns();
    static void CreateAllTurns(TutorialNewGameboardViewModelVeo* gameboardVM, std::function<void()> nextTurnCallback);

private:
    static std::shared_ptr<TutorialTurn> InstantiateTurn(std::function<void()> nextTurnCallback);
    static void Append(const std::shared_ptr<TutorialTurn>& turn);
    static void CreateTurn1(std::function<void()> next);
    static void CreateTurn2(std::function<void()> next);
    static void CreateTurn3(std::function<void()> next);
    static void CreateTurn4(std::function<void()> next);
    static void CreateTurn5(std::function<void()> next);
    static void CreateTurn6(std::function<void()> next);
    static void CreateFreePlayTurn(std::function<void()> next, bool isFirstFreePlayTurn, bool isFinalTurn);
    static TutorialFlow::Turns& List();
};

} // namespace ruvo::ui
