#pragma once

#include "game/rules/AbstractRulesService.h"

namespace ruvo {

// The rules of the classic game: every value as AbstractRulesService gives it. Immutable; one instance
// serves every classic game.
class DefaultRulesService final : public AbstractRulesService {
public:
    DefaultRulesService() = default;
};

} // namespace ruvo
