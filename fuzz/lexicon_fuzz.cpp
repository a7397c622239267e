// The lexicon file reader: the input is the lexicon file; the group file
// holds a group of its own for each line read, so that loading, record
// checking and damage detection all run over the input.
#include "fuzz/fuzz_state.h"

#include "common/data_set.h"
#include "common/lexicon_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vx;
    ProgramState& st = fuzz::fuzzState();
    const std::string lexicon = fuzz::bytesOf(data, size);
    std::string groups;
    const std::vector<std::string> lines = Split_Lexicon_Lines(lexicon, kWordSlots, false);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::uint8_t record[kGroupRecordSize] = {};
        Own_Group(Line_Word(lines[i]), static_cast<int>(i)).encode(record);
        groups.append(reinterpret_cast<const char*>(record), kGroupRecordSize);
    }
    FileTransaction files;
    files.write(Lexicon_File_Path(st), lexicon);
    files.write(Group_File_Path(st), groups);
    st.transaction = &files;
    Load_Lexicon(st);
    for (const std::string& line : st.lexicon.lines)
        (void)Line_Usage(line);
    Find_Data_Damage(st, [&](const std::string& path, std::string& out) { return files.read(path, out); });
    st.transaction = nullptr;
    return 0;
}
