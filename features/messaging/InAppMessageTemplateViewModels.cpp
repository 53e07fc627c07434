/*
 * Holds the state and commands behind the two message templates. SetData checks that a record is
 * of the template's kind, stores it and parses it; Show then waits out other transitions, tells
 * the record, and transitions in. A button press or the close button ends in OnDismiss, which
 * starts the way out and reports the pressed id. The stored record feeds nearly everything the
 * screen reads, and the leaving flag, cleared by each showing, lets one showing report at most one
 * dismissal. The standard template also refreshes its countdown each second while enabled and
 * gives its image back once hidden.
 */
#include "features/messaging/InAppMessageTemplateViewModels.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/ColorHelper.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace ruvo::ui {

namespace {

// Asked for at each use: the installed logger factory may change (tests install their own).
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("InAppMessageTemplate");
}

// Links from the server open only inside the game.
bool IsOwnSchemeLink(const std::string& link)
{
    const auto colon = link.find(':');
    if (colon == std::string::npos)
        return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::string scheme;
    for (char c : link.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "veo" || scheme == "zolt" || scheme == "internal";
}

// The fallback stands in for an empty text only; a text that is present but cannot be parsed gets
// whatever ColorHelper returns for it.
engine::Color ColorOr(const std::string& text, engine::Color fallback)
{
    return text.empty() ? fallback : ColorHelper::GetColorFromString(text);
}

} // namespace

// Uses its own English names and a fixed layout, so the device's language does not change the
// text. The time is printed as given, without conversion, so the caller must pass UTC.
std::string InvariantFullDateTime(DateTime utc)
{
    // Indexed by whole days since 0001-01-01, modulo 7, so Monday must stay first. For 2015-01-01
    // that is 735598 days, remainder 3: Thursday.
    static constexpr std::array<const char*, 7> weekdays {
        "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static constexpr std::array<const char*, 12> months {"January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"};
    // 0001-01-01 was a Monday.
    const auto weekday = weekdays[static_cast<std::size_t>(utc.Ticks() / TimeSpan::TicksPerDay % 7)];
    // The longest names give "Wednesday, 30 September 2015 13:05:09", 37 characters, so 80 leaves
    // ample room; snprintf would cut the text rather than overrun.
    char text[80];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d", weekday, utc.Day(),
        months[static_cast<std::size_t>(utc.Month() - 1)], utc.Year(), utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

// Searches the source text, never the result, so a value that itself contains "{0}" is not filled
// again. With the value "X", "{{0}}" becomes "{X}": the match starts at 1, and copying resumes at
// 4.
std::string FillFirstPlaceholder(const std::string& text, const std::string& value)
{
    static constexpr std::string_view placeholder = "{0}";
    std::string filled;
    std::size_t from = 0;
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        filled.append(text, from, at - from).append(value);
        from = at + placeholder.size();
    }
    // Appends what follows the last placeholder, or the whole text when there was none.
    return filled.append(text, from, std::string::npos);
}

// --- Both templates

void InAppMessageTemplateViewModel::Register(engine::TypeRegistry& registry)
{
    using P = InAppMessageTemplateViewModel;
    // Not marked creatable, since the class has pure virtual methods; the two concrete templates
    // are. Scene bindings and button commands use these names as strings, so renaming one means
    // changing the scene builders too.
    registry.Define<P, ViewModel>("InAppMessageTemplateViewModel")
        .Property("HasCloseButton", &P::HasCloseButton)
        .Property("HasCTAButton1", &P::HasCTAButton1)
        .Property("HasCTAButton2", &P::HasCTAButton2)
        .Property("HasButtons", &P::HasButtons)
        .Property("CTAButton1Text", &P::CTAButton1Text)
        .Property("CTAButton2Text", &P::CTAButton2Text)
        .Property("CTAButton1Color", &P::CTAButton1Color, &P::SetCTAButton1Color)
        .Property("CTAButton2Color", &P::CTAButton2Color, &P::SetCTAButton2Color)
        .Method("OnClickCTA1", &P::OnClickCTA1)
        .Method("OnClickCTA2", &P::OnClickCTA2)
        .Method("OnDismiss", &P::OnDismiss)
        .Method("Show", &P::Show);
}

void InAppMessageTemplateViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Held in a local until it is known to be good, so a refusal leaves the earlier record and its
    // parsed values untouched.
    auto record = OwnRecord(data);
    if (!record) {
        Log()->Warn(MismatchWarning());
        return;
    }
    _record = std::move(record);
    // Parse reads _record, so it must follow the assignment, and OnRecordTaken comes last so that
    // whoever it notifies reads the new values.
    Parse();
    OnRecordTaken();
}

// Needs a record. Both colours are set again for each one, so a reused template does not keep the
// tint of the previous message when the new one names none.
void InAppMessageTemplateViewModel::Parse()
{
    _ctaButton1Color = ColorOr(_record->CTAButton1Color, {0, 0, 1, 1});
    _ctaButton2Color = ColorOr(_record->CTAButton2Color, {0, 1, 0, 1});
}

void InAppMessageTemplateViewModel::Show()
{
    // Run by the application rather than by the template, which may be inactive at this point.
    TandriApplication::StartApplicationCoroutine(ShowUponOtherTransitionsComplete(), "InAppMessageTemplate.Show");
}

engine::Routine InAppMessageTemplateViewModel::ShowUponOtherTransitionsComplete()
{
    // The template can be destroyed while the routine waits, so each frame goes through the
    // handle, and the members are reached through a pointer fetched after the wait.
    engine::Handle<engine::Component> self(this);
    while (self && static_cast<InAppMessageTemplateViewModel*>(self.Get())->IsTransitioningInHierarchy())
        co_await engine::WaitForNextFrame {};
    auto* view = static_cast<InAppMessageTemplateViewModel*>(self.Get());
    if (!view)
        co_return;
    if (view->_record)
        view->_record->OnShow.Invoke(view);
    // The template is reused: without this reset the close button would report the last message's
    // button, and OnDismiss would still take the template to be leaving.
    view->_pressedButtonId.clear();
    view->_leaving = false;
    view->Transition(nullptr, false);
    // The standard template does nothing in OnRecordTaken, so this is where its bindings are told
    // to read the new record.
    view->RaiseAllPropertiesChanged();
}

void InAppMessageTemplateViewModel::OnClickCTA1()
{
    OnClickCTA(_record ? _record->CTAButton1DeeplinkUrl : std::string(), "CTA1");
}

void InAppMessageTemplateViewModel::OnClickCTA2()
{
    OnClickCTA(_record ? _record->CTAButton2DeeplinkUrl : std::string(), "CTA2");
}

// An empty, refused or unroutable link still dismisses the template. While the template is already
// leaving, a press raises its link again, but OnDismiss returns before reporting.
void InAppMessageTemplateViewModel::OnClickCTA(const std::string& link, const char* buttonId)
{
    if (!link.empty()) {
        if (!IsOwnSchemeLink(link))
            Log()->Warn(
                std::string("The link of in-app message button ") + buttonId + " is not one of the game's; not opened");
        else if (auto* links = DeepLinkManager::Instance())
            links->RaiseDeepLink(link, StartContext::Interstitial);
    }
    // Must be set before OnDismiss, which passes it on to the record.
    _pressedButtonId = buttonId;
    OnDismiss();
}

void InAppMessageTemplateViewModel::OnDismiss()
{
    if (!IsActiveAndEnabled() || _leaving)
        return;
    // Set before the transition starts, so a second press during it stops at the check above. The
    // record hears of the dismissal as the template starts to leave, not once it is hidden.
    _leaving = true;
    TransitionOut(false);
    if (_record && _record->OnDismissWithButtonId)
        _record->OnDismissWithButtonId(_pressedButtonId);
}

// --- Confirm

void InAppMessageConfirmTemplateViewModel::Register(engine::TypeRegistry& registry)
{
    using P = InAppMessageConfirmTemplateViewModel;
    registry.Define<P, InAppMessageTemplateViewModel>("InAppMessageConfirmTemplateViewModel")
        .Creatable()
        .Property("MessageText", &P::MessageTextValue);
}

std::shared_ptr<InAppMessagePopupDtoBase> InAppMessageConfirmTemplateViewModel::OwnRecord(
    const engine::Value& data) const
{
    return PopupPayloadAs<InAppMessagePopupConfirmDto>(data);
}

// Without an expiration the message is returned as written, so a "{0}" in it stays visible.
std::optional<std::string> InAppMessageConfirmTemplateViewModel::MessageText() const
{
    if (!_record)
        return std::nullopt;
    if (!_record->HasExpirationTime)
        return _record->Message;
    return FillFirstPlaceholder(_record->Message, InvariantFullDateTime(_record->ExpirationTime));
}

// Turns the missing text into an empty Value, which keeps "no record" distinct from a record whose
// message is empty.
engine::Value InAppMessageConfirmTemplateViewModel::MessageTextValue() const
{
    auto text = MessageText();
    return text ? engine::Value(std::move(*text)) : engine::Value();
}

// --- Standard

void InAppMessageStandardTemplateViewModel::Register(engine::TypeRegistry& registry)
{
    using P = InAppMessageStandardTemplateViewModel;
    registry.Define<P, InAppMessageTemplateViewModel>("InAppMessageStandardTemplateViewModel")
        .Creatable()
        .Property("CustomImage", &P::CustomImage)
        .Property("HasBanner", &P::HasBanner)
        .Property("HasSubscript", &P::HasSubscript)
        .Property("BannerTitle", &P::BannerTitle)
        .Property("SubscriptText", &P::SubscriptText)
        .Property("SubscriptColor", &P::SubscriptColor, &P::SetSubscriptColor)
        .Property("TimerData", &P::TimerData)
        .Property("TimerText", &P::TimerText);
}

std::shared_ptr<InAppMessagePopupDtoBase> InAppMessageStandardTemplateViewModel::OwnRecord(
    const engine::Value& data) const
{
    return PopupPayloadAs<InAppMessagePopupStandardDto>(data);
}

void InAppMessageStandardTemplateViewModel::Parse()
{
    InAppMessageTemplateViewModel::Parse();
    // The cast inside Standard() holds because SetData stores only records that OwnRecord
    // accepted.
    _customImage = Standard()->CustomImage;
    if (!Standard()->HasExpirationTime)
        return;
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    // An existing timer is updated in place, so whoever already holds the pointer from TimerData
    // follows the new expiration.
    if (_timerData)
        _timerData->UpdateTimer(now, Standard()->ExpirationTime);
    else
        _timerData = std::make_shared<ClockTimerData>(now, Standard()->ExpirationTime, nullptr, false);
}

std::string InAppMessageStandardTemplateViewModel::TimerText() const
{
    if (!_timerData)
        return {};
    // Worked out afresh from the server clock at each read, so nothing has to count down; the tick
    // only asks the bindings to read again.
    return TimeSpanExtensions::FriendlyText(
        _timerData->EndTime - ServerClock::ApproximateServerTime().UtcNow(), 2, false, true);
}

void InAppMessageStandardTemplateViewModel::OnEnable()
{
    InAppMessageTemplateViewModel::OnEnable();
    // The flag keeps a repeated enable from subscribing twice. If no timer service exists yet,
    // nothing is subscribed and the next enable tries again.
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>(); timer && !_ticking)
        _ticking = timer->OnOneSecondTick.Subscribe(this, [this] { RaisePropertyChanged("TimerText"); });
}

void InAppMessageStandardTemplateViewModel::OnDisable()
{
    // The timer leaves the locator when it goes, so a gone timer is not touched.
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>(); timer && _ticking)
        timer->OnOneSecondTick.Unsubscribe(this);
    // Cleared even when the timer is gone, so that the next enable subscribes to the timer present
    // then.
    _ticking = false;
    InAppMessageTemplateViewModel::OnDisable();
}

void InAppMessageStandardTemplateViewModel::HandleSegueComplete()
{
    // The base runs first, so the check below sees the state it leaves. Segues in both directions
    // end here: an object still active has just been shown and must keep its image.
    InAppMessageTemplateViewModel::HandleSegueComplete();
    if (GetGameObject().ActiveInHierarchy() || !_record)
        return;
    // Once: the image is given back when the template has finished hiding.
    if (auto done = std::exchange(Standard()->OnSegueOutComplete, nullptr))
        done();
}

} // namespace ruvo::ui
