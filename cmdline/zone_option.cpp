// The --utc-offset option turned into the charts' zone; see zone_option.h.
#include "cmdline/zone_option.h"

#include <cstdlib>

namespace cmdline {

bool ParseUtcOffset(std::string_view text, double& hours) {
  // Signs, digits and points only: no exponent, hex, "inf" or "nan", and 32 characters
  // cannot reach an overflow.
  if (text.empty() || text.size() > 32) return false;
  for (const char c : text) {
    if (c != '+' && c != '-' && c != '.' && (c < '0' || c > '9')) return false;
  }
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  if (value < -kMaxUtcOffset || value > kMaxUtcOffset) return false;
  hours = value;
  return true;
}

double ZoneDifferenceFromHoursEast(double hoursEast) {
  return -hoursEast;
}

bool TakeUtcOffset(std::string_view value, std::optional<double>& zoneDifference,
                   std::string& problem) {
  double hoursEast = 0;
  if (!ParseUtcOffset(value, hoursEast)) {
    problem = "wants hours from -14 to 14, not '" + std::string(value) + "'";
    return false;
  }
  zoneDifference = ZoneDifferenceFromHoursEast(hoursEast);
  return true;
}

}  // namespace cmdline
