#pragma once

// Seams: the places where one part of the client asks a collaborator it does not own. There are two kinds: a
// hook (a static engine::Hook member that the collaborator's owner binds) and a locator interface (an interface
// type looked up in the service locator). Every seam declares itself here when the program starts, so that the
// whole set can be listed: the host's start-up test checks that each one is bound or named in the seam table of
// docs/ARCHITECTURE.md.
//
// A seam that is used while nobody has bound it logs one warning per process ("Seam X is not bound ..."), so a
// missing collaborator is never a silent success. A hook may carry a production binding of its own (a default
// that tests replace), or be marked optional (production leaves it empty on purpose: a tool's interceptor).
//
// Declarations happen during static initialisation, before main; look-ups of the list from any thread.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ruvo::engine {

// A hook, an interface of the service locator, or a start-up step whose subsystem is not built.
enum class SeamKind { Hook, Interface, StartupStep };

class Seams {
public:
    Seams() = delete;

    // A declared seam as it is now.
    struct State {
        std::string Name;
        SeamKind Kind = SeamKind::Hook;
        bool Bound = false;
        // Production leaves it empty on purpose (never warns, counts as bound).
        bool Optional = false;
    };
    // Answers whether the seam holds a binding now.
    using Probe = bool (*)(const void* seam);

    // Declares a seam; a second declaration under the same name is ignored. Thread-safe.
    static void Declare(std::string_view name, SeamKind kind, Probe probe, const void* seam, bool optional = false);
    // Every declared seam, sorted by name.
    static std::vector<State> All();
    // Logs that the seam was used unbound: once per seam per process (until ResetWarnings).
    static void ReportUnbound(std::string_view name);
    // How many times a seam was reported unbound (every use, not only the first); tests read it.
    static std::size_t UnboundUses(std::string_view name);
    // Forgets which seams have warned, so each warns again at its next unbound use (tests).
    static void ResetWarnings();
};

// Marks a hook that production leaves empty on purpose.
struct OptionalHook {
    explicit OptionalHook() = default;
};

template<class Signature> class Hook;

// A callable that binds a hook of R(Args...): not the function type itself nor nullptr, which have assignments of
// their own.
template<class F, class R, class... Args>
concept HookBinding = std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>,
                          std::function<R(Args...)>> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>;

// A static hook: a std::function-like slot that declares itself as a seam. Binding is assignment; assigning an empty
// function (or nullptr) goes back to the production binding given at declaration (none for most hooks). Testing
// the hook (`if (hook)`) is using it: an unbound hook answers false and warns once. Calling an unbound hook warns
// and answers a default value.
template<class R, class... Args> class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // A seam that an owner must bind.
    explicit Hook(const char* name)
        : _name(name)
    {
        Seams::Declare(_name, SeamKind::Hook, &Probe, this);
    }
    // A seam with a production binding of its own.
    Hook(const char* name, Function production)
        : _name(name)
        , _production(std::move(production))
        , _bound(_production)
    {
        Seams::Declare(_name, SeamKind::Hook, &Probe, this);
    }
    // A seam that production leaves empty on purpose.
    Hook(const char* name, OptionalHook)
        : _name(name)
        , _optional(true)
    {
        Seams::Declare(_name, SeamKind::Hook, &Probe, this, true);
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    Hook& operator=(Function function)
    {
        _bound = function ? std::move(function) : _production;
        return *this;
    }
    Hook& operator=(std::nullptr_t)
    {
        _bound = _production;
        return *this;
    }
    template<HookBinding<R, Args...> F> Hook& operator=(F&& function)
    {
        return *this = Function(std::forward<F>(function));
    }

    // Whether it holds a binding; never warns.
    bool IsBound() const { return static_cast<bool>(_bound); }
    explicit operator bool() const
    {
        if (_bound)
            return true;
        if (!_optional)
            Seams::ReportUnbound(_name);
        return false;
    }
    R operator()(Args... args) const
    {
        if (!_bound) {
            if (!_optional)
                Seams::ReportUnbound(_name);
            if constexpr (!std::is_void_v<R>)
                return R {};
            else
                return;
        }
        return _bound(std::forward<Args>(args)...);
    }
    // The binding as a plain function (empty when unbound), for code that keeps a copy.
    const Function& Get() const { return _bound; }
    const char* Name() const { return _name; }

private:
    static bool Probe(const void* seam) { return static_cast<const Hook*>(seam)->IsBound(); }

    const char* _name;
    bool _optional = false;
    Function _production;
    Function _bound;
};

} // namespace ruvo::engine
