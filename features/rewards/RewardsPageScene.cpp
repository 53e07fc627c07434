/*
 * Builds the rewards page as a tree of game objects and ties it to its view models by property and
 * method names given as strings. Lists get an item template and a property name, and their items
 * are made from that template when the page runs. The templates are gathered under one holder that
 * is switched off once they are built, and the page model is added last, when the objects it
 * drives exist. BuildScene wraps the same page in a root of its own and takes over the docking
 * that BuildRewardsPage otherwise does.
 */
#include "features/rewards/RewardsPageScene.h"

#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/rewards/RewardItemViewModel.h"
#include "features/rewards/RewardsPageViewModel.h"
#include "features/rewards/RewardsTabCells.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/shell/SceneDocking.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color Card {0.99f, 0.93f, 0.78f, 1};
constexpr engine::Color Slot {0.93f, 0.90f, 0.84f, 1};

// A list laid out in a row or a column, its items made from the template.
engine::GameObject& AddList(engine::World& world, engine::GameObject& parent, const char* name, const RectSpec& spec,
    const char* property, engine::GameObject& itemTemplate, bool horizontal)
{
    auto& content = AddRect(world, parent, name, spec);
    if (horizontal) {
        // A row leaves each item the width of its template (150 for a prize card, 120 for an
        // inventory item) and controls the height itself, which is why those templates give a
        // width and no height.
        auto& layout = content.AddComponent<uikit::HorizontalLayoutGroup>();
        layout.Spacing = 12;
        layout.ChildForceExpandWidth = false;
        layout.ChildControlWidth = false;
        layout.ChildControlHeight = true;
    } else {
        // The mirror of the row: items keep their template's height, such as 90 or 56, and the
        // column sets their width.
        auto& layout = content.AddComponent<uikit::VerticalLayoutGroup>();
        layout.Spacing = 8;
        layout.ChildForceExpandHeight = false;
        layout.ChildControlHeight = false;
        layout.ChildControlWidth = true;
    }
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = property;
    // The list refers to the template by handle and does not own it. The template has to stay
    // alive as long as items may be made, which holds here because both sit under the same page
    // root.
    binding.itemPrefab = engine::Handle<engine::GameObject>(&itemTemplate);
    return content;
}

// Shared by the four claimable lists, which differ in height and colour only. The cell hangs from
// the top edge at full width, and a single bound text fills it.
engine::GameObject& ClaimableCellTemplate(
    engine::World& world, engine::GameObject& templates, const char* name, float height, engine::Color color)
{
    auto& cell
        = AddPanel(world, templates, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}}, color).GetGameObject();
    AddBoundLabel(world, cell, "Text", Stretch(), "CellText", 24, Palette::Ink);
    cell.AddComponent<ClaimableRewardCellViewModel>();
    return cell;
}

engine::GameObject& RewardCardTemplate(engine::World& world, engine::GameObject& templates)
{
    auto& card
        = AddPanel(world, templates, "RewardCard", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {150, 0}}, Card).GetGameObject();
    // The bands are spaced to stack without overlapping: title from 8 to 48 below the top,
    // description from 50 to 80, timer from 86 to 116.
    AddBoundLabel(world, card, "Title", TopBand(40, 8), "Title", 20, Palette::Ink);
    AddBoundLabel(world, card, "Description", TopBand(30, 50), "Description", 16, Palette::Deep);
    auto& timer = AddPanel(world, card, "TimerContainer", TopBand(30, 86), Palette::Ink).GetGameObject();
    // The colour given to the panel is a starting value; the binding replaces it with the one the
    // card's model supplies.
    timer.AddComponent<ColorBinding>().propertyName = "TimerContainerColor";
    AddBoundLabel(world, timer, "TimeLeft", Stretch(), "TimeLeft", 16, Palette::White);
    // Bound on the container, so the background and the time label inside it appear and vanish
    // together.
    BindActive(timer, "ShowTimer");
    auto& go = AddPanel(world, card, "GoButton", BottomBand(40, 8), Palette::Go).GetGameObject();
    // The image has to be a raycast target for a tap to land on it and reach the TapBinding.
    go.GetComponent<uikit::Image>()->RaycastTarget = true;
    go.AddComponent<TapBinding>().methodName = "OnButtonTap";
    AddBoundLabel(world, go, "Label", Stretch(), "ButtonText", 22, Palette::White);
    card.AddComponent<RewardCardViewModel>();
    return card;
}

// Unlike the prize card, which has a button, this item is tappable as a whole, so the raycast
// target and the tap binding sit on its root.
engine::GameObject& InventoryItemTemplate(engine::World& world, engine::GameObject& templates)
{
    auto& item
        = AddPanel(world, templates, "RewardItem", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {120, 0}}, Slot).GetGameObject();
    item.GetComponent<uikit::Image>()->RaycastTarget = true;
    item.AddComponent<TapBinding>().methodName = "OnRewardClick";
    // The icon is raised by 18 to leave room for the texts. In a row 146 high it spans 59 to 123
    // from the bottom, just above the name, which ends at 56.
    auto& icon = AddPanel(world, item, "Icon", Centered(64, 64, 0, 18), Palette::White);
    icon.GetGameObject().AddComponent<ImageBinding>().propertyName = "RewardImage";
    // Pinned to the upper right corner, 4 units in from both edges. It overlaps the icon's corner
    // and is created after it, so it is drawn on top.
    auto& badge = AddPanel(world, item, "QuantityBadge", {{1, 1}, {1, 1}, {1, 1}, {-4, -4}, {44, 30}}, Palette::Alert)
                      .GetGameObject();
    AddBoundLabel(world, badge, "Quantity", Stretch(), "RewardQuantityValue", 18, Palette::White);
    // The name takes 26 to 56 from the bottom and the timer 2 to 26, so the two touch but do not
    // overlap.
    AddBoundLabel(world, item, "Name", BottomBand(30, 26), "RewardName", 12, Palette::Ink);
    auto& timer = AddPanel(world, item, "TimerContainer", BottomBand(24, 2), Palette::Ink).GetGameObject();
    timer.AddComponent<ColorBinding>().propertyName = "TimerContainerColor";
    AddBoundLabel(world, timer, "Timer", Stretch(), "Timer", 14, Palette::White);
    BindActive(timer, "ShowTimer");
    item.AddComponent<RewardItemViewModel>();
    return item;
}

} // namespace

void RewardsPageScene::RegisterTypes(engine::TypeRegistry& registry)
{
    // The onboarding dialog is not particular to this page, so its type may already be in the
    // registry and is added only when it is not.
    if (!registry.Find(typeid(OnboardingDialogViewModel)))
        OnboardingDialogViewModel::Register(registry);
    RewardsPageViewModel::Register(registry);
    RewardItemViewModel::Register(registry);
    RewardCardViewModel::Register(registry);
    ClaimableRewardCellViewModel::Register(registry);
}

RewardsPageViewModel& RewardsPageScene::BuildRewardsPage(engine::World& world, engine::GameObject& parent, bool dock)
{
    auto& root = AddRect(world, parent, SceneName, Stretch());
    AddPanel(world, root, "Background", Stretch(), Palette::Paper);
    AddLabel(world, root, "Title", TopBand(70, 10), "Rewards", 44, Palette::Ink);
    // Holds the item templates, away from the visible areas, until the lists copy them.
    auto& templates = AddRect(world, root, "Templates", Stretch());

    // What can be claimed now, with the one button that claims it all.
    auto& claimable = AddRect(world, root, "ClaimableRewards", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-40, 420}});
    BindActive(claimable, "HasClaimableRewards");
    AddLabel(
        world, claimable, "Header", TopBand(40), "Ready to collect", 28, Palette::Deep, uikit::TextAnchor::MiddleLeft);
    auto& claimAll = AddButton(world, claimable, "ClaimAllButton", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 44}},
        "Claim All", Palette::Go, "ClaimAllRewards");
    BindActive(claimAll, "HasClaimableAllRewards");
    // The grey button lies in the same rectangle as the green one and is bound to the same
    // property inverted, so one of the two shows at a time. It calls ClaimAllRewards as well,
    // which answers with a toast when nothing can be claimed.
    auto& claimAllGrey = AddButton(world, claimable, "ClaimAllButtonDisabled",
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 44}}, "Claim All", Slot, "ClaimAllRewards");
    BindActive(claimAllGrey, "HasClaimableAllRewards", true);
    // Fills the area below the header: shifted down by 54 and shortened by 54, so 366 of the 420
    // units remain.
    auto& lists = AddRect(world, claimable, "Lists", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -54}, {0, -54}});
    auto& listLayout = lists.AddComponent<uikit::VerticalLayoutGroup>();
    listLayout.Spacing = 8;
    listLayout.ChildForceExpandHeight = false;
    // The height of a section is left alone here because its own size fitter sets it; the column
    // merely places the sections and sets their width.
    listLayout.ChildControlHeight = false;
    listLayout.ChildControlWidth = true;
    // Sections start at height 0 and grow to what their items need, so an empty list takes no
    // height and the next one moves up.
    const auto section = [&](const char* name, const char* property, engine::GameObject& cell, float height) {
        auto& list
            = AddList(world, lists, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}}, property, cell, false);
        auto& fitter = list.AddComponent<uikit::ContentSizeFitter>();
        fitter.VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    };
    // The calls run in the order in which the sections stand on screen, because the column places
    // its children in the order they were added.
    section("ClaimableBigCards", "ClaimableBigCardRewards",
        ClaimableCellTemplate(world, templates, "BigCard", 90, Card), 0);
    section("ClaimableSmallCards", "ClaimableSmallCardRewards",
        ClaimableCellTemplate(world, templates, "SmallCard", 56, Card), 0);
    section("ClaimableAchievements", "ClaimableAchievementRewards",
        ClaimableCellTemplate(world, templates, "AchievementCard", 56, Palette::Gold), 0);
    section("ClaimableDuplicateGameboards", "ClaimableDuplicatedVGCardRewards",
        ClaimableCellTemplate(world, templates, "DuplicateGameboardCard", 56, Slot), 0);

    // Today's prizes, shown while nothing waits to be claimed.
    auto& todays = AddRect(world, root, "TodaysRewards", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-40, 240}});
    BindActive(todays, "ShowTodaysRewards");
    AddLabel(world, todays, "Header", TopBand(40), "Today's rewards", 28, Palette::Deep, uikit::TextAnchor::MiddleLeft);
    // The list is shortened by 44 and its centre lowered by 22, which keeps its bottom edge in
    // place and frees 44 units at the top for the header.
    AddList(world, todays, "Cards", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -22}, {0, -44}}, "TodaysRewardsCards",
        RewardCardTemplate(world, templates), true);

    // The reward inventory and Gift Grab share the lower half.
    auto& inventory = AddRect(world, root, "RewardsInventory", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 250}, {-40, 190}});
    AddLabel(world, inventory, "Header", TopBand(40), "Inventory", 28, Palette::Deep, uikit::TextAnchor::MiddleLeft);
    AddList(world, inventory, "Items", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -22}, {0, -44}}, "RewardsInventory",
        InventoryItemTemplate(world, templates), true);

    auto& giftGrab = AddPanel(world, root, "GiftGrab", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 200}}, Palette::Sky)
                         .GetGameObject();
    BindActive(giftGrab, "ShowDailyGifting");
    AddLabel(world, giftGrab, "Title", TopBand(50, 10), "Gift Grab", 34, Palette::White);
    auto& countdown = AddRect(world, giftGrab, "Countdown", Centered(480, 50, 0, -10));
    // The inverse of the play button's condition below, so either the countdown or the button is
    // shown.
    BindActive(countdown, "CanLocalUserPlayDailyGiftingNow", true);
    // The caption fills the left half and is aligned right, the time fills the right half and is
    // aligned left, so they meet in the middle however long the time text is.
    AddLabel(world, countdown, "Label", {{0, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0}, {0, 0}}, "Next gift in", 26,
        Palette::Paper, uikit::TextAnchor::MiddleRight);
    AddBoundLabel(world, countdown, "TimeToPlay", {{0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
        "TimeToPlayDailyGifting", 30, Palette::Gold, uikit::TextAnchor::MiddleLeft);
    auto& play
        = AddButton(world, giftGrab, "PlayButton", Centered(240, 60, 0, -60), "Play", Palette::Go, "OpenDailyGifting");
    BindActive(play, "CanLocalUserPlayDailyGiftingNow");

    auto& dialog = AddRect(world, root, "RewardsOnboardingDialog", Centered(600, 220, 0, -200));
    BindActive(dialog, "ShouldShowRewardsOnboardingDialog");
    AddPanel(world, dialog, "Card", Stretch(), Palette::White);
    auto& dialogModel = dialog.AddComponent<OnboardingDialogViewModel>();
    // Switched off once all six templates are in it, so that the originals are neither drawn nor
    // active on the page.
    templates.SetActive(false);

    auto& page = root.AddComponent<RewardsPageViewModel>();
    // The dialog's model is handed over by handle; the page does not search for it or own it.
    page._onboardingDialog = engine::Handle<OnboardingDialogViewModel>(&dialogModel);
    page.subscribeToParentTransitions = true;
    // For a page placed straight under a loaded scene's parent, the page root itself carries the
    // placement.
    if (dock) {
        auto& source = root.AddComponent<shell::LoadSource>();
        source._placementTag = Placement;
        source._stayVisibleOnLoad = true;
    }
    return page;
}

// The outer object fills its parent: anchors at opposite corners with a size delta of zero. The
// page is built with dock off because the LoadSource goes on this outer root, and one scene needs
// one object to dock.
void RewardsPageScene::BuildScene(engine::World& world)
{
    auto& root = world.CreateGameObject("RewardsPageScene");
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    BuildRewardsPage(world, root, false);
    auto& source = root.AddComponent<shell::LoadSource>();
    source._placementTag = Placement;
    source._stayVisibleOnLoad = true;
}

} // namespace ruvo::ui
