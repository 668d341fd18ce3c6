#include "api/wrappers/randomdata.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::FinanceSimulator;

// clang-format off
const MethodTable FinanceSimulatorMethods(FinanceSimulatorClass, destroyOwned<FinanceSimulator>, {
    constructor<FinanceSimulator, int, double, double, int>(
        "Constructor(seed as integer, startTime as double, endTime as double, resolution as integer)"),
    constructor<FinanceSimulator, OptionalText, double, double, int>(
        "Constructor(seed as string, startTime as double, endTime as double, resolution as integer)"),
    method("getTimeStamps as ZVArrayRuv", [](FinanceSimulator& s) { return ArrayObject{s.getTimeStamps()}; }),
    method("getHighData as ZVArrayRuv", [](FinanceSimulator& s) { return ArrayObject{s.getHighData()}; }),
    method("getLowData as ZVArrayRuv", [](FinanceSimulator& s) { return ArrayObject{s.getLowData()}; }),
    method("getOpenData as ZVArrayRuv", [](FinanceSimulator& s) { return ArrayObject{s.getOpenData()}; }),
    method("getCloseData as ZVArrayRuv", [](FinanceSimulator& s) { return ArrayObject{s.getCloseData()}; }),
    method("getVolData as ZVArrayRuv", [](FinanceSimulator& s) { return ArrayObject{s.getVolData()}; }),
});
// clang-format on

}  // namespace
}  // namespace zovella
