#include "host/chartblock.h"

#include <algorithm>
#include <list>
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
    /// The charts given to a multi-chart, by their wrappers, each with the object that owns it.
    std::unordered_map<const abc::BaseChart*, OwnerReference> members;
    /// The objects that own the charts which lent parts, and the canvases of their own that the chart shows. A lock
    /// may pass to another object, so these are told apart by what they hold, not by a key.
    std::list<OwnerReference> lenders;
    std::list<OwnerReference> canvases;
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

    /// Notes `parts` as belonging to the chart of `keeper` from now on.
    void move(const std::vector<const void*>& parts, TAVLobject keeper) {
        const std::scoped_lock lock(mutex_);
        for (const void* part : parts) keepers_[part] = keeper;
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
        if (member != list->members.end() && member->second.get()) return member->second.get();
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
        const auto visit = [&](const OwnerReference& keeper) {
            if (keeper.get() && seen.insert(keeper.get()).second) pending.push_back(keeper.get());
        };
        for (const auto& [wrapper, keeper] : list->members) visit(keeper);
        std::ranges::for_each(list->lenders, visit);
    }
    return seen.contains(chart);
}

/// Has the list keep `object` alive, once.
void keepIn(std::list<OwnerReference>& kept, TAVLobject object) {
    if (std::ranges::any_of(kept, [object](const OwnerReference& held) { return held.get() == object; })) return;
    kept.emplace_back().reset(object);
}

/// A host object that only borrows its chart may go long before the chart does, so then the wrapper keeps the surface.
abc::DrawArea* AddDrawAreaReleaseLater(BaseChartClassData& block, std::unique_ptr<abc::DrawArea> surface) {
    if (block.owner) return block.baseChart->adopt(std::move(surface));
    return releaseListOf(block).surfaces.emplace_back(std::move(surface)).get();
}

/// Deletes the wrapper that `chart` owns, then what it keeps for its parts, then lets go of its owner.
void destroyChart(BaseChartClassData& block) {
    abc::BaseChart* const owned = block.owner ? nullptr : block.baseChart;
    ReleaseList* const list = block.releaseList;
    const TAVLobject owner = detachOwner(block.owner);
    block = {};
    if (list) notedKeepers().remove(list->notedParts);
    delete owned;
    delete list;
    unlockDetached(owner);
}

}  // namespace

// A program can call this itself, and then the chart object has gone for it, but not for what it handed out or for the
// charts that use it: those go on with the old chart, which ends with the last of them.
void BaseChartDestructor(TAVLobject chart) {
    BaseChartClassData& block = chartBlock(chart);
    if (!isHeld(chart)) return destroyChart(block);
    const ReleaseList* const list = block.releaseList;
    const TAVLobject old = splitOff<abc::BaseChart>(chart);
    if (old && list) notedKeepers().move(list->notedParts, old);
}

void retireChart(TAVLobject chart) { BaseChartDestructor(chart); }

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
    if (!wrapper) return false;
    const TAVLobject keeper = keeperOf(chart);
    const TAVLobject kept = keeperOf(member);
    if (keeper == kept) return true;
    if (keeps(kept, keeper)) return false;
    releaseListOf(chartBlock(keeper)).members[wrapper].reset(kept);
    return true;
}

TAVLobject keeperOfChart(TAVLobject chart) { return wrapperOf<abc::BaseChart>(chart) ? keeperOf(chart) : nullptr; }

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
        if (lender && lender != keeper) keepIn(releaseListOf(chartBlock(keeper)).lenders, lender);
    }
    return true;
}

bool keepCanvasAlive(TAVLobject chart, TAVLobject canvas) {
    if (!wrapperOf<abc::DrawArea>(canvas)) return true;
    if (const TAVLobject owner = ownerOf<abc::DrawArea>(canvas)) return keepLendersAlive(chart, {keeperOfChart(owner)});
    const TAVLobject keeper = keeperOfChart(chart);
    if (!keeper) return true;
    keepIn(releaseListOf(chartBlock(keeper)).canvases, canvas);
    return true;
}

bool keepSymbolAlive(TAVLobject chart, TAVLobject canvas) {
    if (wrapperOf<abc::DrawArea>(canvas)) return keepCanvasAlive(chart, canvas);
    raiseNilObject(kNilMessage<abc::DrawArea>);
    return false;
}

}  // namespace zovella
