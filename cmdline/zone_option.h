// The zone a chart is computed in, as the command line gives it. People say a zone in hours
// east of Greenwich (+3 for Romanian summer time); the charts take the hours added to local
// time to give universal time. The options record keeps the zone the chart takes, so the
// conversion happens here, once, as the line is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cmdline/option_table.h"

namespace cmdline {

inline constexpr double kMaxUtcOffset = 14;  // the zones in use run from -12 to +14

// Hours east of Greenwich such as "+3", "-5" or "5.5": the whole text a plain decimal
// number from -14 to 14.
bool ParseUtcOffset(std::string_view text, double& hours);

// The charts' zone difference of a zone `hoursEast` of Greenwich: the same hours with the
// opposite sign.
double ZoneDifferenceFromHoursEast(double hoursEast);

// --utc-offset's value as the charts' zone difference, kept in `zoneDifference`; false for a
// wrong value, with `problem` saying what it wants.
bool TakeUtcOffset(std::string_view value, std::optional<double>& zoneDifference,
                   std::string& problem);

// TakeUtcOffset as an option table's take, into the record's member `zone`:
// TakeZone<&NatalOptions::zoneDifference>.
template <auto zone>
bool TakeZone(std::string_view value, typename MemberOwner<decltype(zone)>::Type& options,
              std::string& problem) {
  return TakeUtcOffset(value, options.*zone, problem);
}

}  // namespace cmdline
