// Fuzz target for the two bundle manifest readers: any bytes must parse or be refused, never crash, and what
// parses must name only entries inside the bundle and answer dependency questions without looping.
#include "platform/engine/AssetBundle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo::engine;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto manifest = ParseBundleManifest(text, error)) {
        if (!IsValidBundleName(manifest->Bundle))
            std::abort();
        for (const auto& entry : manifest->Assets) {
            if (!entry.Path.empty() && !IsConfinedEntryName(entry.Path))
                std::abort();
            for (const auto& sub : entry.SubAssets)
                if (!sub.Path.empty() && !IsConfinedEntryName(sub.Path))
                    std::abort();
        }
    }
    if (auto all = AssetBundleManifest::Parse("m", text, error))
        for (const auto& bundle : all->GetAllAssetBundles()) {
            auto dependencies = all->GetAllDependencies(bundle);
            std::set<std::string> once(dependencies.begin(), dependencies.end());
            if (once.size() != dependencies.size() || once.count(bundle) != 0)
                std::abort();
        }
    return 0;
}
