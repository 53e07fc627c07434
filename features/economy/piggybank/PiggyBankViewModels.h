#pragma once

// The piggy bank's screens: the purchase popup (balance against capacity, countdown, price, two explanatory lines,
// the buy button that breaks the piggy bank with real money), the drop-down banner that counts the balance up after
// bonus rolls were spent, the main lobby's entry, the bonus-roll wallet's icon, and the short sequence that shows the
// bonus rolls bought. Every view reads the class-level state of PiggyBankManager. Each view leaves the manager's
// events and the central tick when it is destroyed. Main thread.

#include "core/economy/PiggyBankResponse.h"
#include "features/economy/piggybank/PiggyBankManager.h"
#include "platform/engine/Reflection.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {
struct StoreListingSkuDto;
}

namespace ruvo::ui {

class StoreListing;
class TweeningIntOverRichText;
struct PurchaseCreditedEvent;

// Texts of the screens: key, English default, translator comment.
struct PiggyBankTexts {
    static std::string PurchaseExpired();
    static std::string InfoButton();
    static std::string Full();
    static std::string Loading();
    // "Spend {0} Bonus Rolls to add {1} to your Piggy Bank." from the fill ratio (0 and 0 without one).
    static std::string Line1(std::optional<double> spendFillRatio);
    // The two numbers of the first line.
    static std::pair<float, std::int32_t> Line1Numbers(std::optional<double> spendFillRatio);
    // The zero-balance, below-minimum or buy-now text.
    static std::string Line2NotFull(std::int32_t balance, std::int32_t minimum);
    static std::string Line2Full(std::int32_t balance);
};

class PiggyBankIapPopUpViewModel final : public ViewModel {
public:
    static constexpr const char* PopUpTrigger = "PiggyBankPopUp";
    static void Register(engine::TypeRegistry& registry);

    // --- bound properties
    std::string PiggyBankTimer() const;
    bool EnablePiggyBankTimer() const { return true; }
    std::string PiggyBankProgress() const;
    std::string LocalizedPrice() const;
    bool IsFull() const { return PiggyBankManager::IsFull(); }
    bool IsEmpty() const { return PiggyBankManager::CurrentBalance() == 0; }
    bool IsMinimumPurchaseBalanceMet() const;
    bool ShouldEnableBuyButton() const { return IsMinimumPurchaseBalanceMet(); }
    bool CanBuyPiggyBank() const { return PiggyBankManager::HasValidEvent() && IsMinimumPurchaseBalanceMet(); }
    std::string Line1NotFullPiggyBankPopUp() const;
    std::string Line2NotFullPiggyBankPopUp() const;
    std::string Line2FullPiggyBankPopUp() const;

    // --- commands
    void OnClickBuyPiggyBank();
    void OnDismiss();
    void OnInfoTapped();

    // Told whether the piggy bank was bought while the popup was open; cleared when it is dismissed.
    OwnedCallbacks<bool> OnDismissCallback;

    bool HasListing() const { return _listingDto != nullptr; }
    bool IsWaitingForCredit() const { return _purchaseCreditedEvent != nullptr; }
    // The one-second tick's step (also what the tick runs).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LeaveCredit();
    void LeaveTick();

    std::shared_ptr<StoreListingSkuDto> _listingDto;
    std::shared_ptr<StoreListing> _listing;
    bool _purchaseSuccessful = false;
    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCreditedEvent;
    std::int32_t _balanceAtPurchase = 0;
    bool _ticking = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PiggyBankDropDownViewModel final : public ViewModel {
public:
    static constexpr const char* FullTrigger = "PiggyBankDropDownFull";
    static constexpr const char* NotFullTrigger = "PiggyBankDropDownNotFull";
    static constexpr double CountDelaySeconds = 2.0;
    static void Register(engine::TypeRegistry& registry);

    // The count-up text of the banner; assigned by the scene.
    TweeningIntOverRichText* _piggybankCounterTweener = nullptr;

    std::int32_t PiggyBankCounter() const { return _piggyBankCounter; }
    void SetPiggyBankCounter(std::int32_t value);
    bool PiggyBankFull() const { return PiggyBankManager::IsFull(); }

    void Show(const PiggyBankManager::ResponsePtr& reply, bool animate);
    // Not over the gameboard, the daily gifting screen or a survivor game.
    static bool CanShow();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForManager();
    engine::Routine CountLater();

    std::int32_t _piggyBankCounter = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PiggyBankSaleViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string PiggyBankBRCount() const;
    bool IsFull() const { return PiggyBankManager::IsFull(); }
    std::string PiggyBankTimeRemaining() const;
    bool EnablePiggyBankSaleEntryPoint() const { return PiggyBankManager::ShouldShowSaleIconNow(); }

    void UpdatePiggyBank();
    void Refresh();
    void TappedOnSalePiggyBankEntry();
    bool IsSubscribedToCentralTimer() const { return _subscribedToCentralTimer; }

    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeTick();
    void LeaveTick();

    bool _subscribedToCentralTimer = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PiggyBankWalletViewModel final : public ViewModel {
public:
    static constexpr const char* FullTrigger = "PiggyBankWalletFull";
    static constexpr const char* NotFullTrigger = "PiggyBankWalletNotFull";
    static void Register(engine::TypeRegistry& registry);

    bool IsFull() const { return PiggyBankManager::IsFull(); }
    bool ShouldShowPiggyBankWallet() const { return PiggyBankManager::ShouldShowWalletIcon(); }
    void Refresh();
    void OnClickPiggyBankWallet();

    void OnStartShow() override;
    void HandleSegueInComplete() override;
    void HandleParentSegueComplete() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForManager();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PiggyBankIapRewardSequenceViewModel final : public ViewModel {
public:
    static constexpr const char* SequenceTrigger = "PiggyBankRewardSequence";
    static void Register(engine::TypeRegistry& registry);

    std::int32_t BonusRollPurchased() const { return _bonusRollPurchased; }
    // An integer: the bonus rolls bought; anything else gives 0.
    void SetData(const engine::Value& data) override;
    void OnDismiss();

protected:
    void OnEnable() override;

private:
    std::int32_t _bonusRollPurchased = 0;
};

} // namespace ruvo::ui
