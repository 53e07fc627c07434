#pragma once

// The two in-app message template screens: the standard one (an image, buttons, a countdown) and the confirm one (a
// text, buttons). The loader hands each its record through SetData and starts its showing routine; the template
// waits until nothing above it is transitioning, runs the record's OnShow with itself, and transitions in. The
// buttons' commands: OnClickCTA1 and OnClickCTA2 raise the button's link (only links of the game's own schemes:
// "veo", "zolt", "internal"; others are logged and dropped), remember "CTA1" or "CTA2" and dismiss; OnDismiss (the
// close button) transitions out and hands the record's OnDismissWithButtonId the pressed button's id ("" for the
// close button). A dismiss while the template is hidden or already leaving does nothing.
//
// A template is made with its scene and reused for later messages of its kind; a record of the other kind is
// refused with a warning and the earlier record stays. Without a record every flag is false and every text empty.
// Main thread.

#include "features/messaging/InAppMessagePopupDtos.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/ClockTimerData.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class InAppMessageTemplateViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;

    bool HasCloseButton() const { return _record && _record->HasCloseButton; }
    bool HasCTAButton1() const { return _record && _record->HasCTAButton1; }
    bool HasCTAButton2() const { return _record && _record->HasCTAButton2; }
    bool HasButtons() const { return HasCTAButton2() || HasCTAButton1(); }
    std::string CTAButton1Text() const { return _record ? _record->CTAButton1Text : std::string(); }
    std::string CTAButton2Text() const { return _record ? _record->CTAButton2Text : std::string(); }
    engine::Color CTAButton1Color() const { return _ctaButton1Color; }
    void SetCTAButton1Color(engine::Color color) { _ctaButton1Color = color; }
    engine::Color CTAButton2Color() const { return _ctaButton2Color; }
    void SetCTAButton2Color(engine::Color color) { _ctaButton2Color = color; }

    void OnClickCTA1();
    void OnClickCTA2();
    void OnDismiss();
    // Starts the showing routine on the framework host.
    void Show();
    engine::Routine ShowUponOtherTransitionsComplete();

    const std::string& PressedButtonId() const { return _pressedButtonId; }

protected:
    // The record when the data holds one of the template's own kind; none otherwise.
    virtual std::shared_ptr<InAppMessagePopupDtoBase> OwnRecord(const engine::Value& data) const = 0;
    virtual const char* MismatchWarning() const = 0;
    // Reads what the template shows of the record.
    virtual void Parse();
    virtual void OnRecordTaken() { }

    std::shared_ptr<InAppMessagePopupDtoBase> _record;

private:
    void OnClickCTA(const std::string& link, const char* buttonId);

    std::string _pressedButtonId;
    engine::Color _ctaButton1Color {0, 0, 1, 1};
    engine::Color _ctaButton2Color {0, 1, 0, 1};
    bool _leaving = false;
};

class InAppMessageConfirmTemplateViewModel final : public InAppMessageTemplateViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // The message; with an expiration, its "{0}" places filled with the expiration in the invariant full form
    // ("Thursday, 01 January 2015 13:05:09", UTC). None without a record.
    std::optional<std::string> MessageText() const;

protected:
    // The text as the screen binds it: none without a record.
    engine::Value MessageTextValue() const;
    std::shared_ptr<InAppMessagePopupDtoBase> OwnRecord(const engine::Value& data) const override;
    const char* MismatchWarning() const override
    {
        return "InAppMessageConfirmTemplateViewModel was requested but the popup dto is mismatched";
    }
    void OnRecordTaken() override { RaiseAllPropertiesChanged(); }
};

class InAppMessageStandardTemplateViewModel final : public InAppMessageTemplateViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    SpritePtr CustomImage() const { return _customImage; }
    bool HasBanner() const { return false; }
    bool HasSubscript() const { return false; }
    std::string BannerTitle() const { return Standard() ? Standard()->BannerTitle : std::string(); }
    std::string SubscriptText() const { return Standard() ? Standard()->SubscriptText : std::string(); }
    engine::Color SubscriptColor() const { return _subscriptColor; }
    void SetSubscriptColor(engine::Color color) { _subscriptColor = color; }
    // The countdown to the expiration; none when the message does not expire.
    std::shared_ptr<ClockTimerData> TimerData() const { return _timerData; }
    // What the countdown view shows: the time left to the expiration (server clock), empty without one.
    std::string TimerText() const;

    void HandleSegueComplete() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<InAppMessagePopupDtoBase> OwnRecord(const engine::Value& data) const override;
    const char* MismatchWarning() const override
    {
        return "InAppMessageStandardTemplateViewModel was requested but the popup dto is mismatched";
    }
    void Parse() override;

private:
    InAppMessagePopupStandardDto* Standard() const { return static_cast<InAppMessagePopupStandardDto*>(_record.get()); }

    SpritePtr _customImage;
    engine::Color _subscriptColor {0, 0, 0, 0};
    std::shared_ptr<ClockTimerData> _timerData;
    bool _ticking = false;
};

// The expiration as the confirm template writes it: "Thursday, 01 January 2015 13:05:09".
std::string InvariantFullDateTime(DateTime utc);
// The text with every "{0}" replaced; any other brace is kept as it stands.
std::string FillFirstPlaceholder(const std::string& text, const std::string& value);

} // namespace ruvo::ui
