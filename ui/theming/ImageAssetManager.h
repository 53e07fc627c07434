#pragma once

// ImageAssetManager: images the server configures by kind and key. Once the services are up and the player is
// ready to play, it asks for the list of each kind once ("image-asset/list/<kind>", all three at once) and keeps
// them for the process; requests made before the lists are in wait for them and are then handed to the texture
// manager, with this manager as the requester (it never releases, so each image stays for the process). A kind
// whose list failed has no images: its requests log a warning and get none.
//
// A component of the long-lived singletons object, in the service locator from Awake; its requests run on its
// own object, so they outlive the screen that asked. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ruvo {
struct ImageAssetDto;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
class Texture2D;
} // namespace ruvo::uikit

namespace ruvo::ui {

class TextureManager;

class ImageAssetManager final : public engine::Component {
public:
    enum class AssetTypes : std::int32_t { SuperDazu = 0, VanityGameboards = 1, Store = 2 };
    static std::string NameOf(AssetTypes type);

    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;
    using TextureHandler = std::function<void(std::shared_ptr<uikit::Texture2D>)>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetSprite(AssetTypes assetType, const std::string& key, SpriteHandler spriteHandler);
    void GetTexture(AssetTypes assetType, const std::string& key, TextureHandler textureHandler);
    bool ImageAssetDtosReady() const { return _imageAssetDtosReady; }

    // Whether the lists may be asked for; empty (the default): the services are initialised and the player is
    // ready to play. Tests answer instead.
    static inline engine::Hook<bool()> CanLoadLists {"ImageAssetManager::CanLoadLists", engine::OptionalHook {}};

private:
    engine::Routine LoadImageAssetDtos();
    using Requester = const void*;
    static bool IsValidRequest(bool hasHandler, const std::string& key, std::string_view operation);
    engine::Routine Serve(AssetTypes assetType, std::string key,
        std::function<void(TextureManager&, Requester, const std::string&)> fetch, std::function<void()> none);
    // The configured asset, or none with the warning.
    const ImageAssetDto* Find(AssetTypes assetType, const std::string& key) const;
    TextureManager* Textures();

    TextureManager* _textureManager = nullptr;
    int _numberOfAssetTypes = 3;
    int _pendingRequests = 0;
    bool _imageAssetDtosReady = false;
    std::map<AssetTypes, std::map<std::string, std::shared_ptr<ImageAssetDto>>> _assetTypeImageDtoDictionaries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
