/*
 * Answers and records, through one integer preference, whether a tip was seen.
 */
#include "features/onboarding/ContextualPromptsManager.h"

#include "platform/engine/Preferences.h"

namespace ruvo::ui {

bool ContextualPromptsManager::CheckForFirstDMSGame() const
{
    return _preferences.GetInt(DMSGameboardNUXComplete, 0) == 0;
}

void ContextualPromptsManager::SeenFirstDMSGamePopUp()
{
    // Writes only while the flag still reads 0, so repeated calls leave the preference untouched.
    if (_preferences.GetInt(DMSGameboardNUXComplete, 0) == 0)
        _preferences.SetInt(DMSGameboardNUXComplete, 1);
}

} // namespace ruvo::ui
