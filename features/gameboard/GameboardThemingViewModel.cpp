/*
 * Answers the bindings for a gameboard's header, cell backgrounds and turn slider. Several answers
 * are constants; the others are worked out on each read from the current board, the static images
 * cached by OnLoaded and the wagering assets. Before OnLoaded there is no built-in sprite to give,
 * so the header image is null.
 */
#include "features/gameboard/GameboardThemingViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/Gameboard.h"
#include "game/model/GameSummaryHelpers.h"
#include "ui/theming/StaticImages.h"

namespace ruvo::ui {

void GameboardThemingViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardThemingViewModel;
    registry.Define<VM, ViewModel>("GameboardThemingViewModel")
        .Creatable()
        .Method("OnLoaded", &VM::OnLoaded)
        .Property("HeaderBackground", &VM::HeaderBackground)
        .Property("ShowScoreCellBackground", &VM::ShowScoreCellBackground)
        .Property("ShowPlayerScoreCellBackground", &VM::ShowPlayerScoreCellBackground)
        .Property("ShowOpponentScoreCellBackground", &VM::ShowOpponentScoreCellBackground)
        .Property("ShowBonusCellBackground", &VM::ShowBonusCellBackground)
        .Property("ShowPlayerBonusCellBackground", &VM::ShowPlayerBonusCellBackground)
        .Property("ShowOpponentBonusCellBackground", &VM::ShowOpponentBonusCellBackground)
        .Property("WageringTurnSlider", &VM::WageringTurnSlider);
}

void GameboardThemingViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    _staticImages = &CommonServiceFactory::GetService<StaticImages>();
}

void GameboardThemingViewModel::OnWillTransitionIn()
{
    CommonGameboardViewModel::OnWillTransitionIn();
    // The getters keep no result, so raising everything lets the bindings read them against the
    // board now in play.
    RaiseAllPropertiesChanged();
}

std::shared_ptr<uikit::Sprite> GameboardThemingViewModel::HeaderBackground() const
{
    return _staticImages ? _staticImages->DefaultHeaderImage : nullptr;
}

bool GameboardThemingViewModel::ShowPlayerBonusCellBackground() const
{
    // False without a board or its data, so the getter can be read before a game is open.
    const auto board = Gameboard();
    return board && board->HasGameData() && board->GameData()->HasSoloWinConditionScore();
}

std::shared_ptr<uikit::Sprite> GameboardThemingViewModel::WageringTurnSlider() const
{
    auto fallback = _staticImages ? _staticImages->DefaultTurnSlider : nullptr;
    const auto board = Gameboard();
    auto* assets = CommonServiceFactory::GetServiceIfExists<IPvpWageringAssetsManager>();
    if (!board || !board->HasGameData() || board->GameType() != GameType::PvPWagering || !assets)
        return fallback;
    auto* self = const_cast<GameboardThemingViewModel*>(this);
    // The tier's sprite can come two ways: at once as the return value, or later through the
    // callback, which announces it. Until then the fallback shows. The weak pointer expires with
    // this object, so a late callback does not touch a destroyed self.
    auto tierSlider = assets->GetGameboardTurnSliders(board->GameData()->PvpWageringTier().value_or(""),
        [self, alive = std::weak_ptr<bool>(_alive)](std::shared_ptr<uikit::Sprite> sprite) {
            if (!alive.expired())
                self->RaisePropertyChanged("WageringTurnSlider", engine::Value::Boxed(std::move(sprite)));
        });
    return tierSlider ? tierSlider : fallback;
}

} // namespace ruvo::ui
