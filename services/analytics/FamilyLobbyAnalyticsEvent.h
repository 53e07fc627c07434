#pragma once

// One use of the family lobby, raised on the domain-event bus by the families manager (only while it holds the
// player's family details and own member record); the analytics sends it as "family_lobby". The action and its kind
// travel as their names (ActionNames, ActionTypeNames); an undeclared value is sent as the empty name.

#include <map>
#include <string>

namespace ruvo {

struct FamilyLobbyAnalyticsEvent {
    enum class ActionIds {
        None = 0,
        ActionFamilyLobbyEntrance = 1,
        ActionMessages = 2,
        ActionMembers = 3,
        ActionInfo = 4,
        ActionFamilyFeast = 5,
        ActionSalePopup = 6,
    };
    enum class ActionTypeIds { None = 0, ActionTypeObject = 1, ActionTypeLabel = 2, ActionTypeQuickLink = 3 };

    static const std::map<ActionIds, std::string>& ActionNames();
    static const std::map<ActionTypeIds, std::string>& ActionTypeNames();
    static const std::string& GetActionName(ActionIds action);
    static const std::string& GetActionTypeName(ActionTypeIds actionType);

    FamilyLobbyAnalyticsEvent() = default;
    FamilyLobbyAnalyticsEvent(
        std::string userId, std::string familyId, std::string familyRole, ActionIds action, ActionTypeIds actionType)
        : UserId(std::move(userId))
        , FamilyId(std::move(familyId))
        , FamilyRole(std::move(familyRole))
        , Action(action)
        , ActionType(actionType)
    { }

    std::string UserId; // decimal text
    std::string FamilyId;
    std::string FamilyRole; // the name of the member's role
    ActionIds Action = ActionIds::None;
    ActionTypeIds ActionType = ActionTypeIds::None;
};

} // namespace ruvo
