#include "features/gameboard/CategoryCellSlots.h"

#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace ruvo::ui {

void CategoryCellSlots::Register(engine::TypeRegistry& registry)
{
    registry.Define<CategoryCellSlots, PropertyBinding>("CategoryCellSlots").Creatable();
}

void CategoryCellSlots::ReceiveValue(const engine::Value& /*value*/)
{
    auto* screen = GetGameObject().GetComponentInParent<DynamicGameboardViewModel>(true);
    const auto cells = screen ? screen->ColumnLayoutCells() : std::nullopt;
    for (auto* cell : GetGameObject().GetComponentsInChildren<GameboardCategoryCellViewModel>(true)) {
        std::shared_ptr<GameboardCategoryCellInfo> info;
        if (cells) {
            for (const auto& candidate : *cells) {
                if (candidate
                    && cell->GetGameObject().Name()
                        == "Cell" + std::to_string(candidate->X) + "_" + std::to_string(candidate->Y)) {
                    info = candidate;
                    break;
                }
            }
        }
        cell->SetData(engine::Value::Boxed(info));
    }
}

} // namespace ruvo::ui
