/*
 * Drives the settings screen through the fixture and checks what the player and the server would
 * see. The tests that save set a scripted answer for "me/profile", fill the form with Enter, call
 * SaveSettings or a toggle setter, and run Exchange before reading results. Alerts, selections and
 * sent updates pile up in the fixture, so a test that loops clears the alerts and selections it
 * compares, while Updates keeps the whole history and is indexed by order of sending. The
 * remaining tests cover device toggles, the frame-rate taps, the deep link, the back key and the
 * build line.
 */
#include "features/settings/SettingsTestSupport.h"

#include "core/common/errors/Errors.h"
#include "features/lobby/TurnCardEvents.h"
#include "services/notifications/DeepLinkEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/shell/ConnectivityPrompts.h"

#include <gtest/gtest.h>

namespace ruvo::ui::settingstest {
namespace {

using Strings = std::vector<std::string>;

class SettingsViewModelTest : public SettingsFixture { };

// Each row breaks one rule or several, and the expected alert shows which check speaks first. Row
// five has both a short name and a bad address and expects the name alert, so the name is checked
// before the address.
TEST_F(SettingsViewModelTest, SavingChecksTheFieldsInOrderAndSendsNothingWhenOneFails)
{
    auto& settings = Load();
    struct Case {
        const char* Name;
        const char* Email;
        const char* Password;
        const char* Confirmation;
        // Title and message joined by a bar, the form AlertMessages returns; an alert without a
        // title starts with the bar.
        const char* Alert;
    };
    const Case cases[] = {
        // The confirmation comes first, even with a bad address and a short name.
        {"ab", "not an address", "secret1", "secret2", "Error|The passwords do not match"},
        {"Marla", "marla@example.com", "abc", "abc",
            "Password is too short|Password must be between 6 and 16 characters, and may not contain spaces."},
        // The login's whole rule: a password it would refuse is not saved either.
        {"Marla", "marla@example.com", "has space", "has space",
            "Password is invalid|Password must be between 6 and 16 characters, and may not contain spaces."},
        {"Marla", "marla@example.com", "seventeen-chars-x", "seventeen-chars-x",
            "Password is invalid|Password must be between 6 and 16 characters, and may not contain spaces."},
        {"abc", "not an address", "", "", "Username is too short|Username must be between 4 and 20 characters."},
        {"A name of twenty-five chr", "marla@", "", "", "Email is Invalid|Please enter a valid email."},
        {"Marla", "", "", "", "Email is Invalid|Please enter a valid email."},
    };
    for (const auto& c : cases) {
        // Without the clear, the second row would also see the first row's alert and the
        // one-element comparison would fail.
        Alerts.clear();
        Enter(settings, c.Name, c.Email, c.Password, c.Confirmation);
        settings.SaveSettings();
        Exchange();
        EXPECT_EQ(AlertMessages(), Strings {c.Alert}) << c.Name << " / " << c.Password;
        // EXPECT_EQ above does not stop the test, so the empty check keeps front() from being
        // called on an empty list.
        EXPECT_TRUE(Alerts.empty() || Alerts.front().IsError);
    }
    // Checked once after the loop, which covers all the rows: one update from any of them would
    // show here.
    EXPECT_TRUE(Updates().empty()) << "nothing was sent";
    EXPECT_EQ(OpenBusyIndications(), 0);
}

TEST_F(SettingsViewModelTest, AnUnchangedAddressSavesTheProfileAndReportsEachRefusal)
{
    auto& settings = Load();
    struct Case {
        ScriptedHttp::Answer Answer;
        std::string Alert;
        // The number expected after the slash in Selections: 0 for a saved profile, else the
        // refusal's own code, as in "Marla2/2001".
        std::int32_t Code;
    };
    const Case cases[] = {
        {Done(), "|Settings saved", 0},
        {Refused(2001), "Error|This username is already in use. Please pick a different username and try again.", 2001},
        {Refused(2003), "Oooops...|Please pick a different username and try again.", 2003},
        {Refused(1), "|Settings failed to be saved, try again in a moment", 1},
    };
    for (const auto& c : cases) {
        Alerts.clear();
        Selections.clear();
        Http->Set("me/profile", c.Answer);
        Enter(settings, "Marla2", "marla@example.com", "", "");
        settings.SaveSettings();
        Exchange();
        EXPECT_EQ(AlertMessages(), Strings {c.Alert});
        EXPECT_EQ(Selections, Strings {"Marla2/" + std::to_string(c.Code)});
    }
    // Renamed is not cleared in the loop, so one entry after four saves means that the three
    // refused ones announced no name.
    EXPECT_EQ(Renamed, Strings {"Marla2"}) << "only the saved name is announced";
    const auto updates = Updates();
    // An assertion rather than an expectation, because indexing a shorter list below would be
    // undefined.
    ASSERT_EQ(updates.size(), 4U);
    EXPECT_EQ(updates[0].Name, "Marla2");
    EXPECT_EQ(updates[0].DisplayName, "Marla2");
    EXPECT_FALSE(updates[0].Password.has_value()) << "an empty password is not sent";
    EXPECT_FALSE(updates[0].Email.has_value());
    EXPECT_EQ(OpenBusyIndications(), 0);
}

// The address travels in a request of its own ahead of the profile. A refusal of the first request
// ends the save, so neither a second update nor a selection follows.
TEST_F(SettingsViewModelTest, ANewAddressIsChangedFirstAndAFailedChangeSavesNoProfile)
{
    auto& settings = Load();
    Http->Set("me/profile", Refused(2008));
    Enter(settings, "Marla", "new@example.com", "better-pass", "better-pass");
    settings.SaveSettings();
    Exchange();
    EXPECT_EQ(AlertMessages(), Strings {"Error|Email address is invalid"});
    ASSERT_EQ(Updates().size(), 1U);
    EXPECT_EQ(Updates()[0].Email, "new@example.com");
    EXPECT_TRUE(Selections.empty());

    Alerts.clear();
    Http->Set("me/profile", Done());
    // Enter is not called again: the form still holds the new address and password after the
    // refusal, and the second save sends both requests.
    settings.SaveSettings();
    Exchange();
    EXPECT_EQ(AlertMessages(), Strings {"|Settings saved"});
    const auto updates = Updates();
    // One update from the refused attempt, then two from the repeated one: index 1 is the address,
    // index 2 the profile.
    ASSERT_EQ(updates.size(), 3U);
    EXPECT_EQ(updates[1].Email, "new@example.com");
    EXPECT_EQ(updates[2].Name, "Marla");
    EXPECT_FALSE(updates[2].DisplayName.has_value()) << "the profile after an address change has no display name";
    EXPECT_EQ(updates[2].Password, "better-pass");
    EXPECT_EQ(Selections, Strings {"Marla/0"});
    EXPECT_EQ(OpenBusyIndications(), 0);
}

// No Exchange is run here, so the setters must have stored their values and raised their events by
// the time they return.
TEST_F(SettingsViewModelTest, DeviceTogglesAreStoredThroughAppConfigWithTheirEvents)
{
    auto& settings = Load();
    std::vector<bool> audio;
    int reorders = 0;
    Record<OnAudioEnabledChangedEvent>([&](const OnAudioEnabledChangedEvent& e) { audio.push_back(e.Enabled); });
    Record<TurnCardOrderEvent>([&](const TurnCardOrderEvent&) { ++reorders; });
    Strings announced;
    auto listener = MakePropertyChangedListener(
        [&](bool, const engine::Value& value) { announced.push_back(value.Get<bool>() ? "on" : "off"); });
    settings.AddOnPropertyChangedListener(listener, "ToggleShinyDazu");

    settings.SetToggleSound(false);
    settings.SetToggleTurnCardOrder(false);
    settings.SetToggleShinyDazu(false);
    settings.SetToggleScratchers(false);
    settings.SetToggleNotificationsSound(false);
    EXPECT_FALSE(AppConfig::IsAudioEnabled());
    EXPECT_FALSE(AppConfig::TurnCardSortNewestFirst());
    EXPECT_FALSE(AppConfig::IsShinyDazuEnabled());
    EXPECT_FALSE(AppConfig::AreScratchersEnabled());
    EXPECT_FALSE(AppConfig::IsNotificationSoundEnabled());
    // The fallback passed is 1, so reading 0 proves that the key was really written.
    EXPECT_EQ(World().GetPreferences().GetInt(AppConfig::soundPrefsKey, 1), 0);
    EXPECT_EQ(audio, std::vector<bool> {false});
    EXPECT_EQ(reorders, 1);
    EXPECT_EQ(announced, Strings {"off"});
}

// The new value is announced at once and the stored one again after the refusal, which gives the
// listeners "off" and then "on".
TEST_F(SettingsViewModelTest, AFailedToggleSavePutsTheStoredValueBackAndAnnouncesIt)
{
    auto& settings = Load();
    Strings presence, promoted;
    auto onPresence = MakePropertyChangedListener(
        [&](bool, const engine::Value& value) { presence.push_back(value.Get<bool>() ? "on" : "off"); });
    auto onPromoted = MakePropertyChangedListener(
        [&](bool, const engine::Value& value) { promoted.push_back(value.Get<bool>() ? "on" : "off"); });
    settings.AddOnPropertyChangedListener(onPresence, "TogglePresence");
    settings.AddOnPropertyChangedListener(onPromoted, "TogglePromotedPallos");

    Http->Set("me/profile", Refused(1));
    settings.SetTogglePresence(false);
    Exchange();
    settings.SetTogglePromotedPallos(false);
    Exchange();
    EXPECT_TRUE(settings.TogglePresence());
    EXPECT_TRUE(AppConfig::IsPresenceEnabled());
    EXPECT_TRUE(settings.TogglePromotedPallos());
    EXPECT_EQ(presence, (Strings {"off", "on"})) << "the restored value is shown";
    EXPECT_EQ(promoted, (Strings {"off", "on"}));
    EXPECT_EQ(AlertMessages(),
        (Strings {"|Settings failed to be saved, try again in a moment",
            "|Settings failed to be saved, try again in a moment"}));
    ASSERT_EQ(Updates().size(), 2U);
    EXPECT_EQ(Updates()[0].PresenceEnabled, false);
    // A toggle sends its own field alone: the presence update leaves the promoted field unset.
    EXPECT_FALSE(Updates()[0].PromotedPallosEnabled.has_value());

    Http->Set("me/profile", Done());
    settings.SetTogglePromotedPallos(false);
    Exchange();
    // With the save accepted, the same toggle now keeps its new value.
    EXPECT_FALSE(AppConfig::PromotedPallosActivated());
    EXPECT_EQ(OpenBusyIndications(), 0);
}

TEST_F(SettingsViewModelTest, TheTenthTapShowsTheFrameRateDisplay)
{
    auto& settings = Load();
    auto& object = World().CreateGameObject("FPS");
    object.AddComponent<shell::FPSViewModel>();
    // Hidden first, so that the tenth tap is what makes it active.
    object.SetActive(false);
    // Runs for taps 1 to 9; the call after the loop is the tenth.
    for (int tap = 1; tap < 10; ++tap)
        settings.ToggleFpsDisplay();
    EXPECT_FALSE(object.ActiveSelf());
    settings.ToggleFpsDisplay();
    EXPECT_TRUE(object.ActiveSelf());
    // Hidden by hand so that the eleventh tap would be caught if it showed the display again; the
    // count still goes on to 11.
    object.SetActive(false);
    settings.ToggleFpsDisplay();
    EXPECT_FALSE(object.ActiveSelf()) << "later taps do nothing";
    EXPECT_EQ(settings.ToggleFpsDisplayTaps(), 11);
}

TEST_F(SettingsViewModelTest, TheOpenSettingsLinkIsHostAppWithThePathInAnyCase)
{
    // Both schemes are accepted, so only the host and the path decide. A further path segment
    // makes it a different link.
    const std::pair<const char*, bool> links[] = {
        {"veo://app/settings/open", true},
        {"zolt://app/SETTINGS/OPEN", true},
        {"veo://game/settings/open", false},
        {"veo://app/settings/open/more", false},
    };
    for (const auto& [link, expected] : links)
        EXPECT_EQ(SettingsViewModel::IsOpenSettingsRequest(DeepLinkRequestedEvent {link}), expected) << link;
}

TEST_F(SettingsViewModelTest, TheBackKeyClosesThePromptsBeforeTheScreen)
{
    auto& settings = Load();
    Stack->Push(&settings, false, true);
    // Gives the push time to finish, since the back key pops the screen only when it is active and
    // on top of the stack.
    StepFrames(10);
    settings.ClickAccountConnect();
    // Both prompts are open together, so three presses are needed: the connection prompt, the
    // e-mail prompt, then the screen.
    settings.UpdateEmailPromptVisibility(true);
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_FALSE(settings.ShowConnectAccountPrompt());
    EXPECT_TRUE(settings.ShowEmailAccountPrompt());
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_FALSE(settings.ShowEmailAccountPrompt());
    EXPECT_EQ(Stack->Current(), &settings);
    DomainEvents::Raise(HardwareBackEvent {});
    StepFrames(10);
    EXPECT_EQ(Stack->Current(), MainMenu);
}

TEST_F(SettingsViewModelTest, WithoutABuildResourceTheBuildLineReadsLocal)
{
    auto& settings = Load();
    // A search limited to position 0 returns 0 only when the text starts with "v".
    EXPECT_EQ(settings.BuildInfo().rfind("v", 0), 0U);
    // The suffix " (local)" is 8 characters long, hence the 8; a shorter build line would make
    // substr throw.
    EXPECT_EQ(settings.BuildInfo().substr(settings.BuildInfo().size() - 8), " (local)");
}

} // namespace
} // namespace ruvo::ui::settingstest
