// The record file readers: the input is written as a file that serves as
// whereis.dat, as every configuration record (line files), as the program
// options and parameters and as the current-search file (binary records).
#include "fuzz/fuzz_state.h"

#include "common/ignore_states.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vx;
    static const std::string folder = [] {
        char name[] = "/tmp/verbatrix-record-fuzz-XXXXXX";
        return std::string(::mkdtemp(name)) + "/";
    }();
    static const char* const names[] = {"whereis.dat", "record.txt", "Program_Parameters.dat",
                                        "Verbatrix_Program_Options.dat", "Current_Search_Checkmark_Status.dat"};
    const std::string bytes = fuzz::bytesOf(data, size);
    for (const char* name : names)
        if (std::FILE* f = std::fopen((folder + name).c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }

    ProgramState& st = fuzz::fuzzState();
    LineBuffer lines;
    Read_Whereis(st, folder + "whereis.dat", lines);
    st.folders.configFolder = folder;
    st.folders.setupRecordFile = st.folders.languageRecordFile = st.folders.lexiconRecordFile =
        st.folders.usersAvailableRecordFile = "record.txt";
    st.records.setup.userRecordFile = "record.txt";
    Transfer_Setup_Data(st);
    st.records.setup.userRecordFile = "record.txt";  // the setup record may name any file
    Transfer_User_Data(st);
    Transfer_Language_Data(st);
    Transfer_Lexicon_Data(st);
    Transfer_Users_Avaliable_Data(st);
    Transfer_Options(st, 0);
    Transfer_Checkmark_Data(st, 0);
    return 0;
}
