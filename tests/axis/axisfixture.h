#pragma once

#include <gtest/gtest.h>
#include <zovella/axis.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/axis/ticktable.h"
#include "engine/chart/formatter.h"
#include "engine/kel/views.h"

namespace zovella {

using Values = std::vector<double>;
using Texts = std::vector<std::string>;

/// Compares tick values, which come from repeated addition.
inline testing::AssertionResult nearlyEqual(const Values& actual, const Values& expected) {
    bool equal = actual.size() == expected.size();
    for (std::size_t i = 0; equal && i < actual.size(); ++i)
        equal = std::abs(actual[i] - expected[i]) <= 1e-12 * std::abs(expected[i]);
    return testing::AssertionResult(equal)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

inline Values ticksOf(const Axis& axis) { return kel::toVector(axis.getTicks()); }

/// The labels that an axis would paint if there were room for all.
inline Texts labelsOf(const Axis& axis) {
    Texts texts;
    for (const double position : ticksOf(axis))
        if (axis.getAxisLabel(position)->showsText()) texts.push_back(axis.getLabel(position));
    return texts;
}

/// What an axis needs around it, without a chart.
class AxisFixture : public testing::Test {
protected:
    Owned<Axis> makeAxis(int orientation = kLeft, int length = 100) {
        Owned<Axis> axis(Axis::create(nullptr, canvas.get(), &formatter));
        axis->setOrientation(orientation);
        axis->setLength(length);
        return axis;
    }

    Owned<DrawArea> canvas{DrawArea::create()};
    Formatter formatter;
};

}  // namespace zovella
