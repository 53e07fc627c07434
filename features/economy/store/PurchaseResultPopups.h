#pragma once

// The popups that tell the player how a purchase ended.
//
// - PurchaseThanksViewModel: shown after every purchase the server credited (PurchaseCreditedEvent), listing what was
//   added (one line per icon, quantities of a shared icon added up) and, for dice-master-card scratchers, offering to
//   open one. It waits hidden from its start, registered for credited purchases for its whole life; each credited
//   purchase shows it at once for that purchase. PurchaseThanksViewModelV2 queues instead: a purchase credited while
//   a thanks popup is in the navigation stack or its items are being collected (Redeem: the reward reveal) is shown
//   after that. Both announce their opening and dismissal with PurchaseThanksPromptTransitionEvent and
//   ModalActiveEvent.
// - TransactionFailedPopupViewModel (popup type 17): a failed real-money purchase; Close reports the failure,
//   RetryTransaction buys the listing again once the popup has fully left the screen.
//   TransactionCancelledPopupViewModel (type 18) only closes.
//
// Their scenes are built in code (PurchaseResultScenes). Main thread.

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/TransactionPopups.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::ui {

class RootViewStack;

struct PurchaseThanksPromptTransitionEvent {
    enum class TransitionType { Open = 0, Dismiss = 1 };
    PurchaseThanksPromptTransitionEvent(std::shared_ptr<InventoryAdjustmentDto> adjustments, TransitionType type)
        : Adjustments(std::move(adjustments))
        , Type(type)
    { }
    std::shared_ptr<InventoryAdjustmentDto> Adjustments;
    TransitionType Type = TransitionType::Open;
};

class PurchaseThanksViewModel : public ViewModel {
public:
    static constexpr const char* DelayedOnEnableTrigger = "DelayedOnEnable";
    // The scratcher type of dice-master cards, as the scratchers service numbers it.
    static constexpr std::int32_t RezScratcherType = 5;

    static void Register(engine::TypeRegistry& registry);
    // A scratcher prize-box type id of the dice-master-card scratcher.
    static bool IsRezScratcherTypeId(const std::string& typeId);
    static std::vector<std::string> SimulateIAPAutoComplete() { return {"Scratchers", "BonusRoll"}; }

    const std::optional<PurchaseCreditedEvent>& GetPurchaseCreditedEvent() const { return _purchaseCreditedEvent; }
    void SetPurchaseCreditedEvent(std::optional<PurchaseCreditedEvent> evt) { _purchaseCreditedEvent = std::move(evt); }

    // --- Bound properties ---
    bool IsREZScratcher() const { return _isRezScratcher; }
    bool IsREZRedeemable() const { return _isRezRedeemable; }
    // The credited line items without "NoAds".
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> Rewards() const;
    // One line per icon: "{total:n0} <size=-10>{tag}</size>"; none without a line to show.
    std::optional<std::string> ItemsAddedText() const;
    // The forms the bindings read: a sequence of boxed line items, and the text (empty when absent).
    engine::Value RewardsValue() const;
    std::string ItemsAddedTextValue() const { return ItemsAddedText().value_or(""); }
    bool HandlesDebugCommandsWhileInactive() const override { return true; }

    // --- Commands ---
    void Dismiss();
    virtual void PurchaseCreditedEventHandler(const PurchaseCreditedEvent& evt);
    virtual void Redeem();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Keeps the event and pushes the popup unless there is nothing to show.
    void ShowSequence(const PurchaseCreditedEvent& evt);
    RootViewStack* Stack() const;
    void AnnounceAll();

    std::optional<PurchaseCreditedEvent> _purchaseCreditedEvent;
    std::shared_ptr<InventoryAdjustmentDto> _adjustments;
    bool _isDismissing = false;
    bool _isRezScratcher = false;
    bool _isRezRedeemable = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    engine::Routine DelayedOnEnable();

    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCredited;
};

class PurchaseThanksViewModelV2 final : public PurchaseThanksViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool IsRedeeming() const { return _isRedeeming; }
    void PurchaseCreditedEventHandler(const PurchaseCreditedEvent& evt) override;
    void Redeem() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitThenShow(PurchaseCreditedEvent evt);
    void ShowRewardFlow();

    bool _isRedeeming = false;
    engine::Coroutine _waitRoutine;
};

class TransactionFailedPopupViewModel final : public ViewModel {
public:
    static constexpr const char* HelpArticle = "2632";
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    const std::shared_ptr<TransactionFailedPopupDto>& Data() const { return _data; }
    std::string HelpMessage() const;

    // --- Commands ---
    void RetryTransaction();
    void Close();
    void PopScreen();
    void ShowTransactionHelpLink();

    void HandleSegueComplete() override;

private:
    std::shared_ptr<TransactionFailedPopupDto> _data;
    bool _retryAfterClosing = false;
};

class TransactionCancelledPopupViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void Close();
};

} // namespace ruvo::ui
