#pragma once

namespace ruvo::ui {

// What a lazily loaded screen prepares before it is handed out: a component below its view model that the scene
// loader initialises when the screen's scene initialises, waits for while it asks to, and uninitialises when the
// screen is put away (the asset-bundle bindings, which hold the screen's artwork, are such operations).
class ISceneInitializationOperation {
public:
    virtual ~ISceneInitializationOperation() = default;
    virtual void Initialize() = 0;
    virtual void Uninitialize() = 0;
    virtual bool ShouldWait() = 0;
};

} // namespace ruvo::ui
