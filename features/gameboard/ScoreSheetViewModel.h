#pragma once

// The base of the score-sheet panels some board layouts add to the dynamic board's screen (Stars, Harvest, Feast).
// The panel is handed its board's score sheet as a boxed ScoreSheet pointer (SetData); anything else clears it.
// Refresh announces every property. The sheet belongs to its board, which outlives the panel's use of it.
// Main thread only.

#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo {
class DynamicGameboard;
class ScoreSheet;
} // namespace ruvo

namespace ruvo::ui {

class ScoreSheetViewModel : public ViewModel {
public:
    ruvo::ScoreSheet* ScoreSheet() const { return _scoreSheet; }
    // The score sheet's board; none without a score sheet.
    ruvo::DynamicGameboard* CurrentDynamicGameboard() const;

    void SetData(const engine::Value& data) override;
    void Refresh() { RaiseAllPropertiesChanged(); }

protected:
    ScoreSheetViewModel() = default;

private:
    ruvo::ScoreSheet* _scoreSheet = nullptr;
};

} // namespace ruvo::ui
