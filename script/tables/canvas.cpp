#include <zovella/drawarea.h>
#include <zovella/ttftext.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addCanvasNames() {
    addLink<const TTFText, TTFText>();
    addMethod(NAMED(TTFText, getWidth));
    addMethod(NAMED(TTFText, getHeight));
    addMethod(NAMED(TTFText, getLineHeight));
    addMethod(NAMED(TTFText, getLineDistance));
    addMethod(NAMED(TTFText, draw));
    addMethod(OVERLOAD(TTFText, destroy, ""));

    addLink<const DrawArea, DrawArea>();
    addMethod(NAMED(DrawArea, create), kMakesObject);
    addMethod(NAMED(DrawArea, destroy));
    addMethod(NAMED(DrawArea, setSize));
    addMethod(NAMED(DrawArea, resize));
    addMethod(NAMED(DrawArea, getWidth));
    addMethod(NAMED(DrawArea, getHeight));
    addMethod(NAMED(DrawArea, setClipRect));
    addMethod(NAMED(DrawArea, setBgColor));
    addMethod(NAMED(DrawArea, move));
    addMethod(NAMED(DrawArea, rotate));
    addMethod(NAMED(DrawArea, hFlip));
    addMethod(NAMED(DrawArea, vFlip));
    addMethod(NAMED(DrawArea, clone), kNeedsObject);
    addMethod(OVERLOAD(DrawArea, pixel, "", int, int, int));
    addMethod(NAMED(DrawArea, getPixel));
    addMethod(NAMED(DrawArea, hline));
    addMethod(NAMED(DrawArea, vline));
    addMethod(NAMED(DrawArea, line));
    addMethod(NAMED(DrawArea, arc));
    addMethod(NAMED(DrawArea, rect));
    addMethod(OVERLOAD(DrawArea, polygon, "", IntArray, IntArray, int, int));
    addMethod(NAMED(DrawArea, surface));
    addMethod(NAMED(DrawArea, sector));
    addMethod(NAMED(DrawArea, cylinder));
    addMethod(NAMED(DrawArea, circle));
    addMethod(OVERLOAD(DrawArea, fill, "", int, int, int));
    addMethod(OVERLOAD(DrawArea, fill, "2", int, int, int, int));
    addMethod(OVERLOAD(DrawArea, text, "", const char*, const char*, double, int, int, int));
    addMethod(
        OVERLOAD(DrawArea, text, "2", const char*, const char*, int, double, double, double, bool, int, int, int, int));
    addMethod(OVERLOAD(DrawArea, text, "3", const char*, const char*, double), kMakesObject);
    addMethod(OVERLOAD(DrawArea, text, "4", const char*, const char*, int, double, double, double, bool), kMakesObject);
    addMethod(NAMED(DrawArea, close));
    addMethod(OVERLOAD(DrawArea, merge, "", const DrawArea*, int, int, int, int), kNeedsObject);
    addMethod(NAMED(DrawArea, tile), kNeedsObject);
    addMethod(NAMED(DrawArea, setSearchPath));
    addMethod(NAMED(DrawArea, loadGIF));
    addMethod(NAMED(DrawArea, loadPNG));
    addMethod(NAMED(DrawArea, loadJPG));
    addMethod(NAMED(DrawArea, loadWMP));
    addMethod(OVERLOAD(DrawArea, load, "", const char*));
    addMethod(NAMED(DrawArea, rAffineTransform));
    addMethod(NAMED(DrawArea, affineTransform));
    addMethod(NAMED(DrawArea, sphereTransform));
    addMethod(NAMED(DrawArea, hCylinderTransform));
    addMethod(NAMED(DrawArea, vCylinderTransform));
    addMethod(NAMED(DrawArea, vTriangleTransform));
    addMethod(NAMED(DrawArea, hTriangleTransform));
    addMethod(NAMED(DrawArea, shearTransform));
    addMethod(NAMED(DrawArea, waveTransform));
    addMethod(NAMED(DrawArea, out));
    addMethod(OVERLOAD(DrawArea, outGIF, "", const char*));
    addMethod(OVERLOAD(DrawArea, outGIF, "2"));
    addMethod(OVERLOAD(DrawArea, outPNG, "", const char*));
    addMethod(OVERLOAD(DrawArea, outPNG, "2"));
    addMethod(OVERLOAD(DrawArea, outJPG, "", const char*, int));
    addMethod(OVERLOAD(DrawArea, outJPG, "2", int));
    addMethod(OVERLOAD(DrawArea, outWMP, "", const char*));
    addMethod(OVERLOAD(DrawArea, outWMP, "2"));
    addMethod(OVERLOAD(DrawArea, outBMP, "", const char*));
    addMethod(OVERLOAD(DrawArea, outBMP, "2"));
    addMethod(NAMED(DrawArea, setPaletteMode));
    addMethod(NAMED(DrawArea, setDitherMethod));
    addMethod(NAMED(DrawArea, setTransparentColor));
    addMethod(NAMED(DrawArea, setAntiAliasText));
    addMethod(NAMED(DrawArea, setAntiAlias));
    addMethod(NAMED(DrawArea, setInterlace));
    addMethod(OVERLOAD(DrawArea, setColorTable, "", IntArray, int));
    addMethod(OVERLOAD(DrawArea, getARGBColor, "", int));
    addMethod(OVERLOAD(DrawArea, getARGBColor, "2", int, int, int));
    addMethod(NAMED(DrawArea, dashLineColor));
    addMethod(OVERLOAD(DrawArea, patternColor, "", IntArray, int, int, int));
    addMethod(OVERLOAD(DrawArea, patternColor, "2", const char*, int, int));
    addMethod(OVERLOAD(DrawArea, gradientColor, "", int, int, int, int, int, int));
    addMethod(OVERLOAD(DrawArea, gradientColor, "2", IntArray, double, double, int, int));
    addMethod(NAMED(DrawArea, halfColor));
    addMethod(NAMED(DrawArea, setDefaultFonts));
    addMethod(NAMED(DrawArea, setFontTable));
    addMethod(NAMED(DrawArea, reduceColors));
    addMethod(OVERLOAD(DrawArea, linearGradientColor, "", int, int, int, int, int, int, bool));
    addMethod(OVERLOAD(DrawArea, linearGradientColor, "2", int, int, int, int, IntArray, bool));
    addMethod(OVERLOAD(DrawArea, radialGradientColor, "", int, int, int, int, int, int, bool));
    addMethod(OVERLOAD(DrawArea, radialGradientColor, "2", int, int, int, int, IntArray, bool));
    addMethod(NAMED(DrawArea, enableVectorOutput));
    addMethod(OVERLOAD(DrawArea, outSVG, "", const char*, const char*));
    addMethod(NAMED(DrawArea, outSVG2));
    addMethod(NAMED(DrawArea, adjustBrightness));
    addMethod(NAMED(DrawArea, initDynamicLayer));
    addMethod(NAMED(DrawArea, removeDynamicLayer));
}

}  // namespace zovella::script
