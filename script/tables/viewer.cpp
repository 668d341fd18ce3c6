/*
 * Registers DevEreviDirera and ImageMapHandler as two classes without a link to any base, each
 * with a create flagged as making an object and a destroy beside it.
 */
#include <zovella/axis.h>
#include <zovella/deverevidirera.h>
#include <zovella/imagemaphandler.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addViewerNames() {
    addMethod(NAMED(DevEreviDirera, create), kMakesObject);
    addMethod(NAMED(DevEreviDirera, destroy));
    addMethod(NAMED(DevEreviDirera, getAttrS));
    addMethod(NAMED(DevEreviDirera, getAttrF));
    addMethod(NAMED(DevEreviDirera, putAttrS));
    addMethod(NAMED(DevEreviDirera, putAttrF));
    addMethod(NAMED(DevEreviDirera, partialUpdateChart));
    addMethod(NAMED(DevEreviDirera, renderHTML));
    addMethod(NAMED(DevEreviDirera, compressMap));
    addMethod(NAMED(DevEreviDirera, setFullRange));
    addMethod(NAMED(DevEreviDirera, getValueAtViewPort));
    addMethod(NAMED(DevEreviDirera, getViewPortAtValue));
    // This is the one entry here with kNeedsObject, so the flag has to move with it when entries
    // are reordered.
    addMethod(NAMED(DevEreviDirera, syncAxisWithViewPort), kNeedsObject);

    addMethod(NAMED(ImageMapHandler, create), kMakesObject);
    addMethod(NAMED(ImageMapHandler, destroy));
    addMethod(NAMED(ImageMapHandler, getHotSpot));
    addMethod(NAMED(ImageMapHandler, getKey));
    // The signature settles which getValue is meant, here the one that takes an int.
    addMethod(OVERLOAD(ImageMapHandler, getValue, "", int));
}

}  // namespace zovella::script
