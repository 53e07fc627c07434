/*
 * Builds a small Stars game in memory, shows it on the real dynamic board screen and gives tests
 * short ways to read the reels. ShowStars carries a StarsRecord into Data, Board and Screen in
 * turn, then finds Sheet and Overlay in the finished tree. Column, Rows, CentreRow and CellOf read
 * through Sheet, so ShowStars has to run before them. The fake services share the fixture's
 * objects with the screen through CommonServiceFactory. Requests to the game modes stay open until
 * the test calls Answer, which lets a test look at the state in between.
 */
#pragma once

// The Stars board under test: a Stars event game of three reels of five rows (id = 10 x column + row + 1, every cell
// Chance), whose window shows rows first to first + 2 of every reel, the dynamic board's screen built from its scene
// with the Stars board inside, and the game modes' Stars requests answered by the test.

#include "core/games/StarsColumnNudgeStatusDto.h"
#include "core/live_events/GameEventResponse.h"
#include "features/boards/stars/StarsCategoryCellViewModel.h"
#include "features/boards/stars/StarsColumnViewModel.h"
#include "features/boards/stars/StarsComboOverlayViewModel.h"
#include "features/boards/stars/StarsScoreSheetViewModel.h"
#include "features/gameboard/DynamicGameboardScene.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "game/boards/StarsBoard.h"
#include "game/boards/StarsScoreSheet.h"
#include "game/gameboard/GameEventData.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::testing_stars {

using namespace testing_look;

constexpr int StarsId(int column, int row)
{
    // Ids stay unique while a row is below 10, and none is 0: column 0, row 0 gives 1 and column
    // 2, row 3 gives 24.
    return 10 * column + row + 1;
}

// points: cell id to the device player's points (scored cells).
inline std::shared_ptr<GameDtoV2> StarsRecord(int firstVisibleRow, const std::map<int, int>& points, int turnsLeft = 3)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "stars-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = std::make_shared<GameLayoutDto>();
    game->GameLayout->StarsLayout = std::make_shared<StarsGameLayoutDto>();
    auto& stars = *game->GameLayout->StarsLayout;
    stars.ComboBonuses = std::vector<std::int32_t> {50, 150, 300};
    // The cell list is optional and has to be created before the loop below pushes into it; the
    // same holds for Gameboard.
    stars.GameCells.emplace();
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->StarsStatus = std::make_shared<StarsStatusDto>();
    game->Player->StarsStatus->TurnsRemaining = turnsLeft;
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 5; ++row) {
            auto cell = std::make_shared<StarsGameCellDto>();
            cell->GameCellId = StarsId(column, row);
            cell->Category = RollCategory::Chance;
            cell->Column = column;
            cell->Row = row;
            // Adding 5 keeps the remainder from going negative when the window wraps. With
            // firstVisibleRow 4, rows 4, 0 and 1 get 0, 1 and 2, while rows 2 and 3 get 3 and 4
            // and so count as hidden, with index -1.
            const int visible = (row - firstVisibleRow + 5) % 5;
            cell->VisibleRowIndex = visible <= 2 ? visible : -1;
            cell->IsVisible = visible <= 2;
            stars.GameCells->push_back(cell);
            // A cell absent from points gets -1, which keeps it apart from a cell scored with 0.
            // An id in points that matches no cell is ignored.
            const auto scored = points.find(cell->GameCellId);
            game->Player->State->Gameboard->push_back(
                GameCellStateDto {cell->GameCellId, scored == points.end() ? -1 : scored->second, false, false});
        }
    }
    return game;
}

// Notes requests as text in Calls and parks the reply callback in Pending. There is room for one
// callback, so a second request before Answer replaces the first, whose callback then never runs.
class FakeStarsModes final : public IGameboardGameModes {
public:
    void StarsRespin(GameEventType, const std::string& eventId, ReplyCallback callback) override
    {
        Calls.push_back("respin " + eventId);
        Pending = std::move(callback);
    }
    void StarsNudge(GameEventType, const std::string&, int column, const std::string& costKey, int costQuantity,
        ReplyCallback callback) override
    {
        // Column 1, key "k" and quantity 5 are noted as "nudge 1 k 5"; the event id is left out,
        // unlike in a respin.
        Calls.push_back("nudge " + std::to_string(column) + " " + costKey + " " + std::to_string(costQuantity));
        Pending = std::move(callback);
    }
    void StarsBuyTurns(
        GameEventType, const std::string&, const std::string& key, int quantity, ReplyCallback callback) override
    {
        Calls.push_back("buy " + key + " " + std::to_string(quantity));
        Pending = std::move(callback);
    }
    // Leaves no entry in Calls and drops the callback, so Answer can't reach its caller.
    void SolitaireDraw(GameEventType, const std::string&, int, int, const std::string&, ReplyCallback) override { }
    void CheckEndOfGameWarning(GameEventType, std::function<void()> onDismissed) override
    {
        // The warning counts as dismissed at once, within the same call, so a flow waiting on it
        // goes on without an Answer.
        Calls.push_back("warning");
        if (onDismissed)
            onDismissed();
    }
    // Answers the last request.
    void Answer(std::shared_ptr<GameEventResponse> reply)
    {
        // Pending is emptied before the callback runs, so a callback that sends a new request can
        // park its own callback here without losing it. A second Answer in a row does nothing.
        auto pending = std::exchange(Pending, nullptr);
        if (pending)
            pending(std::move(reply));
    }
    std::vector<std::string> Calls;
    ReplyCallback Pending;
};

// The gameboard service of the Stars tests: its screen is the board's screen.
class StarsGameboardService final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return Board; }
    IGameboardScreen* GameboardViewModel() const override { return Screen; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool) override
    {
        // Requests for another board are refused; the board on show changes only when the fixture
        // sets the fields below.
        return false;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }

    std::shared_ptr<ruvo::Gameboard> Board;
    // Borrowed from the screen's game object, so it has to be cleared before that object goes
    // away.
    DynamicGameboardViewModel* Screen = nullptr;
};

class StarsBoardFixture : public LookFixture {
protected:
    StarsBoardFixture()
    {
        // StepUntil counts 0.02 seconds for each frame, so the two values have to change together.
        FrameInterval = std::chrono::milliseconds(20);
        CommonServiceFactory::Register<IGameboardService>(StarsService);
        CommonServiceFactory::Register<IGameboardGameModes>(Modes);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        Canvas = &scenes::AddScreenCanvas(World(), "GameboardCanvas", 0).GetGameObject();
        // The reels' marquees measure themselves against the root canvas.
        Canvas->AddComponent<shell::RootCanvasInfoService>();
    }
    // Draws the frames from now on through the software back end.
    void DrawWithSoftwareBackend()
    {
        // The old system is destroyed before the new one is built. Assigning the new one directly
        // would construct it first, and for a moment two systems would work on the same world.
        Ui.reset();
        Ui = std::make_unique<uikit::UiSystem>(World(), Software);
    }
    ~StarsBoardFixture() override
    {
        // The service is shared and can outlive the fixture's hold on it, so it lets go of the
        // board and the borrowed screen before the teardown starts.
        StarsService->Board.reset();
        StarsService->Screen = nullptr;
        ShutDown();
        CommonServiceFactory::Unregister<IGameboardGameModes>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
    }

    // Builds the screen and shows the Stars game on it.
    void ShowStars(int firstVisibleRow, const std::map<int, int>& points, int turnsLeft = 3)
    {
        // Meant for one call per test: a second call would add another screen to the same canvas,
        // since the first isn't removed.
        Data = std::make_shared<StarsGameData>(StarsRecord(firstVisibleRow, points, turnsLeft));
        EventData = std::make_shared<GameEventData>();
        EventData->EventId = "ev";
        EventData->EventType = GameEventType::TournamentsX;
        Board = std::make_shared<DynamicGameboard>(Data, std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, EventData);
        // The service knows the board before the screen is built, so a lookup during construction
        // finds it. The screen can follow only once it exists.
        StarsService->Board = Board;
        Screen = &BuildDynamicGameboardScreen(World(), *Canvas);
        StarsService->Screen = Screen;
        StepFrames(1);
        engine::BroadcastMessage(*Canvas, "OnLoaded");
        // The data goes in before Show, so the screen already has its board when it is shown. The
        // cells depend on such an order: they don't subscribe on a transition in without a Stars
        // board.
        Screen->SetData(GameboardScreenData(Board, GameType::Stars, EventData->EventType));
        Screen->Show(true, false, false, false);
        StepFrames(3);
        DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
        StepFrames(2);
        Sheet = Screen->GetGameObject().GetComponentInChildren<StarsScoreSheetViewModel>(true);
        Overlay = Screen->GetGameObject().GetComponentInChildren<StarsComboOverlayViewModel>(true);
    }

    // A bad index throws instead of reading past the end; a negative one becomes a huge unsigned
    // value and throws too.
    StarsColumnViewModel& Column(int index) const { return *Sheet->Columns().at(static_cast<std::size_t>(index)); }
    // The reel row each item of the column shows, top to bottom (-1 for none).
    std::vector<int> Rows(int column) const
    {
        std::vector<int> rows;
        for (auto* cell : Column(column).CellViewModels())
            rows.push_back(cell->CellInfo() ? cell->CellInfo()->Y : -1);
        return rows;
    }
    // The ring row the item on the column's focus target shows.
    int CentreRow(int column) const
    {
        // FocusIndex counts items, not reel rows. The item has to be asked for its cell's Y,
        // because which row an item shows depends on the data it was last given.
        const auto cells = Column(column).CellViewModels();
        const auto* centre = cells.at(Column(column).FocusIndex());
        return centre->CellInfo() ? centre->CellInfo()->Y : -1;
    }
    StarsCategoryCellViewModel* CellOf(int id) const
    {
        // An item without a cell reports id -1, so asking for -1 finds the first empty item. The
        // result is the item, which can show another cell after a later SetData.
        for (auto* column : Sheet->Columns())
            for (auto* cell : column->CellViewModels())
                if (cell->CellId() == id)
                    return cell;
        return nullptr;
    }
    void StepUntil(const std::function<bool()>& condition, double limitSeconds = 20)
    {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // limit is in game time: 3 seconds are about 150 frames. Running out of time is not
        // reported, so the test has to check the outcome itself.
        for (double waited = 0; !condition() && waited < limitSeconds; waited += 0.02)
            StepFrames(1);
    }
    std::shared_ptr<GameEventResponse> Reply(std::shared_ptr<GameDtoV2> game)
    {
        // The event id and type repeat those ShowStars gives EventData, so the reply belongs to
        // the same event.
        auto reply = std::make_shared<GameEventResponse>();
        reply->EventId = "ev";
        reply->EventType = GameEventType::TournamentsX;
        reply->Game = std::move(game);
        return reply;
    }

    // Declared ahead of Ui because members are built in this order: the screen size is in force
    // when the UI system is created and is released after it.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Software = std::make_shared<uikit::SoftwareRenderBackend>();
    // Starts on the null back end; a test that needs a picture calls DrawWithSoftwareBackend and
    // then reads it from Software.
    std::unique_ptr<uikit::UiSystem> Ui
        = std::make_unique<uikit::UiSystem>(World(), std::make_shared<uikit::NullRenderBackend>());
    std::shared_ptr<StarsGameboardService> StarsService = std::make_shared<StarsGameboardService>();
    std::shared_ptr<FakeStarsModes> Modes = std::make_shared<FakeStarsModes>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    // This pointer and the three below are borrowed from the world's objects. Screen, Sheet and
    // Overlay are null until ShowStars has run.
    engine::GameObject* Canvas = nullptr;
    DynamicGameboardViewModel* Screen = nullptr;
    StarsScoreSheetViewModel* Sheet = nullptr;
    StarsComboOverlayViewModel* Overlay = nullptr;
    // Kept so a test can feed a later state of the same game through UpdateGameData and raise the
    // update event with it.
    std::shared_ptr<StarsGameData> Data;
    std::shared_ptr<GameEventData> EventData;
    std::shared_ptr<DynamicGameboard> Board;
};

} // namespace ruvo::ui::testing_stars
