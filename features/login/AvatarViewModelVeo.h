#pragma once

// AvatarViewModelVeo: the small avatar of a player (a disc with the player's initial) shown in lists. It takes the
// player as ClientPlayerData; Reset forgets it. Main thread.

#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
class ClientPlayerData;
}

namespace ruvo::ui {

class AvatarViewModelVeo final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetPlayer(std::shared_ptr<ClientPlayerData> player);
    void Reset();
    const std::shared_ptr<ClientPlayerData>& Player() const { return _player; }
    // The first letter of the player's name, upper-cased when it is ASCII; empty without a player.
    std::string Initial() const;

private:
    std::shared_ptr<ClientPlayerData> _player;
};

} // namespace ruvo::ui
