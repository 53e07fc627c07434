/*
 * Two macro lists name the pictures and the colours once, and both lists are expanded two times
 * here: into the fields of the skin struct and into the getter declarations of the view model. A
 * name added to a list therefore gains its field and its getter together, and the two spellings
 * cannot drift apart. The small helper macros are undefined right after use, while the lists stay
 * defined for whoever includes the header. The builder at the end hands over a default skin
 * already wrapped in the holder type of the static skins.
 */
#pragma once

// The pictures and colours of the Stars board, its tips panel and its combo overlay, from the gameboard skin: the
// equipped skin when it is made for Stars, else the default Stars skin of the screen's static skins. The scenes bind
// every property by its field's name, letter for letter (the authored misspellings included). Without either skin
// every picture is none and every colour opaque white. The board's elements find it among their parents. Main thread.

#include "features/gameboard/GameboardSkinData.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/GameboardStaticSkins.h"

#include <memory>

namespace ruvo::ui {

// The list takes a macro as its argument and applies it to one name after another: with the field
// macro as X, the entry X(StarsLogo) turns into "SkinSprite StarsLogo;". The lines are joined by
// their trailing backslashes, so an entry that loses its backslash ends the list early, and a line
// comment placed between entries would swallow the names after it. The last entry has no
// backslash.
#define RUVO_STARS_SKIN_PICTURES(X)                                                                                    \
    X(StarsHeader)                                                                                                     \
    X(StarsStamp)                                                                                                      \
    X(HeaderBackground)                                                                                                \
    X(LineMatchBackground)                                                                                             \
    X(ComboOverlayStar)                                                                                                \
    X(ComboOverlayStripe)                                                                                              \
    X(ComboOverlayGlowBlobs)                                                                                           \
    X(StarsOuterFrame)                                                                                                 \
    X(StarsBackgroundImage)                                                                                            \
    X(StarsInfoPopUpBG)                                                                                                \
    X(InfoPopUpBottomFrame)                                                                                            \
    X(StarsBlueCircle)                                                                                                 \
    X(StarsStarCellBG)                                                                                                 \
    X(StarsLogo)                                                                                                       \
    X(StarsBGDazuImage)                                                                                                \
    X(StarsBGGridPatterGrid)                                                                                           \
    X(StarsScoreBoard)                                                                                                 \
    X(StarsRimGlow)                                                                                                    \
    X(StarsEmptyLight)                                                                                                 \
    X(StarsOnLight)                                                                                                    \
    X(StarsShadowTop)                                                                                                  \
    X(StarsCellBackground)                                                                                             \
    X(StarsSubmittedScore)                                                                                             \
    X(StarsPreviewScoreBG)                                                                                             \
    X(StarsZeroScoreBG)                                                                                                \
    X(StarsZeroPendingScoreCircle)                                                                                     \
    X(StarsZeroXBG)                                                                                                    \
    X(StarsX)                                                                                                          \
    X(StarsBonusBanner)                                                                                                \
    X(StarsTopAreaBG)                                                                                                  \
    X(StarsActionButton)                                                                                               \
    X(StarsFreeX2Cost)                                                                                                 \
    X(StarsTipBackgound)                                                                                               \
    X(StarsTipComboExample1)                                                                                           \
    X(StarsTipComboExample2)                                                                                           \
    X(StarsTipComboExample3)                                                                                           \
    X(StarsTipBottomHal)                                                                                               \
    X(StarsHolidayBottom)                                                                                              \
    X(StarsTipLightTrimming)                                                                                           \
    X(StarsTipRow)                                                                                                     \
    X(ComboGlow)                                                                                                       \
    X(ComboFlash)                                                                                                      \
    X(ComboTextLine2)

// Pictures and colours expand into the same struct and the same class, so a name may stand in just
// one of the two lists; a duplicate does not compile. The list decides the type, not the ending of
// the name: StarsTipPointText is a colour although it does not end in Color. Do not derive a
// colour's name from its picture's either, since pairs differ in small ways, such as
// StarsZeroScoreBG beside StarsZeroSCoreBGColor or StarsTipBottomHal beside StarTipBottomHalColor.
#define RUVO_STARS_SKIN_COLOURS(X)                                                                                     \
    X(TurnComboTextColor)                                                                                              \
    X(TurnComboCountTextColor)                                                                                         \
    X(ComboOverlayStarburstColor)                                                                                      \
    X(StarsOuterFrameLightsColor)                                                                                      \
    X(InfoPopUpColor)                                                                                                  \
    X(StarsOuterFrameColor)                                                                                            \
    X(StarsBackgroundImageColor)                                                                                       \
    X(StarsBGDazuImageColor)                                                                                           \
    X(StarsBGGridPatternColor)                                                                                         \
    X(StarsInfoPopUpBottomFrameColor)                                                                                  \
    X(StarsInfoLightsColor)                                                                                            \
    X(StarsBGColor)                                                                                                    \
    X(StarsScoreBoardColor)                                                                                            \
    X(StarsHeaderBackgroundColor)                                                                                      \
    X(StarsRimGlowColor)                                                                                               \
    X(StarsLogoColor)                                                                                                  \
    X(StarsShadowTopColor)                                                                                             \
    X(StarsCellBackgroundColor)                                                                                        \
    X(StarsCellBGColor)                                                                                                \
    X(StarsStampColor)                                                                                                 \
    X(StarsPreviewScoreBGColor)                                                                                        \
    X(StarsPreviewScoreCircleColor)                                                                                    \
    X(StarsPendingScoreTextColor)                                                                                      \
    X(StarsZeroSCoreBGColor)                                                                                           \
    X(StarsZeroPendingScoreCircleColor)                                                                                \
    X(StarsZeroScoreTextColor)                                                                                         \
    X(StarsZeroXBGColor)                                                                                               \
    X(StarsXColor)                                                                                                     \
    X(StarsTopAreaBGColor)                                                                                             \
    X(StarsBlueCircleColor)                                                                                            \
    X(CellIconColor)                                                                                                   \
    X(CellIconTextColor)                                                                                               \
    X(StarsActionButtonColor)                                                                                          \
    X(StarsNudgeTextColor)                                                                                             \
    X(StarsFreeX2CostColor)                                                                                            \
    X(StarsCostTextColor)                                                                                              \
    X(StarsTipBackgroundColor)                                                                                         \
    X(StarsTipBGColor)                                                                                                 \
    X(StarsTipTitleColor)                                                                                              \
    X(StarsTipDescColor)                                                                                               \
    X(StarsTipComboExampleColor1)                                                                                      \
    X(StarsTipComboExampleColor2)                                                                                      \
    X(StarsTipComboExampleColor3)                                                                                      \
    X(StarTipBottomHalColor)                                                                                           \
    X(StarsTipRowCountColor)                                                                                           \
    X(StarsTipPointText)                                                                                               \
    X(ComboGlowBGColor)                                                                                                \
    X(ComboGlowDotColor)                                                                                               \
    X(ComboStripeColor)                                                                                                \
    X(ComboStarColor)                                                                                                  \
    X(ComboFlashColor)                                                                                                 \
    X(ComboTextLine1Color)                                                                                             \
    X(ComboTextLine2Color)                                                                                             \
    X(ComboTextLine3Color)

// A gameboard skin made for Stars: the fields above plus the background, the preview circle and the tip rows'
// colours, which no property exposes (the tip rows read the two colours themselves).
struct StarsGameboardSkinData final : GameboardSkinData {
// No initial value is given, so a picture the skin does not set keeps whatever SkinSprite's own
// default construction gives it.
#define RUVO_STARS_SKIN_PICTURE_FIELD(name) SkinSprite name;
// The four channels start at 1, which is opaque white, so a skin that leaves a colour out still
// has a defined, visible value there. The braces belong to the expansion: X(StarsXColor) becomes
// "engine::Color StarsXColor {1, 1, 1, 1};".
#define RUVO_STARS_SKIN_COLOUR_FIELD(name) engine::Color name {1, 1, 1, 1};
    // The fields are declared in list order, pictures before colours, followed by the ones written
    // by hand below. Moving a name within its list changes the order of construction and the
    // memory layout, but not the access by name. Put a field in a list when a scene must bind it,
    // and below the lists when just code reads it.
    RUVO_STARS_SKIN_PICTURES(RUVO_STARS_SKIN_PICTURE_FIELD)
    RUVO_STARS_SKIN_COLOURS(RUVO_STARS_SKIN_COLOUR_FIELD)
#undef RUVO_STARS_SKIN_PICTURE_FIELD
#undef RUVO_STARS_SKIN_COLOUR_FIELD
    SkinSprite StarsBG;
    // Kept out of the picture list, so the view model gets no getter for it, while
    // StarsPreviewScoreCircleColor is in the colour list and does get one. Moving this name into
    // the list would create a getter and make this line a duplicate, so the line would have to go.
    SkinSprite StarsPreviewScoreCircle;
    // Written by hand with the same opaque white start as the listed colours, so odd and even rows
    // look alike until a skin sets the two apart.
    engine::Color OddRowBgColor {1, 1, 1, 1};
    // A skin that sets one of the pair should set the other as well: they start equal, and one
    // left out stays white beside its partner.
    engine::Color EvenRowBgColor {1, 1, 1, 1};
};

// Adds to the general gameboard skin one read-only getter for each listed name. The getters return
// by value and are const, so assigning to a result does not alter the skin. A getter shares its
// name with a field of StarsGameboardSkinData; that is legal because the two live in different
// types, but it means the class could not also hold a data member of that name.
class StarsGameboardSkinViewModel final : public GameboardSkinViewModel {
public:
    // Static, since the registry has to know the type and its property names before a scene can
    // create an instance or bind to one.
    static void Register(engine::TypeRegistry& registry);

    // The way to the fields that have no getter: StarsBG, StarsPreviewScoreCircle and the two row
    // colours. Test the result before use, because with neither an equipped nor a default Stars
    // skin there is nothing to point to. The shared pointer keeps the skin data alive for as long
    // as the caller holds it, so keep it for the length of one read and ask again later if the
    // current skin is wanted.
    std::shared_ptr<StarsGameboardSkinData> StarsSkin() const;

// X(StarsLogo) becomes "SkinSprite StarsLogo() const;". This is a declaration and no more, so each
// name also needs a definition, and a name added to the list without one fails at link time once
// it is used.
#define RUVO_STARS_SKIN_PICTURE_GETTER(name) SkinSprite name() const;
// The colour counterpart of the macro above; the return type is the sole difference. A name moved
// from one list to the other changes the type of both its field and its getter, so whatever binds
// or reads it must expect the new type.
#define RUVO_STARS_SKIN_COLOUR_GETTER(name) engine::Color name() const;
    // These two expansions must use the same lists as the struct. A getter written by hand here
    // for a listed name would clash with the generated one.
    RUVO_STARS_SKIN_PICTURES(RUVO_STARS_SKIN_PICTURE_GETTER)
    RUVO_STARS_SKIN_COLOURS(RUVO_STARS_SKIN_COLOUR_GETTER)
#undef RUVO_STARS_SKIN_PICTURE_GETTER
#undef RUVO_STARS_SKIN_COLOUR_GETTER
};

// The default Stars skin, built in code in the game's palette, as a holder for the screen's static skins.
GameboardStaticSkins::GameboardSkinHolder BuildDefaultStarsSkin();

} // namespace ruvo::ui
