#pragma once

// The board's look and cells under test: a two-column board of a scripted game (layout, scores, opponent's last
// roll) made current in the screen fixture's gameboard service, and category cells built from their template.

#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardLookTypes.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "game/model/GameLayout.h"
#include "game/rules/AbstractRollService.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::testing_look {

using namespace testing_screen;

// Upper cells 1-6 (with a bonus of 63 for bonusPoints, none when 0) against the lower cells 7-13, whose multipliers
// are 2.5, 3.5 and then 1.
inline std::shared_ptr<TwoColumnGameLayout> ScriptedLayout(int bonusPoints)
{
    std::string left;
    for (int id = 1; id <= 6; ++id)
        left += (id > 1 ? "," : "") + std::string("{\"GameCellId\":") + std::to_string(id)
            + ",\"Category\":" + std::to_string(id - 1) + ",\"Multiplier\":1}";
    std::string right;
    for (int id = 7; id <= 13; ++id) {
        const char* multiplier = id == 7 ? "2.5" : id == 8 ? "3.5" : "1";
        right += (id > 7 ? "," : "") + std::string("{\"GameCellId\":") + std::to_string(id)
            + ",\"Category\":" + std::to_string(id - 1) + ",\"Multiplier\":" + multiplier + "}";
    }
    const std::string bonus = bonusPoints > 0
        ? ",\"Bonus\":{\"BonusScoreThreshold\":63,\"BonusPoints\":" + std::to_string(bonusPoints) + "}"
        : ",\"Bonus\":{\"BonusScoreThreshold\":63}";
    return std::make_shared<TwoColumnGameLayout>(ReadGameLayoutJson("{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":["
        + left + "]" + bonus + "},\"RightColumn\":{\"GameCells\":[" + right + "]}}}"));
}

class LookFixture : public GameboardScreenFixture {
protected:
    LookFixture()
    {
        RegisterGameboardLookTypes(engine::TypeRegistry::Shared());
        auto& root = World().CreateGameObject("Sheet");
        root.AddComponent<uikit::RectTransform>();
        Sheet = &root;
        Tool = &World().CreateGameObject("SubmitTool").AddComponent<GameboardSubmitToolViewModel>();
    }

    // The device player has 41 in the upper section (Fives scored 0), Chance 22; the opponent 8 in Twos, its last
    // roll there. The device player's queue gives 3 3 3 3 4 first.
    std::shared_ptr<DynamicGameboard> OpenScripted(int bonusPoints = 50, GameType type = GameType::PvP)
    {
        auto record = MakeGame({3, 3, 3, 3, 4, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6}, "game-look");
        for (auto [index, points] :
            std::vector<std::pair<int, int>> {{0, 2}, {1, 6}, {2, 9}, {3, 12}, {4, 0}, {5, 12}, {12, 22}})
            record->Player1->State->GameBoard->at(index) = points;
        record->Player1->DisplayName = "ann";
        record->Player1->Score = 63;
        auto& opponent = *record->Player2;
        opponent.DisplayName = "bob";
        opponent.Score = 8;
        opponent.State->GameBoard->at(1) = 8;
        opponent.State->TurnCount = 1;
        opponent.LastRoll = std::make_shared<LastRollDto>();
        opponent.LastRoll->Category = RollCategory::Twos;
        opponent.LastRoll->Points = 8;
        opponent.LastRoll->Ruvo = std::vector<std::int32_t> {2, 2, 2, 2, 5};
        Game = std::make_shared<HeadToHeadGame>(record, type);
        Game->SetGameLayout(ScriptedLayout(bonusPoints));
        Submitter = std::make_shared<FakeSubmitter>();
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        Board = std::make_shared<DynamicGameboard>(
            Game, std::make_shared<DefaultRulesService>(), Submitter, rolls, false, nullptr);
        Service->Board = Board;
        return Board;
    }

    std::shared_ptr<GameboardCategoryCellInfo> Info(int x, int y) const
    {
        for (const auto& cell : Board->GameboardCategoryCells())
            if (cell->X == x && cell->Y == y)
                return cell;
        return nullptr;
    }

    // A cell of the template for the info at (x, y), started and made visible by the board's transition in.
    GameboardCategoryCellViewModel& Cell(int x, int y, engine::GameObject* parent = nullptr)
    {
        auto& cell = BuildCategoryCell(World(), parent ? *parent : *Sheet,
            "Cell" + std::to_string(x) + "_" + std::to_string(y), scenes::Centered(300, 110));
        StepFrames(1);
        cell.SetData(engine::Value::Boxed(Info(x, y)));
        return cell;
    }
    void TransitionIn(bool animateOpponentRoll = false)
    {
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, animateOpponentRoll, false));
    }

    engine::GameObject* Sheet = nullptr;
    GameboardSubmitToolViewModel* Tool = nullptr;
    std::shared_ptr<HeadToHeadGame> Game;
    std::shared_ptr<FakeSubmitter> Submitter;
    std::shared_ptr<DynamicGameboard> Board;
};

// Counts the announcements of a view model by property name.
class Announcements final : public IViewModelListener {
public:
    explicit Announcements(ViewModel& viewModel)
        : _viewModel(viewModel)
    {
        viewModel.AddListener(*this);
    }
    ~Announcements() override { _viewModel.RemoveListener(*this); }
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Triggers.push_back(tag); }
    void OnRaisePropertyChanged(std::optional<std::string_view> name, const engine::Value&) override
    {
        Names.emplace_back(name ? std::string(*name) : std::string("*"));
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(Names.begin(), Names.end(), name)); }
    int TriggerCount(const std::string& tag) const
    {
        return static_cast<int>(std::count(Triggers.begin(), Triggers.end(), tag));
    }
    std::vector<std::string> Names;
    std::vector<std::string> Triggers;

private:
    ViewModel& _viewModel;
};

} // namespace ruvo::ui::testing_look
