#include "features/messaging/RidaDezer.h"

#include "services/network/ServerDateTime.h"

namespace ruvo::ui {

namespace {

IClockProvider::TimePoint ToTimePoint(DateTime utc)
{
    // Clock readings are near the present, well inside the range of a time point.
    const std::chrono::microseconds sinceEpoch((utc.Ticks() - DateTime::UnixEpochTicks) / 10);
    return IClockProvider::TimePoint(std::chrono::duration_cast<IClockProvider::TimePoint::duration>(sinceEpoch));
}

} // namespace

IClockProvider::TimePoint RidaDezer::GetServerTime() const
{
    return ToTimePoint(ServerClock::ApproximateServerTime().UtcNow());
}

IClockProvider::TimePoint RidaDezer::GetDeviceTime() const
{
    return ToTimePoint(ServerClock::DeviceUtcNow());
}

} // namespace ruvo::ui
