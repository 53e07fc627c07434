/*
 * Prepares the process-wide services the tray depends on and takes them down again after each
 * test. A test equips a vanity die if it wants one, opens a board, builds the tray, and then reads
 * the outcome from Tray, Assets and Raised. The board and the die come before BuildTray because
 * the tray loads its skin and state while it is being built and loaded.
 */
#pragma once

// The device tray's test world: the gameboard screen's world with the tray built in code on a canvas, a board of a
// known dice queue, a commodity asset manager that answers at once (or holds its answers), and a journal of the
// triggers the tray raises.

#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "features/presentation/DazuSkin.h"
#include "features/presentation/DazuTrayScene.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/vanity/VanityItemManager.h"
#include "game/rules/AbstractRollService.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/OrvantaServices.h"
#include "services/economy/BaseCommodityManifest.h"
#include "services/economy/CommodityService.h"
#include "services/economy/CommodityServiceRegistry.h"
#include "ui/framework/startup/CameraManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::presentationtest {

using namespace testing_gameboard;

// Answers skin requests from memory and keeps a record of them, handlers included, so a test that
// holds the answers can deliver them later in an order of its choice.
class FakeCommodityAssets final : public ICommodityAssetManager {
public:
    struct Request {
        std::string Skin;
        DazuSkinHandler Handler;
    };
    void GetDazuSkinTexture(const std::string& skin, bool /*opponentDazu*/, DazuSkinHandler handler) override
    {
        // Recorded before the answer, because the handler runs inside this call and may itself ask
        // for another skin.
        Requests.push_back({skin, handler});
        if (!HoldAnswers && handler)
            handler(Answer ? Answer(skin) : DazuSkin::GetDefault());
    }
    // When left empty, the default skin is the answer. A function set here may also return null,
    // which reaches the handler as it is.
    std::function<std::shared_ptr<DazuSkin>(const std::string&)> Answer;
    bool HoldAnswers = false;
    std::vector<Request> Requests;
};

struct RaisedTrigger {
    std::string Tag;
    engine::Value Data;
};

// Keeps triggers and property names in the order they were raised, repeats included; messages to
// child view models are dropped.
class TriggerJournal final : public IViewModelListener {
public:
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& bindingTag, const engine::Value& data) override
    {
        Triggers.push_back({bindingTag, data});
    }
    void OnRaisePropertyChanged(std::optional<std::string_view> propertyName, const engine::Value&) override
    {
        // A change that names no property is left out. The name is copied into a string because
        // the view need not outlive the call.
        if (propertyName)
            Properties.emplace_back(*propertyName);
    }
    std::vector<RaisedTrigger> Triggers;
    std::vector<std::string> Properties;
};

class DazuTrayFixture : public testing_screen::GameboardScreenFixture {
protected:
    using GameCommodityService = CommodityService<VuroDurirozazOzo>;

    DazuTrayFixture()
    {
        RegisterTypes();
        // A process-wide switch: it stays off for the test, and the destructor turns it back on.
        OrvantaServices::IsFilePersistenceEnabled = false;
        // The fixture keeps its own pointer to the registered object, so tests can set Answer or
        // read Requests at any point.
        CommonServiceFactory::Register<ICommodityAssetManager>(Assets);
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0.12f, 0.17f, 0.40f, 1};
        Canvas = &scenes::AddScreenCanvas(World(), "TrayCanvas", 0);
    }
    // Undoes the global registrations so that nothing leaks into the next test. This also runs for
    // tests that never equipped a die and so never registered a commodity service.
    ~DazuTrayFixture() override
    {
        CommonServiceFactory::Unregister<GameCommodityService>();
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        CommonServiceFactory::Unregister<ICommodityAssetManager>();
    }

    // The vanity items, as the host's singletons hold them.
    VanityItemManager& Vanity()
    {
        // Created on first use, so a test that equips nothing has no vanity manager in its world.
        if (!_vanity)
            _vanity = &World().CreateGameObject("Vanity").AddComponent<VanityItemManager>();
        return *_vanity;
    }

    // Builds the tray, lets one frame pass and then reports it as loaded. The journal joins before
    // that frame, so it holds what the first frame and OnLoaded raise, but not what was raised
    // during building.
    DevicePlayerDazuRollsViewModel& BuildTray()
    {
        Tray = &BuildDevicePlayerDazuTray(World(), Canvas->GetGameObject(), scenes::Centered(750, 220, 0, 0));
        Tray->AddListener(Raised);
        StepFrames(1);
        Tray->OnLoaded();
        return *Tray;
    }

    // The device player's turn over this dice queue.
    std::shared_ptr<DynamicGameboard> OpenBoard(std::vector<std::int32_t> queue)
    {
        auto game = std::make_shared<HeadToHeadGame>(MakeGame(std::move(queue)), GameType::PvP);
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        auto board = std::make_shared<DynamicGameboard>(
            game, std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), rolls, false, nullptr);
        // Makes the new board the service's current one; the returned pointer is for the test to
        // roll on.
        Service->Board = board;
        return board;
    }

    // A vanity die's definition in the commodity manifest, equipped.
    void EquipVanityDie(const std::string& key, std::function<void(VuroDurirozazOzo&)> fill)
    {
        auto definition = std::make_shared<VuroDurirozazOzo>();
        definition->Key = key;
        definition->Name = key;
        // Runs after Key and Name are filled in, so the callback can replace them. It should leave
        // Key alone, as the table and the equipped item both use the key parameter.
        fill(*definition);
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        (*table)[key] = definition;
        auto service = std::make_shared<GameCommodityService>();
        service->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        // The manifest is registered before the item is equipped, so a lookup set off by equipping
        // can already find the definition.
        CommonServiceFactory::Register<GameCommodityService>(service);
        Vanity().SetEquipped(VanityItemType::VanityDazu, key);
    }

    std::vector<std::string> TriggerTags() const
    {
        std::vector<std::string> tags;
        for (const auto& trigger : Raised.Triggers)
            tags.push_back(trigger.Tag);
        return tags;
    }

    std::shared_ptr<FakeCommodityAssets> Assets = std::make_shared<FakeCommodityAssets>();
    // The world owns the canvas and the tray; Tray stays null until BuildTray has run.
    uikit::Canvas* Canvas = nullptr;
    DevicePlayerDazuRollsViewModel* Tray = nullptr;
    TriggerJournal Raised;

private:
    VanityItemManager* _vanity = nullptr;
};

} // namespace ruvo::ui::presentationtest
