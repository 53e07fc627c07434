#pragma once

// Sits on the device player's score text inside one score cell and counts the cell's new score up when the device
// player's dice of that roll reach the score sheet: the first arrival of the cell's roll counts from 0 to PlayerScore
// (set by the scene's binding from the cell's score) and the others of the same roll are ignored until the cell is
// reset or shown again. A cell that knows its id (the dynamic board) counts only for arrivals at that id; a cell that
// has only its category (the fixed-layout boards, the tutorial) counts for arrivals of that category, so those
// boards' cells count up too. When the count ends it reports GameboardCellScoreFinishedCountingEvent (on the tutorial
// also ScoreBelowThresholdsEvent). The text is hidden while the roll that will reveal it is still on its way (Setup
// with the cell's category) and shown when no roll animation will reveal it. Tutorial copies hear only tutorial
// arrivals, and the others only the others. Main thread.

#include "features/gameboard/IRollCategoryPropertyReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "services/core/DomainEventListeners.h"

#include <cstdint>
#include <optional>

namespace ruvo {
struct PlayerDieMovedtoScoreboardEvent;
} // namespace ruvo

namespace ruvo::uikit {
class Text;
} // namespace ruvo::uikit

namespace ruvo::ui {

class TweeningIntOverRichText;

class DevicePlayerScoreAnimationAdapter final : public engine::Component,
                                                public engine::Reflectable,
                                                public IRollCategoryPropertyReceiver {
public:
    static void Register(engine::TypeRegistry& registry);

    bool IsTutorial() const { return _isTutorial; }
    void SetIsTutorial(bool tutorial) { _isTutorial = tutorial; }
    std::int32_t PlayerScore() const { return _playerScore; }
    void SetPlayerScore(std::int32_t score) { _playerScore = score; }
    bool HasAnimated() const { return _hasAnimated; }
    bool IsInitialized() const { return _isInitialized; }

    // The text shows (alpha 1) unless the category given is the cell's own (alpha 0); only once initialized.
    void Setup(std::optional<ruvo::RollCategory> category);
    // A board is open, its device player last scored in this cell's category, and the turn is the opponent's.
    bool IsPlayerLastMove() const;

    // IRollCategoryPropertyReceiver
    ruvo::RollCategory RollCategory() const override { return _rollCategory; }
    std::optional<int> RollCellId() const override { return _rollCellId; }
    void Init(ruvo::RollCategory category, std::optional<int> cellId) override;
    void Init(ruvo::RollCategory category) override;
    void Reset() override;
    void ResetAnimationState() override { _hasAnimated = false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPlayerDieMoved(const PlayerDieMovedtoScoreboardEvent& arrived);
    void OnFinishedCounting();
    void SetTextAlpha(float alpha);

    bool _isTutorial = false;
    TweeningIntOverRichText* _tweeningText = nullptr;
    uikit::Text* _text = nullptr;
    bool _isInitialized = false;
    ruvo::RollCategory _rollCategory = ruvo::RollCategory::Ones;
    std::optional<int> _rollCellId;
    bool _hasAnimated = false;
    std::int32_t _playerScore = 0;
    DomainEventListeners _handlers;
};

} // namespace ruvo::ui
