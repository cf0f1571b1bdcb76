/*
 * Changes the case of letters with two parallel tables that are expanded at compile time from a
 * compact list of runs. An index that holds a capital in one table holds its small letter in the
 * other, so one linear search serves both directions, with the tables swapped. The string
 * functions walk a 0-terminated buffer and replace one unit by one unit, so the length of a text
 * does not change.
 */
#include "model/text/UnicodeCase.h"

#include <algorithm>
#include <array>

namespace {

/// `count` pairs of letters, each `step` code points after the one before.
struct Run {
    wchar_t firstCapital;
    wchar_t firstSmall;
    // The default describes a single pair, for letters whose neighbours follow no pattern.
    int count = 1;
    // It is 2 where capitals and small letters alternate. The run at 0x01C4 uses 3, because
    // another code point stands between each capital and its small letter.
    int step = 1;
};

// The first match wins: I stands here twice, and its small letter is i, not the dotless one.
// clang-format off
constexpr Run RUNS[] = {
    // Latin
    {0x0041, 0x0061, 26},       {0x00C0, 0x00E0, 23},       {0x00D8, 0x00F8, 7},        {0x0178, 0x00FF},
    {0x0100, 0x0101, 24, 2},    {0x0049, 0x0131},           {0x0132, 0x0133, 3, 2},     {0x0139, 0x013A, 8, 2},
    {0x014A, 0x014B, 23, 2},    {0x0179, 0x017A, 3, 2},     {0x0182, 0x0183, 2, 2},     {0x01A0, 0x01A1, 3, 2},
    {0x01B3, 0x01B4, 2, 2},     {0x01CD, 0x01CE, 8, 2},     {0x01DE, 0x01DF, 9, 2},     {0x01FA, 0x01FB, 15, 2},
    {0x0187, 0x0188},           {0x018B, 0x018C},           {0x0191, 0x0192},           {0x0198, 0x0199},
    {0x01A7, 0x01A8},           {0x01AC, 0x01AD},           {0x01AF, 0x01B0},           {0x01B8, 0x01B9},
    {0x01BC, 0x01BD},           {0x01F4, 0x01F5},           {0x01C4, 0x01C6, 3, 3},     {0x01F1, 0x01F3},
    {0x0181, 0x0253},           {0x0186, 0x0254},           {0x018A, 0x0257},           {0x018E, 0x0258},
    {0x018F, 0x0259},           {0x0190, 0x025B},           {0x0193, 0x0260},           {0x0194, 0x0263},
    {0x0197, 0x0268},           {0x0196, 0x0269},           {0x019C, 0x026F},           {0x019D, 0x0272},
    {0x019F, 0x0275},           {0x01A9, 0x0283},           {0x01AE, 0x0288},           {0x01B1, 0x028A},
    {0x01B2, 0x028B},           {0x01B7, 0x0292},
    // Greek and Coptic
    {0x0386, 0x03AC},           {0x0388, 0x03AD, 3},        {0x0391, 0x03B1, 17},       {0x03A3, 0x03C3, 9},
    {0x038C, 0x03CC},           {0x038E, 0x03CD, 2},        {0x03E2, 0x03E3, 7, 2},
    // Cyrillic
    {0x0410, 0x0430, 32},       {0x0401, 0x0451, 12},       {0x040E, 0x045E, 2},        {0x0460, 0x0461, 17, 2},
    {0x0490, 0x0491, 24, 2},    {0x04C1, 0x04C2, 2, 2},     {0x04C7, 0x04C8},           {0x04CB, 0x04CC},
    {0x04D0, 0x04D1, 14, 2},    {0x04EE, 0x04EF, 4, 2},     {0x04F8, 0x04F9},
    // Armenian and Georgian
    {0x0531, 0x0561, 38},       {0x10A0, 0x10D0, 38},
    // Latin with further marks
    {0x1E00, 0x1E01, 75, 2},    {0x1EA0, 0x1EA1, 45, 2},
    // Greek with breathings and accents
    {0x1F08, 0x1F00, 8},        {0x1F18, 0x1F10, 6},        {0x1F28, 0x1F20, 8},        {0x1F38, 0x1F30, 8},
    {0x1F48, 0x1F40, 6},        {0x1F59, 0x1F51, 4, 2},     {0x1F68, 0x1F60, 8},        {0x1F88, 0x1F80, 8},
    {0x1F98, 0x1F90, 8},        {0x1FA8, 0x1FA0, 8},        {0x1FB8, 0x1FB0, 2},        {0x1FD8, 0x1FD0, 2},
    {0x1FE8, 0x1FE0, 2},
    // Circled and full-width letters
    {0x24B6, 0x24D0, 26},       {0xFF21, 0xFF41, 26},
};
// clang-format on

constexpr std::size_t NUMBER_OF_PAIRS = 666;
using CaseTable = std::array<wchar_t, NUMBER_OF_PAIRS>;

// Expands one column of the runs, chosen by the member pointer. Both tables must come from the
// same walk over the same list, or their indexes would no longer match. The run {0x0100, 0x0101,
// 24, 2} gives the capitals 0x0100, 0x0102 up to 0x012E, and the small letters 0x0101, 0x0103 up
// to 0x012F.
constexpr CaseTable tableFrom(wchar_t Run::*first) {
    CaseTable table{};
    std::size_t position = 0;
    for (const Run& run : RUNS) {
        for (int i = 0; i < run.count; ++i) {
            // The tables are constants, so an index past the end stops the build here instead of
            // throwing at run time.
            table.at(position++) = run.*first + i * run.step;
        }
    }
    return table;
}

constexpr CaseTable UNICODE_UPPER_TABLE = tableFrom(&Run::firstCapital);
constexpr CaseTable UNICODE_LOWER_TABLE = tableFrom(&Run::firstSmall);
// Too few pairs would leave zeros at the end. Together with the bounds check in tableFrom this
// means that NUMBER_OF_PAIRS has to be changed along with the runs.
static_assert(UNICODE_UPPER_TABLE.back() != 0, "the runs must fill the tables");

wchar_t translate(wchar_t character, const CaseTable& from, const CaseTable& to) {
    const auto position = static_cast<std::size_t>(std::ranges::find(from, character) - from.begin());
    // A search without a match ends at the table's size, and the character is returned as it came.
    return position < to.size() ? to[position] : character;
}

// The text must not be null, and must be writable up to its terminating 0. An empty string is left
// alone.
void translateAll(wchar_t* text, wchar_t (*translateOne)(wchar_t)) {
    for (; *text != 0; ++text) {
        *text = translateOne(*text);
    }
}

} // namespace

wchar_t toupperUnic(wchar_t character) {
    return translate(character, UNICODE_LOWER_TABLE, UNICODE_UPPER_TABLE);
}

wchar_t tolowerUnic(wchar_t character) {
    return translate(character, UNICODE_UPPER_TABLE, UNICODE_LOWER_TABLE);
}

void toupperUnicStr(wchar_t* text) {
    translateAll(text, toupperUnic);
}

void tolowerUnicStr(wchar_t* text) {
    translateAll(text, tolowerUnic);
}
