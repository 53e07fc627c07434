#pragma once

// What the in-app message tests share: the UI types registered, and a stand-in for the texture manager that records
// what it is asked and hands out on demand (the bundles' stand-in is FakeBundles).

#include "features/scenes/GameScenes.h"
#include "platform/ui/Texture.h"
#include "platform/ui/ToolkitTypes.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/ITextureManager.h"
#include "ui/transitions/TransitionCurves.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui::testing {

inline void RegisterMessagingTypes(engine::World& world)
{
    auto& registry = engine::TypeRegistry::Shared();
    uikit::ToolkitTypes::Register(registry);
    FrameworkTypes::Register(registry);
    BindingLibraryTypes::Register(registry);
    scenes::GameScenes::RegisterTypes(registry);
    TransitionCurves::RegisterDefaults(world.GetResources());
}

// A one-colour sprite under a name.
inline SpritePtr PlainSprite(const std::string& name, uikit::Color32 color = {200, 60, 40, 255})
{
    auto texture = std::make_shared<uikit::Texture2D>(8, 8, name);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y, color);
    return uikit::Sprite::Create(texture, {0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, name);
}

// Hands out a sprite per address when Deliver is called (or at once with Immediate), decodes non-empty bytes into a
// sprite, and counts what is given back.
class RecordingTextures final : public ITextureManager {
public:
    bool Immediate = false;
    std::vector<std::string> Requested;
    std::vector<std::string> Prefetched;
    std::vector<std::string> Decoded;
    int Released = 0;

    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Requested.push_back(url);
        if (Immediate)
            onLoaded(PlainSprite(url));
        else
            _pending.emplace_back(url, std::move(onLoaded));
    }
    // Completes the waiting requests of the address, with a sprite or (failed) none.
    void Deliver(const std::string& url, bool failed = false)
    {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& [address, handler] : pending)
            if (address == url)
                handler(failed ? nullptr : PlainSprite(url));
            else
                _pending.emplace_back(address, std::move(handler));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>& sprite, const void*) override
    {
        if (sprite)
            ++Released;
    }
    void GetSpriteFromBytes(std::span<const std::uint8_t> bytes, const std::string& name, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Decoded.push_back(name);
        onLoaded(bytes.empty() ? nullptr : PlainSprite(name));
    }
    void PrefetchToDiskCache(const std::string& url) override { Prefetched.push_back(url); }

private:
    std::vector<std::pair<std::string, std::function<void(std::shared_ptr<uikit::Sprite>)>>> _pending;
};

} // namespace ruvo::ui::testing
