#pragma once

// What the reward flow uses of families: the definition of a family gift pool, and the two screens of a family gift
// bundle (the member who sent it, and the bundle's rewards after the reveal). Families register IFamiliesManager and
// IFamilyBundleRewardScreens in the service locator once they are built; until then a gift pool is unknown (its item
// is still never revealed) and a bundle member's reveal warns and goes straight to the rewards. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct LineItemAdjustmentDto;
}

namespace ruvo::ui {

// One slot of a gift pool: the gift and how many of it the pool holds.
struct GiftPoolItemDto {
    std::shared_ptr<LineItemAdjustmentDto> Gift;
    std::int32_t QuantityAvailable = 0;
};

// The parts of a family gift pool's definition that the reward flow and the bundle popup use.
struct ClubGiftPoolDto {
    std::optional<std::string> GiftPoolId;
    std::optional<std::string> CommodityKey;
    std::optional<std::vector<std::shared_ptr<GiftPoolItemDto>>> GiftPool;
};

class IFamiliesManager {
public:
    virtual ~IFamiliesManager() = default;
    // The gift pool whose commodity key this is; none when unknown.
    virtual std::shared_ptr<ClubGiftPoolDto> GetClubGiftPoolDto(const std::string& commodityKey) const = 0;
};

struct FamilyBundleRewardFlowData {
    std::shared_ptr<ClubGiftPoolDto> GiftPoolDto;
    // Runs after the bundle screen's own exit transition.
    std::function<void()> OnFlowComplete;
};

struct FamilyBundleRewardMemberData {
    std::int32_t MemberId = 0;
    std::string MemberName;
    std::string MemberAvatarUrl;
    std::string MemberFrameUrl;
    std::function<void()> onAnimationStart;
    // Runs when the member screen's animation has completed (the screen then removes itself).
    std::function<void()> onAnimationComplete;
};

class IFamilyBundleRewardScreens {
public:
    virtual ~IFamilyBundleRewardScreens() = default;
    // Loads the screen (input allowed, no scrim) and pushes it isolated with back allowed.
    virtual void ShowFamilyBundleRewardFlow(FamilyBundleRewardFlowData data) = 0;
    virtual void ShowFamilyBundleRewardMember(FamilyBundleRewardMemberData data) = 0;
};

} // namespace ruvo::ui
