/*
 * Declares the trial eligibility reply, its response envelope and the entry type of its map.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo {

// Per subscription id, whether the player may start a trial.
struct TrialSubscriptionEligibilityResponse {
    std::optional<std::map<std::string, bool>> TrialSubscriptions;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &TrialSubscriptionEligibilityResponse::TrialSubscriptions));
    }
};
RUVO_WIRE_DECLARE(374, TrialSubscriptionEligibilityResponse);
RUVO_WIRE_DECLARE(375, Response<TrialSubscriptionEligibilityResponse>);
// The flag is written even when false: "a" with false is 0A 01 61 10 00.
RUVO_WIRE_DECLARE(1291, KeyValuePair<std::string, bool>);

} // namespace ruvo
