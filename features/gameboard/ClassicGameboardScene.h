#pragma once

// The classic board's screen, built in code in the 750 x 1334 design: the header with the players' totals and the
// back and menu buttons ("Header/Back", "Header/Menu"), the board ("Board") with the sheet's grid ("Board/Grid":
// Ones to Sixes in the left column, ThreeOfAKind to Chance in the right one, each cell object "Cell<category>"
// carrying a GameboardCellViewModelSpawner, and the upper bonus row "UpperBonus", which has none), the device
// player's dice tray and the play button in the trays' band ("Trays"), the empty slot of the game actions
// ("GameActions", whose view model is built by the game-actions piece), the score-tip bubble ("SubmitTool"), the
// threshold messages and the upper-bonus tip. The screen object carries the aspect fitting
// (GameboardCanvasScalerAspectRatio), which scales the board by the screen's shape. The cells' view models are added by
// the screen when its scene has loaded. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class GameboardViewModel;

GameboardViewModel& BuildClassicGameboardScreen(engine::World& world, engine::GameObject& parent);
// The same screen built on an object that exists (a scene's root, whose view model the scene loader finds).
GameboardViewModel& BuildClassicGameboardContent(engine::World& world, engine::GameObject& screen);
// The classic screen's, cells' and their components' classes (once).
void RegisterClassicGameboardTypes(engine::TypeRegistry& registry);

} // namespace ruvo::ui
