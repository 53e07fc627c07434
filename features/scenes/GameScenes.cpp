#include "features/scenes/GameScenes.h"

#include "features/ads/AdsTestHarnessViewModel.h"
#include "features/ads/BannerAdScene.h"
#include "features/ads/VideoRewardPopupScene.h"
#include "features/analytics/UXV5AnalyticsEventComponent.h"
#include "features/boards/bingo/BingoScenes.h"
#include "features/boards/harvest/HarvestBoardScene.h"
#include "features/boards/puzzle/PuzzleScenes.h"
#include "features/boards/solitaire/SolitaireScenes.h"
#include "features/boards/stars/StarsBoardScene.h"
#include "features/economy/piggybank/PiggyBankScenes.h"
#include "features/economy/store/InterstitialPopupViewModel.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/PurchaseResultScenes.h"
#include "features/economy/store/StoreEarlierScenes.h"
#include "features/economy/store/StoreScreenScene.h"
#include "features/economy/store/StoreTabbedScenes.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV3.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/endofgame/EndOfGameRewardCards.h"
#include "features/endofgame/EndOfGameRewardCells.h"
#include "features/endofgame/EndOfGameScene.h"
#include "features/endofgame/EndOfGameSceneV2.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeo.h"
#include "features/friends/InviteSentScene.h"
#include "features/friends/InviteSentViewModel.h"
#include "features/gameboard/ClassicGameboardScene.h"
#include "features/gameboard/DynamicGameboardScene.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardLookTypes.h"
#include "features/gameboard/GameplayPopupsScene.h"
#include "features/gameboard/PlayControlsTypes.h"
#include "features/lobby/EndOfTurnOverlayScene.h"
#include "features/lobby/EndOfTurnPromoCards.h"
#include "features/lobby/LobbyOverlayScenes.h"
#include "features/lobby/LobbyScenes.h"
#include "features/login/LoginScenes.h"
#include "features/login/LoginViewModelVeo.h"
#include "features/messaging/InAppMessageLoader.h"
#include "features/messaging/InAppMessageTemplateScenes.h"
#include "features/messaging/InAppMessageTemplateViewModels.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/presentation/PreGameOverlayScene.h"
#include "features/presentation/PresentationTypes.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/rewards/RewardAnimationTypes.h"
#include "features/rewards/RewardCalendarScenes.h"
#include "features/rewards/RewardFlowScene.h"
#include "features/rewards/RewardsPageScene.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/root/RootBarsScene.h"
#include "features/root/RootChrome.h"
#include "features/root/RootMenus.h"
#include "features/scenes/SceneParts.h"
#include "features/settings/SettingsScenes.h"
#include "features/tutorial/TutorialBoardScene.h"
#include "features/tutorial/TutorialMenu.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialSideViewModels.h"
#include "features/tutorial/TutorialSubmitToolViewModel.h"
#include "platform/media/Audio.h"
#include "platform/ui/Camera.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/CountdownAlertViewModel.h"
#include "ui/popups/StandardPopupViewModel.h"
#include "ui/shell/ConnectivityPrompts.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/PushOptInPopup.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/SplashImages.h"
#include "ui/shell/SplashScreens.h"
#include "ui/shell/StartSceneSelector.h"
#include "ui/transitions/ConcreteSegues.h"
#include "ui/widgets/AudioManager.h"
#include "ui/widgets/HighlighterViewModel.h"
#include "ui/widgets/SimpleLine.h"
#include "ui/widgets/SortingLayers.h"
#include "ui/widgets/layout/CanvasOrdering.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace ruvo::ui::scenes {

namespace {

using uikit::TextAnchor;

// The placement points of the main canvas, bottom to top.
constexpr const char* RootPlacement = "Root";
constexpr const char* OverlaysPlacement = "Overlays";
constexpr const char* SplashPlacement = "Splash";
constexpr const char* PopupsPlacement = "Popups";

// The sorting orders of the start-up screens among the placements' canvases (the root's is 1, or -100 behind the
// login screen). The loading screen covers the root and the overlays while the main scenes load, and lies under the
// login screen, which a player who is not logged in sees on it; its consent notice lies above everything, the login
// screen and the popups included, until it is accepted.
constexpr int OverlaysSortingOrder = 2;
constexpr int PreloaderSortingOrder = 3;
constexpr int SplashSortingOrder = 4;
constexpr int PopupsSortingOrder = 5;
constexpr int ConsentNoticeSortingOrder = 60;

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

// The first scene: the selector alone. This platform has one start scene for every device (its tablet check never
// holds), so both names are "Start".
void BuildStartSceneSelector(engine::World& world)
{
    auto& selector = world.CreateGameObject("StartSceneSelector").AddComponent<shell::StartSceneSelector>();
    selector._startSceneIpad = SceneNames::Start;
    selector._startSceneDefault = SceneNames::Start;
}

void BuildStart(engine::World& world)
{
    // The UI framework's persistent host is in the first scene, so that routines which outlive their screen (a
    // popup's deferred show among them) have it from the start.
    world.CreateGameObject("TandriApplication").AddComponent<TandriApplication>();
    auto& main = AddCamera(world, shell::CameraManager::MainCameraName, 0);
    // The one renderer of the screens' connector lines draws after the camera that draws the interface.
    main.GetGameObject().AddComponent<ui::SimpleLineRenderer>();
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
    auto& canvas = AddScreenCanvas(world, "Preloader Canvas", PreloaderSortingOrder);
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
    auto& layer = consent.AddComponent<uikit::Canvas>();
    layer.OverrideSorting = true;
    layer.SortingOrder = ConsentNoticeSortingOrder;
    auto& notice = AddRect(world, consent, "Notice", Stretch());
    BindActive(notice, "MainScenesLoaded", true);
    // Taps around the card reach nothing under it: the screens below wait for the player's answer.
    AddPanel(world, notice, "Dim", Stretch(), {0, 0, 0, 0.55f}).RaycastTarget = true;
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
    // The root screen sorts on a canvas of its own (1 in front, -100 behind the login screen): the placements above
    // it have their own canvases too, in their order above it, with the loading screen between the overlays and the
    // login screen's placement.
    const std::pair<const char*, int> placements[] = {{RootPlacement, 0}, {OverlaysPlacement, OverlaysSortingOrder},
        {SplashPlacement, SplashSortingOrder}, {PopupsPlacement, PopupsSortingOrder}};
    for (const auto& [placement, sortingOrder] : placements) {
        auto& destination = AddRect(world, canvas.GetGameObject(), placement, Stretch());
        destination.AddComponent<shell::LoadDestination>()._placementTag = placement;
        if (placement != RootPlacement) {
            auto& layer = destination.AddComponent<uikit::Canvas>();
            layer.OverrideSorting = true;
            layer.SortingOrder = sortingOrder;
        }
    }
    BuildPreloader(world);
    world.CreateGameObject("InAppMessageLoader").AddComponent<InAppMessageLoader>();

    // All sound goes through one manager: a plain source for the effects, a looping one for the music. The game ships
    // no clips yet, so its tag tables are empty and a tag asked for is a warning.
    auto& audio = world.CreateGameObject("AudioManager");
    audio.SetActive(false);
    audio.AddComponent<media::AudioSource>();
    audio.AddComponent<media::AudioSource>().SetLoop(true);
    audio.AddComponent<AudioManager>();
    audio.SetActive(true);
    // Hands the project's sorting layers to the screens' sorting-layer groups; no screen declares a group yet.
    world.CreateGameObject("SortingLayerManager").AddComponent<SortingLayerManager>();
}

// --- Main scenes

// One of the root's five pages: a container shown while "ActivePage" is its page, sliding in and out.
engine::GameObject& AddRootPage(
    engine::World& world, engine::GameObject& pages, RootScreens page, const char* name, engine::Color color)
{
    auto& container = AddRect(world, pages, std::string(name) + "Page", Stretch());
    auto& binding = container.AddComponent<IntEqualActiveBinding>();
    binding.propertyName = "ActivePage";
    binding._targetInt = static_cast<int>(page);
    binding._useSegues = true;
    auto& slide = container.AddComponent<SlideSegue>();
    slide.segueTime = 0.25f;
    container.AddComponent<ApplicationRootContentViewModel>();
    auto& card = AddPanel(world, container, "Content", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}}, color);
    AddLabel(world, card.GetGameObject(), "Title", TopBand(120, 40), name, 56, Palette::Ink);
    return container;
}

// An onboarding dialog of the root: a speech card shown while the guidance property holds.
engine::Handle<OnboardingDialogViewModel> AddOnboardingDialog(
    engine::World& world, engine::GameObject& parent, const char* name, const char* shownWhile)
{
    auto& dialog = AddRect(world, parent, name, Centered(600, 220, 0, -200));
    BindActive(dialog, shownWhile);
    AddPanel(world, dialog, "Card", Stretch(), Palette::Paper);
    return engine::Handle<OnboardingDialogViewModel>(&dialog.AddComponent<OnboardingDialogViewModel>());
}

void BuildRoot(engine::World& world)
{
    auto& root = ContentRoot(world, "Root");
    // Its own canvas, so that the root can sink behind the login screen and come back (ChangeCanvasSortingOrder).
    root.AddComponent<uikit::Canvas>().OverrideSorting = true;
    root.AddComponent<ChangeCanvasSortingOrder>();
    auto& background = AddPanel(world, root, "Background", Stretch(), Palette::White);
    background.SetSprite(GradientSprite(Palette::Deep, Palette::Night, "RootBackground"));
    background.GetGameObject().AddComponent<BackgroundViewModel>();

    // The pages fill the space between the header and the tab bar; the banner's space sits above the tab bar.
    auto& pages = AddRect(world, root, "Pages", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {0, -380}});
    // The main lobby's scene docks over the home page's card.
    AddRect(world, AddRootPage(world, pages, RootScreens::MainLobby, "Home", Palette::Paper), "MainLobbyPlacement",
        Stretch())
        .AddComponent<shell::LoadDestination>()
        ._placementTag
        = LobbyScenes::MainLobbyPlacement;
    // The rewards tab's scene docks over the Goals page's card.
    AddRect(
        world, AddRootPage(world, pages, RootScreens::Goals, "Goals", Palette::Gold), "RewardsPagePlacement", Stretch())
        .AddComponent<shell::LoadDestination>()
        ._placementTag
        = RewardsPageScene::Placement;
    AddRootPage(world, pages, RootScreens::Lobbies, "Events", Palette::Go);
    AddRootPage(world, pages, RootScreens::Pallos, "Friends", Palette::Sky);
    // The main store's scene docks over the store page's card.
    AddRect(world, AddRootPage(world, pages, RootScreens::Store, "Store", Palette::Alert), "StorePlacement", Stretch())
        .AddComponent<shell::LoadDestination>()
        ._placementTag
        = StoreScreenScene::StorePagePlacement;

    auto& banner = AddPanel(world, root, "BannerSpace", BottomBand(100, 130), Palette::Night).GetGameObject();
    BindActive(banner, "IsBannerActive");
    AddLabel(world, banner, "Label", Stretch(), "Advert", 32, Palette::Paper);
    BuildMainHeader(world, root);
    BuildTabBar(world, root);

    auto& model = root.AddComponent<ApplicationRootViewModelVeo>();
    auto& guidance = AddRect(world, root, "Onboarding", Stretch());
    model._onboardingTurnsModuleDialog
        = AddOnboardingDialog(world, guidance, "TurnsModuleDialog", "ShowOnboardingTurnsModulePrompt");
    model._onboardingPallosDialog
        = AddOnboardingDialog(world, guidance, "PallosDialog", "ShouldShowPallosOnboardingDialog");
    model._onboardingDailyGiftingDialog
        = AddOnboardingDialog(world, guidance, "DailyGiftingDialog", "ShowOnboardingDailyGiftingPrompt");
    model._onboardingPallosMessagesDialog
        = AddOnboardingDialog(world, guidance, "PallosMessagesDialog", "ShowOnboardingPallosMessagesPrompt");
    model._onboardingPallosFavouritesDialog
        = AddOnboardingDialog(world, guidance, "PallosFavouritesDialog", "ShowOnboardingPallosFavouritesPrompt");
    model._onboardingTaskListIntroDialog
        = AddOnboardingDialog(world, guidance, "TaskListIntroDialog", "ShouldShowTaskListOnboardingDialog");
    model._onboardingTaskListHomeTabEntryDialog = AddOnboardingDialog(
        world, guidance, "TaskListHomeTabEntryDialog", "ShouldShowTaskListHomeTabEntryOnboardingDialog");
    model._onboardingTaskListNewGameDialog
        = AddOnboardingDialog(world, guidance, "TaskListNewGameDialog", "ShouldShowTaskListNewGameOnboardingDialog");
    model._onboardingTaskListEventsTabEntryDialog = AddOnboardingDialog(
        world, guidance, "TaskListEventsTabEntryDialog", "ShouldShowTaskListEventsTabEntryOnboardingDialog");
    model._onboardingTaskListCollectionDialog = AddOnboardingDialog(
        world, guidance, "TaskListCollectionDialog", "ShouldShowTaskListCollectionOnboardingDialog");

    // The side menu of the portrait tablet layout, shown when a menu presents its content in it.
    auto& sideMenu = AddPanel(world, root, "SideMenu", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {420, -280}}, Palette::Deep)
                         .GetGameObject();
    sideMenu.AddComponent<MenuOverlayViewModel>();
    sideMenu.SetActive(false);

    // Covers the root until a user is logged in.
    auto& curtain = AddPanel(world, root, "NotLoggedInCurtain", Stretch(), Palette::Night).GetGameObject();
    curtain.AddComponent<NotLoggedInCurtainViewModel>();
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
    // The guided flows' shade: eight panels around the hole, hidden until a flow highlights an element.
    auto& shade = AddRect(world, root, "Highlighter", Stretch());
    auto& highlighter = shade.AddComponent<HighlighterViewModel>();
    for (std::size_t i = 0; i < HighlighterViewModel::PanelCount; ++i) {
        auto& panel
            = AddPanel(world, shade, "Panel" + std::to_string(i), Stretch(), HighlighterViewModel::DefaultShadeColor);
        panel.RaycastTarget = true;
        highlighter._panels[i] = engine::Handle<uikit::RectTransform>(panel.GetRectTransform());
    }
    // The pre-game intro's overlay, hidden until an opening shows it.
    BuildPreGameOverlay(world, &root);
    // The waiting overlay, hidden until a part of the client waits for a service that is not there yet.
    LobbyOverlayScenes::BuildWaitingForServiceOverlay(world, root);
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
    accept.GetComponentInChildren<uikit::Text>(true)->GetGameObject().AddComponent<TextBinding>().propertyName
        = "ActionLabel";
    auto& decline = AddButton(
        world, card, "Decline", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {-60, 80}}, "", Palette::Paper, "Dismiss");
    decline.GetComponentInChildren<uikit::Text>(true)->GetGameObject().AddComponent<TextBinding>().propertyName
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

// The alert card with the time left under the message; loaded when the first countdown alert is asked for.
void BuildCountdownAlertPopup(engine::World& world)
{
    // The popup's view model hides its object as it wakes, and a hidden object's components wait to wake: so the
    // content wakes as a whole, the docking first (docked and reported, left visible), then the view model.
    auto& root = ContentRoot(world, "CountdownAlertPopup");
    root.SetActive(false);
    auto& card = AlertCard(world, root);
    AddBoundLabel(world, card, "TimeLeft", BottomBand(50, 140), "TimeLeft", 40, Palette::Alert);
    Dock(root, PopupsPlacement, true);
    root.AddComponent<CountdownAlertViewModel>();
    root.SetActive(true);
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

// An in-app message template, loaded when its view model is first asked for and kept hidden until it shows.
void BuildInAppMessageTemplate(
    engine::World& world, const char* name, void (*build)(engine::World&, engine::GameObject&))
{
    auto& root = ContentRoot(world, name);
    build(world, root);
    Dock(root, PopupsPlacement, false);
}

// The dynamic board's screen, on the root placement; loaded when its view model is first asked for.
void BuildDynamicGameboard(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::DynamicGameboard);
    BuildDynamicGameboardContent(world, root);
    // The end-of-turn overlay slides up over the board once the player's turn is submitted.
    EndOfTurnOverlayScene::Build(world, root);
    // The first Showdown game's explanation, over the board while it transitions in.
    LobbyOverlayScenes::BuildFirstDMSGameOverlay(world, root);
    Dock(root, RootPlacement, false);
}

// The head-to-head end-of-game screen, on the root placement; loaded when a game over first asks for it.
void BuildEndOfGame(engine::World& world)
{
    auto& root = ContentRoot(world, EndOfGameScene::SceneName);
    EndOfGameScene::BuildContent(world, root);
    Dock(root, RootPlacement, false);
}

// The second version of that screen, chosen by the games manager's feature gate; loaded the same way.
void BuildEndOfGameV2(engine::World& world)
{
    auto& root = ContentRoot(world, EndOfGameSceneV2::SceneName);
    EndOfGameSceneV2::BuildContent(world, root);
    Dock(root, RootPlacement, false);
}

// The classic board's screen, on the root placement; loaded when its view model is first asked for.
void BuildClassicGameboard(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::ClassicGameboard);
    BuildClassicGameboardContent(world, root);
    Dock(root, RootPlacement, false);
}

// The popup confirming an invitation after a turn in the invited friend's game; loaded when first shown and kept
// hidden until pushed.
void BuildInviteSentPopupScene(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::InviteSentPopup);
    ui::BuildInviteSentPopup(world, root);
    Dock(root, PopupsPlacement, false);
}

// The popup of what a rewarded video granted; loaded when the ads manager first opens it and hidden until pushed.
void BuildVideoRewardPopup(engine::World& world)
{
    auto& root = ContentRoot(world, VideoRewardPopupScene::SceneName);
    VideoRewardPopupScene::BuildContent(world, root);
    Dock(root, PopupsPlacement, false);
}

// The piggy bank's purchase popup; loaded when first opened and hidden until pushed.
void BuildPiggyBankIapPopUp(engine::World& world)
{
    auto& root = ContentRoot(world, PiggyBankScenes::PopUpScene);
    PiggyBankScenes::BuildPopUp(world, root);
    Dock(root, PopupsPlacement, false);
}

// The piggy bank's drop-down banner, over whatever screen shows; loaded and activated when the piggy bank reads its
// settings.
void BuildPiggyBankDropDown(engine::World& world)
{
    auto& root = ContentRoot(world, PiggyBankScenes::DropDownScene);
    PiggyBankScenes::BuildDropDown(world, root);
    Dock(root, OverlaysPlacement, true);
}

// The prompt of a Solitaire or Stars event game out of turns, over the board; loaded when first asked for and hidden
// until it shows.
void BuildGameModeEndGamePromptScene(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::GameModeEndGamePrompt);
    ui::BuildGameModeEndGamePrompt(world, root);
    Dock(root, PopupsPlacement, false);
}

// The full-screen reward reveal, over everything but the splash; loaded when the reward flow manager first asks.
void BuildRewardFlow(engine::World& world)
{
    auto& root = ContentRoot(world, RewardFlowScene::SceneName);
    RewardFlowScene::BuildRewardFlowScreen(world, root);
    Dock(root, PopupsPlacement, false);
}

// The prize calendar's daily popup and the overlay of the account-connect rewards; each loaded when first shown and
// hidden until pushed.
void BuildRewardCalendarPopupScene(engine::World& world)
{
    auto& root = ContentRoot(world, RewardCalendarScenes::PopupSceneName);
    RewardCalendarScenes::BuildPopup(world, root);
    Dock(root, PopupsPlacement, false);
}

void BuildIncentiveOverlayScene(engine::World& world)
{
    auto& root = ContentRoot(world, RewardCalendarScenes::IncentiveOverlaySceneName);
    RewardCalendarScenes::BuildIncentiveOverlay(world, root);
    Dock(root, PopupsPlacement, false);
}

// The main store, docked into the root's Store page; loaded once by the storefronts manager when it starts.
void BuildStorefrontScene(engine::World& world)
{
    auto& root = ContentRoot(world, StoreScreenScene::SceneName);
    StoreScreenScene::BuildStorefront(world, root, true);
    auto& source = root.AddComponent<shell::LoadSource>();
    source._placementTag = StoreScreenScene::StorePagePlacement;
    source._stayVisibleOnLoad = true;
}

// The popup store, over the popups' placement; loaded when a store popup is first asked for and hidden until shown.
void BuildStorefrontPopupScene(engine::World& world)
{
    auto& root = ContentRoot(world, StoreScreenScene::PopupSceneName);
    StoreScreenScene::BuildStorefrontPopup(world, root);
    Dock(root, PopupsPlacement, false);
}

// A screen of the earlier store generations, over the popups' placement and hidden until shown; loaded only when
// something asks for its view model by the name the storefronts manager's lookups give.
void BuildEarlierStoreScene(
    engine::World& world, const char* name, void (*build)(engine::World&, engine::GameObject& root))
{
    auto& root = ContentRoot(world, name);
    build(world, root);
    Dock(root, PopupsPlacement, false);
}

void RegisterEarlierStoreScenes(engine::World& world)
{
    using namespace StoreEarlierScenes;
    using Kind = FirstGeneration;
    const std::pair<const char*, void (*)(engine::World&, engine::GameObject&)> scenes[] = {
        {StorefrontSceneName,
            [](engine::World& w, engine::GameObject& r) { BuildStorefront(w, r, Kind::Page, false); }},
        {StorefrontPopupSceneName,
            [](engine::World& w, engine::GameObject& r) { BuildStorefront(w, r, Kind::Popup, false); }},
        {StorefrontListSceneName,
            [](engine::World& w, engine::GameObject& r) { BuildStorefront(w, r, Kind::ListPage, false); }},
        {StorefrontListPopupSceneName,
            [](engine::World& w, engine::GameObject& r) { BuildStorefront(w, r, Kind::ListPopup, false); }},
        {LegacySceneName, [](engine::World& w, engine::GameObject& r) { BuildLegacyStorefront(w, r, false); }},
        {LegacyPopupSceneName, [](engine::World& w, engine::GameObject& r) { BuildLegacyStorefront(w, r, true); }},
        {ShortfallSceneName, [](engine::World& w, engine::GameObject& r) { BuildShortfall(w, r); }},
        {DiamondShortfallSceneName, [](engine::World& w, engine::GameObject& r) { BuildDiamondShortfall(w, r); }},
    };
    for (const auto& [name, build] : scenes)
        world.RegisterScene(name,
            [name = name, build = build](engine::World& w, engine::Scene) { BuildEarlierStoreScene(w, name, build); });
}

// The tabbed store, docked into the root's Store page in place of the live store when its generation is picked; and
// its popup form over the popups' placement.
void BuildTabbedStorefrontScene(engine::World& world)
{
    auto& root = ContentRoot(world, StoreTabbedScenes::SceneName);
    StoreTabbedScenes::BuildTabbedStorefront(world, root, true);
    auto& source = root.AddComponent<shell::LoadSource>();
    source._placementTag = StoreScreenScene::StorePagePlacement;
    source._stayVisibleOnLoad = true;
}

void BuildTabbedStorefrontPopupScene(engine::World& world)
{
    auto& root = ContentRoot(world, StoreTabbedScenes::PopupSceneName);
    StoreTabbedScenes::BuildTabbedStorefrontPopup(world, root);
    Dock(root, PopupsPlacement, false);
}

// An interstitial popup (the plain picture or the store's offer), loaded when the first one is asked for and hidden
// until pushed.
void BuildInterstitialPopupScene(engine::World& world, const char* name, bool store)
{
    auto& root = ContentRoot(world, name);
    StoreScreenScene::BuildInterstitialPopup(world, root, store);
    Dock(root, PopupsPlacement, false);
}

// The Solitaire board's end-of-board celebration, loaded when a board is finished. It has no placement: its own
// camera draws it into the texture that the board shows.
void BuildSolitaireCelebration(engine::World& world)
{
    auto& root = world.CreateGameObject(SolitaireScenes::CelebrationScene);
    SolitaireScenes::BuildCelebration(world, root);
    auto& source = root.AddComponent<shell::LoadSource>();
    source._useSceneCamera = true;
    source._stayVisibleOnLoad = true;
}

// The harvest board's score sheet, with its fertilizer and crop harvests; loaded when first asked for.
void BuildHarvestBoardScene(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::HarvestBoard);
    ui::BuildHarvestBoard(world, root);
    Dock(root, RootPlacement, false);
}

// The Bingo board's score sheet and its celebration, over the board's screen; loaded when a Bingo game first asks.
void BuildBingoScoreSheetScene(engine::World& world)
{
    auto& root = ContentRoot(world, BingoScenes::ScoreSheetScene);
    BuildBingoScoreSheet(world, root);
    Dock(root, RootPlacement, true);
}

void BuildBingoCelebrationScene(engine::World& world)
{
    auto& root = ContentRoot(world, BingoScenes::CelebrationScene);
    BuildBingoCelebration(world, root);
    Dock(root, OverlaysPlacement, true);
}

// The board's gameplay popups over the screens, loaded when the first of their events is raised.
void BuildGameplayPopups(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::GameplayPopups);
    BuildGameplayPopupsContent(world, root);
    Dock(root, OverlaysPlacement, true);
}

// The scripted first game's board, on the root placement; loaded ahead for a new player, else on first use.
void BuildTutorialGameboard(engine::World& world)
{
    auto& root = ContentRoot(world, SceneNames::TutorialGameboard);
    BuildTutorialBoardContent(world, root);
    Dock(root, RootPlacement, false);
}

// The first tutorial's resume popup, loaded when the board asks for it.
void BuildTutorialResumePopUp(engine::World& world)
{
    auto& root = ContentRoot(world, TutorialResumePopUpViewModel::SceneName);
    BuildTutorialResumePopUpContent(world, root);
    Dock(root, OverlaysPlacement, false);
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

// The banner's room at the top of the root screen, over the screens; loaded by the first screen that shows a banner.
void BuildBannerAd(engine::World& world)
{
    auto& root = ContentRoot(world, BannerAdScene::SceneName);
    BannerAdScene::BuildContent(world, root);
    Dock(root, OverlaysPlacement, true);
}

// The store's result popups: the thanks popup listens for credited purchases from start-up; the failed and cancelled
// purchase popups and the bundle popup load when first asked for. Each hides until it is pushed.
void BuildPurchaseThanksPopup(engine::World& world)
{
    auto& root = ContentRoot(world, PurchaseResultScenes::ThanksSceneName);
    PurchaseResultScenes::BuildThanksPopup(world, root);
    Dock(root, PopupsPlacement, true);
}

void BuildTransactionPopups(engine::World& world)
{
    auto& root = ContentRoot(world, PurchaseResultScenes::TransactionSceneName);
    auto& failed = PurchaseResultScenes::BuildTransactionFailedPopup(world, root);
    auto& cancelled = PurchaseResultScenes::BuildTransactionCancelledPopup(world, root);
    failed.GetGameObject().SetActive(false);
    cancelled.GetGameObject().SetActive(false);
    Dock(root, PopupsPlacement, true);
}

void BuildBundlePurchasePopupScene(engine::World& world)
{
    auto& root = ContentRoot(world, PurchaseResultScenes::BundleSceneName);
    PurchaseResultScenes::BuildBundlePurchasePopup(world, root);
    Dock(root, PopupsPlacement, false);
}

std::shared_ptr<shell::SceneLoadingOptions> MainScene(const char* name, int importance)
{
    auto entry = std::make_shared<shell::SceneLoadingOptions>();
    entry->sceneName = name;
    entry->loadImportance = importance;
    return entry;
}

// --- The developer ads screen: a canvas of its own, reached by loading the scene by name.

// A status line: the "yes" text while the property is true, the "no" text while it is false.
void AddStatus(engine::World& world, engine::GameObject& parent, const char* name, float y, const char* property,
    const char* yes, const char* no)
{
    auto& row = AddRect(world, parent, name, Centered(640, 56, 0, y));
    auto& ready = AddLabel(world, row, "Yes", Stretch(), yes, 34, Palette::Go);
    BindActive(ready.GetGameObject(), property);
    auto& missing = AddLabel(world, row, "No", Stretch(), no, 34, Palette::Alert);
    BindActive(missing.GetGameObject(), property, true);
}

void BuildAdsTestHarness(engine::World& world)
{
    auto& canvas = AddScreenCanvas(world, "Ads Test Harness Canvas", 200);
    auto& root = AddPanel(world, canvas.GetGameObject(), "Ads Test Harness", Stretch(), Palette::Night).GetGameObject();
    AddLabel(world, root, "Title", TopBand(120, 40), "Ads test harness", 56, Palette::Gold);
    AddStatus(world, root, "Rewarded Status", 420, ui::AdsTestHarnessViewModel::IsIncentivizedAvailableProperty,
        "Rewarded video loaded", "No rewarded video loaded");
    AddStatus(world, root, "Offerwall Status", 350, ui::AdsTestHarnessViewModel::IsOfferwallAvailableProperty,
        "Offer wall loaded", "No offer wall loaded");
    struct Command {
        const char* Name;
        const char* Label;
        const char* Method;
        engine::Color Color;
    };
    const Command commands[] = {
        {"Rewarded", "Show rewarded video", "ShowIncentivizedAd", Palette::Go},
        {"Interstitial", "Show interstitial", "ShowInterstitialAd", Palette::Go},
        {"Interstitials Forever", "Interstitial every second", "ShowInterstitialAdsForever", Palette::Gold},
        {"Load Offerwall", "Load offer wall", "LoadOfferwall", Palette::Paper},
        {"Offerwall", "Show offer wall", "ShowOfferwall", Palette::Go},
        {"Dismiss", "Close", "Dismiss", Palette::Paper},
    };
    float y = 200;
    for (const auto& command : commands) {
        AddButton(world, root, command.Name, Centered(520, 88, 0, y), command.Label, command.Color, command.Method);
        y -= 120;
    }
    root.AddComponent<ui::AdsTestHarnessViewModel>();
}

std::shared_ptr<shell::SceneLoadingOptions> LazyScene(const char* name, std::vector<std::string> viewModels)
{
    auto entry = MainScene(name, 10);
    entry->lazyLoadViewModels = std::move(viewModels);
    return entry;
}

std::shared_ptr<shell::SceneLoadingOptions> GatedScene(const char* name, int importance, const char* gate, bool inverse)
{
    auto entry = MainScene(name, importance);
    entry->featureGateIdentifier = gate;
    entry->inverseFeatureGate = inverse;
    return entry;
}

} // namespace

std::vector<std::shared_ptr<shell::SceneLoadingOptions>> GameScenes::AuthoredSceneList()
{
    return {
        MainScene(SceneNames::Root, 0),
        MainScene(SceneNames::Overlays, 1),
        MainScene(LobbyScenes::MainLobbyScene, 1),
        MainScene(RewardsPageScene::SceneName, 1),
        MainScene(SceneNames::Popups, 2),
        MainScene(SceneNames::SplashScreens, 2),
        MainScene(PurchaseResultScenes::ThanksSceneName, 2),
        LazyScene(SceneNames::PushOptInPopup, {"PushOptInPopupViewModel"}),
        LazyScene(SceneNames::CountdownAlertPopup, {"CountdownAlertViewModel"}),
        // The one board the gameboard service shows: the dynamic board from client 5.6.0 on, the classic one below,
        // in the background after the main scenes; the service waits for its screen when a game opens.
        GatedScene(SceneNames::DynamicGameboard, 3, shell::SceneLoader::DynamicGameboardGate, false),
        GatedScene(SceneNames::ClassicGameboard, 3, shell::SceneLoader::DynamicGameboardGate, true),
        LazyScene(SceneNames::TutorialGameboard, {shell::SceneLoader::TutorialBoardViewModel}),
        LazyScene(TutorialResumePopUpViewModel::SceneName, {"TutorialResumePopUpViewModel"}),
        LazyScene(EndOfGameScene::SceneName, {"PVPGameConsequenceViewModelVeo"}),
        LazyScene(EndOfGameSceneV2::SceneName, {"PVPGameConsequenceViewModelVeoV2"}),
        LazyScene(SceneNames::GameModeEndGamePrompt, {"GameModeEndGamePromptViewModel"}),
        LazyScene(RewardFlowScene::SceneName, {"RewardFlowViewModel"}),
        LazyScene(RewardCalendarScenes::PopupSceneName, {"RewardCalendarPopupViewModel"}),
        LazyScene(RewardCalendarScenes::IncentiveOverlaySceneName, {"IncentiveOverlayViewModel"}),
        LazyScene(SceneNames::InviteSentPopup, {"InviteSentViewModel"}),
        LazyScene(SceneNames::HarvestBoard, {"HarvestScoreSheetViewModel"}),
        LazyScene(SceneNames::GameplayPopups, {"GameplayPopupsViewModel"}),
        LazyScene(SolitaireScenes::CelebrationScene, {"SolitaireEndCelebratoryViewModel"}),
        LazyScene(BingoScenes::ScoreSheetScene, {"BingoScoreSheetViewModel"}),
        LazyScene(BingoScenes::CelebrationScene, {"BingoCelebratoryViewModel"}),
        LazyScene(InAppMessageTemplateScenes::StandardScene, {"InAppMessageStandardTemplateViewModel"}),
        LazyScene(InAppMessageTemplateScenes::ConfirmScene, {"InAppMessageConfirmTemplateViewModel"}),
        LazyScene(SettingsScenes::SceneName, {"SettingsViewModelVeo", "SettingsViewModel"}),
        LazyScene(LobbyScenes::NewGameOverlayScene, {"NewGameOverlayViewModel"}),
        LazyScene(LobbyScenes::RematchListScene, {"RematchListViewModel"}),
        LazyScene(BannerAdScene::SceneName, {"BannerAdViewModel"}),
        LazyScene(VideoRewardPopupScene::SceneName, {"VideoRewardPopupViewmodel"}),
        LazyScene(StoreScreenScene::SceneName, {"StorefrontViewModelVeoV3"}),
        LazyScene(StoreScreenScene::PopupSceneName, {"StorefrontPopupViewModelVeoV3"}),
        LazyScene(StoreEarlierScenes::StorefrontSceneName, {StorefrontsManager::GetStorefrontViewModelClass(false)}),
        LazyScene(StoreEarlierScenes::StorefrontPopupSceneName,
            {StorefrontsManager::GetPopupStorefrontViewModelClass(false)}),
        LazyScene(StoreEarlierScenes::StorefrontListSceneName, {"StorefrontViewModelVeo"}),
        LazyScene(StoreEarlierScenes::StorefrontListPopupSceneName,
            {StorefrontsManager::FirstGenerationPopupStoreViewModelClass}),
        LazyScene(StoreEarlierScenes::LegacySceneName, {StorefrontsManager::GetStorefrontViewModelClass(true)}),
        LazyScene(
            StoreEarlierScenes::LegacyPopupSceneName, {StorefrontsManager::GetPopupStorefrontViewModelClass(true)}),
        LazyScene(
            StoreEarlierScenes::ShortfallSceneName, {StorefrontsManager::GetInsufficientInventoryViewModelClass(true)}),
        LazyScene(StoreEarlierScenes::DiamondShortfallSceneName,
            {StorefrontsManager::GetInsufficientInventoryViewModelClass(false)}),
        LazyScene(StoreScreenScene::InterstitialSceneName, {"InterstitialPopupViewModel"}),
        LazyScene(StoreScreenScene::StoreInterstitialSceneName, {"StoreInterstitialPopupViewModel"}),
        LazyScene(StoreTabbedScenes::SceneName, {"StorefrontViewModelVeoV2"}),
        LazyScene(StoreTabbedScenes::PopupSceneName, {"StorefrontPopupViewModelVeoV2"}),
        LazyScene(PurchaseResultScenes::TransactionSceneName,
            {"TransactionFailedPopupViewModel", "TransactionCancelledPopupViewModel"}),
        LazyScene(PurchaseResultScenes::BundleSceneName, {"BundlePurchasePopupViewModel"}),
        LazyScene(PiggyBankScenes::PopUpScene, {"PiggyBankIapPopUpViewModel"}),
        LazyScene(PiggyBankScenes::DropDownScene, {"PiggyBankDropDownViewModel"}),
    };
}

std::vector<std::string> GameScenes::Names()
{
    std::vector<std::string> names {SceneNames::StartSceneSelector, SceneNames::Start, SceneNames::Shell};
    for (const auto& entry : AuthoredSceneList())
        names.push_back(entry->sceneName);
    names.push_back(LoginViewModelVeo::GetLoginScreenName());
    names.push_back(LoginViewModel::LoginSceneName);
    return names;
}

void GameScenes::Register(engine::World& world)
{
    world.RegisterScene(
        SceneNames::StartSceneSelector, [](engine::World& w, engine::Scene) { BuildStartSceneSelector(w); });
    world.RegisterScene(SceneNames::Start, [](engine::World& w, engine::Scene) { BuildStart(w); });
    world.RegisterScene(SceneNames::Shell, [](engine::World& w, engine::Scene) { BuildShell(w); });
    world.RegisterScene(SceneNames::Root, [](engine::World& w, engine::Scene) { BuildRoot(w); });
    world.RegisterScene(SceneNames::Overlays, [](engine::World& w, engine::Scene) { BuildOverlays(w); });
    world.RegisterScene(SceneNames::Popups, [](engine::World& w, engine::Scene) { BuildPopups(w); });
    world.RegisterScene(SceneNames::SplashScreens, [](engine::World& w, engine::Scene) { BuildSplashScreens(w); });
    world.RegisterScene(SceneNames::PushOptInPopup, [](engine::World& w, engine::Scene) { BuildPushOptInPopup(w); });
    world.RegisterScene(
        SceneNames::CountdownAlertPopup, [](engine::World& w, engine::Scene) { BuildCountdownAlertPopup(w); });
    world.RegisterScene(
        SceneNames::DynamicGameboard, [](engine::World& w, engine::Scene) { BuildDynamicGameboard(w); });
    world.RegisterScene(
        SceneNames::ClassicGameboard, [](engine::World& w, engine::Scene) { BuildClassicGameboard(w); });
    world.RegisterScene(
        SceneNames::TutorialGameboard, [](engine::World& w, engine::Scene) { BuildTutorialGameboard(w); });
    world.RegisterScene(
        TutorialResumePopUpViewModel::SceneName, [](engine::World& w, engine::Scene) { BuildTutorialResumePopUp(w); });
    world.RegisterScene(EndOfGameScene::SceneName, [](engine::World& w, engine::Scene) { BuildEndOfGame(w); });
    world.RegisterScene(EndOfGameSceneV2::SceneName, [](engine::World& w, engine::Scene) { BuildEndOfGameV2(w); });
    world.RegisterScene(
        SceneNames::GameModeEndGamePrompt, [](engine::World& w, engine::Scene) { BuildGameModeEndGamePromptScene(w); });
    world.RegisterScene(RewardFlowScene::SceneName, [](engine::World& w, engine::Scene) { BuildRewardFlow(w); });
    world.RegisterScene(RewardCalendarScenes::PopupSceneName,
        [](engine::World& w, engine::Scene) { BuildRewardCalendarPopupScene(w); });
    world.RegisterScene(RewardCalendarScenes::IncentiveOverlaySceneName,
        [](engine::World& w, engine::Scene) { BuildIncentiveOverlayScene(w); });
    world.RegisterScene(
        RewardsPageScene::SceneName, [](engine::World& w, engine::Scene) { RewardsPageScene::BuildScene(w); });
    world.RegisterScene(
        SceneNames::InviteSentPopup, [](engine::World& w, engine::Scene) { BuildInviteSentPopupScene(w); });
    world.RegisterScene(SceneNames::HarvestBoard, [](engine::World& w, engine::Scene) { BuildHarvestBoardScene(w); });
    world.RegisterScene(SceneNames::GameplayPopups, [](engine::World& w, engine::Scene) { BuildGameplayPopups(w); });
    world.RegisterScene(
        SolitaireScenes::CelebrationScene, [](engine::World& w, engine::Scene) { BuildSolitaireCelebration(w); });
    world.RegisterScene(
        BingoScenes::ScoreSheetScene, [](engine::World& w, engine::Scene) { BuildBingoScoreSheetScene(w); });
    world.RegisterScene(
        BingoScenes::CelebrationScene, [](engine::World& w, engine::Scene) { BuildBingoCelebrationScene(w); });
    world.RegisterScene(InAppMessageTemplateScenes::StandardScene, [](engine::World& w, engine::Scene) {
        BuildInAppMessageTemplate(
            w, InAppMessageTemplateScenes::StandardScene, &InAppMessageTemplateScenes::BuildStandard);
    });
    world.RegisterScene(InAppMessageTemplateScenes::ConfirmScene, [](engine::World& w, engine::Scene) {
        BuildInAppMessageTemplate(
            w, InAppMessageTemplateScenes::ConfirmScene, &InAppMessageTemplateScenes::BuildConfirm);
    });
    world.RegisterScene(BannerAdScene::SceneName, [](engine::World& w, engine::Scene) { BuildBannerAd(w); });
    world.RegisterScene(
        VideoRewardPopupScene::SceneName, [](engine::World& w, engine::Scene) { BuildVideoRewardPopup(w); });
    world.RegisterScene(StoreScreenScene::SceneName, [](engine::World& w, engine::Scene) { BuildStorefrontScene(w); });
    world.RegisterScene(
        StoreScreenScene::PopupSceneName, [](engine::World& w, engine::Scene) { BuildStorefrontPopupScene(w); });
    // Store popup requests load the popup store and show their storefront in it.
    StorefrontPopupPresenter::Register();
    RegisterEarlierStoreScenes(world);
    world.RegisterScene(
        StoreTabbedScenes::SceneName, [](engine::World& w, engine::Scene) { BuildTabbedStorefrontScene(w); });
    world.RegisterScene(
        StoreTabbedScenes::PopupSceneName, [](engine::World& w, engine::Scene) { BuildTabbedStorefrontPopupScene(w); });
    world.RegisterScene(StoreScreenScene::InterstitialSceneName, [](engine::World& w, engine::Scene) {
        BuildInterstitialPopupScene(w, StoreScreenScene::InterstitialSceneName, false);
    });
    world.RegisterScene(StoreScreenScene::StoreInterstitialSceneName, [](engine::World& w, engine::Scene) {
        BuildInterstitialPopupScene(w, StoreScreenScene::StoreInterstitialSceneName, true);
    });
    // Interstitial popup requests go to the store's offer or the plain picture by their payload.
    InterstitialPopupPresenter::Register();
    world.RegisterScene(
        PurchaseResultScenes::ThanksSceneName, [](engine::World& w, engine::Scene) { BuildPurchaseThanksPopup(w); });
    world.RegisterScene(
        PurchaseResultScenes::TransactionSceneName, [](engine::World& w, engine::Scene) { BuildTransactionPopups(w); });
    world.RegisterScene(PurchaseResultScenes::BundleSceneName,
        [](engine::World& w, engine::Scene) { BuildBundlePurchasePopupScene(w); });
    PurchaseResultScenes::RegisterPopups();
    world.RegisterScene(
        PiggyBankScenes::PopUpScene, [](engine::World& w, engine::Scene) { BuildPiggyBankIapPopUp(w); });
    world.RegisterScene(
        PiggyBankScenes::DropDownScene, [](engine::World& w, engine::Scene) { BuildPiggyBankDropDown(w); });
#if RUVO_DEVELOPER
    world.RegisterScene(SceneNames::AdsTestHarness, [](engine::World& w, engine::Scene) { BuildAdsTestHarness(w); });
#endif
    LoginScenes::Register(world);
    SettingsScenes::Register(world);
    LobbyScenes::Register(world);
}

void GameScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(ApplicationRootViewModelVeo)))
        ApplicationRootViewModelVeo::Register(registry);
    RegisterRootBarTypes(registry);
    if (!registry.Find(typeid(InAppMessageTemplateViewModel))) {
        InAppMessageTemplateViewModel::Register(registry);
        InAppMessageStandardTemplateViewModel::Register(registry);
        InAppMessageConfirmTemplateViewModel::Register(registry);
    }
    if (!registry.Find(typeid(NotLoggedInCurtainViewModel))) {
        NotLoggedInCurtainViewModel::Register(registry);
        BackgroundViewModel::Register(registry);
        PagePipViewModel::Register(registry);
        MenuOverlayViewModel::Register(registry);
        ExpandingMenuViewModel::Register(registry);
        DismissMenuScript::Register(registry);
        ApplicationRootViewModel::Register(registry);
    }
    BannerAdScene::RegisterTypes(registry);
    VideoRewardPopupScene::RegisterTypes(registry);
    PurchaseResultScenes::RegisterTypes(registry);
    PiggyBankScenes::RegisterTypes(registry);
#if RUVO_DEVELOPER
    if (!registry.Find(typeid(AdsTestHarnessViewModel)))
        AdsTestHarnessViewModel::Register(registry);
#endif
    if (!registry.Find(typeid(DynamicGameboardViewModel)))
        DynamicGameboardViewModel::Register(registry);
    RegisterClassicGameboardTypes(registry);
    PresentationTypes::Register(registry);
    if (!registry.Find(typeid(TutorialNewGameboardViewModelVeo)))
        TutorialNewGameboardViewModelVeo::Register(registry);
    TutorialSubmitToolViewModel::Register(registry);
    InviteSentViewModel::Register(registry);
    RegisterPlayControlsTypes(registry);
    RegisterGameboardLookTypes(registry);
    TutorialOpponentDazuRollsViewModel::Register(registry);
    TutorialResumePopUpViewModel::Register(registry);
    TutorialThemingViewModel::Register(registry);
    TutorialUpperBonusTipViewModel::Register(registry);
    TutorialSpeechBubbleVeoViewModel::Register(registry);
    RegisterStarsBoardTypes(registry);
    if (!registry.Find(typeid(PVPGameConsequenceViewModelVeo))) {
        PVPGameConsequenceViewModelVeo::Register(registry);
    }
    if (!registry.Find(typeid(EOGRewardViewModelVeo)))
        EOGRewardViewModelVeo::Register(registry);
    EndOfGameSceneV2::RegisterTypes(registry);
    EndOfGameRewardCardTemplates::RegisterTypes(registry);
    EndOfTurnPromoCardTemplates::RegisterTypes(registry);
    EndOfTurnOverlayScene::RegisterTypes(registry);
    RegisterGameboardExtrasTypes(registry);
    TutorialMenuButtonViewModelVeo::Register(registry);
    TutorialMenuViewModelVeo::Register(registry);
    TutorialMenuItemViewModelVeo::Register(registry);
    SolitaireScenes::RegisterTypes(registry);
    RegisterHarvestBoardTypes(registry);
    BingoScenes::RegisterTypes(registry);
    PuzzleScenes::RegisterTypes(registry);
    LoginScenes::RegisterTypes(registry);
    SettingsScenes::RegisterTypes(registry);
    LobbyScenes::RegisterTypes(registry);
    RewardFlowScene::RegisterTypes(registry);
    RewardAnimationTypes::Register(registry);
    StoreScreenScene::RegisterTypes(registry);
    StoreEarlierScenes::RegisterTypes(registry);
    StoreTabbedScenes::RegisterTypes(registry);
    RewardsPageScene::RegisterTypes(registry);
    RewardCalendarScenes::RegisterTypes(registry);
    UXV5AnalyticsEventComponent::Register(registry);
}

} // namespace ruvo::ui::scenes
