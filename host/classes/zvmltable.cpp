#include "api/wrappers/drawobj.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ZVMLTable;

// clang-format off
const MethodTable ZVMLTableMethods(ZVMLTableClass, {
    method<&ZVMLTable::setPos>("setPos(x as integer, y as integer, alignment as integer = 7)"),
    method<&ZVMLTable::setText>("setText(col as integer, row as integer, text as string) as ZVTextBoxRuv"),
    method<&ZVMLTable::setCell>(
        "setCell(col as integer, row as integer, width as integer, height as integer, text as string) as ZVTextBoxRuv"),
    method<&ZVMLTable::getCell>("getCell(col as integer, row as integer) as ZVTextBoxRuv"),
    method<&ZVMLTable::insertCol>("insertCol(col as integer) as ZVTextBoxRuv"),
    method<&ZVMLTable::insertRow>("insertRow(row as integer) as ZVTextBoxRuv"),
    method<&ZVMLTable::appendCol>("appendCol as ZVTextBoxRuv"),
    method<&ZVMLTable::appendRow>("appendRow as ZVTextBoxRuv"),
    method<&ZVMLTable::getColStyle>("getColStyle(col as integer) as ZVTextBoxRuv"),
    method<&ZVMLTable::getRowStyle>("getRowStyle(row as integer) as ZVTextBoxRuv"),
    method<&ZVMLTable::getStyle>("getStyle as ZVTextBoxRuv"),
    method<&ZVMLTable::layout>("layout"),
    method<&ZVMLTable::getColCount>("getColCount as integer"),
    method<&ZVMLTable::getRowCount>("getRowCount as integer"),
    method<&ZVMLTable::getColWidth>("getColWidth(col as integer) as integer"),
    method<&ZVMLTable::getRowHeight>("getRowHeight(row as integer) as integer"),
    method<&ZVMLTable::getWidth>("getWidth as integer"),
    method<&ZVMLTable::getHeight>("getHeight as integer"),
});
// clang-format on

}  // namespace
}  // namespace zovella
