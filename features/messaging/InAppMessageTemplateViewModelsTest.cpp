// The two template screens as the loader shows them: built by their scene builders under a screen canvas, given a
// record and shown; their properties, commands and look (drawn by the software back end and compared with the
// committed references in testdata/; RUVO_UPDATE_SCREENSHOTS=1 writes them, look at them before committing).

#include "features/messaging/InAppMessageTemplateViewModels.h"

#include "features/messaging/InAppMessageTemplateScenes.h"
#include "features/messaging/InAppMessagingTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeepLinkManager.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using Properties = InAppMessageTemplateProperties;

// Makes a property value of string type. Flags and dates are given as text too, such as "true" and
// "1420117509", and the record does the parsing.
engine::Value Text(const char* text)
{
    return engine::Value(std::string(text));
}

// A die's five on a gold square: the message's artwork.
SpritePtr DieFace()
{
    constexpr int side = 90;
    auto texture = std::make_shared<uikit::Texture2D>(side, side, "die");
    texture->Fill({250, 194, 51, 255});
    const std::pair<int, int> pips[] {{22, 22}, {68, 22}, {45, 45}, {22, 68}, {68, 68}};
    // Each pip is a disc of radius 9, hence the 81. With centres from 22 to 68 the discs span 13
    // to 77, so every pixel set lies within the 90 by 90 texture.
    for (const auto& [cx, cy] : pips)
        for (int y = cy - 9; y <= cy + 9; ++y)
            for (int x = cx - 9; x <= cx + 9; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 81)
                    texture->SetPixel(x, y, {26, 28, 46, 255});
    return uikit::Sprite::Create(texture, {0, 0, side, side});
}

// Hosts one template under a screen canvas and records what it causes: Calls gets the record's
// show and dismiss callbacks in order, Links the deep links raised. A test builds a view, presents
// a record, presses buttons and steps frames, since transitions advance only with them.
class InAppMessageTemplateTest : public ruvo::testing::EngineFixture {
protected:
    // Long enough for the default segue of a template, in or out.
    static constexpr int SegueFrames = 120;

    InAppMessageTemplateTest()
    {
        // Reset here and in the destructor, so that the application host which runs Show's routine
        // does not carry over from one test to the next.
        TandriApplication::ResetAfterShutdown();
        // Comes before any scene is built, because bindings and commands refer to the view models'
        // members by registered name.
        testing::RegisterMessagingTypes(World());
        TandriApplication::Instance();
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = scenes::Palette::Night;
        // Made in the constructor body, when the Screen and Ui members already exist.
        _canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        // Listens to the event instead of replacing the manager, so a test sees a link only if it
        // passed the scheme check and a manager raised it.
        _onLink = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
            [this](const DeepLinkRequestedEvent& link) { Links.push_back(link.Uri); });
    }
    ~InAppMessageTemplateTest() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*_onLink);
        TandriApplication::ResetAfterShutdown();
    }

    // T must be the view model that the given builder adds to the root; with another type the
    // lookup finds nothing and there is no object to return.
    template<class T> T& Build(void (*build)(engine::World&, engine::GameObject&))
    {
        auto& root = scenes::AddRect(World(), *_canvas, "Template", scenes::Stretch());
        build(World(), root);
        // As the scene loader docks it: hidden until it shows.
        root.SetActive(false);
        return *root.GetComponent<T>();
    }
    InAppMessageStandardTemplateViewModel& Standard()
    {
        return Build<InAppMessageStandardTemplateViewModel>(&InAppMessageTemplateScenes::BuildStandard);
    }
    InAppMessageConfirmTemplateViewModel& Confirm()
    {
        return Build<InAppMessageConfirmTemplateViewModel>(&InAppMessageTemplateScenes::BuildConfirm);
    }

    // A record of the map whose show and dismiss are written to Calls.
    template<class Record> std::shared_ptr<Record> Make(const Properties& map)
    {
        // Create reports a refusal through the error text, which the expectation prints. The
        // callbacks write to this fixture, so the record must not call them after the test.
        std::string error;
        auto record = Record::Create(
            &map, [this](ViewModel* view) { Calls.push_back(view ? "shown" : "shown without view"); },
            [this](const std::string& button) { Calls.push_back("dismissed [" + button + "]"); }, error);
        EXPECT_NE(record, nullptr) << error;
        return record;
    }
    // Follows the loader's order, data first and then Show, and steps enough frames for the
    // transition in to finish. The parameter type makes the record a base pointer before boxing,
    // as the tests that call SetData directly do by hand.
    void Present(InAppMessageTemplateViewModel& view, std::shared_ptr<PopupDtoBase> record)
    {
        view.SetData(engine::Value::Boxed(std::move(record)));
        view.Show();
        StepFrames(SegueFrames);
    }
    // Drawn by the software back end from now on (the other tests draw nothing, which is much faster).
    void Draw()
    {
        Ui.SetBackend(Backend);
        // Frames must run after the back end is set, otherwise ReadScreen would have nothing drawn
        // to return.
        StepFrames(2);
    }
    void ExpectScreen(const std::string& name)
    {
        testing::ExpectScreenshot(Ui.Backend().ReadScreen(), RUVO_MESSAGING_SCREENSHOTS, RUVO_MESSAGING_TESTDATA, name);
    }

    std::vector<std::string> Calls;
    std::vector<std::string> Links;
    // A fixed size keeps the drawn screens comparable with the stored references on every machine.
    uikit::ScopedScreen Screen {{540, 960, 320, uikit::ScreenOrientation::Portrait, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World()};

private:
    engine::GameObject* _canvas = nullptr;
    std::shared_ptr<GenericHandler<DeepLinkRequestedEvent>> _onLink;
};

TEST(InAppMessageTexts, TheConfirmTextFillsEveryFirstPlaceholderAndLeavesOtherBracesAlone)
{
    const DateTime expiry(2015, 1, 1, 13, 5, 9, 0, DateTimeKind::Utc);
    EXPECT_EQ(InvariantFullDateTime(expiry), "Thursday, 01 January 2015 13:05:09");
    // A leap day at midnight: checks the weekday count across 29 February and that zero hours,
    // minutes and seconds keep two digits.
    EXPECT_EQ(InvariantFullDateTime(DateTime(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc)),
        "Thursday, 29 February 2024 00:00:00");
    // Only the exact three characters "{0}" count: another index, a format suffix or an unclosed
    // brace stays, and doubled braces are no escape, so the inner "{0}" of "{{0}}" is filled.
    const std::pair<const char*, const char*> cases[] {
        {"Ends {0}!", "Ends X!"},
        {"{0} and {0}", "X and X"},
        {"{1} {0:d} { {0", "{1} {0:d} { {0"},
        {"{{0}}", "{X}"},
        {"", ""},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillFirstPlaceholder(text, "X"), filled) << text;
}

TEST_F(InAppMessageTemplateTest, TheConfirmMessageTextShowsTheExpirationOnlyWithItsTimer)
{
    auto& view = Confirm();
    EXPECT_EQ(view.MessageText(), std::nullopt) << "no record: no text";
    EXPECT_FALSE(view.HasCloseButton());
    EXPECT_FALSE(view.HasButtons());
    // 1420117509 is 2015-01-01 13:05:09 UTC in Unix seconds. Without has_timer the confirm record
    // does not count as expiring, so the placeholder stays.
    const Properties untimed {{"message_text", Text("Sale ends {0}")}, {"expiration_date", Text("1420117509")}};
    view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupConfirmDto>(untimed))));
    EXPECT_EQ(view.MessageText(), "Sale ends {0}");
    auto timed = untimed;
    // Written with a capital, unlike in the other tests, so this also checks that the flag is read
    // whatever its case.
    timed["has_timer"] = Text("True");
    view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupConfirmDto>(timed))));
    EXPECT_EQ(view.MessageText(), "Sale ends Thursday, 01 January 2015 13:05:09");
    // An empty map: the close button and the first button, not the second.
    view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupConfirmDto>({}))));
    EXPECT_TRUE(view.HasCloseButton());
    EXPECT_TRUE(view.HasCTAButton1());
    EXPECT_FALSE(view.HasCTAButton2());
    EXPECT_TRUE(view.HasButtons());
}

TEST_F(InAppMessageTemplateTest, ButtonColoursFallBackToBlueAndGreenAndABadColourIsTransparent)
{
    auto& view = Standard();
    // The eight-digit form puts alpha first: "#80FF0000" is red with alpha 128/255. The hash may
    // be missing, a colour name works, and six digits mean opaque.
    const struct {
        const char* First;
        const char* Second;
        engine::Color FirstColor;
        engine::Color SecondColor;
    } cases[] {
        {"", "", {0, 0, 1, 1}, {0, 1, 0, 1}},
        {"#80FF0000", "00ff00", {1, 0, 0, 128.0f / 255}, {0, 1, 0, 1}},
        {"#FF0000", "red", {1, 0, 0, 1}, {1, 0, 0, 1}},
        {"#FF0000", "#nonsense", {1, 0, 0, 1}, {0, 0, 0, 0}},
    };
    // One view takes all the records in turn, so each case also checks that the colours of the one
    // before are replaced.
    for (const auto& c : cases) {
        const Properties map {{"cta_button_1_color", Text(c.First)}, {"cta_button_2_color", Text(c.Second)}};
        view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupStandardDto>(map))));
        EXPECT_EQ(view.CTAButton1Color(), c.FirstColor) << c.First;
        EXPECT_EQ(view.CTAButton2Color(), c.SecondColor) << c.Second;
    }
    // The unreadable colour is reported once and gives transparent black, not the green used for
    // an empty text.
    EXPECT_EQ(Console().Count(
                  engine::ConsoleSeverity::Warning, "Tried to parse #nonsense into a color, but the input was invalid"),
        1U);
    // The standard template never shows a banner or subscript, whatever the record says.
    const Properties banner {{"has_banner", Text("true")}, {"has_subscript", Text("true")}};
    view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupStandardDto>(banner))));
    EXPECT_FALSE(view.HasBanner());
    EXPECT_FALSE(view.HasSubscript());
    EXPECT_EQ(view.SubscriptColor(), (engine::Color {0, 0, 0, 0}));
}

TEST_F(InAppMessageTemplateTest, ARecordOfTheOtherTemplateIsRefusedAndTheEarlierOneKept)
{
    auto& view = Standard();
    const Properties map {{"cta_button_1_text", Text("Open")}};
    view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupStandardDto>(map))));
    // An empty confirm record is valid in itself; it is refused only for being of the other kind.
    // Had it been taken, the button text checked below would no longer be "Open".
    view.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Make<InAppMessagePopupConfirmDto>({}))));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "InAppMessageStandardTemplateViewModel was requested but the popup dto is mismatched"),
        1U);
    EXPECT_EQ(view.CTAButton1Text(), "Open");
}

// A button raises its link (the game's own schemes only), reports its id and hides the template; the close button
// reports the empty id. Pressed again while the template is leaving, the close button does nothing and a
// call-to-action button raises its link but reports nothing.
TEST_F(InAppMessageTemplateTest, ButtonsRaiseTheirLinkReportTheirIdAndALatePressReportsNothing)
{
    // OnClickCTA looks the manager up at each press; with none present the link would be dropped
    // and Links would stay empty.
    World().CreateGameObject("DeepLinks").AddComponent<DeepLinkManager>();
    auto& view = Confirm();
    // One link of the game's own scheme and one web link, so that the two buttons take different
    // branches of the check.
    const Properties map {{"has_cta_button_2", Text("true")}, {"cta_button_1_deeplink", Text("veo://store/coins")},
        {"cta_button_2_deeplink", Text("https://elsewhere.test/offer")}};
    Present(view, Make<InAppMessagePopupConfirmDto>(map));
    ASSERT_TRUE(view.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Calls, std::vector<std::string> {"shown"});

    view.OnClickCTA1();
    EXPECT_EQ(Links, std::vector<std::string> {"veo://store/coins"});
    // The first press has already started the way out, so this dismissal must add nothing to
    // Calls; otherwise "dismissed []" would follow "dismissed [CTA1]".
    view.OnDismiss();
    view.OnClickCTA1();
    EXPECT_EQ(Links.size(), 2U) << "a late press still raises its link";
    StepFrames(SegueFrames);
    EXPECT_FALSE(view.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Calls, (std::vector<std::string> {"shown", "dismissed [CTA1]"}));

    // Shown again: the pressed id starts empty; a web link is not opened from a template.
    Calls.clear();
    // The same view is shown a second time, which works only if showing clears both the leaving
    // flag and the pressed id left by CTA1.
    Present(view, Make<InAppMessagePopupConfirmDto>(map));
    EXPECT_EQ(view.PressedButtonId(), "");
    view.OnClickCTA2();
    // Still the two from the first showing: the web link was logged and dropped, yet the press
    // dismisses with its id as usual.
    EXPECT_EQ(Links.size(), 2U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "is not one of the game's; not opened"), 1U);
    StepFrames(SegueFrames);
    // Dismissed by the close button right after a showing that ended with CTA2, so a leftover id
    // would appear here as "dismissed [CTA2]".
    Present(view, Make<InAppMessagePopupConfirmDto>({}));
    view.OnDismiss();
    StepFrames(SegueFrames);
    EXPECT_EQ(Calls, (std::vector<std::string> {"shown", "dismissed [CTA2]", "shown", "dismissed []"}));
}

TEST_F(InAppMessageTemplateTest, TheStandardTemplateGivesItsImageBackOnceItHasHidden)
{
    auto& view = Standard();
    auto record = Make<InAppMessagePopupStandardDto>({});
    record->CustomImage = testing::PlainSprite("art");
    int released = 0;
    // Stands in for whoever lent the image and counts how often it is given back.
    record->OnSegueOutComplete = [&released] { ++released; };
    Present(view, record);
    EXPECT_EQ(view.CustomImage(), record->CustomImage);
    // The segue in has completed by now, and completing it must not count as hiding.
    EXPECT_EQ(released, 0);
    view.OnDismiss();
    EXPECT_EQ(released, 0) << "not while it is hiding";
    StepFrames(SegueFrames);
    EXPECT_EQ(released, 1);
    // A few more frames, to catch a second release after the template has come to rest.
    StepFrames(5);
    EXPECT_EQ(released, 1);
}

TEST_F(InAppMessageTemplateTest, TheStandardTemplateShowsItsImageCountdownAndButtons)
{
    // The server clock an hour, five minutes and nine seconds before the expiration.
    ServerClock::Reset(DateTime(2015, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    auto& view = Standard();
    // No has_timer here: for the standard record the expiration date alone is enough to start the
    // countdown, unlike for the confirm one.
    const Properties map {{"expiration_date", Text("1420117509")}, {"has_cta_button_2", Text("true")},
        {"cta_button_1_text", Text("Play")}, {"cta_button_1_color", Text("#FF2E9E44")},
        {"cta_button_2_text", Text("Later")}, {"cta_button_2_color", Text("7A7F99")}};
    auto record = Make<InAppMessagePopupStandardDto>(map);
    record->CustomImage = DieFace();
    Present(view, record);
    ASSERT_NE(view.TimerData(), nullptr);
    // 12:00:00 to 13:05:09 leaves 1 h 5 min 9 s, of which the two largest units are shown. The
    // nine spare seconds keep the text the same while the frames are stepped.
    EXPECT_EQ(view.TimerText(), "1h 05m");
    Draw();
    ExpectScreen("InAppMessageStandardTemplate");
    // The server clock is shared by the whole process, so it is set back to the device's time for
    // the tests that follow.
    ServerClock::Reset(ServerClock::DeviceUtcNow());
}

TEST_F(InAppMessageTemplateTest, TheConfirmTemplateShowsItsTextAndButtons)
{
    auto& view = Confirm();
    // The filled text, "Double coins until Thursday, 01 January 2015 13:05:09!", is long enough to
    // exercise wrapping. The close button is turned off and the second button is off by default,
    // so the picture shows a single button in the right half of the row.
    const Properties map {{"message_text", Text("Double coins until {0}!")}, {"expiration_date", Text("1420117509")},
        {"has_timer", Text("true")}, {"has_close_button", Text("false")}, {"cta_button_1_text", Text("Go")}};
    Present(view, Make<InAppMessagePopupConfirmDto>(map));
    Draw();
    ExpectScreen("InAppMessageConfirmTemplate");
}

} // namespace
} // namespace ruvo::ui
