/*
 * Evaluates arithmetic text by recursive descent, straight from the characters and without a token
 * list. sum() calls term(), term() calls operand(), and operand() goes back to sum() through
 * group() for parentheses. They share rest_, the unread text, and op_, the operator last read, and
 * each level returns when op_ is not one of its own.
 */
#include "engine/chart/expression.h"

#include <algorithm>
#include <cmath>

#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"

namespace zovella {
namespace {

constexpr std::string_view kOperators = "+-*/%^()";
constexpr std::string_view kBlanks = " \t";
/// Bounds the recursion. A group nested deeper counts as 0.
constexpr int kMaxNesting = 500;

constexpr bool isSign(char c) { return c == '+' || c == '-'; }

// Keeps the result of a zero divisor finite: 0 / 0 counts as 1, and any positive number over 0 as
// a huge value.
double divide(double dividend, double divisor) {
    constexpr double kNearlyInfinite = 1.79e308;
    if (divisor != 0) return dividend / divisor;
    return dividend == 0 ? 1 : dividend > 0 ? kNearlyInfinite : -kNearlyInfinite;
}

/// Each rule leaves the operator that follows what it has read in `op_`.
class Expression {
public:
    explicit Expression(std::string_view text) : rest_(text) {}

    double sum() {
        double value = term();
        // Every term counts, as anyone reads 10-4-3: a sum of just its first two terms would give 6.
        while (isSign(op_)) value = op_ == '+' ? value + term() : value - term();
        return value;
    }

private:
    // All four operators are applied as they come, so 2*3^2 is 6^2 = 36.
    double term() {
        double value = operand();
        for (;;) {
            switch (op_) {
                case '*': value *= operand(); break;
                case '/': value = divide(value, operand()); break;
                case '%': value = std::fmod(value, operand()); break;
                case '^': value = std::pow(value, operand()); break;
                default: return value;
            }
        }
    }

    double operand() {
        std::string_view token = read();
        bool negative = false;
        // An empty token before a sign means that the sign belongs to the operand, as in 3--5,
        // which gives 8. It binds tighter than any operator, so -2^2 is 4.
        if (token.empty() && isSign(op_)) {
            negative = op_ == '-';
            token = read();
        }
        const double value = !token.empty() ? kel::atofCLocale(token) : op_ == '(' ? group() : 0;
        return negative ? -value : value;
    }

    double group() {
        if (depth_ == kMaxNesting) return 0;
        ++depth_;
        const double value = sum();
        --depth_;
        // sum() has stopped at the closing parenthesis. This reads on to the operator after it, so
        // that in (1+2)*3 the caller finds "*" in op_.
        read();
        return value;
    }

    /// The text up to the next operator, which may be empty.
    std::string_view read() {
        rest_ = kel::trimLeft(rest_, kBlanks);
        std::size_t end = findOperator(0);
        // In 1e-5+2 the first operator found is the minus of the exponent, so the search goes on
        // to the plus and the token is 1e-5.
        if (isExponentSign(end)) end = findOperator(end + 1);

        const std::string_view token = kel::trimRight(rest_.substr(0, end), kBlanks);
        op_ = end < rest_.size() ? rest_[end++] : '\0';
        rest_.remove_prefix(end);
        return token;
    }

    std::size_t findOperator(std::size_t from) const {
        return std::min(rest_.find_first_of(kOperators, from), rest_.size());
    }

    bool isExponentSign(std::size_t at) const {
        // A sign at position 0 fails the digit test, so at - 1 is not reached with at equal to 0.
        return at + 1 < rest_.size() && isSign(rest_[at]) && kel::isDigit(rest_[0]) &&
               kel::toLower(rest_[at - 1]) == 'e';
    }

    std::string_view rest_;
    char op_ = 0;
    int depth_ = 0;
};

}  // namespace

double evaluateExpression(std::string_view text) { return Expression(text).sum(); }

}  // namespace zovella
