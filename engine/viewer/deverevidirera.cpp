/*
 * Implements the server side of an interactive chart viewer: it holds named settings, exchanges
 * them with the browser as encoded text, and renders the viewer's HTML or a partial update. Almost
 * everything lives in one state object, including the full range of each axis under names derived
 * from its id. An axis synced before its range is known waits in a queue, which rendering the full
 * page resolves. Returned texts belong to the object and are overwritten or released by later
 * calls.
 */
#include <zovella/deverevidirera.h>

#include <algorithm>

#include "engine/kel/gzip.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"
#include "engine/viewer/metrics.h"
#include "engine/viewer/viewerpage.h"
#include "engine/viewer/viewerstate.h"
#include "engine/viewer/viewport.h"

namespace zovella {
namespace {

// The browser's names for its settings.
constexpr char kPlotLeft[] = "0", kPlotTop[] = "1", kPlotWidth[] = "2", kPlotHeight[] = "3";
constexpr char kViewLeft[] = "4", kViewTop[] = "5", kViewWidth[] = "6", kViewHeight[] = "7";

constexpr std::string_view kId = ":id";

// An id is written into element ids, attribute values and script names, and no one escape serves all three.
bool isPlainName(std::string_view text) {
    // The page also builds script names from the id, and those cannot begin with a digit. So
    // "chart_1" passes, while "1chart", "my-chart" and an empty text do not.
    return !text.empty() && !kel::isDigit(text[0]) &&
           std::ranges::all_of(text, [](char c) { return kel::isLetter(c) || kel::isDigit(c) || c == '_'; });
}

std::string minName(const char* id) { return std::string(kel::textOf(id)) + "_min"; }
std::string maxName(const char* id) { return std::string(kel::textOf(id)) + "_max"; }

class DevEreviDireraImpl final : public DevEreviDirera {
public:
    // Matches the `new` in `create`. The object must not be used afterwards, nor any text obtained
    // from it.
    void destroy() override { delete this; }

    double getAttrF(const char* name, double defaultValue) override {
        return state_.number(kel::textOf(name), defaultValue);
    }

    const char* getAttrS(const char* name, const char* defaultValue) override {
        return state_.text(kel::textOf(name), defaultValue);
    }

    void putAttrF(const char* name, double value) override {
        // A number is not accepted as an id: it empties the id instead. An empty name is ignored.
        const std::string_view key = kel::textOf(name);
        if (key == kId)
            state_.setText(key, "");
        else if (!key.empty())
            state_.setNumber(key, value);
    }

    void putAttrS(const char* name, const char* value) override {
        // Copied, because either may be a text from `getAttrS` that the change releases.
        const std::string key(kel::textOf(name)), text(kel::textOf(value));
        if (key.empty()) return;
        // The text is stored before the two special keys act on it. An id that is not a plain name
        // is stored as empty.
        state_.setText(key, key == kId && !isPlainName(text) ? "" : text);
        if (key == ":metrics") setPlotArea(text);
        if (key == ":state") state_.decodeJsAttributes(text);
    }

    const char* partialUpdateChart(const char* msg, int timeout) override {
        // The encoded state needs a variable of its own, because `content` only keeps a view of it
        // until rendering ends. Queued axes are left waiting here.
        const std::string stateText = state_.encode();
        output_.clear();
        renderPartialUpdate(output_, content(stateText), kel::textOf(msg), timeout);
        return output_.ensureNullTerminated();
    }

    const char* renderHTML(const char* callBackUrl, const char* queryString,
                           const char* extraImageAttributes) override {
        // Has to precede the encoding, since it may store full ranges that the browser must
        // receive as part of the state.
        resolvePendingSyncs();
        const std::string stateText = state_.encode();
        output_.clear();
        writeViewerHTML(output_, content(stateText), {kel::textOf(callBackUrl), kel::textOf(queryString)},
                        kel::textOf(extraImageAttributes));
        return output_.ensureNullTerminated();
    }

    MemBlock compressMap(const char* map, int compressionLevel) override {
        std::string_view bytes = kel::textOf(map);
        if (bytes.empty()) return {};
        compressedMap_ = kel::gzipCompress(bytes, compressionLevel);
        // If compression yields nothing, the result refers to the caller's own bytes, which must
        // then outlive it. Otherwise it stays valid until the next call replaces `compressedMap_`.
        if (!compressedMap_.empty()) bytes = compressedMap_;
        return {static_cast<int>(bytes.size()), bytes.data()};
    }

    void setFullRange(const char* id, double minValue, double maxValue) override {
        state_.setNumber(minName(id), minValue);
        state_.setNumber(maxName(id), maxValue);
    }

    double getValueAtViewPort(const char* id, double ratio, bool isLogScale) override {
        return valueAtFraction(fullRange(id), ratio, isLogScale);
    }

    double getViewPortAtValue(const char* id, double value, bool isLogScale) override {
        return fractionAtValue(fullRange(id), value, isLogScale);
    }

    // With a known range the axis is adjusted at once. Otherwise only its pointer is queued, so
    // the axis must stay alive until `renderHTML`, which derives the range from it.
    void syncAxisWithViewPort(Axis* axis, const char* id, int scaleKind) override {
        if (!axis) return;
        if (const Interval range = fullRange(id); isKnown(range))
            showViewPort(*axis, scaleKind, range, viewPort());
        else
            pendingSyncs_.push_back({axis, std::string(kel::textOf(id))});
    }

private:
    // An empty text sets the plot area to zeros; otherwise only the values present are changed. In
    // "vl=50&vt=" the last "=" is removed, so the left edge becomes 50 and the top edge keeps its
    // value.
    void setPlotArea(std::string_view text) {
        const bool clears = text.empty();
        if (text.ends_with('=')) text.remove_suffix(1);  // A last key without a value changes nothing.
        const ChartMetrics metrics = clears ? ChartMetrics{0, 0, 0, 0, 0, 0} : readChartMetrics(text);
        if (metrics.plotLeft) state_.setNumber(kPlotLeft, *metrics.plotLeft);
        if (metrics.plotTop) state_.setNumber(kPlotTop, *metrics.plotTop);
        if (metrics.plotWidth) state_.setNumber(kPlotWidth, *metrics.plotWidth);
        if (metrics.plotHeight) state_.setNumber(kPlotHeight, *metrics.plotHeight);
    }

    ViewPort viewPort() const {
        // Without stored settings, starts of 0 and sizes of 1 stand for the whole range.
        return {{state_.number(kViewLeft, 0), state_.number(kViewWidth, 1)},
                {state_.number(kViewTop, 0), state_.number(kViewHeight, 1)}};
    }

    Interval fullRange(const char* id) const { return {state_.number(minName(id), 0), state_.number(maxName(id), 0)}; }

    void resolvePendingSyncs() {
        for (const auto& [axis, id] : pendingSyncs_) {
            // Checked again for each entry, because `setFullRange` or an earlier entry with the
            // same id may have supplied the range since the axis was queued.
            if (isKnown(fullRange(id.c_str()))) continue;
            const Interval range = impliedFullRange(*axis, viewPort());
            setFullRange(id.c_str(), range.low, range.high);
        }
        pendingSyncs_.clear();
    }

    // The result borrows its texts, so the state must not change between this call and the end of
    // rendering.
    ViewerContent content(std::string_view stateText) {
        return {.id = state_.text(kId, ""),
                .state = stateText,
                .imageUrl = state_.text(":url", ""),
                .map = state_.text(":map", ""),
                .model = state_.text(":model", "")};
    }

    ViewerState state_;
    std::vector<PendingSyncAxis> pendingSyncs_;
    std::string compressedMap_;
    kel::ostrstream output_;
};

}  // namespace
}  // namespace zovella

DevEreviDirera* DevEreviDirera::create() { return new zovella::DevEreviDireraImpl; }
