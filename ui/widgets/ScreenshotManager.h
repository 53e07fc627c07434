#pragma once

// ScreenshotManager: freezes the picture on screen for screens that change it next (a chat over the screen behind
// it, a navigation's transition). TakeScreenshotOnEndOfFrame waits, on the framework host, until the current frame
// has been drawn, reads the screen from the world's render back end (IRenderBackend::ReadScreen, rows from the
// top), cuts it to the safe area (SafeAreaHelper::ScaledSafeArea, counted from the bottom of the screen) and hands
// the callback a new opaque picture of it, pivot at the centre. Nothing keeps the picture but the callback.
//
// A back end that keeps no pixels (the null one), or a world without a UI system, has no frame to read: the
// callback then receives none, with a warning. A registered singleton: the capture itself needs no instance.
// Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/media/JpegCodec.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::ui {

class ScreenshotManager final : public engine::Component {
public:
    using Callback = std::function<void(std::shared_ptr<uikit::Sprite>)>;

    // Starts the capture routine on the framework host and returns at once; without a callback the screen is still
    // read and the picture dropped.
    static void TakeScreenshotOnEndOfFrame(Callback callback);

    // The part of a frame (rows from the top) inside a pixel rectangle counted from the bottom, made opaque; the
    // rectangle is cut to the frame. None when nothing of it is inside.
    static std::optional<media::RgbaImage> CropToSafeArea(const media::RgbaImage& frame, uikit::Rect safeArea);

private:
    static engine::Routine Capture(Callback callback);
};

} // namespace ruvo::ui
