#pragma once

#include <zovella/constants.h>

#include <initializer_list>

namespace zovella {

/// The factors of Phong lighting.
struct Reflection {
    double ambient = 1;
    double diffuse = 1;  ///< A negative one lights the side that faces away from the light.
    double specular = 0;
    double shininess = 0;

    /// Takes over a caller's factors. One that is negative or missing keeps the old value.
    constexpr void update(const Reflection& given) {
        for (const auto factor :
             {&Reflection::ambient, &Reflection::diffuse, &Reflection::specular, &Reflection::shininess})
            if (given.*factor >= 0 && given.*factor != NoValue) this->*factor = given.*factor;
    }
};

}  // namespace zovella
