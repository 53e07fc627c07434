/*
 * Works out what a score cell shows for its category: title, icon and both players' scores. Stored
 * scores are not copied into the cell; StoredScore reads them from the player's grid each time,
 * and a pending score takes precedence for the device player. PlainScore then takes the
 * five-of-a-kind bonus off and sets the mark that shows it. SetRollCategory has to come before
 * SetGame, which picks the icon and subtitle by the category.
 */
#include "features/gameboard/GameBoardCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "core/wire/WireEnum.h"
#include "game/model/Game.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/theming/ThemeManager.h"

#include <algorithm>
#include <cctype>

namespace ruvo::ui {

namespace {

// Without a screen manager the screen counts as not large.
bool IsLargeScreen()
{
    const auto* screens = shell::ScreenManager::Instance();
    return screens && screens->IsLargeScreen();
}

} // namespace

// Five categories have a localized text of their own. For the others the caller chooses between no
// text and the category's name.
std::optional<std::string> GameBoardCellViewModel::GetCategoryIconText(
    ruvo::RollCategory category, bool includeDefaults)
{
    switch (category) {
    case ruvo::RollCategory::SmallStraight:
        return LocalizationManager::GetString(
            "SmallStraightIconText", "SMALL", "The text that appears on the small straight icon");
    case ruvo::RollCategory::LargeStraight:
        return LocalizationManager::GetString(
            "LargeStraightIconText", "LARGE", "The text that appears on the large straight icon");
    case ruvo::RollCategory::Evens:
        return LocalizationManager::GetString("Evens");
    case ruvo::RollCategory::Odds:
        return LocalizationManager::GetString("Odds");
    case ruvo::RollCategory::TwoPair:
        return LocalizationManager::GetString("TwoPair");
    default:
        if (!includeDefaults)
            return std::nullopt;
        // This is the name used on the wire, so it is not translated.
        return wire::EnumToString(category);
    }
}

// The range test relies on Twos to Sixes having consecutive enum values. Ones is left out on
// purpose of the range, unlike in IsUpperCategory.
bool GameBoardCellViewModel::DoesCategoryHaveGutterVisible(ruvo::RollCategory category)
{
    const int value = static_cast<int>(category);
    return value >= static_cast<int>(ruvo::RollCategory::Twos) && value <= static_cast<int>(ruvo::RollCategory::Sixes);
}

// These are the first two categories of the upper and of the lower section. With the arrow on top,
// the tip hangs below the cell.
bool GameBoardCellViewModel::ShouldTipArrowLocationBeTop(ruvo::RollCategory category)
{
    return category == ruvo::RollCategory::Ones || category == ruvo::RollCategory::Twos
        || category == ruvo::RollCategory::ThreeOfAKind || category == ruvo::RollCategory::FourOfAKind;
}

bool GameBoardCellViewModel::IsUpperCategory(ruvo::RollCategory category)
{
    const int value = static_cast<int>(category);
    return value >= static_cast<int>(ruvo::RollCategory::Ones) && value <= static_cast<int>(ruvo::RollCategory::Sixes);
}

int GameBoardCellViewModel::SectionThreshold(ruvo::RollCategory category)
{
    // The highest plain score of each category; a stored score above it carries the five-of-a-kind bonus.
    static constexpr std::array<int, 13> thresholds {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30};
    // The enum value is the index: Fours is 3 and gives 20, five dice of four points.
    const auto index = static_cast<std::size_t>(category);
    return index < thresholds.size() ? thresholds[index] : 0;
}

void GameBoardCellViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameBoardCellViewModel;
    registry.Define<VM, ViewModel>("GameBoardCellViewModel")
        .Creatable()
        .Property("RollCategory", &VM::RollCategory)
        .Property("CellIcon", &VM::CellIcon)
        .Property("HasIcon", &VM::HasIcon)
        .Property("ShowQuintaraLogo", &VM::ShowQuintaraLogo)
        .Property("CellTitle", &VM::CellTitle)
        .Property("CellSubtitle", &VM::CellSubtitle)
        .Property("HasSubtitle", &VM::HasSubtitle)
        .Property("ShouldHaveGutterVisible", &VM::ShouldHaveGutterVisible)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("PendingScore", &VM::PendingScore)
        .Property("DevicePlayerScoreWithQuintaraBonus", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("OpponentPlayerScore", &VM::OpponentPlayerScore)
        .Property("OpponentPlayerScoreText", &VM::OpponentPlayerScoreText)
        .Property("HasQuintaraBonus", &VM::HasQuintaraBonus)
        .Property("OpponentHasQuintaraBonus", &VM::OpponentHasQuintaraBonus)
        .Property("IsPendingScoreLocked", &VM::IsPendingScoreLocked);
}

// Icon, title and subtitle are not announced here. The stored icon and subtitle keep their old
// values until SetGame runs again.
void GameBoardCellViewModel::SetRollCategory(ruvo::RollCategory category)
{
    _rollCategory = category;
    RaisePropertyChanged("ShouldHaveGutterVisible", ShouldHaveGutterVisible());
    RaisePropertyChanged("CategoryIconContainsText", CategoryIconContainsText());
    RaisePropertyChanged("CategoryIconText", CategoryIconText());
}

void GameBoardCellViewModel::SetGame(std::shared_ptr<ruvo::Game> game)
{
    _game = std::move(game);
    const auto& icons = CommonServiceFactory::GetService<StaticImages>().GameBoardsCellIcons;
    const auto index = static_cast<std::size_t>(_rollCategory);
    // A category without an entry gets no icon, which HasIcon then reports as false.
    _cellIcon = index < icons.size() ? icons[index] : nullptr;
    _cellSubtitle = RollCategoryLocalizedNames::GetLocalizedSubtitle(_rollCategory);
    // CellIcon() is virtual, so a derived cell announces its own icon here and not necessarily the
    // one just stored.
    RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
    RaisePropertyChanged("HasIcon", HasIcon());
    RaisePropertyChanged("CellTitle", CellTitle());
    RaisePropertyChanged("CellSubtitle", CellSubtitle());
    RaisePropertyChanged("HasSubtitle", HasSubtitle());
}

void GameBoardCellViewModel::SetPendingScoreLock(bool locked)
{
    _isPendingScoreLocked = locked;
    RaisePropertyChanged("IsPendingScoreLocked", locked);
}

bool GameBoardCellViewModel::HasIcon() const
{
    if (IsLargeScreen())
        return false;
    // Without a game these modes are ruled out, and the stored icon alone decides.
    if (_game && (_game->IsTournament() || _game->IsFastPlay() || _game->IsTreeClimb()))
        return false;
    return _cellIcon != nullptr;
}

bool GameBoardCellViewModel::ShowQuintaraLogo() const
{
    return _rollCategory == ruvo::RollCategory::Quintara && ThemeManager::CurrentTheme() == Theme::Quintara;
}

std::string GameBoardCellViewModel::CellTitle() const
{
    if (IsLargeScreen() || (_game && _game->IsTournament()))
        return RollCategoryLocalizedNames::GetLocalizedLargeScreenName(_rollCategory);
    return RollCategoryLocalizedNames::GetLocalizedName(_rollCategory);
}

bool GameBoardCellViewModel::HasSubtitle() const
{
    // A subtitle of blanks counts as none. The character is taken as unsigned because isspace is
    // undefined for negative values, which bytes of UTF-8 text can have.
    return std::any_of(_cellSubtitle.begin(), _cellSubtitle.end(), [](unsigned char c) { return !std::isspace(c); });
}

// Returns no value, rather than 0, when a category is not scored or a part of the game state is
// missing. That keeps a category scored with 0 points apart from an open one.
std::optional<int> GameBoardCellViewModel::StoredScore(bool opponent) const
{
    if (!_game)
        return std::nullopt;
    const auto player = opponent ? _game->OpponentPlayer() : _game->DevicePlayer();
    if (!player || !player->State || !player->State->GameBoard)
        return std::nullopt;
    const auto& grid = *player->State->GameBoard;
    const auto index = static_cast<std::size_t>(_rollCategory);
    // A grid that is missing or too short counts as not scored.
    if (index >= grid.size() || grid[index] < 0)
        return std::nullopt;
    return grid[index];
}

bool GameBoardCellViewModel::IsScoreLocked() const
{
    // A stored 0 locks the cell as well, while the -1 of an open category does not.
    return StoredScore(false).has_value();
}

// A score above the category's threshold must contain the bonus. For Sixes, 80 is above 30, so the
// mark is set and 80 - 50 = 30 is returned. With includeBonus the 80 comes back and the mark is
// left alone. The mark is only set here; ClearScore and ClearOppScore reset it.
int GameBoardCellViewModel::PlainScore(int value, bool& mark, const char* markName, bool includeBonus) const
{
    if (includeBonus || value <= SectionThreshold(_rollCategory))
        return value;
    mark = true;
    // Score getters are const, yet finding the bonus has to tell the bindings, hence the cast. The
    // raise repeats at each such read, so a listener that reads the plain score raises it again.
    const_cast<GameBoardCellViewModel*>(this)->RaisePropertyChanged(markName, true);
    return value - FiveOfAKindBonus;
}

int GameBoardCellViewModel::GetDevicePlayerScore(bool includeBonus) const
{
    if (!_game)
        return 0;
    // The pending score wins over the stored one. With neither the result is 0, so use
    // IsScoreLocked or HasPendingScore to tell an open cell from a score of 0.
    const int value = HasPendingScore() ? *_pendingScore : StoredScore(false).value_or(0);
    return PlainScore(value, _hasQuintaraBonus, "HasQuintaraBonus", includeBonus);
}

int GameBoardCellViewModel::OpponentPlayerScore() const
{
    if (!_game)
        return 0;
    return PlainScore(StoredScore(true).value_or(0), _oppHasQuintaraBonus, "OpponentHasQuintaraBonus", false);
}

std::string GameBoardCellViewModel::OpponentPlayerScoreText() const
{
    // An open category gives an empty text, whereas a stored 0 gives "0"; OpponentPlayerScore
    // returns 0 for both.
    if (!StoredScore(true))
        return {};
    return Format("{0:n0}", OpponentPlayerScore());
}

// Drops the pending score and both marks but leaves the grids alone, so a stored score shows again
// and the cell stays locked.
void GameBoardCellViewModel::ClearScore()
{
    if (!_game)
        return;
    _pendingScore.reset();
    _hasQuintaraBonus = false;
    _oppHasQuintaraBonus = false;
    // The scores are read before the marks are announced, because reading them sets the marks
    // again where a stored score carries the bonus: a stored 80 in Sixes ends with
    // HasQuintaraBonus true.
    RaisePropertyChanged("DevicePlayerScore", DevicePlayerScore());
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    RaisePropertyChanged("PendingScore", PendingScore());
    RaisePropertyChanged("OpponentPlayerScore", OpponentPlayerScore());
    RaisePropertyChanged("HasPendingScore", HasPendingScore());
    RaisePropertyChanged("IsScoreLocked", IsScoreLocked());
    RaisePropertyChanged("HasQuintaraBonus", HasQuintaraBonus());
    RaisePropertyChanged("OpponentHasQuintaraBonus", OpponentHasQuintaraBonus());
}

// Only the mark is reset, not the opponent's score. The next read of OpponentPlayerScore sets it
// again if the stored score is above the threshold.
void GameBoardCellViewModel::ClearOppScore()
{
    if (!_game)
        return;
    _oppHasQuintaraBonus = false;
    RaisePropertyChanged("OpponentHasQuintaraBonus", false);
}

} // namespace ruvo::ui
