#pragma once

// CatBotGameCreationVeo: the script of the first game against the bot. Thirteen turns: three scripted ones in which
// the player is led to hold the right dice and score a full house, a large straight and a five-of-a-kind; nine free
// turns on fixed dice queues (the first three hint which dice to keep); a scripted last turn ending in five fives,
// scored in the one cell left. Each turn ends with the bot's turn: its first three rolls are fixed, later ones come
// from CatBotRolls' pools by the score. Every step steers the tutorial board only through its operations; each
// build clears the one list and fills it anew. The timed steps go through the board's DelayAction, which keeps a
// delay asked for while the board is covered until it is active again. Main thread.

#include "features/tutorial/TutorialFlow.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <memory>

namespace ruvo {
struct LastRollDto;
}

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

class CatBotGameCreationVeo {
public:
    static constexpr float BotRollingMessageDuration = 1.5f;
    static constexpr float BotRollMessageDuration = 3.0f;
    static constexpr float FreePlayTurnsSuggestionDelay = 1.0f;
    static constexpr int TurnCount = 13;

    // The onboarding's bot introduction (pushed at the first turn) and its once-per-run inactivity prompt; the
    // popups are the new-user guidance's.
    static inline engine::Hook<void()> ShowBotIntroPopup {"CatBotGameCreationVeo::ShowBotIntroPopup"};
    static inline engine::Hook<void()> ShowInactivityPrompt {"CatBotGameCreationVeo::ShowInactivityPrompt"};

    CatBotGameCreationVeo() = delete;

    static inline TutorialNewGameboardViewModelVeo* gameboard = nullptr;

    static const TutorialFlow::Turns& Turns();
    static void CreateAllTurns(TutorialNewGameboardViewModelVeo* gameboardVM, std::function<void()> nextTurnCallback);

    // The bot's next roll: a pool entry by the totals (the near-zero pool when the bot must lose), its dice in a
    // fresh order.
    static std::shared_ptr<LastRollDto> FindSuitableBotRoll(bool forceBotLose);
    static void OnFreePlayTurnInactivity();

    // The inactivity prompt is shown once per run; tests start a run afresh.
    static bool ScoreInactivityPromptShown() { return scoreInactivityPromptShown; }
    static void ResetForTests() { scoreInactivityPromptShown = false; }

private:
    static inline bool scoreInactivityPromptShown = false;
    static TutorialFlow::Turns& List();
};

} // namespace ruvo::ui
