/*
 * Picks a script builder by version, has it build its turns, and returns the list that builder
 * keeps.
 */
#include "features/tutorial/TutorialScripts.h"

#include "features/tutorial/CatBotGameCreationVeo.h"
#include "features/tutorial/TutorialCreationVeo.h"

#include <utility>

namespace ruvo::ui {

TutorialFlow::Turns CreateScriptedTurns(
    TutorialNewGameboardViewModelVeo* board, TutorialVersion version, std::function<void()> nextTurn)
{
    // Without a board no script is built and the flow gets no turns.
    if (!board)
        return {};
    if (version == TutorialVersion::CatbotVeo) {
        CatBotGameCreationVeo::CreateAllTurns(board, std::move(nextTurn));
        return CatBotGameCreationVeo::Turns();
    }
    TutorialCreationVeo::CreateAllTurns(board, std::move(nextTurn));
    return TutorialCreationVeo::Turns();
}

} // namespace ruvo::ui
