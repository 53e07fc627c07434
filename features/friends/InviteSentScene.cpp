/*
 * Assembles the popup under the given root and ties it to the view model by name alone: the
 * bindings and the button hold strings, which must match the names InviteSentViewModel::Register
 * defines. The view model is attached last, once the widgets exist, and returned to the caller.
 */
#include "features/friends/InviteSentScene.h"

#include "features/friends/InviteSentViewModel.h"
#include "features/scenes/SceneParts.h"
#include "ui/bindings/ImageBindings.h"

namespace ruvo::ui {

using namespace scenes;

InviteSentViewModel& BuildInviteSentPopup(engine::World& world, engine::GameObject& root)
{
    // The dim layer takes the raycasts, so touches beside the card do not reach the screen below.
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(620, 600), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", TopBand(90, 30), "INVITE SENT!", 44, Palette::Ink);
    auto& picture = AddPanel(world, card, "Picture", Centered(160, 160, 0, 90), Palette::White).GetGameObject();
    picture.AddComponent<ImageBinding>().propertyName = "PlayerProfilePicture";
    AddBoundLabel(world, card, "PlayerName", Centered(560, 60, 0, -30), "PlayerName", 38, Palette::Ink);
    AddBoundLabel(world, card, "RewardText", Centered(560, 110, 0, -120), "RewardText", 30, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddButton(world, card, "Continue", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {360, 84}}, "CONTINUE", Palette::Go,
        "Continue");
    return root.AddComponent<InviteSentViewModel>();
}

} // namespace ruvo::ui
