#pragma once

// The popup records of the two in-app message templates, built from a message's template property map (keys in
// InAppMessageConstants). Only text values are read: a flag or number held as another type is ignored and a text
// held as another type reads as absent. A flag is "true" or "false" in any case, blanks around allowed; the
// expiration is the decimal text of an int32 of Unix seconds. A value that does not parse fails the record: Create
// answers none and names the key, and the message is not shown. Main thread.

#include "core/wire/DateTime.h"
#include "platform/engine/Value.h"
#include "ui/framework/popups/PopupEvents.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ruvo::ui {

using InAppMessageTemplateProperties = std::map<std::string, engine::Value>;
using InAppMessageShowCallback = std::function<void(ViewModel*)>;
using InAppMessageDismissCallback = std::function<void(const std::string& buttonId)>;

// What both templates carry: the message's texts and link, its buttons and its expiration.
struct InAppMessagePopupDtoBase : PopupDtoBase {
    InAppMessagePopupDtoBase();

    // Carried for whoever fills them; no template reads them.
    std::string Placement;
    std::string InAppMessageId;
    std::string AssetBundleId;
    // The "deeplink_url" of the whole message; no template acts on it.
    std::string DeeplinkUrl;

    bool HasCloseButton = true;
    bool HasCTAButton1 = true;
    std::string CTAButton1Color;
    std::string CTAButton1Text;
    std::string CTAButton1DeeplinkUrl;
    bool HasCTAButton2 = false;
    std::string CTAButton2Color;
    std::string CTAButton2Text;
    std::string CTAButton2DeeplinkUrl;
    // UTC.
    DateTime ExpirationTime;
    bool HasExpirationTime = false;

    // Runs the record's OnDismiss (when set), then the dismiss callback given at building (when set).
    InAppMessageDismissCallback OnDismissWithButtonId;

protected:
    class Reader;
    void ReadBase(Reader& reader, InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss);
    // The close button, then each call-to-action button's flag, colour, label and link.
    void ReadButtons(Reader& reader);
    // A record of the map: the base part, then what readOwn reads; none, with the key in error, when a value does
    // not parse.
    template<class Record, class ReadOwn>
    static std::shared_ptr<Record> Build(const InAppMessageTemplateProperties* properties,
        InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss, std::string& error, ReadOwn readOwn);
};

struct InAppMessagePopupConfirmDto final : InAppMessagePopupDtoBase {
    // None, with the key in error, when a value does not parse.
    static std::shared_ptr<InAppMessagePopupConfirmDto> Create(const InAppMessageTemplateProperties* properties,
        InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss, std::string& error);
};

struct InAppMessagePopupStandardDto final : InAppMessagePopupDtoBase {
    static std::shared_ptr<InAppMessagePopupStandardDto> Create(const InAppMessageTemplateProperties* properties,
        InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss, std::string& error);

    bool HasBanner = false;
    std::string BannerTitle;
    bool HasSubscript = false;
    std::string SubscriptColor;
    std::string SubscriptText;
    // Set once the image has loaded.
    SpritePtr CustomImage;
    // Run when the template has finished hiding (it gives the image back).
    std::function<void()> OnSegueOutComplete;
};

} // namespace ruvo::ui
