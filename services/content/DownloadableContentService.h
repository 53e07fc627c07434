#pragma once

// DownloadableContentService: the supplier of content that is not built into the application (files the
// server lists in a content manifest, downloaded and unpacked into the "DownloadableContent" folder of the
// application data folder). Start-up sets the class-wide flags from its configuration, then makes one
// instance on the services' routine host and registers it in the service locator.
//
// Made so far: the construction (content folder, flags, and the start-up routine that takes the frozen
// and offline-fallback item lists of the services). The manifest and the item files come with the
// content delivery itself. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class DownloadableContentService {
public:
    static constexpr std::string_view ContentFolderName = "DownloadableContent";

    static inline bool PurgeDlcOnClientUpdates = true;
    static inline bool RequireLoginForDlc = false;
    static inline bool ExtractDlcOnMainThread = false;

    // Creates the content folder when missing (private to the user); with PurgeDlcOnClientUpdates forces
    // main-thread extraction; starts the start-up routine on the host (at once without one).
    explicit DownloadableContentService(engine::Handle<engine::Component> routineRunner);

    // Items served from the read-only asset folder and never downloaded, and those served from it when
    // their download fails; taken from the services when the start-up routine runs.
    const std::vector<std::string>& FrozenItems() const { return _frozenItems; }
    const std::vector<std::string>& OfflineFallbackItems() const { return _offlineFallbackItems; }

    bool IsContentObfuscated = true;

    static std::string ContentRoot();

private:
    engine::Routine StartUp();

    engine::Handle<engine::Component> _routineRunner;
    std::vector<std::string> _frozenItems;
    std::vector<std::string> _initialFrozenItems;
    std::vector<std::string> _offlineFallbackItems;
};

} // namespace ruvo
