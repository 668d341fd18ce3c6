#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kel/views.h"

namespace zovella {

class Formatter;

/// The bits of a template's mode. Any kind of escaping also strips mark-up from the values.
enum TemplateMode : int {
    kEscapeNone = 0,
    kEscapeHtml = 1,       ///< For the attributes of an HTML area.
    kEscapeUrl = 2,        ///< For its link. It includes HTML escaping.
    kAmpersandFields = 4,  ///< For labels: "&name&" is a field too.
    kEscapeJs = 8,
};

/// Fills in a template: text with fields such as "{value|2}" and expressions such as "{={value}*100|1}".
///
/// The template is split once and can then be filled any number of times, without allocating:
///
///     ZVParser parser(link, kEscapeUrl);
///     for (const Item& item : items) {
///         std::string_view text = parser.fill(formatter, [&](std::string_view name) {
///             if (name == "value") parser.replaceNumber(*formatter, item.value);
///         });
///     }
///
/// A field that gets no answer stays as it was written. An answer is escaped, and never read as template text.
class ZVParser {
public:
    ZVParser() = default;
    ZVParser(std::string_view text, int mode) { init(text, mode); }
    ZVParser(const char* text, int mode) { init(kel::textOf(text), mode); }
    void init(std::string_view text, int mode);

    /// The current field's format, never null. In an expression it starts with `Formatter::kPlainMark`, so it is
    /// empty only where a default format should apply.
    const char* getFormatString() const { return fields_[next_ - 1].format.c_str(); }
    /// Answers the current field. Only the first answer counts.
    void replaceAttr(std::string_view value);
    void replaceAttr(const char* value) { replaceAttr(kel::textOf(value)); }
    /// Answers with a number or date in the field's format, or in `defaultFormat` when it has none.
    void replaceNumber(const Formatter& formatter, double value, const char* defaultFormat = "");

    /// One whole filling: calls `answer(name)` for each field, with the name as a `const char*`. The result is
    /// valid until the next filling. Without a formatter, expressions stay unevaluated.
    template <class Answer>
    const std::string& fill(const Formatter* formatter, Answer&& answer) {
        rewind();
        while (const char* name = getNextAttr()) answer(name);
        return finish(formatter);
    }

private:
    /// How values are prepared at one place in the template.
    struct Escaping {
        int mode = kEscapeNone;
        bool stripMarkup = false;
        bool scriptLink = false;

        bool applyKeyword(std::string_view name);
        void append(std::string& out, std::string_view value) const;
        void appendEscaped(std::string& out, std::string_view value) const;
    };
    struct Field {
        std::string name, format, source;
        Escaping escaping;
        std::string answer;
        bool answered = false;
    };
    /// The template is a row of these.
    struct Piece {
        enum Kind { kText, kField } kind;
        std::string text;
        std::size_t field = 0;
    };
    class Splitter;

    /// Starts another filling of the same template.
    void rewind();
    /// Moves to the next field and gives its name, or null after the last. Names live as long as the template.
    const char* getNextAttr();
    const std::string& finish(const Formatter* formatter);
    /// Writes the template's own `text`, evaluating the expressions that it opens or closes.
    void evaluateIn(std::string_view text, const Formatter& formatter);
    /// The part of the open expression that its text goes to: the format once it has begun, else the expression.
    std::string& openPart() { return open_->inFormat ? expressionFormat_ : expression_; }

    std::vector<Piece> pieces_;
    std::vector<Field> fields_;
    Escaping finalEscaping_;  // Expressions are evaluated last, so their results are escaped as the template ends.
    std::size_t next_ = 0;
    std::string result_, expression_, expressionFormat_;
    /// The expression being read while the template is finished: where it starts in the result, and whether its
    /// format has begun.
    struct OpenExpression {
        std::size_t start;
        bool inFormat = false;
    };
    std::optional<OpenExpression> open_;
};

/// The number that follows `prefix` in a field name such as "field2": -1 when none does, -2 without the prefix.
int getAttrIndex(const char* name, std::string_view prefix);

/// Fills the "value" fields of a label template.
std::string formatValueTemplate(const Formatter& formatter, std::string_view text, double value);

}  // namespace zovella
