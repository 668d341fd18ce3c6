#pragma once

// Each adds the class links and the names of one area of the engine to the registry.

namespace zovella::script {

void addCanvasNames();
void addChartNames();
void addFunctionNames();
void addDataNames();
void addAxisNames();
void addXYNames();
void addPolarNames();
void addThreeDNames();
void addViewerNames();

}  // namespace zovella::script
