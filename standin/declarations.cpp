/*
 * Turns one-line declarations of methods and constants into `Method` and `Constant` records, by
 * recursive descent without a separate lexer. The parser walks the text from left to right: the
 * take functions consume a mark or word if it comes next and tell whether they did, and `expect`
 * turns a failure into an `Error`. Keywords are matched through `isSameName`, so their case
 * doesn't matter; the lookups of classes, methods and constants use the same comparison.
 */
#include "standin/declarations.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace standin {
namespace {

// The cast is needed because `isalnum` is undefined for a negative `char`, such as a byte of UTF-8
// text where `char` is signed.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), rest_(text) {}

    Method method() {
        Method method;
        method.declaration = text_;
        method.name = name();
        // Both `f` and `f()` have no parameters; after any other opening parenthesis at least one
        // must follow.
        if (take("(") && !take(")")) {
            do method.parameters.push_back(parameter());
            while (take(","));
            expect(take(")"), "a closing parenthesis");
        }
        if (takeWord("as")) {
            method.result = type();
            // Brackets follow the type of a result, as in `as string()`, but the name of a
            // parameter, as in `labels() as string`.
            method.result.isArray = takeBrackets();
        }
        expectEnd();
        return method;
    }

    Constant constant() {
        Constant constant{name()};
        expect(take("="), "an equals sign");
        constant.value = integer();
        expectEnd();
        return constant;
    }

private:
    Parameter parameter() {
        Parameter parameter;
        parameter.isByRef = takeWord("byref");
        parameter.name = name();
        const bool isArray = takeBrackets();
        expect(takeWord("as"), "a type");
        parameter.type = type();
        // Must come after the call of `type()`, whose result replaces the whole `Type`.
        parameter.type.isArray = isArray;
        if (take("=")) parameter.defaultValue = literal(isArray ? Kind::Array : parameter.type.kind);
        return parameter;
    }

    Type type() {
        if (takeWord("integer")) return {Kind::Integer};
        if (takeWord("double")) return {Kind::Double};
        if (takeWord("boolean")) return {Kind::Boolean};
        if (takeWord("color")) return {Kind::Color};
        if (takeWord("string")) return {Kind::String};
        // Any other word passes for a class name here; `Runtime::readMethods` checks later that
        // the class exists.
        return {.kind = Kind::Object, .className = name()};
    }

    Value literal(Kind kind) {
        switch (kind) {
            case Kind::Integer:
            case Kind::Color: return integer();
            case Kind::Double: return number<double>();
            case Kind::String: return quoted();
            case Kind::Boolean:
                if (takeWord("true")) return true;
                expect(takeWord("false"), "true or false");
                return false;
            default: expect(takeWord("nil"), "nil"); return nullptr;
        }
    }

    // Hexadecimal is read unsigned so that all 32 bits can be given: `&hFFFFFFFF` becomes -1,
    // whereas the decimal 4294967295 is out of range for an `int` and throws.
    int integer() { return take("&h") ? static_cast<int>(number<uint32_t>(16)) : number<int>(); }

    template <class Number, class... Base>
    Number number(Base... base) {
        // `from_chars` doesn't skip blanks itself.
        skipBlanks();
        Number value{};
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, base...);
        expect(error == std::errc(), "a number");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::string quoted() {
        // `take` has to run first, so that `find` sees the closing quote and not the opening one.
        // There is no escape: the text ends at the next quote.
        expect(take("\"") && rest_.find('"') != rest_.npos, "a quoted text");
        const std::string text(rest_.substr(0, rest_.find('"')));
        rest_.remove_prefix(text.size() + 1);
        return text;
    }

    std::string_view nextWord() {
        skipBlanks();
        return {rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter)};
    }

    std::string name() {
        const std::string word(nextWord());
        expect(!word.empty(), "a name");
        rest_.remove_prefix(word.size());
        return word;
    }

    // Compares the whole next word before taking it, so `integers` isn't mistaken for `integer`
    // with an `s` left over.
    bool takeWord(std::string_view word) { return isSameName(nextWord(), word) && take(word); }

    bool takeBrackets() { return take("()"); }

    bool take(std::string_view mark) {
        skipBlanks();
        // Near the end `substr` gives fewer characters than the mark has, which then counts as no
        // match.
        if (!isSameName(rest_.substr(0, mark.size()), mark)) return false;
        rest_.remove_prefix(mark.size());
        return true;
    }

    void skipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    void expectEnd() {
        skipBlanks();
        expect(rest_.empty(), "the end");
    }

    // What has been consumed gives the column, counted from 1: in `f(a)` three characters are gone
    // when `as` is missed, so the message says column 4.
    void expect(bool found, const char* wanted) const {
        if (found) return;
        throw Error("expected " + std::string(wanted) + " at column " +
                    std::to_string(text_.size() - rest_.size() + 1) + " of the declaration " + std::string(text_));
    }

    // `rest_` is the part of `text_` not yet consumed. Neither owns the characters, so the
    // caller's text must outlive the parser.
    std::string_view text_;
    std::string_view rest_;
};

}  // namespace

bool isSameName(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, whatever the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool Class::isA(std::string_view className) const {
    // Climbs the chain of superclasses until a name matches or a root is reached.
    return isSameName(name, className) || (superclass && superclass->isA(className));
}

Method parseMethod(std::string_view declaration) { return Parser(declaration).method(); }
Constant parseConstant(std::string_view declaration) { return Parser(declaration).constant(); }

}  // namespace standin
