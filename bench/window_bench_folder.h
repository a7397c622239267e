#pragma once
// What the benchmarks of the main window share: a program folder installed
// from the build's staged data into a temporary folder (removed afterwards),
// the program state loaded from it with every box answered by its default
// button, and the memory figures of this process.
#include "common/installation.h"
#include "common/program_state.h"
#include "common/startup.h"
#include "platform/com/com.h"

#include "process_memory.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vx::bench {

class DefaultAnswers : public MessageBoxSeam {
public:
    BoxAnswer show(const BoxRequest& request) override { return defaultAnswer(request); }
};

struct WindowBenchFolder {
    std::string root, program, registry;
    DefaultAnswers boxes;
    ThrowingEnding ending;

    WindowBenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        program = root + "/program";
        registry = root + "/registry.ini";
        if (!Install_Program_Folder(VX_BENCH_STAGE_DIR, program, registry).ok)
            std::abort();
        com::SetRegistryPath(registry);
    }
    ~WindowBenchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The state the window starts from, without the start-up panels.
    void load(ProgramState& st)
    {
        st.boxes = &boxes;
        st.ending = &ending;
        Build_Module_Table(st);
        if (Resolve_Folders(st, program) != 0 || Load_Configuration(st) != 0 || Load_States_And_Lexicon(st) != 0)
            std::abort();
        st.options.setScanCaution(0);
        st.options.setQuickStartTips(0);
    }
};

}  // namespace vx::bench
