#pragma once

// StandardPopupViewModel: the client's one- and two-button message popup. It takes the AlertForVMEvents that the
// popup manager raises (those without a special layout, or of type Default or UnusualActivityDetected), pushes
// itself as an isolated entry of the navigation stack and shows the alert's texts, labels, pictures and cost. Its
// controls call Accept (action button), Dismiss (decline or dismiss button) and Close (close control); the back key
// dismisses it when it is on top.
//
// What a feature's callbacks mean: OnAccept runs on the action button; OnDismiss when the alert is dismissed by the
// decline button, by the action button of an alert without OnAccept, by the close control (unless
// DontUseDismissOnClose) or by the back key (unless DisableBackButtonDismiss); OnClose first when the close control
// is used; OnDefaultDismiss on every way out, before OnDismiss. Each runs at most once per alert.
//
// One alert at a time: an alert that arrives while another is on screen, or still on its way in or out, waits in
// the popup and is shown when the popup has closed (arrival order). The popup's object is hidden until an alert
// arrives. Main thread.
//
// GiftForfeitPopupViewModel presents the forfeit confirmations of gifting games (custom payload GiftForfeit), which
// the standard popup leaves alone.

#include "platform/engine/Reflection.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class StandardPopupViewModel : public ViewModel {
public:
    // Opaque RGB 92, 218, 26.
    static constexpr engine::Color DefaultAcceptButtonColor {0.36078432f, 0.85490197f, 0.101960786f, 1.0f};

    static void Register(engine::TypeRegistry& registry);

    // --- Bound properties (each announces itself by name when its value changes) ---
    std::string Message() const { return _message; }
    void SetMessage(std::string value) { Set(_message, std::move(value), "Message"); }
    std::string Title() const { return _title; }
    void SetTitle(std::string value) { Set(_title, std::move(value), "Title"); }
    std::string ActionLabel() const { return _actionLabel; }
    void SetActionLabel(std::string value) { Set(_actionLabel, std::move(value), "ActionLabel"); }
    std::string DeclineLabel() const { return _declineLabel; }
    void SetDeclineLabel(std::string value) { Set(_declineLabel, std::move(value), "DeclineLabel"); }
    bool IsConfirm() const { return _isConfirm; }
    void SetIsConfirm(bool value) { Set(_isConfirm, value, "IsConfirm"); }
    engine::Color ImageColor() const { return _imageColor; }
    void SetImageColor(engine::Color value) { Set(_imageColor, value, "ImageColor"); }
    SpritePtr Image() const { return _image; }
    void SetImage(SpritePtr value) { Set(_image, std::move(value), "Image"); }
    SpritePtr ForegroundImage() const { return _foregroundImage; }
    void SetForegroundImage(SpritePtr value) { Set(_foregroundImage, std::move(value), "ForegroundImage"); }
    bool HasImage() const { return _hasImage; }
    void SetHasImage(bool value) { Set(_hasImage, value, "HasImage"); }
    bool HasButtons() const { return _hasButtons; }
    void SetHasButtons(bool value) { Set(_hasButtons, value, "HasButtons"); }
    engine::Color AcceptButtonColor() const { return _acceptButtonColor; }
    void SetAcceptButtonColor(engine::Color value) { Set(_acceptButtonColor, value, "AcceptButtonColor"); }
    bool HasCost() const { return _hasCost; }
    void SetHasCost(bool value) { Set(_hasCost, value, "HasCost"); }
    std::int32_t Cost() const { return _cost; }
    void SetCost(std::int32_t value) { Set(_cost, value, "Cost"); }
    SpritePtr CostImage() const { return _costImage; }
    void SetCostImage(SpritePtr value) { Set(_costImage, std::move(value), "CostImage"); }
    bool IsCostFree() const { return _hasCost && _cost == 0; }
    bool IsCostPaid() const { return _hasCost && _cost > 0; }

    bool HandlesDebugCommandsWhileInactive() const override { return true; }

    // --- Controls ---
    void Accept();
    void Dismiss() { Dismiss(false); }
    void Dismiss(bool dontCallOnDismiss);
    void Close();

    virtual void ProcessEvent(const AlertForVMEvent& alert);
    virtual bool EventIsForMe(const AlertForVMEvent& alert) const;
    // Shows the alert once the popup is free (at once when it is).
    virtual void Show(const AlertForVMEvent& alert);

    // Alerts waiting behind the one on screen.
    std::size_t PendingAlerts() const { return _pendingAlerts.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Reads the alert's custom payload into the popup before it is pushed (a derived layout's values).
    virtual void ApplyCustomData(const AlertForVMEvent& /*alert*/) { }

private:
    template<class T> void Set(T& field, T value, const char* name)
    {
        if (field == value)
            return;
        field = std::move(value);
        RaisePropertyChanged(name, engine::detail::ToValue(field));
    }
    bool IsBusy() const;
    void Present(const AlertForVMEvent& alert);
    void RemoveEntry();
    static engine::Routine ShowDeferred(engine::Handle<engine::Component> popup);

    std::function<void()> _onAccept;
    std::function<void()> _onDismiss;
    std::function<void()> _onDefaultDismiss;
    std::function<void()> _onClose;
    std::string _message;
    std::string _title;
    std::string _actionLabel;
    std::string _declineLabel;
    bool _isConfirm = false;
    bool _disableBackButtonDismiss = false;
    bool _dontUseDismissOnClose = false;
    engine::Color _imageColor {1, 1, 1, 1};
    SpritePtr _image;
    SpritePtr _foregroundImage;
    bool _hasImage = false;
    bool _hasButtons = true;
    engine::Color _acceptButtonColor = DefaultAcceptButtonColor;
    engine::Color _originalAcceptButtonColor = DefaultAcceptButtonColor;
    bool _hasCost = false;
    std::int32_t _cost = 0;
    SpritePtr _costImage;

    std::deque<AlertForVMEvent> _pendingAlerts;
    bool _deferring = false;
    std::shared_ptr<GenericHandler<AlertForVMEvent>> _onAlert;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _onBack;
};

// The forfeit confirmation of a gifting game: the standard layout plus the two flags of its custom payload.
class GiftForfeitPopupViewModel : public StandardPopupViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool IsGiftGameForfeit() const { return _isGiftGameForfeit; }
    bool IsGiftGameRecipientPlayer() const { return _isGiftGameRecipientPlayer; }

    bool EventIsForMe(const AlertForVMEvent& alert) const override;

protected:
    void ApplyCustomData(const AlertForVMEvent& alert) override;

private:
    bool _isGiftGameForfeit = false;
    bool _isGiftGameRecipientPlayer = false;
};

} // namespace ruvo::ui
