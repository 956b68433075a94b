// Decimal degrees and hours in the charts' dot notation (GGG.MM, OO.MM: the decimals after
// the point are minutes), the inverse of astrocore::DotMinutesToDecimal.
#pragma once

namespace chartplace {

// The dot-notation value whose DotMinutesToDecimal is `decimal`: exactly where a double
// allows it, else the neighbouring double (reading the notation back scales its decimals by
// 5/3, so it cannot reach every double). The sign is kept (44.5 gives 44.30, -26.1 gives
// -26.06); not a number and the infinities stay as they are.
double DotFromDecimal(double decimal);

}  // namespace chartplace
