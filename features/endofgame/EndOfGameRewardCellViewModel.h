#pragma once

// One reward of the end-of-game screens' reward rows: a commodity text cell fed by a reward of the screen's lists
// (a boxed ICommodityReward pointer): its name, its quantity and its built-in icon. The second screen version lets
// its rewards appear one by one: it hides a cell's contents, then shows them and plays the cell's appearance (a
// short fade-in); the rewarded-advert cell shows what the watched advert granted. Main thread.

#include "features/economy/commodities/CommodityCells.h"
#include "platform/engine/Routine.h"

#include <string>
#include <vector>

namespace ruvo {
struct LineItemAdjustmentDto;
} // namespace ruvo

namespace ruvo::ui {

class EndOfGameRewardCellViewModel : public CommodityTextViewModel {
public:
    static constexpr const char* ContentsName = "Contents";
    static constexpr double AppearSeconds = 0.25;

    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;

    bool HideContents() const { return _hideContents; }
    void SetHideContents(bool hide);
    // Plays the appearance: the contents fade in.
    void PlayAnimator();
    // The cell shows the rewarded-advert bonus.
    bool IsRewardedAds() const { return _isRewardedAds; }
    // The advert was watched: the cell shows the first granted commodity instead of the offer.
    void UpdateRewardUIWithClaimedPrizeBoxReward(const std::vector<LineItemAdjustmentDto>& granted);
    bool IsClaimed() const { return _isClaimed; }

private:
    engine::GameObject* Contents() const;
    engine::Routine FadeIn();

    bool _hideContents = false;
    bool _isRewardedAds = false;
    bool _isClaimed = false;
    engine::Coroutine _appear;
};

namespace EndOfGameRewardCellTemplates {
// The cell as the carousel clones it: picture, name and quantity under its contents object.
EndOfGameRewardCellViewModel& BuildRewardCell(engine::World& world, engine::GameObject& parent);
// The reward list of an end-of-game page: a column named listName, `top` below the page's top, listing the first five
// rewards with the cell template beside it (so that only listed cells appear), the "no rewards" line at noRewardsY
// while there are none, and the page shown only with its rewards. Answers the column.
engine::GameObject& BuildRewardList(engine::World& world, engine::GameObject& page, const std::string& listName,
    float top, float spacing, float noRewardsY);
} // namespace EndOfGameRewardCellTemplates

} // namespace ruvo::ui
