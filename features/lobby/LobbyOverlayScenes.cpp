/*
 * Builds the object trees of the lobby overlays, each a full-size root that carries the view
 * model, with a dimming scrim and a centred card. The builders decide no visibility themselves.
 * The waiting view model switches its own object, while the Showdown one switches an inner object
 * through a binding.
 */
#include "features/lobby/LobbyOverlayScenes.h"

#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/overlays/FirstDMSGameOverlayViewModel.h"
#include "ui/overlays/WaitingForServiceViewModel.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

engine::GameObject& LobbyOverlayScenes::BuildWaitingForServiceOverlay(engine::World& world, engine::GameObject& parent)
{
    // The overlay hides itself when it starts and shows while a service is waited for.
    auto& overlay = AddRect(world, parent, "WaitingForServiceOverlay", Stretch());
    overlay.AddComponent<WaitingForServiceViewModel>();
    // As a raycast target over the whole area, the scrim catches taps that would otherwise reach
    // the screen behind.
    AddPanel(world, overlay, "Scrim", Stretch(), {0, 0, 0, 0.5f}).RaycastTarget = true;
    auto& card = AddPanel(world, overlay, "Card", Centered(520, 260), Palette::Paper).GetGameObject();
    // The offsets (dot - 1) * 60 are -60, 0 and 60, so the row is centred and the 36 wide dots
    // stand 24 apart.
    for (int dot = 0; dot < 3; ++dot)
        AddPanel(world, card, "Dot" + std::to_string(dot + 1), Centered(36, 36, (dot - 1) * 60.0f, 50),
            dot == 1 ? Palette::Gold : Palette::Sky);
    AddLabel(world, card, "Text", BottomBand(90, 30), "Please wait...", 40, Palette::Ink);
    return overlay;
}

engine::GameObject& LobbyOverlayScenes::BuildFirstDMSGameOverlay(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "FirstDMSGameOverlay", Stretch());
    // The view model first, so that the bindings below find it also when the overlay is built outside a scene load.
    root.AddComponent<FirstDMSGameOverlayViewModel>();
    // The bound part is a child, so hiding it leaves the root and its view model active and able
    // to show it again.
    auto& overlay = AddRect(world, root, "Overlay", Stretch());
    BindActive(overlay, "ShowOverlay");
    AddPanel(world, overlay, "Scrim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    auto& card = AddPanel(world, overlay, "Card", Centered(800, 640), Palette::Paper).GetGameObject();
    AddPanel(world, card, "Banner", TopBand(130), Palette::Alert);
    AddLabel(world, card, "Title", TopBand(130), "Ruvo Master Showdown", 50, Palette::White);
    // On the 800 by 640 card this gives a box of 720 by 320, raised by 10. It spans 170 to 490
    // from the bottom, 20 clear of the button's top at 150 and the banner's lower edge at 510.
    auto& text = AddLabel(world, card, "Explanation", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-80, -320}},
        "Beat the tower's champions one game at a time. Each win takes you a floor higher; reach the top to win "
        "the grand prize.",
        34, Palette::Ink);
    text.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddButton(world, card, "DismissButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {380, 100}}, "Got it!",
        Palette::Go, "Dismiss");
    return root;
}

} // namespace ruvo::ui
