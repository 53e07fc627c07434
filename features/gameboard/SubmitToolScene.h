#pragma once

// The score-tip bubble's template, built in code: the tool's object holds the bubble ("Bubble", shown by ShowTip)
// with its close control (Dismiss), the category's name, description and score lines (ShowDetails, ShowScore), the
// multiplier, fertilizer and three puzzle-element lines, the status message and the four arrows (upper or lower edge,
// plain or mirrored). The bubble sits centred on the parent; where a tip points is the tip events' business. Main
// thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class GameboardSubmitToolViewModel;

namespace scenes {

GameboardSubmitToolViewModel& BuildSubmitTool(engine::World& world, engine::GameObject& parent);

} // namespace scenes

} // namespace ruvo::ui
