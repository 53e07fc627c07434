#pragma once

// SettingsAccountConnectViewModel: the prompt inside the settings screen that invites the player to secure the
// account: connect the social network (showing up to three of the rewards that the connection grants) or sign in
// with e-mail. It knows nothing of the screen above it: it talks to it only through messages sent up the object
// hierarchy, which are lost when no settings screen is above. Main thread.

#include "features/friends/ISocialNetworkManager.h"
#include "features/rewards/IncentiveItem.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class SettingsAccountConnectViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::shared_ptr<uikit::Sprite> CommodityImage() const { return ImageAt(0); }
    std::string CommodityString() const { return StringAt(0); }
    std::shared_ptr<uikit::Sprite> CommodityImage2() const { return ImageAt(1); }
    std::string CommodityString2() const { return StringAt(1); }
    std::shared_ptr<uikit::Sprite> CommodityImage3() const { return ImageAt(2); }
    std::string CommodityString3() const { return StringAt(2); }

    void LoginFacebook();
    void LoginWithEmail();
    void Dismiss();

    // Builds the list from the connection's rewards, in their order: a cosmetic die or frame without text (its
    // picture comes with its thumbnail), any other commodity as its inline sprite tag followed by the quantity.
    static std::vector<IncentiveItem> MakeIncentives(
        const std::vector<ISocialNetworkManager::ConnectIncentive>& rewards);
    // A thumbnail that arrived: stored in the first item of that commodity. An empty one changes nothing.
    void OnThumbnail(const std::string& commodityKey, std::shared_ptr<uikit::Sprite> sprite);
    const std::vector<IncentiveItem>& Incentives() const { return _incentiveItems; }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<uikit::Sprite> ImageAt(std::size_t index) const;
    std::string StringAt(std::size_t index) const;
    void AnnounceIncentives();
    void SendUp(const char* method, const engine::Value& argument = {});

    std::vector<IncentiveItem> _incentiveItems;
};

} // namespace ruvo::ui
