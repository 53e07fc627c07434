/*
 * Turns the data handed to a cell's score view into bindable text and visibility, dropping the old
 * record when the data has another type.
 */
#include "features/presentation/ScoreAnimationViewModel.h"

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void ScoreAnimationViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = ScoreAnimationViewModel;
    registry.Define<VM, ViewModel>("ScoreAnimationViewModel")
        .Creatable()
        .Property("PlayerScore", &VM::PlayerScore)
        .Property("ShouldShow", &VM::ShouldShow);
}

void ScoreAnimationViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* shared = data.TryGet<std::shared_ptr<ScoreAnimationData>>())
        _data = *shared;
    else if (const auto* plain = data.TryGet<ScoreAnimationData>())
        _data = std::make_shared<const ScoreAnimationData>(*plain);
    else
        _data = nullptr;
    // Raised in all three cases, so that bindings also refresh when the record has just been
    // cleared.
    RaiseAllPropertiesChanged();
}

} // namespace ruvo::ui
