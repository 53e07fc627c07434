/*
 * Builds the reward rows of an end-of-game page around EOGRewardViewModelVeo cells.
 * BuildRewardCell makes one cell whose picture and labels are bound by property name, and
 * BuildRewardList hands such a cell to a collection binding as the template for its column. The
 * page and its "no rewards" line are switched by bindings too, so the list is built once and
 * follows the rewards from then on.
 */
#include "features/endofgame/EndOfGameRewardCells.h"

#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"

namespace ruvo::ui {

namespace EndOfGameRewardCellTemplates {

using namespace scenes;

EOGRewardViewModelVeo& BuildRewardCell(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddPanel(world, parent, "RewardCell", Centered(420, 58), Palette::Deep);
    auto& model = cell.GetGameObject().AddComponent<EOGRewardViewModelVeo>();
    auto& contents = AddRect(world, cell.GetGameObject(), EOGRewardViewModelVeo::ContentsName, Stretch());
    contents.AddComponent<uikit::CanvasGroup>();
    auto& picture = AddRect(world, contents, "PrizeImage", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {10, 0}, {46, 46}});
    picture.AddComponent<uikit::Image>();
    // The binding goes by the property name, "RewardImage"; the object's own name, "PrizeImage",
    // plays no part in it.
    picture.AddComponent<ImageBinding>().propertyName = "RewardImage";
    AddBoundLabel(world, contents, "RewardName", {{0, 0}, {1, 1}, {0, 0.5F}, {66, 0}, {-160, -4}}, "RewardName", 22,
        Palette::White, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, contents, "RewardText", {{1, 0}, {1, 1}, {1, 0.5F}, {-12, 0}, {80, 0}}, "RewardText", 26,
        Palette::Gold, uikit::TextAnchor::MiddleRight);
    return model;
}

engine::GameObject& BuildRewardList(engine::World& world, engine::GameObject& page, const std::string& listName,
    float top, float spacing, float noRewardsY)
{
    auto& list = AddRect(world, page, listName, {{0, 0}, {1, 1}, {0.5F, 1}, {0, -top}, {-30, -(top + 10)}});
    auto& layout = list.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = spacing;
    // With expansion and size control off, the column only places the cells, which keep the 420 by
    // 58 given in BuildRewardCell.
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = false;
    layout.ChildAlignment = uikit::TextAnchor::UpperCenter;
    auto& templates = AddRect(world, page, "Templates", Stretch());
    auto& cell = BuildRewardCell(world, templates);
    // Hides the template through its parent, leaving the cell's own active flag set for the
    // copies.
    templates.SetActive(false);
    auto& binding = list.AddComponent<CollectionBinding>();
    binding.propertyName = "FirstFiveRewards";
    binding.itemPrefab = engine::Handle<engine::GameObject>(&cell.GetGameObject());
    AddLabel(world, page, "NoRewards", Centered(600, 60, 0, noRewardsY), "Play again to earn more rewards", 26,
        Palette::Paper);
    // The last argument inverts the binding, so the line shows while HasRewards is false. The
    // label has to exist by now, as it is found by name.
    BindActive(*page.Find("NoRewards"), "HasRewards", true);
    BindActive(page, "ShouldShowRewardPage");
    return list;
}

} // namespace EndOfGameRewardCellTemplates

} // namespace ruvo::ui
