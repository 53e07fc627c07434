#pragma once

// InviteSentViewModel: the popup that confirms an invitation once the inviter has played a turn in the game against
// the invited friend (a phantom game): the friend's name and picture (the built-in default picture) and the reward
// waiting when the friend plays a turn. Show loads its scene and pushes it on the root view stack (isolated, back
// allowed); Continue pops it. It holds the friend only while enabled. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
struct InvitableFriendDto;
}

namespace ruvo::ui {

class InviteSentViewModel final : public ViewModel {
public:
    static constexpr const char* RewardTextKey = "InviteSentRewardText";
    static constexpr const char* RewardTextFallback = "If your pallo plays a turn, you get ~ ~!";

    static void Register(engine::TypeRegistry& registry);

    // Loads the popup's scene (when needed) and shows it for the friend.
    static void Show(std::shared_ptr<InvitableFriendDto> invitedFriend);

    // Takes the friend and its picture and announces everything.
    void SetFriend(std::shared_ptr<InvitableFriendDto> invitedFriend);
    const std::shared_ptr<InvitableFriendDto>& Friend() const { return _friend; }

    // --- Bound properties ---
    // Empty without a friend or name.
    std::string PlayerName() const;
    // The first incentive's quantity and its commodity's inline sprite; empty when the friend brings none.
    std::string RewardText() const;
    std::shared_ptr<uikit::Sprite> PlayerProfilePicture() const { return _playerProfilePicture; }

    // --- Commands ---
    void Continue();

protected:
    void OnDisable() override;

private:
    std::shared_ptr<InvitableFriendDto> _friend;
    std::shared_ptr<uikit::Sprite> _playerProfilePicture;
};

} // namespace ruvo::ui
