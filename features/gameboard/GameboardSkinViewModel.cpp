/*
 * Answers bindings from one shared skin record and replaces that record on request. Start picks a
 * first skin, the feature gate followed by OnLoaded decides whether equip events are heard, and
 * both ways end in EquipSkin, the one place here that stores a record. Getters read the record at
 * call time, so nothing is cached that could go stale after a swap. Most of them are generated
 * from the field list of the skin record.
 */
#include "features/gameboard/GameboardSkinViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardStaticSkins.h"
#include "features/vanity/EquipGameboardSkinEvent.h"
#include "game/gameboard/GameboardEvents.h"
#include "services/features/FeatureService.h"
#include "ui/theming/ThemeManager.h"

namespace ruvo::ui {

namespace {

constexpr engine::Color TransparentBlack {0, 0, 0, 0};

// Colours get their own branch so that the result without a skin does not depend on what a
// default-built engine::Color holds.
template<class T> T Fallback()
{
    if constexpr (std::is_same_v<T, engine::Color>)
        return TransparentBlack;
    else
        return T {};
}

std::shared_ptr<GameboardSkinData> DefaultSkin(GameType type)
{
    // The skins service may be absent; the result is then a null skin, which the getters handle.
    const auto* skins = CommonServiceFactory::GetServiceIfExists<GameboardStaticSkins>();
    return skins ? skins->GetDefaultSkinDataForType(type) : nullptr;
}

} // namespace

void GameboardSkinViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardSkinViewModel;
    auto type = registry.Define<VM, ViewModel>("GameboardSkinViewModel");
    type.Creatable()
        .Setting("_useTutorialSkin", &VM::_useTutorialSkin)
        .Method("OnLoaded", &VM::OnLoaded)
        .Property("LetterboxColors", &VM::LetterboxColors)
        .Property("FloatingTextGradient", &VM::FloatingTextGradient)
        .Property("HeaderDividerSprite", &VM::HeaderDividerSprite)
        .Property("CategorySprites", &VM::CategorySprites)
        .Property("BonusGradientColor", &VM::BonusGradientColor)
        .Property("FiveOfAKindSprite", &VM::FiveOfAKindSprite);
// The first parameter is called type_ because the body needs the local variable type; a parameter
// of that name would be replaced by the field's type.
#define RUVO_SKIN_REGISTER(type_, field, property) type.Property(#property, &VM::property);
    RUVO_GAMEBOARD_SKIN_FIELDS(RUVO_SKIN_REGISTER)
#undef RUVO_SKIN_REGISTER
}

#define RUVO_SKIN_DEFINE_GETTER(type, field, property)                                                                 \
    type GameboardSkinViewModel::property() const                                                                      \
    {                                                                                                                  \
        return _gameboardSkinData ? _gameboardSkinData->field : Fallback<type>();                                      \
    }
RUVO_GAMEBOARD_SKIN_FIELDS(RUVO_SKIN_DEFINE_GETTER)
#undef RUVO_SKIN_DEFINE_GETTER

std::optional<std::vector<engine::Color>> GameboardSkinViewModel::LetterboxColors() const
{
    if (!_gameboardSkinData)
        return std::nullopt;
    return _gameboardSkinData->letterboxColors;
}

std::vector<engine::Color> GameboardSkinViewModel::FloatingTextGradient() const
{
    if (!_gameboardSkinData)
        return {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    return _gameboardSkinData->floatingTextGradient;
}

SkinSprite GameboardSkinViewModel::HeaderDividerSprite() const
{
    return _gameboardSkinData ? _gameboardSkinData->headerDivider : nullptr;
}

std::optional<std::vector<SkinSprite>> GameboardSkinViewModel::CategorySprites() const
{
    if (!_gameboardSkinData)
        return std::nullopt;
    return _gameboardSkinData->categorySprites;
}

std::optional<std::vector<engine::Color>> GameboardSkinViewModel::BonusGradientColor() const
{
    if (!_gameboardSkinData)
        return std::nullopt;
    const auto& skin = *_gameboardSkinData;
    return std::vector<engine::Color> {skin.bonusTopLeftGradientColor, skin.bonusTopRightGradientColor,
        skin.bonusBottomLeftGradientColor, skin.bonusBottonRightGradientColor};
}

SkinSprite GameboardSkinViewModel::FiveOfAKindSprite() const
{
    if (!_gameboardSkinData || _gameboardSkinData->categorySprites.size() <= FiveOfAKindCategoryIndex)
        return nullptr;
    return _gameboardSkinData->categorySprites[FiveOfAKindCategoryIndex];
}

void GameboardSkinViewModel::Start()
{
    ViewModel::Start();
    // The null argument is never stored as such: with the flag set, EquipSkin puts the Tutorial
    // default skin in its place. On other boards a skin equipped before Start is kept.
    if (_useTutorialSkin)
        EquipSkin(nullptr);
    else if (!_gameboardSkinData)
        EquipSkin(DefaultSkin(GameType::PvP));
}

void GameboardSkinViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    *_alive = false;
    StopListening();
}

void GameboardSkinViewModel::EquipSkin(std::shared_ptr<GameboardSkinData> skin)
{
    // A copy, not a reference, since storing the new skin may free the old record.
    const std::string previousKey = _gameboardSkinData ? _gameboardSkinData->commodityKey : std::string();
    if (_useTutorialSkin)
        skin = DefaultSkin(GameType::Tutorial);
    _gameboardSkinData = std::move(skin);
    const std::string key = _gameboardSkinData ? _gameboardSkinData->commodityKey : std::string();
    // The new record is already stored here; only the icon swap and the announcements are skipped.
    // No skin counts as an empty key.
    if (key == previousKey)
        return;
    // Must come before the announcements, so that listeners reading the icon get the theme's one.
    AdjustFiveOfAKindSKUSprite();
    RaiseAllPropertiesChanged();
    DomainEvents::Raise(GameboardSkinChangedEvent {});
}

void GameboardSkinViewModel::AdjustFiveOfAKindSKUSprite()
{
    if (!_gameboardSkinData)
        return;
    SkinSprite chosen;
    switch (ThemeManager::CurrentTheme()) {
    case Theme::Veo:
        chosen = _gameboardSkinData->fiveOfAKindSpriteVeo;
        break;
    case Theme::Pem:
        chosen = _gameboardSkinData->fiveOfAKindSpritePem;
        break;
    default:
        break;
    }
    // A skin with fewer icons has no five-of-a-kind entry to replace; the list is never grown here.
    auto& sprites = _gameboardSkinData->categorySprites;
    // Index 11 needs at least twelve entries; chosen is still null for other themes or an unset
    // icon.
    if (chosen && sprites.size() > FiveOfAKindCategoryIndex)
        sprites[FiveOfAKindCategoryIndex] = std::move(chosen);
}

void GameboardSkinViewModel::OnLoaded()
{
    // The answer can come twice, as the return value and later through the callback. The callback
    // may outlive this object, so it checks the weak pointer before touching it.
    const bool now = FeatureServiceUtils::HasFeatureAfterRefresh(
        VanityGameboardsFeature, [this, alive = std::weak_ptr<bool>(_alive)](bool isOn) {
            if (!alive.expired())
                OnVanityGameboardsFeature(isOn);
        });
    OnVanityGameboardsFeature(now);
}

void GameboardSkinViewModel::OnVanityGameboardsFeature(bool isOn)
{
    // A repeated "on" must not add a second listener, or one event would equip twice.
    if (isOn && _equipSkinEventHandler.Empty())
        _equipSkinEventHandler.Listen<EquipGameboardSkinEvent>(
            [this](const EquipGameboardSkinEvent& event) { EquipSkin(event.EquipSkinData); });
    else if (!isOn)
        StopListening();
}

void GameboardSkinViewModel::StopListening()
{
    _equipSkinEventHandler.Clear();
}

} // namespace ruvo::ui
