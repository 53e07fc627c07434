/*
 * Shows the rewards for connecting an account and starts the chosen login. Enabling the prompt
 * rebuilds the reward items from the social network manager; thumbnails arrive separately through
 * OnThumbnail and are matched to items by commodity key. Each change is announced for all the
 * slots at once. The prompt does not show or hide itself: it sends messages up the object
 * hierarchy, and an object above it has to handle them.
 */
#include "features/settings/SettingsAccountConnectViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/CommodityDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"

namespace ruvo::ui {

void SettingsAccountConnectViewModel::Register(engine::TypeRegistry& registry)
{
    using A = SettingsAccountConnectViewModel;
    // These strings are the names that scene bindings and taps use, so renaming one here breaks
    // scenes without a compile error.
    registry.Define<A, ViewModel>("SettingsAccountConnectViewModel")
        .Creatable()
        .Property("CommodityImage", &A::CommodityImage)
        .Property("CommodityString", &A::CommodityString)
        .Property("CommodityImage2", &A::CommodityImage2)
        .Property("CommodityString2", &A::CommodityString2)
        .Property("CommodityImage3", &A::CommodityImage3)
        .Property("CommodityString3", &A::CommodityString3)
        .Method("LoginFacebook", &A::LoginFacebook)
        .Method("LoginWithEmail", &A::LoginWithEmail)
        .Method("Dismiss", &A::Dismiss);
}

std::vector<IncentiveItem> SettingsAccountConnectViewModel::MakeIncentives(
    const std::vector<ISocialNetworkManager::ConnectIncentive>& rewards)
{
    std::vector<IncentiveItem> items;
    for (const auto& [commodity, quantity] : rewards) {
        // A reward without a commodity takes no slot, so the ones after it move up.
        if (!commodity)
            continue;
        IncentiveItem item;
        item.IncentiveCommodityKey = commodity->Key.value_or("");
        const auto category = commodity->CategoryKey.value_or("");
        // Vanity items keep an empty text and show their picture alone. For others the quantity
        // follows the sprite text directly; with no sprite, a quantity of 50 reads just "50".
        if (category != "VanityDazu" && category != "VanityFrames")
            item.IncentiveString
                = CommodityStringHelper::GetSprite(commodity->Key).value_or("") + std::to_string(quantity);
        items.push_back(std::move(item));
    }
    return items;
}

void SettingsAccountConnectViewModel::OnEnable()
{
    ViewModel::OnEnable();
    const auto* social = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
    // Without the service the list is empty and every slot is announced as blank. Rebuilding also
    // drops thumbnails received earlier, so they have to be delivered again after each enable.
    _incentiveItems = social ? MakeIncentives(social->FacebookConnectIncentives()) : std::vector<IncentiveItem> {};
    AnnounceIncentives();
}

void SettingsAccountConnectViewModel::OnThumbnail(
    const std::string& commodityKey, std::shared_ptr<uikit::Sprite> sprite)
{
    // A missing thumbnail leaves the item's current picture as it is.
    if (!sprite)
        return;
    for (auto& item : _incentiveItems)
        if (item.IncentiveCommodityKey == commodityKey) {
            // The sprite is moved into the first item with this key, so the loop must stop here:
            // nothing is left to give to another.
            item.IncentiveSprite = std::move(sprite);
            AnnounceIncentives();
            return;
        }
}

std::shared_ptr<uikit::Sprite> SettingsAccountConnectViewModel::ImageAt(std::size_t index) const
{
    // Null means either that the slot has no reward or that its thumbnail has not arrived. With
    // two rewards, index 2 is past the end and stays blank.
    return index < _incentiveItems.size() ? _incentiveItems[index].IncentiveSprite : nullptr;
}

std::string SettingsAccountConnectViewModel::StringAt(std::size_t index) const
{
    return index < _incentiveItems.size() ? _incentiveItems[index].IncentiveString : std::string();
}

void SettingsAccountConnectViewModel::AnnounceIncentives()
{
    // The image announcements carry no value, unlike the texts, so a listener has to read the
    // image property itself.
    RaisePropertyChanged("CommodityImage");
    RaisePropertyChanged("CommodityString", CommodityString());
    RaisePropertyChanged("CommodityImage2");
    RaisePropertyChanged("CommodityString2", CommodityString2());
    RaisePropertyChanged("CommodityImage3");
    RaisePropertyChanged("CommodityString3", CommodityString3());
}

void SettingsAccountConnectViewModel::SendUp(const char* method, const engine::Value& argument)
{
    // The receiver is found by method name, so these strings must match the names of the handlers
    // above this object.
    engine::SendMessageUpwards(GetGameObject(), method, argument);
}

void SettingsAccountConnectViewModel::LoginFacebook()
{
    auto* social = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
    if (!social || social->IsConnected())
        return;
    // The login can outlast this prompt, so the callback captures a handle and not the raw
    // pointer. If the component is gone by then, the handle gives null, the cast gives null and
    // the callback does nothing.
    engine::Handle<engine::Component> self(this);
    social->ConnectCurrentAccount(
        true, nullptr, nullptr,
        [self] {
            auto* prompt = dynamic_cast<SettingsAccountConnectViewModel*>(self.Get());
            if (!prompt)
                return;
            prompt->SendUp("UpdateAllProperties");
            prompt->Dismiss();
        },
        ISocialNetworkManager::ScreenContext::NoContext);
}

void SettingsAccountConnectViewModel::LoginWithEmail()
{
    // This prompt is closed before the email one is opened, so the two are not requested to be
    // visible together.
    SendUp("UpdateConnectAccountPromptVisibility", false);
    SendUp("UpdateEmailPromptVisibility", true);
}

void SettingsAccountConnectViewModel::Dismiss()
{
    SendUp("UpdateConnectAccountPromptVisibility", false);
}

} // namespace ruvo::ui
