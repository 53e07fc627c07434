/*
 * Maps a message's template id to a popup type and looks up single template properties, both by
 * exact, case-sensitive match.
 */
#include "features/messaging/InAppMessageExtension.h"

#include "features/messaging/InAppMessageConstants.h"

namespace ruvo::ui {

std::optional<PopupType> InAppMessageExtension::GetPopupType(const InAppMessage& message)
{
    using Templates = InAppMessageConstants::AvailableTemplates;
    if (message.TemplateId == Templates::Standard || message.TemplateId == Templates::Test)
        return PopupType::InAppMessageStandard;
    if (message.TemplateId == Templates::Confirm)
        return PopupType::InAppMessageConfirm;
    return std::nullopt;
}

bool InAppMessageExtension::TryGetTemplateValue(
    const InAppMessage& message, const std::string& key, engine::Value& value)
{
    const auto found = message.TemplateProperties.find(key);
    // A missing key leaves the caller's value as it was, so only a true answer says anything about
    // it.
    if (found == message.TemplateProperties.end())
        return false;
    value = found->second;
    return true;
}

} // namespace ruvo::ui
