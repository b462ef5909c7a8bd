#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimblet {

/// Indexed [column][line]. A cell beyond its line's last field is empty.
using TextGrid = std::vector<std::vector<std::string>>;

namespace CSVTools {

/// The fields of one line. A quoted field loses its enclosing quotes; doubled quotes stay doubled.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// Splits at line feeds and commas, and turns `""` into a quote and `\n` into a line break. The grid has
/// one spare column and one spare line.
TextGrid SplitCsvGrid(std::string_view csvText);

/// Logs the grid, with "|" after each cell.
void DebugOutputGrid(const TextGrid& grid);

/// `text` with each `from`, which must not be empty, replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace CSVTools
}  // namespace brimblet
