/*
 * Builds the object trees for timed buffs, the consumable corner badge and the ticket counter in
 * code. Each builder puts a view model on an object of its tree, hangs panels, icons and labels
 * below it, and returns the model to the caller. The parts are tied to the model by text: bindings
 * name the property to show or the method a tap calls. Those names are not checked by the
 * compiler, so renaming a model's member means changing the text here as well.
 */
#include "features/economy/consumables/ConsumableTemplates.h"

#include "features/scenes/SceneParts.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"

namespace ruvo::ui::ConsumableTemplates {

using namespace scenes;

namespace {

// Shade lets a little of the screen behind the strip show through, while Track is opaque so the
// unfilled part of a bar stays readable.
constexpr engine::Color Shade {0.05F, 0.06F, 0.14F, 0.85F};
constexpr engine::Color Track {0.2F, 0.22F, 0.35F, 1};

// The image gets no sprite here; the binding supplies it from the named property. Keeping the
// aspect lets art of any shape sit in the box without being stretched.
engine::GameObject& AddIcon(
    engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec, std::string propertyName)
{
    auto& icon = AddRect(world, parent, std::move(name), spec);
    icon.AddComponent<uikit::Image>().SetPreserveAspect(true);
    icon.AddComponent<ImageBinding>().propertyName = std::move(propertyName);
    return icon;
}

// A thin bar whose fill follows the buff's remaining proportion.
void AddFillBar(engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& bar = AddPanel(world, parent, "FillBar", spec, Track).GetGameObject();
    auto& fill = AddPanel(world, bar, "Fill", Stretch(), Palette::Go);
    // A filled image cuts its sprite: a plain one, tinted by the panel's colour.
    fill.SetSprite(GradientSprite(Palette::White, Palette::White, "BuffFill"));
    // The fill is cut along its width, so a proportion of 0.25 shows a quarter of the bar with the
    // track visible beside it.
    fill.SetType(uikit::Image::Type::Filled);
    fill.SetFillMethod(uikit::Image::FillMethod::Horizontal);
    fill.GetGameObject().AddComponent<ImageFillBinding>().propertyName = "RemainingTimeProportion";
}

void MakeTappable(engine::GameObject& object, std::string command)
{
    // The image has to be a raycast target to receive the tap. An object without an image still
    // gets the binding, but nothing of its own to hit.
    if (auto* image = object.GetComponent<uikit::Image>())
        image->RaycastTarget = true;
    object.AddComponent<TapBinding>().methodName = std::move(command);
}

} // namespace

TimedConsumableViewModel& BuildTimedConsumableCell(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddPanel(world, parent, "TimedConsumableCell", Centered(CellSize, CellSize), Palette::Deep);
    auto& model = cell.GetGameObject().AddComponent<TimedConsumableViewModel>();
    // Added before the icon, label and bar so that it lies behind them.
    auto& ring = AddPanel(world, cell.GetGameObject(), "TooltipRing", Stretch(), Palette::Gold).GetGameObject();
    // The inner panel is 8 smaller than the ring in both directions and centred, which leaves a
    // gold border 4 wide on each side.
    AddPanel(world, ring, "Inner", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-8, -8}}, Palette::Deep);
    BindActive(ring, "ShowingTooltip");
    AddIcon(world, cell.GetGameObject(), "BuffIcon", {{0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {0, -8}, {60, 60}}, "BuffIcon");
    AddBoundLabel(world, cell.GetGameObject(), "RemainingTime", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 16}, {-8, 26}},
        "RemainingTimeString", 18, Palette::White);
    // The bar covers heights 8 to 14 from the bottom edge, just under the time label, which starts
    // at 16.
    AddFillBar(world, cell.GetGameObject(), {{0, 0}, {1, 0}, {0.5F, 0}, {0, 8}, {-20, 6}});
    MakeTappable(cell.GetGameObject(), "TapForInfo");
    return model;
}

TimedConsumableSubheaderViewModel& BuildTimedConsumableSubheader(engine::World& world, engine::GameObject& parent)
{
    auto& strip = AddRect(world, parent, "TimedConsumableSubheader", TopBand(StripHeight));
    auto& model = strip.AddComponent<TimedConsumableSubheaderViewModel>();
    auto& content = AddRect(world, strip, "Content", Stretch());
    // Only the content is switched, not the strip that carries the model, so hiding the buffs does
    // not deactivate the model's own object.
    BindActive(content, "ShowTimedConsumables");
    AddPanel(world, content, "Background", Stretch(), Shade);
    auto& cells = AddRect(world, content, "Cells", {{0, 0}, {1, 1}, {0, 0.5F}, {16, 0}, {-32, -16}});
    auto& row = cells.AddComponent<uikit::HorizontalLayoutGroup>();
    row.Spacing = 12;
    // Without forced expansion the cells stay packed at the left, 12 apart, instead of spreading
    // over the strip.
    row.ChildForceExpandWidth = false;
    row.ChildForceExpandHeight = false;
    row.ChildAlignment = uikit::TextAnchor::MiddleLeft;
    auto& templates = AddRect(world, strip, "Templates", Stretch());
    auto& cell = BuildTimedConsumableCell(world, templates);
    // The parent is switched off rather than the cell, so the pattern stays hidden while its own
    // active flag remains set for the copies made from it.
    templates.SetActive(false);
    auto& list = cells.AddComponent<CollectionBinding>();
    list.propertyName = "TimedConsumables";
    // The handle points at the cell under Templates, so that object must stay alive as long as the
    // list makes cells from it.
    list.itemPrefab = engine::Handle<engine::GameObject>(&cell.GetGameObject());
    // The tooltip hangs under the strip, moved sideways under the cell that opened it.
    auto& tooltip
        = AddPanel(world, content, "Tooltip", {{0, 0}, {0, 0}, {0.5F, 1}, {80, -6}, {300, 84}}, Palette::Paper)
              .GetGameObject();
    AddBoundLabel(world, tooltip, "Text", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-20, -12}},
        "TimedConsumableTooltipText", 20, Palette::Ink);
    BindActive(tooltip, "ShouldShowTooltip");
    // The tag comes from the view model's own constant, which keeps the trigger and its listener
    // in step.
    tooltip.AddComponent<TimedConsumableTooltipMover>().bindingTag
        = TimedConsumableSubheaderViewModel::MoveTooltipTrigger;
    return model;
}

TimedConsumableEntryFreebarViewModel& BuildTimedConsumableFreebar(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "TimedConsumableFreebar", Centered(360, 72));
    auto& model = root.AddComponent<TimedConsumableEntryFreebarViewModel>();
    auto& bar = AddPanel(world, root, "Bar", Centered(300, 72), Palette::Deep).GetGameObject();
    // The two backgrounds follow the same property in opposite senses, so one shows while the
    // other is hidden.
    BindActive(bar, "IsBarStreched", true);
    auto& stretched = AddPanel(world, root, "StretchedBar", Stretch(), Palette::Deep).GetGameObject();
    BindActive(stretched, "IsBarStreched");
    // Icon, label and fill bar hang on the root, so they stay in place whichever background shows.
    // They are laid out for the narrower one, which spans 30 to 330 of the 360: the icon starts at
    // 36, and the label is 360 - 130 = 230 wide from 100, ending at 330.
    AddIcon(world, root, "BuffIcon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {36, 0}, {56, 56}}, "BuffIcon");
    AddBoundLabel(world, root, "RemainingTime", {{0, 0.5F}, {1, 1}, {0, 0.5F}, {100, 0}, {-130, 0}},
        "RemainingTimeString", 22, Palette::White, uikit::TextAnchor::MiddleLeft);
    AddFillBar(world, root, {{0, 0}, {1, 0.5F}, {0, 0.5F}, {100, 0}, {-130, -24}});
    // Both backgrounds need the tap, because the root has no image and only the visible one can be
    // hit.
    MakeTappable(bar, "TapForInfo");
    MakeTappable(stretched, "TapForInfo");
    return model;
}

// The badge is centred 10 inside the parent's corner and is 64 wide, so it sticks out by 32 - 10 =
// 22 at the top and right.
ConsumableCornerViewModel& BuildConsumableCorner(engine::World& world, engine::GameObject& parent, CornerType type)
{
    // Over the parent's top-right corner.
    auto& root = AddRect(world, parent, "ConsumableCorner", {{1, 1}, {1, 1}, {0.5F, 0.5F}, {-10, -10}, {64, 64}});
    auto& model = root.AddComponent<ConsumableCornerViewModel>();
    model._cornerType = type;
    auto& corner = AddRect(world, root, "Corner", Stretch());
    AddPanel(world, corner, "Badge", Stretch(), Palette::Alert);
    AddIcon(world, corner, "CornerImage", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-12, -12}}, "CornerImage");
    // The type is fixed when the corner is built: changing it on the model later would not change
    // this binding. Any type other than TournamentRush follows the new game button's property.
    BindActive(corner,
        type == CornerType::TournamentRush ? "ShowTournamentConsumableCorner" : "ShowConsumableCornerNewGameButton");
    return model;
}

TicketCommodityCounterViewModel& BuildTicketCounter(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddPanel(world, parent, "TicketCounter", Centered(200, 64), Palette::Deep).GetGameObject();
    auto& model = root.AddComponent<TicketCommodityCounterViewModel>();
    AddIcon(world, root, "TicketIcon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {8, 0}, {48, 48}}, "TicketSprite");
    // The icon ends at 8 + 48 = 56, so the number starts 8 after it and, 200 - 72 = 128 wide, ends
    // 8 before the right edge.
    AddBoundLabel(world, root, "Quantity", {{0, 0}, {1, 1}, {0, 0.5F}, {64, 0}, {-72, 0}}, "TicketQuantity", 30,
        Palette::Gold, uikit::TextAnchor::MiddleLeft);
    MakeTappable(root, "ShowTicketTooltip");
    auto& tooltip
        = AddPanel(world, root, "Tooltip", {{0.5F, 0}, {0.5F, 0}, {0.5F, 1}, {0, -8}, {320, 110}}, Palette::Paper)
              .GetGameObject();
    AddBoundLabel(world, tooltip, "Name", TopBand(40, 6), "TicketName", 24, Palette::Ink);
    // The text takes 110 - 56 = 54 of the height, starting 8 above the bottom, and leaves the top
    // 48 for the name.
    AddBoundLabel(world, tooltip, "Description", {{0, 0}, {1, 1}, {0.5F, 0}, {0, 8}, {-20, -56}}, "TicketDescription",
        18, Palette::Ink);
    // The tooltip is a child of the counter but has its own command, so a tap on it closes it
    // instead of asking for it again.
    MakeTappable(tooltip, "DismissTicketTooltip");
    BindActive(tooltip, "IsToolTipVisible");
    return model;
}

} // namespace ruvo::ui::ConsumableTemplates
