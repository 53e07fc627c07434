/*
 * Gives the Stars board its pictures and colours, and builds the skin used when no Stars skin is
 * equipped. The getters are generated from two name lists and each asks StarsSkin anew, so a
 * change of equipped skin shows on the next read. StarsSkin tries the equipped skin first and then
 * the default registered for the Stars game type, which is the kind of entry BuildDefaultStarsSkin
 * produces. With neither, pictures are null and colours are opaque white.
 */
#include "features/boards/stars/StarsGameboardSkinViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/scenes/SceneParts.h"

#include <string>

namespace ruvo::ui {

void StarsGameboardSkinViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StarsGameboardSkinViewModel)))
        return;
    // The base type is named in the Define call below, so it is registered first if nobody has
    // done so.
    if (!registry.Find(typeid(GameboardSkinViewModel)))
        GameboardSkinViewModel::Register(registry);
    using VM = StarsGameboardSkinViewModel;
    auto type = registry.Define<VM, GameboardSkinViewModel>("StarsGameboardSkinViewModel");
    type.Creatable();
// One list entry yields both the property string and the getter bound to it. The same lists are
// expanded further down to define the getters, so a new name also needs a field of that name in
// StarsGameboardSkinData.
#define RUVO_STARS_SKIN_REGISTER(name) type.Property(#name, &VM::name);
    RUVO_STARS_SKIN_PICTURES(RUVO_STARS_SKIN_REGISTER)
    RUVO_STARS_SKIN_COLOURS(RUVO_STARS_SKIN_REGISTER)
#undef RUVO_STARS_SKIN_REGISTER
}

// The cast fails for an empty slot and for a skin of another kind, and both lead to the default.
// The result is null if the static skins service is absent or its Stars entry is not a
// StarsGameboardSkinData.
std::shared_ptr<StarsGameboardSkinData> StarsGameboardSkinViewModel::StarsSkin() const
{
    if (auto equipped = std::dynamic_pointer_cast<StarsGameboardSkinData>(EquippedSkin()))
        return equipped;
    const auto* skins = CommonServiceFactory::GetServiceIfExists<GameboardStaticSkins>();
    return skins ? std::dynamic_pointer_cast<StarsGameboardSkinData>(skins->GetDefaultSkinDataForType(GameType::Stars))
                 : nullptr;
}

// Holds the skin in a local shared pointer, so it stays alive while the field is copied out.
#define RUVO_STARS_SKIN_PICTURE_DEFINE(name)                                                                           \
    SkinSprite StarsGameboardSkinViewModel::name() const                                                               \
    {                                                                                                                  \
        const auto skin = StarsSkin();                                                                                 \
        return skin ? skin->name : nullptr;                                                                            \
    }
#define RUVO_STARS_SKIN_COLOUR_DEFINE(name)                                                                            \
    engine::Color StarsGameboardSkinViewModel::name() const                                                            \
    {                                                                                                                  \
        const auto skin = StarsSkin();                                                                                 \
        return skin ? skin->name : engine::Color {1, 1, 1, 1};                                                         \
    }
RUVO_STARS_SKIN_PICTURES(RUVO_STARS_SKIN_PICTURE_DEFINE)
RUVO_STARS_SKIN_COLOURS(RUVO_STARS_SKIN_COLOUR_DEFINE)
#undef RUVO_STARS_SKIN_PICTURE_DEFINE
#undef RUVO_STARS_SKIN_COLOUR_DEFINE

GameboardStaticSkins::GameboardSkinHolder BuildDefaultStarsSkin()
{
    using scenes::GradientSprite;
    using scenes::Palette;
    auto skin = std::make_shared<StarsGameboardSkinData>();
    const engine::Color violet {0.30f, 0.16f, 0.52f, 1};
    const engine::Color plum {0.18f, 0.08f, 0.34f, 1};
    const engine::Color lilac {0.86f, 0.80f, 0.98f, 1};
    skin->StarsBG = GradientSprite(violet, plum, "StarsBG");
    // Shares the sprite made on the line before instead of building a second one, so StarsBG has
    // to be set first.
    skin->StarsBackgroundImage = skin->StarsBG;
    skin->StarsOuterFrame = GradientSprite(Palette::Gold, {0.85f, 0.55f, 0.10f, 1}, "StarsOuterFrame");
    skin->StarsCellBackground = GradientSprite(Palette::Paper, lilac, "StarsCellBackground");
    skin->StarsStarCellBG = GradientSprite(Palette::Gold, Palette::Gold, "StarsStarCellBG");
    skin->StarsZeroScoreBG = GradientSprite({0.55f, 0.52f, 0.62f, 1}, {0.45f, 0.42f, 0.52f, 1}, "StarsZeroScoreBG");
    skin->StarsPreviewScoreBG = GradientSprite(Palette::Go, {0.20f, 0.60f, 0.08f, 1}, "StarsPreviewScoreBG");
    skin->StarsTopAreaBG = GradientSprite(plum, violet, "StarsTopAreaBG");
    skin->StarsActionButton = GradientSprite(Palette::Sky, Palette::Deep, "StarsActionButton");
    skin->StarsLogo = GradientSprite(Palette::Gold, {0.95f, 0.55f, 0.15f, 1}, "StarsLogo");
    skin->ComboOverlayStripe = GradientSprite(violet, plum, "ComboOverlayStripe");
    skin->ComboOverlayStar = GradientSprite(Palette::Gold, Palette::Gold, "ComboOverlayStar");
    skin->StarsTipRow = GradientSprite(Palette::White, Palette::White, "StarsTipRow");
    skin->StarsCellBackgroundColor = Palette::White;
    skin->StarsPendingScoreTextColor = Palette::White;
    skin->StarsZeroScoreTextColor = Palette::White;
    skin->StarsNudgeTextColor = Palette::White;
    skin->StarsCostTextColor = Palette::White;
    skin->TurnComboTextColor = lilac;
    skin->TurnComboCountTextColor = Palette::Gold;
    skin->ComboTextLine1Color = Palette::Gold;
    skin->ComboTextLine2Color = Palette::White;
    skin->StarsTipRowCountColor = Palette::Ink;
    skin->StarsTipPointText = Palette::Ink;
    skin->OddRowBgColor = {0.93f, 0.90f, 0.99f, 1};
    skin->EvenRowBgColor = {0.80f, 0.74f, 0.95f, 1};
    skin->commodityKey = "StarsDefaultGameboard";
    // The category icons: a tile per category, the five-of-a-kind one in gold.
    for (int category = 0; category < 16; ++category) {
        // Categories 0 to 5 get the sky tile, 11 the gold one, and 6 to 10 and 12 to 15 the violet
        // one. They are pushed in order, so an icon's index in categorySprites is its category
        // number.
        const engine::Color band = category == 11 ? Palette::Gold : category < 6 ? Palette::Sky : violet;
        skin->categorySprites.push_back(GradientSprite(band, band, "StarsCategoryIcon" + std::to_string(category)));
    }
    // The holder pairs the skin with GameType::Stars, the same type StarsSkin asks for when it
    // falls back to the default.
    return {GameType::Stars, skin};
}

} // namespace ruvo::ui
