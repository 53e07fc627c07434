/*
 * Supplies the text and rows of the tip panels and closes them. The base overlay builds its text
 * from the current board's layout whenever it is read. The Stars overlay is driven by an event
 * instead: it registers one handler on waking or loading, rebuilds its rows on each event that
 * carries bonuses, and must unregister before it goes, since the handler captures this.
 */
#include "features/gameboard/GameboardTipOverlayViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "game/boards/BingoBoard.h"
#include "game/boards/SolitaireBoard.h"
#include "game/boards/StarsBoard.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void GameboardTipOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardTipOverlayViewModel;
    registry.Define<VM, ViewModel>("GameboardTipOverlayViewModel")
        .Creatable()
        .Property("GameboardTipDescription", &VM::GameboardTipDescription)
        .Method("DismissOverlay", &VM::DismissOverlay);
}

std::string GameboardTipOverlayViewModel::GameboardTipDescription() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        return {};
    const auto& game = board->GameData();
    if (game->IsBingo()) {
        const auto* layout = dynamic_cast<const BingoGameLayout*>(game->GameLayout().get());
        // A layout of another type, or one with no bonus set, gives 0 points rather than no tip.
        const int points = layout ? layout->BonusPoints().value_or(0) : 0;
        const char* english
            = "Score above 0 in all the categories for each row (up, down, across, and diagonal) to earn a Bingo Bonus "
              "of {0} points!";
        return LocalizationManager::GetFormattedString(
            "BingoBonusTipDescription", english, "Text used to explain Bingo bonus", points)
            .value_or(english);
    }
    if (game->IsSolitaire()) {
        const auto* layout = dynamic_cast<const SolitaireGameLayout*>(game->GameLayout().get());
        const int points = layout ? layout->BonusPoints() : 0;
        const char* english = "\u2022 Clear stacks to win {0} points!\n\u2022 Use a Draw to replace ANY card!\n\u2022 "
                              "Quintara clears ANY card!";
        return LocalizationManager::GetFormattedString(
            "SolitaireTipDescription", english, "Text used to explain Solitaire bonus", points)
            .value_or(english);
    }
    return {};
}

void GameboardTipOverlayViewModel::DismissOverlay()
{
    // The overlay is closed through the dynamic screen, so the call does nothing when there is no
    // service or its view model is of another type.
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    if (auto* screen = service ? dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel()) : nullptr)
        screen->ToggleShowGameboardTipOverlay(false);
}

void GameboardTipOverlayViewModel::OnEnable()
{
    CommonGameboardViewModel::OnEnable();
    // The text is worked out anew here, so a panel enabled again for another board does not keep
    // the earlier one.
    RaisePropertyChanged("GameboardTipDescription", engine::Value(GameboardTipDescription()));
}

void GameboardTipOverlayStarsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardTipOverlayStarsViewModel;
    registry.Define<VM, GameboardTipOverlayViewModel>("GameboardTipOverlayStarsViewModel")
        .Creatable()
        .Property("StarsTipRowCount", &VM::StarsTipRowCount);
}

void GameboardTipOverlayStarsViewModel::OnStarsTipsDisplay(const StarsTipsDisplayEvent& event)
{
    // An event without a layout or bonuses leaves the earlier rows in place.
    const auto bonuses = event.GameLayout ? event.GameLayout->ComboBonuses() : std::nullopt;
    if (!bonuses)
        return;
    // Rows count from 1: bonuses 10, 20 and 30 give rows (1, 10), (2, 20) and (3, 30). An empty
    // list leaves no rows.
    _tipRows.clear();
    for (std::size_t i = 0; i < bonuses->size(); ++i)
        _tipRows.push_back({static_cast<int>(i) + 1, (*bonuses)[i]});
    RaiseAllPropertiesChanged();
}

void GameboardTipOverlayStarsViewModel::Awake()
{
    // Set before the base Awake so that the flag is already true while that runs.
    subscribeToParentTransitions = true;
    GameboardTipOverlayViewModel::Awake();
    // A panel hidden when its scene announced the load wakes with the logo tap that shows it, before its rows come.
    Listen();
}

void GameboardTipOverlayStarsViewModel::OnLoaded()
{
    GameboardTipOverlayViewModel::OnLoaded();
    Listen();
}

void GameboardTipOverlayStarsViewModel::Listen()
{
    // Awake and OnLoaded both call this; the guard prevents a second registration, which would
    // rebuild the rows twice per event and lose the first handler, leaving it registered for good.
    if (_handler)
        return;
    _handler = DomainEvents::RegisterDomainEventHandler<StarsTipsDisplayEvent>(
        std::function<void(const StarsTipsDisplayEvent&)>(
            [this](const StarsTipsDisplayEvent& event) { OnStarsTipsDisplay(event); }));
}

void GameboardTipOverlayStarsViewModel::OnParentWillTransitionOut()
{
    GameboardTipOverlayViewModel::OnParentWillTransitionOut();
    DismissOverlay();
}

void GameboardTipOverlayStarsViewModel::Unregister()
{
    // Runs from OnDestroy and again from the destructor; the reset below makes the second call do
    // nothing.
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<StarsTipsDisplayEvent>(*_handler);
    _handler.reset();
}

void GameboardTipOverlayStarsViewModel::OnDestroy()
{
    Unregister();
    GameboardTipOverlayViewModel::OnDestroy();
}

} // namespace ruvo::ui
