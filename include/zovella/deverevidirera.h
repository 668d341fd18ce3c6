#pragma once

#include <zovella/arrays.h>

class Axis;

/// The server side of the chart viewer that runs in a web browser as the script object `DuDazizAduvoz`. One viewer
/// serves one request: give it the posted state, sync the chart's axes, and ask for the HTML or a partial update.
///
/// Its state is a set of named attributes:
///
/// - Names that begin with ":" stay on the server. ":id" names the HTML elements, ":url" is the image's address, ":map"
///   the image map or its address, ":model" the chart model. Setting ":metrics" to `BaseChart::getChartMetrics` records
///   the plot area; setting ":state" to the text that the browser posted replaces all other kinds of attribute.
/// - Names that begin with a digit are the browser's settings: "0" to "3" the plot area's left, top, width and height,
///   "4" to "7" those of the view port (see `ViewPortManager`).
/// - All other names are the caller's, and travel to the browser and back.
///
/// ":id" names elements and script variables, so it takes only a plain name: ASCII letters, digits and underscores, not
/// beginning with a digit. Any other id is refused and leaves the viewer without one.
///
/// The posted state, ":url", a ":map" address and the message of a partial update are escaped wherever they are
/// written: the page's scripts read them exactly as given, and the image's address has its apostrophes as %27.
/// ":model", an HTML ":map" and extra image attributes are the caller's own mark-up and are written as they are; the
/// model that `BaseChart::getJsChartModel` gives is safe to put in ":model".
class DevEreviDirera {
public:
    /// A viewer without attributes. Release it with `destroy`.
    static DevEreviDirera* create();
    virtual void destroy() = 0;
    virtual ~DevEreviDirera() = default;

    /// An attribute as a number, or `defaultValue` when it is absent.
    virtual double getAttrF(const char* name, double defaultValue) = 0;
    /// An attribute as text, valid until it changes, or `defaultValue` itself when it is absent.
    virtual const char* getAttrS(const char* name, const char* defaultValue) = 0;
    /// Sets an attribute to a number; `NoValue` removes it. ":id" can't be a number: this removes it.
    virtual void putAttrF(const char* name, double value) = 0;
    /// Sets an attribute to a text; a null or empty one removes it, and so does an ":id" that is not a plain name.
    virtual void putAttrS(const char* name, const char* value) = 0;

    /// The reply to a partial-update request, valid until the viewer's next output. The browser shows a non-empty `msg`
    /// for the time `timeout`.
    virtual const char* partialUpdateChart(const char* msg, int timeout) = 0;
    /// The HTML of the chart image with its map and hidden state, valid until the viewer's next output. The browser
    /// sends updates to `callBackUrl` with `queryString`. Call it after the chart is laid out, while the chart lives.
    virtual const char* renderHTML(const char* callBackUrl, const char* queryString,
                                   const char* extraImageAttributes) = 0;
    /// `map` in gzip form at a zlib level, valid until the next call; `map` itself when it cannot be compressed.
    virtual MemBlock compressMap(const char* map, int compressionLevel) = 0;

    /// Records the values that the fractions 0 and 1 stand for, as the attributes `id`_min and `id`_max.
    virtual void setFullRange(const char* id, double minValue, double maxValue) = 0;
    /// The value at a fraction of the full range `id`; 0 when there is no such range.
    virtual double getValueAtViewPort(const char* id, double ratio, bool isLogScale) = 0;
    /// The inverse of `getValueAtViewPort`.
    virtual double getViewPortAtValue(const char* id, double value, bool isLogScale) = 0;
    /// Gives `axis` a scale of `scaleKind` (3 linear, 4 logarithmic, 5 date) over the visible part of the full range
    /// `id`. When there is no such range yet, `renderHTML` derives it from the axis. A null axis is ignored.
    virtual void syncAxisWithViewPort(Axis* axis, const char* id, int scaleKind) = 0;
};
