/*
 * Builds the two login screens as object trees and registers them as scenes that are built when
 * they are loaded. One template makes both: it creates the root with its view model, the
 * background and the buttons, then the overlay and the dialogs, each a hidden sub-view. Every
 * builder that makes a sub-view stores a handle to it in the view model, which later pushes, pops
 * or shows it through that handle. Widgets reach the view model by property and method names given
 * as strings, so those must match the names registered for its type.
 */
#include "features/login/LoginScenes.h"

#include "features/login/AutoLoginItemViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/login/LoginViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/InputBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/shell/SceneDocking.h"

#include <type_traits>
#include <typeinfo>

namespace ruvo::ui::scenes {

namespace {

// The login screen docks above the root screen and the overlays, below the popups (its alerts show over it).
constexpr const char* LoginPlacement = "Splash";

// Anchors at the two corners with a zero size delta make the root fill whatever parent it is
// docked under.
engine::GameObject& Root(engine::World& world, const char* name)
{
    auto& root = world.CreateGameObject(name);
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return root;
}

// A sub-view: a view model of its own over a dim layer, hidden until it is pushed.
engine::GameObject& SubView(engine::World& world, engine::GameObject& parent, const char* name)
{
    // The dim layer is a raycast target, so a tap beside the card lands on it and not on the login
    // buttons behind. The view model added last is the component that the callers take a handle
    // to.
    auto& view = AddRect(world, parent, name, Stretch());
    AddPanel(world, view, "Dim", Stretch(), {0, 0, 0, 0.55f}).RaycastTarget = true;
    view.AddComponent<ViewModel>();
    return view;
}

// The title band takes the top of the card, so callers place their own content from about 104
// downwards.
engine::GameObject& Card(engine::World& world, engine::GameObject& view, float height, const char* title)
{
    auto& card = AddPanel(world, view, "Card", Centered(640, height), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", TopBand(80, 24), title, 40, Palette::Ink);
    return card;
}

// A text field bound both ways to a view-model property.
void AddField(engine::World& world, engine::GameObject& parent, const char* name, const RectSpec& spec,
    const char* property, const char* placeholder, uikit::InputField::ContentType content,
    const char* placeholderProperty = nullptr)
{
    // The box takes the taps for the whole field; the input component is added to this same object
    // further down.
    auto& box = AddPanel(world, parent, name, spec, Palette::White);
    box.RaycastTarget = true;
    auto& object = box.GetGameObject();
    auto& text = AddLabel(world, object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, 0}}, "", 30, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    // When a placeholder property is named, the hint follows the view model and the fixed
    // placeholder text is ignored. Both variants share the text's rectangle, so the hint lies
    // exactly where typing appears.
    auto& hint = placeholderProperty
        ? AddBoundLabel(world, object, "Placeholder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, 0}},
            placeholderProperty, 30, {0.55f, 0.55f, 0.6f, 1}, uikit::TextAnchor::MiddleLeft)
        : AddLabel(world, object, "Placeholder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, 0}}, placeholder, 30,
            {0.55f, 0.55f, 0.6f, 1}, uikit::TextAnchor::MiddleLeft);
    auto& field = object.AddComponent<uikit::InputField>();
    field.TextComponent = engine::Handle<uikit::Text>(&text);
    field.Placeholder = engine::Handle<uikit::Graphic>(&hint);
    field.Content = content;
    object.AddComponent<InputFieldBinding>().propertyName = property;
}

// Rows are 96 high and start 124 apart, which leaves gaps of 28. The last row ends at 372 + 96 =
// 468, inside the strip's height of 520; a fifth row would need a taller strip.
void AddLoginButtons(engine::World& world, engine::GameObject& root, LoginViewModel& login, bool current)
{
    auto& buttons = AddRect(world, root, "LoginButtons", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 520}});
    auto& guest = AddButton(world, buttons, "Guest", TopBand(96, 0), "Play now", Palette::Go, "LoginAsGuest");
    BindActive(guest, "EnableGuestLogin");
    AddButton(world, buttons, "Email", TopBand(96, 124), "Log in with e-mail", Palette::Gold, "LoginWithEmail");
    // The third row differs by generation: the current screen opens its options panel, which holds
    // the Facebook button, while the older screen has no panel and offers Facebook directly.
    if (current) {
        AddButton(world, buttons, "Options", TopBand(96, 248), "More options", Palette::Paper, "ShowLoginOptions");
    } else {
        AddButton(world, buttons, "Facebook", TopBand(96, 248), "Facebook", Palette::Sky, "LoginFacebook");
    }
    AddButton(world, buttons, "Accounts", TopBand(96, 372), "Accounts on this device", Palette::Paper,
        "PressedOtherLoginOptions");
    // ToggleLoginButtons and ReparentLoginButtons act on the whole strip through this handle.
    login._loginButtons = engine::Handle<engine::GameObject>(&buttons);
}

// The hint states the limits as plain text, so it must be edited by hand when MinUsernameLength or
// MaxUsernameLength changes. The field's placeholder is bound, because the view model suggests the
// account's current name there.
void AddUsernameDialog(engine::World& world, engine::GameObject& root, LoginViewModel& login)
{
    auto& view = SubView(world, root, "UsernameDialog");
    auto& card = Card(world, view, 420, "Choose your name");
    AddLabel(world, card, "Hint", TopBand(50, 104), "4 to 20 characters", 26, Palette::Ink);
    AddField(world, card, "Name", TopBand(80, 170), "Username", "", uikit::InputField::ContentType::Standard,
        "UsernamePlaceholder");
    AddButton(world, card, "Confirm", BottomBand(80, 32), "OK", Palette::Go, "UpdateUsername");
    AddButton(world, card, "Close", {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {64, 64}}, "X", Palette::Paper,
        "CloseUsernameDialog");
    login._usernameViewModel = engine::Handle<engine::Component>(view.GetComponent<ViewModel>());
    // Hidden only after the handle is stored; OnNewUserLogin pushes the view when a name is
    // needed.
    view.SetActive(false);
}

// The error label is bound to the text SetEmailAddress produces, which is empty while the address
// is valid. Cancel and Submit share the bottom row: on a card 640 wide, each takes half, 320, less
// 60, so 260.
void AddEmailView(engine::World& world, engine::GameObject& root, LoginViewModel& login)
{
    auto& view = SubView(world, root, "EmailSignIn");
    auto& card = Card(world, view, 560, "Log in");
    AddField(world, card, "Email", TopBand(80, 110), "EmailAddress", "E-mail address",
        uikit::InputField::ContentType::Standard);
    AddBoundLabel(world, card, "EmailError", TopBand(40, 196), "EmailAddressError", 24, Palette::Alert);
    AddField(
        world, card, "Password", TopBand(80, 244), "Password", "Password", uikit::InputField::ContentType::Password);
    AddButton(world, card, "Forgot", TopBand(50, 336), "Forgot your password?", Palette::Paper, "ForgotPassword");
    AddButton(
        world, card, "Cancel", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 32}, {-60, 80}}, "Cancel", Palette::Paper, "Cancel");
    AddButton(world, card, "Submit", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 32}, {-60, 80}}, "Log in", Palette::Go,
        "SubmitLogin");
    login._emailSignInViewModel = engine::Handle<engine::Component>(view.GetComponent<ViewModel>());
    view.SetActive(false);
}

// The list entry's template: avatar, name, last activity; a tap logs in.
engine::GameObject& AccountTemplate(engine::World& world, engine::GameObject& parent)
{
    auto& item = AddPanel(
        world, parent, "AccountTemplate", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 110}}, {0.9f, 0.9f, 0.86f, 1})
                     .GetGameObject();
    // The entry and its avatar each carry a view model of their own, so one row's labels show that
    // account's data and not the login screen's.
    item.AddComponent<AutoLoginItemViewModel>();
    auto& avatar = AddPanel(world, item, "Avatar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {80, 80}}, Palette::Sky)
                       .GetGameObject();
    avatar.AddComponent<AvatarViewModelVeo>();
    AddBoundLabel(world, avatar, "Initial", Stretch(), "Initial", 40, Palette::White);
    AddBoundLabel(world, item, "Username", {{0, 0.5f}, {1, 1}, {0, 0.5f}, {120, 0}, {-140, 0}}, "Username", 32,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, item, "LastActivity", {{0, 0}, {1, 0.5f}, {0, 0.5f}, {120, 0}, {-140, 0}}, "LastActivity", 24,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    // The tap covers the entire row, and the method is found by name: renaming it in the item's
    // view model would not fail to compile here.
    item.AddComponent<TapBinding>().methodName = "Login";
    return item;
}

// The list is filled from the view model's account sequence, one copy of the template per element.
void AddAutoLoginList(engine::World& world, engine::GameObject& root, LoginViewModel& login)
{
    auto& view = SubView(world, root, "AutoLoginList");
    auto& card = Card(world, view, 760, "Choose your account");
    // On the 640 by 760 card this gives an area of 600 by 500: it starts 110 below the top, under
    // the title, and leaves 150 at the bottom for the two buttons.
    auto& content = AddRect(world, card, "Accounts", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -110}, {-40, -260}});
    auto& layout = content.AddComponent<uikit::VerticalLayoutGroup>();
    // Entries keep the template's height of 110 and are stretched only in width; the layout adds
    // 12 between them.
    layout.Spacing = 12;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    auto& templates = AddRect(world, card, "Templates", Stretch());
    auto& item = AccountTemplate(world, templates);
    // The holder is switched off rather than the template, so the template stays out of sight
    // while its own active flag remains set.
    templates.SetActive(false);
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = "AutoLoginAccounts";
    binding.itemPrefab = engine::Handle<engine::GameObject>(&item);
    AddLabel(world, card, "Empty", Centered(560, 60), "No other accounts on this device", 28, Palette::Ink);
    // The last argument inverts the condition: the label appears when there are no accounts.
    BindActive(*card.Find("Empty"), "HasAutoLoginAccounts", true);
    AddButton(world, card, "Support", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 32}, {-60, 80}}, "Help", Palette::Paper,
        "ShowAutoLoginSupport");
    AddButton(
        world, card, "Cancel", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 32}, {-60, 80}}, "Cancel", Palette::Paper, "Cancel");
    login._autoLoginViewModel = engine::Handle<engine::Component>(view.GetComponent<ViewModel>());
    view.SetActive(false);
}

// Takes the current generation's type, since the handle stored at the end belongs to that class
// only.
void AddLoginOptions(engine::World& world, engine::GameObject& root, LoginViewModelVeo& login)
{
    auto& view = SubView(world, root, "LoginOptions");
    auto& card = Card(world, view, 560, "More ways to log in");
    AddButton(world, card, "Facebook", TopBand(90, 110), "Facebook", Palette::Sky, "LoginFacebook");
    AddButton(world, card, "Privacy", TopBand(60, 230), "Privacy policy", Palette::Paper, "PrivacyPolicy");
    AddButton(world, card, "Terms", TopBand(60, 310), "Terms of service", Palette::Paper, "TermsOfService");
    AddButton(world, card, "Close", BottomBand(80, 32), "Close", Palette::Paper, "DismissLoginOptions");
    login._loginOptionsViewModel = engine::Handle<engine::Component>(view.GetComponent<ViewModel>());
    view.SetActive(false);
}

// The common recipe for both screens. The view model is added first because the builders below
// write their handles into it.
template<class Screen> engine::GameObject& Build(engine::World& world, const char* name, bool current)
{
    auto& root = Root(world, name);
    auto& login = root.AddComponent<Screen>();
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Sky, Palette::Night, std::string(name) + "Background"));
    AddLabel(world, root, "Title", Centered(700, 200, 0, 320), "Ruvo", 140, Palette::Gold);
    AddLoginButtons(world, root, login, current);
    // Added after the buttons and before the dialogs, so it covers the former and lies behind the
    // latter.
    auto& overlay = AddRect(world, root, "Overlay", Stretch());
    AddPanel(world, overlay, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    overlay.AddComponent<ViewModel>();
    login._overlayBackgroundViewModel = engine::Handle<engine::Component>(overlay.GetComponent<ViewModel>());
    overlay.SetActive(false);
    // The condition must be resolved at compile time: for the older screen the call would not
    // compile, as its view model is not a LoginViewModelVeo.
    if constexpr (std::is_same_v<Screen, LoginViewModelVeo>)
        AddLoginOptions(world, root, login);
    AddAutoLoginList(world, root, login);
    AddEmailView(world, root, login);
    AddUsernameDialog(world, root, login);
    // The tag must equal that of a load destination on the canvas, or the screen has no place to
    // dock. The screen is not shown by loading alone; it appears when it is presented.
    auto& source = root.AddComponent<shell::LoadSource>();
    source._placementTag = LoginPlacement;
    source._stayVisibleOnLoad = false;
    return root;
}

} // namespace

engine::GameObject& LoginScenes::BuildCurrent(engine::World& world)
{
    return Build<LoginViewModelVeo>(world, LoginViewModelVeo::GetLoginScreenName(), true);
}

engine::GameObject& LoginScenes::BuildOlder(engine::World& world)
{
    return Build<LoginViewModel>(world, LoginViewModel::LoginSceneName, false);
}

// Only the builders are stored here. Each screen is built in the world that loads its scene, so
// registration itself creates no objects.
void LoginScenes::Register(engine::World& world)
{
    world.RegisterScene(
        LoginViewModelVeo::GetLoginScreenName(), [](engine::World& w, engine::Scene) { BuildCurrent(w); });
    world.RegisterScene(LoginViewModel::LoginSceneName, [](engine::World& w, engine::Scene) { BuildOlder(w); });
}

void LoginScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    // Makes repeated calls harmless: once LoginViewModel is known, all four types were registered
    // by an earlier call. The base type goes in before LoginViewModelVeo, which builds on it.
    if (registry.Find(typeid(LoginViewModel)))
        return;
    LoginViewModel::Register(registry);
    LoginViewModelVeo::Register(registry);
    AutoLoginItemViewModel::Register(registry);
    AvatarViewModelVeo::Register(registry);
}

} // namespace ruvo::ui::scenes
