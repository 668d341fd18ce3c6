#pragma once

namespace kel {

/// The `p`-quantile of the standard normal distribution (Beasley and Springer, AS 111). 0 when `p` lies outside 0 to 1,
/// and NaN at exactly 0 and 1.
double invN(double p);

/// The `p`-quantile of Student's t distribution with `n` degrees of freedom (Hill, algorithm 396). -1 unless `p` lies
/// strictly between 0 and 1 and `n` is at least 1.
double invT(double p, int n);

}  // namespace kel
