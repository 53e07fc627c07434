#pragma once

// The default skins of a scene, by a type key: StaticSkins<T, S> holds the default skin and the holders of the
// scene's skins; GameboardStaticSkins maps game types to gameboard skins, its default being the PvP skin. The
// gameboard scene's instance registers itself in the service locator when it wakes (BuildDefaultGameboardSkins
// gives it the code-built skins of the game types). Main thread.

#include "core/games/GameType.h"
#include "features/gameboard/GameboardSkinData.h"
#include "platform/engine/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo::ui {

template<class T, class S> class StaticSkins : public engine::Component {
public:
    struct SkinHolder {
        T dataType {};
        std::shared_ptr<S> skinData;
    };

    void Init(const SkinHolder* defaultSkinHolder)
    {
        _defaultSkin = defaultSkinHolder ? defaultSkinHolder->skinData : nullptr;
    }
    // The holder's skin when a holder is given, else the default skin, else none.
    std::shared_ptr<S> GetSkinData(const SkinHolder* skinHolder) const
    {
        if (skinHolder)
            return skinHolder->skinData;
        return _defaultSkin;
    }

protected:
    std::shared_ptr<S> _defaultSkin;
};

class GameboardStaticSkins final : public StaticSkins<GameType, GameboardSkinData> {
public:
    using GameboardSkinHolder = SkinHolder;

    GameboardStaticSkins() = default;
    explicit GameboardStaticSkins(std::vector<GameboardSkinHolder> skins)
        : _gameboardStaticSkins(std::move(skins))
    { }

    // Set before the component wakes (the scene's authored list); none means the scene has no skins.
    std::optional<std::vector<GameboardSkinHolder>> _gameboardStaticSkins;
    const std::optional<std::vector<GameboardSkinHolder>>& StaticGameboardSkins() const
    {
        return _gameboardStaticSkins;
    }

    // The default skin of a game type, falling back to the PvP skin, then to the first skin of the list.
    std::shared_ptr<GameboardSkinData> GetDefaultSkinDataForType(GameType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The skins the game ships, built in code: PvP (the default) and Tutorial, in the game's palette.
std::vector<GameboardStaticSkins::GameboardSkinHolder> BuildDefaultGameboardSkins();

} // namespace ruvo::ui
