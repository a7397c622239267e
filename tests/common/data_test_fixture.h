#pragma once
// A temporary program folder with the configuration records loaded, in which
// a test writes its own small lexicon, group file and ignore-state files.
#include "common/config_records.h"
#include "common/file_transaction.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/startup.h"
#include "platform/file_ops.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vx::test {

using Bytes = std::vector<std::uint8_t>;
using FileMap = std::map<std::string, std::string>;  // path below the program folder -> content

inline std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// Lines "word = note of word" for the words.
inline std::vector<std::string> lexiconLines(const std::vector<std::string>& words)
{
    std::vector<std::string> lines;
    for (const std::string& w : words)
        lines.push_back(w + " = note of " + w);
    return lines;
}

inline std::string stateImage(const Bytes& states)
{
    std::string image(kIgnoreArraySize, '\0');
    for (size_t i = 0; i < states.size(); ++i)
        image[i] = static_cast<char>(states[i]);
    return image;
}

// One group record as the group file holds it, built independently of the
// encoder under test.
inline std::string recordBytes(const std::string& word, const std::vector<int>& members)
{
    std::string r(kGroupRecordSize, '\0');
    r.replace(0, word.size(), word);
    r[33] = static_cast<char>(members.size());
    for (size_t k = 0; k < members.size(); ++k) {
        r[34 + 2 * k] = static_cast<char>(members[k] & 0xFF);
        r[35 + 2 * k] = static_cast<char>(members[k] >> 8);
    }
    return r;
}

struct DataFixture {
    TempProgramFolder folder;
    TestState t;
    ProgramState& st = t.st;

    DataFixture()
    {
        EXPECT_EQ(Resolve_Folders(st, folder.programFolder()), 0);
        EXPECT_EQ(Load_Configuration(st), 0);
    }

    std::string lexiconPath() const { return folder.data(st.records.user.lexiconFile); }
    std::string factoryPath() const { return folder.data("backup/" + st.records.user.lexiconFile); }
    std::string groupPath() const { return folder.data(kGroupLexiconFile); }
    std::string coveragePath(int mode) const { return folder.config(Coverage_File_Name(mode)); }
    std::string currentPath() const { return folder.config(kCurrentSearchFile); }

    // Factory lexicon from blocks of words: each block followed by an empty line.
    void writeFactory(const std::vector<std::vector<std::string>>& blocks)
    {
        std::string text;
        for (const auto& block : blocks)
            text += crlfLines(lexiconLines(block)) + "\r\n";
        writeFile(factoryPath(), text);
    }

    // A prepared lexicon of sorted words, each its own group unless told.
    void writeLexicon(const std::vector<std::string>& words)
    {
        writeFile(lexiconPath(), crlfLines(lexiconLines(words)));
        std::string groups;
        for (size_t i = 0; i < words.size(); ++i)
            groups += recordBytes(words[i], {static_cast<int>(i)});
        writeFile(groupPath(), groups);
        setPrepared(1);
    }

    void setPrepared(int flag)
    {
        editParameters([&](ProgramParameters& p) { p.setLexiconPrepared(flag); });
    }

    void setActiveMode(int mode)
    {
        editParameters([&](ProgramParameters& p) { p.setActiveMode(mode); });
    }

    template <typename Edit>
    void editParameters(Edit edit)
    {
        ProgramParameters p;
        const std::string old = readFile(folder.config(kProgramParametersFile));
        std::copy(old.begin(), old.begin() + std::min(old.size(), ProgramParameters::size), p.bytes.begin());
        edit(p);
        writeFile(folder.config(kProgramParametersFile), std::string(p.bytes.begin(), p.bytes.end()));
    }

    // Every coverage file (1 to 10) and the current-search file hold the states.
    void writeAllStates(const Bytes& states)
    {
        for (int m = 1; m <= kModeCount; ++m)
            writeFile(coveragePath(m), stateImage(states));
        writeFile(currentPath(), stateImage(states));
    }

    // Start-up steps 8 to 11.
    int start() { return Load_States_And_Lexicon(st); }

    std::vector<std::string> words() const
    {
        std::vector<std::string> out;
        for (const std::string& line : st.lexicon.lines)
            out.push_back(Line_Word(line));
        return out;
    }

    Bytes states(const std::string& path, size_t n) const
    {
        const std::string image = readFile(path);
        Bytes out;
        for (size_t i = 0; i < n && i < image.size(); ++i)
            out.push_back(static_cast<std::uint8_t>(image[i]));
        return out;
    }

    // Every file of the data and configuration folders.
    FileMap snapshot() const
    {
        FileMap files;
        namespace fs = std::filesystem;
        for (const char* sub : {"Data", "Configurations"})
            for (const auto& e : fs::recursive_directory_iterator(folder.programFolder() + "/" + sub))
                if (e.is_regular_file())
                    files[fs::relative(e.path(), folder.programFolder()).string()] = readFile(e.path().string());
        return files;
    }
};

}  // namespace vx::test
