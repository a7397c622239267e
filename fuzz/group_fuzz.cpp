// The group file reader: the input is the group file of a small lexicon;
// loading repairs bad records, damage detection compares it with the lexicon.
#include "fuzz/fuzz_state.h"

#include "common/data_set.h"
#include "common/lexicon_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vx;
    static const std::string lexicon =
        "affect = to influence\r\neffect = a result\r\nit's = it is\r\nits = of it\r\nlead = a metal\r\n"
        "led = past of lead\r\nthere = in that place\r\ntheir = of them\r\nthey're = they are\r\n";
    ProgramState& st = fuzz::fuzzState();
    FileTransaction files;
    files.write(Lexicon_File_Path(st), lexicon);
    files.write(Group_File_Path(st), fuzz::bytesOf(data, size));
    st.transaction = &files;
    Load_Lexicon(st);
    // Every kept record must be usable: its members within the lexicon.
    for (int i = 0; i < st.lexicon.wordCount(); ++i) {
        const GroupRecord& r = st.lexicon.groups[i];
        if (r.count < 1 || r.count > kMaxGroupMembers)
            __builtin_trap();
        for (int k = 0; k < r.count; ++k)
            if (r.members[k] >= st.lexicon.wordCount())
                __builtin_trap();
    }
    Find_Data_Damage(st, [&](const std::string& path, std::string& out) { return files.read(path, out); });
    st.transaction = nullptr;
    return 0;
}
