#include "host/chartblock.h"

#include "api/wrappers/basechart.h"
#include "api/wrappers/drawarea.h"
#include "host/conversions.h"
#include "host/hostclass.h"
#include "host/pictures.h"
#include "host/services.h"

namespace zovella {

struct ReleaseList {
    std::vector<std::unique_ptr<abc::DrawArea>> surfaces;
    std::vector<ObjectReference> charts;
};

namespace {

BaseChartClassData& chartBlock(TAVLobject chart) { return blockOf<abc::BaseChart>(chart); }

ReleaseList& releaseListOf(BaseChartClassData& block) {
    if (!block.releaseList) block.releaseList = new ReleaseList;
    return *block.releaseList;
}

/// The object at the end of the chain of owners, which is the one that owns a wrapper.
TAVLobject rootOf(TAVLobject chart) {
    while (chartBlock(chart).owner) chart = chartBlock(chart).owner;
    return chart;
}

/// A host object that only borrows its chart may go long before the chart does, so then the wrapper keeps the surface.
abc::DrawArea* AddDrawAreaReleaseLater(BaseChartClassData& block, std::unique_ptr<abc::DrawArea> surface) {
    if (block.owner) return block.baseChart->adopt(std::move(surface));
    return releaseListOf(block).surfaces.emplace_back(std::move(surface)).get();
}

}  // namespace

void BaseChartDestructor(TAVLobject chart) {
    BaseChartClassData& block = chartBlock(chart);
    if (!block.owner) delete block.baseChart;
    delete block.releaseList;
    clearBlock(block);
}

abc::DrawArea* makePictureSymbol(TAVLpicture picture, TAVLobject chart) {
    if (!picture) raiseNilObject("Picture parameter is nil");
    if (!picture || !wrapperOf<abc::BaseChart>(chart)) return nullptr;
    const PicturePixels pixels = CopyIntArray(picture);
    if (pixels.colors.empty()) return nullptr;

    auto surface = std::make_unique<abc::DrawArea>();
    surface->setSize(pixels.width, pixels.height, surface->patternColor(pixels.view(), pixels.height));
    return AddDrawAreaReleaseLater(chartBlock(chart), std::move(surface));
}

// A borrowed chart lives as long as its root, so it is the roots that must hold one another.
void keepChartAlive(TAVLobject chart, TAVLobject member) {
    if (!member) return;
    const TAVLobject keeper = rootOf(chart), kept = rootOf(member);
    if (keeper == kept) return;
    TAVLLockObject(kept);
    ObjectReference reference(kept);
    releaseListOf(chartBlock(keeper)).charts.push_back(std::move(reference));
}

}  // namespace zovella
