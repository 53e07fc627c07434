/*
 * Builds the end-of-game reward cell and the popup that presents one reward in such a cell. Each
 * builder lays out its parts, binds them by property name and puts the view model on its root
 * object, so the view model's properties later decide texts, images and which parts are visible.
 * The popup calls the cell builder for its middle part, which keeps the cell the same in both
 * places. The animator controller is built once and shared by the cells, while each cell has its
 * own animator and so its own state.
 */
#include "features/rewards/RewardCellScenes.h"

#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/rewards/ItemRewardedViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/bindings/ImageBindings.h"

namespace ruvo::ui::RewardCellScenes {

namespace {

using namespace scenes;

// Image and ImageBinding go on the same object; the binding fills the image from the named
// property, so no sprite is set here.
void AddBoundImage(
    engine::World& world, engine::GameObject& parent, const char* name, const RectSpec& spec, const char* property)
{
    auto& image = AddRect(world, parent, name, spec);
    image.AddComponent<uikit::Image>();
    image.AddComponent<ImageBinding>().propertyName = property;
}

} // namespace

// The layer starts in Idle, EoG leads to Reveal, and Boost leads on to Boosted. No transition
// leads back to Idle.
std::shared_ptr<const engine::AnimatorController> EOGCellController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("EOGRewardCell");
        built->Parameters.push_back({"EoG", engine::AnimatorControllerParameterType::Trigger});
        built->Parameters.push_back({"Boost", engine::AnimatorControllerParameterType::Bool});
        engine::AnimatorControllerLayer layer;
        layer.Name = "Cell";
        layer.DefaultState = "Idle";
        engine::AnimatorState idle;
        idle.Name = "Idle";
        engine::AnimatorStateTransition reveal;
        reveal.Destination = "Reveal";
        reveal.Conditions.push_back({engine::AnimatorConditionMode::If, "EoG", 0});
        idle.Transitions.push_back(reveal);
        engine::AnimatorState revealed;
        revealed.Name = "Reveal";
        // The clip has no curves and animates nothing; it gives Reveal its length of 0.4 s.
        revealed.Motion = std::make_shared<engine::AnimationClip>("EOGRewardReveal", 0.4F);
        engine::AnimatorStateTransition boost;
        boost.Destination = "Boosted";
        // Both must hold, the exit time and Boost. Without Boost the cell stays in Reveal.
        boost.HasExitTime = true;
        boost.Conditions.push_back({engine::AnimatorConditionMode::If, "Boost", 0});
        revealed.Transitions.push_back(boost);
        engine::AnimatorState boosted;
        boosted.Name = "Boosted";
        layer.States = {idle, revealed, boosted};
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

EOGRewardViewModelVeo& BuildEOGRewardCell(engine::World& world, engine::GameObject& parent, float x, float y)
{
    auto& cell = AddPanel(world, parent, "EOGRewardCell", Centered(220, 280, x, y), Palette::Paper).GetGameObject();
    auto& contents = AddRect(world, cell, "Contents", Stretch());
    // The true turns the binding round: the contents are visible while HideContents is false.
    BindActive(contents, "HideContents", true);
    AddBoundImage(world, contents, "Icon", Centered(150, 150, 0, 40), "RewardImage");
    auto& plain = AddRect(world, contents, "Plain", Stretch());
    // Plain and Boosted hang on the same property in opposite senses, so exactly one of them is
    // visible.
    BindActive(plain, "IsBoostedReward", true);
    AddBoundLabel(world, plain, "RewardText", Centered(200, 60, 0, -90), "RewardText", 40, Palette::Ink);
    auto& boosted = AddRect(world, contents, "Boosted", Stretch());
    BindActive(boosted, "IsBoostedReward");
    AddBoundImage(world, boosted, "BoostBanner", Centered(200, 44, 0, -62), "BoostRewardImage");
    // On the banner: the quantity before the boost stands left of the arrow and the total goes
    // below in larger type, for example 40 above and 50 below.
    AddBoundLabel(world, boosted, "RewardText", Centered(90, 44, -52, -62), "RewardText", 30, Palette::Ink);
    AddLabel(world, boosted, "Arrow", Centered(30, 44, 0, -62), ">", 30, Palette::Ink);
    AddBoundLabel(world, boosted, "BoostRewardText", Centered(200, 60, 0, -112), "BoostRewardText", 44, Palette::Alert);
    // The view model's PlayAnimator sets Boost on the animator of this same object, so the two
    // belong together on the cell.
    cell.AddComponent<engine::Animator>().SetRuntimeAnimatorController(EOGCellController());
    return cell.AddComponent<EOGRewardViewModelVeo>();
}

ItemRewardedViewModel& BuildItemRewardedPopup(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "ItemRewarded", Stretch());
    AddPanel(world, root, "Scrim", Stretch(), {0.02F, 0.03F, 0.1F, 0.85F}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(460, 620), Palette::Deep).GetGameObject();
    AddLabel(world, card, "Title", Centered(420, 70, 0, 250), "You got", 40, Palette::Gold);
    AddBoundLabel(world, card, "ItemName", Centered(420, 60, 0, 190), "ItemName", 34, Palette::White);
    // The cell is 280 high and centred at 10, so it reaches from -130 to 150 and fits between the
    // item name, which ends at 160, and the tier name, which starts at -145.
    BuildEOGRewardCell(world, card, 0, 10);
    // The label's own object is switched, so the tier name is gone altogether unless IsDMS is
    // true.
    BindActive(AddBoundLabel(world, card, "TierName", Centered(420, 50, 0, -170), "DMSTierName", 28, Palette::Paper)
                   .GetGameObject(),
        "IsDMS");
    AddButton(world, card, "Collect", Centered(300, 80, 0, -240), "Collect", Palette::Go, "CloseScreen");
    auto& popup = root.AddComponent<ItemRewardedViewModel>();
    // Hidden as the last step, when the tree and its view model are complete.
    root.SetActive(false);
    return popup;
}

} // namespace ruvo::ui::RewardCellScenes
