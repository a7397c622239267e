// Build-time tool: turns the readable installation sources into the files the
// installer lays out. Text records and the factory lexicon become cp1252 with
// CR LF line ends; the binary records and the coverage files are generated.
//
//   vx_stage SOURCE_DIR STAGE_DIR
#include "common/config_records.h"
#include "common/ignore_states.h"
#include "common/lexicon_sort.h"
#include "common/lexicon_store.h"
#include "platform/codepage.h"

#include "tool_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vx::tools::fail;
using vx::tools::readBytes;

// Creates any missing parent folders first, and truncates an existing file. A failed write ends
// the tool through fail(), which exits with status 1.
void writeBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write " + path.string());
}

// std::getline splits at LF and one trailing CR is dropped, so LF and CR LF sources read alike. A
// last line without a line end is kept, and a final line end adds no empty line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// UTF-8 text with any line ends -> cp1252 with CR LF.
std::string toStoredText(const std::string& utf8, const fs::path& origin)
{
    std::string out;
    for (const std::string& line : splitLines(utf8)) {
        // fromUtf8 clears `lossless` when a character has no cp1252 form; that stops the tool and
        // names the file and line.
        bool lossless = true;
        out += vx::cp1252::fromUtf8(line, &lossless);
        if (!lossless)
            fail(origin.string() + ": a character has no cp1252 form: " + line);
        // Every line gets CR LF, the last one included, so stored parts can be joined end to end.
        out += "\r\n";
    }
    return out;
}

// Empty lines are skipped along with lines starting with '#'.
bool isComment(const std::string& line) { return line.empty() || line[0] == '#'; }

struct ModeStates {
    // Both states are limited to 0, 1 or 9 by readStates.
    std::map<std::string, std::pair<int, int>> byWord;  // word -> complete, abridged
};

// Files of one kind in a folder, in name order.
std::vector<fs::path> partFiles(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> parts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            parts.push_back(entry.path());
    // Sorting gives name order, so the lexicon parts are joined the same way on every run.
    std::sort(parts.begin(), parts.end());
    if (parts.empty())
        fail("no " + extension + " files in " + folder.string());
    return parts;
}

void readStates(const fs::path& path, ModeStates& states)
{
    // A line reads "word TAB complete abridged". Every part writes into one map, so a word
    // repeated in another part also fails.
    for (const std::string& line : splitLines(readBytes(path))) {
        if (isComment(line))
            continue;
        std::istringstream fields(line);
        std::string word;
        int complete = -1, abridged = -1;
        std::getline(fields, word, '\t');
        fields >> complete >> abridged;
        auto valid = [](int s) { return s == 0 || s == 1 || s == 9; };
        if (word.empty() || !valid(complete) || !valid(abridged))
            fail(path.string() + ": bad line: " + line);
        // The key is the cp1252 form, so it matches the words taken from the stored cp1252
        // lexicon.
        if (!states.byWord.emplace(vx::cp1252::fromUtf8(word), std::make_pair(complete, abridged)).second)
            fail(path.string() + ": word listed twice: " + word);
    }
}

// Words of the factory lexicon in file order, empty lines dropped: the order
// in which first-run preparation numbers them before sorting.
std::vector<std::string> factoryWords(const std::string& stored)
{
    std::vector<std::string> words;
    for (const std::string& line : splitLines(stored))
        if (!line.empty())
            words.push_back(vx::Line_Word(line + "\r\n"));
    return words;
}

void writeCoverage(const fs::path& stage, const std::vector<std::string>& words, const ModeStates& states)
{
    // Byte j of each coverage file holds the state of the j-th word in sorted order. For words
    // {"lead", "affect"} the order is {1, 0}, so byte 0 holds the states of "affect".
    const std::vector<size_t> order = vx::Sorted_Order(words);
    std::string complete(vx::kIgnoreArraySize, '\0'), abridged(vx::kIgnoreArraySize, '\0');
    size_t used = 0;
    for (size_t j = 0; j < order.size(); ++j) {
        const auto it = states.byWord.find(words[order[j]]);
        if (it == states.byWord.end())
            fail("no ignore states for the factory word " + vx::cp1252::toUtf8(words[order[j]]));
        complete[j] = static_cast<char>(it->second.first);
        abridged[j] = static_cast<char>(it->second.second);
        ++used;
    }
    // Each factory word has already matched one entry, so a smaller count means some entries name
    // no factory word.
    if (used != states.byWord.size())
        fail("the states file names words that the factory lexicon lacks");
    const fs::path conf = stage / "Configurations";
    writeBytes(conf / "Coverage_1_Checkmark_Status.dat", complete);
    writeBytes(conf / "Coverage_2_Checkmark_Status.dat", abridged);
    // Modes 3 to 8 and the robust default start with the complete states, the speedy default with
    // the abridged ones.
    for (int m = 3; m <= 8; ++m)
        writeBytes(conf / ("Coverage_" + std::to_string(m) + "_Checkmark_Status.dat"), complete);
    writeBytes(conf / "Coverage_Default_Robust_Checkmark_Status.dat", complete);
    writeBytes(conf / "Coverage_Default_Speedy_Checkmark_Status.dat", abridged);
    writeBytes(conf / vx::kCurrentSearchFile, complete);
}

void writeModeNames(const fs::path& source, const fs::path& stage)
{
    // Mode m's name goes into slot m, kModeNameSlot bytes wide, and slot 0 stays zero. A name is
    // kept shorter than a slot, so a zero byte always follows it. A ninth name fails.
    std::string block(vx::kModeNamesSize, '\0');
    int mode = 1;
    for (const std::string& line : splitLines(readBytes(source))) {
        if (isComment(line))
            continue;
        if (mode > 8 || line.size() >= static_cast<size_t>(vx::kModeNameSlot))
            fail(source.string() + ": too many or too long names");
        const std::string name = vx::cp1252::fromUtf8(line);
        block.replace(static_cast<size_t>(mode) * vx::kModeNameSlot, name.size(), name);
        ++mode;
    }
    writeBytes(stage / "Configurations" / vx::kModeNamesFile, block);
}

void writeBinaryRecords(const fs::path& stage)
{
    vx::ProgramOptions options;
    options.setToolTips(1);
    options.setScanCaution(1);
    options.setQuickStartTips(1);
    vx::ProgramParameters parameters;
    parameters.setSearchMode(1);
    parameters.setActiveMode(1);
    // Leaving the lexicon unprepared lets the installed program's first-run preparation number and
    // sort it.
    parameters.setLexiconPrepared(0);
    const fs::path conf = stage / "Configurations";
    writeBytes(conf / vx::kProgramOptionsFile, std::string(options.bytes.begin(), options.bytes.end()));
    writeBytes(conf / vx::kProgramParametersFile, std::string(parameters.bytes.begin(), parameters.bytes.end()));
}

// A missing source folder is no error. Only regular files are copied, at their relative paths,
// replacing any existing copy.
void copyTree(const fs::path& from, const fs::path& to)
{
    if (!fs::exists(from))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path target = to / fs::relative(entry.path(), from);
        fs::create_directories(target.parent_path());
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    vx::tools::toolName() = "vx_stage";
    if (argc != 3)
        fail("usage: vx_stage SOURCE_DIR STAGE_DIR");
    const fs::path source = argv[1];
    const fs::path stage = argv[2];

    // Program files as they stand: panel texts, help topics, samples.
    copyTree(source / "program", stage);

    // Text records.
    for (const auto& entry : fs::directory_iterator(source / "Configurations"))
        if (entry.is_regular_file())
            writeBytes(stage / "Configurations" / entry.path().filename(), toStoredText(readBytes(entry.path()), entry.path()));

    // Factory lexicon, kept in parts (blocks of words with their notes, and the
    // words' ignore states), and the coverage files generated from the states.
    const fs::path lexiconFolder = source / "Data" / "lexicon";
    // Every part ends in CR LF, so joining them keeps line boundaries.
    std::string stored;
    for (const fs::path& part : partFiles(lexiconFolder, ".lex"))
        stored += toStoredText(readBytes(part), part);
    writeBytes(stage / "Data" / "backup" / "American_Standard.lex", stored);
    ModeStates states;
    for (const fs::path& part : partFiles(lexiconFolder, ".states"))
        readStates(part, states);
    // The coverage is built from the stored cp1252 text, the same form as the keys in the states
    // map.
    writeCoverage(stage, factoryWords(stored), states);
    writeModeNames(source / "Data" / "mode_names.txt", stage);
    writeBinaryRecords(stage);
    return 0;
}
