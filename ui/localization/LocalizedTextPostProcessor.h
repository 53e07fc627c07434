#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace ruvo {

// The base of components that rewrite a localized text before it is shown (capitalization, a prefix ...).
// The localizing components of the same scene object apply them in their order on the object.
class LocalizedTextPostProcessor : public engine::Component {
public:
    virtual std::string PostProcess(const std::string& text) = 0;
};

} // namespace ruvo
