/*
 * Runs the same axis tests against the desktop viewport manager and the web viewer, through two
 * small adapters with the same operations. An axis whose full range is known gets its visible part
 * at once, while one without a range waits until the commit, which derives the range from the
 * scale of the laid out chart.
 */
#include <gtest/gtest.h>
#include <zovella/axis.h>
#include <zovella/deverevidirera.h>
#include <zovella/owned.h>
#include <zovella/viewportmanager.h>
#include <zovella/xychart.h>

namespace zovella {
namespace {

// The two viewers behind one face. Both show the fractions 0.25 to 0.75 across, and 0.5 to 0.9 from the bottom.

struct Manager {
    // The top is measured downwards, so the view ends at 1 - 0.1 = 0.9 from the bottom and starts
    // at 0.9 - 0.4 = 0.5.
    Manager() {
        manager.setViewPortLeft(0.25);
        manager.setViewPortTop(0.1);
        manager.setViewPortWidth(0.5);
        manager.setViewPortHeight(0.4);
    }

    ViewPortManager* operator->() { return &manager; }

    void sync(Axis* axis, const char* id, int scaleKind) {
        if (scaleKind == kLinearScale) manager.syncLinearAxisWithViewPort(id, axis);
        if (scaleKind == kLogScale) manager.syncLogAxisWithViewPort(id, axis);
        if (scaleKind == kDateScale) manager.syncDateAxisWithViewPort(id, axis);
    }

    void commit(BaseChart* chart) { manager.commitPendingSyncAxis(chart); }

    ViewPortManager manager;
};

struct Web {
    // The same four numbers as in the manager. An octal escape ends after three digits, so the
    // digit that follows \036 is text and not part of the character.
    Web() { viewer->putAttrS(":state", "4*0.25\0365*0.1\0366*0.5\0367*0.4"); }

    DevEreviDirera* operator->() { return viewer.get(); }

    void sync(Axis* axis, const char* id, int scaleKind) { viewer->syncAxisWithViewPort(axis, id, scaleKind); }

    void commit(BaseChart* chart) {
        // The automatic scale exists only after the layout, and the ranges derived while rendering
        // depend on it.
        if (chart) chart->layout();
        viewer->renderHTML("", "", "");
    }

    Owned<DevEreviDirera> viewer{DevEreviDirera::create()};
};

template <class Viewer>
class AxisSync : public testing::Test {
protected:
    AxisSync() {
        const double values[] = {12, 47, 31, 20, 25};
        chart_->setPlotArea(40, 10, 240, 160);
        chart_->addLineLayer(DoubleArray{5, values});
    }

    Viewer viewer_;
    Owned<XYChart> chart_{XYChart::create(300, 200)};
};

using Viewers = testing::Types<Manager, Web>;
TYPED_TEST_SUITE(AxisSync, Viewers);

TYPED_TEST(AxisSync, ShowsExactlyTheVisiblePartOfTheFullRange) {
    const struct {
        Axis* axis;
        int scaleKind;
        double fullMin, fullMax, min, max;
    } cases[] = {
        {this->chart_->xAxis(), kLinearScale, 1, 14, 4.25, 10.75},
        {this->chart_->xAxis2(), kDateScale, 6e10, 6e10 + 1e6, 6e10 + 250'000, 6e10 + 750'000},
        {this->chart_->yAxis(), kLinearScale, 3, 106, 54.5, 95.7},
        {this->chart_->yAxis2(), kLogScale, 3, 3 * 1024, 3 * 32, 3 * 512},
    };
    // The axes share one id and each turn overwrites its range, so the sync must use the range at
    // once. On the linear y axis 3 + 0.5 x 103 = 54.5; on the log axis, which spans ten doublings,
    // half way is five of them, 3 x 32.
    for (const auto& c : cases) {
        this->viewer_->setFullRange("id", c.fullMin, c.fullMax);
        this->viewer_.sync(c.axis, "id", c.scaleKind);
    }
    this->chart_->layout();
    for (const auto& c : cases) {
        EXPECT_EQ(c.axis->getScaleType(), c.scaleKind);
        EXPECT_NEAR(c.axis->getMinValue(), c.min, 1e-4);
        EXPECT_NEAR(c.axis->getMaxValue(), c.max, 1e-4);
    }
}

TYPED_TEST(AxisSync, DerivesAMissingRangeOfWhichTheAutomaticScaleIsTheVisiblePart) {
    auto& viewer = this->viewer_;
    Axis *x = this->chart_->xAxis(), *y = this->chart_->yAxis();
    viewer.sync(nullptr, "none", kLinearScale);
    viewer.sync(x, "x", kLinearScale);
    viewer.sync(y, "y", kLinearScale);
    viewer.sync(y, "given", kLinearScale);
    viewer->setFullRange("given", 1, 2);
    viewer.commit(this->chart_.get());

    ASSERT_GE(y->getMaxValue(), 47);
    // If the automatic y scale were 0 to 50, that would be 0.4 of the full range, which would then
    // run from -62.5 to 62.5.
    EXPECT_NEAR(viewer->getValueAtViewPort("x", 0.25, false), x->getMinValue(), 1e-9);
    EXPECT_NEAR(viewer->getValueAtViewPort("x", 0.75, false), x->getMaxValue(), 1e-9);
    EXPECT_NEAR(viewer->getValueAtViewPort("y", 0.5, false), y->getMinValue(), 1e-9);
    EXPECT_NEAR(viewer->getValueAtViewPort("y", 0.9, false), y->getMaxValue(), 1e-9);
    // The range was set after the sync but before the commit, which must not replace it with a
    // derived one.
    EXPECT_EQ(viewer->getValueAtViewPort("given", 1, false), 2);

    // The queue must not keep an axis beyond the life of its chart.
    this->chart_.reset();
    viewer->setFullRange("y", 0, 0);
    viewer.commit(nullptr);
    EXPECT_EQ(viewer->getValueAtViewPort("y", 1, false), 0);
}

}  // namespace
}  // namespace zovella
