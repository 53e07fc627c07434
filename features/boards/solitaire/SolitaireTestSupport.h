#pragma once

// The Solitaire board under test (included by *Test.cpp only): a Solitaire event game of two rows (row 0: a stack of
// Ones under Twos and a stack of one FullHouse; row 1: a stack of Quintara under Threes), its board made current in
// the screen fixture's gameboard service, the sheet built from its scene, an inventory of gems, and sequence steps
// that complete when the test says so.

#include "core/economy/Inventory.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GridGameLayoutDto.h"
#include "features/boards/solitaire/SolitaireCategoryCellViewModel.h"
#include "features/boards/solitaire/SolitaireScenes.h"
#include "features/boards/solitaire/SolitaireScoreSheetViewModel.h"
#include "features/boards/solitaire/SolitaireStackViewModels.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "game/boards/SolitaireBoard.h"
#include "game/gameboard/GameEventData.h"
#include "platform/engine/Messages.h"
#include "services/core/OrvantaServices.h"
#include "services/economy/InventoryService.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

#include <functional>
#include <map>
#include <string>

#include <memory>
#include <vector>

namespace ruvo::ui::testing_solitaire {

using namespace testing_look;

inline std::shared_ptr<SolitaireGameCellDto> Card(int id, RollCategory category, int column, int row, int z)
{
    auto cell = std::make_shared<SolitaireGameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Column = column;
    cell->Row = row;
    cell->StackPosition = z;
    return cell;
}

inline std::shared_ptr<GameDtoV2> SolitaireRecord(const char* id = "solitaire-1", int bonusPoints = 50)
{
    auto layout = std::make_shared<GameLayoutDto>();
    layout->SolitaireLayout = std::make_shared<SolitaireGameLayoutDto>();
    layout->SolitaireLayout->BonusPoints = bonusPoints;
    layout->SolitaireLayout->GameCells = std::vector {Card(1, RollCategory::Ones, 0, 0, 0),
        Card(2, RollCategory::Twos, 0, 0, 1), Card(3, RollCategory::FullHouse, 1, 0, 0),
        Card(4, RollCategory::Quintara, 0, 1, 0), Card(5, RollCategory::Threes, 0, 1, 1)};
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = id;
    game->Status = PvEGameStatus::Playing;
    game->GameType = GameType::Solitaire;
    game->GameLayout = std::move(layout);
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->UserId = DeviceUserId;
    game->Player->RolledDazu = std::vector<std::int32_t>(30, 3);
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    for (int cell = 1; cell <= 5; ++cell)
        game->Player->State->Gameboard->push_back(GameCellStateDto {cell, -1, false, false});
    game->Player->SolitaireDrawStatus = std::make_shared<SolitaireDrawStatusDto>();
    game->Player->SolitaireDrawStatus->DrawAvailable = true;
    game->Player->SolitaireDrawStatus->FreeDrawsCount = 1;
    game->Player->SolitaireDrawStatus->CostCommodityKey = "Gems";
    game->Player->SolitaireDrawStatus->CostQuantity = 5;
    return game;
}

inline void SetPoints(GameDtoV2& game, int cellId, int points)
{
    for (auto& cell : *game.Player->State->Gameboard)
        if (cell.GameCellId == cellId)
            cell.Points = points;
}

// A step that runs until Finish: a stand-in for the scene's timed animations.
class ManualStep final : public Sequenceable {
public:
    void Skip() override { }
    engine::Routine Animate() override
    {
        ++Started;
        const auto finished = [this] { return _finish; };
        co_await engine::WaitUntil(finished);
        _finish = false;
        DispatchCompletion();
    }
    void Reset() override { ++Resets; }
    void Finish() { _finish = true; }
    int Started = 0;
    int Resets = 0;

private:
    bool _finish = false;
};

// The scene loader's part the board asks for: hands the view model of a class that the test placed in the world.
class HandingSceneLoader final : public IViewModelSceneLoader {
public:
    std::map<std::string, ViewModel*> Ready;
    std::vector<std::string> Asked;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle, std::function<void()> onFailed) override
    {
        Asked.push_back(viewModelClass);
        auto found = Ready.find(viewModelClass);
        if (found == Ready.end()) {
            if (onFailed)
                onFailed();
            return;
        }
        handler(*found->second);
    }
};

class SolitaireFixture : public GameboardScreenFixture {
protected:
    SolitaireFixture()
    {
        RegisterGameboardLookTypes(engine::TypeRegistry::Shared());
        SolitaireScenes::RegisterTypes(engine::TypeRegistry::Shared());
        // The balance is held in memory only.
        OrvantaServices::IsFilePersistenceEnabled = false;
        CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
        SetGems(10);
    }
    ~SolitaireFixture() override
    {
        SolitaireCategoryCellViewModel::ClearDrawInFlight("solitaire-1");
        SolitaireCategoryCellViewModel::ClearDrawInFlight("solitaire-2");
        CommonServiceFactory::Unregister<InventoryService>();
        OrvantaServices::IsFilePersistenceEnabled = true;
    }

    static void SetGems(int quantity)
    {
        auto inventory = std::make_shared<Inventory>();
        inventory->Create("Gems")->Quantity = quantity;
        CommonServiceFactory::GetService<InventoryService>().SetInventory(inventory);
    }

    // Makes the record's board current (as an event game when asked).
    std::shared_ptr<DynamicGameboard> OpenSolitaire(std::shared_ptr<GameDtoV2> record, bool eventGame = true)
    {
        Record = std::move(record);
        Data = std::make_shared<SolitaireGameData>(Record);
        std::shared_ptr<ruvo::GameEventData> eventData;
        if (eventGame) {
            eventData = std::make_shared<ruvo::GameEventData>();
            eventData->EventId = "e1";
            eventData->EventType = GameEventType::VictoryRush;
        }
        Submitter = std::make_shared<FakeSubmitter>();
        Board = std::make_shared<DynamicGameboard>(Data, std::make_shared<DefaultRulesService>(), Submitter,
            std::make_shared<LocalRollService>(), true, eventData);
        Service->Board = Board;
        return Board;
    }

    // The sheet from its scene, loaded and shown as the board shows it.
    SolitaireScoreSheetViewModel& BuildSheet()
    {
        auto& parent = World().CreateGameObject("Board");
        parent.AddComponent<uikit::RectTransform>().SetSizeDelta({750, 900});
        Sheet = &SolitaireScenes::BuildScoreSheet(World(), parent);
        StepFrames(1);
        engine::BroadcastMessage(parent, "OnLoaded");
        return *Sheet;
    }
    void TransitionIn()
    {
        Sheet->OnParentWillTransitionIn();
        for (auto* card : Sheet->GetGameObject().GetComponentsInChildren<SolitaireCategoryCellViewModel>())
            card->OnParentWillTransitionIn();
        DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
        StepFrames(3);
    }

    // The card view of the cell id (among the active ones).
    SolitaireCategoryCellViewModel* CardView(int cellId) const
    {
        for (auto* card : Sheet->GetGameObject().GetComponentsInChildren<SolitaireCategoryCellViewModel>())
            if (card->CellId() == cellId)
                return card;
        return nullptr;
    }
    SolitaireStackViewModel* StackOf(int cellId) const
    {
        auto* card = CardView(cellId);
        return card ? card->GetGameObject().GetComponentInParent<SolitaireStackViewModel>() : nullptr;
    }

    std::shared_ptr<GameDtoV2> Record;
    std::shared_ptr<SolitaireGameData> Data;
    std::shared_ptr<FakeSubmitter> Submitter;
    std::shared_ptr<DynamicGameboard> Board;
    SolitaireScoreSheetViewModel* Sheet = nullptr;
};

} // namespace ruvo::ui::testing_solitaire
