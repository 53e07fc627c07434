#pragma once

// The dynamic board's screen, built in code in the 750 x 1334 design: the header with the back and menu buttons
// (shown by ShouldHideBackButton, inverted, and ShouldShowHamburgerMenu), the count of the board's cells, and the
// layout sub-trees the screen's flags switch: "TwoColumnLayout" (IsTwoColumn: two columns of MaxRowCount cell
// slots, once with the plain category cells ("Sheet") and once with the puzzle board's ("PuzzleSheet"), of which
// the board's layout picks one), the device player's dice tray and the play button in the trays' band with the game
// actions that drive it ("GameActions"), and the score-tip bubble ("SubmitTool"). The cells themselves are the
// category cells' view models placed in the slots; a Bingo board's grid is the Bingo sheet's own scene. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class DynamicGameboardViewModel;

DynamicGameboardViewModel& BuildDynamicGameboardScreen(engine::World& world, engine::GameObject& parent);
// The same screen built on an object that exists (a scene's root, whose view model the scene loader finds).
DynamicGameboardViewModel& BuildDynamicGameboardContent(engine::World& world, engine::GameObject& screen);

} // namespace ruvo::ui
