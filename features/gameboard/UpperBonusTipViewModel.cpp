/*
 * Shows and hides the tip about the upper section's bonus and supplies its text. Events open and
 * close it, and each change is announced to the bound view. The general view model leaves the two
 * numbers in the text to its derived class, which reads them from the current board and also
 * closes the tip when the board refreshes.
 */
#include "features/gameboard/UpperBonusTipViewModel.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/tutorial/TutorialEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/manager/GameOverEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void UpperBonusTipViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = UpperBonusTipViewModel;
    // Not marked Creatable, unlike the derived type below. The property names must match the
    // strings passed to RaisePropertyChanged.
    registry.Define<VM, ViewModel>("UpperBonusTipViewModel")
        .Setting("_isTutorial", &VM::_isTutorial)
        .Property("ShowUpperBonusTip", &VM::ShowUpperBonusTip)
        .Property("UpperBonusTipDescription", &VM::UpperBonusTipDescription)
        .Method("OnTap", &VM::OnTap)
        .Method("OnLoaded", &VM::OnLoaded);
}

void UpperBonusTipViewModel::RegisterHandlers()
{
    _handlers.Listen<OpenUpperBonusTipEvent>([this](const OpenUpperBonusTipEvent& event) {
        // Tutorial and game tips hear the same events, so each answers only those of its own kind.
        if (event.IsTutorial == _isTutorial)
            OpenUpperBonusTip(event.ColumnIndex);
    });
    _handlers.Listen<CloseUpperBonusTipEvent>([this](const CloseUpperBonusTipEvent& event) {
        if (event.IsTutorial == _isTutorial)
            HideUpperBonusTip();
    });
    // Unlike the two above, the game-over events are not filtered, so either one closes the tip.
    _handlers.Listen<TutorialGameOverEvent>([this](const TutorialGameOverEvent&) { HideUpperBonusTip(); });
    _handlers.Listen<GameOverEvent>([this](const GameOverEvent&) { HideUpperBonusTip(); });
}

void UpperBonusTipViewModel::OnDestroy()
{
    CommonGameboardViewModel::OnDestroy();
    // The handlers capture this, so they must not outlive the view model.
    _handlers.Clear();
}

// The column is ignored, since there is one tip for the whole section.
void UpperBonusTipViewModel::OpenUpperBonusTip(int /*sectionIndex*/)
{
    _showUpperBonusTip = true;
    RaisePropertyChanged("ShowUpperBonusTip", true);
}

void UpperBonusTipViewModel::HideUpperBonusTip()
{
    _showUpperBonusTip = false;
    RaisePropertyChanged("ShowUpperBonusTip", false);
}

void UpperBonusTipViewModel::OnTap()
{
    // The tip closes through its own handler, which accepts the event because it carries the same
    // _isTutorial.
    DomainEvents::Raise(CloseUpperBonusTipEvent(_isTutorial));
}

std::string UpperBonusTipViewModel::UpperBonusTipDescription() const
{
    // The text tables carry it: {0} the required sum, {1} the bonus points.
    return LocalizationManager::GetFormattedString("ScoreTipsDescriptionLeftSectionBonus", std::nullopt, std::nullopt,
        UpperScoreNeededForBonus(), UpperScoreBonus())
        .value_or("");
}

void GameboardUpperSectionBonusTipViewModel::Register(engine::TypeRegistry& registry)
{
    registry
        .Define<GameboardUpperSectionBonusTipViewModel, UpperBonusTipViewModel>(
            "GameboardUpperSectionBonusTipViewModel")
        .Creatable();
}

int GameboardUpperSectionBonusTipViewModel::UpperScoreNeededForBonus() const
{
    const auto board = Gameboard();
    // Without a board both numbers are 0, so the description can still be built.
    return board ? board->UpperScoreNeededForBonus() : 0;
}

int GameboardUpperSectionBonusTipViewModel::UpperScoreBonus() const
{
    const auto board = Gameboard();
    return board ? board->UpperScoreBonus() : 0;
}

void GameboardUpperSectionBonusTipViewModel::OnGameboardRefreshed(GameDataUpdateContext /*context*/)
{
    HideUpperBonusTip();
}

} // namespace ruvo::ui
