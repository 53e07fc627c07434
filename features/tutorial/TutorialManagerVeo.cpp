#include "features/tutorial/TutorialManagerVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Preferences.h"
#include "ui/shell/SceneLoader.h"

namespace ruvo::ui {

TutorialManagerVeo::TutorialManagerVeo(engine::Preferences& preferences, ShowUsernameStep showUsernameStep)
    : _preferences(preferences)
    , _showUsernameStep(std::move(showUsernameStep))
{ }

TutorialPhase TutorialManagerVeo::CurrentTutorialPhase() const
{
    const int stored = _preferences.GetInt(PhasePreferenceKey, 0);
    switch (stored) {
    case static_cast<int>(TutorialPhase::ScriptedGame):
    case static_cast<int>(TutorialPhase::EnterUserName):
    case static_cast<int>(TutorialPhase::Finished):
        return static_cast<TutorialPhase>(stored);
    default:
        return TutorialPhase::NotStarted;
    }
}

void TutorialManagerVeo::SetCurrentTutorialPhase(TutorialPhase phase)
{
    _preferences.SetInt(PhasePreferenceKey, static_cast<int>(phase));
}

void TutorialManagerVeo::ShowTutorial(TutorialVersion, bool, std::function<void()> onLoaded, bool)
{
    LogManager::Instance()
        .GetLogger("TutorialManagerVeo")
        ->Warn("The scripted first game is not built: going on to the user name");
    SetCurrentTutorialPhase(TutorialPhase::EnterUserName);
    // The scripted game's intro would let the feature-driven scene loads go once it had played; it does not play.
    if (auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>())
        loader->DelayHandleFeaturesChangedSceneLoad = false;
    if (onLoaded)
        onLoaded();
    if (_showUsernameStep)
        _showUsernameStep();
}

} // namespace ruvo::ui
