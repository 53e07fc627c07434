/*
 * Builds the settings screen object by object: a root with the fade and background, a header, the
 * account, toggle and shortcut sections, then the two prompts. Controls are tied to view models by
 * property and method names given as strings, so a name must match one registered in a Register
 * method; the compiler does not check it. Positions are fixed numbers counted from the top of the
 * parent, which means that a change in one section's height moves nothing else. RegisterTypes has
 * to run before a scene is built, and Register only stores the builder that runs at load.
 */
#include "features/settings/SettingsScenes.h"

#include "features/scenes/SceneParts.h"
#include "features/settings/SettingsAccountConnectViewModel.h"
#include "features/settings/SettingsViewModelVeo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "ui/bindings/ControlBindings.h"
#include "ui/bindings/InputBindings.h"
#include "ui/shell/SceneDocking.h"
#include "ui/widgets/ColorTweens.h"

#include <typeinfo>

namespace ruvo::ui::scenes {

namespace {

// Under the root's own content: pushed over the root screen, below the overlays and popups that carry its alerts.
constexpr const char* SettingsPlacement = "Root";

// The track's colour, seen while a switch is off and its knob is hidden.
constexpr engine::Color Muted {0.55f, 0.55f, 0.6f, 1};

// A text field bound both ways to a view-model property.
void AddField(engine::World& world, engine::GameObject& parent, const char* name, float y, const char* label,
    const char* property, uikit::InputField::ContentType content)
{
    // Rows are 72 high and the callers place them 76 apart (56, 132, 208, 284), which leaves a gap
    // of 4.
    auto& row = AddRect(world, parent, name, TopBand(72, y));
    AddLabel(world, row, "Label", {{0, 0}, {0.34f, 1}, {0, 0.5f}, {30, 0}, {-30, 0}}, label, 28, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    auto& box
        = AddPanel(world, row, "Field", {{0.34f, 0.1f}, {1, 0.9f}, {0.5f, 0.5f}, {-15, 0}, {-30, 0}}, Palette::White);
    // The box has to take pointer hits so that a press on it reaches the InputField added to the
    // same object.
    box.RaycastTarget = true;
    auto& object = box.GetGameObject();
    auto& text = AddLabel(world, object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, 0}}, "", 28, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    auto& field = object.AddComponent<uikit::InputField>();
    // The field writes the typed characters into this label, which is why the label is created
    // first and left empty.
    field.TextComponent = engine::Handle<uikit::Text>(&text);
    field.Content = content;
    object.AddComponent<InputFieldBinding>().propertyName = property;
}

// A labelled switch bound both ways to a view-model property: the knob shows while it is on.
void AddToggle(engine::World& world, engine::GameObject& parent, const char* name, float y, const char* label,
    const char* property)
{
    auto& row = AddRect(world, parent, name, TopBand(56, y));
    AddLabel(world, row, "Label", {{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-170, 0}}, label, 28, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    auto& track = AddPanel(world, row, "Switch", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {96, 40}}, Muted);
    track.RaycastTarget = true;
    // The knob stretches over the whole track, so while it shows nothing of the Muted colour is
    // seen.
    auto& knob = AddPanel(world, track.GetGameObject(), "On", Stretch(), Palette::Go);
    AddLabel(world, knob.GetGameObject(), "Text", Stretch(), "ON", 24, Palette::White);
    auto& toggle = track.GetGameObject().AddComponent<uikit::Toggle>();
    toggle.Checkmark = engine::Handle<uikit::Graphic>(&knob);
    track.GetGameObject().AddComponent<ToggleBinding>().propertyName = property;
}

// Returns the panel's object as the parent for the section's rows. Their y counts from the
// section's top, and the title takes 8 to 52, so a row should not start above 52.
engine::GameObject& Section(
    engine::World& world, engine::GameObject& parent, const char* name, float y, float height, const char* title)
{
    auto& section = AddPanel(world, parent, name, TopBand(height, y), Palette::Paper).GetGameObject();
    AddLabel(world, section, "Title", TopBand(44, 8), title, 30, Palette::Deep, uikit::TextAnchor::MiddleLeft)
        .GetRectTransform()
        ->SetAnchoredPosition({30, -8});
    return section;
}

// A prompt over the screen: a dim layer and a card, shown while the property is true.
engine::GameObject& Prompt(engine::World& world, engine::GameObject& root, const char* name, const char* property,
    float height, const char* title)
{
    // The dim layer is created before the card so that the card is drawn over it, and it takes
    // pointer hits so that presses beside the card do not reach the screen below. The visibility
    // binding sits on the outer object, which hides both together; callers receive the card to
    // fill.
    auto& prompt = AddRect(world, root, name, Stretch());
    AddPanel(world, prompt, "Dim", Stretch(), {0, 0, 0, 0.55f}).RaycastTarget = true;
    auto& card = AddPanel(world, prompt, "Card", Centered(640, height), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", TopBand(80, 24), title, 36, Palette::Ink);
    BindActive(prompt, property);
    return card;
}

void AddAccount(engine::World& world, engine::GameObject& content)
{
    auto& account = Section(world, content, "Account", 0, 450, "Account");
    auto& fields = AddRect(world, account, "Fields", Stretch());
    AddField(
        world, fields, "Username", 56, "User name", "UsernameInputField", uikit::InputField::ContentType::Standard);
    // The e-mail and password groups stretch over the same area as their parent, so their rows use
    // the same y scale as the user name. Each group hides its own rows; the other rows keep their
    // places.
    auto& email = AddRect(world, fields, "EmailLogin", Stretch());
    BindActive(email, "ShowEmailLogin");
    AddField(world, email, "Email", 132, "E-mail", "EmailInputField", uikit::InputField::ContentType::Standard);
    auto& passwords = AddRect(world, fields, "Passwords", Stretch());
    BindActive(passwords, "ShowEmailAndPassword");
    AddField(
        world, passwords, "Password", 208, "Password", "PasswordInputField", uikit::InputField::ContentType::Password);
    AddField(world, passwords, "ConfirmPassword", 284, "Confirm", "ConfirmPasswordInputField",
        uikit::InputField::ContentType::Password);
    // The button covers 20 to 84 from the bottom of the 450-high section, that is 366 to 430 from
    // its top. The last field ends at 284 + 72 = 356, so there are 10 units between them.
    AddButton(world, account, "Save", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {-15, 20}, {-45, 64}}, "Save", Palette::Go,
        "SaveSettings");
    auto& connect = AddButton(world, account, "ConnectAccount", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {15, 20}, {-45, 64}},
        "Secure account", Palette::Sky, "ClickAccountConnect");
    // The left half is empty for a player who is not a guest; the save button keeps to the right
    // half either way.
    BindActive(connect, "IsGuest");
}

void AddToggles(engine::World& world, engine::GameObject& content)
{
    auto& toggles = Section(world, content, "Toggles", 460, 450, "Game");
    // Property is the registered name of the view model's property, while Name is just the
    // object's name in the scene.
    struct Row {
        const char* Name;
        const char* Label;
        const char* Property;
    };
    const Row rows[] = {
        {"Sound", "Sound", "ToggleSound"},
        {"NotificationSound", "Notification sound", "ToggleNotificationsSound"},
        {"ShinyDice", "Shiny dice", "ToggleShinyDazu"},
        {"TurnCardOrder", "Newest games first", "ToggleTurnCardOrder"},
        {"Scratchers", "Scratchers", "ToggleScratchers"},
        {"PromotedFriends", "Suggest me to players", "TogglePromotedPallos"},
        {"Presence", "Show when I am online", "TogglePresence"},
    };
    // Seven rows of 56 from 52 end at 52 + 392 = 444, inside the section's 450. An eighth would
    // need a taller section, and then the shortcuts at 920 and what follows them must move down
    // too.
    float y = 52;
    for (const auto& row : rows) {
        AddToggle(world, toggles, row.Name, y, row.Label, row.Property);
        y += 56;
    }
}

void AddShortcuts(engine::World& world, engine::GameObject& content)
{
    auto& more = Section(world, content, "More", 920, 200, "More");
    AddBoundLabel(world, more, "BonusRolls", TopBand(36, 50), "NumBonusRollsString", 26, Palette::Ink);
    // The buttons hang from the section's top: this row covers 90 to 140 and the next 146 to 196,
    // within the height of 200.
    AddButton(world, more, "Store", {{0, 1}, {0.5f, 1}, {0.5f, 1}, {15, -90}, {-45, 50}}, "Get bonus rolls",
        Palette::Gold, "BonusRollsIAP");
    AddButton(world, more, "Blocked", {{0.5f, 1}, {1, 1}, {0.5f, 1}, {-15, -90}, {-45, 50}}, "Blocked players",
        Palette::Paper, "ManageBlockedUsers");
    AddButton(world, more, "Privacy", {{0, 1}, {0.5f, 1}, {0.5f, 1}, {15, -146}, {-45, 50}}, "Privacy policy",
        Palette::Paper, "PrivacyPolicy");
    AddButton(world, more, "Terms", {{0.5f, 1}, {1, 1}, {0.5f, 1}, {-15, -146}, {-45, 50}}, "Terms of service",
        Palette::Paper, "TermsOfService");
    // The section above ends at 920 + 200 = 1120, so this band starts 10 below it. It belongs to
    // the content, not to the section.
    auto& clear = AddButton(world, content, "ClearCache", TopBand(52, 1130), "Clear temporary data", Palette::Alert,
        "ClearCachedFilesAndLogout");
    BindActive(clear, "ShouldShowClearCacheButton");
#if RUVO_DEVELOPER
    // Takes the same band as the ClearCache button, so the two must not show together: both follow
    // the same property, this one with the extra argument set. Its four buttons share the width in
    // quarters.
    auto& developer = AddRect(world, content, "Developer", TopBand(52, 1130));
    AddButton(world, developer, "English", {{0, 0}, {0.25f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "en", Palette::Paper,
        "SetEnglishLocale");
    AddButton(world, developer, "Auto", {{0.25f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "Auto", Palette::Paper,
        "SetAutoLocale");
    AddButton(world, developer, "Production", {{0.5f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "Prod",
        Palette::Paper, "SwitchToProductionServices");
    AddButton(world, developer, "Staging", {{0.75f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "Staging",
        Palette::Paper, "SwitchToStagingServices");
    BindActive(developer, "ShouldShowClearCacheButton", true);
#endif
}

void AddPrompts(engine::World& world, engine::GameObject& root)
{
    auto& connect = Prompt(world, root, "AccountConnectPrompt", "ShowConnectAccountPrompt", 600, "Secure your account");
    // The card has its own view model: the names bound inside it, such as CommodityString,
    // LoginFacebook and Dismiss, are members of this class. ShowConnectAccountPrompt, bound one
    // level up on the prompt, is not.
    auto& prompt = connect.AddComponent<SettingsAccountConnectViewModel>();
    (void)prompt;
    AddLabel(
        world, connect, "Hint", TopBand(60, 100), "Connect to keep your progress on every device", 26, Palette::Ink);
    AddBoundLabel(world, connect, "Reward1", TopBand(50, 180), "CommodityString", 28, Palette::Deep);
    AddBoundLabel(world, connect, "Reward2", TopBand(50, 230), "CommodityString2", 28, Palette::Deep);
    AddBoundLabel(world, connect, "Reward3", TopBand(50, 280), "CommodityString3", 28, Palette::Deep);
    AddButton(world, connect, "Facebook", TopBand(80, 350), "Connect Facebook", Palette::Sky, "LoginFacebook");
    AddButton(world, connect, "Email", TopBand(80, 446), "Sign in with e-mail", Palette::Gold, "LoginWithEmail");
    AddButton(world, connect, "Close", {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {64, 64}}, "X", Palette::Paper, "Dismiss");

    // This prompt gets no view model of its own; its two buttons call methods of the settings
    // screen.
    auto& email = Prompt(world, root, "EmailPrompt", "ShowEmailAccountPrompt", 420, "Sign in with e-mail");
    AddLabel(
        world, email, "Hint", TopBand(120, 110), "Log in to your account to play it on this device", 26, Palette::Ink);
    AddButton(world, email, "Login", TopBand(80, 250), "Log in", Palette::Go, "LoginFromGuest");
    AddButton(world, email, "Close", {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {64, 64}}, "X", Palette::Paper,
        "EmailLoginDismiss");
}

} // namespace

engine::GameObject& SettingsScenes::Build(engine::World& world)
{
    auto& root = world.CreateGameObject(SceneName);
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // The group comes before the tween that changes its alpha, so that the whole screen fades as
    // one.
    root.AddComponent<uikit::CanvasGroup>();
    auto& fade = root.AddComponent<TweenCanvasGroupAlphaInterpolated>();
    fade.Duration = 0.25f;
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Sky, Palette::Night, "SettingsBackground"));
    auto& header = AddPanel(world, root, "Header", TopBand(110), Palette::Deep).GetGameObject();
    AddLabel(world, header, "Title", Stretch(), "Settings", 44, Palette::Gold);
    AddButton(world, header, "Back", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {90, 70}}, "<", Palette::Paper,
        "SettingsNavigateBack");
    AddBoundLabel(world, header, "BuildInfo", {{1, 0}, {1, 0}, {1, 0}, {-20, 6}, {220, 30}}, "BuildInfo", 20,
        Palette::Paper, uikit::TextAnchor::LowerRight);
    // The top edge lies 130 down, 20 below the 110-high header. The height is 150 less than the
    // screen's, so 20 also remain at the bottom, and the width leaves 20 on each side.
    auto& content = AddRect(world, root, "Content", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -130}, {-40, -150}});
    AddAccount(world, content);
    AddToggles(world, content);
    AddShortcuts(world, content);
    // The screen's view model sits on the root, an ancestor of each control built here.
    root.AddComponent<SettingsViewModelVeo>();
    // Added after the header and content so that the prompts are drawn over them.
    AddPrompts(world, root);
    // The tag must equal that of a LoadDestination in the running scene, where the screen docks
    // after loading. With _stayVisibleOnLoad false it waits hidden until it is pushed.
    auto& source = root.AddComponent<shell::LoadSource>();
    source._placementTag = SettingsPlacement;
    source._stayVisibleOnLoad = false;
    return root;
}

void SettingsScenes::Register(engine::World& world)
{
    world.RegisterScene(SceneName, [](engine::World& w, engine::Scene) { Build(w); });
}

// May be called repeatedly with the same registry: the three types are registered together, so
// finding the first one means that the others are there too.
void SettingsScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(SettingsViewModel)))
        return;
    SettingsViewModel::Register(registry);
    SettingsViewModelVeo::Register(registry);
    SettingsAccountConnectViewModel::Register(registry);
}

} // namespace ruvo::ui::scenes
