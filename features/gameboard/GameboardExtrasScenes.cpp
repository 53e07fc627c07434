/*
 * Builds the gameboard's menu, strips, bubbles and pop-ups as object trees that are tied to their
 * view models by name. Labels, images, visibility and button commands refer to properties and
 * methods through plain strings, so a rename in a view model has to be repeated here or the
 * binding no longer matches. Each builder lays out its children first and then adds the view model
 * to the root of its tree. The component types have to be registered through
 * RegisterGameboardExtrasTypes, which may be called repeatedly.
 */
#include "features/gameboard/GameboardExtrasScenes.h"

#include "features/boards/stars/StarsBoardScene.h"
#include "features/gameboard/FiveOfKindOverlayViewModel.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "features/gameboard/GameboardContextualPromptViewModel.h"
#include "features/gameboard/GameboardMenuButtonViewModel.h"
#include "features/gameboard/GameboardScoreTipsMenuHighlight.h"
#include "features/gameboard/GameboardSubHeaderViewModel.h"
#include "features/gameboard/GameboardTipOverlayViewModel.h"
#include "features/gameboard/MenuViewModel.h"
#include "features/gameboard/NewGameBoardPvpWageringBubbleViewModel.h"
#include "features/gameboard/OverlayGameboardViewModel.h"
#include "features/root/RootMenus.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "ui/bindings/ImageBindings.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color Scrim {0, 0, 0, 0.55f};
constexpr float EntryHeight = 76;

// An entry is shown while the property named by activeWhen is true. An empty activeWhen adds no
// binding, which leaves the entry shown at all times; Help is the one entry built that way.
engine::GameObject& AddEntry(engine::World& world, engine::GameObject& list, const std::string& name,
    const std::string& label, const std::string& command, const std::string& activeWhen)
{
    auto& entry = AddButton(world, list, name, Centered(460, EntryHeight), label, Palette::Gold, command);
    if (!activeWhen.empty())
        BindActive(entry, activeWhen);
    return entry;
}

// The layout group only places the children one under another. With size control and forced
// expansion both off, each child keeps the size of its own rectangle, such as the 460 by 76 of a
// menu entry.
engine::GameObject& AddList(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec, float spacing)
{
    auto& list = AddRect(world, parent, name, spec);
    auto& layout = list.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = spacing;
    layout.ChildAlignment = uikit::TextAnchor::UpperCenter;
    layout.ChildControlWidth = false;
    layout.ChildControlHeight = false;
    layout.ChildForceExpandWidth = false;
    layout.ChildForceExpandHeight = false;
    return list;
}

} // namespace

// Has two guards of its own because the overlay type depends on a type that is registered
// elsewhere, while the rest of the group does not.
void RegisterGameboardExtrasTypes(engine::TypeRegistry& registry)
{
    // Checked before the early return below, so a later call can still add the overlay. If the
    // first call comes before DynamicGameboardViewModel is known, it registers the group without
    // the overlay; a second call after that type has arrived adds just the overlay and returns.
    if (registry.Find(typeid(DynamicGameboardViewModel)) && !registry.Find(typeid(OverlayGameboardViewModel)))
        OverlayGameboardViewModel::Register(registry);
    // MenuViewModel stands for the whole group: once it is found, the types below count as
    // registered too. Registering it alone somewhere else would therefore keep the others out.
    if (registry.Find(typeid(MenuViewModel)))
        return;
    MenuViewModel::Register(registry);
    BaseGameboardMenuButtonViewModel::Register(registry);
    GameboardMenuButtonViewModel::Register(registry);
    GameboardScoreTipsMenuHighlight::Register(registry);
    GameboardIntroOverlay::Register(registry);
    GameboardSubHeaderViewModel::Register(registry);
    NewGameBoardPvpWageringBubbleViewModel::Register(registry);
    FiveOfKindOverlayViewModel::Register(registry);
    GameboardContextualPromptViewModel::Register(registry);
    GameboardTipOverlayViewModel::Register(registry);
    GameboardTipOverlayStarsViewModel::Register(registry);
    GameModeEndGamePromptViewModel::Register(registry);
}

// The view model goes on the button object itself, above the bubble, so one object serves both the
// OpenMenu command and the unread count.
GameboardMenuButtonViewModel& BuildGameboardMenuButton(
    engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& button = AddButton(world, parent, "MenuButton", spec, "=", Palette::Gold, "OpenMenu");
    // Centred 46 to the right of and 30 above the button's middle, so it sits toward the upper
    // right corner.
    auto& bubble = AddPanel(world, button, "UnreadBubble", Centered(44, 44, 46, 30), Palette::Alert).GetGameObject();
    AddBoundLabel(world, bubble, "Count", Stretch(), "UnreadMessages", 26, Palette::White);
    // Bound on the bubble and not on its label, so the red panel and the count appear and vanish
    // together.
    BindActive(bubble, "ShowUnreadNotificationBubble");
    return button.AddComponent<GameboardMenuButtonViewModel>();
}

// Backdrop and menu are siblings, and the backdrop is created first so that the panel is drawn
// over it. Only the inner Panel is bound to ShowMenu; the menu root that carries the view model
// stays active, so the view model is not switched off together with the panel it has to bring
// back.
MenuViewModel& BuildGameboardMenu(engine::World& world, engine::GameObject& screen)
{
    // The backdrop shows and hides itself with the menu's events; a tap on it asks the menu to close.
    auto& backdrop = AddPanel(world, screen, "MenuBackdrop", Stretch(), Scrim);
    // Makes the backdrop catch taps, which both feeds the button below and keeps them from
    // reaching the board behind it.
    backdrop.RaycastTarget = true;
    auto& script = backdrop.GetGameObject().AddComponent<DismissMenuScript>();
    auto& tap = backdrop.GetGameObject().AddComponent<uikit::Button>();
    // The dim colour is the look: the tap tints nothing.
    tap.TransitionMode = uikit::Selectable::Transition::None;
    backdrop.SetColor(Scrim);
    // The listener holds a handle and not a pointer: once the script is gone Get returns null and
    // the tap does nothing.
    tap.OnClick.AddListener([handle = engine::Handle<DismissMenuScript>(&script)] {
        if (auto* dismiss = handle.Get())
            dismiss->DismissMenu();
    });

    auto& menu = AddRect(world, screen, "GameboardMenu", Stretch());
    auto& panel = AddPanel(world, menu, "Panel", Centered(540, 980, 0, -20), Palette::Paper).GetGameObject();
    BindActive(panel, "ShowMenu");
    AddLabel(world, panel, "Title", TopBand(90), "MENU", 40, Palette::Ink);
    // Starts 100 below the panel's top and is 210 shorter than the panel, which keeps the title
    // and the Close button clear. That gives 980 - 210 = 770 units; eight shown entries need 8 x
    // 76 + 7 x 12 = 692.
    auto& list = AddList(world, panel, "Entries", RectSpec {{0, 0}, {1, 1}, {0.5f, 1}, {0, -100}, {0, -210}}, 12);
    AddEntry(world, list, "Chat", "Chat", "Chat", "IsChatAvailable");
    auto& favorite = AddEntry(world, list, "Favorite", "", "FavoritePalloClicked", "IsFavoritingEnabled");
    // The button's own label stays blank because the bound label added next carries the wording,
    // which can change while the menu exists. The lookup relies on AddButton naming its text child
    // Label, and its result is used without a null check.
    favorite.Find("Label")->GetComponent<uikit::Text>()->SetText("");
    AddBoundLabel(world, favorite, "FavoriteText", Stretch(), "FavoriteText", 30, Palette::Ink);
    AddEntry(world, list, "Practice", "Practice mode", "GoToPracticeMode", "IsPracticeModeAvailable");
    AddEntry(world, list, "HowToPlay", "How to play", "ShowFtueVideo", "HasFtueVideo");
    AddEntry(world, list, "Objective", "Objective", "ShowObjectivePopup", "HasObjective");
    AddEntry(world, list, "Slides", "Game mode tips", "ShowFtueSlides", "HasFtueSlides");
    // Each puzzle kind has its own flag and command from here to MultiplierBubble, so a game with
    // several kinds lists an entry for each of them.
    AddEntry(world, list, "Ice", "Ice blocks", "ShowFtuePuzzleIce", "HasIcePuzzle");
    AddEntry(world, list, "FlyingMultiplier", "Flying multipliers", "ShowFtuePuzzleFlyingMultiplier",
        "HasFlyingMultiplierPuzzle");
    AddEntry(world, list, "LoopingCategory", "Looping categories", "ShowFtuePuzzleLoopingCategory",
        "HasLoopingCategoryPuzzle");
    AddEntry(world, list, "LoopingMultiplier", "Looping multipliers", "ShowFtuePuzzleLoopingMultiplier",
        "HasLoopingMultiplierPuzzle");
    AddEntry(world, list, "MultiplierBubble", "Multiplier bubbles", "ShowFtuePuzzleMultiplierBubble",
        "HasMultiplierBubblePuzzle");
    AddEntry(world, list, "Help", "Help", "ShowHelp", "");
    AddEntry(world, list, "Forfeit", "Forfeit", "Forfeit", "IsForfeitAvailable");
    auto& tips = AddEntry(world, list, "ScoreTips", "Score tips", "ToggleScoreTips", "ShowScoreTipsOption");
    // Sits on the entry object and not on the menu, so it belongs to this one row.
    tips.AddComponent<GameboardScoreTipsMenuHighlight>();
    AddButton(world, panel, "Close", BottomBand(90, 10), "Close", Palette::Sky, "Dismiss");
    return menu.AddComponent<MenuViewModel>();
}

// The stretched strips all fill the same area, and nothing here makes their flags exclusive: if
// two are true at once, the one created later is drawn over the earlier one. The top argument is
// the distance from the screen's top, so under a header 150 high the strip covers 150 to 214.
GameboardSubHeaderViewModel& BuildGameboardSubHeader(engine::World& world, engine::GameObject& screen, float top)
{
    auto& strip = AddPanel(world, screen, "SubHeader", TopBand(64, top), Palette::White).GetGameObject();
    BindActive(AddPanel(world, strip, "DefaultBackground", Stretch(), Palette::Paper).GetGameObject(),
        "ShowDefaultBackground");
    auto& inventory = AddButton(world, strip, "Inventory", Stretch(), "", Palette::Paper, "OnInventoryTapped");
    // Blank for the same reason as the menu's favourite entry: the bound stock text lies over it
    // and would otherwise share the space with a second text.
    inventory.Find("Label")->GetComponent<uikit::Text>()->SetText("");
    AddBoundLabel(world, inventory, "Stock", Stretch(), "Inventory", 30, Palette::Ink);
    BindActive(inventory, "ShowInventory");
    auto& opponent = AddPanel(world, strip, "OpponentTurn", Stretch(), Palette::Deep).GetGameObject();
    AddLabel(world, opponent, "Label", Stretch(), "Opponent's turn", 30, Palette::White);
    BindActive(opponent, "ShowOpponentTurn");
    auto& bingo = AddLabel(world, strip, "Bingo", Stretch(), "BINGO", 30, Palette::Ink).GetGameObject();
    BindActive(bingo, "ShowBingo");
    auto& fallback = AddLabel(world, strip, "Default", Stretch(), "", 30, Palette::Ink).GetGameObject();
    BindActive(fallback, "ShowDefault");
    auto& climb = AddPanel(world, strip, "TreeClimb", Stretch(), Palette::White).GetGameObject();
    // The picture comes from one property and the visibility from another, so both have to be
    // raised for the climb to appear with the right image.
    climb.AddComponent<ImageBinding>().propertyName = "TreeClimbImage";
    BindActive(climb, "IsTreeClimb");
    // Created last and only 220 wide, so it lies over the right part of whichever strip is showing
    // instead of replacing it.
    auto& expiring = AddPanel(world, strip, "WageringTimer", Centered(220, 52, 250, 0), Palette::Alert).GetGameObject();
    AddBoundLabel(world, expiring, "Time", Stretch(), "WageringExpirationTimer", 28, Palette::White);
    BindActive(expiring, "IsWageringPlayerTurnExpiring");
    return strip.AddComponent<GameboardSubHeaderViewModel>();
}

// The view model sits on the root while IsBubbleActive switches the child named Bubble. Binding
// the root instead would let the view model switch off its own object.
NewGameBoardPvpWageringBubbleViewModel& BuildPvpWageringBubble(engine::World& world, engine::GameObject& screen)
{
    auto& root = AddRect(world, screen, "PvpWageringBubble", Centered(560, 220, 0, 330));
    auto& bubble = AddPanel(world, root, "Bubble", Stretch(), Palette::Paper).GetGameObject();
    BindActive(bubble, "IsBubbleActive");
    // The bubble is 220 high, so its lower edge is at -110. The tail covers -140 to -100: 10 units
    // overlap the bubble and 30 stick out below it.
    AddPanel(world, bubble, "Tail", Centered(40, 40, 0, -120), Palette::Paper);
    // Without wrapping, a long sentence would run on in one line past the 520 units of the label.
    AddBoundLabel(world, bubble, "Text", Centered(520, 130, 0, 30), "PvpWageringBubbleText", 30, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddBoundLabel(world, bubble, "Timer", Centered(300, 56, 0, -70), "TimerText", 34, Palette::Alert);
    return root.AddComponent<NewGameBoardPvpWageringBubbleViewModel>();
}

// The root is left active, unlike those of the five-of-a-kind overlay and the end-game prompt, so
// a caller that wants the prompt hidden at first has to do that itself. The content arrives later
// through the returned view model's SetData.
GameboardContextualPromptViewModel& BuildContextualPrompt(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "ContextualPrompt", Stretch());
    // Swallows taps beside the card, so the board cannot be played under the prompt. It carries no
    // command here, which means that such a tap does not close the prompt either.
    AddPanel(world, root, "Scrim", Stretch(), Scrim).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(600, 640), Palette::Paper).GetGameObject();
    AddBoundLabel(world, card, "Title", Centered(560, 80, 0, 260), "Title", 40, Palette::Ink);
    auto& image = AddPanel(world, card, "Image", Centered(180, 140, 0, 150), Palette::White).GetGameObject();
    image.AddComponent<ImageBinding>().propertyName = "Image";
    // Bound on the image object itself, so the white panel does not remain as an empty box when
    // there is no picture to show.
    BindActive(image, "ShowImage");
    AddBoundLabel(world, card, "Message", Centered(540, 150, 0, 10), "Message", 30, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    auto& helpText = AddBoundLabel(world, card, "HelpText", Centered(540, 110, 0, -110), "Help", 24, Palette::Deep);
    helpText.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    auto& help = helpText.GetGameObject();
    // ShowHelp tells whether the help is open at the moment. ShouldShowHelp on the button below
    // tells whether the dialog offers help at all, so the button stays while the text comes and
    // goes.
    BindActive(help, "ShowHelp");
    BindActive(AddButton(world, card, "HelpButton", Centered(70, 70, 250, 260), "?", Palette::Sky, "ToggleEnableHelp"),
        "ShouldShowHelp");
    auto& neverAgain = AddButton(world, card, "NeverShowAgain", Centered(360, 56, 0, -190), "Don't show again",
        Palette::White, "ToggleShouldNotShowAgain");
    // Hides the tick as well, since the tick is a child of this button; NeverShowAgain only
    // matters while the box is offered.
    BindActive(neverAgain, "ShowPlayerPref");
    // The button is 360 wide, so its left edge is at -180. The tick covers -218 to -182 and stands
    // just outside that edge, clear of the text.
    auto& tick = AddPanel(world, neverAgain, "Tick", Centered(36, 36, -200, 0), Palette::Go).GetGameObject();
    BindActive(tick, "NeverShowAgain");
    // The command is the view model's OnClose and not Dismiss, so the button takes the path that
    // can also open the store. Its wording comes from the bound label, as each dialog brings its
    // own.
    auto& action = AddButton(world, card, "ActionButton", Centered(320, 80, 0, -265), "", Palette::Gold, "OnClose");
    action.Find("Label")->GetComponent<uikit::Text>()->SetText("");
    AddBoundLabel(world, action, "ActionLabel", Stretch(), "ActionLabel", 32, Palette::Ink);
    return root.AddComponent<GameboardContextualPromptViewModel>();
}

// Both overlays are built up front, each with a view model of its own. The flag on each root picks
// which one is seen, and both Close buttons name the same command, DismissOverlay.
void BuildGameboardTipOverlays(engine::World& world, engine::GameObject& screen)
{
    auto& plain = AddRect(world, screen, "GameboardTipOverlay", Stretch());
    BindActive(plain, "ShowGameboardTipOverlay");
    AddPanel(world, plain, "Scrim", Stretch(), Scrim).RaycastTarget = true;
    auto& card = AddPanel(world, plain, "Card", Centered(620, 360), Palette::Paper).GetGameObject();
    AddBoundLabel(world, card, "Description", Centered(580, 220, 0, 40), "GameboardTipDescription", 30, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddButton(world, card, "Close", Centered(240, 72, 0, -130), "OK", Palette::Gold, "DismissOverlay");
    plain.AddComponent<GameboardTipOverlayViewModel>();

    auto& stars = AddRect(world, screen, "GameboardTipOverlayStars", Stretch());
    BindActive(stars, "ShowGameboardTipOverlayStars");
    AddPanel(world, stars, "Scrim", Stretch(), Scrim).RaycastTarget = true;
    auto& starsCard = AddPanel(world, stars, "Card", Centered(620, 420), Palette::Paper).GetGameObject();
    AddLabel(world, starsCard, "Title", Centered(580, 70, 0, 150), "Combo bonuses", 34, Palette::Ink);
    // The title ends at 115 and the Close button begins at -124, which leaves the rows 239 units
    // of height between them.
    BuildStarsTipRows(world, starsCard);
    AddButton(world, starsCard, "Close", Centered(240, 72, 0, -160), "OK", Palette::Gold, "DismissOverlay");
    stars.AddComponent<GameboardTipOverlayStarsViewModel>();
}

void BuildFiveOfKindOverlay(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "FiveOfKindOverlay", Stretch());
    // Switched off before the children and the view model are added, so the view model is created
    // on an inactive object. BuildGameModeEndGamePrompt does this in the opposite order.
    root.SetActive(false);
    AddPanel(world, root, "Scrim", Stretch(), Scrim).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(600, 420), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", Centered(560, 90, 0, 130), "Another Quintara!", 40, Palette::Ink);
    // Shares the Dismiss command name with the menu's Close button, but here it is meant for the
    // overlay's own view model on the root above.
    auto& keep = AddButton(world, card, "KeepPlaying", Centered(320, 80, 0, -120), "", Palette::Gold, "Dismiss");
    keep.Find("Label")->GetComponent<uikit::Text>()->SetText("");
    AddBoundLabel(world, keep, "Text", Stretch(), "KeepPlayingText", 32, Palette::Ink);
    AddButton(world, card, "Info", Centered(70, 70, 250, 170), "i", Palette::Sky, "InfoButton");
    root.AddComponent<FiveOfKindOverlayViewModel>();
}

// Returns the view model although the prompt starts hidden, so the caller can fill it in before it
// activates the object.
GameModeEndGamePromptViewModel& BuildGameModeEndGamePrompt(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "GameModeEndGamePrompt", Stretch());
    AddPanel(world, root, "Scrim", Stretch(), Scrim).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(620, 620), Palette::Paper).GetGameObject();
    AddBoundLabel(world, card, "Title", Centered(580, 90, 0, 240), "PromptTitle", 40, Palette::Ink);
    AddButton(world, card, "FinishGame", Centered(400, 84, 0, 90), "Finish game", Palette::Gold, "ClickFinishGame");
    // The three buttons have fixed places 100 apart and are 84 high, with 16 between them. Hiding
    // this one moves nothing: the gap between its neighbours is then 116.
    BindActive(AddButton(world, card, "GetMore", Centered(400, 84, 0, -10), "Get more", Palette::Go, "ClickGetMore"),
        "ShowGetMore");
    auto& custom
        = AddButton(world, card, "CustomAction", Centered(400, 84, 0, -110), "", Palette::Sky, "ClickCustomAction");
    custom.Find("Label")->GetComponent<uikit::Text>()->SetText("");
    AddBoundLabel(world, custom, "Title", Stretch(), "CustomButtonTitle", 30, Palette::Ink);
    AddBoundLabel(world, card, "Footer", Centered(580, 100, 0, -230), "FooterDescription", 24, Palette::Deep)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    auto& prompt = root.AddComponent<GameModeEndGamePromptViewModel>();
    // Comes after the view model has been added to a root that was still active.
    root.SetActive(false);
    return prompt;
}

} // namespace ruvo::ui
