/*
 * Looks up one chunk of the open harvest board by its section index and words what that chunk
 * needs and pays. The numbers are not stored: each getter goes through Chunk, which searches the
 * current items of the registered sheet view model, so a tip follows whatever board is open.
 * Opening filters by section index, sends the position, lets the base class open the bubble and
 * then announces the text.
 */
#include "features/boards/harvest/HarvestBonusTipViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"
#include "platform/ui/RectTransform.h"
#include "ui/localization/LocalizationManager.h"

#include <span>

namespace ruvo::ui {

// The base type is registered first because the definition below names it as its parent; a second
// call returns without defining the type again.
void HarvestBonusTipViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(UpperBonusTipViewModel)))
        UpperBonusTipViewModel::Register(registry);
    if (registry.Find(typeid(HarvestBonusTipViewModel)))
        return;
    using VM = HarvestBonusTipViewModel;
    registry.Define<VM, UpperBonusTipViewModel>("HarvestBonusTipViewModel")
        .Creatable()
        .Setting("BonusSectionIndex", &VM::BonusSectionIndex)
        .Property("HarvestBonusTipDescription", &VM::HarvestBonusTipDescription);
}

// The result points at an item owned by the sheet's list, so it is meant for immediate use and not
// for keeping across a change of board. It is null without a sheet, with a negative index or when
// no bonus item has this section.
const HarvestBonusCategoryCellInfo* HarvestBonusTipViewModel::Chunk() const
{
    const auto* sheetVm = CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>();
    if (!sheetVm || BonusSectionIndex < 0)
        return nullptr;
    for (const auto& item : sheetVm->HarvestGameCells())
        if (const auto* bonus = dynamic_cast<const HarvestBonusCategoryCellInfo*>(item.get());
            bonus && bonus->SectionIndex == BonusSectionIndex)
            return bonus;
    return nullptr;
}

int HarvestBonusTipViewModel::UpperScoreNeededForBonus() const
{
    const auto* chunk = Chunk();
    return chunk ? chunk->BonusScoreThreshold.value_or(0) : 0;
}

int HarvestBonusTipViewModel::UpperScoreBonus() const
{
    const auto* chunk = Chunk();
    return chunk ? chunk->BonusPoints.value_or(0) : 0;
}

std::string HarvestBonusTipViewModel::HarvestBonusTipDescription() const
{
    // {0} the chunk's threshold, {1} its bonus points. The English text stands in when the key has none.
    constexpr const char* English = "Score {0} here to earn {1} bonus points";
    // The order fills the placeholders: a threshold of 20 and a bonus of 15 read "Score 20 here to
    // earn 15 bonus points".
    const FormatArg args[] = {FormatArg(UpperScoreNeededForBonus()), FormatArg(UpperScoreBonus())};
    auto text = LocalizationManager::GetString(
        "ScoreTipsDescriptionThisSectionBonus", std::string(English), std::nullopt, std::span<const FormatArg>(args));
    // An empty translation is treated like a missing one, so the bubble does not open blank
    // because of it.
    if (text && !text->empty())
        return *text;
    auto english = TryFormat(English, args);
    return english ? english.Text : std::string();
}

void HarvestBonusTipViewModel::OpenUpperBonusTip(int sectionIndex)
{
    // Tips of other chunks are called with the same index, and this test keeps them closed.
    if (sectionIndex != BonusSectionIndex)
        return;
    // The position stays at the origin when the object has no RectTransform; the trigger is still
    // raised, and it goes out before the bubble opens so that the scene can place it first.
    engine::Vector2 position {0, 0};
    if (const auto* rect = GetGameObject().GetComponent<uikit::RectTransform>()) {
        const auto world = rect->Position();
        position = {world.X, world.Y};
    }
    RaiseTrigger(MessagePositionTrigger, engine::Value(position));
    UpperBonusTipViewModel::OpenUpperBonusTip(sectionIndex);
    // The description reads the open board's chunk: announced afresh with every opening, once the bubble shows.
    RaisePropertyChanged("HarvestBonusTipDescription", engine::Value(HarvestBonusTipDescription()));
}

void HarvestBonusTipViewModel::OnParentWillTransitionOut()
{
    UpperBonusTipViewModel::OnParentWillTransitionOut();
    // Closes only a tip that is still open after the base class has done its part and that can be
    // seen; one that is closed or hidden is left alone.
    if (ShowUpperBonusTip() && GetGameObject().ActiveInHierarchy() && IsVisibleInHierarchy())
        HideUpperBonusTip();
}

} // namespace ruvo::ui
