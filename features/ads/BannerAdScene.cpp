/*
 * Builds the banner band, with its logo and close button, and ties them by property name to a view
 * model placed on the root. The bindings carry visibility and position from the view model to the
 * objects, and the button's tap back to it as a command.
 */
#include "features/ads/BannerAdScene.h"

#include "features/ads/BannerAdViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/RectTransform.h"
#include "ui/bindings/LayoutBindings.h"

namespace ruvo::ui::scenes {

BannerAdViewModel& BannerAdScene::BuildContent(engine::World& world, engine::GameObject& root)
{
    auto& band = AddPanel(world, root, "BannerAdContainer", TopBand(BandHeight), Palette::Night).GetGameObject();
    band.GetComponent<uikit::Image>()->SetSprite(GradientSprite(Palette::Deep, Palette::Night, "BannerAdBackground"));
    auto& logo = AddLabel(world, band, "BannerLogo", Stretch(), "Ruvo", 64, Palette::Gold).GetGameObject();
    BindActive(logo, "IsShowingBannerLogo");
    auto& button = AddButton(world, band, "CloseButton", Centered(72, 72, 330, 0), "X", Palette::Paper, "StorePopup");
    // Placed by its left edge, beside the banner's right edge.
    uikit::RectTransform::Of(button)->SetPivot({0, 0.5f});
    BindActive(button, "IsButtonEnabled");
    button.AddComponent<TransformPositionBinding>().propertyName = "ButtonPosition";
    auto& viewModel = root.AddComponent<BannerAdViewModel>();
    // The view model measures the button through this handle. Without it the button's width would
    // be taken as 0 and its height would not be followed.
    viewModel._buttonRect = engine::Handle<uikit::RectTransform>(uikit::RectTransform::Of(button));
    return viewModel;
}

void BannerAdScene::RegisterTypes(engine::TypeRegistry& registry)
{
    // The check keeps a repeated call from defining the type twice in the same registry.
    if (!registry.Find(typeid(BannerAdViewModel)))
        BannerAdViewModel::Register(registry);
}

} // namespace ruvo::ui::scenes
