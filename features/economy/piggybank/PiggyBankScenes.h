#pragma once

// The piggy bank's views, built in code. The purchase popup: a card over a dim layer with the title, the countdown
// ("Timer", shown while "EnablePiggyBankTimer"), the fill "Progress", the two lines ("Line1", and "Line2" or
// "Line2Full" by "IsFull"), the info button ("Info": "OnInfoTapped"), the buy button ("Buy": "OnClickBuyPiggyBank",
// with the price, covered by "BuyLocked" while the minimum is not met) and the close button ("Close": "OnDismiss").
// The drop-down: a banner at the top with the count-up counter ("Counter") and "Full" while full. The lobby entry: a
// corner tile ("PiggyBankSaleEntryPoint") with the count or "Full" and the countdown. The wallet icon: a small tile
// that opens the popup. Lazy scenes of the popup and the drop-down are registered by the game's scenes.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class PiggyBankDropDownViewModel;
class PiggyBankIapPopUpViewModel;
class PiggyBankSaleViewModel;
class PiggyBankWalletViewModel;

struct PiggyBankScenes {
    static constexpr const char* PopUpScene = "PiggyBankIapPopUp";
    static constexpr const char* DropDownScene = "PiggyBankDropDown";

    static void RegisterTypes(engine::TypeRegistry& registry);
    static PiggyBankIapPopUpViewModel& BuildPopUp(engine::World& world, engine::GameObject& root);
    static PiggyBankDropDownViewModel& BuildDropDown(engine::World& world, engine::GameObject& root);
    // The lobby's tile, at the sale entry point's corner (it shows in the sale's place).
    static PiggyBankSaleViewModel& BuildSaleEntry(engine::World& world, engine::GameObject& parent);
    static PiggyBankWalletViewModel& BuildWallet(engine::World& world, engine::GameObject& parent);
};

} // namespace ruvo::ui
