/*
 * Builds the board's object trees in code and wires them to their view models by property and
 * command names given as strings, so a name changed on one side must be changed on the other. The
 * sheet holds a row template, the row a stack template and the stack a card template; each waits
 * under an inactive holder until a list copies it for an entry of its bound collection. Each
 * builder makes the visible parts first, then adds the view model and hands it the parts and
 * animation steps it drives. The celebration is built apart, with a camera and canvas of its own,
 * and meets the sheet through a texture. RegisterTypes covers the view models and components that
 * the builders attach.
 */
#include "features/boards/solitaire/SolitaireScenes.h"

#include "features/boards/solitaire/SolitaireCategoryCellViewModel.h"
#include "features/boards/solitaire/SolitaireEndCelebratoryViewModel.h"
#include "features/boards/solitaire/SolitaireScoreSheetViewModel.h"
#include "features/boards/solitaire/SolitaireStackViewModels.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"
#include "ui/shell/SceneDocking.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"
#include "ui/widgets/TweenControllers.h"

#include <string>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color CardBack {0.55f, 0.10f, 0.16f, 1};
constexpr engine::Color Felt {0.05f, 0.32f, 0.20f, 1};
// Zero alpha serves two purposes: tap areas that aren't seen, and a celebration background that
// lets the board show through.
constexpr engine::Color Clear {0, 0, 0, 0};

// Keeps the component's own type in the handle; where a field wants the base type, such as
// Sequenceable, the code below names that type instead.
template<class T> engine::Handle<T> HandleOf(T& component)
{
    return engine::Handle<T>(&component);
}

// The rectangle is looked up on the object itself, so the object must already carry one; the
// callers here pass objects made by AddRect.
engine::Handle<uikit::RectTransform> RectOf(engine::GameObject& object)
{
    return engine::Handle<uikit::RectTransform>(object.GetComponent<uikit::RectTransform>());
}

// A step that takes up time in a sequence without moving anything. The sequences wait for it as
// for a real animation, so the durations given here set the pace of the board.
SequenceableTimer& AddTimer(engine::GameObject& object, float seconds)
{
    auto& timer = object.AddComponent<SequenceableTimer>();
    timer.duration = seconds;
    return timer;
}

// A transparent tap target over the parent that calls the view model's command.
engine::GameObject& AddTapArea(engine::World& world, engine::GameObject& parent, std::string name, std::string command)
{
    auto& area = AddPanel(world, parent, std::move(name), Stretch(), Clear);
    // The panel is invisible but must still be hit by taps, which the raycast flag makes sure of.
    area.RaycastTarget = true;
    area.GetGameObject().AddComponent<TapBinding>().methodName = std::move(command);
    return area.GetGameObject();
}

// The property is looked up by name on the view model, so the string must match one that the view
// model registers.
void BindColor(engine::GameObject& object, std::string property)
{
    object.AddComponent<ColorBinding>().propertyName = std::move(property);
}

// A hidden holder of templates, so that a template's own bindings stay asleep.
engine::GameObject& Templates(engine::World& world, engine::GameObject& parent)
{
    auto& templates = AddRect(world, parent, "Templates", Stretch());
    templates.SetActive(false);
    return templates;
}

} // namespace

void SolitaireScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    // The score sheet stands for the whole set: it is registered last below, so finding it means
    // that the other types are in the registry too. A type added after it would break that rule.
    if (registry.Find(typeid(SolitaireScoreSheetViewModel)))
        return;
    SolitaireCategoryCellViewModel::Register(registry);
    SolitaireRowViewModel::Register(registry);
    SolitaireStackViewModel::Register(registry);
    SolitaireDrawCardViewModel::Register(registry);
    SolitaireStackPositionAdjuster::Register(registry);
    SolitaireEndCelebratoryViewModel::Register(registry);
    SolitaireEndEffect::Register(registry);
    SolitaireScoreSheetViewModel::Register(registry);
}

// The root carries the view model, the tooltip anchors and the two timers, and the child "Card"
// carries what is seen and tapped. Hiding the child therefore leaves the view model and its
// animations at work.
SolitaireCategoryCellViewModel& SolitaireScenes::BuildCard(engine::World& world, engine::GameObject& parent)
{
    auto& card = AddRect(world, parent, "SolitaireCard", Centered(CardWidth, CardHeight));
    auto& face = AddRect(world, card, "Card", Stretch());
    // The last argument turns the condition round: the face is active while IsCellInvisible is
    // false.
    BindActive(face, "IsCellInvisible", true);

    // Back and front hang on the same property, the back with the condition reversed, so the card
    // shows one side at a time.
    auto& back = AddPanel(world, face, "Back", Stretch(), CardBack).GetGameObject();
    // Stretched over the parent and 20 smaller in each direction: on a card of 120 by 160 the
    // inlay is 100 by 140, which leaves a border of 10 all round.
    AddPanel(world, back, "Inlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {0.72f, 0.18f, 0.22f, 1});
    BindActive(back, "ContainerVisible", true);

    auto& front = AddPanel(world, face, "Front", Stretch(), Palette::Paper).GetGameObject();
    BindActive(front, "ContainerVisible");
    auto& corner
        = AddPanel(world, front, "Corner", {{0, 1}, {0, 1}, {0, 1}, {6, -6}, {34, 34}}, Palette::White).GetGameObject();
    BindColor(corner, "CornerImageColor");
    // The number, the icon text and the "5x" label share the middle of the card. Each has a switch
    // of its own, so the view model must not turn on two of them for one category.
    auto& number
        = AddBoundLabel(world, front, "Number", Centered(110, 80, 0, 10), "NumberCategoryText", 64, Palette::Ink)
              .GetGameObject();
    BindActive(number, "IsNumberCategory");
    auto& icon = AddBoundLabel(world, front, "IconText", Centered(110, 60, 0, 14), "CategoryIconText", 34, Palette::Ink)
                     .GetGameObject();
    BindActive(icon, "IsNonQuintaraSpecialCategory");
    auto& quintara
        = AddLabel(world, front, "Quintara", Centered(110, 60, 0, 14), "5x", 40, Palette::Alert).GetGameObject();
    BindActive(quintara, "IsQuintaraCategory");
    AddBoundLabel(world, front, "Title", BottomBand(40, 8), "CellTitle", 16, Palette::Ink);

    // A strip along the lower part of the card: 120 - 12 = 108 wide and 40 high, from 44 to 84
    // above the bottom edge. The pending score is its child and so disappears with it.
    auto& glow = AddPanel(world, front, "PendingGlow", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 44}, {-12, 40}}, Palette::Go)
                     .GetGameObject();
    BindColor(glow, "PreviewScoreGlowColor");
    BindActive(glow, "HasPendingScore");
    auto& pending
        = AddBoundLabel(world, glow, "PendingScore", Stretch(), "PendingScore", 28, Palette::Ink).GetGameObject();
    BindColor(pending, "PreviewScoreTextColor");

    auto& crossOut = AddRect(world, front, "CrossOut", Stretch());
    AddLabel(world, crossOut, "Mark", Stretch(), "X", 120, {0.75f, 0.22f, 0.22f, 0.85f});
    BindActive(crossOut, "IsScoreLockedWithOutPoints");

    // Larger than the card by 10 in each direction, so that a rim of 5 stands out on each side.
    auto& wiggle = AddPanel(world, face, "DrawHighlight", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}},
        {Palette::Gold.R, Palette::Gold.G, Palette::Gold.B, 0.45f})
                       .GetGameObject();
    BindActive(wiggle, "IsDrawingCard");
    // Moved to the first place among its siblings to be drawn behind back and front; left at the
    // end it would tint the whole card.
    wiggle.SetSiblingIndex(0);

    auto& tap = AddTapArea(world, face, "TapArea", "OnScoreCellClick");
    // Added after the ordinary tap area and therefore above it. While the card can be replaced it
    // takes the tap, so one touch doesn't also reach OnScoreCellClick.
    auto& replace = AddTapArea(world, face, "ReplaceTapArea", "ReplaceCell");
    BindActive(replace, "IsDrawingCard");

    auto& model = card.AddComponent<SolitaireCategoryCellViewModel>();
    // "Upper" tells where the card lies on the board, not which edge is used. These two anchors
    // sit on the card's bottom edge, 40 in from a side, so a tooltip for a card in the top row
    // hangs below it; the two "Lower" anchors sit on the top edge for cards of the bottom row.
    model._tipLocationUpperLeft
        = RectOf(AddRect(world, card, "TipUpperLeft", {{0, 0}, {0, 0}, {0.5f, 1}, {40, 0}, {1, 1}}));
    model._tipLocationUpperRight
        = RectOf(AddRect(world, card, "TipUpperRight", {{1, 0}, {1, 0}, {0.5f, 1}, {-40, 0}, {1, 1}}));
    model._tipLocationLowerLeft
        = RectOf(AddRect(world, card, "TipLowerLeft", {{0, 1}, {0, 1}, {0.5f, 0}, {40, 0}, {1, 1}}));
    model._tipLocationLowerRight
        = RectOf(AddRect(world, card, "TipLowerRight", {{1, 1}, {1, 1}, {0.5f, 0}, {-40, 0}, {1, 1}}));
    // The fly-out plays on the card itself: the drawn card lands where its rectangle is.
    model._cardFlyout = engine::Handle<Sequenceable>(&AddTimer(card, 0.25f));
    // The scoring animation has an object of its own, apart from the fly-out timer on the card.
    // Its 0.3 s pass before a cleared stack is announced.
    model._submitSequenceable
        = engine::Handle<Sequenceable>(&AddTimer(AddRect(world, card, "ScoredAnimation", Stretch()), 0.3f));
    // The ordinary tap area goes to the view model; the replace area is left to its IsDrawingCard
    // binding.
    model._tapArea = engine::Handle<engine::GameObject>(&tap);
    model._noSolitaireArea = engine::Handle<engine::GameObject>(&back);
    model._noSolitaireAreaForFakeCard = engine::Handle<engine::GameObject>(&front);
    return model;
}

// With cards of 120 by 160 a stack is 132 by 212. The cards start 10 below the top, so the gold
// "Cleared" panel of 170 ends level with an unshifted card, and the remaining 42 hold the bonus
// line of 40.
SolitaireStackViewModel& SolitaireScenes::BuildStack(engine::World& world, engine::GameObject& parent)
{
    auto& stack = AddRect(world, parent, "SolitaireStack", Centered(CardWidth + 12, CardHeight + 52));
    auto& cleared = AddPanel(world, stack, "Cleared", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CardHeight + 10}},
        {Palette::Gold.R, Palette::Gold.G, Palette::Gold.B, 0.35f})
                        .GetGameObject();
    BindActive(cleared, "StackCompletion");
    auto& cards = AddRect(world, stack, "Cards", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {CardWidth, CardHeight}});
    cards.AddComponent<SolitaireStackPositionAdjuster>();
    // The holder is inactive before the card is built into it, so the template's bindings are
    // never awake without a cell to show.
    auto& templates = Templates(world, stack);
    auto& card = BuildCard(world, templates);
    auto& list = cards.AddComponent<CollectionBinding>();
    list.propertyName = "SolitaireCellInfoList";
    list.itemPrefab = engine::Handle<engine::GameObject>(&card.GetGameObject());
    AddBoundLabel(world, stack, "Bonus", BottomBand(40), "CompletionBonusPoints", 26, Palette::Gold);
    auto& model = stack.AddComponent<SolitaireStackViewModel>();
    model._stackClearSequenceable
        = engine::Handle<Sequenceable>(&AddTimer(AddRect(world, stack, "ClearAnimation", Stretch()), 0.4f));
    return model;
}

// A row is 220 high, which leaves 8 to spare over the 212 of a stack. Without forced expansion the
// stacks stay together in the middle: two of them take 132 + 10 + 132 = 274 of the width.
SolitaireRowViewModel& SolitaireScenes::BuildRow(engine::World& world, engine::GameObject& parent)
{
    auto& row = AddRect(world, parent, "SolitaireRow", Centered(DesignWidth, CardHeight + 60));
    auto& layout = row.AddComponent<uikit::HorizontalLayoutGroup>();
    layout.Spacing = 10;
    layout.ChildForceExpandWidth = false;
    layout.ChildForceExpandHeight = false;
    layout.ChildAlignment = uikit::TextAnchor::MiddleCenter;
    auto& templates = Templates(world, row);
    auto& stack = BuildStack(world, templates);
    auto& list = row.AddComponent<CollectionBinding>();
    list.propertyName = "SolitaireStacks";
    list.itemPrefab = engine::Handle<engine::GameObject>(&stack.GetGameObject());
    return row.AddComponent<SolitaireRowViewModel>();
}

// The order in which children are added is the order in which they lie over one another: felt,
// background tap, logo, rows, pile, drawn card and, on top, the celebration. Adding a part
// elsewhere changes what covers it and who gets the tap.
SolitaireScoreSheetViewModel& SolitaireScenes::BuildScoreSheet(engine::World& world, engine::GameObject& parent)
{
    auto& sheet = AddRect(world, parent, "SolitaireScoreSheet", Stretch());
    AddPanel(world, sheet, "Felt", Stretch(), Felt);
    // Lies directly on the felt and under everything added later, so it receives the taps that no
    // other part takes.
    AddTapArea(world, sheet, "Background", "TapSolitaireBackground");

    auto& logo = AddRect(world, sheet, "Logo", Centered(360, 70, -150, 400));
    AddLabel(world, logo, "Title", Stretch(), "Solitaire", 52, Palette::Gold);
    AddTapArea(world, logo, "LogoTap", "TapSolitaireLogoArea");
    auto& logoAnimation = AddTimer(AddRect(world, logo, "LogoAnimation", Stretch()), 0.6f);

    // Fills the sheet except for 90 at the top and 300 - 90 = 210 at the bottom, where the draw
    // pile sits.
    auto& rows = AddRect(world, sheet, "Rows", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -90}, {0, -300}});
    auto& column = rows.AddComponent<uikit::VerticalLayoutGroup>();
    column.Spacing = 8;
    column.ChildForceExpandWidth = false;
    column.ChildForceExpandHeight = false;
    column.ChildAlignment = uikit::TextAnchor::UpperCenter;
    auto& templates = Templates(world, sheet);
    auto& row = BuildRow(world, templates);
    auto& list = rows.AddComponent<CollectionBinding>();
    list.propertyName = "SolitaireRows";
    list.itemPrefab = engine::Handle<engine::GameObject>(&row.GetGameObject());

    // The draw pile, bottom right: the price while a draw is allowed, greyed out otherwise.
    auto& pileArea = AddRect(world, sheet, "DrawPileArea", {{1, 0}, {1, 0}, {1, 0}, {-30, 20}, {CardWidth + 20, 200}});
    auto& pile = AddPanel(world, pileArea, "DrawPile", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CardHeight}}, CardBack)
                     .GetGameObject();
    BindActive(pile, "IsDrawAvailable");
    AddPanel(world, pile, "Inlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {0.72f, 0.18f, 0.22f, 1});
    auto& drawMode = AddPanel(world, pile, "DrawMode", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {12, 12}},
        {Palette::Gold.R, Palette::Gold.G, Palette::Gold.B, 0.5f})
                         .GetGameObject();
    BindActive(drawMode, "IsDrawingSolitaire");
    // Goes under the inlay, so that the gold shows round the edge, 6 beyond the pile on each side,
    // and not over its middle.
    drawMode.SetSiblingIndex(0);
    AddTapArea(world, pile, "PileTap", "OnDrawCardClicked");
    auto& greyed = AddPanel(world, pileArea, "GreyedOutDrawPile", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CardHeight}},
        {0.45f, 0.45f, 0.48f, 1})
                       .GetGameObject();
    // The reverse of the pile's own condition, in the same place. Since each pile holds its own
    // tap area, IsDrawAvailable also decides which of the two commands a tap calls.
    BindActive(greyed, "IsDrawAvailable", true);
    AddTapArea(world, greyed, "GreyedTap", "OnGrayedOutDrawCardClicked");
    AddBoundLabel(world, pileArea, "Price", BottomBand(40), "SolitaireDrawCostText", 28, Palette::Paper);
    // Covers the same place as the two piles but isn't switched by IsDrawAvailable. A reply can
    // use up the draw while the card is still to fly, and the flight keeps this as its start.
    auto& pileMarker = AddRect(world, pileArea, "PileMarker", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CardHeight}});
    auto& pileAnimation = AddTimer(AddRect(world, pileArea, "DrawCardAnimation", Stretch()), 0.3f);

    // The drawn card, shown from the pile's animation to the end of its lock-in.
    auto& lockIn = AddRect(world, sheet, "LockIn", Stretch());
    BindActive(lockIn, "IsLockinCardVisible");
    auto& drawn = AddPanel(world, lockIn, "DrawnCard", Centered(CardWidth, CardHeight), Palette::Paper).GetGameObject();
    auto& drawnNumber
        = AddBoundLabel(world, drawn, "Number", Centered(110, 80, 0, 10), "NumberCategoryText", 64, Palette::Ink)
              .GetGameObject();
    BindActive(drawnNumber, "IsNumberCategory");
    auto& drawnIcon
        = AddBoundLabel(world, drawn, "IconText", Centered(110, 60, 0, 14), "CategoryIconText", 34, Palette::Ink)
              .GetGameObject();
    BindActive(drawnIcon, "IsNonQuintaraSpecialCategory");
    auto& drawnModel = drawn.AddComponent<SolitaireDrawCardViewModel>();
    // The binding sits on the holder: "DrawCard" is the sheet's, the data goes to the drawn card.
    auto& data = lockIn.AddComponent<ViewModelDataBinding>();
    data.propertyName = "DrawCard";
    data._targetViewModel = engine::Handle<ViewModel>(&drawnModel);
    auto& tween = drawn.AddComponent<TweenTransform>();
    // The start and the time are set here, the end is not: it depends on the card being replaced,
    // and the view model gets the tween as _cardLockInTween.
    tween.Duration = 0.35f;
    tween.Start = RectOf(pileMarker);
    auto& lockInStep = drawn.AddComponent<SequenceableTween>();
    lockInStep._tween = engine::Handle<TweenAnimatable>(&tween);
    // Left without steps here. The sheet's view model receives it together with the pile's timer
    // and the lock-in step, which belong to a draw.
    auto& drawSequence = AddRect(world, sheet, "DrawSequence", Stretch()).AddComponent<SequenceableSerialSequence>();

    // The celebration's picture over the whole screen (the board area sits 40 below the screen's centre).
    auto& celebration = AddRect(world, sheet, "Celebration", Centered(DesignWidth, DesignHeight, 0, 40));
    auto& picture = celebration.AddComponent<uikit::RawImage>();
    // The picture covers the whole screen, so it must let taps through to the board beneath.
    picture.RaycastTarget = false;
    celebration.AddComponent<RawImageBinding>().propertyName = "CelebratoryRenderTexture";
    BindActive(celebration, "IsInSolitaireCelebratory");

    auto& model = sheet.AddComponent<SolitaireScoreSheetViewModel>();
    model._drawSequence = HandleOf(drawSequence);
    model._drawCardSequenceable = engine::Handle<Sequenceable>(&pileAnimation);
    model._cardLockInSequenceable = engine::Handle<Sequenceable>(&lockInStep);
    model._solitaireAnimationSequenceable = engine::Handle<Sequenceable>(&logoAnimation);
    model._cardLockInTween = HandleOf(tween);
    model._solitaireLogoArea = RectOf(logo);
    return model;
}

SolitaireEndCelebratoryViewModel& SolitaireScenes::BuildCelebration(engine::World& world, engine::GameObject& root)
{
    // At the origin, as the main camera: the canvas below lays itself out in front of it.
    auto& cameraObject = world.CreateGameObject("SolitaireEndCamera");
    cameraObject.SetParent(&root);
    auto& camera = cameraObject.AddComponent<uikit::Camera>();
    camera.ClearFlags = uikit::CameraClearFlags::SolidColor;
    // The texture is cleared to transparent, not to a colour, so the sheet shows the board
    // wherever nothing of the celebration is drawn.
    camera.BackgroundColor = Clear;
    camera.Depth = -10;
    // Off until the celebration's effect starts: it never draws into the screen.
    camera.SetEnabled(false);

    auto& canvasObject = AddRect(world, root, "CelebrationCanvas", Stretch());
    auto& canvas = canvasObject.AddComponent<uikit::Canvas>();
    // Tied to the celebration's camera, the canvas is drawn into that camera's texture and not
    // straight onto the screen.
    canvas.RenderMode = uikit::CanvasRenderMode::ScreenSpaceCamera;
    canvas.WorldCamera = engine::Handle<uikit::Camera>(&camera);
    canvas.OverrideSorting = true;
    auto& scaler = canvasObject.AddComponent<uikit::CanvasScaler>();
    scaler.UiScaleMode = uikit::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.ReferenceResolution = {DesignWidth, DesignHeight};
    // A match of 1 scales by the height alone, so the sparks' vertical paths keep their share of
    // the screen whatever its width.
    scaler.MatchWidthOrHeight = 1;

    auto& title = AddLabel(world, canvasObject, "Title", Centered(700, 120, 0, 0), "Board cleared!", 72, Palette::Gold)
                      .GetGameObject();
    // Sparks fly from the centre to the corners; while the effect runs each leaves its trail.
    auto& sparks = AddRect(world, canvasObject, "Sparks", Stretch());
    auto& multi = sparks.AddComponent<SequenceableMultiTween>();
    // Colours and targets belong together by index, and the loop below runs to a fixed 6: a
    // further spark needs an entry in both arrays and a higher bound.
    const engine::Color colors[]
        = {Palette::Gold, Palette::Go, Palette::Sky, Palette::Alert, Palette::White, Palette::Gold};
    // Offsets from the centre. Spark 0 ends 300 to the left and 560 up; sparks 4 and 5 go straight
    // up and straight down by 620.
    const float targets[][2] = {{-300, 560}, {300, 560}, {-320, -540}, {320, -540}, {0, 620}, {0, -620}};
    for (int i = 0; i < 6; ++i) {
        // Start and end are bare rectangles without a picture; the visible spark is a third object
        // that the tween moves between them in 1.2 s.
        auto& from = AddRect(world, sparks, "SparkFrom" + std::to_string(i), Centered(40, 40, 0, 0));
        auto& to
            = AddRect(world, sparks, "SparkTo" + std::to_string(i), Centered(40, 40, targets[i][0], targets[i][1]));
        auto& spark = AddPanel(world, sparks, "Spark" + std::to_string(i), Centered(40, 40), colors[i]).GetGameObject();
        auto& flight = spark.AddComponent<TweenTransform>();
        flight.Duration = 1.2f;
        flight.Start = RectOf(from);
        flight.End = RectOf(to);
        multi._tweens.push_back(engine::Handle<TweenAnimatable>(&flight));
    }

    auto& effect = root.AddComponent<SolitaireEndEffect>();
    // Effect and view model share this camera: the view model gives it the texture, the effect
    // switches it on and off.
    effect._solitaireCamera = engine::Handle<uikit::Camera>(&camera);
    effect._objectsToDisableDuringEffect = {engine::Handle<engine::GameObject>(&title)};

    // The celebration: the trail effect switched on, the sparks' flight, the effect switched off.
    auto& steps = AddRect(world, root, "CelebrationSequence", Stretch());
    auto& start = steps.AddComponent<SequenceableAction>();
    // The actions capture a handle and not a reference, because they may run after the scene has
    // gone; the handle then yields null and the action does nothing.
    const engine::Handle<SolitaireEndEffect> effectHandle(&effect);
    start.Action = [effectHandle] {
        if (auto* live = effectHandle.Get())
            live->StartSolitaireEffect();
    };
    auto& end = AddRect(world, steps, "End", Stretch()).AddComponent<SequenceableAction>();
    end.Action = [effectHandle] {
        if (auto* live = effectHandle.Get())
            live->EndSolitaireEffect();
    };
    auto& sequence = AddRect(world, steps, "Sequence", Stretch()).AddComponent<SequenceableSerialSequence>();
    // The order matters: the camera must be on before the sparks move, and the end step must come
    // last, or the trails would be cut off in flight. The whole takes about the 1.2 s of the
    // flight.
    sequence.Sequenceables = {
        engine::Handle<Sequenceable>(&start), engine::Handle<Sequenceable>(&multi), engine::Handle<Sequenceable>(&end)};

    auto& model = root.AddComponent<SolitaireEndCelebratoryViewModel>();
    model._celebratorySequenceable = engine::Handle<Sequenceable>(&sequence);
    model._solitaireEndCamera = engine::Handle<uikit::Camera>(&camera);
    return model;
}

} // namespace ruvo::ui
