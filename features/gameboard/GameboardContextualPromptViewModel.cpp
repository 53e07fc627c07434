/*
 * Fills a modal gameboard prompt from a dialog payload and tells bound views about each change.
 * SetData clears the per-showing flags and passes the dialog to Init, which runs the setters;
 * those raise property changes under the names given in Register. The action button goes through
 * OnClose, which may open the store first, while the back key goes straight to Dismiss. Both end
 * in Dismiss, which writes the preference and raises the events that end the modal state and the
 * highlights.
 */
#include "features/gameboard/GameboardContextualPromptViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/Preferences.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

namespace ruvo::ui {

void GameboardContextualPromptViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardContextualPromptViewModel;
    // The property names here must match the strings the setters pass to RaisePropertyChanged, or
    // a binding would miss its updates.
    registry.Define<VM, ViewModel>("GameboardContextualPromptViewModel")
        .Creatable()
        .Property("Title", &VM::Title)
        .Property("Message", &VM::Message)
        .Property("ActionLabel", &VM::ActionLabel)
        .Property("Image", &VM::Image)
        .Property("ShowImage", &VM::ShowImage)
        .Property("Icon", &VM::Icon)
        .Property("ShowIcon", &VM::ShowIcon)
        .Property("PlayerPref", &VM::PlayerPref)
        .Property("ShowPlayerPref", &VM::ShowPlayerPref)
        .Property("Help", &VM::Help)
        .Property("ShowHelp", &VM::ShowHelp)
        .Property("ShouldShowHelp", &VM::ShouldShowHelp)
        .Property("NeverShowAgain", &VM::NeverShowAgain)
        .Method("ToggleEnableHelp", &VM::ToggleEnableHelp)
        .Method("ToggleShouldNotShowAgain", &VM::ToggleShouldNotShowAgain)
        .Method("OnClose", &VM::OnClose)
        .Method("Dismiss", &VM::Dismiss);
}

void GameboardContextualPromptViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // These resets come before Init so that an open help text or a ticked box from an earlier
    // dialog does not carry over; Init turns ShouldShowHelp back on only for a dialog with help
    // text.
    SetShouldShowHelp(false);
    SetShowHelp(false);
    SetNeverShowAgain(false);
    // A shared dialog is used as it is, a plain one is copied into a new shared object. With any
    // other payload Init does not run, so the earlier texts stay.
    if (const auto* shared = data.TryGet<std::shared_ptr<DialogDto>>())
        Init(*shared);
    else if (const auto* dialog = data.TryGet<DialogDto>())
        Init(std::make_shared<DialogDto>(*dialog));
}

void GameboardContextualPromptViewModel::Init(const std::shared_ptr<DialogDto>& dialog)
{
    if (!dialog)
        return;
    SetTitle(dialog->Title);
    SetMessage(dialog->Message);
    SetActionLabel(dialog->ActionLabel);
    SetImage(dialog->Image);
    SetPlayerPref(dialog->PlayerPref);
    // Stored without a notification: SetShowHelp publishes the text when the player opens it.
    _help = dialog->Help;
    SetIcon(dialog->Icon);
    SetShowPlayerPref(dialog->ShowPlayerPref);
    _buttonRouteToStore = dialog->ButtonRouteToStore;
    if (!_help.empty())
        SetShouldShowHelp(true);
}

void GameboardContextualPromptViewModel::SetFlag(bool& field, bool value, const char* name)
{
    if (field == value)
        return;
    field = value;
    RaisePropertyChanged(name, engine::Value(value));
}

void GameboardContextualPromptViewModel::SetTitle(std::string value)
{
    _title = std::move(value);
    RaisePropertyChanged("Title", engine::Value(_title));
}

void GameboardContextualPromptViewModel::SetMessage(std::string value)
{
    _message = std::move(value);
    RaisePropertyChanged("Message", engine::Value(_message));
}

void GameboardContextualPromptViewModel::SetActionLabel(std::string value)
{
    _actionLabel = std::move(value);
    RaisePropertyChanged("ActionLabel", engine::Value(_actionLabel));
}

void GameboardContextualPromptViewModel::SetImage(SpritePtr image)
{
    _image = std::move(image);
    // A null image turns the flag off and raises no Image change, so views must go by ShowImage.
    SetFlag(_showImage, _image != nullptr, "ShowImage");
    if (_image)
        RaisePropertyChanged("Image");
}

void GameboardContextualPromptViewModel::SetIcon(SpritePtr icon)
{
    _icon = std::move(icon);
    // The icon is only ever switched on: a dialog without one keeps an earlier icon's flag.
    if (_icon) {
        SetFlag(_showIcon, true, "ShowIcon");
        RaisePropertyChanged("Icon");
    }
}

void GameboardContextualPromptViewModel::SetPlayerPref(std::string value)
{
    _playerPref = std::move(value);
    if (!_playerPref.empty())
        RaisePropertyChanged("PlayerPref", engine::Value(_playerPref));
}

void GameboardContextualPromptViewModel::SetShowPlayerPref(bool value)
{
    SetFlag(_showPlayerPref, value, "ShowPlayerPref");
}

void GameboardContextualPromptViewModel::SetShowHelp(bool value)
{
    if (_showHelp == value)
        return;
    _showHelp = value;
    RaisePropertyChanged("ShowHelp", engine::Value(value));
    if (value)
        RaisePropertyChanged("Help", engine::Value(_help));
}

void GameboardContextualPromptViewModel::SetShouldShowHelp(bool value)
{
    SetFlag(_shouldShowHelp, value, "ShouldShowHelp");
}

void GameboardContextualPromptViewModel::SetNeverShowAgain(bool value)
{
    SetFlag(_neverShowAgain, value, "NeverShowAgain");
}

void GameboardContextualPromptViewModel::OnClose()
{
    // A tap during a transition is ignored, so a repeated tap cannot open the store popup again
    // while the prompt is closing.
    if (IsTransitioning())
        return;
    if (_buttonRouteToStore)
        if (auto* store = CommonServiceFactory::GetSeam<IStorefrontsManager>())
            store->ShowStorefrontPopup(BonusRollStorefront);
    Dismiss();
}

void GameboardContextualPromptViewModel::Dismiss()
{
    TransitionOut(false);
    // With a non-empty key, ShowPlayerPref false stores 1 at once; ShowPlayerPref true stores 1
    // only if NeverShowAgain is ticked. An empty key stores nothing.
    if ((!_showPlayerPref || _neverShowAgain) && !_playerPref.empty())
        PreferenceStoreExtras::Store().SetInt(_playerPref, 1);
    DomainEvents::Raise(ModalActiveEvent {false});
    DomainEvents::Raise(HighlightCellTurnOffEvent {});
    DomainEvents::Raise(HighlightScoreTipsOffEvent {});
}

void GameboardContextualPromptViewModel::Start()
{
    ViewModel::Start();
    // Keeps a repeated Start from registering a second back handler.
    if (_back)
        return;
    _back = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        std::function<void(const HardwareBackEvent&)>([this](const HardwareBackEvent&) {
            // The handler stays registered while the prompt is inactive, so without this check a
            // back press would dismiss a hidden prompt.
            if (IsActiveAndEnabled())
                Dismiss();
        }));
}

// Runs from both OnDestroy and the destructor; the reset makes the second call do nothing. The
// handler captures this, so it must be gone before the object is.
void GameboardContextualPromptViewModel::Unregister()
{
    if (_back)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_back);
    _back.reset();
}

void GameboardContextualPromptViewModel::OnDestroy()
{
    Unregister();
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
