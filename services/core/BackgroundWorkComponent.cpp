#include "services/core/BackgroundWorkComponent.h"

#include "platform/engine/World.h"

namespace ruvo {

class BackgroundWorkComponent::EngineWork final : public BackgroundWork {
public:
    // Set once the component is owned by its world (a handle cannot be made while it is constructed).
    engine::Handle<BackgroundWorkComponent> Owner;

protected:
    double ReadRealtimeSinceStartup() const override
    {
        return Owner ? Owner->GetWorld().GetTime().RealtimeSinceStartup() : RealtimeSinceStartup();
    }

    // The delay is the engine's delayed destroy, which counts scaled time: with the game frozen the
    // stopped component simply stays until time runs again, which costs nothing.
    void DestroyAfter(float seconds) override
    {
        if (Owner) {
            Owner->GetWorld().Destroy(Owner.Get(), seconds);
        }
    }
};

BackgroundWorkComponent::BackgroundWorkComponent()
    : _work(std::make_shared<EngineWork>())
{ }

void BackgroundWorkComponent::Awake()
{
    static_cast<EngineWork&>(*_work).Owner = engine::Handle<BackgroundWorkComponent>(this);
}

void BackgroundWorkComponent::Start()
{
    _work->Start();
}

void BackgroundWorkComponent::Update()
{
    _work->Update();
}

void BackgroundWorkComponent::OnApplicationPause(bool paused)
{
    _work->OnApplicationPause(paused);
}

// The component goes a sixtieth of a second after the worker's shut-down. A worker that outlasted the
// shut-down wait is joined here, once its job has returned: the worker object may live on in the service
// locator, which never destroys what it held, so its destructor cannot be relied on for the join.
// Main-thread actions still queued are never run.
void BackgroundWorkComponent::OnDestroy()
{
    _work->ShutDown();
    _work->WaitForWorkerToEnd();
}

} // namespace ruvo
