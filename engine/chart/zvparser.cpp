#include "engine/chart/zvparser.h"

#include <optional>

#include "engine/chart/expression.h"
#include "engine/chart/formatter.h"
#include "engine/kel/convert.h"
#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"

namespace zovella {
namespace {

constexpr std::size_t npos = std::string_view::npos;
/// Longer names and formats are cut.
constexpr std::size_t kMaxFieldPart = 255;

/// Calls `write` with the parts of `text` that remain without its mark-up commands.
template <class Write>
void forEachPlainRun(std::string_view text, Write write) {
    for (std::size_t open; (open = text.find("<*")) != npos;) {
        if (open > 0 && text[open - 1] == '<') {
            write(text.substr(0, open));
            text.remove_prefix(open + 1);
            continue;
        }
        write(text.substr(0, open));
        const std::size_t close = text.find("*>", open + 2);
        if (close == npos) return;
        if (text.substr(open, close - open) == "<*br") write(" ");
        text.remove_prefix(close + 2);
    }
    write(text);
}

constexpr bool isUrlSpecial(char c) {
    return c == ' ' || c == '%' || c == '?' || c == '&' || c == '+' || c == '=' || c == '#';
}
constexpr bool isJsSpecial(char c) { return c == '\'' || c == '"' || c == '\n' || c == '\\'; }
constexpr bool isHtmlSpecial(char c) { return c == '\'' || c == '"' || c == '>'; }

}  // namespace

bool ZVParser::Escaping::applyKeyword(std::string_view name) {
    const bool on = !name.starts_with("no");
    if (!on) name.remove_prefix(2);
    const auto setBits = [&](int bits) { mode = on ? mode | bits : mode & ~bits; };

    if (name == "escape_html")
        setBits(on ? kEscapeHtml : kEscapeHtml | kEscapeJs);
    else if (name == "escape_url")
        setBits(kEscapeUrl);
    else if (name == "escape_js")
        setBits(kEscapeJs);
    else if (name == "escape_zvml")
        stripMarkup = !on;
    else
        return false;
    return true;
}

void ZVParser::Escaping::append(std::string& out, std::string_view value) const {
    if (stripMarkup)
        forEachPlainRun(value, [&](std::string_view run) { appendEscaped(out, run); });
    else
        appendEscaped(out, value);
}

void ZVParser::Escaping::appendEscaped(std::string& out, std::string_view value) const {
    const bool url = mode & kEscapeUrl, js = mode & kEscapeJs, html = mode & (kEscapeHtml | kEscapeUrl);
    for (char c : value) {
        // A browser decodes an attribute's entities, and a script link's percent codes, before it runs the script. A
        // value must not be able to spell a quote in either way.
        if ((url && isUrlSpecial(c)) || (js && scriptLink && c == '%')) {
            out += '%';
            out += kel::formatHex(c, 2);
            continue;
        }
        if (js && isJsSpecial(c)) {
            out += '\\';
            if (c == '\n') c = 'n';
        }
        if (html && (isHtmlSpecial(c) || (js && c == '&'))) {
            out += "&#";
            out += std::to_string(c);
            out += ';';
        } else {
            out += c;
        }
    }
}

/// Cuts a template into the parser's pieces and fields, in one pass.
class ZVParser::Splitter {
public:
    Splitter(ZVParser& parser, std::string_view text, Escaping escaping)
        : parser_(parser), rest_(text), escaping_(escaping) {}

    /// Gives the escaping that is in force at the end.
    Escaping run() {
        for (std::size_t next; (next = rest_.find_first_of(delimiters())) != npos;) {
            addText(take(next));
            if (!readDelimiter()) break;
        }
        addText(rest_);
        if (expression_) abandonExpression();
        return escaping_;
    }

private:
    struct OpenExpression {
        std::size_t firstField;
    };

    std::string_view delimiters() const {
        const bool ampersands = escaping_.mode & kAmpersandFields;
        if (expression_) return ampersands ? "{&}" : "{}";
        return ampersands ? "{&" : "{";
    }

    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    /// False when nothing more can be a field.
    bool readDelimiter() {
        switch (rest_.front()) {
            case '{': return readBrace();
            case '&': readAmpersand(); break;
            default: addText(take(1)); expression_.reset();
        }
        return true;
    }

    /// The place of the '=' that follows the opening character, perhaps after blanks; 0 when none does.
    std::size_t findEquals() const {
        const std::size_t at = rest_.find_first_not_of(" \t", 1);
        return at != npos && rest_[at] == '=' ? at : 0;
    }

    bool readBrace() {
        if (const std::size_t equals = findEquals()) {
            std::string opening(take(equals + 1));
            std::swap(opening[1], opening[equals]);
            if (!expression_) expression_ = OpenExpression{parser_.fields_.size()};
            addText(opening);
            return true;
        }
        const std::size_t close = rest_.find('}');
        if (close != npos) addField(take(close + 1));
        return close != npos;
    }

    void readAmpersand() {
        const std::size_t close = rest_.find_first_of("{&", 1);
        if (close != npos && rest_[close] == '&' && !findEquals())
            addField(take(close + 1));
        else
            addText(take(1));
    }

    void addField(std::string_view source) {
        const std::string_view inside = source.substr(1, source.size() - 2);
        const std::size_t bar = inside.find('|');
        Field field;
        field.name = inside.substr(0, std::min(bar, kMaxFieldPart));
        if (expression_) field.format = Formatter::kPlainMark;
        if (bar != npos) field.format += inside.substr(bar + 1, kMaxFieldPart);
        if (field.format.empty() && escaping_.applyKeyword(field.name)) return;

        field.source = source;
        field.escaping = escaping_;
        parser_.pieces_.push_back({Piece::kField, {}, parser_.fields_.size()});
        parser_.fields_.push_back(std::move(field));
    }

    void addText(std::string_view text) {
        if (!text.empty()) parser_.pieces_.push_back({Piece::kText, std::string(text)});
    }

    /// The fields of an expression that is never closed are ordinary fields.
    void abandonExpression() {
        for (Field& field : std::span(parser_.fields_).subspan(expression_->firstField)) field.format.erase(0, 1);
    }

    ZVParser& parser_;
    std::string_view rest_;
    Escaping escaping_;
    std::optional<OpenExpression> expression_;
};

void ZVParser::init(std::string_view text, int mode) {
    Escaping escaping{.mode = mode, .stripMarkup = (mode & (kEscapeHtml | kEscapeUrl | kEscapeJs)) != 0};
    if ((mode & kEscapeUrl) && kel::startsWithIgnoreCase(text, "javascript:")) {
        escaping.mode = (mode & ~kEscapeUrl) | kEscapeHtml | kEscapeJs;
        escaping.scriptLink = true;
    }
    pieces_.clear();
    fields_.clear();
    next_ = 0;
    finalEscaping_ = Splitter(*this, text, escaping).run();
}

void ZVParser::rewind() {
    next_ = 0;
    for (Field& field : fields_) field.answered = false;
}

const char* ZVParser::getNextAttr() { return next_ < fields_.size() ? fields_[next_++].name.c_str() : nullptr; }

void ZVParser::replaceAttr(std::string_view value) {
    if (next_ == 0) return;
    Field& field = fields_[next_ - 1];
    if (!std::exchange(field.answered, true)) field.answer = value;
}

void ZVParser::replaceNumber(const Formatter& formatter, double value, const char* defaultFormat) {
    const char* format = getFormatString();
    replaceAttr(formatter.format(*format ? format : defaultFormat, value));
}

const std::string& ZVParser::finish(const Formatter* formatter) {
    result_.clear();
    open_.reset();
    for (const Piece& piece : pieces_) {
        const Field* field = piece.kind == Piece::kField ? &fields_[piece.field] : nullptr;
        if (field && field->answered) {
            // An answer is part of an expression's text, but it can't end the expression or start its format. Where no
            // expression takes it in, it reaches the output, so it is escaped there like any other answer.
            if (open_) openPart() += field->answer;
            field->escaping.append(result_, field->answer);
        } else if (const std::string_view text = field ? field->source : piece.text; formatter) {
            evaluateIn(text, *formatter);
        } else {
            result_ += text;
        }
    }
    return result_;
}

// An expression ends at the first "}" of the template's own text, even when that closes a field left unanswered in
// it. Until it ends, its text is also written out as it stands, for an expression that never ends stays text.
void ZVParser::evaluateIn(std::string_view text, const Formatter& formatter) {
    for (std::size_t at; !text.empty(); text.remove_prefix(at + 1)) {
        if (!open_) {
            at = text.find("{=");
            if (at == npos) break;
            result_ += text.substr(0, at);
            open_ = OpenExpression{result_.size()};
            expression_.clear();
            expressionFormat_.clear();
            result_ += "{=";
            ++at;
            continue;
        }
        at = text.find_first_of(open_->inFormat ? "}" : "|}");
        if (at == npos) break;
        openPart() += text.substr(0, at);
        if (text[at] == '|') {
            open_->inFormat = true;
            result_ += text.substr(0, at + 1);
            continue;
        }
        result_.resize(open_->start);
        open_.reset();
        if (expressionFormat_.size() > kMaxFieldPart) expressionFormat_.resize(kMaxFieldPart);
        finalEscaping_.append(result_, formatter.format(expressionFormat_.c_str(), evaluateExpression(expression_)));
    }
    if (open_) openPart() += text;
    result_ += text;
}

int getAttrIndex(const char* name, std::string_view prefix) {
    const std::string_view text = kel::textOf(name);
    if (!text.starts_with(prefix)) return -2;
    const auto number = kel::readInteger(text.substr(prefix.size()));
    return number.length > 0 ? kel::saturate(number.value) : -1;
}

std::string formatValueTemplate(const Formatter& formatter, std::string_view text, double value) {
    ZVParser parser(text, kAmpersandFields);
    return parser.fill(&formatter, [&](std::string_view name) {
        if (name == "value") parser.replaceNumber(formatter, value);
    });
}

}  // namespace zovella
