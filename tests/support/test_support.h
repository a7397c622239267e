#pragma once
// Shared test helpers: a temporary program folder laid out by the real
// installer, and message boxes answered from a script and recorded.
#include "common/program_state.h"
#include "platform/message_box.h"

#include <deque>
#include <string>
#include <vector>

namespace vx::test {

// Records every box and answers it from the script (the box's default
// answer once the script is used up).
class ScriptedBoxes : public MessageBoxSeam {
public:
    BoxAnswer show(const BoxRequest& request) override;
    void answer(BoxAnswer a) { script_.push_back(a); }
    std::vector<BoxRequest> shown;
    std::vector<std::string> texts() const;

private:
    std::deque<BoxAnswer> script_;
};

// A temporary folder holding a program folder and a registry file.
class TempProgramFolder {
public:
    // install: lay out the staged installation in it.
    explicit TempProgramFolder(bool install = true);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::string& root() const { return root_; }                // the temporary folder
    const std::string& programFolder() const { return program_; }   // root/program
    const std::string& registryPath() const { return registry_; }   // root/registry.ini
    std::string config(const std::string& name) const { return program_ + "/Configurations/" + name; }
    std::string data(const std::string& name) const { return program_ + "/Data/" + name; }

private:
    std::string root_, program_, registry_;
};

// A state with scripted boxes and a throwing ending.
struct TestState {
    TestState();
    ProgramState st;
    ScriptedBoxes boxes;
    ThrowingEnding ending;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
std::string stageDir();

}  // namespace vx::test
