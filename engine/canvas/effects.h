#pragma once

#include <zovella/chart.h>

#include <vector>

// Settings that travel packed into one int. <zovella/chart.h> declares the functions that make them; these read them.
//
//     bar lighting        0x1000eess: the intensity bytes of the end and the start
//     cylinder lighting   bits 29-30 orientation, 24-28 shininess - 1, then specular, diffuse and ambient bytes
//     glass               0x009g3lll: g holds the glare's side (high two bits) and size, l the raised level
//     text mode           bits 6-15 gamma x 100, 0-5 a `TextAntiAlias`

namespace zovella {

/// A light intensity as a byte: 0 to 100 for 0 to 1, and up to 228 for more.
int encodeIntensity(double x);
double decodeIntensity(int v);

int encodeBarLighting(double startBrightness, double endBrightness);
constexpr bool isBarLighting(int code) { return code >> 28 == 1; }

constexpr bool isCylinderEffect(int code) { return code >= 0x20000000; }
/// `kLeft` for horizontal, `kTop` for vertical, otherwise `kCenter`.
int getCylinderOrientation(int code);

struct PhongLighting {
    double ambient, diffuse, specular, shininess;
};
PhongLighting getPhongLighting(int code);

/// The brightness across a cylinder whose axis is perpendicular to (dx, dy), as the stops of a lighting brush: pairs of
/// a position from 0 to 256 and a brightness in 1024ths. Empty when dx and dy are both 0.
std::vector<int> getShearedCylinderLighting(int code, int dx, int dy);

/// The gamma bits of a text mode.
int encodeGamma(double gamma);

/// The `TextAntiAlias` of a text mode, with `kClearType` read as `kClearTypeMono`.
constexpr int getTextAAType(int mode) {
    const int type = mode & 63;
    return type == kClearType ? kClearTypeMono : type;
}

/// The gamma of a text mode, times 100.
constexpr int getTextAAGamma(int mode) {
    const int gamma = mode >> 6 & 1023;
    return gamma != 0 ? gamma : 140;
}

}  // namespace zovella
