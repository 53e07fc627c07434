#pragma once

// GameBoardCellViewModel: what every kind of score cell shares about its category (the icon text, whether the cell
// draws the gutter beside it, where its score tip's arrow points), and the score cell of the scripted first game's
// sheet, which reads the score grids of the tutorial's game record itself (the device player's and the opponent's,
// indexed by category) and takes its pending score from the tutorial board. A stored or pending score above the
// category's highest plain score carries the five-of-a-kind bonus of 50: the cell shows the plain points and the
// bonus mark. Main thread.

#include "core/games/RollCategory.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/theming/StaticImages.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
class Game;
}

namespace ruvo::ui {

class GameBoardCellViewModel : public ViewModel {
public:
    static constexpr int FiveOfAKindBonus = 50;

    static void Register(engine::TypeRegistry& registry);

    // The straights' and the variant categories' texts; none for the others (their enumerator name with defaults).
    static std::optional<std::string> GetCategoryIconText(ruvo::RollCategory category, bool includeDefaults);
    // Twos to Sixes: the upper cells below the first one.
    static bool DoesCategoryHaveGutterVisible(ruvo::RollCategory category);
    // Ones, Twos, ThreeOfAKind and FourOfAKind (the two top rows of the classic sheet) point their tip's arrow up.
    static bool ShouldTipArrowLocationBeTop(ruvo::RollCategory category);
    // Ones to Sixes.
    static bool IsUpperCategory(ruvo::RollCategory category);
    // The highest plain score of a category of Ones .. Chance (0 for the others).
    static int SectionThreshold(ruvo::RollCategory category);

    // --- Set by the tutorial board ---
    ruvo::RollCategory RollCategory() const { return _rollCategory; }
    void SetRollCategory(ruvo::RollCategory category);
    const std::shared_ptr<ruvo::Game>& Game() const { return _game; }
    void SetGame(std::shared_ptr<ruvo::Game> game);
    // The judged points of the tutorial's roll, plus the bonus when it earns it; none clears it.
    void SetPendingScore(std::optional<int> score) { _pendingScore = score; }
    void SetPendingScoreLock(bool locked);
    bool HasPendingAnimation = false;
    bool HasPendingCellScoreAnimation = false;

    // --- Bound properties ---
    // The icon of the category that setting the game loaded (the sheet's built-in icon, none past Chance).
    virtual StaticImages::SpritePtr CellIcon() const { return _cellIcon; }
    // None on a large screen or in a tournament, fast-play or tree-climb game; otherwise whether an icon is loaded.
    bool HasIcon() const;
    // The five-of-a-kind cell under the Quintara theme.
    bool ShowQuintaraLogo() const;
    // The large screen's and the tournament's longer name, else the category's name.
    std::string CellTitle() const;
    std::string CellSubtitle() const { return _cellSubtitle; }
    bool HasSubtitle() const;
    bool ShouldHaveGutterVisible() const { return DoesCategoryHaveGutterVisible(_rollCategory); }
    std::string CategoryIconText() const { return GetCategoryIconText(_rollCategory, false).value_or(""); }
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    bool IsScoreLocked() const;
    bool HasPendingScore() const { return _pendingScore.has_value() && !IsScoreLocked(); }
    // Reading a score that carries the bonus sets the bonus mark (and announces it).
    int DevicePlayerScore() const { return GetDevicePlayerScore(false); }
    int PendingScore() const { return GetDevicePlayerScore(false); }
    int DevicePlayerScoreWithQuintaraBonus() const { return GetDevicePlayerScore(true); }
    int OpponentPlayerScore() const;
    // Empty before the opponent scored the category.
    std::string OpponentPlayerScoreText() const;
    bool HasQuintaraBonus() const { return _hasQuintaraBonus; }
    bool OpponentHasQuintaraBonus() const { return _oppHasQuintaraBonus; }
    bool IsPendingScoreLocked() const { return _isPendingScoreLocked; }
    bool IsUpperCell() const { return IsUpperCategory(_rollCategory); }

    // --- Operations ---
    int GetDevicePlayerScore(bool includeBonus) const;
    // The pending score goes and both marks clear; the scores are read again and announced.
    void ClearScore();
    void ClearOppScore();
    void RefreshAllProperties() { RaiseAllPropertiesChanged(); }

private:
    std::optional<int> StoredScore(bool opponent) const;
    int PlainScore(int value, bool& mark, const char* markName, bool includeBonus) const;

    ruvo::RollCategory _rollCategory = ruvo::RollCategory::Ones;
    std::shared_ptr<ruvo::Game> _game;
    std::optional<int> _pendingScore;
    mutable bool _hasQuintaraBonus = false;
    mutable bool _oppHasQuintaraBonus = false;
    bool _isPendingScoreLocked = false;
    std::string _cellSubtitle;
    StaticImages::SpritePtr _cellIcon;
};

} // namespace ruvo::ui
