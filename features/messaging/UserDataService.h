#pragma once

// The player attributes that the platform SDK's in-app message rules read.
//
// UserDataService keeps the attributes the game stores (each marketing analytics event stores its parameters as
// "<event>_<parameter>"); it is created by the service locator on first use. "player_level" is not stored but read
// from the awards (IAwardsLevel), whatever the map holds. Clear forgets them all, when another player logs in.
//
// UserDataProvider answers the SDK's questions from the UserDataService when one exists, and none before.
// Main thread.

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Value.h"
#include "services/sdk/IAttributesProvider.h"

#include <cstdint>
#include <map>
#include <string>

namespace ruvo::ui {

// The player's level, as the awards count it.
class IAwardsLevel {
public:
    virtual ~IAwardsLevel() = default;
    virtual std::int32_t Level() const = 0;
    // The awards' cache has loaded, so Level is the player's own.
    virtual bool CacheLoaded() const { return true; }
};

struct UserDataKeys {
    static constexpr const char* PlayerLevel = "player_level";
};

class UserDataService : public Singleton<UserDataService> {
public:
    UserDataService() = default;

    // Replaces an earlier value of the name.
    void SetUserData(const std::string& name, engine::Value value);
    // The value; none, with a warning, for a name never stored. "player_level": the awards' level (none without
    // awards).
    engine::Value GetUserData(const std::string& key) const;
    void Clear() { _userDataDictionary.clear(); }

private:
    std::map<std::string, engine::Value> _userDataDictionary;
};

class UserDataProvider final : public IAttributesProvider {
public:
    engine::Value Get(const std::string& name) const override;
};

} // namespace ruvo::ui
