/*
 * Drives the commodity asset manager through overridden hooks that read plain public fields, so a
 * test sets readiness, device memory, catalogue and files by assignment. The picture and file
 * fakes share one pattern: a request is recorded, wrapped in a closure, and then either run inside
 * the call or queued until the test delivers it. The fixture registers its fakes with the service
 * locator before it creates the manager, and takes them out after the base teardown.
 */
#pragma once

// Shared support of the commodity asset manager's tests (included by *Test.cpp only): the manager over a content
// manifest the test fills (every file of a listed item is "<item>/<path>"), a picture cache that answers by address
// at once or when the test delivers, and a stand-in asset bundle manager.

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "platform/ui/Texture.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/AssetBundleTestSupport.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ruvo::ui::commodityassettest {

// Nothing is cached here: asking twice for one address adds two entries to Requests and creates
// two sprites, so a test can count the requests that really reach the texture manager.
class FakePictures final : public ITextureManager {
public:
    bool Deferred = false;
    // The one address that is answered with null. It is compared at delivery, so with Deferred set
    // a test can still choose the failing address after the request was made.
    std::string FailUrl;
    std::vector<std::string> Requests;

    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Requests.push_back(url);
        auto deliver = [this, url, onLoaded = std::move(onLoaded)] {
            onLoaded(url == FailUrl ? nullptr
                                    : uikit::Sprite::Create(std::make_shared<uikit::Texture2D>(4, 4, url), {0, 0, 4, 4},
                                        {0.5F, 0.5F}, 100, {}, url));
        };
        if (Deferred)
            _pending.push_back(std::move(deliver));
        else
            deliver();
    }
    void DeliverPending()
    {
        // The queue is moved out before the first callback runs. A callback may ask for another
        // picture, and that push onto _pending would invalidate a loop over the member itself; the
        // new request waits for the next delivery instead.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& deliver : pending)
            deliver();
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }

private:
    std::vector<std::function<void()>> _pending;
};

// The manager with the content in the test's hands.
class TestAssetManager : public CommodityAssetManager {
public:
    bool Ready = false;
    // The gameboard queue's collaborators.
    std::vector<GameboardPtr> Gameboards;
    bool CatalogueLoaded = true;
    bool LowMemory = false;
    bool GameboardsFeature = false;
    std::map<std::string, ItemPtr> Items;
    std::set<std::string> OnDisk; // "<item>/<path>" already in the content cache
    std::set<std::string> MissingFiles; // "<item>/<path>" the item does not hold
    bool DeferFiles = false; // file names answer when the test calls DeliverFiles
    // Mutable because the const GetContentItem records into it; names that are not found are
    // recorded too.
    mutable std::vector<std::string> Lookups;
    std::vector<std::string> FileRequests;

    // Adding a name again replaces its entry: an item returned earlier stays valid for its holder,
    // but look-ups no longer find it.
    ItemPtr AddItem(const std::string& name)
    {
        auto item = std::make_shared<ContentItem>();
        item->Item = name;
        Items[name] = item;
        return item;
    }
    void DeliverFiles()
    {
        auto pending = std::move(_files);
        _files.clear();
        for (auto& deliver : pending)
            deliver();
    }

protected:
    bool IsContentReady() const override { return Ready; }
    std::vector<GameboardPtr> AllVanityGameboards() const override { return Gameboards; }
    bool HasFinishedLoadingVanityItems() const override { return CatalogueLoaded; }
    bool IsLowMemoryDevice() const override { return LowMemory; }
    // The callback is dropped, so the manager learns the feature's state from the returned value
    // alone.
    bool HasVanityGameboardsFeature(std::function<void(bool)>) const override { return GameboardsFeature; }
    ItemPtr GetContentItem(const std::string& name) const override
    {
        Lookups.push_back(name);
        const auto found = Items.find(name);
        return found == Items.end() ? nullptr : found->second;
    }
    void GetContentFilename(const ItemPtr& item, const std::string& path, FileNameHandler handler, bool) override
    {
        // A missing or nameless item is recorded under "?", for example "?/flat_icon_s.png", so
        // that such a request still shows in FileRequests.
        const std::string file = (item && item->Item ? *item->Item : std::string("?")) + "/" + path;
        FileRequests.push_back(file);
        auto deliver = [this, item, file, handler = std::move(handler)] {
            if (!item || MissingFiles.contains(file))
                handler(std::nullopt);
            else
                handler(file);
        };
        if (DeferFiles)
            _files.push_back(std::move(deliver));
        else
            deliver();
    }
    bool HasContentFilename(const ItemPtr& item, const std::string& path) const override
    {
        // Answers from OnDisk alone and records nothing. A file listed in MissingFiles as well
        // counts as present here, yet its request still answers with no name.
        return item && item->Item && OnDisk.contains(*item->Item + "/" + path);
    }

private:
    std::vector<std::function<void()>> _files;
};

class AssetManagerFixture : public ::ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        Textures = std::make_shared<FakePictures>();
        CommonServiceFactory::Register<ITextureManager>(Textures);
        Bundles = std::make_shared<ui::testing::FakeBundles>();
        CommonServiceFactory::Register<IAssetBundleManager>(Bundles);
        CommonServiceFactory::GetService<StaticImages>();
        Assets = &World().CreateGameObject("Singletons").AddComponent<TestAssetManager>();
    }
    void TearDown() override
    {
        // The base teardown goes first, so that whatever it destroys can still look the fakes up.
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<IAssetBundleManager>();
    }

    std::shared_ptr<FakePictures> Textures;
    std::shared_ptr<ui::testing::FakeBundles> Bundles;
    TestAssetManager* Assets = nullptr;
};

} // namespace ruvo::ui::commodityassettest
