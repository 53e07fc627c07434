#pragma once

// The gameboard screen's small theming: which score-cell backgrounds show, the header image and the turn slider (the
// wagering tier's slider in a wagering game, once the wagering assets have it; the built-in one otherwise). Every
// property is announced again each time the screen is about to transition in. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"

#include <memory>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class StaticImages;

// Which score-cell backgrounds a board shows; the tutorial board's theming answers it too.
class IGameboardTheming {
public:
    virtual ~IGameboardTheming() = default;
    virtual bool ShowScoreCellBackground() const = 0;
    virtual bool ShowPlayerScoreCellBackground() const = 0;
    virtual bool ShowOpponentScoreCellBackground() const = 0;
    virtual bool ShowBonusCellBackground() const = 0;
    virtual bool ShowPlayerBonusCellBackground() const = 0;
    virtual bool ShowOpponentBonusCellBackground() const = 0;
};

class GameboardThemingViewModel : public CommonGameboardViewModel, public IGameboardTheming {
public:
    ~GameboardThemingViewModel() override { *_alive = false; }
    static void Register(engine::TypeRegistry& registry);

    std::shared_ptr<uikit::Sprite> HeaderBackground() const;
    bool ShowScoreCellBackground() const override { return true; }
    bool ShowPlayerScoreCellBackground() const override { return false; }
    bool ShowOpponentScoreCellBackground() const override { return true; }
    bool ShowBonusCellBackground() const override { return true; }
    bool ShowPlayerBonusCellBackground() const override;
    bool ShowOpponentBonusCellBackground() const override { return true; }
    std::shared_ptr<uikit::Sprite> WageringTurnSlider() const;

    void OnLoaded() override;
    void OnWillTransitionIn() override;

private:
    StaticImages* _staticImages = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
