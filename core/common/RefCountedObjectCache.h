#pragma once

// RefCountedObjectCache: shared objects by name, each kept alive while at least one holder has it. A holder is
// any object, told apart by identity; one holder holds an entry once, however often it asks. When the last holder
// lets go, the entry is removed, OnDestroyingObject hears its name and object, and the cache's reference to the
// object is dropped (so the object is destroyed unless someone outside the cache still shares it).
//
// Main thread only; nothing is locked.

#include "core/common/LogManager.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace ruvo {

template<class T> class RefCountedObjectCache {
public:
    using Holder = const void*;

    struct RefCountedObject {
        T Object;
        std::set<Holder> RefHolders;
    };

    // On a hit the holder joins the entry's holders; a miss records nothing.
    std::optional<T> Get(Holder holder, const std::string& name)
    {
        const auto found = _textures.find(name);
        if (found == _textures.end())
            return std::nullopt;
        found->second.RefHolders.insert(holder);
        return found->second.Object;
    }

    // A name already held keeps its object and only gains the holder.
    void Set(Holder holder, const std::string& name, T object)
    {
        const auto [entry, created] = _textures.try_emplace(name, RefCountedObject {std::move(object), {}});
        entry->second.RefHolders.insert(holder);
    }

    void Release(Holder holder, const std::string& name)
    {
        const auto found = _textures.find(name);
        if (found == _textures.end()) {
            LogManager::Instance()
                .GetLogger("RefCountedObjectCache")
                ->Warn("Ignoring attempt to release resource named " + name + " that wasn't cached");
            return;
        }
        found->second.RefHolders.erase(holder);
        if (!found->second.RefHolders.empty())
            return;
        T object = std::move(found->second.Object);
        _textures.erase(found);
        if (OnDestroyingObject)
            OnDestroyingObject(name, object);
    }

    const std::set<Holder>* GetRefHolders(const std::string& name) const
    {
        const auto found = _textures.find(name);
        return found == _textures.end() ? nullptr : &found->second.RefHolders;
    }

    bool Contains(const std::string& name) const { return _textures.contains(name); }
    std::size_t Count() const { return _textures.size(); }

    std::string ToString() const
    {
        std::string text;
        for (const auto& [name, entry] : _textures)
            text += "name: " + name + "\nrefCount: " + std::to_string(entry.RefHolders.size()) + "\n";
        return text;
    }

    // Raised just before an entry's object is let go.
    std::function<void(const std::string& name, const T& object)> OnDestroyingObject;

private:
    std::map<std::string, RefCountedObject> _textures;
};

} // namespace ruvo
