/*
 * Registers the component types the play controls need with a type registry, so that scenes and
 * bindings can use them by name. Several types are looked up first and skipped if they are already
 * present, which lets this run on a registry that another screen has partly filled.
 */
#include "features/gameboard/PlayControlsTypes.h"

#include "features/gameboard/CurrentPlayerMarker.h"
#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"
#include "features/gameboard/GameActionsDynamicViewModel.h"
#include "features/gameboard/GameActionsViewModel.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/PlayButtonScene.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "features/presentation/ScoreAnimationViewModel.h"
#include "features/presentation/TweeningIntOverRichText.h"

#include <typeinfo>

namespace ruvo::ui {

void RegisterPlayControlsTypes(engine::TypeRegistry& registry)
{
    TweeningIntOverRichText::Register(registry);
    PlayButtonLayout::Register(registry);
    // The check sits here for types whose registration should not be repeated;
    // PlayButtonLayout::Register above makes the same check itself.
    if (!registry.Find(typeid(PlayerActionsViewModel)))
        PlayerActionsViewModel::Register(registry);
    if (!registry.Find(typeid(GameboardSubmitToolViewModel)))
        GameboardSubmitToolViewModel::Register(registry);
    GameActionsDynamicViewModel::Register(registry);
    GameActionsViewModel::Register(registry);
    if (!registry.Find(typeid(CurrentPlayerMarker)))
        CurrentPlayerMarker::Register(registry);
    DevicePlayerScoreAnimationAdapter::Register(registry);
    if (!registry.Find(typeid(ScoreAnimationViewModel)))
        ScoreAnimationViewModel::Register(registry);
}

} // namespace ruvo::ui
