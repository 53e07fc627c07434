#pragma once

// RewardItemSpriteViewModel: a list cell that shows the icon and amount of one commodity (a commodity key counts as
// one of it); the amount shows once the icon has arrived, and an emblem core is drawn larger. Main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "platform/engine/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

class RewardItemSpriteViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // A commodity key (text) or a line item (boxed shared pointer); anything else leaves no line item.
    void SetData(const engine::Value& data) override;

    engine::Value Reward() const { return engine::Value::Boxed(_reward); }
    void SetReward(std::shared_ptr<uikit::Sprite> sprite);
    std::string RewardAmount() const;
    uikit::Vector2 Scaler() const { return _scaler; }

private:
    std::shared_ptr<LineItemAdjustmentDto> _rewardDto;
    std::shared_ptr<uikit::Sprite> _reward;
    uikit::Vector2 _scaler {1, 1};
    uikit::Vector2 _emblemScale {1.5F, 1.5F};
};

} // namespace ruvo::ui
