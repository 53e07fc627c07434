#pragma once

// DeviceQualityManager: classifies the device once per install as slow or not, from its system memory
// and processor count (a device whose estimated year is before 2014 is slow; whitelisted models never
// are), keeps the answer in the preference "DeviceQualityManager.SlowDevice", and answers the
// poor-battery, crippled, iPad and low-memory questions (the first three are false on this platform).
// Main thread; process-wide.

#include <optional>
#include <string>

namespace ruvo {

// What the system says about the machine (the engine's system facts).
struct SystemFacts {
    int SystemMemoryMb = 0;
    int ProcessorCount = 0;
    std::string DeviceModel;
    // The facts of this machine: memory and processors from the system, the model from uname.
    static SystemFacts OfThisMachine();
};

class DeviceQualityManager {
public:
    DeviceQualityManager() = delete;

    static constexpr const char* kSlowDeviceKey = "DeviceQualityManager.SlowDevice";
    static constexpr int kLowMemory = 1024;
    static constexpr int kSlowDeviceGen = 2014;

    static int YearFromMemory(int megabytes);
    static int YearFromProcessors(int processors);
    // The computed class, without the stored decision: whitelisted models are never slow.
    static bool ComputeIsSlow(const SystemFacts& facts);

    static bool IsSlowDevice();
    static void SetIsSlowDevice(bool slow); // logs, keeps and stores the value
    static bool IsPoorBatteryDevice();
    static bool IsCrippledDevice();
    static bool IsIPad() { return false; }
    static bool IsLowMemoryDevice();
    static void Init();

    // The facts used (default: this machine's). Replacing them forgets the classification of this
    // process (tests, and the host before start-up).
    static const SystemFacts& Facts();
    static void SetFacts(SystemFacts facts);
    static void Reset();

private:
    static inline std::optional<SystemFacts> _facts;
    static inline bool _isSlowDevice = true;
    static inline bool _isPoorBatteryDevice = false;
    static inline bool _isInitialized = false;
    static inline bool _isFirstCheckForCrippledDevice = true;
    static inline bool _isFirstCheckForLowMemoryDevice = true;
};

} // namespace ruvo
