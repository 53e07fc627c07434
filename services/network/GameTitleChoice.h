#pragma once

// GameSpecific: the per-title choice of the services library (the file is named for what it chooses).
// The services' start-up sets Game once from the device facts' game number; 14 and 0 select the dice
// title. Main thread.

#include <type_traits>
#include <utility>

namespace ruvo {

class GameSpecific {
public:
    GameSpecific() = delete;

    static void SetGame(int value) { _isDazu = value == 14 || value == 0; }

    // Runs only the chosen action.
    template<class DazuChoice, class OtherChoice>
    requires std::is_invocable_v<DazuChoice> && std::is_invocable_v<OtherChoice>
    static auto Choice(DazuChoice&& dazuChoice, OtherChoice&& otherChoice)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<DazuChoice>>) {
            if (_isDazu)
                std::forward<DazuChoice>(dazuChoice)();
            else
                std::forward<OtherChoice>(otherChoice)();
        } else {
            return _isDazu ? std::forward<DazuChoice>(dazuChoice)() : std::forward<OtherChoice>(otherChoice)();
        }
    }

    // The chosen value.
    template<class T>
    requires(!std::is_invocable_v<T>) static T Choice(T dazuChoice, T otherChoice)
    {
        return _isDazu ? std::move(dazuChoice) : std::move(otherChoice);
    }

private:
    static inline bool _isDazu = false;
};

} // namespace ruvo
