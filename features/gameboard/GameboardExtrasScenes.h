#pragma once

// The templates of the gameboard's extras, built in code with the object names and components their view models
// bind to: the menu button with its unread bubble, the in-game menu (dimming backdrop and panel), the sub header's
// strips, the wagering bubble, the contextual prompt, the tip overlays, the five-of-a-kind overlay and the game-mode
// end-game prompt. RegisterGameboardExtrasTypes registers their view models and components once. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

namespace scenes {
struct RectSpec;
}

class GameboardContextualPromptViewModel;
class GameboardMenuButtonViewModel;
class GameboardSubHeaderViewModel;
class GameModeEndGamePromptViewModel;
class MenuViewModel;
class NewGameBoardPvpWageringBubbleViewModel;

void RegisterGameboardExtrasTypes(engine::TypeRegistry& registry);

GameboardMenuButtonViewModel& BuildGameboardMenuButton(
    engine::World& world, engine::GameObject& parent, const scenes::RectSpec& spec);
// The backdrop (a tap closes the menu) and the panel, over the whole screen.
MenuViewModel& BuildGameboardMenu(engine::World& world, engine::GameObject& screen);
// The strip under the header (header height from the top).
GameboardSubHeaderViewModel& BuildGameboardSubHeader(engine::World& world, engine::GameObject& screen, float top);
NewGameBoardPvpWageringBubbleViewModel& BuildPvpWageringBubble(engine::World& world, engine::GameObject& screen);
GameboardContextualPromptViewModel& BuildContextualPrompt(engine::World& world, engine::GameObject& parent);
// The bingo and solitaire tip overlay and the stars one, shown by the screen's ShowGameboardTipOverlay(Stars).
void BuildGameboardTipOverlays(engine::World& world, engine::GameObject& screen);
// Hidden until scene data brings it on.
void BuildFiveOfKindOverlay(engine::World& world, engine::GameObject& parent);
GameModeEndGamePromptViewModel& BuildGameModeEndGamePrompt(engine::World& world, engine::GameObject& parent);

} // namespace ruvo::ui
