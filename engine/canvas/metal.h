#pragma once

#include "engine/canvas/color.h"

// A metal colour is the word 0xFF8LTRGB. L holds the texture (high two bits) and the light's direction. TRGB is the
// base colour with a nibble per channel or, when T is 15, a reference to a palette entry or a brush.
// `Chart::metalColor` makes such words.

namespace zovella {

/// What a metal word holds.
struct MetalLook {
    Color base;
    double lightAngle;    ///< In degrees.
    int textureStrength;  ///< 0 for a polished look.
};

MetalLook decodeMetal(Color metal);

}  // namespace zovella
