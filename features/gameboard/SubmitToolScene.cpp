/*
 * Builds the bubble as a tree of objects whose texts and visibility are bound by property name.
 * Two local helpers add a label or an arrow and tie its active state to a flag, and
 * BuildSubmitTool places them by offsets from the bubble's centre. The names are plain strings, so
 * a property renamed in the view model must be renamed here too.
 */
#include "features/gameboard/SubmitToolScene.h"

#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/scenes/SceneParts.h"

namespace ruvo::ui::scenes {

namespace {

void AddLine(engine::World& world, engine::GameObject& bubble, const char* name, float y, float height,
    const char* property, const char* shownBy, int fontSize, engine::Color color)
{
    auto& line = AddBoundLabel(world, bubble, name, Centered(500, height, 0, y), property, fontSize, color);
    // Without a flag name the line stays unbound and keeps the active state it was created with.
    if (shownBy)
        BindActive(line.GetGameObject(), shownBy);
}

void AddArrow(engine::World& world, engine::GameObject& bubble, const char* name, float x, float y, const char* shownBy)
{
    auto& arrow = AddPanel(world, bubble, name, Centered(40, 24, x, y), Palette::Paper).GetGameObject();
    BindActive(arrow, shownBy);
}

} // namespace

GameboardSubmitToolViewModel& BuildSubmitTool(engine::World& world, engine::GameObject& parent)
{
    auto& tool = AddRect(world, parent, "SubmitTool", Stretch());
    auto& bubble = AddPanel(world, tool, "Bubble", Centered(560, 330), Palette::Paper).GetGameObject();
    // The flag switches the bubble, not the tool object above it, which carries the view model.
    BindActive(bubble, "ShowTip");

    AddLine(world, bubble, "Category", 125, 50, "Category", "ShowDetails", 36, Palette::Ink);
    AddLine(world, bubble, "Description", 70, 56, "Description", "ShowDetails", 24, Palette::Deep);
    AddLine(world, bubble, "Score", 20, 40, "Score", "ShowScore", 26, Palette::Sky);
    AddLine(world, bubble, "Multiplier", -25, 36, "MultiplierDescription", "HasMultiplier", 24, Palette::Alert);
    AddLine(world, bubble, "Fertilizer", -25, 56, "FertilizerDescription", "HasFertilizerDescription", 22, Palette::Go);
    AddLine(world, bubble, "PuzzleElement1", -30, 56, "PuzzleElementDescription1", "HasPuzzleElementDescription1", 20,
        Palette::Deep);
    AddLine(world, bubble, "PuzzleElement2", -80, 56, "PuzzleElementDescription2", "HasPuzzleElementDescription2", 20,
        Palette::Deep);
    AddLine(world, bubble, "PuzzleElement3", -130, 56, "PuzzleElementDescription3", "HasPuzzleElementDescription3", 20,
        Palette::Deep);
    AddLine(world, bubble, "Message", -135, 40, "MessageText", "ShowMessage", 24, Palette::Alert);

    auto& close = AddButton(world, bubble, "Close", Centered(56, 56, 240, 125), "x", Palette::Gold, "Dismiss");
    (void)close;
    // The bubble is 330 high, so its edge is 165 from the centre; half the arrow's height of 24
    // adds 12, which gives 177 and sets the arrow just outside the edge.
    AddArrow(world, bubble, "TopArrow", 0, 177, "ShowTopArrow");
    AddArrow(world, bubble, "TopArrowReversed", 0, 177, "ShowTopArrowReversed");
    AddArrow(world, bubble, "BottomArrow", 0, -177, "ShowBottomArrow");
    AddArrow(world, bubble, "BottomArrowReversed", 0, -177, "ShowBottomArrowReversed");
    return tool.AddComponent<GameboardSubmitToolViewModel>();
}

} // namespace ruvo::ui::scenes
