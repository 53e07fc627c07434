#pragma once

#include "core/games/ColumnDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One ingredient of the family feast. The dish progress record derives from it, so a field declared as
// an ingredient accepts only a plain one (that is why the type is polymorphic).
struct FamilyFeastIngredientDto {
    FamilyFeastIngredientDto() = default;
    FamilyFeastIngredientDto(const FamilyFeastIngredientDto&) = default;
    FamilyFeastIngredientDto(FamilyFeastIngredientDto&&) = default;
    FamilyFeastIngredientDto& operator=(const FamilyFeastIngredientDto&) = default;
    FamilyFeastIngredientDto& operator=(FamilyFeastIngredientDto&&) = default;
    virtual ~FamilyFeastIngredientDto() = default;

    std::optional<std::string> IngredientId;
    std::optional<std::string> DisplayName;
    std::optional<std::string> ImageUrl;
    std::optional<std::string> DlcKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = FamilyFeastIngredientDto;
        return Fields(
            Field(1, &R::IngredientId), Field(2, &R::DisplayName), Field(3, &R::ImageUrl), Field(4, &R::DlcKey));
    }
};
RUVO_WIRE_DECLARE(681, FamilyFeastIngredientDto);

// One column of the feast board: its number on the board and the ingredient it collects.
struct FamilyFeastColumnDto : ColumnDto {
    std::int32_t Column = 0;
    std::shared_ptr<FamilyFeastIngredientDto> Ingredient;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(ColumnDto::WireFields(), Field(101, &FamilyFeastColumnDto::Column),
            Field(102, &FamilyFeastColumnDto::Ingredient));
    }
};
RUVO_WIRE_DECLARE(670, FamilyFeastColumnDto);

// The board of a family-feast game.
struct FamilyFeastGameLayoutDto {
    std::optional<std::vector<std::shared_ptr<FamilyFeastColumnDto>>> Columns;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &FamilyFeastGameLayoutDto::Columns)); }
};
RUVO_WIRE_DECLARE(675, FamilyFeastGameLayoutDto);

} // namespace ruvo
