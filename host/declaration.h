#pragma once

// The compile-time check of a declaration in the host language against the function that serves it. The host passes
// what the declaration says, so a mismatch would read garbage at run time.

namespace zovella::glue {

/// A type as the host language spells it, such as "integer" or "ZVAxisRuv". An empty name is the absent result.
struct HostType {
    const char* name = "";
    bool isArray = false;
    bool isByRef = false;

    constexpr bool exists() const { return name[0] != 0; }
};

// These are not constexpr: reaching one stops the compiler, which then names it.
void declarationIsMalformed();
void declarationHasOtherParameterType();
void declarationHasOtherParameterCount();
void declarationHasOtherResultType();

class DeclarationChecker {
public:
    constexpr explicit DeclarationChecker(const char* text) : at_(text) {}

    /// `parameters` ends with a type that does not exist.
    constexpr void check(HostType result, const HostType* parameters) {
        skipWord();
        if (take('(') && !take(')')) {
            do {
                if (!parameters->exists()) declarationHasOtherParameterCount();
                checkParameter(*parameters++);
            } while (take(','));
            if (!take(')')) declarationIsMalformed();
        }
        if (parameters->exists()) declarationHasOtherParameterCount();
        if (result.exists() && !(takeWord("as") && takeType(result) && takeBrackets() == result.isArray)) {
            declarationHasOtherResultType();
        }
        if (*at_) declarationHasOtherResultType();
    }

private:
    constexpr void checkParameter(HostType type) {
        const bool isByRef = takeWord("byref");
        skipWord();
        const bool isArray = takeBrackets();
        if (!takeWord("as")) declarationIsMalformed();
        if (!takeType(type) || isArray != type.isArray || isByRef != type.isByRef) declarationHasOtherParameterType();
        if (take('=')) skipDefault();
    }

    /// A colour travels as an integer.
    constexpr bool takeType(HostType type) { return takeWord(type.name) || (type.name[0] == 'i' && takeWord("color")); }

    constexpr bool takeBrackets() { return take('(') && take(')'); }

    constexpr bool take(char mark) {
        skipBlanks();
        if (*at_ != mark) return false;
        ++at_;
        return true;
    }

    constexpr bool takeWord(const char* word) {
        constexpr char kLowerCase = 0x20;
        skipBlanks();
        const char* end = at_;
        for (; *word; ++word, ++end) {
            if ((*end | kLowerCase) != (*word | kLowerCase)) return false;
        }
        if (*end >= '0' && *end != '=') return false;
        at_ = end;
        return true;
    }

    constexpr void skipWord() {
        skipBlanks();
        while (*at_ >= '0') ++at_;
    }

    constexpr void skipDefault() {
        for (bool quoted = false; *at_ && (quoted || (*at_ != ',' && *at_ != ')')); ++at_) quoted ^= *at_ == '"';
    }

    constexpr void skipBlanks() {
        while (*at_ == ' ') ++at_;
    }

    const char* at_;
};

/// A declaration that is known to fit `Signature`, or none.
template <class Signature>
struct Declaration {
    constexpr Declaration() = default;
    consteval Declaration(const char* literal) : text(literal) {
        DeclarationChecker(literal).check(Signature::resultType, Signature::parameterTypes);
    }

    const char* text = nullptr;
};

}  // namespace zovella::glue
