#include "host/chartblock.h"

#include <unordered_map>
#include <unordered_set>

#include "api/wrappers/basechart.h"
#include "api/wrappers/drawarea.h"
#include "host/conversions.h"
#include "host/hostclass.h"
#include "host/pictures.h"
#include "host/services.h"

namespace zovella {

struct ReleaseList {
    std::vector<std::unique_ptr<abc::DrawArea>> surfaces;
    /// The charts given to a multi-chart, each with the object that owns it.
    std::unordered_map<const abc::BaseChart*, ObjectReference> members;
};

namespace {

BaseChartClassData& chartBlock(TAVLobject chart) { return blockOf<abc::BaseChart>(chart); }

ReleaseList& releaseListOf(BaseChartClassData& block) {
    if (!block.releaseList) block.releaseList = new ReleaseList;
    return *block.releaseList;
}

/// The object that owns the wrapper of `chart`. A borrowed chart is one that was given to its owner, or else one of the
/// owner's own panes.
TAVLobject keeperOf(TAVLobject chart) {
    const BaseChartClassData& block = chartBlock(chart);
    if (!block.owner) return chart;
    const TAVLobject container = keeperOf(block.owner);
    if (const ReleaseList* list = chartBlock(container).releaseList) {
        const auto member = list->members.find(block.baseChart);
        if (member != list->members.end()) return member->second.get();
    }
    return container;
}

/// Whether `container` keeps `chart` alive, directly or through its members.
bool keeps(TAVLobject container, TAVLobject chart) {
    std::unordered_set<TAVLobject> seen;
    std::vector<TAVLobject> pending{container};
    while (!pending.empty()) {
        const ReleaseList* list = chartBlock(pending.back()).releaseList;
        pending.pop_back();
        if (!list) continue;
        for (const auto& [wrapper, keeper] : list->members) {
            if (seen.insert(keeper.get()).second) pending.push_back(keeper.get());
        }
    }
    return seen.contains(chart);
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

// An object that only borrows its chart may go long before the chart does, so it is the keepers that hold one another.
bool keepChartAlive(TAVLobject chart, TAVLobject member) {
    const abc::BaseChart* const wrapper = wrapperOf<abc::BaseChart>(member);
    if (!wrapper) return false;
    const TAVLobject keeper = keeperOf(chart), kept = keeperOf(member);
    if (keeper == kept) return true;
    if (keeps(kept, keeper)) return false;
    ObjectReference& reference = releaseListOf(chartBlock(keeper)).members[wrapper];
    TAVLLockObject(kept);
    reference.reset(kept);
    return true;
}

}  // namespace zovella
