#pragma once

namespace zovella {

/// A reconstruction filter. Its weights are not normalised: users divide by the sum of those they take.
struct Filter {
    /// The weight of a source pixel that lies `offset` pixels before the sampled position.
    double (*weight)(double offset);
    /// Pixels farther away than this are left out.
    double support;

    /// The filter of a `FilterType`; the linear one for an unknown code.
    static Filter of(int code);
};

}  // namespace zovella
