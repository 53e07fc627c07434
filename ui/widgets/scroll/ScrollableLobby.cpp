/*
 * Looks up the services a lobby view model reads, switches its list's vertical scrolling and
 * resolves the player's name. PlayerName reads the pointer GetBaseServices stored, so before that
 * call it returns an empty string.
 */
#include "ui/widgets/scroll/ScrollableLobby.h"

#include "core/common/CommonServiceFactory.h"
#include "services/account/UserService.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

namespace ruvo::ui {

void ScrollableLobbyViewModelBase::GetBaseServices()
{
    _userService = CommonServiceFactory::GetServiceIfExists<UserService>();
    _textureManager = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    // The built-in sprites are made on first use, so there always are some.
    _staticImages = &CommonServiceFactory::GetService<StaticImages>();
}

void ScrollableLobbyViewModelBase::SetVerticalScrolling(bool enable)
{
    // Without a list assigned the call does nothing and the flag is not remembered for a later
    // one.
    if (uikit::ScrollRect* scroll = _scrollrect.Get())
        scroll->Vertical = enable;
}

std::string ScrollableLobbyViewModelBase::PlayerName() const
{
    if (!_userService || !_userService->User())
        return {};
    return _userService->User()->GetDisplayName().value_or(std::string());
}

void ScrollableLobbyViewModelBase::Register(engine::TypeRegistry& registry)
{
    // Registering again returns here, so the type is defined once however many callers ask for it.
    if (registry.Find(typeid(ScrollableLobbyViewModelBase)))
        return;
    registry.Define<ScrollableLobbyViewModelBase, ViewModel>("ScrollableLobbyViewModel")
        .Setting("_scrollrect", &ScrollableLobbyViewModelBase::_scrollrect)
        .Property("PlayerName", &ScrollableLobbyViewModelBase::PlayerName);
}

} // namespace ruvo::ui
