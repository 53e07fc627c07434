// Scoring throughput: every one of the 6^5 = 7776 ordered rolls of five dice in every category, once
// through the scorer directly (all 16 categories), once through the classic rules service as the
// gameboard calls it (its 13 categories), and, as the baseline, through a precomputed table indexed
// by the dice (the cheapest any scorer could be: an index computation and a load per score).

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

// The roll's position among all ordered rolls (dice read as base-6 digits).
std::int32_t RollIndex(const Dice& dice)
{
    std::int32_t index = 0;
    for (auto it = dice.rbegin(); it != dice.rend(); ++it) {
        index = index * 6 + (*it - 1);
    }
    return index;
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

void ScoreEveryRollByTableLookUp(benchmark::State& state)
{
    const auto rolls = AllRolls();
    std::vector<std::int16_t> table(rolls.size() * ruvo::RollCategoryCount);
    for (const auto& dice : rolls) {
        ruvo::DazuRoll roll(dice);
        for (int category = 0; category < ruvo::RollCategoryCount; ++category) {
            table[static_cast<std::size_t>(RollIndex(dice) * ruvo::RollCategoryCount + category)]
                = static_cast<std::int16_t>(roll.EvalPoints(category, true));
        }
    }
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& dice : rolls) {
            benchmark::DoNotOptimize(dice.data());
            const std::int16_t* scores = table.data() + RollIndex(dice) * ruvo::RollCategoryCount;
            for (int category = 0; category < ruvo::RollCategoryCount; ++category) {
                total += scores[category];
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rolls.size()) * ruvo::RollCategoryCount);
}
BENCHMARK(ScoreEveryRollByTableLookUp);

void ScoreEveryRollThroughTheRulesService(benchmark::State& state)
{
    const auto rolls = AllRolls();
    const ruvo::DefaultRulesService rules;
    const auto categories = static_cast<std::int64_t>(rules.RollCategories().size());
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& dice : rolls) {
            for (auto category : rules.RollCategories()) {
                total += rules.ScoreRollForCategory(std::span<const std::int32_t>(dice), category);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rolls.size()) * categories);
    state.counters["categories"] = static_cast<double>(categories);
}
BENCHMARK(ScoreEveryRollThroughTheRulesService);

} // namespace
