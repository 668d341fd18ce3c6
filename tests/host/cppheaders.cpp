#include "tests/host/cppheaders.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace zovella::test {
namespace {

struct Token {
    std::string text;
    int line;
};

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isName(const std::string& text) { return !text.empty() && isNameStart(text[0]); }

/// Splits a source into names, numbers, quoted texts and marks, leaving out comments and preprocessor lines.
std::vector<Token> tokenize(const std::string& source) {
    std::vector<Token> tokens;
    int line = 1;
    bool lineIsBlank = true;
    size_t at = 0;
    const auto skipPast = [&](std::string_view end) {
        const size_t found = source.find(end, at);
        const size_t stop = found == std::string::npos ? source.size() : found + end.size();
        line += static_cast<int>(std::count(source.begin() + at, source.begin() + stop, '\n'));
        at = stop;
    };
    while (at < source.size()) {
        const char c = source[at];
        if (c == '\n') {
            ++line;
            ++at;
            lineIsBlank = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
            continue;
        }
        if (source.compare(at, 2, "//") == 0) {
            at = source.find('\n', at);
            if (at == std::string::npos) at = source.size();
            continue;
        }
        if (source.compare(at, 2, "/*") == 0) {
            skipPast("*/");
            continue;
        }
        if (c == '#' && lineIsBlank) {
            while (at < source.size() && source[at] != '\n') at += source.compare(at, 2, "\\\n") == 0 ? 2 : 1;
            continue;
        }
        lineIsBlank = false;
        size_t end = at + 1;
        if (isNameStart(c)) {
            while (end < source.size() && isNameCharacter(source[end])) ++end;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const bool isHex = source.compare(at, 2, "0x") == 0 || source.compare(at, 2, "0X") == 0;
            while (end < source.size()) {
                const char d = source[end];
                const bool isExponentSign = (d == '+' || d == '-') && !isHex && (source[end - 1] | 0x20) == 'e';
                if (!isNameCharacter(d) && d != '.' && d != '\'' && !isExponentSign) break;
                ++end;
            }
        } else if (c == '"' || c == '\'') {
            while (end < source.size() && source[end] != c) end += source[end] == '\\' ? 2 : 1;
            ++end;
        } else if (source.compare(at, 2, "::") == 0 || source.compare(at, 3, "...") == 0) {
            end = at + (c == ':' ? 2 : 3);
        }
        tokens.push_back({source.substr(at, end - at), line});
        at = end;
    }
    return tokens;
}

class Reader {
public:
    Reader(std::vector<Token> tokens, std::string file, CppHeaders& out)
        : tokens_(std::move(tokens)), file_(std::move(file)), out_(out) {}

    void read() {
        declarations("");
        if (!atEnd()) fail("an unmatched closing brace");
    }

private:
    /// Reads declarations up to the closing brace of the scope, or to the end.
    void declarations(const std::string& scope) {
        while (!atEnd() && peek() != "}") {
            const std::string& word = peek();
            if (word == ";") {
                ++at_;
            } else if (word == "namespace") {
                namespaceDefinition(scope);
            } else if (word == "template") {
                ++at_;
                skipAngles();
            } else if ((word == "public" || word == "protected" || word == "private") && peek(1) == ":") {
                at_ += 2;
            } else if (word == "enum") {
                const size_t name = peek(1) == "class" || peek(1) == "struct" ? 2 : 1;
                if (isName(peek(name))) out_.enums.insert(peek(name));
                skipStatement();
            } else if (word == "using" || word == "typedef" || word == "friend" || word == "static_assert") {
                skipStatement();
            } else if (word == "extern" && peek(1).starts_with('"')) {
                at_ += 2;
                if (peek() == "{") braced(scope);
            } else if ((word == "class" || word == "struct" || word == "union") && isClassDefinition()) {
                classDefinition();
            } else {
                member(scope);
            }
        }
    }

    void namespaceDefinition(const std::string& scope) {
        ++at_;
        std::string name = scope;
        while (isName(peek())) {
            name = next();
            if (peek() == "::") ++at_;
        }
        if (peek() != "{") return skipStatement();
        braced(name);
    }

    void braced(const std::string& scope) {
        expect("{");
        declarations(scope);
        expect("}");
    }

    bool isClassDefinition() const {
        size_t ahead = 1;
        if (!isName(peek(ahead))) return false;
        ++ahead;
        if (peek(ahead) == "final") ++ahead;
        return peek(ahead) == "{" || peek(ahead) == ":";
    }

    void classDefinition() {
        ++at_;
        const std::string name = next();
        if (peek() == "final") ++at_;
        auto& bases = out_.bases[name];
        if (peek() == ":") {
            ++at_;
            std::string base;
            int angles = 0;
            while (!atEnd() && !(angles == 0 && peek() == "{")) {
                const std::string word = next();
                if (word == "<") ++angles;
                if (word == ">") --angles;
                if (angles == 0 && word == ",") bases.push_back(std::exchange(base, ""));
                if (angles == 0 && isName(word) && word != "public" && word != "protected" && word != "private" &&
                    word != "virtual") {
                    base = word;
                }
            }
            bases.push_back(base);
        }
        braced(name);
    }

    /// A member or free declaration: a function with or without a body, or a variable.
    void member(const std::string& scope) {
        std::string name;
        int line = 0;
        size_t open = 0;
        size_t close = 0;
        bool isOperator = false;
        bool isVariable = false;
        while (!atEnd()) {
            const std::string& word = peek();
            if (word == ";" || word == "}") break;
            if (word == "operator") isOperator = true;
            if (word == "=" && close == 0) isVariable = true;
            if (word == "{") {
                skipBalanced();
                if (close != 0) break;
                continue;
            }
            if (word == "(") {
                const std::string& before = at_ > 0 ? tokens_[at_ - 1].text : word;
                const bool namesFunction = close == 0 && !isVariable && isName(before) && !kNotNames.contains(before);
                if (namesFunction) {
                    name = before;
                    line = tokens_[at_ - 1].line;
                    open = at_;
                }
                skipBalanced();
                if (namesFunction) close = at_ - 1;
                continue;
            }
            if (word == ":" && close != 0) {
                skipInitialisers();
                continue;
            }
            ++at_;
        }
        if (peek() == ";") ++at_;
        if (close == 0 || isOperator || isVariable) return;
        out_.functions.push_back({scope, name, parameters(open + 1, close), file_ + ":" + std::to_string(line)});
    }

    /// Skips a constructor's initialisers, up to its body.
    void skipInitialisers() {
        ++at_;
        while (!atEnd() && peek() != "{") {
            while (!atEnd() && peek() != "(" && peek() != "{") ++at_;
            skipBalanced();
            if (peek() == ",") ++at_;
        }
    }

    std::vector<CppParameter> parameters(size_t begin, size_t end) const {
        std::vector<CppParameter> result;
        std::vector<std::string> declarator;
        std::vector<std::string> value;
        bool inValue = false;
        int depth = 0;
        const auto finish = [&] {
            if (!declarator.empty() && declarator != std::vector<std::string>{"void"} && declarator[0] != "...") {
                result.push_back(parameter(declarator, value));
            }
            declarator.clear();
            value.clear();
            inValue = false;
        };
        for (size_t i = begin; i < end; ++i) {
            const std::string& word = tokens_[i].text;
            if (word == "(" || word == "[" || word == "{" || (word == "<" && !inValue)) ++depth;
            if (word == ")" || word == "]" || word == "}" || (word == ">" && !inValue)) --depth;
            if (depth == 0 && word == ",") {
                finish();
            } else if (depth == 0 && word == "=" && !inValue) {
                inValue = true;
            } else {
                (inValue ? value : declarator).push_back(word);
            }
        }
        finish();
        return result;
    }

    static CppParameter parameter(std::vector<std::string> declarator, const std::vector<std::string>& value) {
        const bool hasName = declarator.size() > 1 && isName(declarator.back()) &&
                             !kTypeWords.contains(declarator.back()) && declarator[declarator.size() - 2] != "::";
        CppParameter parameter;
        if (hasName) {
            parameter.name = declarator.back();
            declarator.pop_back();
        }
        for (size_t i = 0; i < declarator.size(); ++i) {
            const std::string& word = declarator[i];
            const bool isNamespace = i + 1 < declarator.size() && declarator[i + 1] == "::" && word == "abc";
            if (word == "const" || isNamespace || (word == "::" && (i == 0 || declarator[i - 1] == "abc"))) continue;
            if (!parameter.type.empty() && isName(word) && isNameCharacter(parameter.type.back()))
                parameter.type += ' ';
            parameter.type += word;
        }
        for (const auto& word : value) {
            if (!parameter.defaultText.empty() && isNameCharacter(word[0]) &&
                isNameCharacter(parameter.defaultText.back())) {
                parameter.defaultText += ' ';
            }
            parameter.defaultText += word;
        }
        return parameter;
    }

    void skipBalanced() {
        int depth = 0;
        do {
            const std::string& word = next();
            if (word == "(" || word == "[" || word == "{") ++depth;
            if (word == ")" || word == "]" || word == "}") --depth;
        } while (depth > 0 && !atEnd());
    }

    void skipAngles() {
        if (peek() != "<") fail("a template parameter list");
        int depth = 0;
        do {
            if (peek() == "(") {
                skipBalanced();
                continue;
            }
            const std::string& word = next();
            if (word == "<") ++depth;
            if (word == ">") --depth;
        } while (depth > 0 && !atEnd());
    }

    void skipStatement() {
        while (!atEnd() && peek() != ";") {
            if (peek() == "{" || peek() == "(") {
                skipBalanced();
            } else {
                ++at_;
            }
        }
        if (!atEnd()) ++at_;
    }

    void expect(std::string_view word) {
        if (peek() != word) fail("'" + std::string(word) + "'");
        ++at_;
    }

    [[noreturn]] void fail(const std::string& wanted) const {
        const int line = atEnd() ? tokens_.empty() ? 0 : tokens_.back().line : tokens_[at_].line;
        throw std::runtime_error(file_ + ":" + std::to_string(line) + ": expected " + wanted);
    }

    bool atEnd() const { return at_ >= tokens_.size(); }
    const std::string& peek(size_t ahead = 0) const {
        static const std::string none;
        return at_ + ahead < tokens_.size() ? tokens_[at_ + ahead].text : none;
    }
    const std::string& next() { return tokens_[at_++].text; }

    static inline const std::set<std::string> kNotNames = {"decltype", "noexcept", "alignas", "alignof",
                                                           "sizeof",   "requires", "throw",   "explicit"};
    static inline const std::set<std::string> kTypeWords = {"int",  "double",   "char",  "bool",   "float",
                                                            "long", "unsigned", "short", "signed", "void"};

    std::vector<Token> tokens_;
    std::string file_;
    CppHeaders& out_;
    size_t at_ = 0;
};

class Evaluator {
public:
    Evaluator(const std::string& expression, const CppNames& names)
        : expression_(expression), tokens_(tokenize(expression)), names_(names) {}

    CppValue run() {
        CppValue value = sum();
        if (at_ != tokens_.size()) fail("the end");
        return value;
    }

private:
    CppValue sum() {
        CppValue value = product();
        while (peek() == "+" || peek() == "-") {
            const bool isPlus = next() == "+";
            value = combine(value, product(), isPlus ? '+' : '-');
        }
        return value;
    }

    CppValue product() {
        CppValue value = unary();
        while (peek() == "*" || peek() == "/") {
            const bool isTimes = next() == "*";
            value = combine(value, unary(), isTimes ? '*' : '/');
        }
        return value;
    }

    CppValue unary() {
        if (peek() == "-") {
            ++at_;
            CppValue value = unary();
            requireNumber(value);
            value.integer = -value.integer;
            value.real = -value.real;
            return value;
        }
        if (peek() == "+") {
            ++at_;
            return unary();
        }
        if (peek() == "(") return parenthesised();
        return primary();
    }

    CppValue primary() {
        if (at_ >= tokens_.size()) fail("a value");
        const std::string word = next();
        const char first = word[0];
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '.') return number(word);
        if (first == '"') {
            CppValue text{.kind = CppValue::Kind::Text, .text = unquote(word)};
            while (peek().starts_with('"')) text.text += unquote(next());
            return text;
        }
        if (first == '\'') return {.kind = CppValue::Kind::Text, .text = unquote(word)};
        if (word == "true" || word == "false") return {.kind = CppValue::Kind::Boolean, .integer = word == "true"};
        if (word == "nullptr" || word == "NULL") return {};
        if (word == "{") {
            expect("}");
            return {};
        }
        if (word == "static_cast") {
            expect("<");
            std::string type;
            while (at_ < tokens_.size() && peek() != ">") type += next();
            expect(">");
            return castTo(type, parenthesised());
        }
        if (kCastTypes.contains(word) && peek() == "(") return castTo(word, parenthesised());
        if (!isName(word)) fail("a value");
        std::string name = word;
        while (peek() == "::") {
            ++at_;
            name = next();
        }
        const auto found = names_.find(name);
        if (found == names_.end()) fail("a known name, not " + name);
        return found->second;
    }

    CppValue parenthesised() {
        expect("(");
        CppValue value = sum();
        expect(")");
        return value;
    }

    CppValue number(std::string word) {
        std::erase(word, '\'');
        const bool isHex = word.starts_with("0x") || word.starts_with("0X");
        const bool isReal = !isHex && word.find_first_of(".eE") != std::string::npos;
        while (!word.empty() && std::string_view(isReal ? "fFlL" : "uUlL").find(word.back()) != std::string::npos) {
            word.pop_back();
        }
        size_t used = 0;
        CppValue value;
        if (isReal) {
            value = {.kind = CppValue::Kind::Real, .real = std::stod(word, &used)};
        } else {
            const auto integer = static_cast<long long>(std::stoull(word, &used, 0));
            value = {.kind = CppValue::Kind::Integer, .integer = integer, .real = static_cast<double>(integer)};
        }
        if (used != word.size()) fail("a number, not " + word);
        return value;
    }

    static CppValue castTo(const std::string& type, CppValue value) {
        requireNumber(value);
        if (type == "double" || type == "float") return {.kind = CppValue::Kind::Real, .real = value.real};
        const long long whole = value.kind == CppValue::Kind::Real ? static_cast<long long>(value.real) : value.integer;
        const long long cast = type == "bool"                 ? whole != 0
                               : type.starts_with("unsigned") ? static_cast<long long>(static_cast<uint32_t>(whole))
                                                              : static_cast<long long>(static_cast<int32_t>(whole));
        return {.kind = type == "bool" ? CppValue::Kind::Boolean : CppValue::Kind::Integer,
                .integer = cast,
                .real = static_cast<double>(cast)};
    }

    CppValue combine(CppValue a, const CppValue& b, char operation) const {
        requireNumber(a);
        requireNumber(b);
        if (a.kind == CppValue::Kind::Real || b.kind == CppValue::Kind::Real) {
            a.kind = CppValue::Kind::Real;
        } else if (operation == '/' && b.integer == 0) {
            fail("a divisor other than 0");
        }
        switch (operation) {
            case '+': a.integer += b.integer, a.real += b.real; break;
            case '-': a.integer -= b.integer, a.real -= b.real; break;
            case '*': a.integer *= b.integer, a.real *= b.real; break;
            default:
                if (a.kind == CppValue::Kind::Integer) a.integer /= b.integer;
                a.real = a.kind == CppValue::Kind::Integer ? static_cast<double>(a.integer) : a.real / b.real;
        }
        return a;
    }

    static void requireNumber(const CppValue& value) {
        if (value.kind != CppValue::Kind::Integer && value.kind != CppValue::Kind::Real &&
            value.kind != CppValue::Kind::Boolean) {
            throw std::runtime_error("arithmetic on a value that is not a number");
        }
    }

    static std::string unquote(const std::string& literal) {
        std::string text;
        for (size_t i = 1; i + 1 < literal.size(); ++i) {
            if (literal[i] != '\\' || i + 2 >= literal.size()) {
                text += literal[i];
                continue;
            }
            const char escaped = literal[++i];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == '0' ? '\0' : escaped;
        }
        return text;
    }

    void expect(std::string_view word) {
        if (peek() != word) fail("'" + std::string(word) + "'");
        ++at_;
    }

    [[noreturn]] void fail(const std::string& wanted) const {
        throw std::runtime_error("in the default argument " + expression_ + ": expected " + wanted);
    }

    const std::string& peek() const {
        static const std::string none;
        return at_ < tokens_.size() ? tokens_[at_].text : none;
    }
    const std::string& next() { return tokens_[at_++].text; }

    static inline const std::set<std::string> kCastTypes = {"int", "double", "float", "bool", "unsigned"};

    std::string expression_;
    std::vector<Token> tokens_;
    const CppNames& names_;
    size_t at_ = 0;
};

bool isSameNameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, {}, [](char c) { return std::tolower(static_cast<unsigned char>(c)); },
        [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<const CppFunction*> CppHeaders::find(const std::string& scope, const std::string& name) const {
    std::vector<const CppFunction*> found;
    std::vector<std::string> scopes = {scope};
    for (size_t i = 0; i < scopes.size(); ++i) {
        for (const auto& function : functions) {
            if (function.scope == scopes[i] && isSameNameIgnoringCase(function.name, name)) found.push_back(&function);
        }
        const auto own = bases.find(scopes[i]);
        if (own != bases.end()) scopes.insert(scopes.end(), own->second.begin(), own->second.end());
    }
    return found;
}

CppValue evaluate(const std::string& expression, const CppNames& names) { return Evaluator(expression, names).run(); }

CppHeaders readCppHeaders(const std::vector<std::filesystem::path>& files) {
    CppHeaders headers;
    for (const auto& file : files) {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        std::stringstream text;
        text << in.rdbuf();
        Reader(tokenize(text.str()), (file.parent_path().filename() / file.filename()).string(), headers).read();
    }
    return headers;
}

}  // namespace zovella::test
