/*
 * Converts the prize calendar's refresh time to and from JSON and supplies the shared default.
 * Reading changes only the members that are present, so a fresh value keeps 0 for the rest, and
 * writing puts out all three.
 */
#include "core/content/PrizeCalendarGameConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ruvo {
namespace {

void ReadMember(const nlohmann::json& json, const char* name, std::int32_t& member)
{
    const auto found = json.find(name);
    if (found == json.end() || found->is_null())
        return;
    // Without this check get would quietly convert other values, such as 7.5 to 7 or true to 1.
    if (!found->is_number_integer())
        throw std::invalid_argument(std::string("the prize calendar's ") + name + " must be an integer");
    member = found->get<std::int32_t>();
}

} // namespace

const std::shared_ptr<const PrizeCalendarGameConfig>& PrizeCalendarGameConfig::Default()
{
    // Built once, on the first call; later calls return a reference to the same pointer.
    static const auto value = std::make_shared<const PrizeCalendarGameConfig>();
    return value;
}

void from_json(const nlohmann::json& json, PrizeCalendarGameConfig& value)
{
    if (!json.is_object())
        throw std::invalid_argument("the prize calendar's setting must be an object");
    ReadMember(json, "RefreshTimeHours", value.RefreshTimeHours);
    ReadMember(json, "RefreshTimeMinutes", value.RefreshTimeMinutes);
    ReadMember(json, "RefreshTimeSeconds", value.RefreshTimeSeconds);
}

void to_json(nlohmann::json& json, const PrizeCalendarGameConfig& value)
{
    json = nlohmann::json {{"RefreshTimeHours", value.RefreshTimeHours},
        {"RefreshTimeMinutes", value.RefreshTimeMinutes}, {"RefreshTimeSeconds", value.RefreshTimeSeconds}};
}

} // namespace ruvo
