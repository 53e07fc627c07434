#pragma once

// The Solitaire board's scenes, built in code: the score sheet (logo, rows of stacks of cards, the draw pile with its
// drawn card and the celebration's picture), placed in the dynamic gameboard's board area while a Solitaire game is
// open; the templates of a row, a stack and a card that its lists copy; and the end-of-board celebration, a scene of
// its own that draws through its own camera into the texture the sheet shows. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class SolitaireCategoryCellViewModel;
class SolitaireEndCelebratoryViewModel;
class SolitaireRowViewModel;
class SolitaireScoreSheetViewModel;
class SolitaireStackViewModel;

struct SolitaireScenes {
    static constexpr const char* CelebrationScene = "SolitaireEndCelebratory";
    static constexpr float CardWidth = 120;
    static constexpr float CardHeight = 160;

    // Every type of the board's views (once per registry).
    static void RegisterTypes(engine::TypeRegistry& registry);

    static SolitaireCategoryCellViewModel& BuildCard(engine::World& world, engine::GameObject& parent);
    static SolitaireStackViewModel& BuildStack(engine::World& world, engine::GameObject& parent);
    static SolitaireRowViewModel& BuildRow(engine::World& world, engine::GameObject& parent);
    // The sheet, filling the parent (the board area).
    static SolitaireScoreSheetViewModel& BuildScoreSheet(engine::World& world, engine::GameObject& parent);
    // The celebration's content under the scene's root, an object without a rectangle (the celebration's canvas is a
    // root canvas of its own camera); the view model sits on the root.
    static SolitaireEndCelebratoryViewModel& BuildCelebration(engine::World& world, engine::GameObject& root);
};

} // namespace ruvo::ui
