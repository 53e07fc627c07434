#pragma once

// The Stars board built in code, in the dynamic board's 750 x 900 board area: the "StarsLayout" sub-tree (shown by
// the screen's IsStars) with the Stars skin above the score sheet, the header band (turns left, combos, the logo that
// opens the tips) and three reels ("Column0" ... "Column2"), each a vertical endless Marquee of five cell items behind
// a mask that shows three, with its nudge button below. StarsScoreSheetSlot hands the open board's score sheet to the
// sheet before the board transitions in. The combo overlay and the tips panel's rows are built apart. The cells'
// animations are cues (StarsAnimationCue) that show a mark for a moment and report their end under the names the score
// sheet waits for. Main thread.

#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <string>

namespace ruvo::ui {

class StarsComboOverlayViewModel;
class StarsScoreSheetViewModel;
class StarsTipOverlayRowViewModel;

// Answers a trigger by showing its mark for `seconds`, then hiding it and raising AnimationEndedEvent under
// animationName (none: no event).
class StarsAnimationCue final : public TriggerBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    std::string animationName;
    double seconds = 0.6;
    engine::Handle<engine::GameObject> mark;

protected:
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine Play();
    engine::Coroutine _playing;
};

// On the dynamic board's always-active board object: whenever the screen announces IsStars, the Stars sheet below
// gets the open board's score sheet and announces everything.
class StarsScoreSheetSlot final : public PropertyBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

// On the Stars tips panel: whenever the panel announces its row count, the rows below get the panel's rows in order
// (a row without one is hidden).
class StarsTipRowsSlot final : public PropertyBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

void RegisterStarsBoardTypes(engine::TypeRegistry& registry);

StarsScoreSheetViewModel& BuildStarsBoard(engine::World& world, engine::GameObject& board);
StarsComboOverlayViewModel& BuildStarsComboOverlay(engine::World& world, engine::GameObject& parent);
StarsTipOverlayRowViewModel& BuildStarsTipRow(
    engine::World& world, engine::GameObject& parent, const std::string& name, const scenes::RectSpec& spec);
// The rows of the Stars tips panel (one per combo bonus, at most MaxStarsTipRows) and their slot binding.
void BuildStarsTipRows(engine::World& world, engine::GameObject& card);
constexpr int MaxStarsTipRows = 5;

} // namespace ruvo::ui
