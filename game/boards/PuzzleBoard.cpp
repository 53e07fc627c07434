/*
 * Implements puzzle elements, the layout that indexes them, the cells that hold them and the game
 * data that looks for five-of-a-kind scores. The layout's constructor wraps each element record
 * once and files it by element id in one map for each side. Cells keep their own lists of
 * elements, so a change to a cell's list leaves the layout's maps as they are. Both layout and
 * cell pass their looping elements to the same helper to settle which category counts now, and its
 * answer can depend on when each side played the cell. Wrappers share their records, so a change
 * to a record shows in every wrapper around it.
 */
#include "game/boards/PuzzleBoard.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/model/ClientPlayerData.h"
#include "game/rules/IRulesService.h"

#include <algorithm>
#include <functional>

namespace ruvo {

PuzzleElement::PuzzleElement(std::shared_ptr<PuzzleElementDto> dto, std::string gameId, bool isPlayer)
    : Dto(std::move(dto))
    , GameId(std::move(gameId))
    , IsPlayer(isPlayer)
{ }

// Copies the pointer, not the record: both sides' wrappers then read the same status, cell and
// multipliers. Only the side differs, which is enough for the comparer to treat them as two
// elements.
PuzzleElement::PuzzleElement(const PuzzleElement& wrapper, bool isPlayer)
    : Dto(wrapper.Dto)
    , GameId(wrapper.GameId)
    , IsPlayer(isPlayer)
{ }

std::string PuzzleElement::PuzzleType() const
{
    // A missing record and a record without a type both give an empty string, so callers can't
    // tell the two apart here.
    return Dto && Dto->PuzzleType ? *Dto->PuzzleType : std::string();
}

bool PuzzleElement::IsMultiplierPuzzle() const
{
    // Active or not makes no difference here; callers that care about status test it themselves.
    return IsType(PuzzleType::StaticMultiplier) || IsType(PuzzleType::FlyingMultiplier)
        || IsType(PuzzleType::MultiplierBubbleMultiplier) || IsType(PuzzleType::LoopingMultiplier);
}

int PuzzleElement::AnimationOrderWeight() const
{
    if (!Dto) {
        return 0;
    }
    if (IsType(PuzzleType::Ice)) {
        // Subtracting the cell id puts higher cells first within the band: ice on cell 5 weighs
        // 995 and plays before ice on cell 3, at 997. The bands are 1000 apart, so the kinds stay
        // in order only while cell ids are well below 1000.
        return IceElementAnimationOrderWeight - CellId();
    }
    if (IsType(PuzzleType::FlyingMultiplier) || IsType(PuzzleType::LoopingMultiplier)
        || IsType(PuzzleType::MultiplierBubble)) {
        return MultiplierElementAnimationOrderWeight - CellId();
    }
    if (IsType(PuzzleType::MultiplierBubbleMultiplier)) {
        return MultiplierBubblePipElementAnimationOrderWeight - CellId();
    }
    // Fixed multipliers and looping categories end here too. Their 0 sorts ahead of the ice
    // weights.
    LogManager::Instance().GetLogger()->Warn("No animation order weight implemented for puzzle type" + PuzzleType());
    return 0;
}

bool PuzzleElementComparer::Equals(const PuzzleElement* x, const PuzzleElement* y)
{
    // Two nulls are equal and a null never equals an element, which agrees with the hash of 0 for
    // null.
    if (!x || !y) {
        return !x && !y;
    }
    return x->GameId == y->GameId && x->PuzzleElementId() == y->PuzzleElementId() && x->IsPlayer == y->IsPlayer;
}

std::size_t PuzzleElementComparer::GetHashCode(const PuzzleElement* element)
{
    if (!element) {
        return 0;
    }
    // Hashes exactly the fields that Equals compares, so equal elements always get equal hashes. A
    // field added to one must be considered for the other.
    return std::hash<std::string> {}(element->GameId) + std::hash<int> {}(element->PuzzleElementId())
        + std::hash<bool> {}(element->IsPlayer);
}

namespace PuzzleUtilities {

PuzzleElementPtr GetPuzzleElementForCell(const PuzzleElementMap* elements, int cellId, std::string_view elementType)
{
    if (!elements) {
        return nullptr;
    }
    // The map is keyed by element id, not by cell, so finding a cell takes a scan. It runs in
    // ascending id order, so the lowest matching id is returned.
    for (const auto& [id, element] : *elements) {
        if (element && element->CellId() == cellId && element->IsType(elementType)) {
            return element;
        }
    }
    return nullptr;
}

std::optional<RollCategory> GetCurrentLoopingPuzzleCategory(const PuzzleElement* playerLoopingCategoryPuzzle,
    const PuzzleElement* opponentLoopingCategoryPuzzle, int cellId, const IGameboardScoring* gameboard)
{
    auto player = playerLoopingCategoryPuzzle ? playerLoopingCategoryPuzzle->Category() : std::nullopt;
    auto opponent = opponentLoopingCategoryPuzzle ? opponentLoopingCategoryPuzzle->Category() : std::nullopt;
    // A category is present only when its element is, so the pointer needs no null test of its own
    // here.
    if (player && playerLoopingCategoryPuzzle->IsActive()) {
        return player;
    }
    if (opponent && opponentLoopingCategoryPuzzle->IsActive()) {
        return opponent;
    }
    if (!player && !opponent) {
        return std::nullopt;
    }
    // Both inactive: whoever played the cell later set the category it shows.
    int playerTurn = gameboard ? gameboard->GetCellTurnPlayedIndex(cellId, true) : -1;
    // Without a board both turns are -1, which counts as a tie. With turns 5 and 3 the device
    // player's category is returned; with 4 and 4 the opponent's is.
    int opponentTurn = gameboard ? gameboard->GetCellTurnPlayedIndex(cellId, false) : -1;
    if (playerTurn > opponentTurn && player) {
        return player;
    }
    // Having a category outranks having played later: if the opponent has none, the device
    // player's is used whatever the turns say.
    return opponent ? opponent : player;
}

} // namespace PuzzleUtilities

namespace {

void FillElements(const std::optional<std::vector<std::shared_ptr<PuzzleElementDto>>>& records,
    const std::string& gameId, bool isPlayer, PuzzleElementMap& elements)
{
    if (!records) {
        return;
    }
    for (const auto& record : *records) {
        if (record) {
            // Assigning through the index replaces an earlier element with the same id, where an
            // insert would keep the first.
            elements[record->PuzzleElementId] = std::make_shared<PuzzleElement>(record, gameId, isPlayer);
        }
    }
}

// Never returns null: without a puzzle record the result is a column object whose columns were not
// filled in.
std::shared_ptr<const ColumnGameLayoutDto> PuzzleColumns(const std::shared_ptr<GameLayoutDto>& dto)
{
    auto columns = std::make_shared<ColumnGameLayoutDto>();
    if (dto && dto->PuzzleLayout) {
        columns->LeftColumn = dto->PuzzleLayout->LeftColumn;
        columns->RightColumn = dto->PuzzleLayout->RightColumn;
    }
    return columns;
}

} // namespace

PuzzleGameLayout::PuzzleGameLayout(const std::shared_ptr<GameLayoutDto>& dto, const std::string& gameId)
    : TwoColumnGameLayout(dto)
    , _puzzleLayout(dto ? dto->PuzzleLayout : nullptr)
    , _columns(PuzzleColumns(dto))
{
    if (_puzzleLayout) {
        FillElements(_puzzleLayout->PuzzleElements, gameId, true, PlayerPuzzleElements);
        FillElements(_puzzleLayout->OpponentPuzzleElements, gameId, false, OpponentPuzzleElements);
    }
}

std::optional<RollCategory> PuzzleGameLayout::GetRollCategoryByCellId(int cellId) const
{
    const auto* current = CommonServiceFactory::GetSeam<ICurrentGameboardScoring>();
    if (const auto* board = current ? current->CurrentGameboard() : nullptr) {
        // Each side is looked up separately because both can have a looping category on the same
        // cell, and the helper needs the two to choose between them.
        auto player
            = PuzzleUtilities::GetPuzzleElementForCell(&PlayerPuzzleElements, cellId, PuzzleType::LoopingCategory);
        auto opponent
            = PuzzleUtilities::GetPuzzleElementForCell(&OpponentPuzzleElements, cellId, PuzzleType::LoopingCategory);
        if (auto category
            = PuzzleUtilities::GetCurrentLoopingPuzzleCategory(player.get(), opponent.get(), cellId, board)) {
            return category;
        }
    }
    // Reached without an open board, and also when neither side has a looping category on this
    // cell.
    return TwoColumnGameLayout::GetRollCategoryByCellId(cellId);
}

// Looks at both sides and ignores status, so an inactive element still counts as contained.
bool PuzzleGameLayout::ContainsElement(std::string_view element) const
{
    auto has = [element](const PuzzleElementMap& elements) {
        return std::any_of(elements.begin(), elements.end(),
            [element](const auto& entry) { return entry.second && entry.second->IsType(element); });
    };
    return has(PlayerPuzzleElements) || has(OpponentPuzzleElements);
}

PuzzleCategoryCellInfo::PuzzleCategoryCellInfo(const IGameboardScoring* gameboard,
    std::shared_ptr<const GameCellDto> cellDto, int x, int y, PuzzleElementList playerPuzzleElements,
    PuzzleElementList opponentPuzzleElements)
    : RegularCategoryCellInfo(gameboard, cellDto, x, y)
{
    // Without a cell record the lists stay empty and the id stays unknown. The category update
    // must come last, since it reads both the id and the lists set just before it.
    if (cellDto) {
        _cellId = cellDto->GameCellId;
        PlayerPuzzleElements = std::move(playerPuzzleElements);
        OpponentPuzzleElements = std::move(opponentPuzzleElements);
        UpdateCategory();
    }
}

float PuzzleCategoryCellInfo::Multiplier() const
{
    // Multipliers are not combined; the first match in list order ends the search. An inactive
    // flying 3, a fixed 2 and an active looping 4, in that order, give 2.
    for (const auto& element : PlayerPuzzleElements) {
        if (element
            && ((element->IsActive() && element->IsMultiplierPuzzle())
                || element->IsType(PuzzleType::StaticMultiplier))) {
            return element->Multiplier().value_or(1.0F);
        }
    }
    return 1.0F;
}

std::optional<RollCategory> PuzzleCategoryCellInfo::CurrentLoopingCategory() const
{
    auto player = GetPuzzleElement(PuzzleType::LoopingCategory, true);
    auto opponent = GetPuzzleElement(PuzzleType::LoopingCategory, false);
    return PuzzleUtilities::GetCurrentLoopingPuzzleCategory(player.get(), opponent.get(), _cellId, Gameboard);
}

bool PuzzleCategoryCellInfo::UpdateCategory()
{
    auto category = CurrentLoopingCategory();
    // When no looping category applies, the cell keeps the category it last had; it is not reset.
    if (!category || *category == CellCategory) {
        return false;
    }
    CellCategory = *category;
    return true;
}

// Makes the same test as UpdateCategory but changes nothing, so it can be asked before the update
// is applied.
bool PuzzleCategoryCellInfo::IsCategoryDifferent() const
{
    auto category = CurrentLoopingCategory();
    return category && *category != CellCategory;
}

// Swaps in a new wrapper at the same position, matching on type and id together. With no match
// nothing is added; AddPuzzleToList does that.
void PuzzleCategoryCellInfo::UpdatePuzzleElement(const PuzzleElementPtr& puzzle, bool isPlayer)
{
    if (!puzzle) {
        return;
    }
    for (auto& element : Side(isPlayer)) {
        if (element && element->PuzzleType() == puzzle->PuzzleType()
            && element->PuzzleElementId() == puzzle->PuzzleElementId()) {
            element = puzzle;
            return;
        }
    }
}

PuzzleElementPtr PuzzleCategoryCellInfo::GetPuzzleElement(std::string_view puzzleType, bool isPlayer) const
{
    for (const auto& element : Side(isPlayer)) {
        if (element && element->IsType(puzzleType)) {
            return element;
        }
    }
    return nullptr;
}

PuzzleElementList PuzzleCategoryCellInfo::GetPuzzleElements(std::string_view puzzleType, bool isPlayer) const
{
    PuzzleElementList found;
    for (const auto& element : Side(isPlayer)) {
        if (element && element->IsType(puzzleType)) {
            found.push_back(element);
        }
    }
    return found;
}

bool PuzzleCategoryCellInfo::TryGetPuzzleElement(
    std::string_view puzzleType, bool isPlayer, PuzzleElementPtr& puzzle) const
{
    // The output is overwritten even on a miss, when it becomes null.
    puzzle = GetPuzzleElement(puzzleType, isPlayer);
    return puzzle != nullptr;
}

bool PuzzleCategoryCellInfo::HasPuzzleElement(std::string_view puzzleType, bool isPlayer) const
{
    return GetPuzzleElement(puzzleType, isPlayer) != nullptr;
}

bool PuzzleCategoryCellInfo::IsPuzzleActive(std::string_view puzzleType, bool isPlayer) const
{
    // Only the first element of the type in the side's list is asked for its status.
    auto element = GetPuzzleElement(puzzleType, isPlayer);
    return element && element->Status() == PuzzleElementStatus::Active;
}

void PuzzleCategoryCellInfo::AddPuzzleToList(const PuzzleElementPtr& puzzle, bool isPlayer)
{
    if (!puzzle) {
        return;
    }
    auto& side = Side(isPlayer);
    // Compares ids alone, not types. The element already there is kept, so a newer wrapper has to
    // go in through UpdatePuzzleElement.
    bool present = std::any_of(side.begin(), side.end(),
        [&puzzle](const auto& element) { return element && element->PuzzleElementId() == puzzle->PuzzleElementId(); });
    if (!present) {
        side.push_back(puzzle);
    }
}

void PuzzleCategoryCellInfo::RemovePuzzleFromList(int id, bool isPlayer)
{
    auto& side = Side(isPlayer);
    auto found = std::find_if(
        side.begin(), side.end(), [id](const auto& element) { return element && element->PuzzleElementId() == id; });
    if (found != side.end()) {
        side.erase(found);
    }
}

// Only the neighbours above and below count. A missing neighbour matches no id, and the cell's own
// id is not compared.
bool PuzzleCategoryCellInfo::IsCellAdjacent(int cellId) const
{
    return (CellAbove && CellAbove->GameCellId == cellId) || (CellBelow && CellBelow->GameCellId == cellId);
}

// The flag reads Game() and not the parameter, which has already been moved into the base by then.
DefaultPuzzleGameData::DefaultPuzzleGameData(std::shared_ptr<ruvo::GameDtoV2> game, bool isPVE)
    : DefaultReusableGameModesGameData(std::move(game), isPVE)
    , RequiresIntroAnimation(Game() && Game()->IsNewGame)
{ }

void DefaultPuzzleGameData::SetOpponentDisplayName(const std::string& name)
{
    if (auto opponent = Player2()) {
        opponent->SetDisplayName(name);
    }
}

std::optional<std::string> DefaultPuzzleGameData::TrackingGameId() const
{
    // The result always holds a value: with no game or no id it is an empty string, never an empty
    // optional.
    return Game() ? Game()->GameId.value_or(std::string()) : std::string();
}

bool DefaultPuzzleGameData::DevicePlayerQualifiesForQuintaraBonus(const IRulesService* rulesService) const
{
    return HasDevicePlayerScoredAQuintaraInAStandardQuintaraCell(rulesService)
        || HasDevicePlayerScoredAQuintaraInALoopingCategoryQuintaraCell(rulesService);
}

namespace {

bool IsQuintaraLoopingCategory(const PuzzleElement& element)
{
    // An element without a category compares unequal, so it needs no separate test.
    return element.IsType(PuzzleType::LoopingCategory) && element.Category() == RollCategory::Quintara;
}

} // namespace

bool DefaultPuzzleGameData::HasDevicePlayerScoredAQuintaraInAStandardQuintaraCell(
    const IRulesService* rulesService) const
{
    const auto& layout = GameLayout();
    auto player = DevicePlayer();
    if (!rulesService || !layout || !player) {
        return false;
    }
    // Null for any other kind of layout; then no cell counts as looping and each one found is
    // tested by its points.
    const auto* puzzle = dynamic_cast<const PuzzleGameLayout*>(layout.get());
    for (const auto& cell : layout->GetCellsOfRollCategory(RollCategory::Quintara)) {
        if (!cell) {
            continue;
        }
        // A looping category that shows five of a kind there is the other test's.
        bool looping = puzzle
            && std::any_of(
                puzzle->PlayerPuzzleElements.begin(), puzzle->PlayerPuzzleElements.end(), [&cell](const auto& entry) {
                    return entry.second && entry.second->CellId() == cell->GameCellId
                        && IsQuintaraLoopingCategory(*entry.second);
                });
        // Points above the five-of-a-kind value count as well as an exact match.
        if (!looping
            && player->GetPointsByCellId(cell->GameCellId, layout.get(), rulesService, false)
                >= rulesService->FiveOfAKindValue()) {
            return true;
        }
    }
    return false;
}

bool DefaultPuzzleGameData::HasDevicePlayerScoredAQuintaraInALoopingCategoryQuintaraCell(
    const IRulesService* rulesService) const
{
    const auto& layout = GameLayout();
    const auto* puzzle = dynamic_cast<const PuzzleGameLayout*>(layout.get());
    auto player = DevicePlayer();
    if (!rulesService || !puzzle || !player || puzzle->PlayerPuzzleElements.empty()) {
        return false;
    }
    // Starts from the device player's elements, not from the layout's cells, and goes by the
    // category the element's record holds now, whether it is active or not. The opponent's
    // elements play no part.
    for (const auto& [id, element] : puzzle->PlayerPuzzleElements) {
        if (element && IsQuintaraLoopingCategory(*element)
            && player->GetPointsByCellId(element->CellId(), layout.get(), rulesService, false)
                >= rulesService->FiveOfAKindValue()) {
            return true;
        }
    }
    return false;
}

} // namespace ruvo
