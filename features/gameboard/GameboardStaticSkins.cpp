/*
 * Builds the gameboard skins in code and answers which skin a game type gets.
 * BuildDefaultGameboardSkins makes a list of holders. Once a component has such a list, Awake puts
 * the component in the service locator and keeps the PvP holder's skin as the default, and
 * GetDefaultSkinDataForType searches the same list by type. The list has to be in place before
 * Awake, because the default is picked there and not looked up again. Failures are logged rather
 * than thrown, so a caller must be ready for a null skin.
 */
#include "features/gameboard/GameboardStaticSkins.h"

#include "core/common/CommonServiceFactory.h"
#include "core/wire/WireEnum.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

namespace {

std::string ObjectAndParent(const engine::GameObject& object)
{
    // An object without a parent gives its own name followed by a space.
    return object.Name() + " " + (object.Parent() ? object.Parent()->Name() : std::string());
}

SkinSprite Flat(engine::Color top, engine::Color bottom, const std::string& name)
{
    return scenes::GradientSprite(top, bottom, name);
}

// The name only prefixes the names of the sprites. The accent colours the header, the top of its
// gradient and the cell overlay; the other colours are the same for every skin built here.
std::shared_ptr<GameboardSkinData> CodeBuiltSkin(const std::string& name, engine::Color accent)
{
    using scenes::Palette;
    auto skin = std::make_shared<GameboardSkinData>();
    skin->letterboxColors = {Palette::Night, Palette::Deep};
    skin->headerPlayerTextColor = Palette::White;
    skin->headerOpponentTextColor = Palette::White;
    skin->headerDividerTextColor = Palette::Gold;
    skin->categoryTextColor = Palette::Ink;
    skin->SubmittedTextColor = Palette::Ink;
    skin->previewTextColor = Palette::Sky;
    skin->opponentSubmittedTextColor = Palette::Deep;
    skin->sectionTextColor = Palette::Ink;
    skin->bonusTextColor = Palette::Ink;
    skin->circleProgressTextColor = Palette::Ink;
    skin->cellDescriptionColor = Palette::Ink;
    skin->rollButtonTextColor = Palette::Ink;
    skin->playButtonTextColor = Palette::Ink;
    skin->headerBackgroundColor = accent;
    skin->headerBackgroundSprite = Flat(accent, Palette::Deep, name + "Header");
    skin->backgroundSprite = Flat(Palette::Deep, Palette::Night, name + "Background");
    skin->cellBackgroundColor = Palette::Paper;
    skin->cellBackgroundColorAlt = {0.90f, 0.89f, 0.84f, 1};
    skin->bonusSectionBackgroundColor = {0.99f, 0.93f, 0.72f, 1};
    skin->cellOverlayColor = accent;
    skin->gutterFillColor = Palette::Gold;
    skin->circleFillColor = Palette::Go;
    skin->previewedBackgroundBorderColor = Palette::Sky;
    skin->submittedBackgroundColor = Palette::Paper;
    skin->opponentSubmittedBackgroundColor = {0.85f, 0.89f, 0.97f, 1};
    skin->opponentSubmittedAltBackgroundColor = {0.80f, 0.85f, 0.95f, 1};
    skin->rollButtonUnderlayColor = Palette::Gold;
    skin->playButtonUnderlayColor = Palette::Go;
    skin->turnSliderColor = Palette::Gold;
    skin->bonusTopLeftGradientColor = Palette::Gold;
    skin->bonusTopRightGradientColor = Palette::Gold;
    skin->bonusBottomLeftGradientColor = {0.95f, 0.55f, 0.15f, 1};
    skin->bonusBottonRightGradientColor = {0.95f, 0.55f, 0.15f, 1};
    // One icon per category Ones .. TwoPair: a small tile in the category's band of colour.
    static constexpr engine::Color Bands[]
        = {{0.36f, 0.62f, 0.95f, 1}, {0.95f, 0.60f, 0.25f, 1}, {0.55f, 0.80f, 0.35f, 1}, {0.85f, 0.40f, 0.75f, 1}};
    // Icons are appended in category order, so the index in categorySprites is the category
    // number.
    for (int category = 0; category < 16; ++category) {
        // Categories 0 to 5 take band 0, 6 to 10 band 1, 11 alone band 2 and 12 to 15 band 3.
        // Category 8, for example, fails the first test, passes the second and gets Bands[1].
        const auto band = Bands[category < 6 ? 0 : category < 11 ? 1 : category == 11 ? 2 : 3];
        skin->categorySprites.push_back(Flat(band, band, name + "CategoryIcon" + std::to_string(category)));
    }
    // Shares the icon of category 11 instead of making another sprite, so it has to come after the
    // loop.
    skin->fiveOfAKindSpritePem = skin->categorySprites[11];
    return skin;
}

} // namespace

void GameboardStaticSkins::Awake()
{
    // The empty deleter keeps the locator's pointer from deleting a component it does not own.
    CommonServiceFactory::Register<GameboardStaticSkins>(
        std::shared_ptr<GameboardStaticSkins>(this, [](GameboardStaticSkins*) {}));
    if (!_gameboardStaticSkins) {
        engine::Console::LogError("There are no skins!");
        return;
    }
    const auto& holders = *_gameboardStaticSkins;
    // Only the type is compared. A PvP holder with an empty skin is accepted and leaves the
    // default null.
    const auto pvp = std::find_if(holders.begin(), holders.end(),
        [](const GameboardSkinHolder& holder) { return holder.dataType == GameType::PvP; });
    if (pvp == holders.end()) {
        engine::Console::LogError("Default skin can't be null!");
        return;
    }
    // Init takes the skin out of the holder and does not keep the pointer into the list.
    Init(&*pvp);
}

void GameboardStaticSkins::OnDestroy()
{
    // The locator must not keep a component that is gone.
    if (CommonServiceFactory::GetServiceIfExists<GameboardStaticSkins>() == this)
        CommonServiceFactory::Unregister<GameboardStaticSkins>();
}

std::shared_ptr<GameboardSkinData> GameboardStaticSkins::GetDefaultSkinDataForType(GameType type) const
{
    if (!_gameboardStaticSkins) {
        engine::Console::LogError("There are no skins! " + ObjectAndParent(GetGameObject()));
        return nullptr;
    }
    const auto& holders = *_gameboardStaticSkins;
    // Holders without a skin are passed over, so a type listed with an empty skin is treated like
    // a type that is not listed.
    const auto of = std::find_if(holders.begin(), holders.end(),
        [type](const GameboardSkinHolder& holder) { return holder.skinData && holder.dataType == type; });
    // A null holder makes GetSkinData answer with the default, so the error below is reached only
    // when the type and the default both give nothing.
    if (auto skin = GetSkinData(of == holders.end() ? nullptr : &*of))
        return skin;
    engine::Console::LogError("There is no skin data assigned to " + GetGameObject().Name() + " for type "
        + std::string(wire::EnumToString(type)));
    const auto live = std::find_if(
        holders.begin(), holders.end(), [](const GameboardSkinHolder& holder) { return holder.skinData != nullptr; });
    // With no usable holder this asks for the default again, which is null by now, and the caller
    // gets null.
    return GetSkinData(live == holders.end() ? nullptr : &*live);
}

std::vector<GameboardStaticSkins::GameboardSkinHolder> BuildDefaultGameboardSkins()
{
    return {{GameType::PvP, CodeBuiltSkin("PvP", scenes::Palette::Sky)},
        {GameType::Tutorial, CodeBuiltSkin("Tutorial", scenes::Palette::Go)}};
}

} // namespace ruvo::ui
