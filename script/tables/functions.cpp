#include <string>

#include <zovella/chart.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {
namespace {

/// The report of `Chart::testFont`, which tells of failure as well as success, without its last line end.
std::string Script_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle) {
    char buffer[kFontReportSize] = "";
    Chart::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer);
    std::string report = buffer;
    if (report.ends_with('\n')) report.pop_back();
    return report;
}

}  // namespace

void addFunctionNames() {
    addMethod("getVersion", &Chart::getVersion);
    addMethod("getCopyright", &Chart::getCopyright);
    addMethod("getDescription", &Chart::getDescription);
    addMethod("testFont", &Script_testFont);
    addMethod("chartTime", &Chart::chartTime);
    addMethod("chartTime2", &Chart::chartTime2);
    addMethod("encodeFilter", &Chart::encodeFilter);
    addMethod("metalColor", &Chart::metalColor);
    addMethod("getChartYMD", &Chart::getChartYMD);
    addMethod("glassEffect", &Chart::glassEffect);
    addMethod("softLighting", &Chart::softLighting);
    addMethod("barLighting", &Chart::barLighting);
    addMethod("cylinderEffect", &cylinderEffect);
    addMethod("phongLighting", &phongLighting);
    addMethod("bSearch", &Chart::bSearch);
    addMethod("ClearTypeMono", &ClearTypeMono);
    addMethod("ClearTypeColor", &ClearTypeColor);
}

}  // namespace zovella::script
