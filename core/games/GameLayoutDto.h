#pragma once

#include "core/clubs/FamilyFeastGameLayoutDto.h"
#include "core/games/ColumnDto.h"
#include "core/games/GridGameLayoutDto.h"
#include "core/games/HarvestGameLayoutDto.h"
#include "core/live_events/PuzzleLayoutDto.h"
#include "core/live_events/ZaveVirerLayoutDto.h"
#include "core/wire/Record.h"

#include <memory>

namespace ruvo {

// The board layout of a server-driven game, one member per kind of board. The server sets the member
// of the game's kind; the client builds its layout objects from it and never changes it. Survivor
// boards use the grid message too, and both grid members are read independently.
struct GameLayoutDto {
    std::shared_ptr<ColumnGameLayoutDto> ColumnLayout;
    std::shared_ptr<GridGameLayoutDto> GridLayout;
    std::shared_ptr<SolitaireGameLayoutDto> SolitaireLayout;
    std::shared_ptr<StarsGameLayoutDto> StarsLayout;
    std::shared_ptr<FamilyFeastGameLayoutDto> FamilyFeastLayout;
    // Carried only.
    std::shared_ptr<ZaveVirerLayoutDto> ZaveVirerLayout;
    std::shared_ptr<GridGameLayoutDto> SurvivorLayout;
    std::shared_ptr<HarvestGameLayoutDto> HarvestLayout;
    std::shared_ptr<PuzzleLayoutDto> PuzzleLayout;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameLayoutDto;
        return Fields(Field(1, &R::ColumnLayout), Field(2, &R::GridLayout), Field(3, &R::SolitaireLayout),
            Field(4, &R::StarsLayout), Field(5, &R::FamilyFeastLayout), Field(6, &R::ZaveVirerLayout),
            Field(7, &R::SurvivorLayout), Field(9, &R::HarvestLayout), Field(10, &R::PuzzleLayout));
    }
};
RUVO_WIRE_DECLARE(753, GameLayoutDto);

} // namespace ruvo
