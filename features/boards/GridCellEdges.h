#pragma once

// The edges of a cell in a board's grid (Bingo, Solitaire) and the corner flags the cell art binds: the art rounds
// only the two top corners. Each board decides what counts as an edge; the derived flags and their scene names are
// the same for every grid.

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

struct GridCellEdges {
    bool Top = false;
    bool Bottom = false;
    bool Left = false;
    bool Right = false;
};

// The edge properties of a grid cell view model; Derived answers `GridCellEdges Edges() const`.
template<class Derived> class GridCellEdgeProperties {
public:
    bool IsTop() const { return CellEdges().Top; }
    bool IsBottom() const { return CellEdges().Bottom; }
    bool IsLeft() const { return CellEdges().Left; }
    bool IsRight() const { return CellEdges().Right; }
    bool IsTopLeft() const { return IsTop() && IsLeft(); }
    bool IsTopRight() const { return IsTop() && IsRight(); }
    bool IsBottomLeft() const { return IsBottom() && IsLeft(); }
    bool IsBottomRight() const { return IsBottom() && IsRight(); }
    bool IsNonRoundCorner() const { return !IsTopLeft() && !IsTopRight(); }

    // Registers the nine flags under their scene names.
    static engine::TypeBuilder<Derived>& BindEdges(engine::TypeBuilder<Derived>& type)
    {
        using P = GridCellEdgeProperties;
        return type.template Property<bool>("IsTop", &P::IsTop)
            .template Property<bool>("IsBottom", &P::IsBottom)
            .template Property<bool>("IsLeft", &P::IsLeft)
            .template Property<bool>("IsRight", &P::IsRight)
            .template Property<bool>("IsTopLeft", &P::IsTopLeft)
            .template Property<bool>("IsTopRight", &P::IsTopRight)
            .template Property<bool>("IsBottomLeft", &P::IsBottomLeft)
            .template Property<bool>("IsBottomRight", &P::IsBottomRight)
            .template Property<bool>("IsNonRoundCorner", &P::IsNonRoundCorner);
    }

private:
    GridCellEdges CellEdges() const { return static_cast<const Derived&>(*this).Edges(); }
};

} // namespace ruvo::ui
