#pragma once

#include "platform/engine/Asset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::engine {

// The application's built-in resources by path ("Transitions/SlideIn", "Tandri.Toast"): assets that code registers
// at start-up and everything else loads by name. Main thread only.
class Resources {
public:
    // Registers (or replaces) the asset under path.
    void Add(std::string path, std::shared_ptr<Asset> asset);
    std::shared_ptr<TemplateAsset> AddTemplate(std::string path, TemplateBuilder builder);
    std::shared_ptr<TemplateAsset> AddTemplate(std::string path, GameObject& inactiveTree);
    void Remove(std::string_view path);

    // The paths of the registered templates, in path order.
    std::vector<std::string> TemplatePaths() const;

    // The asset of that path and class (or a class derived from it); nullptr when there is none.
    template<class T = Asset> std::shared_ptr<T> Load(std::string_view path) const
    {
        return std::dynamic_pointer_cast<T>(Find(path));
    }

private:
    std::shared_ptr<Asset> Find(std::string_view path) const;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _assets;
};

} // namespace ruvo::engine
