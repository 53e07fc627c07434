#include "features/scenes/GameScenes.h"

#include "features/login/LoginScenes.h"
#include "features/login/LoginViewModelVeo.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/StandardPopupViewModel.h"
#include "ui/shell/ConnectivityPrompts.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/PushOptInPopup.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/SplashImages.h"
#include "ui/shell/SplashScreens.h"

#include <typeinfo>

namespace ruvo::ui::scenes {

namespace {

using uikit::TextAnchor;

// The placement points of the main canvas, bottom to top.
constexpr const char* RootPlacement = "Root";
constexpr const char* OverlaysPlacement = "Overlays";
constexpr const char* SplashPlacement = "Splash";
constexpr const char* PopupsPlacement = "Popups";

// The content root of a scene that the scene loader adds: it fills its placement point once docked.
engine::GameObject& ContentRoot(engine::World& world, std::string name)
{
    auto& root = world.CreateGameObject(std::move(name));
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return root;
}

// Added last, once the content exists: it docks the content and reports its view models.
void Dock(engine::GameObject& root, const char* placement, bool stayVisible)
{
    auto& source = root.AddComponent<shell::LoadSource>();
    source._placementTag = placement;
    source._stayVisibleOnLoad = stayVisible;
}

uikit::Camera& AddCamera(engine::World& world, const char* name, float depth)
{
    auto& camera = world.CreateGameObject(name).AddComponent<uikit::Camera>();
    camera.Depth = depth;
    camera.BackgroundColor = Palette::Night;
    return camera;
}

// --- Start

void BuildStart(engine::World& world)
{
    auto& main = AddCamera(world, shell::CameraManager::MainCameraName, 0);
    AddCamera(world, "Top Letterbox", -1).GetGameObject().AddComponent<shell::NotchLetterbox>();
    AddCamera(world, "Bottom Letterbox", -1).GetGameObject().AddComponent<shell::NotchLetterbox>()._isTopLetterbox
        = false;

    auto& canvas = AddScreenCanvas(world, "Splash Screen", 100);
    auto& splash = canvas.GetGameObject();
    splash.AddComponent<shell::SplashScreenObject>();
    auto& image = AddPanel(world, splash, "Image", Stretch(), Palette::White);
    image.SetSprite(GradientSprite(Palette::Sky, Palette::Night, "Splash"));
    AddLabel(world, splash, "Title", Centered(700, 200, 0, 120), "Ruvo", 140, Palette::Gold);
    AddLabel(world, splash, "Subtitle", Centered(700, 80, 0, -10), "Roll with your friends", 40, Palette::Paper);
    auto lists = std::make_shared<shell::SplashScreenLists>();
    lists->SplashScreensPhone = {image.GetSprite()};
    lists->SplashScreensTablet = {image.GetSprite()};
    lists->DelayLastScreenTillLoaded = true;
    auto& shower = splash.AddComponent<shell::SplashScreenShower>();
    shower._splashScreenLists = lists;
    shower._nextSceneName = SceneNames::Shell;
    shower._splashScreenCamera = engine::Handle<uikit::Camera>(&main);
}

// --- Shell

void BuildPreloader(engine::World& world)
{
    auto& canvas = AddScreenCanvas(world, "Preloader Canvas", 50);
    canvas.GetGameObject().AddComponent<shell::CanvasResolutionAdjuster>();
    auto& preloader = AddRect(world, canvas.GetGameObject(), "Preloader", Stretch());
    auto& top = AddPanel(world, preloader, "Top", {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Palette::White);
    top.SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "PreloaderTop"));
    auto& bottom
        = AddPanel(world, preloader, "Bottom", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Palette::White);
    bottom.SetSprite(GradientSprite(Palette::Deep, Palette::Night, "PreloaderBottom"));
    AddLabel(world, preloader, "Title", Centered(700, 200, 0, 260), "Ruvo", 140, Palette::Gold);

    // The progress bar: a mask over the bar that opens from the left as the scenes load (a fill of 1 masks it all).
    auto& bar = AddPanel(world, preloader, "Progress", Centered(500, 24, 0, 120), Palette::Gold);
    auto& mask = AddPanel(world, bar.GetGameObject(), "Mask", Stretch(), Palette::Night);
    mask.SetType(uikit::Image::Type::Filled);
    mask.SetFillMethod(uikit::Image::FillMethod::Horizontal);
    mask.SetFillOrigin(1);
    mask.GetGameObject().AddComponent<ImageFillBinding>().propertyName = "NormalizedScenesLoadedMaskFill";
    AddBoundLabel(
        world, preloader, "Tip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 140}, {-120, 160}}, "TipLabel", 32, Palette::Paper);

    // The consent notice of a first launch, until the player accepts it and the scenes are in.
    auto& consent = AddRect(world, preloader, "Consent", Stretch());
    BindActive(consent, "ShowGDPR");
    auto& notice = AddRect(world, consent, "Notice", Stretch());
    BindActive(notice, "MainScenesLoaded", true);
    AddPanel(world, notice, "Dim", Stretch(), {0, 0, 0, 0.55f});
    auto& card = AddPanel(world, notice, "Card", Centered(640, 560, 0, -180), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Heading", TopBand(90, 30), "Your privacy", 44, Palette::Ink);
    auto& text = AddLabel(world, card, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -260}},
        "We use the data of your game to run it and to make it better. Read how in our terms of service and our "
        "privacy policy.",
        30, Palette::Ink);
    text.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddButton(world, card, "Terms", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {-60, 56}}, "Terms", Palette::Paper,
        "ShowTermsOfServiceInGame");
    AddButton(world, card, "Privacy", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {-60, 56}}, "Privacy", Palette::Paper,
        "ShowPrivacyInBrowser");
    AddButton(world, card, "Accept", BottomBand(80, 40), "Accept", Palette::Go, "AcceptConsent")
        .GetComponent<uikit::RectTransform>()
        ->SetSizeDelta({-200, 80});

    auto& model = preloader.AddComponent<shell::PreloaderViewModel>();
    model._topBG = engine::Handle<uikit::RectTransform>(top.GetGameObject().GetComponent<uikit::RectTransform>());
    model._bottomBG = engine::Handle<uikit::RectTransform>(bottom.GetGameObject().GetComponent<uikit::RectTransform>());
}

void BuildShell(engine::World& world)
{
    auto& loader = world.CreateGameObject("SceneLoader").AddComponent<shell::SceneLoader>();
    loader.scenesToLoad = GameScenes::AuthoredSceneList();

    auto& canvas = AddScreenCanvas(world, "Main Canvas", 0);
    canvas.GetGameObject().AddComponent<shell::RootCanvasInfoService>();
    for (const char* placement : {RootPlacement, OverlaysPlacement, SplashPlacement, PopupsPlacement})
        AddRect(world, canvas.GetGameObject(), placement, Stretch())
            .AddComponent<shell::LoadDestination>()
            ._placementTag
            = placement;
    BuildPreloader(world);
}

// --- Main scenes

void BuildRoot(engine::World& world)
{
    auto& root = ContentRoot(world, "Root");
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Deep, Palette::Night, "RootBackground"));
    auto& header = AddPanel(world, root, "Header", TopBand(150), Palette::Sky).GetGameObject();
    AddLabel(world, header, "Title", Stretch(), "Ruvo", 72, Palette::Gold);
    AddPanel(world, root, "TabBar", BottomBand(130), Palette::Sky);
    root.AddComponent<ApplicationRootViewModelVeo>();
    root.AddComponent<Views>();
    Dock(root, RootPlacement, true);
}

void BuildOverlays(engine::World& world)
{
    auto& root = ContentRoot(world, "Overlays");
    auto& offline = AddRect(world, root, "Offline", Stretch());
    offline.AddComponent<shell::ConnectivityViewModel>();
    auto& banner = AddPanel(world, offline, "Banner", TopBand(64, 150), Palette::Alert).GetGameObject();
    AddLabel(world, banner, "Text", Stretch(), "No connection. Reconnecting...", 30, Palette::White);
    BindActive(banner, "IsOnline", true);
    Dock(root, OverlaysPlacement, true);
}

// The card of the message popups: title, message, the action button and, for a confirmation, the decline button.
engine::GameObject& AlertCard(engine::World& world, engine::GameObject& popup)
{
    AddPanel(world, popup, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    auto& card = AddPanel(world, popup, "Card", Centered(620, 480), Palette::Paper).GetGameObject();
    AddBoundLabel(world, card, "Title", TopBand(90, 30), "Title", 44, Palette::Ink);
    AddBoundLabel(
        world, card, "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -240}}, "Message", 32, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    auto& accept = AddButton(
        world, card, "Accept", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 80}}, "", Palette::Go, "Accept");
    accept.GetComponentInChildren<uikit::Text>()->GetGameObject().AddComponent<TextBinding>().propertyName
        = "ActionLabel";
    auto& decline = AddButton(
        world, card, "Decline", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {-60, 80}}, "", Palette::Paper, "Dismiss");
    decline.GetComponentInChildren<uikit::Text>()->GetGameObject().AddComponent<TextBinding>().propertyName
        = "DeclineLabel";
    BindActive(decline, "IsConfirm");
    return card;
}

void BuildPopups(engine::World& world)
{
    auto& root = ContentRoot(world, "Popups");
    auto& alert = AddRect(world, root, "Alert", Stretch());
    AlertCard(world, alert);
    alert.AddComponent<StandardPopupViewModel>();
    Dock(root, PopupsPlacement, true);
}

void BuildPushOptInPopup(engine::World& world)
{
    auto& root = ContentRoot(world, "PushOptInPopup");
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(620, 560), Palette::Paper).GetGameObject();
    AddBoundLabel(world, card, "Title", TopBand(90, 30), "PopupTitle", 44, Palette::Ink);
    AddBoundLabel(
        world, card, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-80, -280}}, "PopupText", 32, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddButton(world, card, "Settings", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 80}}, "Turn on", Palette::Go,
        "OpenSettings");
    AddButton(
        world, card, "Later", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {-60, 80}}, "Not now", Palette::Paper, "Dismiss");
    root.AddComponent<shell::PushOptInPopupViewModel>();
    Dock(root, PopupsPlacement, false);
}

void BuildSplashScreens(engine::World& world)
{
    auto& root = ContentRoot(world, "SplashScreens");
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Sky, Palette::Night, "SplashScreensBackground"));
    AddLabel(world, root, "Title", Centered(700, 200, 0, 120), "Ruvo", 120, Palette::Gold);
    auto& bar = AddPanel(world, root, "LoadingBar", Centered(500, 24, 0, -80), Palette::Night).GetGameObject();
    BindActive(bar, "IsVanityGameboardDownloading");
    auto& fill = AddPanel(world, bar, "Fill", Stretch(), Palette::Gold);
    fill.SetType(uikit::Image::Type::Filled);
    fill.SetFillMethod(uikit::Image::FillMethod::Horizontal);
    fill.GetGameObject().AddComponent<ImageFillBinding>().propertyName = "LoadingBarProgress";
    AddBoundLabel(world, bar, "Header", TopBand(40, -50), "LoadingBarHeaderText", 28, Palette::Paper);
    root.AddComponent<shell::SplashScreensViewModelV2>();
    Dock(root, SplashPlacement, false);
}

std::shared_ptr<shell::SceneLoadingOptions> MainScene(const char* name, int importance)
{
    auto entry = std::make_shared<shell::SceneLoadingOptions>();
    entry->sceneName = name;
    entry->loadImportance = importance;
    return entry;
}

std::shared_ptr<shell::SceneLoadingOptions> LazyScene(const char* name, std::vector<std::string> viewModels)
{
    auto entry = MainScene(name, 10);
    entry->lazyLoadViewModels = std::move(viewModels);
    return entry;
}

} // namespace

std::vector<std::shared_ptr<shell::SceneLoadingOptions>> GameScenes::AuthoredSceneList()
{
    return {
        MainScene(SceneNames::Root, 0),
        MainScene(SceneNames::Overlays, 1),
        MainScene(SceneNames::Popups, 2),
        MainScene(SceneNames::SplashScreens, 2),
        LazyScene(SceneNames::PushOptInPopup, {"PushOptInPopupViewModel"}),
    };
}

std::vector<std::string> GameScenes::Names()
{
    std::vector<std::string> names {SceneNames::Start, SceneNames::Shell};
    for (const auto& entry : AuthoredSceneList())
        names.push_back(entry->sceneName);
    names.push_back(LoginViewModelVeo::GetLoginScreenName());
    names.push_back(LoginViewModel::LoginSceneName);
    return names;
}

void GameScenes::Register(engine::World& world)
{
    world.RegisterScene(SceneNames::Start, [](engine::World& w, engine::Scene) { BuildStart(w); });
    world.RegisterScene(SceneNames::Shell, [](engine::World& w, engine::Scene) { BuildShell(w); });
    world.RegisterScene(SceneNames::Root, [](engine::World& w, engine::Scene) { BuildRoot(w); });
    world.RegisterScene(SceneNames::Overlays, [](engine::World& w, engine::Scene) { BuildOverlays(w); });
    world.RegisterScene(SceneNames::Popups, [](engine::World& w, engine::Scene) { BuildPopups(w); });
    world.RegisterScene(SceneNames::SplashScreens, [](engine::World& w, engine::Scene) { BuildSplashScreens(w); });
    world.RegisterScene(SceneNames::PushOptInPopup, [](engine::World& w, engine::Scene) { BuildPushOptInPopup(w); });
    LoginScenes::Register(world);
}

void GameScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(ApplicationRootViewModelVeo)))
        ApplicationRootViewModelVeo::Register(registry);
    LoginScenes::RegisterTypes(registry);
}

} // namespace ruvo::ui::scenes
