/*
 * Hands a panel its score sheet out of a boxed value, and finds the board through that sheet
 * rather than storing it.
 */
#include "features/gameboard/ScoreSheetViewModel.h"

#include "game/model/ScoreSheet.h"

namespace ruvo::ui {

ruvo::DynamicGameboard* ScoreSheetViewModel::CurrentDynamicGameboard() const
{
    return _scoreSheet ? _scoreSheet->DynamicGameboard() : nullptr;
}

void ScoreSheetViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    auto* sheet = data.TryGet<ruvo::ScoreSheet*>();
    _scoreSheet = sheet ? *sheet : nullptr;
}

} // namespace ruvo::ui
