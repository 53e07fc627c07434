#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Decimal.h"
#include "core/wire/Guid.h"
#include "core/wire/ProtoReader.h"
#include "core/wire/ProtoWriter.h"
#include "core/wire/TimeSpan.h"

namespace ruvo::wire {

// The standard nested encodings of date-times, time spans, decimals and GUIDs. Each Write
// function writes the contents of the length-delimited field (the caller opens and closes it);
// each Read function reads the contents of the current message scope until its end, an absent
// inner field meaning 0.
//
// Date-time and time span: field 1 the count (zigzag), field 2 the scale (0 days, 1 hours,
// 2 minutes, 3 seconds, 4 milliseconds, 5 ticks, 15 the minimum or maximum), each only when not
// 0; the count is taken in the largest unit that divides it. A date-time counts from
// 1970-01-01 00:00:00 on the calendar value, and its kind (field 3) is never written; a reader
// accepts it.
void WriteDateTime(ProtoWriter& writer, const DateTime& value);
DateTime ReadDateTime(ProtoReader& reader);
void WriteTimeSpan(ProtoWriter& writer, TimeSpan value);
TimeSpan ReadTimeSpan(ProtoReader& reader);

// Decimal: field 1 the magnitude's low 64 bits, field 2 its high 32 bits, field 3 the scale times
// 2 plus 1 when negative; each only when not 0.
void WriteDecimal(ProtoWriter& writer, const Decimal& value);
Decimal ReadDecimal(ProtoReader& reader);

// GUID: field 1 (fixed64) bytes 0 to 7 of the 16-byte form, field 2 bytes 8 to 15, both only when
// the GUID is not all zero.
void WriteGuid(ProtoWriter& writer, const Guid& value);
Guid ReadGuid(ProtoReader& reader);

} // namespace ruvo::wire
