#pragma once

// The in-game celebrations and prompts over the board: the five-of-a-kind celebration (first or extra), the
// triple-replay and fresh-start announcements, the help drop-down and the contextual prompts. It turns the
// gameboard's events into named triggers that its scene plays and holds the dialog of the current prompt. A
// celebration waits the scene's base delay plus the extra delay a bonus roll asked for (which then goes back to 0);
// it runs on the framework host, so it survives the popups being hidden. Lives in a scene the domain-event scene
// loader loads on the first of its events; registered in the service locator while it lives. Main thread only.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

struct DialogDto;
struct GameboardContextualPromptEvent;

// The state a gameplay change announces (GameplayStateChangedEvent).
enum class ActionState : int { PlayFull = 0, TripleReplay = 1, BuyWatch = 2, BuyFull = 3, BonusRoll = 4, RollFull = 5 };

class GameplayPopupsViewModel : public ViewModel {
public:
    // Scene setting: the base delay of a celebration, seconds.
    float _quintaraDelaySeconds = 1.0f;

    bool IsFirstFiveOfKind() const { return _isFirstFiveOfKind; }
    std::string FiveOfKindBonusText() const;
    // Never while the screen is forced to landscape.
    bool IsModalActive() const;
    const std::shared_ptr<ui::DialogDto>& GetDialogDto() const { return _dialogDto; }
    float NextQuintaraAnimationDelay() const { return _nextQuintaraAnimationDelay; }

    void ShowTripleReplay();
    void ShowFiveOfAKind(bool isFirst);
    engine::Routine ShowFiveOfAKindDelayed(bool isFirst);
    void ShowHelpView();
    void ShowContextualPrompt(const GameboardContextualPromptEvent& prompt);
    void ShowFreshStart();
    void SkipQuintaraAnimation();
    void ShowScoreTipsHighlight();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetModalActive(bool active);
    void StartCelebration(bool isFirst);

    bool _isFirstFiveOfKind = false;
    bool _isModalActive = false;
    float _nextQuintaraAnimationDelay = 0;
    std::shared_ptr<ui::DialogDto> _dialogDto;
    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
