#include "host/chartblock.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "api/wrappers/axis.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/layer.h"
#include "host/conversions.h"
#include "host/hostclass.h"
#include "host/parameters.h"
#include "host/pictures.h"
#include "host/services.h"

namespace zovella {

struct ReleaseList {
    std::vector<std::unique_ptr<abc::DrawArea>> surfaces;
    /// The charts given to a multi-chart, by their wrappers, and the charts that lent parts, by their objects, each
    /// with the object that owns it.
    std::unordered_map<const void*, OwnerReference> members;
    /// The canvases of their own that the chart shows.
    std::unordered_map<TAVLobject, OwnerReference> canvases;
    /// What `notePartOfChart` was told of this keeper's chart.
    std::vector<const void*> notedParts;
};

namespace {

BaseChartClassData& chartBlock(TAVLobject chart) { return blockOf<abc::BaseChart>(chart); }

ReleaseList& releaseListOf(BaseChartClassData& block) {
    if (!block.releaseList) block.releaseList = new ReleaseList;
    return *block.releaseList;
}

/// The keepers of the charts of the parts that `notePartOfChart` was told of. An entry goes with its keeper, and so
/// before the part does. Charts of different threads meet here, so every use holds the lock.
class NotedKeepers {
public:
    TAVLobject find(const void* part) const {
        const std::scoped_lock lock(mutex_);
        const auto noted = keepers_.find(part);
        return noted != keepers_.end() ? noted->second : nullptr;
    }

    /// False when `part` was noted already.
    bool add(const void* part, TAVLobject keeper) {
        const std::scoped_lock lock(mutex_);
        return keepers_.try_emplace(part, keeper).second;
    }

    void remove(const std::vector<const void*>& parts) {
        const std::scoped_lock lock(mutex_);
        for (const void* part : parts) keepers_.erase(part);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<const void*, TAVLobject> keepers_;
};

NotedKeepers& notedKeepers() {
    static NotedKeepers keepers;
    return keepers;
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

/// Has `keeper` hold `kept` under `key`, unless that would close a circle.
bool hold(TAVLobject keeper, TAVLobject kept, const void* key) {
    if (keeper == kept) return true;
    if (keeps(kept, keeper)) return false;
    OwnerReference& reference = releaseListOf(chartBlock(keeper)).members[key];
    retainOwner(kept);
    reference.reset(kept);
    return true;
}

/// A host object that only borrows its chart may go long before the chart does, so then the wrapper keeps the surface.
abc::DrawArea* AddDrawAreaReleaseLater(BaseChartClassData& block, std::unique_ptr<abc::DrawArea> surface) {
    if (block.owner) return block.baseChart->adopt(std::move(surface));
    return releaseListOf(block).surfaces.emplace_back(std::move(surface)).get();
}

/// Forgets what `notePartOfChart` was told of the chart whose keeper has this block. Once nothing holds the keeper, no
/// object for one of those parts is left, and a part that is handed out again is noted again.
void forgetNotedParts(BaseChartClassData& block) {
    if (block.releaseList) notedKeepers().remove(std::exchange(block.releaseList->notedParts, {}));
}

/// Empties the wrapper slots of `chart`. The wrapper that it owned goes once nothing holds the chart object, since the
/// objects that the chart handed out, and the charts that use it, point into that wrapper.
void retireWrapper(TAVLobject chart, BaseChartClassData& block) {
    abc::BaseChart* const owned = block.owner ? nullptr : block.baseChart;
    const BaseChartClassData kept = std::exchange(block, {});
    block.owner = kept.owner;
    block.releaseList = kept.releaseList;
    releaseWhenUnheld(chart, [chart, owned] {
        forgetNotedParts(chartBlock(chart));
        delete owned;
    });
}

}  // namespace

// A program can call this itself, and then the chart object has gone for it, but not for the objects that it handed
// out: they go on working, and the wrapper waits for the last of them. What the chart object holds besides waits for
// the object itself.
void BaseChartDestructor(TAVLobject chart) {
    BaseChartClassData& block = chartBlock(chart);
    retireWrapper(chart, block);
    if (isHeld(chart)) return;
    delete std::exchange(block.releaseList, nullptr);
    clearBlock(block);
}

void retireChart(TAVLobject chart) {
    BaseChartClassData& block = chartBlock(chart);
    retireWrapper(chart, block);
    // A chart that was handed out becomes one of the program's own, but what it handed out still needs the owner.
    if (block.owner) releaseWhenUnheld(chart, [owner = std::exchange(block.owner, nullptr)] { releaseOwner(owner); });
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

bool keepChartAlive(TAVLobject chart, TAVLobject member) {
    const abc::BaseChart* const wrapper = wrapperOf<abc::BaseChart>(member);
    return wrapper && hold(keeperOf(chart), keeperOf(member), wrapper);
}

// A chart whose destructor the program called has no wrapper, but while it is held, its parts still use one.
TAVLobject keeperOfChart(TAVLobject chart) {
    return wrapperOf<abc::BaseChart>(chart) || (chart && isHeld(chart)) ? keeperOf(chart) : nullptr;
}

// An axis that no part noted was handed out by its chart.
TAVLobject keeperOfAxis(TAVLobject axis) {
    const abc::Axis* const wrapper = wrapperOf<abc::Axis>(axis);
    if (!wrapper) return nullptr;
    const TAVLobject noted = notedKeepers().find(wrapper);
    return noted ? noted : keeperOfChart(ownerOf<abc::Axis>(axis));
}

TAVLobject keeperOfLayer(TAVLobject layer) {
    return wrapperOf<abc::Layer>(layer) ? keeperOfChart(ownerOf<abc::Layer>(layer)) : nullptr;
}

// A line that no mark noted was handed out by its layer.
TAVLobject keeperOfLine(TAVLobject line) {
    const abc::LineObj* const handle = wrapperOf<abc::LineObj>(line);
    if (!handle) return nullptr;
    const TAVLobject noted = notedKeepers().find(handle);
    return noted ? noted : keeperOfLayer(ownerOf<abc::LineObj>(line));
}

void notePartOfChart(const void* part, TAVLobject keeper) {
    if (!part || !keeper) return;
    if (notedKeepers().add(part, keeper)) releaseListOf(chartBlock(keeper)).notedParts.push_back(part);
}

bool keepLendersAlive(TAVLobject chart, std::initializer_list<TAVLobject> lenders) {
    const TAVLobject keeper = keeperOfChart(chart);
    if (!keeper) return true;
    for (const TAVLobject lender : lenders) {
        if (lender && lender != keeper && keeps(lender, keeper)) return false;
    }
    for (const TAVLobject lender : lenders) {
        if (lender) hold(keeper, lender, lender);
    }
    return true;
}

bool keepCanvasAlive(TAVLobject chart, TAVLobject canvas) {
    if (!wrapperOf<abc::DrawArea>(canvas)) return true;
    if (const TAVLobject owner = ownerOf<abc::DrawArea>(canvas)) return keepLendersAlive(chart, {keeperOfChart(owner)});
    const TAVLobject keeper = keeperOfChart(chart);
    if (!keeper) return true;
    OwnerReference& reference = releaseListOf(chartBlock(keeper)).canvases[canvas];
    if (!reference) {
        retainOwner(canvas);
        reference.reset(canvas);
    }
    return true;
}

bool keepSymbolAlive(TAVLobject chart, TAVLobject canvas) {
    if (wrapperOf<abc::DrawArea>(canvas)) return keepCanvasAlive(chart, canvas);
    raiseNilObject(kNilMessage<abc::DrawArea>);
    return false;
}

}  // namespace zovella
