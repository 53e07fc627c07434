/*
 * Builds the piggy bank's popup, drop-down, lobby tile and wallet icon as trees of panels, labels
 * and buttons, and adds a view model to each tree. The parts are tied to the view models by name:
 * a bound label names the property it shows, BindActive names the boolean that shows or hides an
 * object, and a button or TapBinding names the method to run. These names are plain strings, so a
 * property or method renamed in a view model has to be renamed here too. Passing true as the last
 * argument of BindActive reverses the condition.
 */
#include "features/economy/piggybank/PiggyBankScenes.h"

#include "features/economy/piggybank/PiggyBankViewModels.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "ui/bindings/TapBindings.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color Pink {0.96f, 0.55f, 0.70f, 1};
// The alpha of 0.85 lets the price show faintly through the locked cover of the buy button.
constexpr engine::Color Grey {0.55f, 0.55f, 0.60f, 0.85f};

// The piggy: a round pink body with a snout and a coin slot.
void AddPiggy(engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& body = AddPanel(world, parent, "Piggy", spec, Pink).GetGameObject();
    // The slot and the snout keep these sizes whatever the body's size is. The smallest body built
    // here is 120 by 90, which still holds a slot 60 wide and a snout 40 high.
    AddPanel(world, body, "Slot", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {60, 10}}, Palette::Ink);
    AddPanel(world, body, "Snout", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {34, 40}}, {0.90f, 0.42f, 0.58f, 1});
}

} // namespace

void PiggyBankScenes::RegisterTypes(engine::TypeRegistry& registry)
{
    PiggyBankIapPopUpViewModel::Register(registry);
    PiggyBankDropDownViewModel::Register(registry);
    PiggyBankSaleViewModel::Register(registry);
    PiggyBankWalletViewModel::Register(registry);
    // This view model is registered with the others although none of the builders below creates
    // it.
    PiggyBankIapRewardSequenceViewModel::Register(registry);
}

PiggyBankIapPopUpViewModel& PiggyBankScenes::BuildPopUp(engine::World& world, engine::GameObject& root)
{
    // The dim layer fills the root and is a raycast target, so a tap beside the card lands on it
    // and not on the screen behind.
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(640, 820), Palette::Paper).GetGameObject();
    AddLabel(world, card, "Title", TopBand(80, 24), "PIGGY BANK", 46, Palette::Ink);
    auto& timer = AddBoundLabel(world, card, "Timer", TopBand(40, 100), "PiggyBankTimer", 28, Palette::Alert);
    BindActive(timer.GetGameObject(), "EnablePiggyBankTimer");
    AddPiggy(world, card, Centered(200, 150, -20, 150));
    auto& full = AddLabel(world, card, "FullBadge", Centered(140, 44, 170, 200), "FULL!", 30, Palette::Alert);
    BindActive(full.GetGameObject(), "IsFull");
    AddBoundLabel(world, card, "Progress", Centered(400, 56, 0, 40), "PiggyBankProgress", 44, Palette::Ink);
    // Despite the name of its property, this line has no BindActive and stays visible when the
    // piggy bank is full. Just the second line is swapped.
    AddBoundLabel(world, card, "Line1", Centered(580, 70, 0, -30), "Line1NotFullPiggyBankPopUp", 26, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    auto& line2 = AddBoundLabel(
        world, card, "Line2", Centered(580, 90, 0, -110), "Line2NotFullPiggyBankPopUp", 26, Palette::Ink);
    line2.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(line2.GetGameObject(), "IsFull", true);
    // Takes exactly the same place as Line2. The two are bound to IsFull in opposite senses, so
    // one of them shows at a time; change the position or size of both together.
    auto& line2Full = AddBoundLabel(
        world, card, "Line2Full", Centered(580, 90, 0, -110), "Line2FullPiggyBankPopUp", 26, Palette::Ink);
    line2Full.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(line2Full.GetGameObject(), "IsFull");
    // The button's own caption is empty because the price comes from the bound label placed inside
    // it.
    auto& buy = AddButton(world, card, "Buy", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {380, 96}}, "", Palette::Go,
        "OnClickBuyPiggyBank");
    AddBoundLabel(world, buy, "Price", Stretch(), "LocalizedPrice", 36, Palette::Ink);
    auto& locked = AddPanel(world, buy, "BuyLocked", Stretch(), Grey);
    locked.RaycastTarget = true; // a disabled button takes the tap
    BindActive(locked.GetGameObject(), "ShouldEnableBuyButton", true);
    AddButton(world, card, "Info", {{0, 0}, {0, 0}, {0, 0}, {24, 66}, {64, 64}}, "i", Palette::Sky, "OnInfoTapped");
    AddButton(world, card, "Close", {{1, 1}, {1, 1}, {1, 1}, {-16, -16}, {64, 64}}, "X", Palette::Alert, "OnDismiss");
    return root.AddComponent<PiggyBankIapPopUpViewModel>();
}

PiggyBankDropDownViewModel& PiggyBankScenes::BuildDropDown(engine::World& world, engine::GameObject& root)
{
    auto& banner
        = AddPanel(world, root, "Banner", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 130}}, Palette::Deep)
              .GetGameObject();
    AddPiggy(world, banner, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {120, 90}});
    AddLabel(world, banner, "Title", {{0, 1}, {1, 1}, {0, 1}, {170, -14}, {-190, 44}}, "Piggy Bank", 32, Palette::Gold,
        uikit::TextAnchor::MiddleLeft);
    // The title and the counter stretch with the banner, and the negative width is taken off the
    // banner's own. With 600 that leaves 410, running from 170, clear of the piggy, to 580.
    auto& counter = AddLabel(world, banner, "Counter", {{0, 0}, {1, 0}, {0, 0}, {170, 14}, {-190, 60}}, "0", 44,
        Palette::White, uikit::TextAnchor::MiddleLeft);
    // The counter is a plain label with no bound property. Its number is driven by this tweener,
    // which the view model receives through its field below; without that assignment the view
    // model would have nothing to count with.
    auto& tween = counter.GetGameObject().AddComponent<TweeningIntOverRichText>();
    tween.Duration = 1.0f;
    auto& full = AddLabel(
        world, banner, "Full", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {120, 50}}, "FULL!", 32, Palette::Alert);
    BindActive(full.GetGameObject(), "PiggyBankFull");
    auto& dropDown = root.AddComponent<PiggyBankDropDownViewModel>();
    dropDown._piggybankCounterTweener = &tween;
    return dropDown;
}

PiggyBankSaleViewModel& PiggyBankScenes::BuildSaleEntry(engine::World& world, engine::GameObject& parent)
{
    auto& object = AddRect(world, parent, "PiggyBankSaleEntryPoint", {{0, 1}, {0, 1}, {0, 1}, {20, -175}, {130, 130}});
    // The tile shows only while its entry point is due; the view model above it stays awake.
    auto& tile = AddPanel(world, object, "Tile", Stretch(), Pink);
    tile.RaycastTarget = true;
    tile.GetGameObject().AddComponent<TapBinding>().methodName = "TappedOnSalePiggyBankEntry";
    BindActive(tile.GetGameObject(), "EnablePiggyBankSaleEntryPoint");
    AddPanel(world, tile.GetGameObject(), "Slot", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {50, 8}}, Palette::Ink);
    AddBoundLabel(world, tile.GetGameObject(), "Count", Centered(120, 50, 0, 6), "PiggyBankBRCount", 34, Palette::Ink);
    AddBoundLabel(
        world, tile.GetGameObject(), "TimeRemaining", BottomBand(32, 6), "PiggyBankTimeRemaining", 20, Palette::Ink);
    return object.AddComponent<PiggyBankSaleViewModel>();
}

PiggyBankWalletViewModel& PiggyBankScenes::BuildWallet(engine::World& world, engine::GameObject& parent)
{
    // Here the view model sits on the icon itself, unlike the lobby tile with its separate holder,
    // and no binding in this builder hides the icon. What is bound is the "!" mark, shown while
    // the piggy bank is full.
    auto& icon = AddPanel(world, parent, "PiggyBankWallet", Centered(64, 64), Pink);
    icon.RaycastTarget = true;
    auto& object = icon.GetGameObject();
    object.AddComponent<TapBinding>().methodName = "OnClickPiggyBankWallet";
    auto& full = AddLabel(world, object, "Full", Stretch(), "!", 40, Palette::Alert);
    BindActive(full.GetGameObject(), "IsFull");
    auto& wallet = object.AddComponent<PiggyBankWalletViewModel>();
    return wallet;
}

} // namespace ruvo::ui
