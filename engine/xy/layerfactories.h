#pragma once

class AreaLayer;
class BarLayer;
class BoxWhiskerLayer;
class CandleStickLayer;
class ContourLayer;
class HLOCLayer;
class InterLineLayer;
class LineLayer;
class LineObj;
class SplineLayer;
class StepLineLayer;
class TrendLayer;
class VectorLayer;

// How the chart makes its layers without seeing their implementations. Each result is owned by the caller until it is
// passed to `XYChart::addLayer`.

namespace zovella {

BarLayer* createBarLayer();
AreaLayer* createAreaLayer();
LineLayer* createLineLayer();
SplineLayer* createSplineLayer();
StepLineLayer* createStepLineLayer();
InterLineLayer* createInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21);
HLOCLayer* createHLOCLayer();
CandleStickLayer* createCandleStickLayer();
BoxWhiskerLayer* createBoxWhiskerLayer();
TrendLayer* createTrendLayer();
VectorLayer* createVectorLayer();
/// Defined with the 3D charts, whose triangulation it shares.
ContourLayer* createContourLayer();

}  // namespace zovella
