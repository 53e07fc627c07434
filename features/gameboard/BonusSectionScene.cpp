/*
 * Assembles the bonus box from panels, labels and bindings, then hands the same objects to the
 * sequencer that animates them. In normal display the bindings fetch text, fill and visibility
 * from the view model by property name. The sequencer gets the bindings as well as the tween and
 * the steps, because it works on the same label and gauge that the bindings write to.
 */
#include "features/gameboard/BonusSectionScene.h"

#include "features/gameboard/BonusSectionViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "platform/ui/Image.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"

namespace ruvo::ui {

using namespace scenes;

BonusSectionViewModel& BuildBonusSection(engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& box = AddPanel(world, parent, "BonusSection", spec, Palette::Paper).GetGameObject();
    // Built inactive: the sequencer takes its steps when it wakes.
    box.SetActive(false);
    auto& viewModel = box.AddComponent<BonusSectionViewModel>();

    auto& gauge = AddPanel(world, box, "Gauge", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-40, 28}}, Palette::Night);
    auto& fill = AddPanel(world, gauge.GetGameObject(), "Fill", Stretch(), Palette::White);
    // A filled image cuts its sprite: without one it would draw whole.
    fill.SetSprite(GradientSprite(Palette::Gold, {0.95f, 0.55f, 0.10f, 1}, "BonusGaugeFill"));
    fill.SetType(uikit::Image::Type::Filled);
    fill.SetFillMethod(uikit::Image::FillMethod::Horizontal);
    auto& fillBinding = fill.GetGameObject().AddComponent<ImageFillBinding>();
    // The name must match a property that BonusSectionViewModel registers; it is plain text, so
    // the compiler does not notice a mismatch.
    fillBinding.propertyName = "DevicePlayerRadialFillRatio";
    auto& fillTween = fill.GetGameObject().AddComponent<TweenImageFillAmount>();
    fillTween.Duration = 1.0f;

    auto& score = AddBoundLabel(world, box, "Score", Centered(220, 56, -60, 50), "DevicePlayerBonus", 40, Palette::Ink);
    auto& plus = AddLabel(world, box, "Plus35", Centered(100, 56, 120, 50), "+35", 36, Palette::Go).GetGameObject();
    BindActive(plus, "DevicePlayerHasAttainedBonus");
    auto& opponent
        = AddBoundLabel(world, box, "OpponentScore", Centered(160, 32, -60, 4), "OpponentBonus", 24, Palette::Sky)
              .GetGameObject();
    BindActive(opponent, "HasOpponent");
    AddButton(world, box, "Info", Centered(44, 44, 150, 4), "i", Palette::Sky, "ShowTips");

    auto& steps = AddRect(world, box, "Sequence", Stretch());
    // No step is attached at this point: the sequence is only handed to the sequencer further
    // down, along with the steps.
    auto& serial = steps.AddComponent<SequenceableSerialSequence>();
    auto& gaugeFill = world.CreateGameObject("GaugeFill", &steps).AddComponent<SequenceableTween>();
    // The step drives the tween that sits on the fill image and has none of its own, so the gauge
    // has to be built first.
    gaugeFill._tween = &fillTween;
    auto& text = world.CreateGameObject("BonusText", &steps).AddComponent<SequenceableBonusText>();
    text._text = &score;
    // The same length as the fill tween, so that the number and the bar arrive together.
    text._duration = 1.0f;
    // The text and the gauge together: each started at once, the sequence done with the last.
    auto& together = world.CreateGameObject("FillAndText", &steps).AddComponent<SequenceableSequence>();
    together.UseDelayBetweenAnimate = true;
    together.DelayBetweenAnimate = 0;
    together.WaitForLastSequenceBeforeComplete = true;

    auto& sequencer = box.AddComponent<SectionBonusSequencer>();
    sequencer._serialSequence = &serial;
    sequencer._fillAmountTween = &fillTween;
    sequencer._fillSequenceable = &gaugeFill;
    sequencer._bonusTextSequenceable = &text;
    sequencer._bonusFillAndTextSequenceable = &together;
    sequencer._bonusSectionViewModel = &viewModel;
    sequencer._bindings.BonusFillBinding = &fillBinding;
    // This binding and the badge's below are looked up on objects made by the helpers above, so
    // the label and the badge must already have theirs.
    sequencer._bindings.BonusTextBinding = score.GetGameObject().GetComponent<TextBinding>();
    sequencer._bindings.Plus35Binding = plus.GetComponent<ActiveBinding>();
    // This has to stay last: waking the box earlier would start the sequencer while its fields are
    // still unset.
    box.SetActive(true);
    return viewModel;
}

} // namespace ruvo::ui
