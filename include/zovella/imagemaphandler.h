#pragma once

/// Finds the hot spot of an HTML image map under a pixel, and reads its attributes.
///
/// The attributes of a hot spot are, in this order: "path" (its link up to the "?"), the link's query parameters with
/// their names in lower case, "coords" and "title". The values of a repeated parameter are joined by the byte 0x1F.
/// Returned texts belong to the handler and stay valid until the attributes of another hot spot are read.
class ImageMapHandler {
public:
    /// A handler for the text of `BaseChart::getHTMLImageMap`, which is copied. Release it with `destroy`.
    static ImageMapHandler* create(const char* imageMap);
    virtual void destroy() = 0;
    virtual ~ImageMapHandler() = default;

    /// The number of the tag whose area holds the pixel, counting every tag of the text from 1; 0 when there is none.
    virtual int getHotSpot(int x, int y) = 0;
    /// The value of an attribute of the hot spot last found, ignoring letter case; null when there is none.
    virtual const char* getValue(const char* key) = 0;
    /// The name of attribute `i` of the hot spot last found; null when there is none.
    virtual const char* getKey(int i) = 0;
    /// The value of attribute `i` of the hot spot last found; null when there is none.
    virtual const char* getValue(int i) = 0;
};
