#pragma once

// The play controls' test world: the gameboard screen's fixture with the software render back end on a 375 x 667
// portrait screen (half the design), a canvas, and boards whose device player has the dice it needs.

#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui::testing_screen {

class PlayControlsFixture : public GameboardScreenFixture {
protected:
    PlayControlsFixture()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        Canvas = &scenes::AddScreenCanvas(World(), "PlayControlsCanvas", 0).GetGameObject();
        scenes::AddPanel(World(), *Canvas, "Background", scenes::Stretch(), scenes::Palette::Deep);
    }

    // A head-to-head board of the device player's turn with dice for every roll, made the current one.
    std::shared_ptr<DynamicGameboard> OpenBoard(
        GameType type = GameType::PvP, const std::function<void(GameDto&)>& edit = nullptr)
    {
        auto record = MakeGame(std::vector<std::int32_t>(40, 3));
        if (edit)
            edit(*record);
        auto game = std::make_shared<HeadToHeadGame>(record, type);
        game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
        auto board = std::make_shared<DynamicGameboard>(game, std::make_shared<DefaultRulesService>(), Submitter,
            std::make_shared<LocalRollService>(), true, nullptr);
        Service->Board = board;
        return board;
    }

    void StartDrawing()
    {
        Ui.emplace(World(), Backend);
        FrameInterval = std::chrono::milliseconds(250);
    }

    // Draws the next frame and compares it.
    void ExpectScreen(const std::string& name)
    {
        StepFrames(1);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);
    }

    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Drawing is slow under the sanitizers: only the screenshot tests draw, and they step few frames.
    std::optional<uikit::UiSystem> Ui;
    std::shared_ptr<FakeSubmitter> Submitter = std::make_shared<FakeSubmitter>();
    engine::GameObject* Canvas = nullptr;
};

} // namespace ruvo::ui::testing_screen
