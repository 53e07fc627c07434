#pragma once

#include "core/games/RollCategoryStat.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A player's category statistics against one rival, keyed by "UpperBonus" and the category names.
struct RollCategoriesDocument {
    // Carried, not read by the client.
    std::int64_t TotalPlayed = 0;
    DateTime CreationDate;
    std::optional<std::map<std::string, std::shared_ptr<RollCategoryStat>>> Statistics;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RollCategoriesDocument;
        return Fields(Field(1, &R::TotalPlayed), Field(2, &R::CreationDate), Field(3, &R::Statistics));
    }
};
RUVO_WIRE_DECLARE(912, RollCategoriesDocument);
RUVO_WIRE_DECLARE(1332, KeyValuePair<std::string, std::shared_ptr<RollCategoryStat>>);

} // namespace ruvo
