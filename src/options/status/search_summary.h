#pragma once
// What View Search Results shows of the search results log: one summary row
// per distinct found word, and the texts of each detail row.
#include "common/checking_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

inline constexpr int kSummaryCapacity = 400;
inline constexpr int kSummaryWordChars = 35;

struct SummaryRow {
    std::string word;  // cp1252, as written at the word's first occurrence
    int timesFound = 0;
    int timesReplaced = 0;
};

// Whether two cp1252 words count as the same found word (case and
// punctuation ignored).
using SameWord = std::function<bool(std::string_view, std::string_view)>;

// One row per distinct word, in the order of its first occurrence: how many
// entries found it and how many of those entries were replaced. The log is
// only read, so computing the summary again gives the same rows.
std::vector<SummaryRow> Compute_Search_Summary(const std::vector<SearchLogEntry>& log, const SameWord& same);

// The "Found" cell of a detail row: "  Yes" for found 1, else "  No".
const char* Found_Cell_Text(std::int32_t found);

// The status image of a detail row: the empty box, the check mark (check-mark
// bit) or the red X (red-X bit).
enum StatusImage : int { kImageEmptyBox = 0, kImageCheckMark = 1, kImageRedX = 2 };
StatusImage Status_Image_For(std::uint8_t ignoreState);

}  // namespace vx
