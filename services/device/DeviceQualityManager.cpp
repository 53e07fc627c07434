#include "services/device/DeviceQualityManager.h"

#include "core/common/LogManager.h"
#include "platform/engine/Preferences.h"
#include "services/app/PreferenceStoreExtras.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <regex>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("DeviceQualityManager");
}

const char* const WhiteListedDeviceModels[] = {".*SM-G920.*", ".*SM-G925.*"};

} // namespace

SystemFacts SystemFacts::OfThisMachine()
{
    SystemFacts facts;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        facts.SystemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    facts.ProcessorCount = processors > 0 ? static_cast<int>(processors) : 1;
    utsname system {};
    if (uname(&system) == 0)
        facts.DeviceModel = system.machine;
    return facts;
}

int DeviceQualityManager::YearFromMemory(int megabytes)
{
    if (megabytes < 769)
        return 2009;
    if (megabytes < 1025)
        return 2011;
    if (megabytes < 2049)
        return 2013;
    if (megabytes < 3073)
        return 2014;
    if (megabytes <= 4096)
        return 2015;
    return 2018;
}

int DeviceQualityManager::YearFromProcessors(int processors)
{
    if (processors < 2)
        return 2009;
    if (processors == 2)
        return 2011;
    if (processors <= 4)
        return 2014;
    if (processors <= 6)
        return 2015;
    if (processors <= 8)
        return 2016;
    return 2018;
}

bool DeviceQualityManager::ComputeIsSlow(const SystemFacts& facts)
{
    for (const char* pattern : WhiteListedDeviceModels)
        if (std::regex_search(facts.DeviceModel, std::regex(pattern))) {
            Log()->Info("DeviceQualityManager: Device Model " + facts.DeviceModel + " is whitelisted.");
            return false;
        }
    const double mean = (YearFromMemory(facts.SystemMemoryMb) + YearFromProcessors(facts.ProcessorCount)) / 2.0;
    return static_cast<int>(std::floor(mean)) < kSlowDeviceGen;
}

void DeviceQualityManager::Init()
{
    _isInitialized = true;
    auto& store = PreferenceStoreExtras::Store();
    if (store.HasKey(kSlowDeviceKey))
        _isSlowDevice = store.GetInt(kSlowDeviceKey) == 1;
    else
        SetIsSlowDevice(ComputeIsSlow(Facts()));
    _isPoorBatteryDevice = false;
    Log()->Info(std::string("DeviceQualityManager: Running with IsSlowDevice == ") + (_isSlowDevice ? "True" : "False")
        + "; IsPoorBatteryDevice == " + (_isPoorBatteryDevice ? "True" : "False"));
}

bool DeviceQualityManager::IsSlowDevice()
{
    if (!_isInitialized)
        Init();
    return _isSlowDevice;
}

void DeviceQualityManager::SetIsSlowDevice(bool slow)
{
    Log()->Info(std::string("DeviceQualityManager: IsSlowDevice set to ") + (slow ? "True" : "False"));
    _isSlowDevice = slow;
    PreferenceStoreExtras::Store().SetInt(kSlowDeviceKey, slow ? 1 : 0);
}

bool DeviceQualityManager::IsPoorBatteryDevice()
{
    if (!_isInitialized)
        Init();
    return _isPoorBatteryDevice;
}

bool DeviceQualityManager::IsCrippledDevice()
{
    _isFirstCheckForCrippledDevice = false;
    return false;
}

bool DeviceQualityManager::IsLowMemoryDevice()
{
    const int megabytes = Facts().SystemMemoryMb;
    if (_isFirstCheckForLowMemoryDevice) {
        _isFirstCheckForLowMemoryDevice = false;
        Log()->Info("SystemMemorySize: " + std::to_string(megabytes) + " megabytes");
    }
    return megabytes <= kLowMemory;
}

const SystemFacts& DeviceQualityManager::Facts()
{
    if (!_facts)
        _facts = SystemFacts::OfThisMachine();
    return *_facts;
}

void DeviceQualityManager::SetFacts(SystemFacts facts)
{
    Reset();
    _facts = std::move(facts);
}

void DeviceQualityManager::Reset()
{
    _facts.reset();
    _isSlowDevice = true;
    _isPoorBatteryDevice = false;
    _isInitialized = false;
    _isFirstCheckForCrippledDevice = true;
    _isFirstCheckForLowMemoryDevice = true;
}

} // namespace ruvo
