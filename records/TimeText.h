#pragma once
// The time text every window and the report use for a duration.

#include <QString>
#include <cstdint>

namespace lumbra {

// Renders seconds as "h:mm:ss": hours without a leading zero, minutes and
// seconds with two digits. Long durations keep their whole hours (25:00:00),
// and a negative duration (the clock was set back) reads as 0:00:00.
QString FormatTime(int64_t seconds);
// The same text appended to a string.
void AppendTime(QString& out, int64_t seconds);

}  // namespace lumbra
