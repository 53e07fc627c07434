#include "features/root/ApplicationRootViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/core/OrvantaServices.h"

#include <memory>

namespace ruvo::ui {

void ApplicationRootViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using R = ApplicationRootViewModelVeo;
    registry.Define<R, ViewModel>("ApplicationRootViewModelVeo").Creatable().Method("OnLoaded", &R::OnLoaded);
}

void ApplicationRootViewModelVeo::OnLoaded()
{
    if (_loaded)
        return;
    _loaded = true;
    _instance = engine::Handle<engine::Component>(this);
    CommonServiceFactory::Register<ApplicationRootViewModelVeo>(
        std::shared_ptr<ApplicationRootViewModelVeo>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IMainMenuViewModel>(
        std::shared_ptr<IMainMenuViewModel>(std::shared_ptr<void>(), this));
    // The root's own object runs the routine: it stays active for the life of the main scene.
    StartCoroutine(PresentLogin());
}

engine::Routine ApplicationRootViewModelVeo::PresentLogin()
{
    while (!OrvantaServices::IsInitialized)
        co_await engine::WaitForNextFrame {};
    auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (users && users->IsLoggedIn()) {
        if (auto* authentication = AuthenticationManager::Instance())
            authentication->HasCompletedLogin = true;
        co_return;
    }
    PresentLoginScreen(*this);
}

void ApplicationRootViewModelVeo::OnDestroy()
{
    if (_instance.Get() == this)
        _instance = nullptr;
    if (CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>() == this)
        CommonServiceFactory::Unregister<ApplicationRootViewModelVeo>();
    if (CommonServiceFactory::GetServiceIfExists<IMainMenuViewModel>() == this)
        CommonServiceFactory::Unregister<IMainMenuViewModel>();
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
