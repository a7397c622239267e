#pragma once
// A program state for the fuzz entry points: folders that do not exist, the
// lexicon prepared, message boxes silent. Readers that go through the data
// layer's transaction are fed from memory.
#include "common/file_transaction.h"
#include "common/program_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vx::fuzz {

class SilentBoxes : public MessageBoxSeam {
public:
    BoxAnswer show(const BoxRequest& request) override { return defaultAnswer(request); }
};

inline ProgramState& fuzzState()
{
    static SilentBoxes boxes;
    static ProgramState st;
    static const bool ready = [] {
        st.boxes = &boxes;
        st.folders.programFolder = "/nonexistent-verbatrix-fuzz";
        st.folders.dataFolder = st.folders.programFolder + "/Data/";
        st.folders.configFolder = st.folders.programFolder + "/Configurations/";
        st.records.user.lexiconFile = "Fuzz.lex";
        st.lexiconPrepared = 1;
        return true;
    }();
    (void)ready;
    st.trace = ModuleTrace{};
    return st;
}

inline std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace vx::fuzz
