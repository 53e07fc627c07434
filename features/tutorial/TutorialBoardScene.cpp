/*
 * Builds the tutorial board's object tree in code and ties it to its view models by property and
 * command names given as strings. BuildTutorialBoardContent adds the board's view model first,
 * then lets the helpers add the sheet, dice, footer, bonus steps, bubble and popups beneath it,
 * handing back handles to the parts the board works on directly. After that, bindings carry values
 * to the labels and switch objects on and off, while taps carry commands back. The order of
 * building matters where one part looks up or points to another, and the grid is left inactive for
 * the board to switch on.
 */
#include "features/tutorial/TutorialBoardScene.h"

#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/ScoreTips.h"
#include "features/presentation/RollPlayAnimationViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "features/scenes/SceneParts.h"
#include "features/tutorial/TutorialMenu.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialSideViewModels.h"
#include "features/tutorial/TutorialSubmitToolViewModel.h"
#include "platform/engine/Animator.h"
#include "platform/ui/RectTransform.h"
#include "ui/bindings/ForwardingBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/widgets/Sequenceable.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color PendingInk {0.20f, 0.62f, 0.10f, 1};
constexpr engine::Color ScorePaper {0.93f, 0.93f, 0.90f, 1};
// The sheet's layout follows from these three: two columns of 330 fit the grid's width of 700, and
// a row takes 96 + 10 = 106.
constexpr float CellWidth = 330;
constexpr float CellHeight = 96;
constexpr float CellGap = 10;

// The handle wraps whatever the component lookup returns, so pass objects that have a
// RectTransform, as those made by AddRect and AddPanel here do.
engine::Handle<uikit::RectTransform> RectOf(engine::GameObject& object)
{
    return engine::Handle<uikit::RectTransform>(object.GetComponent<uikit::RectTransform>());
}

// A translucent dark panel over part of the board.
engine::GameObject& AddShade(
    engine::World& world, engine::GameObject& parent, const char* name, const RectSpec& spec, const char* property)
{
    // The panel's visibility hangs on the property alone; callers keep the returned object when
    // the board needs its rectangle.
    auto& shade = AddPanel(world, parent, name, spec, {0, 0, 0, 0.6f}).GetGameObject();
    BindActive(shade, property);
    return shade;
}

// A gold marker that points the player at something.
engine::GameObject& AddPrompt(engine::World& world, engine::GameObject& parent, const char* name, const RectSpec& spec,
    const char* text, const std::string& property)
{
    // The text is fixed and the binding decides when it shows. The property is a std::string
    // because the dice put their names together at run time.
    auto& prompt = AddPanel(world, parent, name, spec, Palette::Gold).GetGameObject();
    AddLabel(world, prompt, "Label", Stretch(), text, 26, Palette::Ink);
    BindActive(prompt, property);
    return prompt;
}

// Makes the object send the named command when tapped. The image has to be a raycast target to
// receive the tap; an object without an image gets just the binding.
void Tap(engine::GameObject& object, const char* command)
{
    if (auto* image = object.GetComponent<uikit::Image>())
        image->RaycastTarget = true;
    object.AddComponent<TapBinding>().methodName = command;
}

// One score cell, bound to the tutorial cell's view model that its spawner adds on the same object when the board's
// scene has loaded.
engine::GameObject& BuildCell(
    engine::World& world, engine::GameObject& section, int index, float y, engine::GameObject& opponentTarget)
{
    // The index in the name tells the cells apart. It also decides the column and row in
    // BuildGrid, so the name and the place on the sheet go together.
    auto& cell = AddRect(world, section, "Cell" + std::to_string(index), Centered(CellWidth, CellHeight, 0, y));
    AddPanel(world, cell, "Background", Stretch(), Palette::Paper);
    auto& gutter = AddPanel(world, cell, "Gutter", TopBand(3), Palette::Sky).GetGameObject();
    BindActive(gutter, "ShouldHaveGutterVisible");

    auto& icon = AddPanel(world, cell, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {48, 48}}, Palette::White)
                     .GetGameObject();
    // The picture and its visibility are separate bindings: CellIcon supplies the image, and
    // HasIcon hides the panel for a cell without one.
    icon.AddComponent<ImageBinding>().propertyName = "CellIcon";
    BindActive(icon, "HasIcon");
    Tap(icon, "OnIconCellClick");
    auto& title = AddBoundLabel(world, cell, "Title", {{0, 0}, {0, 1}, {0, 0.5f}, {62, 0}, {150, 0}}, "CellTitle", 24,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    // The title is 150 wide, so longer category names have to break into a second line.
    title.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    Tap(title.GetGameObject(), "OnIconCellClick");

    auto& score = AddPanel(world, cell, "ScoreArea", {{1, 0}, {1, 1}, {1, 0.5f}, {-66, 0}, {86, -14}}, ScorePaper)
                      .GetGameObject();
    // The score area has a command of its own, apart from the one shared by the icon and the
    // title, so the cell can tell which side was tapped.
    Tap(score, "OnScoreCellClick");
    auto& scored = AddBoundLabel(world, score, "Score", Stretch(), "DevicePlayerScore", 36, Palette::Ink);
    // The submitted and the pending score fill the same area. Each has its own visibility
    // property, so the view model has to keep the two from being true together.
    BindActive(scored.GetGameObject(), "IsScoreLocked");
    // The submitted score counts up from 0 when the tutorial's dice reach the cell (the cell tells the adapter its
    // category when it starts).
    auto& scoredText = scored.GetGameObject();
    scoredText.AddComponent<TweeningIntOverRichText>().Duration = 0.5f;
    // Hands the cell's DevicePlayerScore on under the name PlayerScore, so the value reaches the
    // counting text as well as the plain label.
    auto& forward = scoredText.AddComponent<PropertyToPropertyBinding>();
    forward.propertyName = "DevicePlayerScore";
    forward.targetProperty = "PlayerScore";
    scoredText.AddComponent<DevicePlayerScoreAnimationAdapter>();
    // Where the score tip points.
    AddRect(world, score, "ScoreTipTarget", Stretch()).AddComponent<ScoreTipTargetLocationSetter>()._isDevicePlayerScore
        = true;
    auto& pending = AddBoundLabel(world, score, "PendingScore", Stretch(), "PendingScore", 36, PendingInk);
    BindActive(pending.GetGameObject(), "HasPendingScore");
    auto& bonusMark = AddPanel(world, score, "QuintaraBonus", Centered(14, 14, 34, 28), Palette::Gold).GetGameObject();
    BindActive(bonusMark, "HasQuintaraBonus");
    // Shows the flag that the board lowers and raises when a score has finished counting, and
    // lowers again at the end of the spin.
    auto& flash = AddPanel(world, score, "ScoreFlash", Stretch(), {0.98f, 0.76f, 0.20f, 0.35f}).GetGameObject();
    BindActive(flash, "ShouldShowCellScoreAnimation");

    // Sits in a strip at the right edge, from 6 to 62 units in. The score area begins 66 units in,
    // which leaves a gap of 4 between the two scores.
    auto& opponent = AddBoundLabel(world, cell, "OpponentScore", {{1, 0}, {1, 1}, {1, 0.5f}, {-6, 0}, {56, 0}},
        "OpponentPlayerScoreText", 28, Palette::Sky);
    BindActive(opponent.GetGameObject(), "HasOpponentScore");
    // The step's lock: the cell is dimmed and a tap on it only tells the board.
    auto& locked = AddPanel(world, cell, "Locked", Stretch(), {0, 0, 0, 0.35f}).GetGameObject();
    BindActive(locked, "IsPendingScoreLocked");

    // Both targets must be set here, before the spawner makes the cell's view model. The player's
    // dice go to this cell's score area, while the opponent's target is one rectangle in the
    // header shared by all 13 cells.
    auto& spawner = cell.AddComponent<GameboardCellViewModelSpawner>();
    spawner._inputScoreTargetTransform = RectOf(score);
    spawner._opponentScoreTargetTransform = RectOf(opponentTarget);
    return cell;
}

// Lays out both sections and stores in the view model the rectangles it needs: the cells, the two
// columns, the bonus field and the shades.
void BuildGrid(engine::World& world, engine::GameObject& board, engine::GameObject& opponentTarget,
    TutorialNewGameboardViewModelVeo& vm)
{
    auto& grid = AddRect(world, board, "Grid", Centered(700, 7 * (CellHeight + CellGap), 0, 120));
    // Inactive until the board has made the cells' view models, so that the cells' bindings find them.
    grid.SetActive(false);
    // The board needs this handle to switch the grid on later; nothing here does so.
    vm._grid = engine::Handle<engine::GameObject>(&grid);
    auto& upper = AddRect(world, grid, "UpperCategories", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& lower = AddRect(world, grid, "LowerCategories", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Seven rows are centred on 0: the first lies at 3 * 106 = 318 and the last at 318 - 6 * 106 =
    // -318. The left column has six categories, so the bonus field takes its seventh row.
    const float top = 3 * (CellHeight + CellGap);
    // Emptied first so that an entry's position equals the cell's index even if the vector held
    // something before.
    vm._cellRects.clear();
    for (int index = 0; index < 13; ++index) {
        // Indices 0 to 5 fill the upper section and 6 to 12 the lower one, where the row starts
        // again at 0: index 8 lands in row 2 of the right column.
        const bool isUpper = index < 6;
        const int row = isUpper ? index : index - 6;
        auto& cell
            = BuildCell(world, isUpper ? upper : lower, index, top - row * (CellHeight + CellGap), opponentTarget);
        // Added in index order; whoever reads _cellRects can use the cell's index directly.
        vm._cellRects.push_back(RectOf(cell));
    }
    // Not a score cell: it has no spawner.
    auto& bonus = AddPanel(
        world, upper, "UpperBonus", Centered(CellWidth, CellHeight, 0, top - 6 * (CellHeight + CellGap)), Palette::Sky)
                      .GetGameObject();
    // The text is fixed and not bound, so it has to be changed by hand together with the bonus
    // value in the rules.
    AddLabel(world, bonus, "Label", Stretch(), "Bonus 35", 30, Palette::White);
    vm._upperCategoryRect = RectOf(upper);
    vm._lowerCategoryRect = RectOf(lower);
    vm._upperBonusRect = RectOf(bonus);

    // One shade covers the whole grid and the other two cover one section each, so a step can dim
    // either half or everything. As children of the grid they stay hidden until the grid is
    // switched on.
    vm._totalShadeArea = RectOf(AddShade(world, grid, "TotalShade", Stretch(), "ShowTotalShade"));
    vm._upperShade = RectOf(AddShade(world, upper, "UpperShade", Stretch(), "ShowUpperShade"));
    vm._lowerShade = RectOf(AddShade(world, lower, "LowerShade", Stretch(), "ShowLowerShade"));
}

// The score tip the cells open over their score: the category's name, what it counts and how it scores, the message
// line, the submit control and the arrow on the side the cell asks for. The bubble follows the tip events.
void BuildScoreTip(engine::World& world, engine::GameObject& screen)
{
    // The view model sits on this outer object and ShowTip is bound to the bubble inside it.
    // Hiding the bubble therefore leaves the view model's own object active.
    auto& tip = AddRect(world, screen, "ScoreTip", Stretch());
    tip.AddComponent<TutorialSubmitToolViewModel>();
    BuildTutorialScoreTipContent(world, tip);
}

void BuildOpponentDicePopup(engine::World& world, engine::GameObject& screen)
{
    // The content builder adds the popup's view model itself, so this function provides just the
    // place on the screen.
    auto& popup = AddRect(world, screen, "OpponentDice", Centered(660, 240, 0, 330));
    BuildTutorialOpponentDicePopupContent(world, popup);
}

void BuildDice(engine::World& world, engine::GameObject& board)
{
    auto& dice = AddRect(world, board, "Dice", Centered(DesignWidth, 200, 0, -330));
    // One binding hides the whole row, so the dice need no visibility bindings of their own.
    BindActive(dice, "ShowDazuRoll");
    for (int die = 1; die <= 5; ++die) {
        // Spreads the dice around the middle: dice 1 to 5 lie at -260, -130, 0, 130 and 260, with
        // 20 units between bodies 110 wide.
        const float x = (die - 3) * 130.0f;
        auto& body = AddPanel(world, dice, "Die" + std::to_string(die), Centered(110, 110, x, -20), Palette::White)
                         .GetGameObject();
        AddBoundLabel(world, body, "Face", Stretch(), "Die" + std::to_string(die) + "Face", 56, Palette::Ink);
        Tap(body, "ToggleDieHeld");
        // The five dice share one command, and the tag tells them apart. It counts from 0 while
        // the property names count from 1, so die 1 sends "0". Tap has just added the binding, so
        // the lookup finds it.
        body.GetComponent<TapBinding>()->bindingTag = std::to_string(die - 1);
        auto& held = AddPanel(world, body, "Held", BottomBand(12), Palette::Gold).GetGameObject();
        BindActive(held, "IsDie" + std::to_string(die) + "Held");
        // The prompt hangs below the die and the arrow stands above it. Each has its own property,
        // so a step can show one without the other.
        AddPrompt(world, body, "Prompt", Centered(120, 44, 0, -82), "HOLD", "ShowDie" + std::to_string(die) + "Prompt");
        AddPrompt(world, body, "Arrow", Centered(50, 50, 0, 88), "v", "ShowDie" + std::to_string(die) + "Arrow");
    }
}

void BuildFooter(engine::World& world, engine::GameObject& screen)
{
    auto& footer = AddPanel(world, screen, "Footer", BottomBand(180), Palette::Deep).GetGameObject();
    // Roll covers -330 to 90 and Play 120 to 320. Next, added further down, spans -320 to 320 and
    // so lies over both places.
    auto& roll = AddPanel(world, footer, "Roll", Centered(420, 110, -120, 0), Palette::Go).GetGameObject();
    AddLabel(world, roll, "Label", Stretch(), "ROLL", 48, Palette::White);
    Tap(roll, "Roll");
    auto& count
        = AddBoundLabel(world, roll, "RollsRemaining", Centered(60, 60, 170, 0), "RollsRemaining", 34, Palette::White);
    BindActive(count.GetGameObject(), "ShowRollCount");
    // A dark cover over the button, switched by its own property so that the button itself can
    // stay visible while it is dimmed.
    auto& rollBlocker = AddPanel(world, roll, "Overlay", Stretch(), {0, 0, 0, 0.4f}).GetGameObject();
    BindActive(rollBlocker, "RollButtonOverlay");
    auto& play = AddPanel(world, footer, "Play", Centered(200, 110, 220, 0), Palette::Gold).GetGameObject();
    AddLabel(world, play, "Label", Stretch(), "PLAY", 44, Palette::Ink);
    BindActive(play, "ShowPlay");
    Tap(play, "SubmitTurn");
    // Shares its place with Roll and Play, so ShowNext decides whether the footer offers the
    // single wide button.
    auto& next = AddPanel(world, footer, "Next", Centered(640, 110, 0, 0), Palette::Sky).GetGameObject();
    AddLabel(world, next, "Label", Stretch(), "NEXT", 48, Palette::White);
    BindActive(next, "ShowNext");
    auto& nextBlocker = AddPanel(world, next, "Overlay", Stretch(), {0, 0, 0, 0.4f}).GetGameObject();
    BindActive(nextBlocker, "NextButtonOverlay");

    // The prompts repeat the width and centre of the button they belong to: 640 at 0 for Next, 420
    // at -120 for Roll and 200 at 220 for Play. Moving a button means moving its prompt too.
    AddPrompt(world, footer, "FullWidthPrompt", Centered(640, 44, 0, 85), "TAP HERE", "ShowFullWidthButtonPrompt");
    AddPrompt(world, footer, "OtherPrompt", Centered(420, 44, -120, 85), "TAP TO ROLL", "ShowOtherButtonPrompt");
    AddPrompt(world, footer, "PlayPrompt", Centered(200, 44, 220, 85), "TAP TO PLAY", "ShowPlayButtonPrompt");
    AddPrompt(world, footer, "SubmitPrompt", Centered(200, 44, 220, -75), "SUBMIT", "ShowSubmitButtonPrompt");
    AddPrompt(world, footer, "RollArrow", Centered(50, 50, -120, 120), "v", "ShowRollArrows");
    // The returned model is not kept here. BuildTutorialBoardContent finds it again by the path
    // Footer/RollPlayPrompt, so both names have to stay as they are.
    BuildRollPlayPrompt(world, footer, "RollPlayPrompt");
    // Starts 185 units from the bottom, 5 above the footer's 180. The label is created empty, and
    // the binding below fills it.
    auto& message = AddLabel(world, screen, "FooterMessage", BottomBand(50, 185), "", 30, Palette::White);
    message.GetGameObject().AddComponent<TextBinding>().propertyName = "TutorialFooterMessage";
    BindActive(message.GetGameObject(), "ShowTutorialFooterMessage");
}

void BuildSpeechBubble(engine::World& world, engine::GameObject& screen, TutorialNewGameboardViewModelVeo& vm)
{
    // The anchors are bare rectangles that draw nothing; they mark the two places where the dialog
    // can stand.
    auto& anchors = AddRect(world, screen, "DialogAnchors", Stretch());
    auto& topAnchor = AddRect(world, anchors, "Top", Centered(600, 200, 0, 380));
    auto& bottomAnchor = AddRect(world, anchors, "Bottom", Centered(600, 200, 0, -120));
    // The entries differ in their second number, 0 for the upper place and 1 for the lower one,
    // and the rectangles have to be paired with them in this way.
    vm._dialogAnchorData = {{0, 0, RectOf(topAnchor)}, {0, 1, RectOf(bottomAnchor)}};

    // BuildTutorialBoardContent looks this object up by the name Character to hand it to the
    // speech bubble's view model.
    auto& character
        = AddPanel(world, screen, "Character", Centered(170, 170, -270, -150), Palette::Gold).GetGameObject();
    AddLabel(world, character, "Face", Stretch(), "^_^", 54, Palette::Ink);
    BindActive(character, "ShowDog");
    auto& bubble
        = AddPanel(world, screen, "SpeechBubble", Centered(520, 200, 80, -120), Palette::White).GetGameObject();
    // The same message also feeds the box under the header. ShowTutorialMessageGameboard shows it
    // here and ShowTutorialMessage shows it there.
    AddBoundLabel(world, bubble, "Text", Centered(480, 180), "CurrentTutorialMessage", 32, Palette::Ink);
    BindActive(bubble, "ShowTutorialMessageGameboard");
}

// The left-section bonus: a serial run of steps; reaching the bonus shows its message for a second.
SectionBonusSequencer& BuildSectionBonus(engine::World& world, engine::GameObject& screen)
{
    auto& steps = AddRect(world, screen, "SectionBonusSteps", Stretch());
    // Built inactive: the sequencer wakes with its steps in place.
    steps.SetActive(false);
    // The serial run, the wait and the message are separate objects under one parent, and the
    // sequencer receives them through handles below.
    auto& serial = world.CreateGameObject("Serial", &steps).AddComponent<SequenceableSerialSequence>();
    auto& wait = world.CreateGameObject("Wait", &steps).AddComponent<SequenceableTimer>();
    wait.duration = 0.3f;
    auto& message = AddPanel(world, steps, "BonusAchievedMessage", Centered(520, 120), Palette::Gold).GetGameObject();
    AddLabel(world, message, "Text", Stretch(), "UPPER BONUS!", 56, Palette::Ink);
    // Keeps the message up for one second and switches it off again, so that it is hidden once
    // more for a later run.
    auto& shown = message.AddComponent<SequenceableActivateTimer>();
    shown.duration = 1.0f;
    shown._deactivateOnComplete = true;
    // Inactive in its own right; otherwise the message would appear as soon as the parent is
    // switched on below.
    message.SetActive(false);
    auto& sequencer = steps.AddComponent<SectionBonusSequencer>();
    // These fields have to be filled while the parent is still inactive, because the sequencer
    // wakes when it is switched on.
    sequencer._serialSequence = engine::Handle<SequenceableSerialSequence>(&serial);
    sequencer._waitSequencable = engine::Handle<Sequenceable>(&wait);
    sequencer._isTutorial = true;
    // This is the plain message. The board's method of the same name can later replace it with one
    // from a themed template.
    sequencer.SetBonusAchievedMessageSequenceable(&shown);
    // Comes last: from here on the sequencer is awake and works with the steps set above.
    steps.SetActive(true);
    return sequencer;
}

} // namespace

// Builds a prompt whose look is chosen by animator state. The controller is made in code with one
// layer and three states, which are given nothing but names here.
RollPlayAnimationViewModel& BuildRollPlayPrompt(engine::World& world, engine::GameObject& parent, const char* name)
{
    auto& prompt = AddRect(world, parent, name, Stretch());
    auto controller = std::make_shared<engine::AnimatorController>("TutorialRollPlayPrompt");
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base";
    for (const char* state : {"RollFull", "RollPlay", "PlayFull"}) {
        engine::AnimatorState entry;
        entry.Name = state;
        layer.States.push_back(entry);
    }
    // The layer is copied into the controller, so all its states must have been added before this.
    controller->Layers = {layer};
    auto& animator = prompt.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    auto& model = prompt.AddComponent<RollPlayAnimationViewModel>();
    model._rollPlayPopupAnimator = engine::Handle<engine::Animator>(&animator);
    // These names must match the animator states above letter for letter, since the model picks a
    // state by its name.
    model._possibleStates = {"RollFull", "RollPlay", "PlayFull"};
    return model;
}

// Makes a full-size root under the parent and fills it; use BuildTutorialBoardContent directly
// when the root object already exists.
TutorialNewGameboardViewModelVeo& BuildTutorialBoardScreen(engine::World& world, engine::GameObject& parent)
{
    return BuildTutorialBoardContent(world, AddRect(world, parent, "TutorialBoard", Stretch()));
}

TutorialNewGameboardViewModelVeo& BuildTutorialBoardContent(engine::World& world, engine::GameObject& screen)
{
    // Added before any part is built, because BuildGrid and BuildSpeechBubble write their handles
    // straight into it. The screen object owns it, and the function returns a reference to it.
    auto& vm = screen.AddComponent<TutorialNewGameboardViewModelVeo>();
    AddPanel(world, screen, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Deep, Palette::Night, "TutorialBoardBackground"));

    auto& header = AddPanel(world, screen, "Header", TopBand(150), Palette::Sky).GetGameObject();
    AddBoundLabel(world, header, "PlayerName", Centered(420, 60, -120, 20), "PlayerName", 40, Palette::White);
    AddBoundLabel(world, header, "PlayerScore", Centered(160, 90, 260, 0), "PlayerScore", 56, Palette::Gold);
    // Where the opponent's dice fly into the sheet from.
    auto& opponentTarget = AddRect(world, header, "OpponentScoreTarget", Centered(160, 60, 260, -50));
    // Starts 150 units down, directly below the header of that height, and is 90 high.
    auto& messageBox = AddPanel(world, screen, "MessageBox", TopBand(90, 150), Palette::Paper).GetGameObject();
    AddBoundLabel(world, messageBox, "Text", Stretch(), "CurrentTutorialMessage", 30, Palette::Ink);
    BindActive(messageBox, "ShowTutorialMessage");

    auto& board = AddRect(world, screen, "Board", Centered(DesignWidth, 1000, 0, 40));
    // Needs the opponent's target from the header, which is why the header is built before the
    // board.
    BuildGrid(world, board, opponentTarget, vm);
    BuildDice(world, board);
    BuildFooter(world, screen);
    // The footer must exist by now. If the path is not found, the handle keeps its empty default
    // and the board has no roll and play prompt to drive.
    if (auto* prompt = screen.Find("Footer/RollPlayPrompt"))
        vm._rollPlayAnimationViewModel
            = engine::Handle<RollPlayAnimationViewModel>(prompt->GetComponent<RollPlayAnimationViewModel>());
    vm._sectionBonusSequencer = engine::Handle<SectionBonusSequencer>(&BuildSectionBonus(world, screen));
    BuildSpeechBubble(world, screen, vm);
    BuildOpponentDicePopup(world, screen);
    BuildScoreTip(world, screen);
    BuildTutorialMenu(world, screen);
    // The remaining view models share the screen object with the board's own, so bindings below
    // the screen can reach the properties of all of them.
    screen.AddComponent<TutorialThemingViewModel>();
    screen.AddComponent<TutorialUpperBonusTipViewModel>()._isTutorial = true;
    auto& speech = screen.AddComponent<TutorialSpeechBubbleVeoViewModel>();
    // Works only after BuildSpeechBubble has created the character; otherwise the template stays
    // unset.
    if (auto* character = screen.Find("Character"))
        speech._dogTemplate = engine::Handle<engine::GameObject>(character);
    return vm;
}

// Fills a tip whose view model the caller supplies: BuildScoreTip adds it to the same object
// beforehand. The popup builders below add and return theirs instead.
void BuildTutorialScoreTipContent(engine::World& world, engine::GameObject& tip)
{
    auto& bubble = AddPanel(world, tip, "Bubble", Centered(520, 300, 0, -300), Palette::White).GetGameObject();
    BindActive(bubble, "ShowTip");
    bubble.AddComponent<ScoreTip>();
    // Each line has one property for its text and another for its visibility. Category and
    // Description share ShowDetails, so they appear and vanish together, while the score and the
    // message come and go on their own.
    auto line = [&](const char* name, float y, float height, const char* property, const char* shownBy, int size,
                    engine::Color color) {
        auto& text = AddBoundLabel(world, bubble, name, Centered(480, height, 0, y), property, size, color);
        BindActive(text.GetGameObject(), shownBy);
    };
    line("Category", 105, 50, "Category", "ShowDetails", 38, Palette::Ink);
    line("Description", 45, 60, "Description", "ShowDetails", 24, Palette::Deep);
    line("Score", -10, 40, "Score", "ShowScore", 26, Palette::Sky);
    line("Message", -60, 40, "MessageText", "ShowMessage", 24, Palette::Alert);
    // Sends the same SubmitTurn command as the footer's Play button, so both ways of submitting
    // end in a command of one name.
    auto& submit = AddButton(world, bubble, "Submit", Centered(220, 64, 0, -112), "PLAY", Palette::Gold, "SubmitTurn");
    BindActive(submit, "ShowSubmit");
    auto& disabled = AddPanel(world, submit, "Disabled", Stretch(), {0, 0, 0, 0.4f}).GetGameObject();
    BindActive(disabled, "EnableSubmit", true);
    // The arrows touch the bubble from outside: half its height is 150 and half an arrow's is 12,
    // which gives 162 above and -162 below. A change of the bubble's height has to move both.
    auto& topArrow = AddPanel(world, bubble, "TopArrow", Centered(36, 24, 0, 162), Palette::White).GetGameObject();
    BindActive(topArrow, "ShowTopArrow");
    auto& bottomArrow
        = AddPanel(world, bubble, "BottomArrow", Centered(36, 24, 0, -162), Palette::White).GetGameObject();
    BindActive(bottomArrow, "ShowBottomArrow");
}

// Shows the opponent's banner line and five dice. These have no tap binding and no held mark,
// because the player can look at them but not change them.
TutorialOpponentDazuRollsViewModel& BuildTutorialOpponentDicePopupContent(
    engine::World& world, engine::GameObject& popup)
{
    AddPanel(world, popup, "Background", Stretch(), Palette::Night);
    AddBoundLabel(world, popup, "Banner", TopBand(60), "LastOpponentTurnPlayed", 28, Palette::Gold);
    // With a step of 120 the dice lie at -240, -120, 0, 120 and 240, which leaves 20 units between
    // bodies 100 wide and keeps the row inside the 660 that BuildOpponentDicePopup gives it.
    for (int die = 1; die <= 5; ++die) {
        auto& body = AddPanel(
            world, popup, "Die" + std::to_string(die), Centered(100, 100, (die - 3) * 120.0f, -30), Palette::White)
                         .GetGameObject();
        AddBoundLabel(world, body, "Face", Stretch(), "Die" + std::to_string(die) + "Face", 52, Palette::Ink);
    }
    return popup.AddComponent<TutorialOpponentDazuRollsViewModel>();
}

TutorialResumePopUpViewModel& BuildTutorialResumePopUpContent(engine::World& world, engine::GameObject& root)
{
    // The view model sits on the scene's root, where the scene loader looks for it.
    auto& popup = root;
    // The scrim fills the root and is added before the card, so that it dims what lies behind
    // without covering the card.
    AddPanel(world, popup, "Scrim", Stretch(), {0, 0, 0, 0.6f});
    auto& card = AddPanel(world, popup, "Card", Centered(620, 560), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", Centered(560, 70, 0, 210), "Welcome back!", 44, Palette::Ink);
    AddLabel(world, card, "Message", Centered(560, 110, 0, 110), "Pick up the tutorial where you left it?", 30,
        Palette::Deep);
    // The three buttons are 90 high and 105 apart, so 15 units separate them. The last one ends at
    // -265, inside the card's lower edge at -280. Their commands are names that the view model on
    // the root has to answer.
    AddButton(world, card, "Resume", Centered(440, 90, 0, -10), "RESUME", Palette::Go, "OnResume");
    AddButton(world, card, "Restart", Centered(440, 90, 0, -115), "START OVER", Palette::Sky, "OnRestart");
    AddButton(world, card, "Exit", Centered(440, 90, 0, -220), "EXIT", Palette::Gold, "OnExit");
    return popup.AddComponent<TutorialResumePopUpViewModel>();
}

} // namespace ruvo::ui
