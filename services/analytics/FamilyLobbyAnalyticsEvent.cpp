/*
 * Turns the lobby's action and action-kind values into the names that are sent. Each table is
 * built on the first call and lives until the program ends, so the references handed out stay
 * valid; both lookups fall back to the table's None entry.
 */
#include "services/analytics/FamilyLobbyAnalyticsEvent.h"

namespace ruvo {

const std::map<FamilyLobbyAnalyticsEvent::ActionIds, std::string>& FamilyLobbyAnalyticsEvent::ActionNames()
{
    static const std::map<ActionIds, std::string> names {
        {ActionIds::None, ""},
        {ActionIds::ActionFamilyLobbyEntrance, "family_lobby_entrance"},
        {ActionIds::ActionMessages, "messages"},
        {ActionIds::ActionMembers, "members"},
        {ActionIds::ActionInfo, "info"},
        {ActionIds::ActionFamilyFeast, "family_feast"},
        {ActionIds::ActionSalePopup, "popup_store"},
    };
    return names;
}

const std::map<FamilyLobbyAnalyticsEvent::ActionTypeIds, std::string>& FamilyLobbyAnalyticsEvent::ActionTypeNames()
{
    static const std::map<ActionTypeIds, std::string> names {
        {ActionTypeIds::None, ""},
        {ActionTypeIds::ActionTypeObject, "object"},
        {ActionTypeIds::ActionTypeLabel, "label"},
        {ActionTypeIds::ActionTypeQuickLink, "quick_link"},
    };
    return names;
}

const std::string& FamilyLobbyAnalyticsEvent::GetActionName(ActionIds action)
{
    const auto& names = ActionNames();
    const auto found = names.find(action);
    // A value outside the enum, such as 99 cast to ActionIds, yields the empty name. The None
    // entry must stay in the table, because at() throws without it.
    return found != names.end() ? found->second : names.at(ActionIds::None);
}

const std::string& FamilyLobbyAnalyticsEvent::GetActionTypeName(ActionTypeIds actionType)
{
    const auto& names = ActionTypeNames();
    const auto found = names.find(actionType);
    return found != names.end() ? found->second : names.at(ActionTypeIds::None);
}

} // namespace ruvo
