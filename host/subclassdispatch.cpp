#include "api/finance/financechart.h"
#include "api/wrappers/barlayer.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/boxlayer.h"
#include "api/wrappers/contourlayer.h"
#include "api/wrappers/linelayer.h"
#include "api/wrappers/meter.h"
#include "api/wrappers/piechart.h"
#include "api/wrappers/polarchart.h"
#include "api/wrappers/pyramidchart.h"
#include "api/wrappers/threedchart.h"
#include "api/wrappers/trendlayer.h"
#include "api/wrappers/vectorlayer.h"
#include "api/wrappers/xychart.h"
#include "host/wrapping.h"

namespace zovella {
namespace {

/// Wraps as the first of `Subclasses` that `wrapper` is, and failing that as its own class.
template <class... Subclasses, class Wrapper>
TAVLobject wrapByDynamicType(Wrapper* wrapper, TAVLobject owner) {
    TAVLobject object = nullptr;
    const auto tryAs = [&](auto* derived) {
        if (derived) object = wrap(derived, owner);
        return derived != nullptr;
    };
    if ((tryAs(dynamic_cast<Subclasses*>(wrapper)) || ...)) return object;
    return wrapAs(HostClass<Wrapper>::name, wrapper, owner);
}

}  // namespace

// Surface and 3D scatter charts come back as plain 3D charts.
TAVLobject NewBaseChartRuv(abc::BaseChart* wrapper, TAVLobject owner) {
    return wrapByDynamicType<abc::ThreeDChart, abc::PyramidChart, abc::PieChart, abc::XYChart, abc::PolarChart,
                             abc::MultiChart, abc::BaseMeter>(wrapper, owner);
}

TAVLobject NewMultiChartRuv(abc::MultiChart* wrapper, TAVLobject owner) {
    return wrapByDynamicType<abc::FinanceChart>(wrapper, owner);
}

TAVLobject NewBaseMeterRuv(abc::BaseMeter* wrapper, TAVLobject owner) {
    return wrapByDynamicType<abc::AngularMeter, abc::LinearMeter>(wrapper, owner);
}

TAVLobject NewLayerRuv(abc::Layer* wrapper, TAVLobject owner) {
    return wrapByDynamicType<abc::BarLayer, abc::InterLineLayer, abc::LineLayer, abc::AreaLayer, abc::BaseBoxLayer,
                             abc::TrendLayer, abc::VectorLayer, abc::ContourLayer>(wrapper, owner);
}

TAVLobject NewLineLayerRuv(abc::LineLayer* wrapper, TAVLobject owner) {
    return wrapByDynamicType<abc::SplineLayer, abc::StepLineLayer>(wrapper, owner);
}

TAVLobject NewBaseBoxLayerRuv(abc::BaseBoxLayer* wrapper, TAVLobject owner) {
    return wrapByDynamicType<abc::HLOCLayer, abc::CandleStickLayer, abc::BoxWhiskerLayer>(wrapper, owner);
}

}  // namespace zovella
