#pragma once
// Runs the real verbatrix-cli over a temporary installation: its own program
// folder, registry file (with the component registration) and runtime folder.
#include "common/installation.h"
#include "common/lexicon_store.h"
#include "common/startup.h"
#include "common/word_case.h"
#include "platform/codepage.h"
#include "support/test_support.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace vx::test {

struct CliResult {
    int status = -1;
    std::string out, err;
};

class CliFixture : public ::testing::Test {
protected:
    TempProgramFolder temp{false};
    std::string program = temp.root() + "/program";

    void SetUp() override { install(program); }

    void install(const std::string& folder)
    {
        const InstallResult r = Install_Program_Folder(stageDir(), folder, temp.root() + "/config/verbatrix/registry.ini");
        ASSERT_TRUE(r.ok) << r.error;
        std::filesystem::create_directories(temp.root() + "/run");
    }

    std::string path(const std::string& name) const { return temp.root() + "/" + name; }

    static std::string quoted(const std::string& arg)
    {
        std::string out = "'";
        for (char c : arg)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    // Runs verbatrix-cli with the arguments (each quoted for the shell) and
    // the text as its standard input.
    CliResult cliWithInput(const std::vector<std::string>& args, const std::string& input) const
    {
        writeFile(path("in.txt"), input);
        return cli(args, true, path("in.txt"));
    }

    // Runs verbatrix-cli with the arguments (each quoted for the shell).
    CliResult cli(const std::vector<std::string>& args, bool withFolder = true,
                  const std::string& input = "/dev/null") const
    {
        std::string command = "env XDG_CONFIG_HOME='" + temp.root() + "/config' XDG_RUNTIME_DIR='" + temp.root() +
                              "/run' '" VX_TEST_BINARY_DIR "/src/verbatrix-cli'";
        if (withFolder)
            command += " --program-folder '" + program + "'";
        for (const std::string& a : args)
            command += " " + quoted(a);
        command += " <" + quoted(input) + " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "'";
        CliResult r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(path("out.txt"));
        r.err = readFile(path("err.txt"));
        return r;
    }

    // The installed lexicon as the program loads it.
    void loadLexicon(ProgramState& st, const std::string& folder) const
    {
        ASSERT_EQ(Resolve_Folders(st, folder, false), 0);
        ASSERT_EQ(Load_Configuration(st), 0);
        ASSERT_EQ(Load_States_And_Lexicon(st), 0);
    }

    // The words of a lexicon word's group, in group order.
    std::vector<std::string> groupOf(const std::string& word) const
    {
        TestState t;
        loadLexicon(t.st, program);
        const int index = Find_Word_Ignoring_Case(t.st, word);
        std::vector<std::string> words;
        const GroupRecord& g = t.st.lexicon.groups[index];
        for (int m = 0; m < g.count; ++m)
            words.push_back(cp1252::toUtf8(Line_Word(t.st.lexicon.lines[g.members[m]])));
        return words;
    }
};

}  // namespace vx::test
