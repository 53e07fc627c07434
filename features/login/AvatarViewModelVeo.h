#pragma once

// AvatarViewModelVeo: the avatar widget every screen that shows a player embeds. With its avatar template
// (AvatarPrefab) it makes, on the first SetPlayer, the avatar object under itself (picture inside the vanity frame,
// the level badge and the family emblem) and reuses it for every later player; the picture is fetched through the
// texture manager (ITextureManager) with the widget as requester, and FinishedFetchingAvatarImage /
// FinishedFetchingEmblemImage turn true when the picture and the emblem have arrived (the avatar transitions wait on
// them). An answer that comes after the widget was given another player is dropped (the player's id is compared). An
// inactive widget defers the loading until it is shown. A widget without a template keeps showing the player's
// initial, as the list cells do. Reset forgets the player. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/EmblemViewData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo {
class ClientPlayerData;
}

namespace ruvo::engine {
class TemplateAsset;
}

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::ui {

class AvatarViewModelVeo final : public ViewModel {
public:
    // Settings, as the layout sets them.
    std::shared_ptr<const engine::TemplateAsset> AvatarPrefab;
    engine::Handle<engine::GameObject> _preInstantiatedAvatar;
    bool _spawnAvatarAtTop = false;
    bool _resetAvatarAnchor = false;
    bool _forceHideLevel = false;
    bool _disableEmblem = false;
    bool _disableEmblemForV2 = false;

    static void Register(engine::TypeRegistry& registry);

    // A missing player is logged and changes nothing; the very record already shown is ignored.
    void SetPlayer(std::shared_ptr<ClientPlayerData> player);
    void Reset();
    const std::shared_ptr<ClientPlayerData>& Player() const { return _player; }
    // The first letter of the player's name, upper-cased when it is ASCII; empty without a player.
    std::string Initial() const;

    // The avatar object made from the template (or the pre-instantiated one); none before the first SetPlayer.
    engine::GameObject* InstantiatedAvatar() const { return _instantiatedAvatar.Get(); }
    bool FinishedFetchingAvatarImage() const { return _finishedFetchingAvatarImage; }
    void SetFinishedFetchingAvatarImage(bool finished) { _finishedFetchingAvatarImage = finished; }
    bool FinishedFetchingEmblemImage() const { return _finishedFetchingEmblemImage; }
    void SetFinishedFetchingEmblemImage(bool finished) { _finishedFetchingEmblemImage = finished; }

    engine::Value PlayerAvatar() const;
    void SetPlayerAvatar(const engine::Value& sprite);
    engine::Value PlayerVanityFrame() const;
    void SetPlayerVanityFrame(const engine::Value& sprite);
    std::int32_t Level() const { return _level; }
    engine::Value LevelImage() const;
    uikit::Color BadgeTitleColor() const;
    bool ShowLevel() const { return _level >= 1 && !_forceHideLevel; }
    void SetShowLevel(bool show);
    bool IsProfileMasked() const { return _isProfileMasked; }
    void SetIsProfileMasked(bool masked);
    bool IsOnboardingBot() const { return _isOnboardingBot; }
    void SetIsOnboardingBot(bool bot);
    bool ShowEmblems() const;
    EmblemViewData EmblemVMData() const { return {_coreEmblem, _borderEmblem, _decorationEmblem, _familyLevel}; }
    std::int32_t UserId() const;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<uikit::Sprite> Sprite(const engine::Value& value) const;
    void MakeAvatarObject();
    void PopulateAvatar();
    void LoadPicture();
    void UpdateEmblem();
    void UpdateLevel();
    void RaiseFamilyProperties();

    std::shared_ptr<ClientPlayerData> _player;
    std::shared_ptr<uikit::Sprite> _playerAvatar;
    std::shared_ptr<uikit::Sprite> _playerVanityFrame;
    std::int32_t _level = 0;
    bool _finishedFetchingAvatarImage = false;
    bool _finishedFetchingEmblemImage = false;
    std::string _coreEmblem, _borderEmblem, _decorationEmblem;
    std::int32_t _familyLevel = 1;
    bool _dirty = false;
    bool _instantiated = false;
    engine::Handle<engine::GameObject> _instantiatedAvatar;
    bool _isProfileMasked = false;
    bool _isOnboardingBot = false;
    // Bumped by every new player and reset, so that a picture asked for an earlier one is dropped.
    std::uint64_t _request = 0;
};

namespace AvatarTemplates {
// The avatar object: the player's picture (a mask over it while the profile is masked), the vanity frame around it,
// the level badge with the level at the lower right and the family emblem at the upper left.
std::shared_ptr<const engine::TemplateAsset> AvatarPrefab();
} // namespace AvatarTemplates

} // namespace ruvo::ui
