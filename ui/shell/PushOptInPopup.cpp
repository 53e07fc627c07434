/*
 * Shows the push opt-in popup and reports how the player left it. SetData takes the payload, whose
 * prompt type selects the title and text, and reads the stored choice about showing the popup
 * again. Toggling that choice changes only this view; it reaches PushNotificationOptInManager when
 * the popup closes. Opening the settings and the back key both end in DismissUponSettingsOpen,
 * which stores the choice, leaves the stack, runs the payload's handler and raises
 * PushPermissionRequestEvent.
 */
#include "ui/shell/PushOptInPopup.h"

#include "core/common/CommonServiceFactory.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::shell {

namespace {

// Localization keys with their English fallbacks. The pointers are not owned, so they must point
// to string literals.
struct PromptTexts {
    const char* TitleKey;
    const char* Title;
    const char* TextKey;
    const char* Text;
};

// Null for a type without an entry. The result points into a static table and stays valid, so
// callers may keep it but must not free it.
const PromptTexts* TextsFor(PushOptInPromptType type)
{
    using T = PushOptInPromptType;
    static const std::map<T, PromptTexts> texts {
        {T::Rivalries,
            {"PushOptInPopupTitleRivalries", "You're climbing Rival Ranks!", "PushOptInPopupTextRivalries",
                "Want to be notified when your Rival plays back their turn?"}},
        {T::PvpWagering,
            {"PushOptInPopupTitlePvpWagering", "High Roller games expire quickly!", "PushOptInPopupTextPvpWagering",
                "Want to be notified when your pallo plays back their turn?"}},
        {T::Dms,
            {"PushOptInPopupTitleDms", "There's always new Showdowns to play!", "PushOptInPopupTextDms",
                "Want to be notified when new Showdown Towers are released?"}},
        {T::Tournament,
            {"PushOptInPopupTitleTournament", "There's always new Tournaments to play!", "PushOptInPopupTextTournament",
                "Want to be notified when new Tournaments are released?"}},
        {T::TreeClimb,
            {"PushOptInPopupTitlePrizeClimb", "There's always new Prize Climbs to play!",
                "PushOptInPopupTextPrizeClimb", "Want to be notified when new Prize Climbs are released?"}},
        {T::Maze,
            {"PushOptInPopupTitleMaze", "There's always new Adventures to play!", "PushOptInPopupTextMaze",
                "Want to be notified when new Adventures are released?"}},
        {T::NewsFeed,
            {"PushOptInPopupTitleNewsFeed", "There's always new stuff being released!", "PushOptInPopupTextNewsFeed",
                "Want to be notified when new features and sales are released?"}},
    };
    const auto found = texts.find(type);
    return found == texts.end() ? nullptr : &found->second;
}

// The English text is used whenever the lookup yields no string.
std::string Localized(const char* key, const char* english, const std::string& comment)
{
    return LocalizationManager::GetString(key, std::string(english), comment).value_or(english);
}

} // namespace

// Binds members by name. A name raised by RaisePropertyChanged, such as NeverShowAgain, must match
// the one given here.
void PushOptInPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using P = PushOptInPopupViewModel;
    registry.Define<P, ui::ViewModel>("PushOptInPopupViewModel")
        .Creatable()
        .Property("PopupTitle", &P::PopupTitle)
        .Property("PopupText", &P::PopupText)
        .Property("PopupSubheader", &P::PopupSubheader)
        .Property("NeverShowAgain", &P::NeverShowAgain)
        .Property("IsRivalries", &P::IsRivalries)
        .Property("IsPvpWagering", &P::IsPvpWagering)
        .Property("IsDms", &P::IsDms)
        .Property("IsTournament", &P::IsTournament)
        .Property("IsTreeClimb", &P::IsTreeClimb)
        .Property("IsMaze", &P::IsMaze)
        .Property("IsNewsFeed", &P::IsNewsFeed)
        .Method("TogglePopup", &P::TogglePopup)
        .Method("OpenSettings", &P::OpenSettings)
        .Method("Dismiss", &P::Dismiss);
}

void PushOptInPopupViewModel::Awake()
{
    // The pointer has an empty owner, so the service locator never deletes this component. It also
    // does not keep it alive, which is why OnDestroy must take the entry out.
    CommonServiceFactory::Register<PushOptInPopupViewModel>(
        std::shared_ptr<PushOptInPopupViewModel>(std::shared_ptr<void>(), this));
    // Registered for the whole life of the component, also while it is hidden. Without the check,
    // a back key meant for another view would close this one.
    _onBack = DomainEvents::RegisterDomainEventHandler<ui::HardwareBackEvent>([this](const ui::HardwareBackEvent&) {
        if (IsActiveAndOnTopOfViewStack())
            DismissUponSettingsOpen(false);
    });
}

void PushOptInPopupViewModel::Start()
{
    ui::ViewModel::Start();
    // Hidden only now, so that Awake has already registered the popup in the locator.
    GetGameObject().SetActive(false);
}

void PushOptInPopupViewModel::OnDestroy()
{
    if (_onBack)
        DomainEvents::UnregisterDomainEventHandler<ui::HardwareBackEvent>(*_onBack);
    // Another instance may have registered since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<PushOptInPopupViewModel>() == this)
        CommonServiceFactory::Unregister<PushOptInPopupViewModel>();
    ui::ViewModel::OnDestroy();
}

void PushOptInPopupViewModel::SetData(const engine::Value& data)
{
    ui::ViewModel::SetData(data);
    _data = ui::PopupPayloadAs<PushOptInPopupDto>(data);
    auto* manager = CommonServiceFactory::GetServiceIfExists<PushNotificationOptInManager>();
    // The stored flag says enabled and the view shows the opposite. Without a manager the choice
    // starts as off.
    _neverShowAgain = manager && !manager->IsPushOptInPopupEnabled();
    // The title, the text and the flags for the prompt type depend on the payload, so everything
    // is announced.
    RaiseAllPropertiesChanged();
}

// Empty without a payload or for a type that has no texts.
std::string PushOptInPopupViewModel::PopupTitle() const
{
    const auto* texts = _data ? TextsFor(_data->PromptType) : nullptr;
    if (!texts)
        return {};
    return Localized(texts->TitleKey, texts->Title, "Push opt-in subheader for " + ToString(_data->PromptType));
}

std::string PushOptInPopupViewModel::PopupText() const
{
    const auto* texts = _data ? TextsFor(_data->PromptType) : nullptr;
    if (!texts)
        return {};
    return Localized(texts->TextKey, texts->Text, "Push opt-in body text for " + ToString(_data->PromptType));
}

// Nothing is stored yet, so toggling twice before closing leaves no trace.
void PushOptInPopupViewModel::TogglePopup()
{
    _neverShowAgain = !_neverShowAgain;
    RaisePropertyChanged("NeverShowAgain", _neverShowAgain);
}

void PushOptInPopupViewModel::OpenSettings()
{
    if (auto* manager = CommonServiceFactory::GetServiceIfExists<PushNotificationOptInManager>())
        manager->TryToOpenNativeAppSettings();
    DismissUponSettingsOpen(true);
}

// The common way out. settingOpen is passed on unchanged as the event's answer.
void PushOptInPopupViewModel::DismissUponSettingsOpen(bool settingOpen)
{
    // Only a choice that is on is passed on; one that is off does not enable the popup again.
    if (_neverShowAgain)
        if (auto* manager = CommonServiceFactory::GetServiceIfExists<PushNotificationOptInManager>())
            manager->DisablePushOptInPopup();
    // While the view is already leaving, another Pop could take the view beneath it.
    if (!IsTransitioningOut())
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>())
            stack->Pop();
    // The payload is taken out of the member before its handler runs, so closing again from there
    // cannot run it twice, and a new payload set there is not cleared.
    auto data = std::move(_data);
    _data.reset();
    if (data && data->OnDismiss)
        data->OnDismiss();
    // Raised last, after the choice is stored and the handler has run. The context is the type's
    // name, such as Maze, or empty if there was no payload.
    DomainEvents::Raise(PushPermissionRequestEvent {settingOpen, data ? ToString(data->PromptType) : std::string()});
}

} // namespace ruvo::shell
