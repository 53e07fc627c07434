#pragma once

// The frame of the Bingo grid: the row of stars that counts the completed lines (one star per possible line, each
// showing the bonus points of a line), the tally ("3/8"), the gutter lines along completed rows, columns and
// diagonals, the scroll view that holds the stars and the bonus-tip area (which opens a game-night objective
// instead when the game has one). It is its own scene; the gameboard service treats the board as loaded once
// IsLoaded is true. The star list exists only while the board is on screen: built when the board will transition
// in (or the game changed), dropped when it will transition out. It also holds the board's last animated score cell
// (a weak handle) for the cells' threshold effects. Its scene is docked beside the board's screen, not under it: once
// loaded it relays the board's transitions (OnGameboardWillTransitionInEvent, ...OutEvent,
// GameboardSegueCompletedEvent) to itself and to its cells as their parent transitions. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GutterStructure.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class Bingo;
class BingoGameLayout;
class BingoStarInfo;
class GameData;
} // namespace ruvo

namespace ruvo::ui {

class BingoCellViewModel;

// One star of the row.
class BingoStarViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~BingoStarViewModel() override;

    // The data: a boxed std::shared_ptr<BingoStarInfo>.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<BingoStarInfo>& StarInfo() const { return _bingoStarInfo; }

    std::string BonusPoints() const;
    bool IsCompleted() const;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<BingoStarInfo> _bingoStarInfo;
    std::optional<int> _completedHandler;
};

class BingoScoreSheetViewModel : public CommonGameboardViewModel {
public:
    static constexpr float StarScrollDuration = 0.5f;

    static void Register(engine::TypeRegistry& registry);
    BingoScoreSheetViewModel();
    ~BingoScoreSheetViewModel() override;

    // Scene settings.
    engine::Handle<uikit::ScrollRect> _starScrollRect;
    GutterStructure _bingoGutter4x4Structure;
    GutterStructure _bingoGutter3x3Structure;
    engine::Handle<uikit::RectTransform> _bingoBonusTipArea;

    // --- Grid facts (0 for a game that is no Bingo game) ---
    int RowCount() const;
    int PossibleBingoCount() const;
    int BingoCount() const;
    int BonusPointsPerLine() const;

    // --- Bound properties ---
    bool IsLoaded() const { return _isLoaded; }
    std::vector<std::shared_ptr<BingoStarInfo>> BingoStars() const;
    // The same, as the bound sequence of boxed star infos.
    engine::Value BingoStarsValue() const;
    bool HasBingoStars() const { return _bingoStars.has_value(); }
    std::string TallyNumber() const;
    bool IsObjectiveGame() const;
    bool Is3x3Grid() const { return RowCount() == 3; }
    bool Is4x4Grid() const { return RowCount() == 4; }
    bool HasBingoGrid() const { return RowCount() > 0; }

    // --- Commands ---
    void TapBingoToolSection();

    // --- Operations of the line animation ---
    BingoCellViewModel* GetBingoCellViewModelById(int cellId) const;
    BingoCellViewModel* GetBingoCellViewModelByCoord(int x, int y) const;
    engine::GameObject* GetGutterGo(const Bingo& bingo) const;
    std::vector<std::shared_ptr<BingoStarInfo>> GetNextUncompletedStars(int count) const;
    void CompleteBingo(int numOfBingo);
    engine::Routine ScrollToStar(int starIndex, float duration);
    void ScrollToStar(int starIndex);
    void ScrollToLeft();
    void SetupGutterState();
    void SetUpBingoStars();
    static bool IsViableGameDataForBingo(const ruvo::GameData* gameData);
    // The normalized horizontal position of the row for a star index, not clamped.
    static float StarScrollPosition(int starIndex, int possibleBingoCount);

    // The score cell into which the device player last submitted on this board; none before a submit.
    void SetLastCellAnimated(BingoCellViewModel* cell);
    BingoCellViewModel* LastCellAnimated() const;

    // CommonGameboardViewModel and the parent hooks.
    void OnLoaded() override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;
    void HandleParentSegueComplete() override;

protected:
    void OnDestroy() override;

private:
    const BingoGameLayout* Layout() const;
    const GutterStructure* GutterForGrid() const;
    int CompletedStarCount() const;
    engine::Routine SetUpGuttersNextFrame();
    void RelayTransition(bool in);

    std::optional<std::vector<std::shared_ptr<BingoStarInfo>>> _bingoStars;
    std::string _previousGameId;
    bool _isLoaded = false;
    engine::Handle<engine::Component> _lastCellAnimated;
    GameboardEventRegistrations _boardTransitions;
};

} // namespace ruvo::ui
