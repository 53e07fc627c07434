#pragma once

// The turn animations' steps placed in the dynamic board's scene, built in code:
// - On each left-column category cell (its root, beside the cell's view model) a GameCellSectionBonusSequencer with
//   the cell's light ("Content/SectionLight": "LightOn" and "LightOff" on its animator, the line through the cell
//   "VerticalLine" under it) and the bonus box's parts, shown while the cell is the bonus box ("Content/Bonus"): the
//   gauge ("BonusGauge/Fill", bound to DevicePlayerRadialFillRatio, with its fill tween), the glow that opens and
//   closes the animation ("BonusGlow": "Fill" and "Empty") and the bonus-achieved flash ("BonusAchieved").
// - On the board above the cells the SectionBonusSequencerDynamic with its serial sequence, the wait, the composite
//   of the counting text and the gauge fill, and the bonus-achieved message ("SectionBonusSteps/BonusAchievedMessage").
// - Beside the device player's tray the BonusRollSequencer ("BonusRollShow"): a twinkle and an explosion over each die
//   ("Slot<i>/Twinkle", "Slot<i>/Explosion"), the bonus-roll button's click and its idle pulse.
// Each animated step is a state of an animator whose clip drives a canvas group's alpha and reports its end through
// the object's AnimationEvent, so the step completes on it; the explosions are alpha tweens, whose steps last as long
// as they do, so that the dice roll only once the bursts are over. At rest every light is out: nothing of this shows
// until an animation runs. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <string>
#include <vector>

namespace ruvo::ui {

class GameboardCategoryCellViewModel;
class GameCellSectionBonusSequencer;
class SectionBonusSequencerDynamic;
class BonusRollSequencer;
class DevicePlayerDazuRollsViewModel;
class SequenceableAnimator;

// The alpha of the canvas group on its object as a property that animation curves drive.
class GlowAlpha final : public engine::Component, public engine::Reflectable {
public:
    float Alpha() const;
    void SetAlpha(float alpha);
    static void Register(engine::TypeRegistry& registry);
};

// An object under parent whose canvas group alpha an animator moves: "from" to "to" in each named state over the
// seconds, reporting the state's name at its end. The object starts at startAlpha in the state "Rest".
struct GlowState {
    std::string Name;
    float From = 0;
    float To = 1;
    float Seconds = 0.2f;
};
engine::GameObject& AddGlow(engine::World& world, engine::GameObject& parent, const std::string& name,
    const std::vector<GlowState>& states, float startAlpha = 0);
// A step that plays one of the glow's states.
SequenceableAnimator& AddGlowStep(engine::GameObject& glow, const std::string& state);

GameCellSectionBonusSequencer& AddCellSectionBonusSteps(engine::World& world, GameboardCategoryCellViewModel& cell);
SectionBonusSequencerDynamic& AddBoardSectionBonusSequencer(engine::World& world, engine::GameObject& board);
// bonusRollButton: the play button's bonus-roll variant, whose click and pulse the show plays; may be null.
BonusRollSequencer& AddBonusRollShow(engine::World& world, engine::GameObject& parent,
    DevicePlayerDazuRollsViewModel& tray, engine::GameObject* bonusRollButton);

} // namespace ruvo::ui
