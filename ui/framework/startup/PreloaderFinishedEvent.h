#pragma once

namespace ruvo::shell {

// The preloader (ui/shell/Preloader) has finished: the game is loaded and its first screen is up. Declared below
// the preloader because the audio manager (ui/widgets) waits for it too.
struct PreloaderFinishedEvent { };

} // namespace ruvo::shell
