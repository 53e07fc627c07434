#pragma once

// The tutorial board's screen, built in code in the 750 x 1334 design: the header with the player's name, score and
// the message box; the score sheet ("Grid") of 13 score cells "Cell0" to "Cell12" by category, each with a
// GameboardCellViewModelSpawner that the board makes the cell's view model with when the scene has loaded (the grid
// stays inactive until then), with the upper and lower sections and the upper-bonus area as highlight targets; the
// three shades; the dice ("Dice/Die1" to "Die5", each with its hold "Prompt" and "Arrow"); the footer with the roll,
// play and next buttons and the four button prompts; the talking character ("Character") with its speech bubble
// ("SpeechBubble/Text"); the footer message line; the speech-bubble anchors ("DialogAnchors"); the opponent-dice
// popup ("OpponentDice"); the cells' score tip ("ScoreTip"); the roll-and-play prompt ("Footer/RollPlayPrompt", an
// animator with the states "RollFull", "RollPlay" and "PlayFull"); the left-section bonus animation
// ("SectionBonusSteps": its "UPPER BONUS!" message shows for a second when a count reaches the bonus); and, on the
// screen itself, the sheet's theming, the
// upper-bonus tip and the speech bubble's character holder. Each overlay is switched by the board property of the same
// idea (ShowDie3Prompt, ShowUpperShade, ShowTutorialMessageGameboard ...). Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;
class TutorialOpponentDazuRollsViewModel;
class TutorialResumePopUpViewModel;
class RollPlayAnimationViewModel;

TutorialNewGameboardViewModelVeo& BuildTutorialBoardScreen(engine::World& world, engine::GameObject& parent);
// The same screen built on an object that exists (a scene's root, whose view model the scene loader finds).
TutorialNewGameboardViewModelVeo& BuildTutorialBoardContent(engine::World& world, engine::GameObject& screen);

// The templates beside the board: the score tip's bubble ("Bubble" with "Category", "Description", "Score",
// "Message", the "Submit" control and the two arrows) under the tip's object; the opponent-dice popup ("Banner" and
// "Die1" to "Die5"), whose view model is added on the given object; and the resume popup (its "Card" with the "Resume",
// "Restart" and "Exit" buttons), built on the root of its own lazy scene, which carries its view model.
void BuildTutorialScoreTipContent(engine::World& world, engine::GameObject& tip);
TutorialOpponentDazuRollsViewModel& BuildTutorialOpponentDicePopupContent(
    engine::World& world, engine::GameObject& popup);
TutorialResumePopUpViewModel& BuildTutorialResumePopUpContent(engine::World& world, engine::GameObject& root);
// The roll-and-play prompt on the given parent: its animator and view model.
RollPlayAnimationViewModel& BuildRollPlayPrompt(engine::World& world, engine::GameObject& parent, const char* name);

} // namespace ruvo::ui
