/*
 * Turns the drawn frame into a sprite in two stages: a coroutine that waits for the end of the
 * frame and reads the pixels back, and a crop that depends on nothing but its arguments. The crop
 * works in whole pixels and has to reconcile two vertical directions, since the area counts
 * upwards and the rows count downwards. A failure is logged and ends in an empty sprite pointer,
 * so the caller hears of it through the same callback as of a success.
 */
#include "ui/widgets/ScreenshotManager.h"

#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ScreenshotManager");
}

} // namespace

void ScreenshotManager::TakeScreenshotOnEndOfFrame(Callback callback)
{
    TandriApplication::Instance();
    TandriApplication::StartApplicationCoroutine(Capture(std::move(callback)), "ScreenshotManager.Capture");
}

std::optional<media::RgbaImage> ScreenshotManager::CropToSafeArea(const media::RgbaImage& frame, uikit::Rect safeArea)
{
    // Whole pixels: the area's corners rounded to the nearest pixel, then cut to the frame.
    const int left = std::max(0, static_cast<int>(std::lround(safeArea.X)));
    const int bottom = std::max(0, static_cast<int>(std::lround(safeArea.Y)));
    // The far edges are rounded as positions, not as sizes: X 10.4 with Width 20.4 gives left 10
    // and right 31, so 21 columns, where rounding the width alone would give 20.
    const int right = std::min(frame.width, static_cast<int>(std::lround(safeArea.X + safeArea.Width)));
    const int top = std::min(frame.height, static_cast<int>(std::lround(safeArea.Y + safeArea.Height)));
    // Has to come before the resize: a negative width or height cast to size_t would ask for a
    // huge buffer.
    if (right <= left || top <= bottom)
        return std::nullopt;
    media::RgbaImage picture;
    picture.width = right - left;
    picture.height = top - bottom;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    // The area is counted from the bottom of the screen, the frame's rows from the top.
    const int firstRow = frame.height - top;
    // With a frame 150 high and an area at Y 10 with Height 120, top is 130 and firstRow 20, so
    // rows 20 to 139 are copied.
    for (int row = 0; row < picture.height; ++row) {
        const auto* source = frame.pixels.data()
            + (static_cast<std::size_t>(firstRow + row) * static_cast<std::size_t>(frame.width)
                  + static_cast<std::size_t>(left))
                * 4;
        auto* target
            = picture.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width) * 4;
        std::copy(source, source + static_cast<std::size_t>(picture.width) * 4, target);
    }
    // A picture of the screen has no transparency.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        picture.pixels[alpha] = 255;
    return picture;
}

engine::Routine ScreenshotManager::Capture(Callback callback)
{
    co_await engine::WaitForEndOfFrame {};
    auto* world = engine::World::Current();
    auto* ui = world ? uikit::UiSystem::Find(*world) : nullptr;
    std::optional<media::RgbaImage> frame;
    if (ui)
        frame = ui->Backend().ReadScreen();
    std::shared_ptr<uikit::Sprite> sprite;
    // An empty frame is caught here, so that it is reported as a missing frame and not as a safe
    // area outside it.
    if (!frame || frame->width <= 0 || frame->height <= 0) {
        Log()->Warn("No drawn frame to capture: the render back end keeps no pixels");
    } else if (auto picture = CropToSafeArea(*frame, shell::SafeAreaHelper::ScaledSafeArea())) {
        // Read first, because picture is moved into the texture on the next line.
        const auto width = static_cast<float>(picture->width), height = static_cast<float>(picture->height);
        auto texture = std::make_shared<uikit::Texture2D>(std::move(*picture), "Screenshot");
        sprite = uikit::Sprite::Create(std::move(texture), {0, 0, width, height}, {0.5f, 0.5f}, 100, {}, "Screenshot");
    } else {
        Log()->Warn("The safe area lies outside the drawn frame: nothing to capture");
    }
    if (callback)
        callback(std::move(sprite));
}

} // namespace ruvo::ui
