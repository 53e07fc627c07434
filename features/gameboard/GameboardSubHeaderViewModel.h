#pragma once

// The strip under the gameboard's header: the stock of the commodity that buys extra rolls (a tap opens the
// gameboard store), the opponent's-turn notice, the bingo strip or a default strip; the tree climb's header art on
// tree-climb games; and on wagering games the time left for the player's turn, which the one-second tick announces
// while the parent screen is shown and the turn is about to expire (fewer minutes left than the setting
// "pvp-wagering-close-to-expiration-time", 10 by default). Times are measured on the approximate server clock.
// Properties are computed on every read from the current board. Main thread.

#include "core/wire/TimeSpan.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::ui {

class GameboardSubHeaderViewModel : public CommonGameboardViewModel {
public:
    static constexpr const char* ExpiringSettingKey = "pvp-wagering-close-to-expiration-time";
    static constexpr int ExpiringSettingDefault = 10;
    static constexpr const char* GameboardStorefront = "Gameboard";

    static void Register(engine::TypeRegistry& registry);
    ~GameboardSubHeaderViewModel() override { Teardown(); }

    std::string Inventory() const;
    bool ShowInventory() const;
    bool ShowOpponentTurn() const;
    bool ShowBingo() const;
    bool ShowDefault() const { return !ShowInventory() && !ShowOpponentTurn() && !ShowBingo(); }
    bool ShowDefaultBackground() const { return !ShowOpponentTurn(); }
    uikit::Color SubheaderBackgroundColor() const { return {1, 1, 1, 1}; }
    bool IsTreeClimb() const;
    const std::shared_ptr<uikit::Sprite>& TreeClimbImage() const { return _treeClimbImage; }
    void SetTreeClimbImage(std::shared_ptr<uikit::Sprite> image);
    std::optional<TimeSpan> PlayerWageringTimeLeft() const;
    std::string WageringExpirationTimer() const;
    bool IsWageringPlayerTurnExpiring() const;
    bool IsSoloGame() const;

    void OnInventoryTapped();
    // The central timer's one-second tick while the parent screen is shown.
    void OnOneSecondTick();

    void OnLoaded() override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasWageringTier() const;
    void Teardown();
    void StopTicking();

    std::shared_ptr<uikit::Sprite> _treeClimbImage;
    bool _ticking = false;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
