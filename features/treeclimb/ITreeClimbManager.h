#pragma once

// What the end-of-game screens ask of the tree-climb service beyond what the games manager asks of it: the
// current climb and its fixed points per outcome, its art, and the way back to its lobby. The tree-climb
// manager implements it and registers under this type and the games manager's; until it exists the screens
// ask for it as a seam and do without. Main thread.

#include "game/manager/GamesManagerCollaborators.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

// The climb that runs now: its key (games carry it as TreeClimbKey) and the points a game scores.
struct CurrentTreeClimbInfo {
    std::string Key;
    std::int32_t WinScore = 0;
    std::int32_t LossScore = 0;
    std::int32_t TieScore = 0;
};

class ITreeClimbManager : public ruvo::ITreeClimbManager {
public:
    static constexpr const char* HeaderImageName = "prizeClimbHeader.png";

    // None when no climb runs.
    virtual std::shared_ptr<const CurrentTreeClimbInfo> CurrentTreeClimb() const = 0;
    virtual std::shared_ptr<uikit::Sprite> CurrencyIconImage() const = 0;
    // The header image from the climb's downloadable content; the handler runs once (none when it failed).
    virtual void GetHeaderImage(const void* requester, std::function<void(std::shared_ptr<uikit::Sprite>)> handler) = 0;
    // Opens the climb's lobby (refreshing the climb first when none is loaded); the callback says whether the
    // lobby was pushed.
    virtual void OpenTreeClimbLobby(std::function<void(bool pushed)> pushSuccess) = 0;
};

} // namespace ruvo::ui
