/*
 * Picks the layout class that fits a layout record, answers cell and bonus questions for
 * two-column boards, and reads layout records from JSON text resources. MakeGameLayout chooses by
 * which part of the record is set, and the flags stored by the base constructor come from the same
 * parts. The default two-column layout takes the other path: its resource is loaded, parsed and
 * checked once, then kept behind a lock and shared by the layout objects built on it. Every
 * failure on that path surfaces as DefaultGameLayoutError, which TryGetDefaultLayout turns into
 * null.
 */
#include "game/model/GameLayout.h"

#include "game/boards/BingoBoard.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/PuzzleBoard.h"
#include "game/boards/SolitaireBoard.h"
#include "game/boards/StarsBoard.h"

#include "core/common/LogManager.h"
#include "core/wire/WireEnum.h"
#include "game/model/ScoreSheet.h"
#include "game/model/TextResources.h"
#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <mutex>

namespace ruvo {

namespace GameLayoutDtoExtensions {
bool IsTwoColumnLayout(const GameLayoutDto* dto)
{
    return dto && dto->ColumnLayout;
}
bool IsPuzzleLayout(const GameLayoutDto* dto)
{
    return dto && dto->PuzzleLayout;
}
bool IsTimedJackpotLayout(const GameLayoutDto* dto)
{
    return dto && dto->SurvivorLayout;
}
bool IsSolitaireLayout(const GameLayoutDto* dto)
{
    return dto && dto->SolitaireLayout;
}
bool IsStarsLayout(const GameLayoutDto* dto)
{
    return dto && dto->StarsLayout;
}
bool IsHarvestLayout(const GameLayoutDto* dto)
{
    return dto && dto->HarvestLayout;
}
bool IsFeastLayout(const GameLayoutDto* dto)
{
    return dto && dto->FamilyFeastLayout;
}
bool IsGridLayout(const GameLayoutDto* dto)
{
    return dto && dto->GridLayout;
}
// Bingo is the board of a grid layout, so this flag and the grid flag agree for every record.
bool IsBingoLayout(const GameLayoutDto* dto)
{
    return IsGridLayout(dto);
}
} // namespace GameLayoutDtoExtensions

// The flags are fixed here, so a later change to the record does not alter them. A puzzle layout
// also counts as two-column. That flag reads _isPuzzleLayout, and members are initialised in the
// order the class declares them, so _isPuzzleLayout must stay declared before _isTwoColumnLayout.
GameLayout::GameLayout(const GameLayoutDto* dto)
    : _isPuzzleLayout(GameLayoutDtoExtensions::IsPuzzleLayout(dto))
    , _isFeastLayout(GameLayoutDtoExtensions::IsFeastLayout(dto))
    , _isGridLayout(GameLayoutDtoExtensions::IsGridLayout(dto))
    , _isBingoLayout(GameLayoutDtoExtensions::IsBingoLayout(dto))
    , _isTwoColumnLayout(GameLayoutDtoExtensions::IsTwoColumnLayout(dto) || _isPuzzleLayout)
    , _isSolitaireLayout(GameLayoutDtoExtensions::IsSolitaireLayout(dto))
    , _isStarsLayout(GameLayoutDtoExtensions::IsStarsLayout(dto))
    , _isHarvestLayout(GameLayoutDtoExtensions::IsHarvestLayout(dto))
    , _isTimedJackpotLayout(GameLayoutDtoExtensions::IsTimedJackpotLayout(dto))
{ }

// A plain layout has no score sheet, so callers must be ready for null.
std::unique_ptr<ScoreSheet> GameLayout::CreateScoreSheet(DynamicGameboard* /*gameboard*/) const
{
    return nullptr;
}

std::shared_ptr<GameLayout> GameLayout::MakeGameLayout(
    const std::shared_ptr<GameLayoutDto>& layoutDto, const std::optional<std::string>& gameId)
{
    // The first member set decides, so a record that also sets a later member never falls through to
    // it. The feast and survivor boards bring their own layout classes; until a board is built
    // its records are unsupported here.
    if (layoutDto && layoutDto->PuzzleLayout) {
        // A record with both PuzzleLayout and ColumnLayout ends here as a puzzle. This is the only
        // layout that takes the game id, and a missing id becomes the empty text.
        return std::make_shared<PuzzleGameLayout>(layoutDto, gameId.value_or(std::string()));
    }
    if (layoutDto && !layoutDto->PuzzleLayout && layoutDto->ColumnLayout) {
        return std::make_shared<TwoColumnGameLayout>(layoutDto);
    }
    if (layoutDto && !layoutDto->PuzzleLayout && !layoutDto->ColumnLayout && layoutDto->GridLayout) {
        return std::make_shared<BingoGameLayout>(layoutDto);
    }
    if (layoutDto && !layoutDto->PuzzleLayout && !layoutDto->ColumnLayout && !layoutDto->GridLayout
        && layoutDto->SolitaireLayout) {
        return std::make_shared<SolitaireGameLayout>(layoutDto);
    }
    if (layoutDto && !layoutDto->PuzzleLayout && !layoutDto->ColumnLayout && !layoutDto->GridLayout
        && !layoutDto->SolitaireLayout && layoutDto->StarsLayout) {
        return std::make_shared<StarsGameLayout>(layoutDto);
    }
    if (layoutDto && !layoutDto->PuzzleLayout && !layoutDto->ColumnLayout && !layoutDto->GridLayout
        && !layoutDto->SolitaireLayout && !layoutDto->StarsLayout && layoutDto->HarvestLayout) {
        return std::make_shared<HarvestGameLayout>(layoutDto);
    }
    // A null record also arrives here, since each test above begins with layoutDto, as does a
    // record that sets only the feast or survivor part.
    LogManager::Instance().GetLogger()->Warn("Unsupported GameLayout");
    return nullptr;
}

// Tolerates a null record: the flags are then all false and the column part is null, which the
// getters below answer with empty lists, zero counts or no value.
TwoColumnGameLayout::TwoColumnGameLayout(const std::shared_ptr<GameLayoutDto>& dto)
    : GameLayout(dto.get())
    , _columnLayout(dto ? dto->ColumnLayout : nullptr)
{ }

namespace {

using CellList = std::vector<std::shared_ptr<const GameCellDto>>;

// The cells of a column in order; a missing column or list is empty, and null places are skipped.
void AppendCells(const std::shared_ptr<ColumnDto>& column, CellList& cells)
{
    if (!column || !column->GameCells) {
        return;
    }
    for (const auto& cell : *column->GameCells) {
        if (cell) {
            cells.push_back(cell);
        }
    }
}

CellList ColumnCells(const std::shared_ptr<ColumnDto>& column)
{
    CellList cells;
    AppendCells(column, cells);
    return cells;
}

// Counts every place in the list, null ones included, unlike ColumnCells: a list of six places
// with one null gives 6 rows but 5 cells.
int RowCount(const std::shared_ptr<ColumnDto>& column)
{
    return column && column->GameCells ? static_cast<int>(column->GameCells->size()) : 0;
}

} // namespace

// Left column first, then right, each in record order. The list is built anew on every call, so
// callers may change it freely, but the cells in it are shared with the record.
std::vector<std::shared_ptr<const GameCellDto>> TwoColumnGameLayout::GetAllGameCellDtos() const
{
    CellList cells;
    if (auto layout = ColumnLayout()) {
        AppendCells(layout->LeftColumn, cells);
        AppendCells(layout->RightColumn, cells);
    }
    return cells;
}

// The first cell with the id decides, with the left column searched before the right. An unknown
// id is logged as a warning, so this is not a quiet way to test whether a cell exists.
std::optional<RollCategory> TwoColumnGameLayout::GetRollCategoryByCellId(int cellId) const
{
    for (const auto& cell : GetAllGameCellDtos()) {
        if (cell->GameCellId == cellId) {
            return cell->Category;
        }
    }
    LogManager::Instance().GetLogger()->Warn("[GameLayoutDtoExtensions.GetRollCategoryByCellId]: gameCellId "
        + std::to_string(cellId) + "not found in game layout.");
    return std::nullopt;
}

std::vector<std::shared_ptr<const GameCellDto>> TwoColumnGameLayout::GetCellsOfRollCategory(RollCategory category) const
{
    CellList cells;
    for (auto& cell : GetAllGameCellDtos()) {
        if (cell->Category == category) {
            // Moving empties only the temporary list returned by GetAllGameCellDtos; the record
            // keeps its own pointers.
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

// The loop runs on after a match, so if an id were repeated the last cell would be returned,
// whereas GetRollCategoryByCellId stops at the first. An unknown id gives null without a log line.
std::shared_ptr<const GameCellDto> TwoColumnGameLayout::GetCellDtoById(int cellId) const
{
    std::shared_ptr<const GameCellDto> found;
    for (auto& cell : GetAllGameCellDtos()) {
        if (cell->GameCellId == cellId) {
            found = std::move(cell);
        }
    }
    return found;
}

// Adds up places rather than cells, so with null places it exceeds the size of GetAllGameCellDtos.
int TwoColumnGameLayout::CellCount() const
{
    return LeftColumnRowCount() + RightColumnRowCount();
}

std::shared_ptr<const ColumnDto> TwoColumnGameLayout::LeftColumnDto() const
{
    auto layout = ColumnLayout();
    return layout ? layout->LeftColumn : nullptr;
}

std::shared_ptr<const ColumnDto> TwoColumnGameLayout::RightColumnDto() const
{
    auto layout = ColumnLayout();
    return layout ? layout->RightColumn : nullptr;
}

int TwoColumnGameLayout::LeftColumnRowCount() const
{
    auto layout = ColumnLayout();
    return layout ? RowCount(layout->LeftColumn) : 0;
}

int TwoColumnGameLayout::RightColumnRowCount() const
{
    auto layout = ColumnLayout();
    return layout ? RowCount(layout->RightColumn) : 0;
}

// No value means that there is no left column; a left column without cells gives an empty list
// instead.
std::optional<std::vector<int>> TwoColumnGameLayout::LeftColumnCellIds() const
{
    auto layout = ColumnLayout();
    if (!layout || !layout->LeftColumn) {
        return std::nullopt;
    }
    std::vector<int> ids;
    for (const auto& cell : ColumnCells(layout->LeftColumn)) {
        ids.push_back(cell->GameCellId);
    }
    return ids;
}

bool TwoColumnGameLayout::IsLeftColumnCell(int cellId) const
{
    auto ids = LeftColumnCellIds();
    return ids && std::find(ids->begin(), ids->end(), cellId) != ids->end();
}

// The index counts cells, not places, because null places were dropped when the ids were
// collected. For the places 11, null, 13 the id 13 has index 1. An id outside the left column and
// a missing column both give no value.
std::optional<int> TwoColumnGameLayout::GetIndexInLeftColumnByCellId(int cellId) const
{
    auto ids = LeftColumnCellIds();
    if (!ids) {
        return std::nullopt;
    }
    auto found = std::find(ids->begin(), ids->end(), cellId);
    return found == ids->end() ? std::nullopt : std::optional<int>(static_cast<int>(found - ids->begin()));
}

// There are two ways to get no value: the column has no bonus part, or the bonus part leaves its
// threshold unset.
std::optional<int> TwoColumnGameLayout::LeftColumnBonusThreshhold() const
{
    auto column = LeftColumnDto();
    return column && column->Bonus ? column->Bonus->BonusScoreThreshold : std::nullopt;
}

std::optional<int> TwoColumnGameLayout::LeftColumnBonusPoints() const
{
    auto column = LeftColumnDto();
    return column && column->Bonus ? column->Bonus->BonusPoints : std::nullopt;
}

// Reading the JSON form.

namespace {

using nlohmann::json;

// Being noreturn, it lets the readers below use a value right after its check, without a return on
// the failing branch.
[[noreturn]] void Malformed(const std::string& what)
{
    throw DefaultGameLayoutError("malformed game layout: " + what);
}

// An absent key and an explicit JSON null are treated alike, as not given. The pointer leads into
// the parsed document, so it must not outlive it. The where text only names the place in the error
// message.
const json* Member(const json& object, const char* key, const char* where)
{
    if (!object.is_object()) {
        Malformed(std::string(where) + " is not an object");
    }
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Fractional notation is refused, so 3.0 fails where 3 passes.
std::int32_t ReadInt(const json& value, const char* key)
{
    if (!value.is_number_integer()) {
        Malformed(std::string(key) + " is not an integer");
    }
    auto number = value.get<std::int64_t>();
    // Large unsigned numbers need their own test because the conversion to int64 wraps:
    // 18446744073709551615 would become -1 and pass the signed range check below.
    if (value.is_number_unsigned()
        && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int32_t>::max())) {
        Malformed(std::string(key) + " is out of range");
    }
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        Malformed(std::string(key) + " is out of range");
    }
    return static_cast<std::int32_t>(number);
}

// Accepts the category's name or its number. An unknown name fails the whole read, but a number is
// checked only for fitting 32 bits, so the result may match no enumerator.
RollCategory ReadCategory(const json& value)
{
    if (value.is_string()) {
        if (auto category = wire::EnumParse<RollCategory>(value.get<std::string>())) {
            return *category;
        }
        Malformed("Category names no category");
    }
    // Numbers pass unchanged, as on the wire.
    return static_cast<RollCategory>(ReadInt(value, "Category"));
}

// A key that is not given leaves the value as the cell's own default.
void ReadIntInto(const json& item, const char* key, std::int32_t& value)
{
    if (const auto* member = Member(item, key, "a cell")) {
        value = ReadInt(*member, key);
    }
}

void ReadCell(const json& item, GameCellDto& cell)
{
    ReadIntInto(item, "GameCellId", cell.GameCellId);
    if (const auto* category = Member(item, "Category", "a cell")) {
        cell.Category = ReadCategory(*category);
    }
    if (const auto* multiplier = Member(item, "Multiplier", "a cell")) {
        // Any JSON number will do here, so 2 and 2.0 both read as 2.0f, unlike the integer fields.
        if (!multiplier->is_number()) {
            Malformed("Multiplier is not a number");
        }
        cell.Multiplier = multiplier->get<float>();
    }
}

// A grid cell is also a plain cell, so ReadCell fills the common fields and only the position is
// added here.
void ReadGridCell(const json& item, GridGameCellDto& cell)
{
    ReadCell(item, cell);
    ReadIntInto(item, "Row", cell.Row);
    ReadIntInto(item, "Column", cell.Column);
}

// The cell list of a layout part, each cell of type Cell read by read; none when the part has none.
template<class Cell, class Read>
std::optional<std::vector<std::shared_ptr<Cell>>> ReadCells(const json& part, const char* where, Read read)
{
    // No list and an empty list stay different: a missing GameCells gives no value, while [] gives
    // a list of size 0.
    const auto* cells = Member(part, "GameCells", where);
    if (!cells) {
        return std::nullopt;
    }
    if (!cells->is_array()) {
        Malformed("GameCells is not an array");
    }
    std::vector<std::shared_ptr<Cell>> list;
    for (const auto& item : *cells) {
        auto cell = std::make_shared<Cell>();
        // A null item in the array fails here, because the cell readers look up members and Member
        // accepts only objects. Lists read from JSON therefore hold no null cells.
        read(item, *cell);
        list.push_back(std::move(cell));
    }
    return list;
}

std::shared_ptr<StarsGameLayoutDto> ReadStarsLayout(const json& value)
{
    auto layout = std::make_shared<StarsGameLayoutDto>();
    layout->GameCells = ReadCells<StarsGameCellDto>(value, "StarsLayout", [](const json& item, StarsGameCellDto& cell) {
        ReadGridCell(item, cell);
        ReadIntInto(item, "VisibleRowIndex", cell.VisibleRowIndex);
        if (const auto* visible = Member(item, "IsVisible", "a cell")) {
            if (!visible->is_boolean()) {
                Malformed("IsVisible is not a boolean");
            }
            cell.IsVisible = visible->get<bool>();
        }
    });
    if (const auto* bonuses = Member(value, "ComboBonuses", "StarsLayout")) {
        if (!bonuses->is_array()) {
            Malformed("ComboBonuses is not an array");
        }
        // Created before the loop so that an empty array is kept as an empty list rather than as
        // no list. The bonuses keep their order from the text.
        layout->ComboBonuses.emplace();
        for (const auto& bonus : *bonuses) {
            layout->ComboBonuses->push_back(ReadInt(bonus, "ComboBonuses"));
        }
    }
    return layout;
}

// The bonus stays at the record's default when BonusPoints is not given; a value that is given
// must be an integer.
std::shared_ptr<SolitaireGameLayoutDto> ReadSolitaireLayout(const json& value)
{
    auto layout = std::make_shared<SolitaireGameLayoutDto>();
    layout->GameCells
        = ReadCells<SolitaireGameCellDto>(value, "SolitaireLayout", [](const json& item, SolitaireGameCellDto& cell) {
              ReadGridCell(item, cell);
              ReadIntInto(item, "StackPosition", cell.StackPosition);
          });
    if (const auto* bonus = Member(value, "BonusPoints", "SolitaireLayout")) {
        layout->BonusPoints = ReadInt(*bonus, "BonusPoints");
    }
    return layout;
}

// The column's name is passed on so that an error tells which of the two columns is wrong.
std::shared_ptr<ColumnDto> ReadColumn(const json& value, const char* where)
{
    auto column = std::make_shared<ColumnDto>();
    column->GameCells = ReadCells<GameCellDto>(value, where, ReadCell);
    if (const auto* bonus = Member(value, "Bonus", where)) {
        // The bonus part is created as soon as the key is present, so "Bonus": {} gives a bonus
        // with neither value set by the text.
        column->Bonus = std::make_shared<ColumnBonusDto>();
        if (const auto* threshold = Member(*bonus, "BonusScoreThreshold", "Bonus")) {
            column->Bonus->BonusScoreThreshold = ReadInt(*threshold, "BonusScoreThreshold");
        }
        if (const auto* points = Member(*bonus, "BonusPoints", "Bonus")) {
            column->Bonus->BonusPoints = ReadInt(*points, "BonusPoints");
        }
    }
    return column;
}

} // namespace

// Reads only the column, stars and solitaire parts and ignores other keys, so a text holding just
// a GridLayout gives a record with no part set. Such a record is no error here; a caller that
// needs a certain part must check for it. A document that is not an object fails at the first
// Member call.
std::shared_ptr<GameLayoutDto> ReadGameLayoutJson(std::string_view text)
{
    // The record is at most five levels deep; anything deeper is not a layout.
    if (!engine::JsonNestingWithin(text, 8)) {
        Malformed("nested too deeply");
    }
    // With exceptions switched off, the parser reports bad text as a discarded value, which
    // becomes the same error type as every other malformed layout.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Malformed("not JSON");
    }
    auto dto = std::make_shared<GameLayoutDto>();
    if (const auto* columns = Member(document, "ColumnLayout", "the layout")) {
        dto->ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
        if (const auto* left = Member(*columns, "LeftColumn", "ColumnLayout")) {
            dto->ColumnLayout->LeftColumn = ReadColumn(*left, "LeftColumn");
        }
        if (const auto* right = Member(*columns, "RightColumn", "ColumnLayout")) {
            dto->ColumnLayout->RightColumn = ReadColumn(*right, "RightColumn");
        }
    }
    if (const auto* stars = Member(document, "StarsLayout", "the layout")) {
        dto->StarsLayout = ReadStarsLayout(*stars);
    }
    if (const auto* solitaire = Member(document, "SolitaireLayout", "the layout")) {
        dto->SolitaireLayout = ReadSolitaireLayout(*solitaire);
    }
    return dto;
}

// Loads, parses and checks one named resource. Null is returned only for a missing resource with
// missingIsError false, and that case is not logged. Everything else that goes wrong is logged
// once and thrown on.
std::shared_ptr<GameLayoutDto> ReadGameLayoutResource(
    const std::string& name, bool missingIsError, const std::function<void(const GameLayoutDto&)>& check)
{
    try {
        auto text = TextResources::Load(name);
        if (!text) {
            if (!missingIsError) {
                return nullptr;
            }
            // Thrown inside the try block on purpose of the same handling: the catch below logs it
            // with the resource name.
            throw DefaultGameLayoutError("no resource named " + name);
        }
        auto record = ReadGameLayoutJson(*text);
        // Runs before the record is handed out, so a record that the check rejects by throwing
        // never reaches the caller. An empty function means no check.
        if (check) {
            check(*record);
        }
        return record;
    } catch (const std::exception& error) {
        LogManager::Instance().GetLogger()->Warn(
            "Failed reading default game layout from " + name + ".json, exception: " + error.what());
        // Whatever kind of std::exception arrived, it leaves as DefaultGameLayoutError with the
        // same message, so callers need to catch only that type.
        throw DefaultGameLayoutError(error.what());
    }
}

namespace {

// A null Record means that the layout has not been read yet or was forgotten. Record may be
// touched only while Lock is held.
struct DefaultLayoutRecord {
    std::mutex Lock;
    std::shared_ptr<GameLayoutDto> Record;
};

DefaultLayoutRecord& TheDefaultLayout()
{
    // A function-local static is built on first use, and the language guarantees that this happens
    // once even when threads race for it.
    static DefaultLayoutRecord record;
    return record;
}

} // namespace

// Each call returns a new layout object, but all of them share the one record, so a change made to
// the record would show in every one.
std::shared_ptr<TwoColumnGameLayout> TwoColumnGameLayout::GetDefaultLayout()
{
    auto& holder = TheDefaultLayout();
    // Held during the read as well, so a second thread waits for the first one's record instead of
    // reading the resource again.
    std::lock_guard lock(holder.Lock);
    if (!holder.Record) {
        // If the read throws, the assignment is not reached and Record stays null, so the next
        // call tries again. Passing true makes a missing resource an error, so a null record is
        // never stored.
        holder.Record = ReadGameLayoutResource("DefaultGameLayout", true, [](const GameLayoutDto& record) {
            if (!record.ColumnLayout) {
                throw DefaultGameLayoutError("malformed game layout: no ColumnLayout");
            }
        });
    }
    return std::make_shared<TwoColumnGameLayout>(holder.Record);
}

void TwoColumnGameLayout::ForgetDefaultLayout()
{
    auto& holder = TheDefaultLayout();
    std::lock_guard lock(holder.Lock);
    // Layouts already handed out keep their share of the old column part; only the next
    // GetDefaultLayout reads the resource afresh.
    holder.Record = nullptr;
}

// For callers that can do without a layout. The failure has been logged by the time it is caught
// here, so null is returned without another line. Other exception types still pass through.
std::shared_ptr<TwoColumnGameLayout> TwoColumnGameLayout::TryGetDefaultLayout()
{
    try {
        return GetDefaultLayout();
    } catch (const DefaultGameLayoutError&) {
        return nullptr;
    }
}

} // namespace ruvo
