/*
 * Describes a skin as one record whose members come mostly from a single macro list. The list
 * takes the name of another macro, X, and applies it entry by entry: here it is expanded into data
 * members, and the view model expands the same list into getter declarations, getter bodies and
 * property registrations. An entry added to the list therefore reaches those four places together,
 * while a member written by hand in the struct needs its getter and its registration written by
 * hand too. The record has no logic of its own; it is filled from outside and then passed around
 * by shared pointer, so a change to it is seen by whoever holds it.
 */
#pragma once

// The whole look of a gameboard screen: fonts, text materials and colours of every text, the sprites of the header,
// grid, cells, buttons and dice holder, the category icons and the object templates the board places behind and
// above its cells. One record per skin; the default skins of each game type are built in code
// (GameboardStaticSkins), the skins of vanity gameboards come with their downloadable content. A missing reference
// is an empty pointer (or a handle whose object is gone). The fields keep their authored names; the list below is
// the one place that names them, so the skin view model exposes exactly these.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

using SkinFont = std::shared_ptr<uikit::Font>;
using SkinMaterial = std::shared_ptr<uikit::Material>;
using SkinSprite = std::shared_ptr<uikit::Sprite>;
using SkinTexture = std::shared_ptr<uikit::Texture2D>;
using SkinTemplate = engine::Handle<engine::GameObject>;
using SkinDrawMode = uikit::Image::Type;

// Every field exposed one to one as a property: X(type, field, property name). The lists, the header divider, the
// bonus gradient and the five-of-a-kind sprites are declared apart, as the view model treats them apart.
#define RUVO_SKIN_TEXT_STYLE(X, style, Style)                                                                          \
    X(SkinFont, style##FontAsset, Style##FontAsset)                                                                    \
    X(SkinMaterial, style##Material, Style##Material)
// RUVO_SKIN_TEXT_STYLE adds two entries by pasting names: with rollButtonText it yields
// rollButtonTextFontAsset and rollButtonTextMaterial, so a text search for such a full name finds
// its uses but not its declaration. Colours are entries of their own. A type must not contain a
// comma, which would split the macro arguments, and it must be default constructible and copyable,
// because the getters return by value and build a fallback. Keep // comments out of the list: the
// backslash at the line end would pull the following entries into the comment.
#define RUVO_GAMEBOARD_SKIN_FIELDS(X)                                                                                  \
    RUVO_SKIN_TEXT_STYLE(X, headerOpponentText, HeaderOpponentText)                                                    \
    X(engine::Color, headerOpponentTextColor, HeaderOpponentTextColor)                                                 \
    RUVO_SKIN_TEXT_STYLE(X, headerPlayerText, HeaderPlayerText)                                                        \
    X(engine::Color, headerPlayerTextColor, HeaderPlayerTextColor)                                                     \
    RUVO_SKIN_TEXT_STYLE(X, headerDividerText, HeaderDividerText)                                                      \
    X(engine::Color, headerDividerTextColor, HeaderDividerTextColor)                                                   \
    RUVO_SKIN_TEXT_STYLE(X, categoryText, CategoryText)                                                                \
    X(engine::Color, categoryTextColor, CategoryTextColor)                                                             \
    RUVO_SKIN_TEXT_STYLE(X, submittedText, SubmittedText)                                                              \
    X(engine::Color, SubmittedTextColor, SubmittedTextColor)                                                           \
    RUVO_SKIN_TEXT_STYLE(X, previewText, PreviewText)                                                                  \
    X(engine::Color, previewTextColor, PreviewTextColor)                                                               \
    RUVO_SKIN_TEXT_STYLE(X, opponentSubmittedText, OpponentSubmittedText)                                              \
    X(engine::Color, opponentSubmittedTextColor, OpponentSubmittedTextColor)                                           \
    RUVO_SKIN_TEXT_STYLE(X, sectionText, SectionText)                                                                  \
    X(engine::Color, sectionTextColor, SectionTextColor)                                                               \
    RUVO_SKIN_TEXT_STYLE(X, bonusText, BonusText)                                                                      \
    X(engine::Color, bonusTextColor, BonusTextColor)                                                                   \
    RUVO_SKIN_TEXT_STYLE(X, circleProgressText, CircleProgressText)                                                    \
    X(engine::Color, circleProgressTextColor, CircleProgressTextColor)                                                 \
    RUVO_SKIN_TEXT_STYLE(X, cellDescription, CellDescription)                                                          \
    X(engine::Color, cellDescriptionColor, CellDescriptionColor)                                                       \
    RUVO_SKIN_TEXT_STYLE(X, rollButtonText, RollButtonText)                                                            \
    X(engine::Color, rollButtonTextColor, RollButtonTextColor)                                                         \
    RUVO_SKIN_TEXT_STYLE(X, playButtonText, PlayButtonText)                                                            \
    X(engine::Color, playButtonTextColor, PlayButtonTextColor)                                                         \
    X(SkinFont, bonus35TextFontAsset, Bonus35TextFontAsset)                                                            \
    X(SkinMaterial, bonus35TextMaterial, Bonus35TextMaterial)                                                          \
    X(SkinSprite, turnSliderSprite, TurnSliderSprite)                                                                  \
    X(engine::Color, turnSliderColor, TurnSliderColor)                                                                 \
    X(SkinSprite, turnSliderBackingSprite, TurnSliderBackingSprite)                                                    \
    X(engine::Color, turnSliderBackingColor, TurnSliderBackingColor)                                                   \
    X(engine::Color, headerBackgroundColor, HeaderBackgroundColor)                                                     \
    X(SkinSprite, headerBackgroundSprite, HeaderBackgroundSprite)                                                      \
    X(engine::Color, headerDividerColor, HeaderDividerColor)                                                           \
    X(SkinSprite, backButtonSprite, BackButtonSprite)                                                                  \
    X(SkinSprite, menuButtonSprite, MenuButtonSprite)                                                                  \
    X(SkinSprite, opponentSectionBackgroundSprite, OpponentSectionBackgroundSprite)                                    \
    X(engine::Color, opponentSectionBackgroundColor, OpponentSectionBackgroundColor)                                   \
    X(SkinSprite, backgroundSprite, BackgroundSprite)                                                                  \
    X(SkinDrawMode, backgroundSpriteType, BackgroundSpriteType)                                                        \
    X(SkinSprite, backgroundOverlaySprite, BackgroundOverlaySprite)                                                    \
    X(SkinDrawMode, backgroundOverlaySpriteType, BackgroundOverlaySpriteType)                                          \
    X(SkinSprite, dieHolderSprite, DieHolderSprite)                                                                    \
    X(SkinSprite, buttonBackgroundHoleSprite, ButtonBackgroundHoleSprite)                                              \
    X(SkinSprite, rollSectionBackground, RollSectionBackground)                                                        \
    X(SkinSprite, borderImage, BorderImage)                                                                            \
    X(SkinDrawMode, borderImageType, BorderImageType)                                                                  \
    X(SkinSprite, cellsBackgroundOverlaySprite, CellsBackgroundOverlaySprite)                                          \
    X(SkinSprite, gridDividerSprite, GridDividerSprite)                                                                \
    X(SkinSprite, cellBackgroundSprite, CellBackgroundSprite)                                                          \
    X(SkinSprite, cellBackgroundSpriteAlt, CellBackgroundSpriteAlt)                                                    \
    X(engine::Color, cellBackgroundColor, CellBackgroundColor)                                                         \
    X(engine::Color, cellBackgroundColorAlt, CellBackgroundColorAlt)                                                   \
    X(engine::Color, bonusSectionBackgroundColor, BonusSectionBackgroundColor)                                         \
    X(SkinSprite, upperLeftCornerSprite, UpperLeftCornerSprite)                                                        \
    X(SkinSprite, upperRightCornerSprite, UpperRightCornerSprite)                                                      \
    X(SkinSprite, lowerLeftCornerSprite, LowerLeftCornerSprite)                                                        \
    X(SkinSprite, lowerRightCornerSprite, LowerRightCornerSprite)                                                      \
    X(SkinSprite, emptyCellSprite, EmptyCellSprite)                                                                    \
    X(SkinSprite, middleOverlaySprite, MiddleOverlaySprite)                                                            \
    X(SkinSprite, lowerLeftCornerOverlaySprite, LowerLeftCornerOverlaySprite)                                          \
    X(engine::Color, cellOverlayColor, CellOverlayColor)                                                               \
    X(bool, showSpinningAnimation, ShowSpinningAnimation)                                                              \
    X(SkinSprite, pipSprite, PipSprite)                                                                                \
    X(SkinSprite, gutterSprite, GutterSprite)                                                                          \
    X(engine::Color, gutterFillColor, GutterFillColor)                                                                 \
    X(SkinSprite, categoryBackgroundSprite, CategoryBackgroundSprite)                                                  \
    X(SkinSprite, unpressedButtonTopSprite, UnpressedButtonTopSprite)                                                  \
    X(SkinSprite, unpressedButtonBottomSprite, UnpressedButtonBottomSprite)                                            \
    X(SkinSprite, previewedButtonSprite, PreviewedButtonSprite)                                                        \
    X(SkinSprite, previewedBackgroundBorderSprite, PreviewedBackgroundBorderSprite)                                    \
    X(engine::Color, previewedBackgroundBorderColor, PreviewedBackgroundBorderColor)                                   \
    X(SkinSprite, glowFXMainSprite, GlowFXMainSprite)                                                                  \
    X(engine::Color, glowFXMainColor, GlowFXMainColor)                                                                 \
    X(SkinSprite, glowFXSubSprite, GlowFXSubSprite)                                                                    \
    X(engine::Color, glowFXSubColor, GlowFXSubColor)                                                                   \
    X(SkinSprite, glowFXOuterSprite, GlowFXOuterSprite)                                                                \
    X(engine::Color, glowFXOuterColor, GlowFXOuterColor)                                                               \
    X(SkinSprite, submittedBorderSprite, SubmittedBorderSprite)                                                        \
    X(engine::Color, submittedBorderColor, SubmittedBorderColor)                                                       \
    X(SkinSprite, submittedBackgroundSprite, SubmittedBackgroundSprite)                                                \
    X(engine::Color, submittedBackgroundColor, SubmittedBackgroundColor)                                               \
    X(SkinSprite, opponentSubmittedBackgroundSprite, OpponentSubmittedBackgroundSprite)                                \
    X(engine::Color, opponentSubmittedBackgroundColor, OpponentSubmittedBackgroundColor)                               \
    X(SkinSprite, opponentSubmittedAltBackgroundSprite, OpponentSubmittedAltBackgroundSprite)                          \
    X(engine::Color, opponentSubmittedAltBackgroundColor, OpponentSubmittedAltBackgroundColor)                         \
    X(SkinSprite, bonusSectionAboveTextureOverlay, BonusSectionAboveTextureOverlay)                                    \
    X(SkinSprite, dashedBackgroundSprite, DashedBackgroundSprite)                                                      \
    X(SkinSprite, infoIcon, InfoIcon)                                                                                  \
    X(SkinSprite, circleSprite, CircleSprite)                                                                          \
    X(engine::Color, circleFillColor, CircleFillColor)                                                                 \
    X(SkinTexture, cellSubmittedTexture, CellSubmittedTexture)                                                         \
    X(SkinSprite, rollButtonSprite, RollButtonSprite)                                                                  \
    X(engine::Color, rollButtonUnderlayColor, RollButtonUnderlayColor)                                                 \
    X(SkinSprite, rollButtonPip1, RollButtonPip1)                                                                      \
    X(SkinSprite, rollButtonPip2, RollButtonPip2)                                                                      \
    X(SkinSprite, rollButtonPip3, RollButtonPip3)                                                                      \
    X(SkinSprite, rollButtonPipShadow, RollButtonPipShadow)                                                            \
    X(SkinSprite, playButtonSprite, PlayButtonSprite)                                                                  \
    X(engine::Color, playButtonUnderlayColor, PlayButtonUnderlayColor)                                                 \
    X(SkinTemplate, BackgroundLayer, BackgroundLayer)                                                                  \
    X(SkinTemplate, DecorationLayer, DecorationLayer)                                                                  \
    X(SkinTemplate, AnimationLayer, AnimationLayer)                                                                    \
    X(SkinTemplate, CellBackgroundAnimationLayer, CellBackgroundAnimationLayer)                                        \
    X(SkinTemplate, CellCategoryAnimationLayer, CellCategoryAnimationLayer)                                            \
    X(SkinTemplate, CellScoreAnimationLayer, CellScoreAnimationLayer)                                                  \
    X(SkinSprite, overlayTabSprite, OverlayTabSprite)                                                                  \
    X(SkinSprite, overlayTabPanelSprite, OverlayTabPanelSprite)                                                        \
    X(SkinSprite, overlayTabPanelCentreSprite, OverlayTabPanelCentreSprite)                                            \
    X(SkinFont, overlayTabPanelTextFontAsset, OverlayTabPanelTextFontAsset)                                            \
    X(SkinMaterial, overlayTabPanelTextMaterial, OverlayTabPanelTextMaterial)

// Instances are shared, not copied, when a skin is equipped: the view model keeps the very pointer
// it was given and may overwrite entry 11 of categorySprites in it, so another holder of the same
// record sees the replaced icon. Code that needs an untouched skin has to copy the record first; a
// copy gets its own lists and key but still shares the fonts, materials and sprites. The view
// model tells skins apart by commodityKey alone, so two records with equal keys, including two
// empty ones, count as the same skin when it decides whether to announce a change.
struct GameboardSkinData {
    // Allows a type derived from this one to be deleted through a pointer to the base. Two side
    // effects matter: the struct is no aggregate, so a record is created first and then filled
    // field by field, and the declared destructor suppresses the implicit move operations, so
    // std::move on a record still copies its string and lists.
    virtual ~GameboardSkinData() = default;

    // The vanity gameboard's commodity key: the skin's identity when it is equipped.
    std::string commodityKey;
    // Starts empty and has no fixed length. It stays out of the field list because its getter has
    // to tell two cases apart: without a skin it returns no value at all, while a skin that leaves
    // this list unset returns a list with zero entries. The macro getter, which falls back to a
    // default-built value, would give the same empty list for both.
    std::vector<engine::Color> letterboxColors;
// The braces give the members a defined start value. Without them showSpinningAnimation and the
// draw modes would hold indeterminate values in a record that leaves them unset. For example, the
// entry X(bool, showSpinningAnimation, ShowSpinningAnimation) becomes "bool showSpinningAnimation
// {};", which is false, and a SkinSprite entry becomes a null pointer. The third argument is not
// used here; it names the getter in the view model.
#define RUVO_SKIN_DECLARE_FIELD(type, field, property) type field {};
    // Expands the list into members, in list order, between letterboxColors and
    // floatingTextGradient. Only the second argument becomes a name in this struct, so an entry
    // may use the same word for field and property, as SubmittedTextColor and BackgroundLayer do:
    // the field belongs to this struct and the getter to the view model, and the two never meet in
    // one scope. The helper macro is dropped right after its use, but the list macro has to stay
    // defined, since the view model's header and source expand it again.
    RUVO_GAMEBOARD_SKIN_FIELDS(RUVO_SKIN_DECLARE_FIELD)
#undef RUVO_SKIN_DECLARE_FIELD
    std::vector<engine::Color> floatingTextGradient {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    // Reaches bindings as HeaderDividerSprite, so the property name is not simply the field name
    // with a capital letter. That is a different value from headerDividerColor and from the
    // headerDividerText entries, which come from the list. Null when the skin sets none, and the
    // getter also returns null without a skin.
    SkinSprite headerDivider;
    // One icon per score category, indexed by the category's value (11 is the five-of-a-kind category).
    std::vector<SkinSprite> categorySprites;
    // The five-of-a-kind icon of the Veo and the Pem theme.
    SkinSprite fiveOfAKindSpriteVeo;
    // Neither theme icon is a property of its own. On an equip with a changed key the view model
    // copies the one for the current theme over categorySprites[11], and bindings read it from
    // there through FiveOfAKindSprite. A null icon leaves entry 11 as the skin supplied it, and so
    // does a list with fewer than twelve entries. Setting this field on a skin that is already
    // equipped changes nothing on screen by itself, since the copy is made only during such an
    // equip.
    SkinSprite fiveOfAKindSpritePem;
    // The four corner colours are kept as separate fields but leave the view model as one list,
    // BonusGradientColor, in the order in which they are declared here: this one is entry 0.
    // Without a skin that property has no value, so a consumer must check it before indexing.
    engine::Color bonusTopLeftGradientColor {};
    // Entry 1 of BonusGradientColor, which completes the top row.
    engine::Color bonusTopRightGradientColor {};
    // Entry 2. The list runs row by row, not around the rectangle, so the bottom row starts again
    // at the left; a consumer that walks the corners clockwise has to swap entries 2 and 3.
    engine::Color bonusBottomLeftGradientColor {};
    // Entry 3, the last one. BonusGradientColor refers to the field by exactly this spelling, so
    // the two have to change together.
    engine::Color bonusBottonRightGradientColor {};
};

} // namespace ruvo::ui
