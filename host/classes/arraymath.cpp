#include "api/wrappers/arraymath.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ArrayMath;

TAVLmemoryBlock memoryBlockOf(DoubleArray values) {
    return TAVLBuildMemoryblock(values.data, values.len * int64_t{sizeof(double)});
}

double valueAt(ArrayMath& a, int index) {
    const DoubleArray values = a.result();
    return index >= 0 && index < values.len ? values.data[index] : 0;
}

// clang-format off
const MethodTable ArrayMathMethods(ArrayMathClass, destroyOwned<ArrayMath>, {
    constructorFrom("Constructor", [] { return std::make_unique<ArrayMath>(DoubleArray()); }),
    constructor<ArrayMath, DoubleArray>("Constructor(data() as double)"),
    constructorFrom(
        "Constructor(a as ZVArrayRuv)",
        [](const ArrayMath* source) { return source ? std::make_unique<ArrayMath>(source->result()) : nullptr; }),

    // Reading
    method<&ArrayMath::result>("Values as double()"),
    method("result as memoryblock", [](ArrayMath& a) { return memoryBlockOf(a.result()); }),
    method("count as integer", [](ArrayMath& a) { return a.result().len; }),
    method<valueAt>("getvalue(index as integer) as double"),

    // Selections
    method<&ArrayMath::selectRegularSpacing>(
        "selectRegularSpacing(majorTickStep as integer, minorTickStep as integer = 0, initialMargin as integer = 0)"),
    method<&ArrayMath::selectStartOfHour>(
        "selectStartOfHour(majorTickStep as integer = 1, initialMargin as double = 300.0)"),
    method<&ArrayMath::selectStartOfDay>(
        "selectStartOfDay(majorTickStep as integer = 1, initialMargin as double = 10800.0)"),
    method<&ArrayMath::selectStartOfWeek>(
        "selectStartOfWeek(majorTickStep as integer = 1, initialMargin as double = 172800.0)"),
    method<&ArrayMath::selectStartOfMonth>(
        "selectStartOfMonth(majorTickStep as integer = 1, initialMargin as double = 432000.0)"),
    method<&ArrayMath::selectStartOfYear>(
        "selectStartOfYear(majorTickStep as integer = 1, initialMargin as double = 5184000.0)"),
    method("selectGTZ", [](ArrayMath& a) { a.selectGTZ({}, 0); }),
    method("selectGEZ", [](ArrayMath& a) { a.selectGEZ({}, 0); }),
    method("selectLTZ", [](ArrayMath& a) { a.selectLTZ({}, 0); }),
    method("selectLEZ", [](ArrayMath& a) { a.selectLEZ({}, 0); }),
    method("selectEQZ", [](ArrayMath& a) { a.selectEQZ({}, 0); }),
    method("selectNEZ", [](ArrayMath& a) { a.selectNEZ({}, 0); }),
    method<&ArrayMath::selectGTZ>("selectGTZ(decisionArray() as double, fillValue as double = 0)"),
    method<&ArrayMath::selectGEZ>("selectGEZ(decisionArray() as double, fillValue as double = 0)"),
    method<&ArrayMath::selectLTZ>("selectLTZ(decisionArray() as double, fillValue as double = 0)"),
    method<&ArrayMath::selectLEZ>("selectLEZ(decisionArray() as double, fillValue as double = 0)"),
    method<&ArrayMath::selectEQZ>("selectEQZ(decisionArray() as double, fillValue as double = 0)"),
    method<&ArrayMath::selectNEZ>("selectNEZ(decisionArray() as double, fillValue as double = 0)"),

    // Transformations
    method("shift(offset as integer = 1)", [](ArrayMath& a, int offset) { a.shift(offset, NoValue); }),
    method<&ArrayMath::shift>("shift(offset as integer, fillValue as double)"),
    method<overload<DoubleArray, int>(&ArrayMath::insert)>("insert(value() as double, insertPoint as integer = -1)"),
    method<overload<double, int, int>(&ArrayMath::insert)>(
        "insert(value as double, len as integer, insertPoint as integer = -1)"),
    method<&ArrayMath::trim>("trim(startIndex as integer = 0, len as integer = -1)"),
    method<overload<DoubleArray>(&ArrayMath::add)>("addArray(value() as double)"),
    method<overload<DoubleArray>(&ArrayMath::sub)>("subArray(value() as double)"),
    method<overload<DoubleArray>(&ArrayMath::mul)>("mulArray(value() as double)"),
    method<overload<DoubleArray>(&ArrayMath::div)>("divArray(value() as double)"),
    method<overload<double>(&ArrayMath::add)>("addValue(value as double)"),
    method<overload<double>(&ArrayMath::sub)>("subValue(value as double)"),
    method<overload<double>(&ArrayMath::mul)>("mulValue(value as double)"),
    method<overload<double>(&ArrayMath::div)>("divValue(value as double)"),
    method<&ArrayMath::financeDiv>("financeDiv(values() as double, zeroByZeroValue as double)"),
    method<&ArrayMath::abs>("abs"),
    method<&ArrayMath::acc>("acc"),
    method<&ArrayMath::delta>("delta(offset as integer = 1)"),
    method<&ArrayMath::rate>("rate(offset as integer = 1)"),
    method<&ArrayMath::replace>("replace(a as double, b as double)"),
    method<&ArrayMath::movAvg>("movAvg(interval as integer)"),
    method<&ArrayMath::movMed>("movMed(interval as integer)"),
    method<&ArrayMath::movMin>("movMin(interval as integer)"),
    method<&ArrayMath::movMax>("movMax(interval as integer)"),
    method<&ArrayMath::movStdDev>("movStdDev(interval as integer)"),
    method<&ArrayMath::movPercentile>("movPercentile(interval as integer, percentile as double)"),
    method<&ArrayMath::movCorr>("movCorr(interval as integer, value() as double)"),
    method<&ArrayMath::expAvg>("expAvg(smoothingFactor as double)"),
    method<overload<double, int>(&ArrayMath::lowess)>("lowess(smoothness as double = 0.25, iteration as integer = 0)"),
    method<overload<DoubleArray, double, int>(&ArrayMath::lowess)>(
        "lowess(values() as double, smoothness as double = 0.25, iteration as integer = 0)"),
    method(
        "aggregate(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as memoryblock",
        [](ArrayMath& a, DoubleArray source, int how, double param) {
            return memoryBlockOf(a.aggregate(source, how, param));
        }),

    // Statistics
    method<&ArrayMath::max>("max as double"),
    method<&ArrayMath::min>("min as double"),
    method<&ArrayMath::med>("med as double"),
    method<&ArrayMath::sum>("sum as double"),
    method<&ArrayMath::avg>("avg as double"),
    method<&ArrayMath::stdDev>("stdDev as double"),
    method<&ArrayMath::percentile>("percentile(p as double) as double"),
    method<&ArrayMath::maxIndex>("maxIndex as integer"),
    method<&ArrayMath::minIndex>("minIndex as integer"),
});
// clang-format on

}  // namespace

TAVLobject NewArrayMathRuv(DoubleArray values) {
    return values.data && values.len > 0 ? wrapOwned(std::make_unique<ArrayMath>(values), nullptr) : nullptr;
}

DoubleArray valuesOfArrayObject(TAVLobject array) {
    const ArrayMath* const a = wrapperOf<ArrayMath>(array);
    return a ? a->result() : DoubleArray();
}

}  // namespace zovella
