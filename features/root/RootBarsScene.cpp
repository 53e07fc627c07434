/*
 * Builds the object trees of the main header, the sub-menu header and the tab bar in code, each
 * under the parent passed in. Objects are tied to their view model by name only: bindings read a
 * property and buttons run a command given as strings, so these must match the names the view
 * models register. Small helpers build the counters, badges and overflow menu that the bars share.
 * RegisterRootBarTypes registers the bars' main view models, the menu item's and those of the tab
 * bar's overlays.
 */
#include "features/root/RootBarsScene.h"

#include "features/goals/DailyTeamGoal.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/root/HeaderViewModelVeo.h"
#include "features/root/RootChrome.h"
#include "features/root/SubMenuHeaderViewModel.h"
#include "features/root/TabBarViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"

#include <string>
#include <typeinfo>

namespace ruvo::ui::scenes {

namespace {

// A counter: a caption, the bound amount and, under it, an optional bound label; a tap runs the command.
engine::GameObject& AddCounter(engine::World& world, engine::GameObject& parent, const char* name, float x,
    const char* caption, const char* amount, const char* command)
{
    // The whole counter is the button; its own label stays empty because the caption and amount
    // are separate labels. It is 140 wide from x, so the main header's counters at 130 and 280
    // cover 130 to 270 and 280 to 420, a gap of 10.
    auto& counter = AddButton(
        world, parent, name, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {140, 110}}, "", Palette::Deep, command);
    AddLabel(world, counter, "Caption", TopBand(30, 4), caption, 17, Palette::Paper);
    AddBoundLabel(world, counter, "Amount", Centered(140, 50, 0, 0), amount, 40, Palette::Gold);
    return counter;
}

// A round badge with a bound count, shown while its property holds.
engine::GameObject& AddBadge(engine::World& world, engine::GameObject& parent, const char* name, const char* shownWhile,
    const char* text, engine::Color color = Palette::Alert)
{
    // Sits at the parent's top right corner and sticks out by 6 on both sides.
    auto& badge = AddPanel(world, parent, name, {{1, 1}, {1, 1}, {1, 1}, {6, 6}, {48, 40}}, color).GetGameObject();
    BindActive(badge, shownWhile);
    // A null text gives a plain marker without a count, as the daily team goal badge uses.
    if (text)
        AddBoundLabel(world, badge, "Count", Stretch(), text, 24, Palette::White);
    return badge;
}

// The overflow menu: one row per HamburgerMenuItem (a collection of item view models), shown while it is open.
void AddOverflowMenu(engine::World& world, engine::GameObject& parent)
{
    // Anchored to the header's bottom right corner with its own top right corner as pivot, so the
    // menu hangs below the header.
    auto& menu
        = AddPanel(world, parent, "OverflowMenu", {{1, 0}, {1, 0}, {1, 1}, {-10, -4}, {300, 270}}, Palette::Paper)
              .GetGameObject();
    BindActive(menu, "IsOverflowMenuVisible");
    auto& rows = AddRect(world, menu, "Items", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -12}, {-24, -24}});
    auto& layout = rows.AddComponent<uikit::VerticalLayoutGroup>();
    // Three rows of 74 with two gaps of 8 need 238, and the list has 270 - 24 = 246. A fourth row
    // would need 320, so the menu's height has to grow with the number of entries.
    layout.Spacing = 8;
    layout.ChildForceExpandHeight = false;
    // The layout leaves the height alone, so a row keeps the template's 74, while its width
    // follows the list.
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    auto& templates = AddRect(world, menu, "Templates", Stretch());
    auto& item = AddPanel(world, templates, "ItemTemplate", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 74}}, Palette::Sky)
                     .GetGameObject();
    // The row has its own view model, so its title and tap go to the menu entry and not to the
    // header.
    item.AddComponent<HamburgerMenuItemViewModel>();
    AddBoundLabel(world, item, "Title", Stretch(), "TitleText", 32, Palette::White);
    item.AddComponent<TapBinding>().methodName = "OnTapped";
    // Switches off the container and not the item itself, so the template stays hidden while
    // copies placed under Items can show.
    templates.SetActive(false);
    auto& binding = rows.AddComponent<CollectionBinding>();
    binding.propertyName = "MenuItems";
    // The prefab is an object in this same menu, so the Templates branch has to stay as long as
    // the list can be rebuilt.
    binding.itemPrefab = engine::Handle<engine::GameObject>(&item);
}

} // namespace

engine::GameObject& BuildMainHeader(engine::World& world, engine::GameObject& parent)
{
    auto& header = AddPanel(world, parent, "Header", TopBand(150), Palette::Sky).GetGameObject();
    auto& model = header.AddComponent<HeaderViewModelVeo>();
    // The default is false, and ShowSaleBanner would then stay false whatever sale is running.
    model._isOnMainMenu = true;
    auto& back = AddButton(world, header, "Back", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {70, 90}}, "<",
        Palette::Deep, "NavigateBack");
    BindActive(back, "CanNavigateBack");

    auto& avatar
        = AddPanel(world, header, "Avatar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {110, 110}}, Palette::Deep)
              .GetGameObject();
    // The player's picture in the vanity frame, with the level badge and the family emblem.
    avatar.AddComponent<AvatarViewModelVeo>().AvatarPrefab = AvatarTemplates::AvatarPrefab();

    auto& rolls = AddCounter(world, header, "BonusRolls", 130, "BONUS ROLLS", "BonusRolls", "ShowStore");
    AddBoundLabel(world, rolls, "GetMore", BottomBand(26, 4), "BonusRollsMainHeaderLabel", 18, Palette::Paper);
    AddCounter(world, header, "Diamonds", 280, "DIAMONDS", "Diamonds", "ShowStore");

    // The sale banner over the middle: the offer text, then the time left.
    auto& sale
        = AddPanel(world, header, "SaleBanner", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {430, 0}, {126, 110}}, Palette::Alert)
              .GetGameObject();
    // Hiding the panel also hides the offer text and the time left, so neither needs a condition
    // of its own.
    BindActive(sale, "ShowSaleBanner");
    auto& offer = AddLabel(world, sale, "Text", TopBand(60, 2), "", 20, Palette::White);
    // The offer text can come from the storefront and be of any length, and the panel is only 126
    // wide.
    offer.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    // SaleBannerText can hold a plain string or a fading text, so it goes through this binding and
    // not through AddBoundLabel like the time left.
    auto& fade = offer.GetGameObject().AddComponent<RichTextFadeBinding>();
    fade.propertyName = "SaleBannerText";
    fade._fadeAnimationTime = 0.3f;
    AddBoundLabel(world, sale, "TimeLeft", BottomBand(44, 6), "SaleTimeRemaining", 24, Palette::Gold);

    auto& inbox = AddButton(world, header, "Inbox", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-104, 0}, {80, 80}}, "Mail",
        Palette::Deep, "ShowInboxMessageList");
    // Bound to HasInboxNotifications, so a count of "0" is not shown.
    AddBadge(world, inbox, "Badge", "HasInboxNotifications", "InboxNotificationCount");
    AddButton(world, header, "Menu", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {80, 80}}, "...", Palette::Deep,
        "ShowOverflowMenu");
    AddOverflowMenu(world, header);

    // While the onboarding holds the header, a shade takes its taps.
    auto& block = AddPanel(world, header, "Blocker", Stretch(), {0, 0, 0, 0.35f});
    // The shade only stops taps if it is a raycast target itself. It is added after the buttons so
    // that it lies above them.
    block.RaycastTarget = true;
    BindActive(block.GetGameObject(), "ShouldBlockHeader");
    return header;
}

engine::GameObject& BuildSubMenuHeader(engine::World& world, engine::GameObject& parent)
{
    auto& header = AddPanel(world, parent, "SubMenuHeader", TopBand(150), Palette::Deep).GetGameObject();
    header.AddComponent<SubMenuHeaderViewModel>();
    // Not bound to CanNavigateBack as in the main header, so this button is there whenever the
    // header is.
    AddButton(
        world, header, "Back", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {70, 90}}, "<", Palette::Sky, "NavigateBack");
    AddCounter(world, header, "BonusRolls", 90, "BONUS ROLLS", "BonusRolls", "ShowStore");
    AddCounter(world, header, "Diamonds", 250, "DIAMONDS", "Diamonds", "ShowStore");
    AddCounter(world, header, "GachaTokens", 410, "TOKENS", "GachaTokens", "ShowStore");
    // The countdown of the gacha on screen; its container turns to the warning colour near the end.
    auto& timer = AddRect(world, header, "Timer", {{0, 0}, {1, 0}, {0.5f, 1}, {0, -6}, {-200, 50}});
    BindActive(timer, "ShowTimer");
    auto& calm = AddPanel(world, timer, "Calm", Stretch(), Palette::Sky).GetGameObject();
    // The extra true inverts the binding: Calm shows while TimerContainerColor is false and
    // Warning while it is true, so one of the two equally large panels is visible at a time.
    BindActive(calm, "TimerContainerColor", true);
    auto& warning = AddPanel(world, timer, "Warning", Stretch(), Palette::Alert).GetGameObject();
    BindActive(warning, "TimerContainerColor");
    // Added after both panels so that the time is drawn above whichever is active.
    AddBoundLabel(world, timer, "Text", Stretch(), "Timer", 30, Palette::White);
    AddButton(world, header, "Menu", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {80, 80}}, "...", Palette::Sky,
        "ShowOverflowMenu");
    AddOverflowMenu(world, header);
    return header;
}

engine::GameObject& BuildTabBar(engine::World& world, engine::GameObject& parent)
{
    auto& bar = AddPanel(world, parent, "TabBar", BottomBand(130), Palette::Sky).GetGameObject();

    struct Tab {
        const char* Name;
        const char* Label;
        const char* Command;
        int Page;
    };
    // A tab's place in the bar comes from its position in this table, while Page is what its
    // underline compares with ActivePage. The two agree here and have to be kept in step.
    const Tab tabs[] = {
        {"HomeTab", "HOME", "ShowMainLobby", 0},
        {"GoalsTab", "REWARDS", "ShowGoals", 1},
        {"EventsTab", "EVENTS", "ShowLobbies", 2},
        {"PallosTab", "", "ShowPallos", 3},
        {"StoreTab", "STORE", "ShowStore", 4},
    };
    const float width = DesignWidth / 5;
    // Each tab takes a fifth of the design width less 5 on either side: the one at index 2 starts
    // at 2 * width + 5 and is width - 10 wide, which leaves 10 between neighbours. A sixth tab
    // needs both fives changed.
    for (int index = 0; index < 5; ++index) {
        const auto& tab = tabs[index];
        auto& button = AddButton(world, bar, tab.Name,
            {{0, 0}, {0, 1}, {0, 0.5f}, {width * static_cast<float>(index) + 5, -10}, {width - 10, -30}}, tab.Label,
            Palette::Paper, tab.Command);
        // Done before the bound label below is added, so the text found here is the button's own.
        if (auto* label = button.GetComponentInChildren<uikit::Text>(true))
            label->SetFontSize(26);
        // The active tab's underline.
        auto& active = AddPanel(world, button, "Active", BottomBand(8), Palette::Gold).GetGameObject();
        auto& equal = active.AddComponent<IntEqualActiveBinding>();
        equal.propertyName = "ActivePage";
        equal._targetInt = tab.Page;
        // This tab's caption comes from the view model. Its Label in the table is empty so that
        // two texts do not overlap.
        if (tab.Page == 3)
            AddBoundLabel(world, button, "Label", Stretch(), "PallosTabText", 26, Palette::Ink);
    }
    // Tabs are found by the names in the table above, so a renamed tab has to be renamed in these
    // calls too.
    AddBadge(world, *bar.Find("GoalsTab"), "Badge", "ShouldShowRewardsBadge", "RewardsBadgeText");
    AddBadge(world, *bar.Find("EventsTab"), "Badge", "ShouldShowLobbiesBadge", "LobbiesBadgeText");
    auto& goalBadge = AddBadge(
        world, *bar.Find("EventsTab"), "DailyTeamGoalBadge", "ShouldShowDailyTeamGoalBadge", nullptr, Palette::Gold);
    // Moves this badge below the lobbies badge on the same tab. That one reaches from 6 down to
    // -34, and this one starts at -60, so both can show at once.
    goalBadge.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({6, -60});
    AddBadge(world, *bar.Find("PallosTab"), "Badge", "ShouldShowPallosBadge", "PallosBadgeText");
    auto& highlight = AddPanel(world, *bar.Find("PallosTab"), "Highlight", Stretch(), {0.98f, 0.76f, 0.20f, 0.35f});
    BindActive(highlight.GetGameObject(), "ShouldHighlightPallosTab");

    auto& pips = AddRect(world, bar, "PagePips", TopBand(20, 6));
    // Spaced 150 apart around the middle page: page 0 lies at -300, page 2 at 0 and page 4 at 300.
    for (int page = 0; page < 5; ++page) {
        auto& pip = AddPanel(
            world, pips, "Pip" + std::to_string(page), Centered(14, 14, 150.0f * (page - 2), 0), Palette::Paper);
        auto& pipModel = pip.GetGameObject().AddComponent<PagePipViewModel>();
        // The pip's model gets the panel's own image and both colours, so the choice of colour
        // lies with the model.
        pipModel._image = engine::Handle<uikit::Image>(&pip);
        pipModel._activePipColour = Palette::Gold;
        pipModel._deactivePipColour = Palette::Paper;
    }

    // The overlays present above the bar, one at a time; inactive until a completion shows.
    auto overlay = [&](const char* name, const char* text) -> engine::GameObject& {
        // Anchored to the bar's top middle with the bottom edge as pivot, 20 above it. The three
        // overlays share this one spot, so two shown together would cover each other.
        auto& object
            = AddPanel(world, bar, name, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 20}, {600, 120}}, Palette::Paper)
                  .GetGameObject();
        AddLabel(world, object, "Text", Stretch(), text, 32, Palette::Ink);
        return object;
    };
    auto& challenge = overlay("DailyTeamGoalChallenge", "Team challenge complete!");
    auto& goal = overlay("DailyTeamGoal", "Daily team goal complete!");
    auto& consumables = overlay("GameConsumables", "");

    // Takes every tap while a page change runs or the onboarding holds the bar.
    auto& blocker = AddPanel(world, bar, "Blocker", Stretch(), {0, 0, 0, 0});
    // The panel is fully transparent, so the bar looks unchanged while its taps are held back.
    blocker.RaycastTarget = true;
    BindActive(blocker.GetGameObject(), "BlockInteraction");
    // A separate panel because it follows another property and, unlike the first, dims the bar.
    auto& onboardingBlock = AddPanel(world, bar, "OnboardingBlocker", Stretch(), {0, 0, 0, 0.35f});
    onboardingBlock.RaycastTarget = true;
    BindActive(onboardingBlock.GetGameObject(), "ShouldBlockTabBar");

    // Added after the overlays because it is handed a handle to the view model on each of them.
    auto& model = bar.AddComponent<TabBarViewModel>();
    model._dailyTeamGoalChallengeViewModel
        = engine::Handle<DailyTeamGoalChallengeViewModel>(&challenge.AddComponent<DailyTeamGoalChallengeViewModel>());
    model._dailyTeamGoalViewModel
        = engine::Handle<DailyTeamGoalOverlayViewModel>(&goal.AddComponent<DailyTeamGoalOverlayViewModel>());
    model._gameConsumablesViewModel
        = engine::Handle<GameConsumablesOverlayViewModel>(&consumables.AddComponent<GameConsumablesOverlayViewModel>());
    return bar;
}

void RegisterRootBarTypes(engine::TypeRegistry& registry)
{
    // HeaderViewModel stands for the whole set: once it is registered, a repeated call does
    // nothing. Registering it elsewhere beforehand would therefore skip the other types as well.
    if (registry.Find(typeid(HeaderViewModel)))
        return;
    // Comes before HeaderViewModelVeo, whose definition names this type as its base.
    HeaderViewModel::Register(registry);
    HeaderViewModelVeo::Register(registry);
    HamburgerMenuItemViewModel::Register(registry);
    SubMenuHeaderViewModel::Register(registry);
    TabBarViewModel::Register(registry);
    DailyTeamGoalChallengeViewModel::Register(registry);
    DailyTeamGoalOverlayViewModel::Register(registry);
    GameConsumablesOverlayViewModel::Register(registry);
}

} // namespace ruvo::ui::scenes
