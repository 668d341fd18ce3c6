// One text as a number or date format, and as a template with fields and expressions under each kind of escaping.

#include <zovella/constants.h>

#include <cmath>

#include "engine/chart/formatter.h"
#include "engine/chart/zvparser.h"
#include "fuzz/target.h"

void zovella::fuzz(std::string_view input) {
    // 2022-09-28 22:13:20.25, so that every date field and a fraction of a second have something to show.
    constexpr double kDate = 63800000000.25;
    constexpr double kValues[] = {0, -1234.5678, 1e-300, 1e300, kDate, NoValue, NAN, -INFINITY};
    const std::string text(input);
    Formatter formatter;
    formatter.setNumberFormat(',', '.', '-');
    for (const double value : kValues) {
        formatter.format(text.c_str(), value);
        formatter.formatDate(text.c_str(), value);
        formatValueTemplate(formatter, text, value);
    }

    for (const int mode : {kAmpersandFields, kEscapeHtml, kEscapeUrl, kEscapeJs}) {
        ZVParser parser(text, mode);
        parser.fill(&formatter, [&](const char* name) {
            const int index = getAttrIndex(name, "field");
            if (index >= 0) parser.replaceNumber(formatter, kValues[index % std::size(kValues)]);
            if (std::string_view(name) == "label") parser.replaceAttr("<*size=9*>a & 'b' \xC3\xA9 {=1}");
        });
    }
}
