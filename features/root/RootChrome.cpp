/*
 * Each view model here turns one outside signal into a change on screen. The curtain waits in a
 * coroutine for a login, the background holds an event handler from Start until OnDestroy, the pip
 * reacts to data pushed in through SetData, and the overlay is driven by calls to PresentContent.
 * Services are looked up at the moment of use and may be absent, so the code tests the pointers
 * before using them.
 */
#include "features/root/RootChrome.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

void NotLoggedInCurtainViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<NotLoggedInCurtainViewModel, ViewModel>("NotLoggedInCurtainViewModel").Creatable();
}

void NotLoggedInCurtainViewModel::Start()
{
    ViewModel::Start();
    StartCoroutine(DestroyOnceLoggedIn());
}

engine::Routine NotLoggedInCurtainViewModel::DestroyOnceLoggedIn()
{
    // The service is looked up again on each check, so a UserService that is registered only after
    // Start is still noticed. Until then a missing service counts as not logged in.
    engine::WaitUntil loggedIn(
        [] {
            const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
            return users && users->IsLoggedIn();
        },
        shell::ServiceUtility::DefaultTimeoutSeconds);
    if (!co_await loggedIn) {
        // Nobody logged in within the services' wait: the curtain stays, and the routine does not poll for ever.
        LogManager::Instance().GetLogger("NotLoggedInCurtainViewModel")->Info("No user logged in; the curtain stays");
        co_return;
    }
    DestroySceneObject();
}

void BackgroundViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<BackgroundViewModel, ViewModel>("BackgroundViewModel").Creatable();
}

void BackgroundViewModel::Start()
{
    ViewModel::Start();
    _sunburstHandler = DomainEvents::RegisterDomainEventHandler<SunburstVisibilityEvent>(
        std::function<void(const SunburstVisibilityEvent&)>([this](const SunburstVisibilityEvent& sunburst) {
            RaiseTrigger(sunburst.IsVisible ? "FadeIn" : "FadeOut");
        }));
}

void BackgroundViewModel::OnDestroy()
{
    // The handler's lambda captures this, so it has to be unregistered before the object goes. The
    // test covers an OnDestroy without an earlier Start, where there is nothing to dereference.
    if (_sunburstHandler)
        DomainEvents::UnregisterDomainEventHandler<SunburstVisibilityEvent>(*_sunburstHandler);
    _sunburstHandler.reset();
    ViewModel::OnDestroy();
}

void PagePipViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<PagePipViewModel, ViewModel>("PagePipViewModel")
        .Creatable()
        .Property("PipSprite", &PagePipViewModel::PipSprite);
}

void PagePipViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* pip = data.TryGet<PagePip>();
    if (!pip)
        return;
    _pagePip = *pip;
    const bool active = pip->pipType == PagePip::PipType::Active;
    // The image is optional: without one the pip still picks its sprite and announces it.
    if (auto* image = _image.Get())
        image->SetColor(active ? _activePipColour : _deactivePipColour);
    _pipSprite = active ? _activePipSprite : _deactivePipSprite;
    RaisePropertyChanged("Sprite", engine::Value::Boxed(_pipSprite));
}

void MenuOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<MenuOverlayViewModel, ViewModel>("MenuOverlayViewModel").Creatable();
}

bool MenuOverlayViewModel::PresentContent(ViewModel* content, uikit::RectTransform* anchor)
{
    bool presented = false;
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // False covers three cases: no navigation stack, null content, and content that is already
    // current. The positioning and showing below run in all three.
    if (stack && content && stack->Current() != content) {
        stack->Reset(content);
        stack->PushWithoutTransition(content, true);
        presented = true;
    }
    auto* own = GetGameObject().GetComponent<uikit::RectTransform>();
    if (own && anchor) {
        // Across to the anchor in the parent's space, keeping the overlay's own height and depth.
        const auto* parent = GetGameObject().Parent();
        const auto* parentRect = parent ? parent->GetComponent<uikit::RectTransform>() : nullptr;
        const auto inParent = [parentRect](engine::Vector3 world) {
            return parentRect ? parentRect->InverseTransformPoint(world) : world;
        };
        // Only the difference in X counts, measured in the parent's space so that the parent's
        // scale and rotation are allowed for. With the anchor at 120, the overlay at 0 and an
        // anchored position of (0, 75), the shift is 120 and the result is (120, 75).
        const float shift = inParent(anchor->Position()).X - inParent(own->Position()).X;
        const auto anchored = own->AnchoredPosition();
        own->SetAnchoredPosition({anchored.X + shift, anchored.Y});
    }
    if (!IsTransitioning() && !IsVisible())
        Transition(nullptr, false);
    return presented;
}

} // namespace ruvo::ui
