#pragma once

// The game actions of a gameboard: they decide what the play button offers the device player (roll, roll beside
// play, bonus roll, triple replay, buy more, watch a video for a bonus roll, or play alone) and carry out its taps
// through the gameboard. They report the board's rewarded-video moments to the ads manager, spend a paid bonus roll's
// commodity locally at once and give it back when the server refuses the turn. The roll's animation variants are
// reshuffled from the game's seedable random source at every roll. A state change while the screen is not shown is
// owed and played at its next transition in. Main thread.
//
// Two forms share this behaviour. The dynamic board's (GameActionsDynamicViewModel) offers the rewarded-video button
// only while a video is available and reports a placement reached once, skipped with the reason at every change while
// the moment lasts and expired when the roll or turn moves on, also when the ads' availability changes; it hears the
// solitaire draws and the stars spins, which block rolling. The classic board's (GameActionsViewModel) decides the
// video button once per state change from the availability at that moment, reports each skipped placement once (at
// an animated change), takes the ads manager from the locator at each use, and its roll, submission, dice and
// selection handlers do not wait for it to be active.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "platform/engine/Handle.h"
#include "platform/sdk/Ads.h"
#include "services/core/DomainEventListeners.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class DynamicGameboard;
class InventoryService;
} // namespace ruvo

namespace ruvo::ads {
class AdsManager;
} // namespace ruvo::ads

namespace ruvo::ui {

class GameActionsViewModelBase : public CommonGameboardViewModel {
public:
    enum class Form { Dynamic, Classic };

    static constexpr const char* BonusRollCommodity = "BonusRoll";
    static constexpr const char* MissingPlayButton
        = "PlayerActionsViewModel not set in GameActionsViewModel, actions in "
          "gameboard will not register and animations will not play.";

    static void Register(engine::TypeRegistry& registry);

    ~GameActionsViewModelBase() override;

    // Scene setting: the screen's play button.
    engine::Handle<PlayerActionsViewModel> _playerActionsViewModel;

    // --- Actions of the play button ---
    void Roll();
    void TriplePlay();
    void BuyMoreRolls();
    void WatchVideo();
    void SubmitTurn();

    void OnChangeState(bool animate);
    void UpdatePlayerActionValues();
    void TurnSubmitEndHandler();
    void Reset();
    static bool HasPendingPlacementExpired(const std::optional<sdk::Placement>& pending, const sdk::Placement& current);

    // --- Bound properties ---
    int RollVariant1() const { return _rollVariants[0]; }
    int RollVariant2() const { return _rollVariants[1]; }
    int RollVariant3() const { return _rollVariants[2]; }
    int RollVariant4() const { return _rollVariants[3]; }
    int RollVariant5() const { return _rollVariants[4]; }
    const std::vector<int>& RollVariants() const { return _rollVariants; }
    bool ShouldShowAdButton() const;
    void SetShouldShowAdButton(bool show);
    bool IsIncentivizedVideoAvailable() const;
    virtual bool HasBonusRolls() const;
    bool CanAffordTripleReplay() const;
    bool CanAffordTripleReplayAfterWatchingAd() const;
    bool CanRoll() const;
    bool IsRolling() const { return _isRolling; }
    void SetIsRolling(bool rolling);
    bool CanClickTripleReplay() const { return _canClickTripleReplay; }
    void SetCanClickTripleReplay(bool can);
    std::shared_ptr<ruvo::DynamicGameboard> DynamicGameboard() const;
    std::string TripleReplayRollsRemaining() const;
    std::string GetMoreLabel() const;
    std::string WatchVideoLabel() const;

    const std::optional<sdk::Placement>& PendingShowIncentivizedAdPlacement() const
    {
        return _pendingShowIncentivizedAdPlacement;
    }

    // CommonGameboardViewModel
    void OnLoaded() override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    explicit GameActionsViewModelBase(Form form);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsClassic() const { return _form == Form::Classic; }
    ads::AdsManager* Ads() const;
    void ReportClassicOpportunities(bool animate, bool offered, const sdk::Placement& current);
    sdk::Placement RolledDazuIncentivizedPlacement() const;
    std::int32_t Quantity(const std::string& commodityKey) const;
    void RandomizeDazuRollAnimation();
    void PayForNextTurn(int cost, const std::string& commodity);
    void ShowStoreFront();
    void HideSubmitTool() const;
    void RecomputeCanClickTripleReplay();
    void CheckShowIncentivizedAdOpportunityChanged();
    std::string SkipReason() const;
    void OnTurnRefused(const std::string& gameId);

    const Form _form;
    std::vector<int> _rollVariants {0, 1, 2, 3, 4};
    bool _isRolling = false;
    bool _canClickTripleReplay = true;
    bool _drawingCard = false;
    bool _isSpinning = false;
    bool _shouldShowAdButtonWhenAdAvailable = false;
    std::optional<sdk::Placement> _pendingShowIncentivizedAdPlacement;
    std::optional<sdk::Placement> _pendingSkipIncentivizedAdPlacement;
    mutable std::string _incentivizedAdSkipReason;
    bool _requestedPlayButtonStateChange = false;
    ads::AdsManager* _adsManager = nullptr;
    InventoryService* _inventoryService = nullptr;
    // A bonus roll paid locally in this turn, given back when the server refuses the turn.
    struct LocalDebit {
        std::string GameId;
        std::string Commodity;
        int Amount = 0;
    };
    std::optional<LocalDebit> _bonusRollDebit;
    std::vector<std::uint64_t> _actionTokens;
    DomainEventListeners _awakeHandlers;
    DomainEventListeners _enabledHandlers;
};

} // namespace ruvo::ui
