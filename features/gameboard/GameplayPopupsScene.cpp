#include "features/gameboard/GameplayPopupsScene.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSwapTransitionViewModel.h"
#include "features/gameboard/GameplayPopupsViewModel.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/ui/Image.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/shell/SceneDocking.h"

#include <string>
#include <vector>

namespace ruvo::ui {

using namespace scenes;

GameplayPopupsViewModel& BuildGameplayPopupsContent(engine::World& world, engine::GameObject& root)
{
    auto& shade = AddPanel(world, root, "ModalShade", Stretch(), {0, 0, 0, 0.45f}).GetGameObject();
    BindActive(shade, "IsModalActive");
    auto& text = AddBoundLabel(
        world, root, "FiveOfKindText", Centered(640, 160, 0, 200), "FiveOfKindBonusText", 34, Palette::Gold)
                     .GetGameObject();
    // The celebration's animation shows the text; it waits hidden until then.
    text.SetActive(false);
    return root.AddComponent<GameplayPopupsViewModel>();
}

GameboardSwapTransitionViewModel& BuildSwapTransition(engine::World& world, engine::GameObject& screen)
{
    auto& layer = AddRect(world, screen, "SwapTransitionLayer", Stretch());
    auto& holder = AddRect(world, layer, "SwapTransition", Stretch());
    auto& viewModel = holder.AddComponent<GameboardSwapTransitionViewModel>();
    auto& picture = AddRect(world, holder, "SnapShot", Stretch());
    picture.AddComponent<uikit::RawImage>().RaycastTarget = false;
    picture.AddComponent<RawImageBinding>().propertyName = "CameraSnapShot";
    BindActive(picture, "ShouldShowSnapShot");
    return viewModel;
}

void HoldGameplayPopupEvents(shell::DomainEventSceneLoader& loader)
{
    const std::vector<std::string> popups {"GameplayPopupsViewModel"};
    loader.HoldFirstRaiseUntilLoaded<TripleReplayUsedEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<GameplayHelpEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<FirstQuintaraRolledEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<ExtraQuintaraRolledEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<DelayNextQuintaraAnimationEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<GameboardContextualPromptEvent>(popups);
    loader.HoldFirstRaiseUntilLoaded<FreshStartEvent>(popups);
}

} // namespace ruvo::ui
