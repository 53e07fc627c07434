/*
 * Shows one invited friend in a popup that is loaded on demand. Show asks the scene loader for the
 * view model, and the loader's callback fills it through SetFriend before pushing it on the stack;
 * Continue pops it, and OnDisable drops the friend and picture. The text getters read _friend at
 * each call, so a change to it has to be followed by RaiseAllPropertiesChanged for the bindings to
 * notice.
 */
#include "features/friends/InviteSentViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringExtensions.h"
#include "core/social/InvitableFriendDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/StaticImages.h"

namespace ruvo::ui {

void InviteSentViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = InviteSentViewModel;
    // A repeated call leaves the existing definition alone.
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("InviteSentViewModel")
        .Creatable()
        .Property("PlayerName", &VM::PlayerName)
        .Property("RewardText", &VM::RewardText)
        .Property("PlayerProfilePicture", &VM::PlayerProfilePicture)
        .Method("Continue", &VM::Continue);
}

void InviteSentViewModel::Show(std::shared_ptr<InvitableFriendDto> invitedFriend)
{
    auto log = LogManager::Instance().GetLogger("InviteSentViewModel");
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        log->Warn("No scene loader: the invitation-sent popup cannot show");
        return;
    }
    // The callbacks capture the friend and the logger by value, because they may run after Show
    // has returned.
    loader->LoadSceneForViewModel<InviteSentViewModel>(
        [invitedFriend = std::move(invitedFriend), log](InviteSentViewModel& popup) {
            auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
            if (!stack) {
                log->Warn("No navigation stack: the invitation-sent popup cannot show");
                return;
            }
            popup.SetFriend(invitedFriend);
            stack->Push(&popup, true, true);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [log] { log->Warn("The invitation-sent popup could not be loaded"); });
}

void InviteSentViewModel::SetFriend(std::shared_ptr<InvitableFriendDto> invitedFriend)
{
    _friend = std::move(invitedFriend);
    // The friend's own picture comes from the network; until it is fetched the default one stands in.
    _playerProfilePicture
        = _friend ? CommonServiceFactory::GetService<StaticImages>().GetDefaultProfilePicture(0) : nullptr;
    RaiseAllPropertiesChanged();
}

std::string InviteSentViewModel::PlayerName() const
{
    // A plain text: the label binding shows what it is given, and an optional would read as its type's name.
    return _friend && _friend->Name ? *_friend->Name : std::string();
}

std::string InviteSentViewModel::RewardText() const
{
    // Only the first incentive is read; a missing list, an empty one and a null first entry all
    // give an empty text.
    if (!_friend || !_friend->Incentives || _friend->Incentives->empty() || !_friend->Incentives->front())
        return {};
    const auto& incentive = *_friend->Incentives->front();
    const auto text = LocalizationManager::GetString(RewardTextKey, RewardTextFallback).value_or(RewardTextFallback);
    // The ~ marks are filled in order: with quantity 5 the fallback becomes "If your pallo plays a
    // turn, you get 5 ", then the sprite and "!". A commodity without a sprite leaves its place
    // empty.
    return StringExtensions::LeanFormatValues(
        text, incentive.Quantity, CommodityStringHelper::GetSprite(incentive.CommodityKey).value_or(""));
}

void InviteSentViewModel::Continue()
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
}

void InviteSentViewModel::OnDisable()
{
    // The loaded popup can be shown again, so the old friend must not linger; Show sets a new one
    // before each push.
    _friend.reset();
    _playerProfilePicture.reset();
    RaiseAllPropertiesChanged();
    ViewModel::OnDisable();
}

} // namespace ruvo::ui
