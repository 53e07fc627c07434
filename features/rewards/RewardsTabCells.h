#pragma once

// The cells of the rewards tab's lists that the tab itself shows: a today's-reward card (`RewardCardViewModel`:
// title, source, countdown, "Go" button that opens its deep link) and the claimable reward cell's display
// (`ClaimableRewardCellViewModel`: one line for an inbox card, an achievement or a duplicate gameboard; claiming a
// single card belongs to the reward inbox's cell). Main thread.

#include "features/rewards/RewardsTabTypes.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::ui {

class RewardCardViewModel : public ViewModel {
public:
    static constexpr engine::Color DefaultTimerColor {0.39f, 0.39f, 0.39f, 1};
    static constexpr engine::Color WarningTimerColor {0.52f, 0.06f, 0.06f, 1};

    static void Register(engine::TypeRegistry& registry);

    // A boxed shared pointer to a RewardCardModel; anything else keeps no model.
    void SetData(const engine::Value& data) override;
    const RewardCardModel* Model() const { return _model.get(); }

    std::string Title() const { return _model ? _model->Title : std::string(); }
    std::string Description() const { return _model ? _model->Description : std::string(); }
    bool ShowTimer() const;
    std::string TimeLeft() const;
    bool IsDMS() const { return _model && _model->GameMode == RewardCardModel::GameModeType::DMS; }
    bool IsTournamentX() const { return _model && _model->GameMode == RewardCardModel::GameModeType::TournamentX; }
    std::string ButtonText() const;
    engine::Color TimerContainerColor() const { return _timerColor; }
    void OnButtonTap();

private:
    std::shared_ptr<const RewardCardModel> _model;
    engine::Color _timerColor = DefaultTimerColor;
};

class ClaimableRewardCellViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;
    const std::string& CellText() const { return _text; }

private:
    std::string _text;
};

} // namespace ruvo::ui
