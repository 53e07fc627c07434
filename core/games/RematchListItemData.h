#pragma once

#include "core/games/GameRematchSummary.h"
#include "core/social/PalloListItem.h"
#include "core/wire/Record.h"

#include <memory>

namespace ruvo {

// One row of the rematch list: the friend, the game to rematch (a plain game's summary, none when the
// friend has only wagering games) and whether that game is a wagering game of a known tier. The rematch
// files store lists of it.
struct RematchListItemData {
    std::shared_ptr<PalloListItem> Pallo;
    std::shared_ptr<GameRematchSummary> GameSummary;
    bool IsHighRollersGame = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RematchListItemData;
        return Fields(Field(1, &R::Pallo), Field(2, &R::GameSummary), Field(3, &R::IsHighRollersGame));
    }
};
RUVO_WIRE_DECLARE(588, RematchListItemData);

// Two rows are the same row when both have no friend or both friends have the same id.
struct RematchListItemDataComparer {
    bool operator()(const RematchListItemData& x, const RematchListItemData& y) const
    {
        if (!x.Pallo || !y.Pallo) {
            return !x.Pallo && !y.Pallo;
        }
        return x.Pallo->Id == y.Pallo->Id;
    }
    std::size_t operator()(const RematchListItemData& row) const
    {
        return row.Pallo ? static_cast<std::size_t>(row.Pallo->Id) : 0;
    }
};

} // namespace ruvo
