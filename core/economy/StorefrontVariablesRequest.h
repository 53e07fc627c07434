#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo {

// The body of the product-list request: the storefront variables the caller sets, by name.
struct StorefrontVariablesRequest : Request {
    std::optional<std::map<std::string, std::optional<std::string>>> StorefrontVariableValues;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &StorefrontVariablesRequest::StorefrontVariableValues));
    }
};
RUVO_WIRE_DECLARE(170, StorefrontVariablesRequest);

} // namespace ruvo
