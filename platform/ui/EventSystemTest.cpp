/*
 * Drives the UI event system with a simulated finger, wheel, keys and touch keyboard, and checks
 * how buttons, toggles, sliders, scroll views and input fields respond. The base fixture builds
 * one canvas with a panel and two image objects; the scroll view and input field fixtures add
 * their own parts to that scene. Pointer helpers find targets by hierarchy path, so object names
 * are part of the test data. Recorders on several objects append to one journal, which shows the
 * order of events between objects. Each simulated key or typed text is followed by a stepped frame
 * before the result is read.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/FakeKeyboard.h"
#include "testing/TestPointer.h"
#include "testing/TriggerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::RectSpec;

// Writes every pointer event it receives into a shared journal as "<object> <event>".
class Recorder : public engine::Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
    // Keeps a reference to the caller's journal, so recorders on different objects write into one
    // list.
    explicit Recorder(std::vector<std::string>& journal)
        : _journal(journal)
    { }
    // Sum of the drag deltas, so a test can compare the whole distance without knowing the number
    // of steps.
    Vector2 Dragged {0, 0};
    // Overwritten on each drag event, so after a release it tells whether the last drag was a real
    // move or a zero.
    Vector2 LastDragDelta {0, 0};
    Vector2 Scrolled {0, 0};

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    // Drags are summed and not noted: their number depends on how many steps the finger takes, and
    // the journal would change with it.
    void OnDrag(PointerEventData& data) override
    {
        Dragged = {Dragged.X + data.Delta.X, Dragged.Y + data.Delta.Y};
        LastDragDelta = data.Delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData& data) override
    {
        Scrolled = {Scrolled.X + data.ScrollDelta.X, Scrolled.Y + data.ScrollDelta.Y};
        Note("scroll");
    }

private:
    // Gives entries such as "OkButton click".
    void Note(const char* what) { _journal.push_back(Name() + " " + what); }
    std::vector<std::string>& _journal;
};

// A 400 x 300 screen; a panel in the middle with a button on its left and a drop zone on its right.
class EventSystemTest : public ruvo::testing::EngineFixture {
protected:
    // Members are built in the order written: the screen size is set before the UI system exists,
    // the event system takes the UI system, and the finger takes the event system.
    ScopedScreen _screen {{400, 300, 160, ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    UiSystem _ui {World()};
    EventSystem _events {World(), _ui};
    ruvo::testing::TestPointer _finger {*this, _events};
    std::vector<std::string> _journal;

    engine::GameObject& _canvas = AddCanvas(World());
    // Centred on the screen, the panel covers x 50 to 350 and y 50 to 250, which leaves (5, 5) as
    // a point outside it.
    engine::GameObject& _panel
        = AddImageObject(_canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
    // The centre is at 200 - 80 = 120 across and 150 up, so the button covers x 70 to 170 and y
    // 125 to 175.
    engine::GameObject& _button
        = AddImageObject(_panel, "OkButton", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {100, 50}});
    // The centre is at 200 + 80 = 280, which is 160 to the right of the button's centre; the drag
    // test moves by exactly that.
    engine::GameObject& _zone
        = AddImageObject(_panel, "Zone", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 0}, {100, 50}});

    // The Image is what a raycast can hit; a bare rectangle has none. Member initialisers here and
    // in ScrollViewTest call this while the fixture is being built, so it must not use members
    // declared later.
    engine::GameObject& AddImageObject(engine::GameObject& parent, std::string name, RectSpec spec)
    {
        engine::GameObject& object = AddRect(World(), parent, std::move(name), spec);
        object.AddComponent<Image>();
        return object;
    }
};

// Takes one button through a tap, a tap while disabled, a press released elsewhere and a keyboard
// submit. The click count carries on between steps, so an unchanged number shows that a step added
// nothing.
TEST_F(EventSystemTest, TapClicksTheButtonThroughTheEventSystem)
{
    Button& button = _button.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    auto& recorder = _panel.AddComponent<Recorder>(_journal);
    (void)recorder;

    _finger.Tap("Canvas/Panel/OkButton");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(_events.CurrentSelectedGameObject(), &_button) << "a press selects the button";
    // The panel saw the touch enter and leave; the button took down, up and click, so the panel did not.
    EXPECT_EQ(_journal, (std::vector<std::string> {"Panel enter", "Panel exit"}));

    // Disabled by a canvas group: no click, and the state is Disabled.
    auto& group = _panel.AddComponent<CanvasGroup>();
    // Set on the panel's group and not on the button, so the button has to take the state from its
    // parent.
    group.Interactable = false;
    _finger.Tap("Canvas/Panel/OkButton");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    group.Interactable = true;

    // Pressed, then released outside: no click.
    _finger.Down(_finger.CentreOf("Canvas/Panel/OkButton"));
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The finger leaves both button and panel while still down, so press and release have
    // different targets.
    _finger.MoveTo({5, 5});
    _finger.Up();
    EXPECT_EQ(clicks, 1);

    // Return on the selected button submits it.
    button.Select();
    // A key has no position; its target is the object selected just above.
    _events.GetInput().KeyDown(KeyCode::Return);
    StepFrames(1);
    EXPECT_EQ(clicks, 2);
}

// Puts a graphic between finger and button in four ways: covering it, covering it behind a mask,
// with RaycastTarget off, and in a group that lets raycasts through.
TEST_F(EventSystemTest, ARaycastBlockedByAPanelAboveReachesNothingBelow)
{
    Button& button = _button.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    // A sheet drawn above everything (added last, so drawn last) covers the button.
    engine::GameObject& sheet = AddImageObject(_canvas, "Sheet", testing::Stretch());
    sheet.AddComponent<Recorder>(_journal);

    _finger.Tap("Canvas/Panel/OkButton");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(
        _journal, (std::vector<std::string> {"Sheet enter", "Sheet down", "Sheet up", "Sheet click", "Sheet exit"}));

    // A sheet shown only through a stencil mask smaller than it blocks only inside the mask.
    engine::GameObject& window
        = AddImageObject(_canvas, "Window", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {40, 40}});
    window.AddComponent<Mask>();
    // As a child of the window the sheet is cut to the mask's 40 x 40 area, x 330 to 370 and y 130
    // to 170 on the screen.
    sheet.SetParent(&window);
    auto& sheetRect = *RectTransform::Of(sheet);
    // Both anchors go to the centre so that the size delta is the full size; with stretched
    // anchors it would be added to the window's 40 x 40.
    sheetRect.SetAnchorMin({0.5f, 0.5f});
    sheetRect.SetAnchorMax({0.5f, 0.5f});
    sheetRect.SetSizeDelta({800, 600}); // the whole screen, but seen only through the window
    // Drops the entries of the first tap, so the checks below belong to the mask alone.
    _journal.clear();
    _finger.Tap("Canvas/Panel/OkButton");
    EXPECT_EQ(clicks, 1) << "outside the mask the sheet is not hit";
    EXPECT_EQ(_journal, std::vector<std::string> {});
    // The window's centre is at 200 + 150 = 350. Enter, down, up, click and exit make the five
    // entries.
    _finger.TapAt({350, 150});
    EXPECT_EQ(_journal.size(), 5u) << "inside it is";
    // Out of the mask, the 800 x 600 sheet covers the button again, so the switches below are what
    // lets the taps through.
    sheet.SetParent(&_canvas);
    clicks = 0;

    // A sheet that is not a raycast target lets the tap through.
    sheet.GetComponent<Image>()->RaycastTarget = false;
    _finger.Tap("Canvas/Panel/OkButton");
    EXPECT_EQ(clicks, 1);
    // So does one whose canvas group does not block raycasts.
    sheet.GetComponent<Image>()->RaycastTarget = true;
    sheet.AddComponent<CanvasGroup>().BlocksRaycasts = false;
    _finger.Tap("Canvas/Panel/OkButton");
    EXPECT_EQ(clicks, 2);
}

// Runs a short move and a long drag from the same button and compares the complete event order
// across button and zone.
TEST_F(EventSystemTest, DragStartsPastTheThresholdEndsThePressAndDropsOnTheTarget)
{
    auto& dragged = _button.AddComponent<Recorder>(_journal);
    _zone.AddComponent<Recorder>(_journal);
    Vector2 from = _finger.CentreOf("Canvas/Panel/OkButton");

    // Moving less than the threshold is still a tap.
    _finger.DragAt(from, {from.X + 5, from.Y}, 1);
    EXPECT_EQ(_journal,
        (std::vector<std::string> {
            "OkButton enter", "OkButton down", "OkButton up", "OkButton click", "OkButton exit"}));
    _journal.clear();

    // Dragged onto the zone: released away from the button, so no click; the zone gets the drop.
    _finger.Drag("Canvas/Panel/OkButton", {160, 0}, 4);
    // Four steps of 40 take the finger from x 120 to 160, 200, 240 and 280. The second step leaves
    // the button, whose edge is at 170, and the third enters the zone at 230. On release the
    // target hears of the drop before the dragged object hears that the drag has ended.
    EXPECT_EQ(_journal,
        (std::vector<std::string> {"OkButton enter", "OkButton down", "OkButton begin-drag", "OkButton exit",
            "Zone enter", "OkButton up", "Zone drop", "OkButton end-drag", "Zone exit"}));
    // The full 160 arrives, including the way covered before the drag began. The 5 of the earlier
    // tap is not in it, as no drag event came of that move.
    EXPECT_FLOAT_EQ(dragged.Dragged.X, 160);
    EXPECT_FLOAT_EQ(dragged.Dragged.Y, 0);
    // The release where the finger already is moves nothing: no drag of zero that reads as the drag stopping.
    EXPECT_GT(dragged.LastDragDelta.X, 0);
}

TEST_F(EventSystemTest, EventsPassOnToTheNearestParentThatHandlesThem)
{
    // Scroll is handled by the panel only: a wheel over the button reaches the panel.
    auto& panel = _panel.AddComponent<Recorder>(_journal);
    _finger.Scroll("Canvas/Panel/OkButton", {0, -3});
    EXPECT_FLOAT_EQ(panel.Scrolled.Y, -3);
    // Only the last entry is compared, so enter events noted before the scroll do not matter.
    EXPECT_EQ(_journal.back(), "Panel scroll");
}

TEST_F(EventSystemTest, AnAnimationTransitionSetsTheStatesTriggerOnTheAnimatorOfItsObject)
{
    // Each trigger leads from any state into the state of its name; the controller has no "Highlighted" trigger.
    auto controller = ruvo::testing::TriggerController({"Normal", "Pressed", "Selected", "Disabled"},
        {{"Normal", "Normal"}, {"Pressed", "Pressed"}, {"Selected", "Selected"}, {"Disabled", "Disabled"}});
    auto& animator = _button.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    auto& button = _button.AddComponent<Button>();
    button.TransitionMode = Selectable::Transition::Animation;
    // Read afresh on each call; the frame stepped after each input lets the animator act on the
    // trigger.
    auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0).Name; };

    _finger.Down(_finger.CentreOf("Canvas/Panel/OkButton"));
    StepFrames(1);
    EXPECT_EQ(state(), "Pressed");
    _finger.Up();
    StepFrames(1);
    EXPECT_EQ(state(), "Selected"); // the press selected it
    button.SetInteractable(false);
    StepFrames(1);
    EXPECT_EQ(state(), "Disabled");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u); // no trigger the controller lacks was set
}

// Moves the selection between two buttons at the same height, then checks two cases where it
// stays: nothing lies in that direction, and navigation is switched off.
TEST_F(EventSystemTest, ArrowKeysMoveTheSelectionBetweenSelectables)
{
    Button& left = _button.AddComponent<Button>();
    Button& right = _zone.AddComponent<Button>();
    left.Select();
    EXPECT_EQ(left.CurrentSelectionState(), Selectable::SelectionState::Selected);
    _events.GetInput().KeyDown(KeyCode::RightArrow);
    StepFrames(1);
    EXPECT_EQ(_events.CurrentSelectedGameObject(), &_zone);
    EXPECT_EQ(left.CurrentSelectionState(), Selectable::SelectionState::Normal);
    _events.GetInput().KeyDown(KeyCode::UpArrow);
    StepFrames(1);
    EXPECT_EQ(_events.CurrentSelectedGameObject(), &_zone) << "nothing above";

    // The left button does lie in the direction of the next key, so the mode alone keeps the
    // selection here.
    right.Nav.NavigationMode = Navigation::Mode::None;
    _events.GetInput().KeyDown(KeyCode::LeftArrow);
    StepFrames(1);
    EXPECT_EQ(_events.CurrentSelectedGameObject(), &_zone);
}

// A 200 x 100 viewport (on the panel) over a 300-high column of content, top-aligned, with a button on it.
class ScrollViewTest : public EventSystemTest {
protected:
    // Covers y 100 to 200 on the screen. With 300 of content in 100 of height, 200 is left to
    // scroll.
    engine::GameObject& _view
        = AddImageObject(_canvas, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    // Anchor and pivot are both at the top, so an anchored Y of 0 shows the top of the content and
    // 200 the bottom.
    engine::GameObject& _content = AddRect(World(), _view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}});
    // Starts 10 below the content's top, at y 150 to 190 on the screen while nothing is scrolled.
    engine::GameObject& _row = AddImageObject(_content, "Row", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {180, 40}});
    // Declared after the view and the content, because AddScroll uses both while the fixture is
    // being built.
    ScrollRect& _scroll = AddScroll();

    ScrollRect& AddScroll()
    {
        auto& scroll = _view.AddComponent<ScrollRect>();
        scroll.Content = RectTransform::Of(_content);
        scroll.Horizontal = false;
        return scroll;
    }
    // Grows as the content moves up; a negative value means it is pulled down past the top edge.
    float ContentY() const { return RectTransform::Of(_content)->AnchoredPosition().Y; }
};

// The drag starts on a button inside the content, so it has to pass up to the scroll view, and the
// press must not end in a click.
TEST_F(ScrollViewTest, DragOnAButtonInsideScrollsTheListAndDoesNotClick)
{
    int clicks = 0;
    _row.AddComponent<Button>().OnClick.AddListener([&] { ++clicks; });
    std::vector<Vector2> changes;
    _scroll.OnValueChanged.AddListener([&](Vector2 position) { changes.push_back(position); });
    // Without inertia the content stays where the finger left it, so exact positions can be
    // compared.
    _scroll.Inertia = false;

    _finger.Drag("Canvas/View/Content/Row", {0, 50}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(ContentY(), 50);
    // 1 is the top and 0 the bottom: 50 of the scrollable 200 is 0.25, and 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(_scroll.VerticalNormalizedPosition(), 0.75f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().Y, 0.75f);

    // The row now lies at y 200 to 240, above the view's top edge. The view has no Mask, so the
    // row can still be tapped there.
    _finger.Tap("Canvas/View/Content/Row");
    EXPECT_EQ(clicks, 1) << "a tap still clicks";

    // The wheel: one step towards the user moves the content up by the sensitivity.
    _scroll.ScrollSensitivity = 10;
    _finger.Scroll("Canvas/View", {0, -3});
    // The 50 from the drag plus three wheel steps of 10.
    EXPECT_FLOAT_EQ(ContentY(), 80);

    _scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 200) << "the bottom of the content at the bottom of the view";
}

// The copy's content reference must lead to the child that was copied with it, not to the
// original's, and the settings must come along.
TEST_F(ScrollViewTest, ACopiedScrollViewScrollsItsOwnContent)
{
    engine::TypeRegistry registry;
    ToolkitTypes::Register(registry);
    _scroll.Movement = ScrollRect::MovementType::Clamped;
    _scroll.Inertia = false;
    // The original stays inactive to the end, so it cannot take the drag meant for the copy.
    _view.SetActive(false);
    engine::GameObject& copy = engine::Instantiate(_view, &_canvas, registry);
    // The finger looks the copy up as "Canvas/Copy", so it needs its name before the drag.
    copy.SetName("Copy");
    copy.SetActive(true);
    auto* scroll = copy.GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->Content.Get(), RectTransform::Of(*copy.Find("Content")));
    EXPECT_EQ(scroll->Movement, ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(scroll->Horizontal);
    EXPECT_FALSE(scroll->Inertia);

    // 30 lies within the range of 0 to 200, so clamping does not change it.
    _finger.Drag("Canvas/Copy", {0, 30}, 3);
    EXPECT_NEAR(RectTransform::Of(*copy.Find("Content"))->AnchoredPosition().Y, 30, 1e-3);
}

// The first half sets no movement type and relies on the scroll view starting out elastic.
TEST_F(ScrollViewTest, ElasticPullsPastTheEdgeAndSpringsBackClampedStops)
{
    _scroll.Inertia = false;
    // Pulled 40 down past the top: the rubber band gives about 18.
    _finger.Down(_finger.CentreOf("Canvas/View"));
    // Screen y grows upwards, so smaller values pull the content down.
    _finger.MoveTo({200, 150 - 20});
    _finger.MoveTo({200, 150 - 40});
    // The 40 - 40 cancels out and 1 / 1.22 is about 0.82, so the expected value is about -18.03,
    // negative because the content hangs below its top position.
    EXPECT_NEAR(ContentY(), -(40 - 40 + (1 - 1 / 1.22f) * 100), 1e-3);
    _finger.Up();
    AdvanceTime(2);
    EXPECT_NEAR(ContentY(), 0, 0.01) << "sprung back";

    _scroll.Movement = ScrollRect::MovementType::Clamped;
    _finger.Drag("Canvas/View", {0, -40}, 4);
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    // Far more than can be scrolled: 300 of content less 100 of view leaves 200.
    _finger.Drag("Canvas/View", {0, 500}, 4);
    EXPECT_NEAR(ContentY(), 200, 1e-3) << "stopped at the bottom edge";
}

// Relies on inertia being on from the start. Positions after the release depend on how the
// movement slows, so the test checks the direction, the stop and the range, not exact places.
TEST_F(ScrollViewTest, InertiaKeepsTheContentMovingAfterReleaseThenItStops)
{
    Vector2 from = _finger.CentreOf("Canvas/View");
    _finger.DragAt(from, {from.X, from.Y + 60}, 3);
    float atRelease = ContentY();
    EXPECT_GT(_scroll.Velocity().Y, 0);
    StepFrames(5);
    EXPECT_GT(ContentY(), atRelease);
    AdvanceTime(10);
    // An exact comparison: the velocity has to end at zero, not merely become very small.
    EXPECT_EQ(_scroll.Velocity().Y, 0);
    EXPECT_GE(ContentY(), 0);
    EXPECT_LE(ContentY(), 200.01f);
}

// Both toggles report into one list, which shows that the old one goes off before the new one
// reports on.
TEST_F(EventSystemTest, TogglesInAGroupTakeTurnsBeingOn)
{
    auto& group = _panel.AddComponent<ToggleGroup>();
    Toggle& left = _button.AddComponent<Toggle>();
    Toggle& right = _zone.AddComponent<Toggle>();
    left.SetGroup(&group);
    right.SetGroup(&group);
    std::vector<std::string> changes;
    left.OnValueChanged.AddListener([&](bool on) { changes.push_back(on ? "left on" : "left off"); });
    right.OnValueChanged.AddListener([&](bool on) { changes.push_back(on ? "right on" : "right off"); });

    _finger.Tap("Canvas/Panel/OkButton");
    _finger.Tap("Canvas/Panel/Zone");
    _finger.Tap("Canvas/Panel/Zone"); // the only one on stays on
    EXPECT_EQ(changes, (std::vector<std::string> {"left on", "left off", "right on"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*> {&right}));

    // The tap that had no effect before now turns the last toggle off.
    group.AllowSwitchOff = true;
    _finger.Tap("Canvas/Panel/Zone");
    EXPECT_FALSE(group.AnyTogglesOn());
}

// The value comes from where the pointer is on the slider, not from how far it moved since the
// press.
TEST_F(EventSystemTest, SliderFollowsThePointerAtOnceAndStepsWithArrows)
{
    // The zone (100 wide, x from 230 to 330 on the screen) becomes a 0..10 whole-number slider with a fill.
    Slider& slider = _zone.AddComponent<Slider>();
    slider.MaxValue = 10;
    slider.WholeNumbers = true;
    engine::GameObject& fill = AddRect(World(), _zone, "Fill", testing::Stretch());
    // The slider moves the fill's right anchor to the normalised value, so 9 of 10 gives 0.9.
    slider.FillRect = RectTransform::Of(fill);
    std::vector<float> values;
    slider.OnValueChanged.AddListener([&](float v) { values.push_back(v); });

    Vector2 centre = _finger.CentreOf("Canvas/Panel/Zone");
    _finger.Down(centre);
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    _finger.MoveTo({centre.X + 3, centre.Y}); // below the drag threshold, still followed
    _finger.MoveTo({centre.X + 21, centre.Y});
    _finger.MoveTo({centre.X + 500, centre.Y});
    _finger.Up();
    // (x - 230) / 100 * 10 gives 5 at 280, 5.3 at 283, 7.1 at 301 and 55 at 780. Rounded and
    // clamped, that is 5, 5, 7 and 10; the repeated 5 is not reported.
    EXPECT_EQ(values, (std::vector<float> {5, 7, 10}));
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->AnchorMax().X, 1);

    // The slider took the press and is selected, so the arrow changes its value by one whole step
    // and does not move the selection.
    _events.GetInput().KeyDown(KeyCode::LeftArrow);
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 9);
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->AnchorMax().X, 0.9f);
}

// Records the field's three kinds of event in separate lists, so a test can tell an edit that was
// submitted from one that merely ended.
class InputFieldTest : public EventSystemTest {
protected:
    InputField& _field = _button.AddComponent<InputField>();
    std::vector<std::string> _changes, _ends, _submits;

    void SetUp() override
    {
        _field.OnValueChanged.AddListener([this](const std::string& t) { _changes.push_back(t); });
        _field.OnEndEdit.AddListener([this](const std::string& t) { _ends.push_back(t); });
        _field.OnSubmit.AddListener([this](const std::string& t) { _submits.push_back(t); });
    }
    void Key(KeyCode key, bool shift = false)
    {
        _events.GetInput().KeyDown(key, shift);
        StepFrames(1);
    }
    // The whole text goes in before one frame is stepped, and the field reports it as one change.
    void Type(const std::string& text)
    {
        _events.GetInput().TypeText(text);
        StepFrames(1);
    }
};

// One long edit in which each step starts from the text and caret the previous one left, so the
// order matters.
TEST_F(InputFieldTest, TapFocusesThenKeysEditWithCaretAndSelection)
{
    _field.SetText("hello");
    _finger.Tap("Canvas/Panel/OkButton");
    ASSERT_TRUE(_field.IsFocused());
    EXPECT_EQ(_field.CaretPosition(), 5);

    // The caret goes from 5 to 4, then two shifted steps take it to 2; the range from 2 to 4 of
    // "hello" is "ll".
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow, true);
    Key(KeyCode::LeftArrow, true);
    EXPECT_EQ(_field.SelectedText(), "ll");
    Type("LL!"); // replaces the selection
    EXPECT_EQ(_field.GetText(), "heLL!o");
    // The caret stands right after the typed "!", so this removes it; Home and Delete then take
    // the "h" at the front.
    Key(KeyCode::Backspace);
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    Type("H");
    EXPECT_EQ(_field.GetText(), "HeLLo");
    EXPECT_EQ(_field.CaretPosition(), 1);

    Key(KeyCode::Return);
    EXPECT_FALSE(_field.IsFocused());
    EXPECT_EQ(_events.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(_submits, (std::vector<std::string> {"HeLLo"}));
    EXPECT_EQ(_ends, (std::vector<std::string> {"HeLLo"}));
    // SetText reports as well, hence the first entry. Typing over a selection is a single change,
    // with no report of the text between removing and inserting.
    EXPECT_EQ(_changes, (std::vector<std::string> {"hello", "heLL!o", "heLLo", "eLLo", "HeLLo"}));

    // Keys while not focused do nothing; escape restores the text the edit began with.
    Type("x");
    EXPECT_EQ(_field.GetText(), "HeLLo");
    _finger.Tap("Canvas/Panel/OkButton");
    Type(" world");
    // The second edit began with "HeLLo" at the tap, so " world" is dropped and no submit is
    // added.
    Key(KeyCode::Escape);
    EXPECT_EQ(_field.GetText(), "HeLLo");
    EXPECT_FALSE(_field.IsFocused());
    EXPECT_EQ(_submits.size(), 1u);

    // Tapping elsewhere ends the edit too.
    _finger.Tap("Canvas/Panel/OkButton");
    ASSERT_TRUE(_field.IsFocused());
    _finger.TapAt({5, 5});
    EXPECT_FALSE(_field.IsFocused());
}

TEST_F(InputFieldTest, ValidationAndCharacterLimitDropTheCharactersThatDoNotFit)
{
    using V = InputField::CharacterValidation;
    struct Case {
        V Validation;
        // 0 means no limit.
        int Limit;
        std::string Typed;
        std::string Expected;
    };
    // Position counts as well as the character: Integer takes a minus at the front but not a later
    // one, Decimal takes one point, and EmailAddress takes one @ and no two dots in a row. Name
    // also changes case, but leaves the letter after the apostrophe small. The limit counts
    // characters, not bytes: the expected text of the limit 3 row is four bytes long in UTF-8.
    const Case cases[] = {
        {V::None, 0, "any \u00e9 thing", "any \u00e9 thing"},
        {V::Integer, 0, "-12-3a4", "-1234"},
        {V::Decimal, 0, "-1.2.3,4", "-1.234"},
        {V::Alphanumeric, 0, "ab c-1\u00e9", "abc1"},
        {V::Name, 0, "jOHN  o'neil", "John O'neil"},
        {V::EmailAddress, 0, "a..b@@c.d", "a.b@c.d"},
        {V::None, 5, "abcdefg", "abcde"},
        {V::None, 3, "h\u00e9llo", "h\u00e9l"},
        {V::None, 0, "one\ntwo", "onetwo"},
    };
    for (const Case& c : cases) {
        _field.Validation = c.Validation;
        _field.CharacterLimit = c.Limit;
        _field.SetText("");
        _field.ActivateInputField();
        Type(c.Typed);
        EXPECT_EQ(_field.GetText(), c.Expected) << c.Typed;
        // Ends the edit, so the next row begins its own under a new rule and limit.
        _field.DeactivateInputField();
    }
    _field.Lines = InputField::LineType::MultiLineNewline;
    _field.Validation = V::None;
    _field.CharacterLimit = 0;
    _field.SetText("one");
    _field.ActivateInputField();
    Key(KeyCode::Return);
    Type("two");
    EXPECT_EQ(_field.GetText(), "one\ntwo");
    EXPECT_TRUE(_field.IsFocused()) << "return makes a new line";
}

// The field hands its text to the keyboard on opening, then takes the keyboard's text back as
// frames pass, validates it and writes the corrected text to the keyboard.
TEST_F(InputFieldTest, TheTouchKeyboardEditsTheTextThroughTheValidation)
{
    auto keyboard = std::make_shared<ruvo::testing::FakeKeyboard>();
    // Set before the tap, because gaining focus is what opens the keyboard.
    _field.Keyboard = keyboard;
    _field.Validation = InputField::CharacterValidation::Integer;
    _field.SetText("4");
    _finger.Tap("Canvas/Panel/OkButton");
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetText(), "4");

    keyboard->Type("2x");
    StepFrames(1);
    EXPECT_EQ(_field.GetText(), "42");
    EXPECT_EQ(keyboard->GetText(), "42") << "the refused character leaves the keyboard too";
    keyboard->Done();
    StepFrames(1);
    EXPECT_FALSE(_field.IsFocused());
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(_submits, (std::vector<std::string> {"42"}));

    _finger.Tap("Canvas/Panel/OkButton");
    // This edit began with "42", so the cancel below goes back to that and not to the "4" shown in
    // between.
    keyboard->Backspace();
    StepFrames(1);
    EXPECT_EQ(_field.GetText(), "4");
    keyboard->Cancel();
    StepFrames(1);
    EXPECT_EQ(_field.GetText(), "42") << "cancel restores";
    EXPECT_EQ(_submits.size(), 1u);
}

} // namespace
} // namespace ruvo::uikit
