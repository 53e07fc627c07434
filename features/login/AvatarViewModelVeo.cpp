#include "features/login/AvatarViewModelVeo.h"

#include "game/model/ClientPlayerData.h"

#include <cctype>

namespace ruvo::ui {

void AvatarViewModelVeo::Register(engine::TypeRegistry& registry)
{
    registry.Define<AvatarViewModelVeo, ViewModel>("AvatarViewModelVeo")
        .Creatable()
        .Property("Initial", &AvatarViewModelVeo::Initial);
}

void AvatarViewModelVeo::SetPlayer(std::shared_ptr<ClientPlayerData> player)
{
    _player = std::move(player);
    RaisePropertyChanged("Initial", Initial());
}

void AvatarViewModelVeo::Reset()
{
    _player.reset();
    RaisePropertyChanged("Initial", Initial());
}

std::string AvatarViewModelVeo::Initial() const
{
    if (!_player)
        return {};
    const std::string name = _player->PreferredName();
    if (name.empty())
        return {};
    const auto first = static_cast<unsigned char>(name.front());
    if (first < 0x80)
        return std::string(1, static_cast<char>(std::toupper(first)));
    // The whole UTF-8 sequence of the first character.
    std::size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        ++length;
    return name.substr(0, length);
}

} // namespace ruvo::ui
