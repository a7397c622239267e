/*
 * Implements the shared test helpers. ScriptedBoxes records each box request and answers it from a
 * queue of scripted answers. TempProgramFolder makes a unique temporary root, fills its program
 * folder with the real installer or leaves it empty, and deletes the whole tree when destroyed.
 * TestState points its ProgramState at its own boxes and ending, and two helpers read and write
 * whole files.
 */
#include "support/test_support.h"

#include "common/installation.h"
#include "platform/file_ops.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vx::test {

BoxAnswer ScriptedBoxes::show(const BoxRequest& request)
{
    // The request is recorded before the script is consulted, so a box answered by its default
    // still appears in shown.
    shown.push_back(request);
    if (script_.empty())
        return defaultAnswer(request);
    const BoxAnswer a = script_.front();
    script_.pop_front();
    return a;
}

std::vector<std::string> ScriptedBoxes::texts() const
{
    std::vector<std::string> out;
    for (const BoxRequest& r : shown)
        out.push_back(r.text);
    return out;
}

std::string stageDir() { return VX_TEST_STAGE_DIR; }

TempProgramFolder::TempProgramFolder(bool install)
{
    // mkdtemp overwrites the trailing XXXXXX in place, so after the call this buffer holds the
    // path of the new, unique folder.
    std::string pattern = (fs::temp_directory_path() / "vxtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    program_ = root_ + "/program";
    registry_ = root_ + "/registry.ini";
    if (install) {
        const InstallResult r = Install_Program_Folder(stageDir(), program_, registry_);
        if (!r.ok)
            throw std::runtime_error("install failed: " + r.error);
    } else {
        fs::create_directories(program_);
    }
}

TempProgramFolder::~TempProgramFolder()
{
    // Errors go into ec rather than being thrown, because a destructor must not throw. The walk
    // stops at its first error, and remove_all is tried anyway.
    std::error_code ec;
    // Make read-only leftovers removable.
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

TestState::TestState()
{
    // st reaches the scripted boxes and the ending only through these pointers, so both members
    // must live as long as st is used.
    st.boxes = &boxes;
    st.ending = &ending;
}

std::string readFile(const std::string& path)
{
    std::string out;
    files::readWhole(path, out);
    return out;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // Missing parent folders are created first, so a test can write into a folder that does not
    // exist yet. trunc replaces any earlier content.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vx::test
