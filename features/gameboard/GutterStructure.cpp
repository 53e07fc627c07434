/*
 * Lights the gutter lines beside a bingo board by raising "On" or "Off" on the view model of each
 * line's object. The wider setters all end in SetGutterLineActive, which is the one place that
 * touches a line.
 */
#include "features/gameboard/GutterStructure.h"

#include "game/boards/BingoBoard.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

// A line whose object is gone or has no view model is skipped.
void GutterStructure::SetGutterLineActive(const Line& line, bool state) const
{
    auto* object = line.Get();
    auto* viewModel = object ? object->GetComponent<ViewModel>() : nullptr;
    if (viewModel)
        viewModel->RaiseTrigger(state ? "On" : "Off");
}

void GutterStructure::SetGuttersActive(const std::vector<Line>& lines, bool state) const
{
    for (const auto& line : lines)
        SetGutterLineActive(line, state);
}

void GutterStructure::SetAllGuttersActive(bool state) const
{
    SetGuttersActive(HorizontalLines, state);
    SetGuttersActive(VerticalLines, state);
    SetGuttersActive(DiagonallLines, state);
}

// Only switches lines on; lines lit earlier stay lit until they are switched off separately.
void GutterStructure::SetGutterState(const std::optional<std::vector<Bingo>>& bingos) const
{
    if (!bingos)
        return;
    for (const auto& bingo : *bingos) {
        const auto row = bingo.Row();
        const auto column = bingo.Column();
        // One line per bingo, with the row tried first. With five horizontal lines, row 5 is out
        // of range and the column is tried next.
        if (row && *row >= 0 && *row < static_cast<int>(HorizontalLines.size()))
            SetGutterLineActive(HorizontalLines[*row], true);
        else if (column && *column >= 0 && *column < static_cast<int>(VerticalLines.size()))
            SetGutterLineActive(VerticalLines[*column], true);
        else if (bingo.IsTopLeftToBottomRight() && !DiagonallLines.empty())
            SetGutterLineActive(DiagonallLines[0], true);
        else if (bingo.IsBottomLeftToTopRight() && DiagonallLines.size() > 1)
            SetGutterLineActive(DiagonallLines[1], true);
    }
}

} // namespace ruvo::ui
