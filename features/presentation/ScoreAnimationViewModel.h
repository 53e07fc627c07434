#pragma once

// The points just scored in a cell, shown over it once the cell's count has finished: the cell hands a
// ScoreAnimationData to SetData. Main thread.

#include "features/presentation/ScoreAnimationData.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

class ScoreAnimationViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Keeps a ScoreAnimationData (a shared record or a plain one); anything else shows nothing.
    void SetData(const engine::Value& data) override;

    std::string PlayerScore() const { return _data ? _data->PlayerScore : std::string(); }
    bool ShouldShow() const { return _data && _data->ShouldShow; }

private:
    std::shared_ptr<const ScoreAnimationData> _data;
};

} // namespace ruvo::ui
