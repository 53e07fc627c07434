#pragma once

// TurnCardSummaryViewModel: the lobby's plain turn card until the game cells exist: the opponent's name and whose turn
// it is, for one game summary handed over by the turns module's collection bindings. Main thread only.

#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
struct GameInfoDto;
}

namespace ruvo::ui {

class TurnCardSummaryViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;

    std::string OpponentName() const;
    // "Your turn", "Their turn", "Challenge" or "Game over".
    std::string TurnText() const;
    std::string GameId() const;

private:
    std::shared_ptr<GameInfoDto> _game;
};

} // namespace ruvo::ui
