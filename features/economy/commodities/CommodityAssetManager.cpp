#include "features/economy/commodities/CommodityAssetManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/presentation/DazuSkin.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetBundle.h"
#include "platform/ui/Png.h"
#include "platform/ui/Texture.h"
#include "services/content/AssetBundleManager.h"
#include "services/content/DownloadableContentService.h"

#include <utility>

namespace ruvo::ui {

namespace {

const std::string ClassicDieKey = "Classic.FakeVanityDazu";

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("CommodityAssetManager");
}

bool IsContentReady()
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    return content && content->IsContentReady();
}

std::shared_ptr<uikit::Texture2D> Decode(const std::shared_ptr<engine::TextAsset>& asset, const std::string& name)
{
    if (!asset)
        return nullptr;
    auto image = uikit::Png::Decode(asset->Bytes());
    if (!image)
        return nullptr;
    return std::make_shared<uikit::Texture2D>(std::move(*image.value), name);
}

} // namespace

void CommodityAssetManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<ICommodityAssetManager>(
        std::shared_ptr<ICommodityAssetManager>(std::shared_ptr<void>(), this));
}

void CommodityAssetManager::OnDestroy()
{
    *_alive = false;
    if (CommonServiceFactory::GetServiceIfExists<ICommodityAssetManager>() == this)
        CommonServiceFactory::Unregister<ICommodityAssetManager>();
}

void CommodityAssetManager::GetDazuSkinTexture(const std::string& skin, bool /*opponentDazu*/, DazuSkinHandler handler)
{
    StartCoroutine(LoadDazuSkin(skin, std::move(handler)));
}

engine::Routine CommodityAssetManager::LoadDazuSkin(std::string skin, DazuSkinHandler handler)
{
    const std::string* key = &skin;
    if (_loadingSkins.contains(skin)) {
        const auto loading = [this, key] { return _loadingSkins.contains(*key); };
        co_await engine::WaitWhile(loading);
    }
    _loadingSkins.insert(skin);
    struct Loading {
        std::set<std::string>& Names;
        std::string Name;
        ~Loading() { Names.erase(Name); }
    } loading {_loadingSkins, skin};

    if (!IsContentReady())
        co_await engine::WaitUntil([] { return IsContentReady(); });
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>();
    // The key names a bundle file: one that could leave the bundle folder is no skin.
    const bool listed = skin != ClassicDieKey && engine::IsValidBundleName(skin) && content
        && content->HasContentManifestItem(skin, true);
    if (!listed || !bundles) {
        if (handler)
            handler(DazuSkin::GetDefault());
        co_return;
    }

    auto loaded = std::make_shared<DazuSkin>();
    auto pending = std::make_shared<int>(2);
    const auto load = [&](const char* atlas, std::shared_ptr<uikit::Texture2D> DazuSkin::*slot, const char* error) {
        bundles->LoadAsset<engine::TextAsset>(
            skin, std::string(atlas),
            [loaded, pending, slot, skin, error, atlas](std::shared_ptr<engine::TextAsset> asset) {
                (*loaded).*slot = Decode(asset, skin + "." + atlas);
                if (!((*loaded).*slot))
                    Log()->Error(error + skin);
                --*pending;
            },
            engine::AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
    };
    load(UnselectedAtlasName, &DazuSkin::UnselectedAtlas, "Error loading unselected dice skin for: ");
    load(SelectedAtlasName, &DazuSkin::SelectedAtlas, "Error loading selected dice skin for: ");
    const int* left = pending.get();
    if (*left > 0) {
        const auto allLoaded = [left] { return *left <= 0; };
        co_await engine::WaitUntil(allLoaded);
    }
    if (handler)
        handler(std::move(loaded));
}

} // namespace ruvo::ui
