#include "core/common/messages/local/UserAttributes.h"

namespace ruvo {

UserAttributes::UserAttributes(const std::optional<AnyMap>& attributes)
{
    if (!attributes)
        return;
    IntAttributes.emplace();
    FloatAttributes.emplace();
    StringAttributes.emplace();
    for (const auto& [key, value] : *attributes) {
        if (const auto* number = std::any_cast<std::int32_t>(&value))
            (*IntAttributes)[key] = *number;
        else if (const auto* text = std::any_cast<std::string>(&value))
            (*StringAttributes)[key] = *text;
        else if (const auto* real = std::any_cast<float>(&value))
            (*FloatAttributes)[key] = *real;
    }
}

UserAttributes::AnyMap UserAttributes::Attributes() const
{
    AnyMap merged;
    if (IntAttributes) {
        for (const auto& [key, value] : *IntAttributes)
            merged[key] = value;
    }
    if (StringAttributes) {
        // An absent text is a null value; it is set all the same.
        for (const auto& [key, value] : *StringAttributes)
            merged[key] = value ? std::any(*value) : std::any();
    }
    if (FloatAttributes) {
        for (const auto& [key, value] : *FloatAttributes)
            merged[key] = value;
    }
    return merged;
}

RUVO_WIRE_DEFINE(597, UserAttributes);
RUVO_WIRE_DEFINE(1315, KeyValuePair<std::string, float>);

} // namespace ruvo
