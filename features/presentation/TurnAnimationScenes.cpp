/*
 * Builds the scene objects behind the turn's lights, gauge and dice bursts, and hands references
 * to them to the sequencers that run them. AddGlow is the base: it makes a canvas group whose
 * alpha animation clips move through GlowAlpha, and AddGlowStep adds a step that plays one of its
 * states by name. The cell and bonus-roll builders put such glows under a category cell, the
 * tray's dice slots and the bonus-roll button, while the board's builder adds timers, sequences
 * and a message. The board and bonus-roll sequencers are wired while their object is inactive, so
 * their references are set before they wake.
 */
#include "features/presentation/TurnAnimationScenes.h"

#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/presentation/AnimationLayerDirector.h"
#include "features/presentation/BonusRollSequencer.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"

#include <memory>

namespace ruvo::ui {

using namespace scenes;

namespace {

// These alphas are peak opacities, since the glow's canvas group multiplies them: halfway through
// a fade, at group alpha 0.5, the light shows at 0.175 and the burst at 0.30.
constexpr engine::Color LightColor {1.0f, 0.84f, 0.25f, 0.35f};
constexpr engine::Color BurstColor {1.0f, 0.80f, 0.30f, 0.60f};
constexpr float LightSeconds = 0.15f;
// Shared by the gauge's fill tween and the counting text, so that both run equally long.
constexpr float CountSeconds = 0.6f;

// Builds an object inactive so that components which take their references when they wake or are enabled find them.
template<class F> void BuildInactive(engine::GameObject& object, F&& build)
{
    // The earlier state is put back afterwards, so an object that was already inactive stays
    // inactive. An active one is switched off and on again, which affects the components it
    // already had as well.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    build();
    object.SetActive(wasActive);
}

} // namespace

float GlowAlpha::Alpha() const
{
    // The group is looked up on each call, so the order in which the two components are added does
    // not matter. With no group the alpha reads 0 and SetAlpha does nothing.
    const auto* group = GetComponent<uikit::CanvasGroup>();
    return group ? group->Alpha : 0;
}

void GlowAlpha::SetAlpha(float alpha)
{
    if (auto* group = GetComponent<uikit::CanvasGroup>())
        group->Alpha = alpha;
}

// The type and property names are the strings by which the curves in AddGlow address the alpha;
// renaming either one here means changing it there too.
void GlowAlpha::Register(engine::TypeRegistry& registry)
{
    registry.Define<GlowAlpha, engine::Reflectable>("GlowAlpha")
        .Creatable()
        .Property("Alpha", &GlowAlpha::Alpha, &GlowAlpha::SetAlpha);
}

// Turns each GlowState into an animator state with its own clip, all in one layer beside "Rest".
// An empty list is allowed and leaves "Rest" alone, which suits a glow whose alpha a tween moves,
// such as the explosions in AddBonusRollShow.
engine::GameObject& AddGlow(engine::World& world, engine::GameObject& parent, const std::string& name,
    const std::vector<GlowState>& states, float startAlpha)
{
    auto& glow = AddRect(world, parent, name, Stretch());
    auto& group = glow.AddComponent<uikit::CanvasGroup>();
    group.Alpha = startAlpha;
    // A light never takes a tap meant for what it lies over.
    group.BlocksRaycasts = false;
    group.Interactable = false;
    glow.AddComponent<GlowAlpha>();
    glow.AddComponent<AnimationEvent>();

    auto controller = std::make_shared<engine::AnimatorController>(name);
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base Layer";
    layer.DefaultState = "Rest";
    // Rest gets no clip, so it has neither a curve nor an end event.
    engine::AnimatorState rest;
    rest.Name = "Rest";
    layer.States.push_back(rest);
    for (const auto& state : states) {
        auto clip = std::make_shared<engine::AnimationClip>(name + state.Name, state.Seconds);
        // A straight line over the clip: for {"LightOn", 0, 1, 0.15} the alpha is 0 at the start,
        // 0.5 at 0.075 s and 1 at 0.15 s.
        clip->Curves.push_back(
            {"", "GlowAlpha", "Alpha", engine::AnimationCurve::Linear(0, state.From, state.Seconds, state.To)});
        // Placed at the clip's very end and carrying the state's name, so that with several states
        // on one glow the end of "LightOn" can be told from that of "LightOff".
        clip->Events.push_back({state.Seconds, "RaiseAnimationEndEvent", engine::Value(state.Name)});
        engine::AnimatorState played;
        played.Name = state.Name;
        played.Motion = std::move(clip);
        layer.States.push_back(std::move(played));
    }
    controller->Layers.push_back(std::move(layer));
    glow.AddComponent<engine::Animator>().SetRuntimeAnimatorController(std::move(controller));
    return glow;
}

// The name must match a GlowState given to AddGlow, since only those clips report an end. Each
// call adds another step component to the same object, so a glow with two states carries two; keep
// the returned reference rather than looking the step up by type.
SequenceableAnimator& AddGlowStep(engine::GameObject& glow, const std::string& state)
{
    auto& step = glow.AddComponent<SequenceableAnimator>();
    step.StateName = state;
    return step;
}

// The sequencer is added before the lookups, so the caller gets one even when the cell lacks
// "Content" or "Bonus"; the references for the absent parts then keep their defaults. Each call
// adds a new set of objects, so call it once per cell.
GameCellSectionBonusSequencer& AddCellSectionBonusSteps(engine::World& world, GameboardCategoryCellViewModel& cell)
{
    auto& root = cell.GetGameObject();
    auto& sequencer = root.AddComponent<GameCellSectionBonusSequencer>();
    auto* content = root.Find("Content");
    if (!content)
        return sequencer;

    // The light over the cell: faint enough that the score reads through it. Its line runs through the cell's edge.
    auto& light
        = AddGlow(world, *content, "SectionLight", {{"LightOn", 0, 1, LightSeconds}, {"LightOff", 1, 0, LightSeconds}});
    AddPanel(world, light, "Shine", Stretch(), LightColor);
    auto& line = AddPanel(world, light, "VerticalLine", {{0, 0}, {0, 1}, {0, 0.5f}, {4, 0}, {8, 0}}, Palette::Gold)
                     .GetGameObject();
    // Switched off separately from the light's alpha: the line shows only when it is active and
    // the glow around it is lit.
    line.SetActive(false);
    sequencer.CellAnimStartSequenceable = &AddGlowStep(light, "LightOn");
    sequencer.CellAnimEndSequenceable = &AddGlowStep(light, "LightOff");
    sequencer.VerticalLines = &line;

    // The bonus box's parts, shown while this cell is the bonus box.
    auto* bonus = content->Find("Bonus");
    if (!bonus)
        return sequencer;
    auto& gauge
        = AddPanel(world, *bonus, "BonusGauge", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 12}}, Palette::Night);
    auto& fill = AddPanel(world, gauge.GetGameObject(), "Fill", Stretch(), Palette::White);
    // A filled image cuts its sprite: without one it would draw whole.
    fill.SetSprite(GradientSprite(Palette::Gold, {0.95f, 0.55f, 0.10f, 1}, "BonusGaugeFill"));
    fill.SetType(uikit::Image::Type::Filled);
    fill.SetFillMethod(uikit::Image::FillMethod::Horizontal);
    // The binding and the tween sit on the same image and both concern its fill, so the sequencer
    // is given both of them below.
    auto& fillBinding = fill.GetGameObject().AddComponent<ImageFillBinding>();
    fillBinding.propertyName = "DevicePlayerRadialFillRatio";
    auto& fillTween = fill.GetGameObject().AddComponent<TweenImageFillAmount>();
    fillTween.Duration = CountSeconds;
    auto& gaugeFill = world.CreateGameObject("GaugeFill", bonus).AddComponent<SequenceableTween>();
    gaugeFill._tween = &fillTween;

    auto& glow = AddGlow(world, *bonus, "BonusGlow", {{"Fill", 0, 1, LightSeconds}, {"Empty", 1, 0, 0.2f}});
    AddPanel(world, glow, "Shine", Stretch(), LightColor);
    // Runs from 1 to 0, so the flash starts at full strength and fades over 0.6 s, ending at the
    // alpha of 0 it started with.
    auto& achieved = AddGlow(world, *bonus, "BonusAchieved", {{"Flash", 1, 0, 0.6f}});
    AddPanel(world, achieved, "Burst", Stretch(), BurstColor);

    sequencer.BonusFillSequencable = &AddGlowStep(glow, "Fill");
    sequencer.BonusEmptySequencable = &AddGlowStep(glow, "Empty");
    sequencer.BonusAchievedSequencable = &AddGlowStep(achieved, "Flash");
    sequencer.FillAmountTween = &fillTween;
    sequencer.FillSequenceable = &gaugeFill;
    sequencer.Bindings.BonusFillBinding = &fillBinding;
    // The counting step works on the existing progress label, whose own binding goes to the
    // sequencer as well. Without that label there is no text step, and the gauge is still wired.
    if (auto* progress = bonus->Find("BonusProgress")) {
        auto& text = world.CreateGameObject("BonusText", bonus).AddComponent<SequenceableBonusText>();
        text._text = progress->GetComponent<uikit::Text>();
        text._duration = CountSeconds;
        sequencer.BonusTextSequenceable = &text;
        sequencer.Bindings.BonusTextBinding = progress->GetComponent<TextBinding>();
    }
    if (auto* points = bonus->Find("BonusPoints"))
        sequencer.Bindings.Plus35Binding = points->GetComponent<TextBinding>();
    return sequencer;
}

SectionBonusSequencerDynamic& AddBoardSectionBonusSequencer(engine::World& world, engine::GameObject& board)
{
    // Set inside the lambda, which BuildInactive runs before it returns, so the dereference at the
    // end has a valid object.
    SectionBonusSequencerDynamic* built = nullptr;
    BuildInactive(board, [&] {
        auto& steps = AddRect(world, board, "SectionBonusSteps", Stretch());
        auto& serial = world.CreateGameObject("Serial", &steps).AddComponent<SequenceableSerialSequence>();
        auto& wait = world.CreateGameObject("Wait", &steps).AddComponent<SequenceableTimer>();
        wait.duration = 0.3f;
        // The counting text and the gauge together: each started at once, the step done with the last.
        auto& together = world.CreateGameObject("FillAndText", &steps).AddComponent<SequenceableSequence>();
        together.UseDelayBetweenAnimate = true;
        together.DelayBetweenAnimate = 0;
        together.WaitForLastSequenceBeforeComplete = true;

        auto& message
            = AddPanel(world, steps, "BonusAchievedMessage", Centered(520, 120), Palette::Gold).GetGameObject();
        AddLabel(world, message, "Text", Stretch(), "UPPER BONUS!", 56, Palette::Ink);
        auto& shown = message.AddComponent<SequenceableActivateTimer>();
        shown.duration = 1.0f;
        shown._deactivateOnComplete = true;
        // Hidden from the start; the activate timer above is the step that shows it, for one
        // second, and hides it again on completion.
        message.SetActive(false);

        auto& sequencer = board.AddComponent<SectionBonusSequencerDynamic>();
        sequencer._serialSequence = &serial;
        sequencer._waitSequencable = &wait;
        sequencer._bonusFillAndTextSequenceable = &together;
        sequencer.SetBonusAchievedMessageSequenceable(&shown);
        built = &sequencer;
    });
    return *built;
}

BonusRollSequencer& AddBonusRollShow(engine::World& world, engine::GameObject& parent,
    DevicePlayerDazuRollsViewModel& tray, engine::GameObject* bonusRollButton)
{
    auto& host = AddRect(world, parent, "BonusRollShow", Stretch());
    BonusRollSequencer* built = nullptr;
    // Only the host is held inactive. The twinkles and bursts go under the tray's slots and the
    // click and pulse under the button, so those follow the active state of their own parents.
    BuildInactive(host, [&] {
        auto& sequencer = host.AddComponent<BonusRollSequencer>();
        for (int index = 0; index < 5; ++index) {
            // A slot that is not found is skipped without shifting the others: with Slot3 absent,
            // entries 0, 1, 2 and 4 are filled and entry 3 keeps its default.
            auto* slot = tray.GetGameObject().Find("Dice/Slot" + std::to_string(index));
            if (!slot)
                continue;
            auto& twinkle = AddGlow(world, *slot, "Twinkle", {{"Twinkle", 1, 0, 0.2f}});
            AddPanel(world, twinkle, "Star", Centered(36, 36, 40, 40), Palette::White);
            // A tween, whose step lasts as long as the burst: the dice roll once every burst is over.
            auto& explosion = AddGlow(world, *slot, "Explosion", {});
            AddPanel(world, explosion, "Burst", Stretch(), BurstColor);
            // The group starts at AddGlow's default alpha of 0, so the burst stays unseen until
            // this tween takes it to 1 and fades it out.
            auto& fade = explosion.AddComponent<TweenCanvasGroupAlphaInterpolated>();
            fade.InitialValue = 1;
            fade.FinalValue = 0;
            fade.Duration = 0.3f;
            auto& burst = explosion.AddComponent<SequenceableTween>();
            burst._tween = &fade;
            const auto at = static_cast<std::size_t>(index);
            sequencer._dazuTwinkleSequenceables[at] = &AddGlowStep(twinkle, "Twinkle");
            sequencer._dazuExplosionSequenceables[at] = &burst;
        }
        // With no button the click, pulse and price binding are left out, and the rest of the show
        // is built as usual.
        if (bonusRollButton) {
            auto& click = AddGlow(world, *bonusRollButton, "Click", {{"Click", 1, 0, 0.25f}});
            AddPanel(world, click, "Flash", Stretch(), {1, 1, 1, 0.5f});
            sequencer._bonusRollButtonClickSequenceable = &AddGlowStep(click, "Click");
            sequencer._bonusRollButtonPulse = &AddRect(world, *bonusRollButton, "Pulse", Stretch());
            // The button's price holds still until the dice roll.
            if (auto* value = bonusRollButton->Find("Value"))
                if (auto* binding = value->GetComponent<TextBinding>())
                    sequencer._bindings.push_back(engine::Handle<PropertyBinding>(binding));
        }
        // The explosions together: each started at once, the step done with the last.
        auto& explosions = world.CreateGameObject("Explosions", &host).AddComponent<SequenceableSequence>();
        explosions.UseDelayBetweenAnimate = true;
        explosions.DelayBetweenAnimate = 0;
        explosions.WaitForLastSequenceBeforeComplete = true;
        sequencer._dazuExplosionParallelSequence = &explosions;
        sequencer._rollSequenceableAction = &world.CreateGameObject("Roll", &host).AddComponent<SequenceableAction>();
        sequencer._serialSequence = &world.CreateGameObject("Show", &host).AddComponent<SequenceableSerialSequence>();
        auto& wait = world.CreateGameObject("Wait", &host).AddComponent<SequenceableTimer>();
        wait.duration = 0.2f;
        sequencer._waitSequencable = &wait;
        sequencer._devicePlayerDazuRollsViewModel = &tray;
        built = &sequencer;
    });
    return *built;
}

} // namespace ruvo::ui
