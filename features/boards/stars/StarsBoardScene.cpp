/*
 * Builds the Stars board, its combo overlay and its tip rows as object trees in code, and wires
 * them to view models through property names. Labels, images and visibility follow bindings, while
 * two slot components hand over what is not a plain value: the score sheet for the board and the
 * row data for the tips. Both slots ignore the delivered value and read the current state from a
 * view model above them, so a delivery is just a signal to look again. Animations are reduced to
 * timed cues: a trigger shows an optional mark, waits, hides it and raises an AnimationEndedEvent
 * under the cue's name.
 */
#include "features/boards/stars/StarsBoardScene.h"

#include "features/boards/stars/StarsCategoryCellViewModel.h"
#include "features/boards/stars/StarsColumnViewModel.h"
#include "features/boards/stars/StarsComboOverlayViewModel.h"
#include "features/boards/stars/StarsGameboardSkinViewModel.h"
#include "features/boards/stars/StarsScoreSheetViewModel.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardTipOverlayViewModel.h"
#include "game/gameboard/DynamicGameboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/scroll/Marquee.h"
#include "ui/widgets/scroll/MarqueeItem.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr float CellWidth = 200;
// Together with CellGap this makes the reel's pitch 160: the centre of item i starts 160 * i below
// the centre of item 0.
constexpr float CellHeight = 150;
constexpr float CellGap = 10;
// The window shows three items, so with the third in focus one spare item waits above the window
// and one below it.
constexpr int ItemsPerColumn = 5;
const engine::Color Violet {0.30f, 0.16f, 0.52f, 1};

// The property is found by its name as a string, so the compiler does not notice a renamed or
// misspelt one.
void BindImage(engine::GameObject& object, const std::string& property)
{
    object.AddComponent<ImageBinding>().propertyName = property;
}

// One reel item: the cell's background, its category icon and text, the score, the pending score, the zero cross,
// the combo star and the cues of its animations.
void BuildCellItem(engine::World& world, engine::GameObject& content, int index)
{
    // The anchors and zero position are only a start: the content's grid places the item and sets
    // its size.
    auto& item = AddButton(world, content, "Item" + std::to_string(index),
        RectSpec {{0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {CellWidth, CellHeight}}, "", Palette::Paper,
        "OnScoreCellClick");
    BindImage(item, "StarsCellBackground");
    auto& combo = AddPanel(world, item, "ComboStar", Stretch(), Palette::Gold).GetGameObject();
    BindImage(combo, "StarsStarCellBG");
    BindActive(combo, "HasCombo");
    auto& icon = AddPanel(world, item, "Icon", Centered(64, 64, -52, 28), Palette::Sky).GetGameObject();
    BindImage(icon, "CellIcon");
    AddBoundLabel(world, icon, "IconText", Stretch(), "CategoryIconText", 30, Palette::White);
    // Score, Zero and Pending occupy the same rectangle and are switched by three separate
    // properties. Two of them true at once would draw one over the other.
    auto& score = AddBoundLabel(
        world, item, "Score", Centered(110, 70, 40, 22), "DevicePlayerScoreWithQuintaraBonus", 44, Palette::Ink)
                      .GetGameObject();
    BindActive(score, "IsScoreLockedWithPoints");
    auto& zero = AddPanel(world, item, "Zero", Centered(110, 70, 40, 22), {0.55f, 0.52f, 0.62f, 1}).GetGameObject();
    BindImage(zero, "StarsZeroScoreBG");
    AddLabel(world, zero, "X", Stretch(), "X", 44, Palette::White);
    BindActive(zero, "IsScoreLockedWithOutPoints");
    auto& pending = AddPanel(world, item, "Pending", Centered(110, 70, 40, 22), Palette::Go).GetGameObject();
    BindImage(pending, "StarsPreviewScoreBG");
    AddBoundLabel(world, pending, "PendingScore", Stretch(), "PendingScore", 44, Palette::White);
    BindActive(pending, "HasPendingScore");
    auto& stamp = AddPanel(world, item, "Stamp", Centered(70, 70, 60, -40), Palette::Gold).GetGameObject();
    BindImage(stamp, "StarsStamp");
    // Hidden until the Star cue shows it. The cue sits on the item and not on the stamp, because a
    // cue on an inactive object ignores its trigger.
    stamp.SetActive(false);
    // The stamp of a scored cell, the zero stamp and the combo lights: the sheet waits for the first and third.
    auto& starCue = item.AddComponent<StarsAnimationCue>();
    starCue.bindingTag = "Star";
    starCue.animationName = "StampAnimationCompleted";
    starCue.mark = engine::Handle<engine::GameObject>(&stamp);
    // Has no mark, so it merely waits and raises its end event. That event carries the same name
    // as the Star cue's, so a listener that goes by name alone cannot tell a zero from a scored
    // cell.
    auto& zeroCue = item.AddComponent<StarsAnimationCue>();
    zeroCue.bindingTag = "ScoredZero";
    zeroCue.animationName = "StampAnimationCompleted";
    auto& comboCue = item.AddComponent<StarsAnimationCue>();
    comboCue.bindingTag = "StarCombo";
    comboCue.animationName = "StarsComboCellAnimationEnd";
    comboCue.seconds = 0.8;
    item.AddComponent<MarqueeItem>();
    auto& cell = item.AddComponent<StarsCategoryCellViewModel>();
    (void)cell;
}

void BuildColumn(engine::World& world, engine::GameObject& reels, int columnIndex)
{
    // Ordered left to right to match x below, which gives -224, 0 and 224 for indexes 0, 1 and 2.
    // The index is not checked, so it must stay within these three.
    static const char* const Properties[] = {"LeftColumn", "MiddleColumn", "RightColumn"};
    const float x = (columnIndex - 1) * (CellWidth + 24);
    // 3 * 150 + 2 * 10 = 470: three whole items with the two gaps between them. The item above and
    // the item below are cut off completely.
    const float windowHeight = 3 * CellHeight + 2 * CellGap;
    // Lives until the function returns, so it spans the whole build, including the marquee's
    // settings and the view model that looks for the marquee.
    engine::ActivationBatch batch(world);
    auto& column
        = AddRect(world, reels, "Column" + std::to_string(columnIndex), Centered(CellWidth, windowHeight, x, 40));
    // The mask shows the three middle items; the nudge below the reel stays outside it.
    auto& window = AddRect(world, column, "Window", Stretch());
    window.AddComponent<uikit::RectMask2D>();
    // Item 0's centre on the column's centre; the marquee brings its third item into focus.
    auto& content = AddRect(world, window, "Content",
        RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, CellHeight / 2}, {CellWidth, 0}});
    // A single grid column makes a vertical strip. The fitter gives it the height of its items, 5
    // * 150 + 4 * 10 = 790, and because the pivot is at the top it grows downwards and leaves item
    // 0 in place. Bringing the third item into focus means moving the strip up by 2 * 160 = 320.
    auto& grid = content.AddComponent<uikit::GridLayoutGroup>();
    grid.CellSize = {CellWidth, CellHeight};
    grid.Spacing = {0, CellGap};
    grid.ConstraintMode = uikit::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = 1;
    content.AddComponent<uikit::ContentSizeFitter>().VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    // One cell in size at the column's centre, and outside the content, so it stays still while
    // the strip moves.
    auto& focus = AddRect(world, column, "FocusTarget", Centered(CellWidth, CellHeight));
    for (int i = 0; i < ItemsPerColumn; ++i)
        BuildCellItem(world, content, i);
    // The centre lies at -235 - 44 = -279, so with a height of 64 the button's top edge is at
    // -247, 12 below the window.
    auto& nudge = AddButton(
        world, column, "Nudge", Centered(CellWidth - 20, 64, 0, -windowHeight / 2 - 44), "", Palette::Sky, "Nudge");
    BindImage(nudge, "StarsActionButton");
    AddBoundLabel(world, nudge, "Cost", Stretch(), "StarsNudgeCostText", 28, Palette::White);
    BindActive(nudge, "CanNudge");
    // The strip wraps round without end and does not follow the player's finger, so the reels move
    // by code alone. The marquee is added before the view model, which looks for it on waking.
    auto& marquee = column.AddComponent<Marquee>();
    marquee._scrollMode = ScrollMode::Vertical;
    marquee._contentRoot = &grid;
    marquee._focusTarget = uikit::RectTransform::Of(focus);
    marquee._infiniScroll = true;
    marquee._obeyGridSizing = true;
    marquee._disableManualScrolling = true;
    // The column finds its marquee when it wakes.
    auto& viewModel = column.AddComponent<StarsColumnViewModel>();
    // Feeds the column from the property chosen by its index. The target is named outright, so the
    // binding does not depend on which view models share the object.
    auto& data = column.AddComponent<ViewModelDataBinding>();
    data.propertyName = Properties[columnIndex];
    data._targetViewModel = engine::Handle<ViewModel>(&viewModel);
}

} // namespace

// --- Cues and slots ---

void StarsAnimationCue::Register(engine::TypeRegistry& registry)
{
    // The mark is not among the settings registered here; the builders assign it in code.
    registry.Define<StarsAnimationCue, TriggerBinding>("StarsAnimationCue")
        .Creatable()
        .Setting("animationName", &StarsAnimationCue::animationName)
        .Setting("seconds", &StarsAnimationCue::seconds);
}

// An inactive object drops the trigger without an end event, so nothing should wait for a cue that
// is switched off. A trigger during a run stops that run and starts the full wait again: two
// triggers in quick succession give one end event, counted from the second.
void StarsAnimationCue::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (_playing.IsRunning())
        StopCoroutine(_playing);
    _playing = StartCoroutine(Play());
}

engine::Routine StarsAnimationCue::Play()
{
    // The mark is optional, and it is fetched again after the wait because the object may have
    // gone in the meantime.
    if (auto* shown = mark.Get())
        shown->SetActive(true);
    co_await engine::WaitForSeconds {seconds};
    if (auto* shown = mark.Get())
        shown->SetActive(false);
    // Raised after the mark is hidden, so listeners find the cue at rest. An empty name gives a
    // silent cue that no one can wait for.
    if (!animationName.empty())
        DomainEvents::Raise(
            AnimationEndedEvent(engine::Handle<engine::GameObject>(&GetGameObject()), animationName, std::nullopt));
}

void StarsScoreSheetSlot::Register(engine::TypeRegistry& registry)
{
    registry.Define<StarsScoreSheetSlot, PropertyBinding>("StarsScoreSheetSlot").Creatable();
}

// Finds the sheet afresh at each delivery, so a change of board needs no stored state here.
void StarsScoreSheetSlot::ReceiveValue(const engine::Value& /*value*/)
{
    auto* screen = GetGameObject().GetComponentInParent<DynamicGameboardViewModel>(true);
    const auto board = screen ? screen->CurrentDynamicGameboard() : nullptr;
    // A board implies a screen, so the test of board also guards the call on screen. Without a
    // board, or with a game other than Stars, the sheet is null.
    ruvo::ScoreSheet* sheet = board && screen->IsStars() ? board->ScoreSheet() : nullptr;
    // Inactive views are included, since the Stars layout may be switched off at this moment. A
    // null sheet is passed on as well, so that a view does not keep the pointer of the previous
    // game; the boxed pointer does not own the sheet.
    for (auto* stars : GetGameObject().GetComponentsInChildren<StarsScoreSheetViewModel>(true)) {
        stars->SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(sheet));
        stars->Refresh();
    }
}

void StarsTipRowsSlot::Register(engine::TypeRegistry& registry)
{
    registry.Define<StarsTipRowsSlot, PropertyBinding>("StarsTipRowsSlot").Creatable();
}

void StarsTipRowsSlot::ReceiveValue(const engine::Value& /*value*/)
{
    auto* panel = GetGameObject().GetComponentInParent<GameboardTipOverlayStarsViewModel>(true);
    // Hidden rows must be part of the search, or a row once switched off could never return.
    const auto rows = GetGameObject().GetComponentsInChildren<StarsTipOverlayRowViewModel>(true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are matched to data by position: with three entries, rows 0 to 2 are shown and
        // filled and the rest are hidden. Without a panel every row is hidden, and entries beyond
        // the number of row views are not shown.
        const bool has = panel && i < panel->StarsTipRows().size();
        rows[i]->GetGameObject().SetActive(has);
        if (has)
            rows[i]->SetData(engine::Value::Boxed(panel->StarsTipRows()[i]));
    }
}

void RegisterStarsBoardTypes(engine::TypeRegistry& registry)
{
    // This type is registered last, so finding it means that the whole list below has already been
    // through. A type added after it would weaken that test.
    if (registry.Find(typeid(StarsScoreSheetSlot)))
        return;
    StarsGameboardSkinViewModel::Register(registry);
    StarsScoreSheetViewModel::Register(registry);
    StarsColumnViewModel::Register(registry);
    StarsCategoryCellViewModel::Register(registry);
    StarsComboOverlayViewModel::Register(registry);
    StarsTipOverlayRowViewModel::Register(registry);
    StarsAnimationCue::Register(registry);
    StarsTipRowsSlot::Register(registry);
    StarsScoreSheetSlot::Register(registry);
}

// --- Builders ---

StarsScoreSheetViewModel& BuildStarsBoard(engine::World& world, engine::GameObject& board)
{
    // The screen's static skins know the default Stars skin.
    if (auto* skins = board.GetComponentInParent<GameboardStaticSkins>(true)) {
        // The list itself is optional and must exist before it can be searched or extended.
        if (!skins->_gameboardStaticSkins)
            skins->_gameboardStaticSkins.emplace();
        // A Stars skin already in the list is kept, and building the board again adds no second
        // one.
        const bool known = std::any_of(skins->_gameboardStaticSkins->begin(), skins->_gameboardStaticSkins->end(),
            [](const GameboardStaticSkins::GameboardSkinHolder& holder) { return holder.dataType == GameType::Stars; });
        if (!known)
            skins->_gameboardStaticSkins->push_back(BuildDefaultStarsSkin());
    }
    // Placed on the board and not on the layout, because the layout is switched by the same
    // property. The slot thus stays outside that switch and can also pass on the null sheet when
    // the game is not Stars.
    board.AddComponent<StarsScoreSheetSlot>().propertyName = "IsStars";
    auto& layout = AddRect(world, board, "StarsLayout", Stretch());
    BindActive(layout, "IsStars");
    layout.AddComponent<StarsGameboardSkinViewModel>();
    auto& background = AddPanel(world, layout, "Background", Stretch(), Violet).GetGameObject();
    BindImage(background, "StarsBackgroundImage");

    auto& sheetObject = AddRect(world, layout, "StarsSheet", Stretch());
    auto& top = AddPanel(world, sheetObject, "TopArea", TopBand(120), Violet).GetGameObject();
    BindImage(top, "StarsTopAreaBG");
    AddLabel(world, top, "TurnsTitle", Centered(200, 40, -240, 24), "Turns", 26, Palette::White);
    AddBoundLabel(world, top, "Turns", Centered(200, 60, -240, -22), "StarsTurnsRemaining", 44, Palette::Gold);
    AddLabel(world, top, "CombosTitle", Centered(200, 40, 240, 24), "Combos", 26, Palette::White);
    AddBoundLabel(world, top, "Combos", Centered(200, 60, 240, -22), "StarsCompletedCombos", 44, Palette::Gold);
    auto& logo = AddButton(world, top, "Logo", Centered(220, 90), "STARS", Palette::Gold, "TapStarsLogoArea");
    BindImage(logo, "StarsLogo");

    // 688 by 510: the three columns with their gaps measure 648 by 470, which leaves a border of
    // 20 on each side. The offset of 40 must match that of the columns.
    auto& frame = AddPanel(
        world, sheetObject, "Frame", Centered(3 * CellWidth + 2 * 24 + 40, 3 * CellHeight + 60, 0, 40), Palette::Gold)
                      .GetGameObject();
    BindImage(frame, "StarsOuterFrame");
    auto& reels = AddRect(world, sheetObject, "Reels", Stretch());
    // An invisible button across the whole reel area, active only during a spin so that it takes
    // no taps at rest.
    auto& skip = AddButton(world, reels, "SkipSpin", Stretch(), "", {0, 0, 0, 0}, "SkipSpin");
    BindActive(skip, "IsSpinning");
    for (int column = 0; column < 3; ++column)
        BuildColumn(world, reels, column);
    // Added last, when the reels and their columns already stand beneath it.
    return sheetObject.AddComponent<StarsScoreSheetViewModel>();
}

StarsComboOverlayViewModel& BuildStarsComboOverlay(engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "StarsComboOverlay", Stretch());
    auto& card = AddPanel(world, root, "Card", Centered(560, 300), Violet).GetGameObject();
    AddPanel(world, card, "Star", Centered(90, 90, 0, 110), Palette::Gold);
    AddBoundLabel(world, card, "ComboText", Centered(520, 80, 0, 20), "ComboText", 56, Palette::Gold);
    AddBoundLabel(world, card, "ComboScoreText", Centered(520, 70, 0, -80), "ComboScoreText", 44, Palette::White);
    // The cue is on the root for the same reason as with the stamp: the hidden card could not
    // answer the trigger itself.
    card.SetActive(false);
    // The celebration: the card shows for a moment; its end lets the reels spin.
    auto& cue = root.AddComponent<StarsAnimationCue>();
    cue.bindingTag = "ComboOn";
    cue.animationName = "StarsCelebratoryAnimation";
    cue.seconds = 1.5;
    cue.mark = engine::Handle<engine::GameObject>(&card);
    return root.AddComponent<StarsComboOverlayViewModel>();
}

StarsTipOverlayRowViewModel& BuildStarsTipRow(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& row = AddPanel(world, parent, name, spec, Palette::White).GetGameObject();
    row.AddComponent<ColorBinding>().propertyName = "BgColor";
    AddBoundLabel(world, row, "RowCount", Centered(260, 50, -120, 0), "RowCountText", 28, Palette::Ink);
    AddBoundLabel(world, row, "BonusPoints", Centered(200, 50, 150, 0), "BonusPointsText", 28, Violet);
    return row.AddComponent<StarsTipOverlayRowViewModel>();
}

void BuildStarsTipRows(engine::World& world, engine::GameObject& card)
{
    // Rows are 44 high at a pitch of 48, centred as a block. With five rows, for example, their
    // centres would lie at 96, 48, 0, -48 and -96.
    auto& rows = AddRect(world, card, "StarsTipRows", Centered(560, MaxStarsTipRows * 48.0f, 0, 0));
    for (int i = 0; i < MaxStarsTipRows; ++i)
        BuildStarsTipRow(world, rows, "Row" + std::to_string(i + 1),
            Centered(560, 44, 0, (MaxStarsTipRows - 1) * 24.0f - i * 48.0f));
    // Bound to the count, but the slot reads the rows themselves from the tip panel above when the
    // count arrives.
    rows.AddComponent<StarsTipRowsSlot>().propertyName = "StarsTipRowCount";
}

} // namespace ruvo::ui
