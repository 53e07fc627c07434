// Scoring throughput: every one of the 6^5 = 7776 ordered rolls of five dice in every category, once
// through the scorer directly and once through the classic rules service as the gameboard calls it.

#include "core/games/RollCategory.h"
#include "game/rules/DazuRoll.h"
#include "game/rules/DefaultRulesService.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Dice = std::array<std::int32_t, 5>;

std::vector<Dice> AllRolls()
{
    std::vector<Dice> rolls;
    rolls.reserve(7776);
    for (int n = 0; n < 7776; ++n) {
        Dice dice {};
        int rest = n;
        for (auto& die : dice) {
            die = rest % 6 + 1;
            rest /= 6;
        }
        rolls.push_back(dice);
    }
    return rolls;
}

void ScoreEveryRollInEveryCategory(benchmark::State& state)
{
    const auto rolls = AllRolls();
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& dice : rolls) {
            ruvo::DazuRoll roll(dice);
            for (int category = 0; category < ruvo::RollCategoryCount; ++category) {
                total += roll.EvalPoints(category, true);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rolls.size()) * ruvo::RollCategoryCount);
}
BENCHMARK(ScoreEveryRollInEveryCategory);

void ScoreEveryRollThroughTheRulesService(benchmark::State& state)
{
    const auto rolls = AllRolls();
    const ruvo::DefaultRulesService rules;
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& dice : rolls) {
            for (auto category : rules.RollCategories()) {
                total += rules.ScoreRollForCategory(std::span<const std::int32_t>(dice), category);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rolls.size()) * ruvo::RollCategoryCount);
}
BENCHMARK(ScoreEveryRollThroughTheRulesService);

} // namespace
