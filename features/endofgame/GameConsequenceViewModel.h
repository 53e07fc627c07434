#pragma once

// GameConsequenceViewModel: the base of the head-to-head end-of-game screens. It holds the finished game (set by
// the derived screen, may be absent), decides the result's headline, answers whether the device player won, lost
// or tied, and dismisses by button or back key while CanDismiss holds. Main thread.

#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {
struct GameDto;
struct PlayerDto;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

struct HardwareBackEvent;

class GameConsequenceViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool CanDismiss() const { return _canDismiss; }
    void SetCanDismiss(bool canDismiss);
    // The name the headline uses for the opponent: the opponent's display name.
    virtual std::string OutcomeOpponentName() const;
    // None without a game and for a status without a headline (logged).
    std::optional<std::string> GameOutcomeText() const;
    std::string GameOutcomeTextValue() const { return GameOutcomeText().value_or(""); }
    bool DevicePlayerWonGame() const;
    // A win of the other player; a forfeit is not a loss here.
    bool DevicePlayerLostGame() const;
    bool IsTiedGame() const;
    // Plays the screen's transition out and clears CanDismiss.
    virtual void Dismiss();

    const std::shared_ptr<GameDto>& Game() const { return _game; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::shared_ptr<PlayerDto> DevicePlayer() const;
    std::shared_ptr<PlayerDto> OpponentPlayer() const;

    std::shared_ptr<GameDto> _game;

private:
    std::optional<std::string> WonText(const std::shared_ptr<PlayerDto>& devicePlayer) const;

    bool _canDismiss = false;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _onBack;
};

} // namespace ruvo::ui
