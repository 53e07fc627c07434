#pragma once

// The overlay for an additional five-of-a-kind: a "Keep Playing!" button that takes it out and an info button that
// opens the support article on the bonus. The end of the game (real or scripted) takes it out too. How it comes on
// screen is scene data. Main thread.

#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
class GameOverEvent;
}

namespace ruvo::ui {

struct TutorialGameOverEvent;

class FiveOfKindOverlayViewModel final : public ViewModel {
public:
    static constexpr const char* SupportArticleId = "168";

    static void Register(engine::TypeRegistry& registry);
    ~FiveOfKindOverlayViewModel() override { Unregister(); }

    std::string KeepPlayingText() const;
    void Dismiss();
    void InfoButton();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unregister();
    std::shared_ptr<GenericHandler<TutorialGameOverEvent>> _tutorialOver;
    std::shared_ptr<GenericHandler<GameOverEvent>> _gameOver;
};

} // namespace ruvo::ui
