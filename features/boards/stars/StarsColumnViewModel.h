#pragma once

// One reel of the Stars board: a vertical endless Marquee of five items on the same object, each item a
// StarsCategoryCellViewModel showing, top to bottom, the ring cell above the window, the three visible cells and the
// ring cell below (the middle item is the marquee's focus). As the marquee shuffles an item from one edge to the
// other the item takes the ring cell that now belongs there. The score sheet spins and stops it; the column reports
// its rest through OnColumnSpinFinished and offers the nudge (one cell up, free or for its price). The price check is
// local, the server decides. A nudge that fails clears the column's nudge flag, so the column can be nudged again.
// Main thread only.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/CallbackList.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class DynamicGameboard;
class GamePlayerDtoClient;
class StarsCellInfo;
class StarsColumnInfo;
} // namespace ruvo

namespace ruvo::ui {

class Marquee;
class MarqueeItem;
class StarsCategoryCellViewModel;
class StarsScoreSheetViewModel;

class StarsColumnViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~StarsColumnViewModel() override;

    engine::CallbackList<StarsColumnViewModel*> OnColumnSpinFinished;

    // Data: a boxed std::shared_ptr<StarsColumnInfo>.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<StarsColumnInfo>& ColumnInfo() const { return _columnInfo; }

    bool IsSpinning() const { return _isSpinning; }
    void SetIsSpinning(bool spinning);
    bool CanNudge() const;
    std::string StarsNudgeCostText() const;
    std::string NudgeCommoditySprite() const;
    int ColumnIndex() const;
    std::shared_ptr<ruvo::GamePlayerDtoClient> GamePlayerDtoClient() const;
    bool IsNudgingColumn() const { return _isNudging; }
    Marquee* ColumnMarquee() const { return _marquee; }
    std::vector<StarsCategoryCellViewModel*> CellViewModels() const;
    // The item on the marquee's focus target: the window's centre.
    std::size_t FocusIndex() const;

    void Nudge();

    void ForceSetCells(const std::optional<std::vector<std::shared_ptr<StarsCellInfo>>>& cells);
    void Spin(float speed);
    void StopSpinAt(int index, std::optional<engine::AnimationCurve> curve);
    void OnAllColumnsSpinFinished();
    void CheckIntegrity() const;
    void ResetUI();
    // The score sheet's answer to a nudge that did not go through.
    void OnNudgeFailed();
    void OnParentWillTransitionIn() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpinFinished();
    void OnItemShuffledToEnd(MarqueeItem* item);
    void OnItemShuffledToStart(MarqueeItem* item);
    void OnNudgeFinished();
    StarsCategoryCellViewModel* CellOf(MarqueeItem* item) const;
    void RaiseNudgeProperties();
    void BindAroundFocus(const std::vector<std::shared_ptr<StarsCellInfo>>& cells);

    std::shared_ptr<StarsColumnInfo> _columnInfo;
    bool _isSpinning = false;
    bool _isNudging = false;
    bool _isAnyColumnSpinning = false;
    Marquee* _marquee = nullptr;
    GameboardEventRegistrations _handlers;
    bool _nudgeFocusSubscribed = false;
    engine::CallbackList<>::Token _nudgeFocusToken = 0;
};

} // namespace ruvo::ui
