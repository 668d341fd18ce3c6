#include <algorithm>

#include "engine/text/bidi.h"

namespace kel {
namespace {

enum class Joining { None, Right, Dual, Causing, Transparent };
using enum Joining;

// The last, outside the Arabic block, is the zero-width joiner: it joins the letters on both sides as TATWEEL does.
constexpr struct JoiningRange {
    wchar_t first, last;
    Joining type;
} kJoiningRanges[] = {
    {0x0610, 0x061A, Transparent}, {0x0622, 0x0625, Right},       {0x0626, 0x0626, Dual},
    {0x0627, 0x0627, Right},       {0x0628, 0x0628, Dual},        {0x0629, 0x0629, Right},
    {0x062A, 0x062E, Dual},        {0x062F, 0x0632, Right},       {0x0633, 0x063F, Dual},
    {0x0640, 0x0640, Causing},     {0x0641, 0x0647, Dual},        {0x0648, 0x0648, Right},
    {0x0649, 0x064A, Dual},        {0x064B, 0x065E, Transparent}, {0x066E, 0x066F, Dual},
    {0x0670, 0x0670, Transparent}, {0x0671, 0x0673, Right},       {0x0675, 0x0677, Right},
    {0x0678, 0x0687, Dual},        {0x0688, 0x0699, Right},       {0x069A, 0x06BF, Dual},
    {0x06C0, 0x06C0, Right},       {0x06C1, 0x06C2, Dual},        {0x06C3, 0x06CB, Right},
    {0x06CC, 0x06CC, Dual},        {0x06CD, 0x06CD, Right},       {0x06CE, 0x06CE, Dual},
    {0x06CF, 0x06CF, Right},       {0x06D0, 0x06D1, Dual},        {0x06D2, 0x06D3, Right},
    {0x06D5, 0x06D5, Right},       {0x06D6, 0x06DC, Transparent}, {0x06DE, 0x06E4, Transparent},
    {0x06E7, 0x06E8, Transparent}, {0x06EA, 0x06ED, Transparent}, {0x06EE, 0x06EF, Right},
    {0x06FA, 0x06FD, Dual},        {0x06FF, 0x06FF, Dual},        {0x200D, 0x200D, Causing},
};

constexpr wchar_t kFirstShapedLetter = 0x0622;
constexpr wchar_t kAlefMaksura = 0x0649;

/// The isolated form of each letter from U+0622 on, or 0. Its final, initial and medial forms follow it.
constexpr wchar_t kIsolatedForms[] = {
    0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE89, 0xFE8D, 0xFE8F, 0xFE93, 0xFE95, 0xFE99, 0xFE9D, 0xFEA1, 0xFEA5, 0xFEA9,
    0xFEAB, 0xFEAD, 0xFEAF, 0xFEB1, 0xFEB5, 0xFEB9, 0xFEBD, 0xFEC1, 0xFEC5, 0xFEC9, 0xFECD, 0,      0,      0,
    0,      0,      0,      0xFED1, 0xFED5, 0xFED9, 0xFEDD, 0xFEE1, 0xFEE5, 0xFEE9, 0xFEED, 0xFEEF, 0xFEF1,
};

Joining joiningOf(wchar_t c) {
    const auto range = std::ranges::lower_bound(kJoiningRanges, c, {}, &JoiningRange::last);
    return range != std::end(kJoiningRanges) && range->first <= c ? range->type : None;
}

bool joinsFollowing(Joining type) { return type == Dual || type == Causing; }
bool joinsPreceding(Joining type) { return type == Right || joinsFollowing(type); }

/// The form of `c` between two neighbours. A letter that joins neither keeps its own code.
wchar_t contextualForm(wchar_t c, Joining previous, Joining next) {
    if (c < kFirstShapedLetter || c - kFirstShapedLetter >= std::ssize(kIsolatedForms)) return c;
    const wchar_t isolated = kIsolatedForms[c - kFirstShapedLetter];
    if (isolated == 0) return c;

    const bool joinedBefore = joinsFollowing(previous);
    if (joiningOf(c) != Dual || !joinsPreceding(next)) return joinedBefore ? isolated + 1 : c;
    // This letter's initial and medial forms were added to Unicode later, in another block.
    const wchar_t initial = c == kAlefMaksura ? 0xFBE8 : isolated + 2;
    return joinedBefore ? initial + 1 : initial;
}

/// The ligature of a shaped LAM and a shaped ALEF, or 0 for any other pair.
wchar_t lamAlefLigature(wchar_t lam, wchar_t alef) {
    constexpr wchar_t kInitialLam = 0xFEDF, kMedialLam = 0xFEE0;
    static constexpr wchar_t kLigatures[][2] = {{0xFE82, 0xFEF5}, {0xFE84, 0xFEF7}, {0xFE88, 0xFEF9}, {0xFE8E, 0xFEFB}};
    if (lam != kInitialLam && lam != kMedialLam) return 0;
    for (const auto& [finalAlef, isolated] : kLigatures)
        if (alef == finalAlef) return lam == kInitialLam ? isolated : isolated + 1;
    return 0;
}

}  // namespace

void arabicShape(std::span<wchar_t> codes) {
    const auto isLetter = [](wchar_t c) { return joiningOf(c) != Transparent; };
    const auto end = codes.rend();

    // Backwards, so that the letter before is still as written and the one after already shaped.
    wchar_t* next = nullptr;
    Joining nextType = None;
    for (auto letter = std::find_if(codes.rbegin(), end, isLetter); letter != end;) {
        const auto previous = std::find_if(letter + 1, end, isLetter);
        const Joining type = joiningOf(*letter);
        *letter = contextualForm(*letter, previous == end ? None : joiningOf(*previous), nextType);
        if (const wchar_t ligature = next ? lamAlefLigature(*letter, *next) : 0) {
            *next = ligature;
            *letter = kMeltedLetter;
        }
        next = &*letter;
        nextType = type;
        letter = previous;
    }
}

}  // namespace kel
