#pragma once

// The in-game menu over the board: chat with the opponent, forfeit, favourite the opponent, practice mode, help, the
// event game's objective, a tournament's how-to-play video, the puzzle elements' explanations and score tips. It opens
// and closes through the bus only, so the menu button, this panel and the dimming backdrop never hold each other:
// GameboardMenuOpenedEvent opens it (whatever its tutorial flag); CloseGameBoardMenuEvent, the back key and most of its
// entries close it, and closing raises GameboardMenuClosedEvent. Every property is computed from the current board on
// each read (false without one). Each time the panel is enabled, score tips that are off are switched back on. Main
// thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class PuzzleGameLayout;
struct TournamentXGameModeDto;
} // namespace ruvo

namespace ruvo::ui {

enum class ScreenTrigger : std::int32_t;

class MenuViewModel : public CommonGameboardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~MenuViewModel() override { UnregisterHandlers(); }

    // --- Bound properties ---
    bool ShowMenu() const { return _showMenu; }
    bool IsChatAvailable() const;
    bool IsForfeitAvailable() const;
    bool IsFavoritingEnabled() const;
    bool IsFavorite() const;
    std::string FavoriteText() const;
    bool IsPracticeModeAvailable() const;
    bool HasFtueVideo() const;
    bool HasFtueSlides() const { return false; }
    bool HasObjective() const;
    bool HasIcePuzzle() const;
    bool HasFlyingMultiplierPuzzle() const;
    bool HasLoopingCategoryPuzzle() const;
    bool HasLoopingMultiplierPuzzle() const;
    bool HasMultiplierBubblePuzzle() const;
    bool AreScoreTipsEnabled() const;
    bool ShowScoreTipsOption() const { return false; }
    int UnreadMessages() const;

    // --- Entries ---
    void Chat();
    void Forfeit();
    void FavoritePalloClicked();
    void ShowHelp();
    void ShowFtueVideo();
    void ShowObjectivePopup();
    void ShowFtueSlides();
    void ShowFtuePuzzleIce();
    void ShowFtuePuzzleFlyingMultiplier();
    void ShowFtuePuzzleLoopingCategory();
    void ShowFtuePuzzleLoopingMultiplier();
    void ShowFtuePuzzleMultiplierBubble();
    void ToggleScoreTips();
    void GoToPracticeMode();
    void Dismiss();

    // Only https addresses of the server's header art and videos are loaded; anything else counts as none.
    static bool IsSecureAddress(const std::string& url);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Open();
    void UnregisterHandlers();
    void ReannounceUnreadMessagesNextFrame();
    void ShowPuzzleSlides(ScreenTrigger trigger);
    std::shared_ptr<TournamentXGameModeDto> TournamentGameMode() const;
    const PuzzleGameLayout* PuzzleLayout() const;
    void ShowVideoPopup(const std::string& title, const std::string& message, const std::string& url,
        const std::string& headerArt, const std::string& actionLabel);

    bool _showMenu = false;
    engine::Coroutine _unreadRoutine;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
