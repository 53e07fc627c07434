#pragma once

// The gameboard's cells and header, built in code in the 750 x 1334 design.
// A category cell: its background ("Background", the bonus cell's "BonusBackground"), the score area ("ScoreArea",
// a tap selects: "OnScoreCellClick") with the device player's score ("Score", once scored), the pending score
// ("PendingScore", while pending) and the score-tip target ("ScoreTarget"), the icon ("Icon", a tap opens the score
// tip) with its text ("IconText") and the title ("Title"), the opponent's score ("OpponentScore") and pip
// ("OpponentPip"), and, on a bonus cell, the progress text ("BonusProgress", "12/63") and the bonus points
// ("BonusPoints", "+35"). The header (GameboardScoresViewModel): each player's name ("PlayerName", "OpponentName") and
// counting total
// ("PlayerScore", "OpponentScore"). Main thread.

#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class GameboardCategoryCellViewModel;
class GameboardScoresViewModel;

GameboardCategoryCellViewModel& BuildCategoryCell(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
GameboardScoresViewModel& BuildGameboardScoresPanel(
    engine::World& world, engine::GameObject& parent, const scenes::RectSpec& spec);
// The boards' header band: its themed background, the scores panel, the turn marker under the totals and the back
// button; each board adds its own menu to it.
engine::GameObject& BuildGameboardHeader(engine::World& world, engine::GameObject& screen);

} // namespace ruvo::ui
