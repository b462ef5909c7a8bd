/*
 * Turns CSV text into a grid of cells that is addressed by column first. `SplitCsvGrid` cuts the
 * text into lines, has `SplitCsvLine` match the fields of each one with a regular expression, and
 * then copies them into the grid, turned on its side and with their escapes resolved. The
 * expression is compiled once and shared by all calls.
 */
#include "progress/CSVTools.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

// Must come before the include: it makes the unsuffixed PCRE2 names mean the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/Log.h"
#include "utility/Engine.h"

namespace brimblet::CSVTools {
namespace {

/// An empty, a quoted or a plain field, and the comma after it. Only the groups named x capture.
constexpr std::string_view kFieldPattern =
    R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re";

PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

// Compiled on the first call and kept until the program ends. `PCRE2_DUPNAMES` lets three groups
// share the name x, and `PCRE2_NO_AUTO_CAPTURE` keeps the plain brackets from taking group
// numbers, so the x groups are 1 to 3: empty, quoted, plain.
const pcre2_code* FieldExpression() {
    static const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* compiled =
            pcre2_compile(Bytes(kFieldPattern), kFieldPattern.size(),
                          PCRE2_DUPNAMES | PCRE2_NO_AUTO_CAPTURE | PCRE2_UTF, &error, &offset, nullptr);
        if (compiled == nullptr) throw std::runtime_error("the field pattern does not compile");
        return std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>(compiled, pcre2_code_free);
    }();
    return code.get();
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(FieldExpression(), nullptr), pcre2_match_data_free);
    // Stays valid as long as `match`, and each `pcre2_match` overwrites what it points to. It
    // holds pairs of start and end offsets, the whole match first.
    const PCRE2_SIZE* spans = pcre2_get_ovector_pointer(match.get());

    std::vector<std::string> fields;
    // Each match also takes the comma after its field. The line a,,"b" matches at 0, 2 and 3 and
    // gives a, an empty field and b. A comma at the very end adds no further field.
    for (std::size_t at = 0; at < line.size();) {
        const int groups =
            pcre2_match(FieldExpression(), Bytes(line), line.size(), at, 0, match.get(), nullptr);
        if (groups == PCRE2_ERROR_NOMATCH) break;
        if (groups < 0) throw std::runtime_error("a line of the sheet is not UTF-8");
        // One x is set, so it is the highest group of the match.
        const PCRE2_SIZE* field = &spans[2 * static_cast<std::size_t>(groups - 1)];
        fields.emplace_back(line.substr(field[0], field[1] - field[0]));
        // A match is empty only before a line break, which is one byte to step over.
        at = std::max(spans[1], spans[0] + 1);
    }
    return fields;
}

TextGrid SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> lines;
    std::size_t widest = 0;
    // The `<=` lets an empty text count as one line, and a text that ends in a line feed gain an
    // empty last line. Lines are cut before quotes are looked at, so a quoted field cannot span
    // two of them.
    for (std::size_t start = 0; start <= csvText.size();) {
        const std::size_t end = std::min(csvText.find('\n', start), csvText.size());
        std::string_view line = csvText.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        widest = std::max(widest, lines.emplace_back(SplitCsvLine(line)).size());
        start = end + 1;
    }

    // Sized by the longest line, so shorter lines leave empty cells and all columns have the same
    // length, which `DebugOutputGrid` relies on.
    TextGrid grid(widest + 1, std::vector<std::string>(lines.size() + 1));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (std::size_t column = 0; column < lines[line].size(); ++column) {
            grid[column][line] = ReplaceAll(ReplaceAll(lines[line][column], "\"\"", "\""), "\\n", "\n");
        }
    }
    return grid;
}

void DebugOutputGrid(const TextGrid& grid) {
    std::string text;
    const std::size_t lineCount = grid.empty() ? 0 : grid.front().size();
    for (std::size_t line = 0; line < lineCount; ++line) {
        for (const auto& column : grid) text += column[line] + '|';
        text += '\n';
    }
    // The text is passed as an argument, not as the format, so braces in a cell are printed as
    // they are.
    Log::Info("{}", text);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` cannot loop:
    // four quotes become two, not one.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace brimblet::CSVTools
