/*
 * Keeps one table of seams by name for the whole process, behind a single mutex. Hooks enter
 * themselves through Declare when constructed. Whether a seam is bound is not stored: All asks
 * each entry's probe at the moment of the call. ReportUnbound counts each use but logs only the
 * first, until ResetWarnings.
 */
#include "platform/engine/Seams.h"

#include "platform/engine/Console.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace ruvo::engine {

namespace {

struct Entry {
    SeamKind Kind = SeamKind::Hook;
    Seams::Probe Probe = nullptr;
    const void* Seam = nullptr;
    bool Optional = false;
    bool Warned = false;
    std::size_t UnboundUses = 0;
};

struct Registry {
    std::mutex Lock;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Entry, std::less<>> Entries;
};

// Never destroyed: seams declared in static objects may be used while other statics are destroyed at exit.
Registry& TheRegistry()
{
    static auto* registry = new Registry();
    return *registry;
}

} // namespace

void Seams::Declare(std::string_view name, SeamKind kind, Probe probe, const void* seam, bool optional)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Lock);
    registry.Entries.try_emplace(std::string(name), Entry {kind, probe, seam, optional, false, 0});
}

std::vector<Seams::State> Seams::All()
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Lock);
    std::vector<State> states;
    states.reserve(registry.Entries.size());
    // Probes run with the lock held, so a probe must not call back into Seams. An entry without a
    // probe reads as unbound.
    for (const auto& [name, entry] : registry.Entries)
        states.push_back({name, entry.Kind, entry.Probe && entry.Probe(entry.Seam), entry.Optional});
    return states;
}

void Seams::ReportUnbound(std::string_view name)
{
    bool warn = false;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Lock);
        auto found = registry.Entries.find(name);
        // A name that was never declared gets a default entry, so its uses are counted and its
        // warning is limited too.
        if (found == registry.Entries.end())
            found = registry.Entries.try_emplace(std::string(name), Entry {}).first;
        ++found->second.UnboundUses;
        // Three unbound uses leave a count of 3 and one warning.
        warn = !found->second.Warned;
        found->second.Warned = true;
    }
    // Logged outside the lock: a console sink may itself ask a seam.
    if (warn)
        Console::LogWarning("Seam " + std::string(name)
            + " is not bound: its owner is not built yet, so the caller goes on without it (docs/ARCHITECTURE.md, "
              "seam table)");
}

std::size_t Seams::UnboundUses(std::string_view name)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Lock);
    const auto found = registry.Entries.find(name);
    return found == registry.Entries.end() ? 0 : found->second.UnboundUses;
}

void Seams::ResetWarnings()
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Lock);
    // Declarations stay; only the warning flags and counts start again.
    for (auto& [name, entry] : registry.Entries) {
        entry.Warned = false;
        entry.UnboundUses = 0;
    }
}

} // namespace ruvo::engine
