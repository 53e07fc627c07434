/*
 * Raises events on the domain event bus with a real loader component listening, and checks what
 * comes out at the far end. The first test puts a recording presenter behind the loader to see
 * which events pass its filter. The second uses the real template presenter with a scene loader
 * that builds the template scenes in the test's world, so one event runs through to a visible view
 * model. Services are registered in the shared service locator, which the fixture empties again
 * after each test.
 */
#include "features/messaging/InAppMessageLoader.h"

#include "core/common/CommonServiceFactory.h"
#include "features/messaging/InAppMessageTemplateScenes.h"
#include "features/messaging/InAppMessageTemplateViewModels.h"
#include "features/messaging/InAppMessagingTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// Keeps only the popup types, in order of arrival, so one comparison covers both which events came
// through and how often.
struct RecordingPresenter final : IInAppMessagePresenter {
    std::vector<PopupType> Shown;
    void Present(const InAppMessageEvent& message) override { Shown.push_back(message.Type); }
};

// Builds a template's scene when its view model is first asked for, as the scene loader does with a lazy scene.
class TemplateSceneLoader final : public IViewModelSceneLoader {
public:
    explicit TemplateSceneLoader(engine::World& world)
        : _world(world)
    { }
    std::vector<std::string> Requested;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    // Answers within the call: the handler or onFailed has run by the time this returns. Requests
    // are noted before the cache is consulted, so a reused template is still listed once for each
    // showing.
    void RequestViewModel(std::string viewModelClass, ViewModelHandler handler, LoadingStyle style,
        std::function<void()> onFailed) override
    {
        Requested.push_back(viewModelClass + (style == LoadingStyle::AllowInputNoScrim ? " without scrim" : ""));
        // A reference into the map, null on the first request; assigning to it below fills the
        // cache. A class that is not known leaves it null and is tried anew next time.
        auto& loaded = _loaded[viewModelClass];
        if (!loaded) {
            auto* build = viewModelClass == "InAppMessageStandardTemplateViewModel"
                ? &InAppMessageTemplateScenes::BuildStandard
                : viewModelClass == "InAppMessageConfirmTemplateViewModel" ? &InAppMessageTemplateScenes::BuildConfirm
                                                                           : nullptr;
            if (!build) {
                onFailed();
                return;
            }
            auto& root = scenes::AddRect(_world, _world.CreateGameObject("Canvas"), viewModelClass, scenes::Stretch());
            build(_world, root);
            // The scene starts hidden, so a view found active later was activated by being shown,
            // not by being built.
            root.SetActive(false);
            loaded = root.GetComponent<ViewModel>();
        }
        handler(*loaded);
    }

private:
    engine::World& _world;
    std::map<std::string, ViewModel*> _loaded;
};

class InAppMessageLoaderTest : public ruvo::testing::EngineFixture {
protected:
    InAppMessageLoaderTest()
    {
        // Application state is reset before and after each test, so nothing a previous test left
        // behind reaches this one. The messaging types are registered before the loader component
        // is created.
        TandriApplication::ResetAfterShutdown();
        testing::RegisterMessagingTypes(World());
        TandriApplication::Instance();
        Loader = &World().CreateGameObject("Loader").AddComponent<InAppMessageLoader>();
    }
    ~InAppMessageLoaderTest() override
    {
        // Runs for both tests, whichever of the two services they registered.
        CommonServiceFactory::Unregister<IInAppMessagePresenter>();
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        TandriApplication::ResetAfterShutdown();
    }
    // Owned by the world; the pointer must not be used once its game object has been destroyed.
    InAppMessageLoader* Loader = nullptr;
};

// The loader hears InAppMessageEvent and hands the two template types to the presenter; an event without a record is
// ignored, another type and a missing presenter are logged.
TEST_F(InAppMessageLoaderTest, TheTwoTemplateTypesGoToThePresenterAndOthersAreLogged)
{
    const auto record = std::make_shared<PopupDtoBase>();
    // No presenter is registered yet, so this event passes the type filter and ends in the
    // warning.
    DomainEvents::Raise(InAppMessageEvent {PopupType::InAppMessageConfirm, record});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "No template screens to show an in-app message of type InAppMessageConfirm"),
        1U);
    auto presenter = std::make_shared<RecordingPresenter>();
    CommonServiceFactory::Register<IInAppMessagePresenter>(presenter);
    // Of these four events two reach the presenter: the one without a record is dropped without a
    // warning, and the alert is logged.
    DomainEvents::Raise(InAppMessageEvent {PopupType::InAppMessageConfirm, record});
    DomainEvents::Raise(InAppMessageEvent {PopupType::InAppMessageStandard, record});
    DomainEvents::Raise(InAppMessageEvent {PopupType::InAppMessageStandard, nullptr});
    DomainEvents::Raise(InAppMessageEvent {PopupType::Alert, record});
    EXPECT_EQ(
        presenter->Shown, (std::vector<PopupType> {PopupType::InAppMessageConfirm, PopupType::InAppMessageStandard}));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Popup type Alert is not supported"), 1U);
    World().Destroy(&Loader->GetGameObject());
    // The frame step lets the destruction take effect, so OnDestroy has removed the handler before
    // the next event. The count then stays at the 2 events recorded earlier.
    StepFrames(1);
    DomainEvents::Raise(InAppMessageEvent {PopupType::InAppMessageConfirm, record});
    EXPECT_EQ(presenter->Shown.size(), 2U) << "the handler goes with the loader";
}

// The host's presenter asks the scene loader for the template's view model, without a scrim, gives it the record and
// shows it; the template is loaded once and reused.
TEST_F(InAppMessageLoaderTest, TheTemplatePresenterLoadsTheTemplateThroughTheSceneLoaderAndShowsTheRecord)
{
    auto scenes = std::make_shared<TemplateSceneLoader>(World());
    CommonServiceFactory::Register<IViewModelSceneLoader>(scenes);
    CommonServiceFactory::Register<IInAppMessagePresenter>(std::make_shared<InAppMessageTemplatePresenter>());
    std::vector<ViewModel*> shown;
    std::string error;
    const InAppMessageTemplateProperties map {{"message_text", engine::Value(std::string("Hello"))}};
    // The second round goes through the cached scene with a fresh record, after the first showing
    // has been dismissed.
    for (int i = 0; i < 2; ++i) {
        auto record = InAppMessagePopupConfirmDto::Create(
            &map, [&shown](ViewModel* view) { shown.push_back(view); }, {}, error);
        DomainEvents::Raise(InAppMessageEvent {PopupType::InAppMessageConfirm, record});
        // The show callback is reached while the showing routine runs over these frames; round 0
        // must leave 1 entry in shown and round 1 must leave 2.
        StepFrames(60);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(i + 1));
        auto* confirm = dynamic_cast<InAppMessageConfirmTemplateViewModel*>(shown.back());
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->MessageText(), "Hello");
        EXPECT_TRUE(confirm->GetGameObject().ActiveInHierarchy());
        // Dismissing and stepping on gives the template time to hide, so the next round starts
        // from a closed one.
        confirm->OnDismiss();
        StepFrames(60);
    }
    EXPECT_EQ(shown[0], shown[1]) << "the template is reused";
    std::string standardError;
    // A null property map gives a record of defaults, which is enough to see that the standard
    // type asks for its own view model.
    DomainEvents::Raise(InAppMessageEvent {
        PopupType::InAppMessageStandard, InAppMessagePopupStandardDto::Create(nullptr, {}, {}, standardError)});
    EXPECT_EQ(scenes->Requested,
        (std::vector<std::string> {"InAppMessageConfirmTemplateViewModel without scrim",
            "InAppMessageConfirmTemplateViewModel without scrim",
            "InAppMessageStandardTemplateViewModel without scrim"}));
}

} // namespace
} // namespace ruvo::ui
