/*
 * The summary is built in one pass over the log. Each entry either counts toward the first row
 * whose word `same` matches or opens a new row, so rows keep the order of first occurrence. The
 * two helpers give a detail row's "Found" text and status image.
 */
#include "options/status/search_summary.h"

#include "common/ignore_states.h"

namespace vx {

std::vector<SummaryRow> Compute_Search_Summary(const std::vector<SearchLogEntry>& log, const SameWord& same)
{
    std::vector<SummaryRow> rows;
    for (const SearchLogEntry& entry : log) {
        SummaryRow* row = nullptr;
        // A linear search per entry, so the cost grows with entries times rows; the row cap keeps
        // the rows at most 400.
        for (SummaryRow& candidate : rows)
            if (same(candidate.word, entry.word)) {
                row = &candidate;
                break;
            }
        if (!row) {
            // Once 400 rows exist, an entry of a new word is dropped: it is neither counted nor
            // shown.
            if (static_cast<int>(rows.size()) >= kSummaryCapacity)
                continue;
            // The row keeps at most 35 bytes of the word, and later entries are matched against
            // that shortened text.
            rows.push_back({entry.word.substr(0, kSummaryWordChars), 0, 0});
            row = &rows.back();
        }
        ++row->timesFound;
        // Each replaced entry counts for the word it replaced, whatever text
        // replaced it.
        if (!entry.replacement.empty())
            ++row->timesReplaced;
    }
    return rows;
}

const char* Found_Cell_Text(std::int32_t found) { return found == 1 ? "  Yes" : "  No"; }

StatusImage Status_Image_For(std::uint8_t ignoreState)
{
    // The red X wins when both bits are set.
    if (ignoreState & kRedXBit)
        return kImageRedX;
    if (ignoreState & kCheckBit)
        return kImageCheckMark;
    return kImageEmptyBox;
}

}  // namespace vx
