/*
 * Builds the opponent's dice tray as a tree of objects and returns its view model. The view model
 * reaches the parts by name: the banner and the dice pictures are bound to its properties, and
 * each die turns on a trigger with its own tag. The flights sit on the slots and share one
 * inactive model as the thing to copy.
 */
#include "features/presentation/OpponentDazuTrayScene.h"

#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuSubmitAnimation.h"
#include "features/presentation/OpponentDazuRollsViewModel.h"
#include "features/presentation/OpponentRollTransitionOutLater.h"
#include "platform/ui/Image.h"
#include "ui/bindings/ImageBindings.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr float DieSide = 96;
constexpr float DieGap = 22;

} // namespace

OpponentDazuRollsViewModel& BuildOpponentDazuTray(
    engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& tray = AddPanel(world, parent, "OpponentDazuTray", spec, Palette::Night).GetGameObject();
    // The view model before the dice, whose bindings find it above them as they wake.
    auto& viewModel = tray.AddComponent<OpponentDazuRollsViewModel>();
    tray.AddComponent<OpponentRollTransitionOutLater>();

    auto& banner = AddPanel(world, tray, "Banner", TopBand(64), Palette::Gold).GetGameObject();
    AddBoundLabel(world, banner, "Text", Stretch(), "OpponentRoll", 30, Palette::Ink);

    auto& templates = AddRect(world, tray, "Templates", Stretch());
    // An inactive parent keeps the model off the screen while the flights can still refer to it.
    templates.SetActive(false);
    auto& model = AddRect(world, templates, "DieModel", Centered(DieSide, DieSide));
    model.AddComponent<uikit::RawImage>();

    // The last two pairs move the area 32 down and make it 64 less tall, which leaves the banner's
    // band at the top free.
    auto& dice = AddRect(world, tray, "Dice", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -32}, {0, -64}});
    for (int index = 0; index < 5; ++index) {
        // The step is 96 + 22 = 118, so the five centres lie at -236, -118, 0, 118 and 236 and the
        // row stays centred.
        const float x = (index - 2) * (DieSide + DieGap);
        auto& slot = AddRect(world, dice, "Slot" + std::to_string(index), Centered(DieSide, DieSide, x, 0));
        auto& die = AddRect(world, slot, "Die", Stretch());
        die.AddComponent<uikit::RawImage>();
        die.AddComponent<RawImageBinding>().propertyName = "DazuAtlas";
        auto& pose = die.AddComponent<DazuFacePose>();
        auto& rotation = die.AddComponent<Dazu3DRotationBinding>();
        rotation.bindingTag = DazuRollsViewModel::DieRollTriggerName(index);
        rotation._transformToRotate = &pose;
        auto& flight = slot.AddComponent<Dazu3DSubmitAnimation>();
        flight._isDevicePlayer = false;
        // Five dice land but the move must be reported once, so a single slot publishes.
        flight._publishEventWhenComplete = index == 0;
        flight._objectToClone = &model;
        flight._initialParentTransform = uikit::Transform::Of(dice);
        flight.durationSeconds = 0.8f;
        flight._animCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    }
    return viewModel;
}

} // namespace ruvo::ui
