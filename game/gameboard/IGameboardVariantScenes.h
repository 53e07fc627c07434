#pragma once

#include <string>

namespace ruvo {

class Gameboard;

// The scenes of the board variants that come in beside the dynamic board's screen (a score sheet and what plays
// over it), which the screens layer loads. A variant is named by its game's load-scene key ("LoadScene.Bingo",
// "LoadScene.Harvest", ...); a variant without scenes of its own is ready at once.
class IGameboardVariantScenes {
public:
    virtual ~IGameboardVariantScenes() = default;
    // Starts loading the variant's scenes (loading none that is loaded already).
    virtual void LoadScenes(const std::string& loadScene) = 0;
    // Every scene of the variant has loaded and its view models are ready for a board.
    virtual bool AreScenesReady(const std::string& loadScene) const = 0;
    // Hands the variant's score-sheet view model the board's score sheet and has it announce all its properties.
    virtual void InitializeScoreSheetViewModel(Gameboard& gameboard) = 0;
};

} // namespace ruvo
