/*
 * Builds the lobby's screens as object trees in code: the main lobby, the new-game overlay, the
 * rematch list, and the card and entry templates their lists use. Register ties each scene name to
 * its builder, so loading a scene runs the builder with docking on. The builders lay out panels
 * and labels and attach bindings that name view-model properties and commands as strings; a
 * property or command renamed in a view model has to be renamed here too. List contents come from
 * a CollectionBinding, which is given a list property and one template built under a parent that
 * is then switched off.
 */
#include "features/lobby/LobbyScenes.h"

#include "features/economy/piggybank/PiggyBankScenes.h"
#include "features/economy/piggybank/PiggyBankViewModels.h"
#include "features/lobby/GameCellCollectionViewModel.h"
#include "features/lobby/GameCellViewModelVeo.h"
#include "features/lobby/GameEditDrag.h"
#include "features/lobby/MainLobbyBackground.h"
#include "features/lobby/MainLobbyViewModel.h"
#include "features/lobby/NewGameOverlayViewModel.h"
#include "features/lobby/RematchListViewModel.h"
#include "features/lobby/StartGamesViewModel.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/OnboardingStepHighlight.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/shell/SceneDocking.h"
#include "ui/widgets/LoopingMotion.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color DieWhite {0.99f, 0.99f, 0.97f, 1};
constexpr engine::Color Shadow {0, 0, 0, 0.35f};
// The card lists do not control the height of their children, so a card keeps this height there.
// Two cards and the spacing take 104 + 10 + 104 = 218 of the 240 units a 290-high section leaves
// under its title.
constexpr float CardHeight = 104;
constexpr int NewGameOverlaySortingOrder = 50;

} // namespace

// Builds the card in layers, later children drawing over earlier ones: the edit buttons at the
// back, the content that slides over them, and the loading cover on top. Texts and visibility are
// bound by property name, so the card shows nothing of a particular game until its view model is
// given one.
engine::GameObject& LobbyScenes::BuildTurnCard(
    engine::World& world, engine::GameObject& parent, const std::string& name)
{
    auto& card = AddPanel(world, parent, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CardHeight}}, Palette::Paper)
                     .GetGameObject();
    // The slide that uncovers the forfeit and decline buttons behind the content.
    auto& behind = AddRect(world, card, "EditButtons", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {220, 0}});
    BindActive(behind, "ShowForFeitOrDeclineButton");
    // Forfeit and decline fill the same area and are bound to the same property, this one inverted
    // by the last argument, so exactly one of them is switched on: decline for a challenge,
    // forfeit otherwise.
    auto& forfeit = AddButton(world, behind, "ForfeitButton", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "Forfeit",
        Palette::Alert, "Forfeit");
    BindActive(forfeit, "IsChallengedGame", true);
    auto& decline = AddButton(world, behind, "DeclineButton", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "Decline",
        Palette::Alert, "Decline");
    BindActive(decline, "IsChallengedGame");

    auto& content = AddPanel(world, card, "Content", Stretch(), Palette::White).GetGameObject();
    // The drag component sits on the card, which stays in place, and moves only the content panel
    // through this handle.
    auto& drag = card.AddComponent<GameEditDrag>();
    drag.toScroll = engine::Handle<uikit::RectTransform>(content.GetComponent<uikit::RectTransform>());
    // Equal to the width of the EditButtons area, so a full slide to the left uncovers exactly the
    // button. Change the two numbers together.
    drag.slideX = -220;
    drag.defaultX = 0;
    auto& avatar
        = AddPanel(world, content, "Avatar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72}}, Palette::Sky)
              .GetGameObject();
    // The opponent's picture in the vanity frame, with the level badge and the family emblem.
    avatar.AddComponent<AvatarViewModelVeo>().AvatarPrefab = AvatarTemplates::AvatarPrefab();
    BindActive(avatar, "IsNonWageringPvP");
    // The avatar takes 16 to 88 from the left edge, so the text starts at 104. The width of -104
    // takes the same amount off the anchored span, which makes the text end at 62% of the card and
    // leaves the rest to the time and the buttons.
    AddBoundLabel(world, content, "OpponentName", {{0, 0.5f}, {0.62f, 1}, {0, 0.5f}, {104, -2}, {-104, -4}},
        "OpponentName", 30, Palette::Ink, uikit::TextAnchor::MiddleLeft);
    // Shares its place with the game-over summary below. Both follow IsGameOver, one of them
    // inverted, so the two lines never overlap.
    auto& lastMove = AddBoundLabel(world, content, "LastMove", {{0, 0}, {0.62f, 0.5f}, {0, 0.5f}, {104, 2}, {-104, -4}},
        "LocalizedTurnString", 20, Palette::Sky, uikit::TextAnchor::MiddleLeft);
    BindActive(lastMove.GetGameObject(), "IsGameOver", true);
    auto& result
        = AddBoundLabel(world, content, "GameOverSummary", {{0, 0}, {0.62f, 0.5f}, {0, 0.5f}, {104, 2}, {-104, -4}},
            "GameOverSummary", 22, Palette::Alert, uikit::TextAnchor::MiddleLeft);
    BindActive(result.GetGameObject(), "IsGameOver");
    auto& since
        = AddBoundLabel(world, content, "LastTurnTime", {{0.62f, 0.5f}, {1, 1}, {1, 0.5f}, {-16, -2}, {-32, -4}},
            "LastTurnTime", 20, Palette::Ink, uikit::TextAnchor::MiddleRight);
    BindActive(since.GetGameObject(), "ShowTimer");

    // Put together from a panel instead of with AddButton because its caption is bound to
    // PvpActionText, not fixed. That is why the raycast target and the tap binding are set by
    // hand.
    auto& action
        = AddPanel(world, content, "ActionButton", {{1, 0}, {1, 0.5f}, {1, 0.5f}, {-16, 4}, {150, -10}}, Palette::Go)
              .GetGameObject();
    AddBoundLabel(world, action, "Label", Stretch(), "PvpActionText", 24, Palette::White);
    action.GetComponent<uikit::Image>()->RaycastTarget = true;
    action.AddComponent<TapBinding>().methodName = "OpenGame";
    BindActive(action, "IsYourTurnOrLocalOrGameOver");
    // The action button, the nudge button and the waiting label occupy the same rectangle, each
    // under a flag of its own. Nothing here makes them exclusive; which one shows is decided by
    // the view model's three properties.
    auto& nudge = AddButton(world, content, "NudgeButton", {{1, 0}, {1, 0.5f}, {1, 0.5f}, {-16, 4}, {150, -10}},
        "Nudge", Palette::Gold, "NudgeUser");
    BindActive(nudge, "ShowNudge");
    auto& waiting = AddLabel(
        world, content, "Waiting", {{1, 0}, {1, 0.5f}, {1, 0.5f}, {-16, 4}, {150, -10}}, "Waiting", 22, Palette::Ink);
    BindActive(waiting.GetGameObject(), "ShowWaiting");
    // A child of the card and not of the content, so it covers the whole card and stays put while
    // the content is slid aside.
    auto& busy = AddPanel(world, card, "Loading", Stretch(), {1, 1, 1, 0.6f}).GetGameObject();
    BindActive(busy, "IsLoading");

    // On the card's root, so that the content, the edit buttons and the loading cover all have the
    // same view model above them.
    card.AddComponent<GameCellViewModelVeo>();
    return card;
}

namespace {

// A titled list of turn cards bound to one of the turns module's lists.
void AddCardList(engine::World& world, engine::GameObject& module, engine::GameObject& templates, const char* name,
    const char* title, const char* listProperty, float top, float height)
{
    // The top is measured downwards from the module's upper edge, hence the minus sign. The width
    // of -40 around a centred pivot leaves a margin of 20 on each side.
    auto& section = AddRect(world, module, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-40, height}});
    AddLabel(world, section, "Title", TopBand(44), title, 30, Palette::Paper, uikit::TextAnchor::MiddleLeft);
    // Starts 50 below the section's top, to clear the 44-high title band, and is 50 shorter than
    // the section, so its lower edge meets the section's: a height of 290 gives 240 for cards.
    auto& content = AddRect(world, section, "Cards", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -50}, {0, -50}});
    auto& layout = content.AddComponent<uikit::VerticalLayoutGroup>();
    // The group stretches the cards to the list's width but leaves their height alone, so the
    // template decides how tall an item is.
    layout.Spacing = 10;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = listProperty;
    // The template is built once, under the caller's templates object, and named after the
    // section, for example YourTurnCard. The caller has to switch that object off, or the template
    // itself would show as a card without a game.
    binding.itemPrefab
        = engine::Handle<engine::GameObject>(&LobbyScenes::BuildTurnCard(world, templates, std::string(name) + "Card"));
}

void AddHighlight(engine::GameObject& target, OnboardingPhase phase, int step)
{
    // The steps of each onboarding phase have their own enum, so the component keeps the step as a
    // plain int next to the phase. The number means something only together with that phase, and
    // callers have to cast from the enum that belongs to it.
    auto& highlight = target.AddComponent<OnboardingStepHighlight>();
    highlight.Phase = phase;
    highlight.StepInt = step;
}

} // namespace

// Builds from back to front, since siblings created later draw over earlier ones. The lobby view
// model comes last because it is given handles to parts made on the way: the sale particles, the
// turns module and the two scalers.
engine::GameObject& LobbyScenes::BuildMainLobby(engine::World& world, bool dock)
{
    auto& root = world.CreateGameObject(MainLobbyScene);
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});

    // The backdrop, on a canvas of its own so that it can stop drawing behind an opaque screen.
    auto& backdrop = AddPanel(world, root, "MainLobbyBackground", Stretch(), Palette::White);
    backdrop.SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "MainLobbyBackground"));
    backdrop.GetGameObject().AddComponent<uikit::Canvas>();
    backdrop.GetGameObject().AddComponent<MainLobbyBackground>();

    // The dice above the new-game button, with their shadow.
    auto& shadow = AddPanel(world, root, "DazuShadow", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -190}, {520, 26}}, Shadow);
    auto& shadowScaler = shadow.GetGameObject().AddComponent<ScaleUpDown>();
    auto& dice = AddRect(world, root, "Dazu", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {540, 110}});
    // Five faces centred on the middle one: the offsets run from -216 to 216 in steps of 108, so
    // faces 92 wide have gaps of 16. The row spans 524 of the 540 units of its parent. The numbers
    // shown are 2 to 6.
    for (int die = 0; die < 5; ++die) {
        auto& face
            = AddPanel(world, dice, "Die" + std::to_string(die + 1), Centered(92, 92, (die - 2) * 108.0f, 0), DieWhite)
                  .GetGameObject();
        AddLabel(world, face, "Pips", Stretch(), std::to_string(die + 2), 52, Palette::Ink);
    }
    auto& diceScaler = dice.AddComponent<ScaleUpDown>();

    auto& newGame
        = AddPanel(world, root, "NewGameButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -236}, {460, 96}}, Palette::Go)
              .GetGameObject();
    // Inverted: the button is active while ShouldHideNewGameButton is false. The binding is on the
    // outer object, outside the StartGames panel that carries its own view model.
    BindActive(newGame, "ShouldHideNewGameButton", true);
    // The start-games view takes the button's presses: the new-game overlay, or the onboarding's bot game.
    auto& startGames = AddPanel(world, newGame, "StartGames", Stretch(), {0, 0, 0, 0});
    startGames.RaycastTarget = true;
    startGames.GetGameObject().AddComponent<TapBinding>().methodName = "StartGame";
    AddLabel(world, startGames.GetGameObject(), "Label", Stretch(), "New Game", 44, Palette::White);
    startGames.GetGameObject().AddComponent<StartGamesViewModel>();
    // On the outer button and not on the StartGames panel, so the highlighted object is the
    // visible button.
    AddHighlight(
        newGame, OnboardingPhase::TaskListNewGame, static_cast<int>(TaskListNewGameOnboardingStep::NewGameButton));
    // The button covers 236 to 332 from the top, so the hint sits 12 below it.
    auto& pointer = AddLabel(world, root, "NewGameOnboardingPointer",
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -344}, {600, 50}}, "Tap here to start a new game", 30, Palette::Gold);
    BindActive(pointer.GetGameObject(), "NewGameOnboardingVLV2PointerActive");

    auto& sort
        = AddPanel(world, root, "TurnCardSortButton", {{1, 1}, {1, 1}, {1, 1}, {-20, -404}, {250, 56}}, Palette::Paper)
              .GetGameObject();
    AddBoundLabel(world, sort, "Label", Stretch(), "TurnCardSortText", 26, Palette::Ink);
    BindActive(sort, "ShowTurnCardSortButton");

    // The turn cards, shown while the onboarding lets them show.
    auto& cards = AddRect(world, root, "TurnCards", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -470}});
    BindActive(cards, "ShouldShowTurnsModuleCards");
    AddHighlight(cards, OnboardingPhase::CoreLoop, static_cast<int>(CoreLoopOnboardingStep::PallosWaitForPalloTurn));
    auto& module = AddRect(world, cards, "TurnsModule", Stretch());
    // The module has its own view model for the two lists, one level below the object whose
    // visibility is bound. The lobby's view model gets a handle to it further down.
    auto& turns = module.AddComponent<TurnsModuleViewModel>();
    auto& templates = AddRect(world, module, "Templates", Stretch());
    // The two sections have fixed places: the first covers 0 to 290 and the second starts at 300.
    // A change of one height means moving the other section as well.
    AddCardList(world, module, templates, "YourTurn", "Your turn", "YourActiveRegularPvpGames", 0, 290);
    AddCardList(world, module, templates, "TheirTurn", "Their turn", "TheirTurnRegularPvpGamesWithoutNudge", 300, 290);
    // Done after both lists have taken their handles. Only the parent is switched off; the
    // templates keep their own active state, yet neither is drawn or laid out in the lobby.
    templates.SetActive(false);

    // What the core-loop onboarding shows instead of the cards.
    auto& recommended
        = AddPanel(world, root, "RecommendedGames", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 240}}, Palette::Paper)
              .GetGameObject();
    AddLabel(world, recommended, "Title", TopBand(60, 10), "Recommended games", 34, Palette::Ink);
    BindActive(recommended, "ShouldShowRecommendedGamesCards");
    auto& marquee
        = AddPanel(world, root, "OnboardingMarquee", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -480}, {-80, 120}}, Palette::Gold)
              .GetGameObject();
    AddLabel(world, marquee, "Text", Stretch(), "Welcome to Ruvo!", 36, Palette::Ink);
    BindActive(marquee, "ShowOnboardingMarquee");

    // The entry points beside the dice: the store sale and the family on the left, the prize pass and the maze on
    // the right; each shows while its property holds.
    const auto corner = [&](const char* name, float x, float y, engine::Color color, const char* command,
                            const char* shownBy) -> engine::GameObject& {
        // The sign of x picks the edge. A negative x anchors the tile to the right, so -20 leaves
        // a margin of 20 there; zero or more anchors it to the left. Anchor and pivot use the same
        // side, so the margin is measured from the tile's nearer edge.
        const float side = x < 0 ? 1.0f : 0.0f;
        auto& entry
            = AddPanel(world, root, name, {{side, 1}, {side, 1}, {side, 1}, {x, y}, {130, 130}}, color).GetGameObject();
        entry.GetComponent<uikit::Image>()->RaycastTarget = true;
        entry.AddComponent<TapBinding>().methodName = command;
        BindActive(entry, shownBy);
        return entry;
    };
    auto& sale
        = corner("StoreSaleEntryPoint", 20, -175, Palette::Gold, "TappedOnSaleStoreEntry", "EnableStoreSaleEntryPoint");
    AddLabel(world, sale, "Title", TopBand(40, 30), "SALE", 30, Palette::Alert);
    auto& icon = AddPanel(world, sale, "Icon", Centered(70, 40, 0, -6), Palette::White);
    icon.GetGameObject().AddComponent<ImageBinding>().propertyName = "StoreSaleEntrySprite";
    // The view model is handed this parent, not the single particle objects, so whatever is to
    // play with the sale has to be placed beneath it.
    auto& particles = AddRect(world, sale, "Particles", Stretch());
    for (int choice = 1; choice <= 2; ++choice)
        AddRect(world, particles, "Particle" + std::to_string(choice), Stretch());
    auto& remaining
        = AddBoundLabel(world, sale, "TimeRemaining", BottomBand(36, 4), "StoreSaleTimeRemaining", 22, Palette::Ink);
    BindActive(remaining.GetGameObject(), "StoreSaleIsTimed");
    auto& tag = AddPanel(world, sale, "Tag", TopBand(30), Palette::Alert).GetGameObject();
    AddBoundLabel(world, tag, "Text", Stretch(), "StoreSaleEntryPointTagText", 22, Palette::White);
    BindActive(tag, "EnableStoreSaleEntryPointTag");
    // The piggy bank's tile takes the sale's corner while it shows (the sale hides then).
    PiggyBankScenes::BuildSaleEntry(world, root);
    auto& family = corner("FamilyEntryPoint", 20, -320, Palette::Sky, "OnOpenFamily", "EnableFamiliesEntryPoint");
    AddLabel(world, family, "Title", Stretch(), "Family", 30, Palette::White);
    auto& pass = corner("PrizePassEntryPoint", -20, -175, Palette::Sky, "OnOpenPrizePass", "EnablePrizePassEntryPoint");
    AddLabel(world, pass, "Title", TopBand(50, 10), "Prize Pass", 22, Palette::White);
    // The locked and claim labels lie in the same band at the bottom of the tile, under separate
    // flags, so they read properly only while at most one of the two properties is true.
    auto& locked = AddLabel(world, pass, "Locked", BottomBand(50, 10), "Locked", 24, Palette::Paper);
    BindActive(locked.GetGameObject(), "IsPrizePassLocked");
    auto& claim = AddLabel(world, pass, "Claim", BottomBand(50, 10), "Claim!", 26, Palette::Gold);
    BindActive(claim.GetGameObject(), "CanClaimPrizePassRewards");
    // Sits to the left of the prize pass: that tile takes 20 to 150 from the right edge, and this
    // one starts at 170.
    auto& maze = AddPanel(
        world, root, "MazeEntryPoint", {{1, 1}, {1, 1}, {1, 1}, {-170, -175}, {130, 130}}, {0.55f, 0.75f, 0.95f, 1})
                     .GetGameObject();
    maze.GetComponent<uikit::Image>()->RaycastTarget = true;
    maze.AddComponent<TapBinding>().methodName = "StartMaze";
    AddLabel(world, maze, "Title", Stretch(), "Maze", 30, Palette::Ink);
    maze.SetActive(false);

    // On the root, above every binding of the lobby. The handles below can be filled in only now
    // that the objects they point to exist.
    auto& lobby = root.AddComponent<MainLobbyViewModel>();
    lobby.storeSaleParticlesRoot = engine::Handle<engine::GameObject>(&particles);
    lobby.turnsModuleViewModel = engine::Handle<TurnsModuleViewModel>(&turns);
    lobby.dazuScaler = engine::Handle<ScaleUpDown>(&diceScaler);
    lobby.dazuShadowScaler = engine::Handle<ScaleUpDown>(&shadowScaler);
    lobby.subscribeToParentTransitions = true;

    // Loading through the registered scene asks for docking. A caller that passes false gets the
    // same tree without a load source, and so without a placement.
    if (dock) {
        auto& source = root.AddComponent<shell::LoadSource>();
        source._placementTag = MainLobbyPlacement;
        source._stayVisibleOnLoad = true;
    }
    return root;
}

// Builds a dimmed full-screen layer with a card of game modes on it. The buttons only name
// commands, and all of these are meant for the view model added to the root at the end.
engine::GameObject& LobbyScenes::BuildNewGameOverlay(engine::World& world, bool dock)
{
    auto& root = world.CreateGameObject(NewGameOverlayScene);
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // A canvas of its own above the root screen, which stays on beneath an isolated view.
    auto& canvas = root.AddComponent<uikit::Canvas>();
    // A canvas nested in another one takes its place in the drawing order from its parent unless
    // it overrides the sorting, so the order set below depends on this flag.
    canvas.OverrideSorting = true;
    canvas.SortingOrder = NewGameOverlaySortingOrder;
    // As a raycast target the scrim takes the presses beside the card, which would otherwise reach
    // the screen beneath. It has no tap binding, so pressing it does not close the overlay.
    AddPanel(world, root, "Scrim", Stretch(), {0, 0, 0, 0.55f}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(860, 1040, 0, -40), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", TopBand(120, 10), "New Game", 56, Palette::Ink);
    AddButton(world, card, "CloseButton", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90}}, "X", {0.85f, 0.85f, 0.82f, 1},
        "Dismiss");

    // The entries, top to bottom.
    const auto entry = [&](const char* name, const char* label, engine::Color color, const char* command, float y) {
        // The offset y is the distance from the card's top to the button's top. Buttons 120 high
        // in steps of 140 leave gaps of 20, and the last one runs from 860 to 980 on a card 1040
        // high. The pointer lets callers hang covers on a button; the others ignore it.
        return &AddButton(
            world, card, name, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {720, 120}}, label, color, command);
    };
    auto* smart = entry("SmartMatchButton", "Smart Match", Palette::Go, "CreateSmartMatch", -160);
    // Reaches 8 units beyond the button on each side, since the 16 is shared between both edges.
    // As a child it is drawn over the button and its caption, so it has to stay translucent.
    auto& smartHighlight = AddPanel(
        world, *smart, "Highlight", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {16, 16}}, {0.98f, 0.76f, 0.20f, 0.45f});
    BindActive(smartHighlight.GetGameObject(), "ShouldHighlightSmartMatch");
    entry("PlayWithPallosButton", "Play with Pallos", Palette::Sky, "OnClickPlayWithPallos", -300);
    entry("PassAndPlayButton", "Pass and Play", Palette::Sky, "CreateLocalGame", -440);
    auto* highRollers = entry("HighRollersButton", "High Rollers", Palette::Gold, "ShowHighRollers", -580);
    auto& blocked = AddPanel(world, *highRollers, "Locked", Stretch(), {0.4f, 0.4f, 0.4f, 0.7f});
    blocked.RaycastTarget = true;
    BindActive(blocked.GetGameObject(), "ShouldBlockHighRollersButton");
    entry("TournamentsButton", "Tournaments", {0.55f, 0.75f, 0.95f, 1}, "OnClickTournaments", -720);
    auto* showdown = entry("ShowdownButton", "", Palette::Alert, "OnClickDMS", -860);
    // AddButton makes a fixed caption, so the button is created with an empty one and the binding
    // is added to its text object afterwards. This relies on AddButton creating a Text below the
    // button, as the result is used without a check; passing true includes inactive children in
    // the search.
    showdown->GetComponentInChildren<uikit::Text>(true)->GetGameObject().AddComponent<TextBinding>().propertyName
        = "DMSText";
    auto& locked = AddPanel(world, *showdown, "ZaveVirerLocked", Stretch(), {0.2f, 0.2f, 0.25f, 0.85f});
    locked.RaycastTarget = true;
    BindActive(locked.GetGameObject(), "ZaveVirerLockedOverlayActive");
    auto& soon = AddLabel(world, locked.GetGameObject(), "ComingSoon", Stretch(), "Coming soon", 36, Palette::White);
    BindActive(soon.GetGameObject(), "ZaveVirerComingSoon");
    // Groups the caption and the time, so that one flag shows or hides both. The coming-soon label
    // fills the same area under a different flag, and all of it can be seen only while the locked
    // cover itself is active.
    auto& countdown = AddRect(world, locked.GetGameObject(), "NextEvent", Stretch());
    BindActive(countdown, "ShowZaveVirerEventTime");
    AddLabel(world, countdown, "Label", TopBand(50, 8), "Next event in", 26, Palette::Paper);
    AddBoundLabel(world, countdown, "Time", BottomBand(60, 6), "NextZaveVirerEventCountdown", 38, Palette::Gold);

    // The space the banner advert takes while it shows.
    auto& banner = AddRect(world, root, "BannerSpace", BottomBand(100));
    BindActive(banner, "IsBannerActive");

    // The overlay is opened through a static call on the view model's class, so the instance built
    // here has to be made known to it.
    NewGameOverlayViewModel::SetRegistered(&root.AddComponent<NewGameOverlayViewModel>());
    if (dock) {
        auto& source = root.AddComponent<shell::LoadSource>();
        source._placementTag = NewGameOverlayPlacement;
        // The overlay is loaded ahead of being shown, so loading alone must not leave it on
        // screen, unlike the lobby, which sets this to true.
        source._stayVisibleOnLoad = false;
    }
    return root;
}

// Used as the template of all three rematch sections. An entry shows an initial, two bound lines
// of text, and one button slot at the right edge.
engine::GameObject& LobbyScenes::BuildRematchEntry(
    engine::World& world, engine::GameObject& parent, const std::string& name)
{
    auto& entry
        = AddPanel(world, parent, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 96}}, Palette::White).GetGameObject();
    // The view model first, so that the bindings below find it also when an entry is built outside a scene load.
    entry.AddComponent<RematchListItemViewModel>();
    auto& disc = AddPanel(world, entry, "Avatar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {70, 70}}, Palette::Sky)
                     .GetGameObject();
    AddBoundLabel(world, disc, "Initial", Stretch(), "PalloInitial", 36, Palette::White);
    AddBoundLabel(world, entry, "Name", {{0, 0.5f}, {0.68f, 1}, {0, 0.5f}, {100, -2}, {-100, -4}}, "PalloName", 30,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, entry, "Message", {{0, 0}, {0.68f, 0.5f}, {0, 0.5f}, {100, 2}, {-100, -4}}, "DynamicMessage",
        19, Palette::Sky, uikit::TextAnchor::MiddleLeft);
    // Both buttons share one slot and the PlayGame command, but not one flag: Play needs
    // IsHighRollersGame to be false, while Rematch has its own property. A high-rollers entry may
    // therefore show neither.
    auto& play = AddButton(world, entry, "PlayButton", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-14, 0}, {150, 64}}, "Play",
        Palette::Go, "PlayGame");
    BindActive(play, "IsHighRollersGame", true);
    auto& rematch = AddButton(world, entry, "HighRollersRematchButton",
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-14, 0}, {150, 64}}, "Rematch", Palette::Gold, "PlayGame");
    BindActive(rematch, "ShouldShowHRRematchButton");
    auto& busy = AddPanel(world, entry, "Loading", Stretch(), {1, 1, 1, 0.6f}).GetGameObject();
    BindActive(busy, "IsLoading");
    return entry;
}

namespace {

// A titled list of rematch entries bound to one of the screen's lists, with its show-more button when given.
void AddRematchSection(engine::World& world, engine::GameObject& lists, engine::GameObject& templates, const char* name,
    const char* title, const char* listProperty, const char* sectionFlag, const char* moreFlag, const char* moreText,
    const char* moreCommand, float top, float height)
{
    // Hangs from the upper edge of the lists area like a section of turn cards, with 20 free on
    // each side.
    auto& section = AddRect(world, lists, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-40, height}});
    // Without a flag the section has no visibility of its own and shows whenever the lists do, as
    // the suggested players do.
    if (sectionFlag)
        BindActive(section, sectionFlag);
    AddLabel(world, section, "Title", TopBand(44), title, 30, Palette::Paper, uikit::TextAnchor::MiddleLeft);
    // A 430-high section leaves 380 here. Three entries take 3 * 96 + 2 * 8 = 304, which leaves 76
    // and so room for the 56-high show-more button over the lower end; a fourth entry would run
    // beneath that button.
    auto& content = AddRect(world, section, "Entries", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -50}, {0, -50}});
    auto& layout = content.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 8;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = listProperty;
    binding.itemPrefab = engine::Handle<engine::GameObject>(
        &LobbyScenes::BuildRematchEntry(world, templates, std::string(name) + "Entry"));
    // The flag decides whether the button exists at all. The text and the command are read only
    // inside this branch, so they may be null when the flag is, but must be given together with
    // it.
    if (moreFlag) {
        auto& more = AddPanel(world, section, "ShowMoreButton", BottomBand(56), Palette::Gold).GetGameObject();
        more.GetComponent<uikit::Image>()->RaycastTarget = true;
        more.AddComponent<TapBinding>().methodName = moreCommand;
        AddBoundLabel(world, more, "Label", Stretch(), moreText, 26, Palette::Ink);
        BindActive(more, moreFlag);
    }
}

} // namespace

// Stacks the fixed parts from the top: the header to 120, the match button from 140 to 236, the
// prompt from 244 to 288, and the lists from 300 down to the lower edge.
engine::GameObject& LobbyScenes::BuildRematchList(engine::World& world, bool dock)
{
    auto& root = world.CreateGameObject(RematchListScene);
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // A canvas of its own: drawn on the main camera also before the scene loader has docked it.
    root.AddComponent<uikit::Canvas>();
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "RematchListBackground"));
    auto& header = AddPanel(world, root, "Header", TopBand(120), Palette::Night).GetGameObject();
    AddLabel(world, header, "Title", Stretch(), "Play with Pallos", 46, Palette::White);
    AddButton(world, header, "BackButton", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {90, 80}}, "<", Palette::Paper,
        "NavigateBack");
    auto& smart = AddButton(world, root, "SmartMatchButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {620, 96}},
        "Match Me", Palette::Go, "OnClickNewPalloMatch");
    // Inverted, so the button is gone while a game is being made and cannot be pressed a second
    // time.
    BindActive(smart, "IsMakingGame", true);
    auto& prompt
        = AddLabel(world, root, "NewPallosRematchPrompt", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -244}, {660, 44}},
            "Tap Play to start a game with a pallo", 26, Palette::Gold);
    BindActive(prompt.GetGameObject(), "ShowNewPallosRematchPrompt");

    auto& spinner
        = AddLabel(world, root, "ListsSpinner", Centered(600, 80), "Loading your pallos...", 34, Palette::Paper);
    BindActive(spinner.GetGameObject(), "ShowPalloListsSpinner", true);
    auto& lists = AddRect(world, root, "Lists", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -300}});
    BindActive(lists, "ShowPalloLists");
    auto& templates = AddRect(world, lists, "Templates", Stretch());
    // The sections start at 0, 440 and 880, each 10 below the end of the one before. These places
    // are fixed, so a section hidden by its flag leaves its space empty and the next does not move
    // up.
    AddRematchSection(world, lists, templates, "Online", "Online", "OnlinePallos", "ShowOnlinePallosSection",
        "CanSeeMoreOnlinePallos", "ShowMoreOnlinePallosText", "OnClickShowMoreOnlinePallos", 0, 430);
    AddRematchSection(world, lists, templates, "Offline", "Offline", "OfflinePallos", "ShowOfflinePallosSection",
        "CanSeeMoreOfflinePallos", "ShowMoreOfflinePallosText", "OnClickShowMoreOfflinePallos", 440, 430);
    AddRematchSection(world, lists, templates, "Suggested", "Suggested players", "SuggestedPallos", nullptr, nullptr,
        nullptr, nullptr, 880, 330);
    // Switched off only after all three sections have built their templates in it; otherwise the
    // bare entries would be drawn over the lists.
    templates.SetActive(false);

    // Added once the whole tree exists and made known to its class in the same way as the
    // overlay's view model.
    RematchListViewModel::SetRegistered(&root.AddComponent<RematchListViewModel>());
    if (dock) {
        auto& source = root.AddComponent<shell::LoadSource>();
        // Shares the overlay's placement constant, so a change to that constant moves this screen
        // too.
        source._placementTag = NewGameOverlayPlacement;
        source._stayVisibleOnLoad = false;
    }
    return root;
}

void LobbyScenes::Register(engine::World& world)
{
    // Registering only stores the builder; nothing is created until the scene is loaded by this
    // name. The scene argument is not needed, because the builder creates its root in the world
    // directly.
    world.RegisterScene(MainLobbyScene, [](engine::World& w, engine::Scene) { BuildMainLobby(w, true); });
    world.RegisterScene(NewGameOverlayScene, [](engine::World& w, engine::Scene) { BuildNewGameOverlay(w, true); });
    world.RegisterScene(RematchListScene, [](engine::World& w, engine::Scene) { BuildRematchList(w, true); });
}

void LobbyScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    // Makes repeated calls harmless. The lobby's view model stands for the whole set here, so
    // registering it elsewhere on its own would make this return early and leave the other types
    // out.
    if (registry.Find(typeid(MainLobbyViewModel)))
        return;
    // The edit drag derives from the binding library's horizontal drag.
    BindingLibraryTypes::Register(registry);
    MainLobbyViewModel::Register(registry);
    PiggyBankSaleViewModel::Register(registry);
    TurnsModuleViewModel::Register(registry);
    GameCellViewModel::Register(registry);
    GameCellViewModelVeo::Register(registry);
    GameEditDrag::Register(registry);
    NewGameOverlayViewModel::Register(registry);
    GameCellCollectionViewModel::Register(registry);
    StartGamesViewModel::Register(registry);
    RematchListViewModel::Register(registry);
    RematchListItemViewModel::Register(registry);
}

} // namespace ruvo::ui
