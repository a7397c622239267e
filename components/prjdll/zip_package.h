#pragma once
// The zip container of .docx and .odt, handled in memory only: nothing is
// ever extracted to disk.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::prjdll {

// Reads one entry of the archive. Refuses (false, with a reason) a corrupt or
// encrypted archive, a missing entry, and an archive whose entries together
// declare more than `limit` bytes or whose entry inflates beyond it.
bool Read_Zip_Entry(const std::string& archive, const char* name, std::uint64_t limit, std::string& content,
                    std::string& why);

// Reads one entry as Read_Zip_Entry does, but piece by piece: each inflated
// piece goes to `take`, which returns false to stop (the call then returns
// false with `why` untouched). `sized`, when given, first learns the
// entry's declared size.
bool Stream_Zip_Entry(const std::string& archive, const char* name, std::uint64_t limit,
                      const std::function<bool(std::string_view)>& take, std::string& why,
                      const std::function<void(std::uint64_t)>& sized = {});

// A change of an entry's content: its bytes [begin, end) become `text`.
struct EntryEdit {
    std::size_t begin, end;
    std::string text;
};

// The bytes [from, to) of one entry (fewer when it ends before `to`).
bool Read_Zip_Entry_Window(const std::string& archive, const char* name, std::uint64_t limit, std::size_t from,
                           std::size_t to, std::string& window, std::string& why);

// The archive with one entry changed by the edits (ascending, apart). The
// entry is streamed from the archive with the edits applied, never held
// whole; every other entry is copied as it is, compressed bytes and all.
bool Edit_Zip_Entry(const std::string& archive, const char* name, const std::vector<EntryEdit>& edits, std::string& out,
                    std::string& why);

}  // namespace vx::prjdll
