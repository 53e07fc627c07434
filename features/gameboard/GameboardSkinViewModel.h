#pragma once

// Holds the skin the gameboard screen shows and exposes every value of it to bindings, one property per field under
// the field's name with its first letter upper-case. Without a skin, or for a reference that is missing: no object,
// transparent black, the simple draw mode, false; the lists are none, except FloatingTextGradient (four whites).
// On the tutorial board's instance (_useTutorialSkin) every equip shows the Tutorial default skin. Equip requests
// (EquipGameboardSkinEvent) reach it while the feature "VanityGameboards" is on. Equipping a skin whose commodity key
// differs from the previous one puts the theme's five-of-a-kind icon into the skin's category icons, announces every
// property and raises GameboardSkinChangedEvent. Main thread.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardSkinData.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo::ui {

struct EquipGameboardSkinEvent;

class GameboardSkinViewModel : public ViewModel {
public:
    static constexpr int FiveOfAKindCategoryIndex = 11;
    static constexpr const char* VanityGameboardsFeature = "VanityGameboards";

    ~GameboardSkinViewModel() override { StopListening(); }
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    bool _useTutorialSkin = false;
    std::shared_ptr<GameboardSkinData> _gameboardSkinData;

    virtual void EquipSkin(std::shared_ptr<GameboardSkinData> skin);
    const std::shared_ptr<GameboardSkinData>& EquippedSkin() const { return _gameboardSkinData; }
    bool IsListeningForEquipRequests() const { return !_equipSkinEventHandler.Empty(); }

    // Called when the screen's scene has loaded: follows the feature gate.
    void OnLoaded();
    // An answer of the feature gate: on starts hearing equip requests, off stops.
    void OnVanityGameboardsFeature(bool isOn);

#define RUVO_SKIN_DECLARE_GETTER(type, field, property) type property() const;
    RUVO_GAMEBOARD_SKIN_FIELDS(RUVO_SKIN_DECLARE_GETTER)
#undef RUVO_SKIN_DECLARE_GETTER
    std::optional<std::vector<engine::Color>> LetterboxColors() const;
    std::vector<engine::Color> FloatingTextGradient() const;
    SkinSprite HeaderDividerSprite() const;
    std::optional<std::vector<SkinSprite>> CategorySprites() const;
    std::optional<std::vector<engine::Color>> BonusGradientColor() const;
    // Entry 11 of the category icons; none when the list is shorter.
    SkinSprite FiveOfAKindSprite() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AdjustFiveOfAKindSKUSprite();
    void StopListening();

    GameboardEventRegistrations _equipSkinEventHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
