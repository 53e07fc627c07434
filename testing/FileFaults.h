#pragma once

// Test support for the file stores' fault tests: a FIFO planted where a store keeps a file, with a guard
// that tells whether a read of it returns without blocking (and frees a blocked one, so the test ends
// either way); and the leftovers of a save that a kill interrupted.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruvo::testing {

// Makes a FIFO at path; false when the system refuses.
inline bool MakeFifo(const std::filesystem::path& path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// Runs read on a thread; true when it returns within the limit. A read stuck on opening the FIFO is released
// by opening its other end, so the thread is always joined.
inline bool ReturnsWithoutBlocking(const std::filesystem::path& fifo, const std::function<void()>& read,
    std::chrono::milliseconds limit = std::chrono::milliseconds(3000))
{
    std::promise<void> done;
    auto finished = done.get_future();
    std::thread reader([&] {
        read();
        done.set_value();
    });
    const bool returned = finished.wait_for(limit) == std::future_status::ready;
    if (!returned) {
        int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    reader.join();
    return returned;
}

// A temporary file as a save that was killed leaves it beside its target (the name the stores give their
// temporary files), last changed `age` ago.
inline std::filesystem::path LeaveKilledSave(
    const std::filesystem::path& target, const std::string& randomHex16, std::chrono::seconds age)
{
    const auto path = target.parent_path() / ("." + target.filename().string() + "." + randomHex16 + ".tmp");
    std::ofstream(path, std::ios::binary) << "half a sa";
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    return path;
}

} // namespace ruvo::testing
