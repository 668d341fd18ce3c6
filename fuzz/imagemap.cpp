// An HTML image map, searched for hot spots.

#include <zovella/imagemaphandler.h>
#include <zovella/owned.h>

#include <climits>
#include <string>

#include "fuzz/target.h"

void zovella::fuzz(std::string_view input) {
    constexpr int kCoordinates[] = {INT_MIN, 0, 15, 50, INT_MAX};
    // The copy adds the final zero that a `string_view` lacks; through `c_str()`, a zero byte
    // inside the input ends the text early.
    const Owned<ImageMapHandler> handler(ImageMapHandler::create(std::string(input).c_str()));
    for (const int x : kCoordinates) {
        for (const int y : kCoordinates) {
            handler->getHotSpot(x, y);
            handler->getValue("title");
            // A null key ends the list. Each value is read by key and by index.
            for (int i = 0; const char* key = handler->getKey(i); ++i) {
                handler->getValue(key);
                handler->getValue(i);
            }
        }
    }
}
