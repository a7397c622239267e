/*
 * Loads a user's installation for the command-line tools. It takes the program folder as given, or
 * prepares the user's folder and reads the program folder from the registry file. It then resolves
 * the data folders and loads the configuration records, the ignore states and the lexicon, turning
 * each failure into a CliError with a readable message. Mode names come from the installation's
 * records, or from a fixed list of eight when those cannot be read, and modeNumber accepts either
 * a digit or one of those names. The single-instance lock and the CliEnding live in function-local
 * statics, so they outlive any one Session.
 */
#include "cli/cli_session.h"

#include "common/ignore_states.h"
#include "common/installation.h"
#include "common/lexicon_store.h"
#include "common/startup.h"
#include "platform/codepage.h"
#include "platform/registry.h"
#include "platform/single_instance.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace vx::cli {
namespace {

// Appended to messages: a code of 5 gives " (error 5)", so callers write text + codeText(rc) +
// ".".
std::string codeText(int code) { return " (error " + std::to_string(code) + ")"; }

// The single-instance lock, held until the process ends.
std::unique_ptr<SingleInstanceLock>& heldLock()
{
    // A function-local static, so the lock stays held until the process ends rather than until the
    // Session is destroyed; lockAgainstTheWindow moves its lock here.
    static std::unique_ptr<SingleInstanceLock> lock;
    return lock;
}

// Used in place of the installation's names whenever those cannot be read; entry i names mode i +
// kFirstMode.
const std::vector<std::string> kShippedModeNames = {"Complete Standard", "Abridged Standard", "One", "Two",
                                                     "Three", "Four", "Five", "Six"};

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // Lengths are compared first, so std::equal never reads past b; the cast to unsigned char
    // keeps bytes above 127 from reaching tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The names are read from the installation's records and converted from code page 1252 to UTF-8.
// Any read failure gives the shipped list, so callers always get names.
std::vector<std::string> modeNamesOf(ProgramState& st)
{
    ModeNames names;
    if (Read_Mode_Names(st, names) != 0)
        return kShippedModeNames;
    std::vector<std::string> out;
    for (int mode = kFirstMode; mode <= kLastActiveMode; ++mode)
        out.push_back(cp1252::toUtf8(names.names[static_cast<size_t>(mode)]));
    return out;
}

}  // namespace

// Works without a Session by resolving folders into a throwaway ProgramState. An empty
// programFolder is read from the registry file. An unreadable registry, a missing folder or
// unresolved folders each return the shipped names instead of throwing.
std::vector<std::string> Lexicon_Mode_Names(const std::string& programFolder, const std::string& registryPath)
{
    ProgramState st;
    std::string folder = programFolder;
    if (folder.empty()) {
        RegistryFile registry(registryPath.empty() ? RegistryFile::defaultPath() : registryPath);
        if (!registry.load() || Read_Program_Folder(st, registry) != 0)
            return kShippedModeNames;
        folder = st.folders.programFolder;
    }
    // The error_code overload keeps is_directory from throwing on a bad path; an error counts as
    // not a directory.
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec) || Resolve_Folders(st, folder, false) != 0)
        return kShippedModeNames;
    return modeNamesOf(st);
}

int Session::modeNumber(const std::string& text)
{
    // Only a single digit from 1 to 8 is taken as a number; "0" or "10" fall through to the name
    // lookup and, matching no name, throw.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '8')
        return text[0] - '0';
    const std::vector<std::string> names = modeNamesOf(st_);
    for (size_t i = 0; i < names.size(); ++i)
        if (sameIgnoringCase(names[i], text))
            return static_cast<int>(i) + kFirstMode;
    // The message lists every mode as its number and name, separated by commas, so that a mistyped
    // name shows the valid choices.
    std::string known;
    for (size_t i = 0; i < names.size(); ++i)
        known += (i ? ", " : "") + std::to_string(i + kFirstMode) + " " + names[i];
    throw CliError("No lexicon mode is named \"" + text + "\". The modes are " + known + ".");
}

void CliEnding::end(int)
{
    // fflush(nullptr) flushes every C output stream first, because _Exit skips the flushing and
    // the destructors that exit would run. The status argument is ignored, and the process always
    // ends with kExitError.
    std::fputs("verbatrix-cli: a data file could not be read or written; nothing more was done.\n", stderr);
    std::fflush(nullptr);
    std::_Exit(kExitError);
}

Session::Session(std::string programFolder, std::string registryPath)
    : programFolder_(std::move(programFolder)),
      registryPath_(registryPath.empty() ? RegistryFile::defaultPath() : std::move(registryPath))
{
    // One static ending serves every Session, because st_ keeps only a pointer to it and so the
    // object must outlive the state.
    static CliEnding ending;
    st_.ending = &ending;
}

// The parameters are read before Load_States_And_Lexicon, so that the lexicon preparation done on
// a first run can be detected by comparing before and after, and then saved once.
void Session::load()
{
    if (programFolder_.empty()) {
        // A system-wide installation makes the user's folder on first use.
        const InstallResult prepared = Prepare_User_Folder(Running_Program_Dir(), registryPath_);
        if (!prepared.ok)
            throw CliError("Cannot make your Verbatrix folder: " + prepared.error);
        RegistryFile registry(registryPath_);
        if (!registry.load() || Read_Program_Folder(st_, registry) != 0 || st_.folders.programFolder.empty())
            throw CliError("Verbatrix is not installed for this user (no program folder in " + registryPath_ +
                           "). Run verbatrix-install, or name the folder with --program-folder.");
        // The registry's folder replaces the empty one, so the checks and messages below name it.
        programFolder_ = st_.folders.programFolder;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(programFolder_, ec))
        throw CliError("The program folder " + programFolder_ + " does not exist.");
    if (Resolve_Folders(st_, programFolder_, false) != 0)
        throw CliError("The installation in " + programFolder_ +
                       " is incomplete: Configurations/whereis.dat is missing. Run verbatrix-install.");
    if (const int rc = Load_Configuration(st_); rc != 0)
        throw CliError("Cannot read the configuration records in " + st_.folders.configFolder + codeText(rc) + ".");
    // A failed read of the parameters file counts as not prepared, so the parameters are saved
    // once the lexicon is prepared.
    const bool wasPrepared = [&] {
        ProgramParameters p;
        return Transfer_Block(st_, kTransferRead, p.bytes.data(), p.size, Program_Parameters_Path(st_)) == 0 &&
               p.lexiconPrepared() != 0;
    }();
    if (const int rc = Load_States_And_Lexicon(st_); rc != 0)
        throw CliError("Cannot read the lexicon or its ignore states in " + programFolder_ + codeText(rc) + ".");
    // The parameters are written only on the change from unprepared to prepared, so later runs
    // skip the write.
    if (!wasPrepared && st_.lexiconPrepared) {
        if (const int rc = Transfer_Checkmark_Data(st_, 1); rc != 0)
            throw CliError("Cannot save the program parameters" + codeText(rc) + ".");
    }
}

void Session::lockAgainstTheWindow()
{
    auto lock = std::make_unique<SingleInstanceLock>();
    // A refusal is thrown only when acquire fails and failed() is false; when failed() is true the
    // command goes on, and that lock is still stored.
    if (!lock->acquire() && !lock->failed())
        throw CliError("Verbatrix is running. Close it before changing the lexicon from the command line.");
    heldLock() = std::move(lock);
}

void Session::useLexiconMode(int mode)
{
    if (mode < kFirstMode || mode > kLastActiveMode)
        throw CliError("The lexicon mode must be a number from 1 to 8.");
    // The active mode's states are already in memory, so nothing is read.
    if (mode == st_.activeMode)
        return;
    // Usability is checked first, so that a missing or damaged file gets its own message before
    // any read.
    if (!Coverage_File_Usable(st_, mode))
        throw CliError("The ignore states of lexicon mode " + std::to_string(mode) + " are missing or damaged (" +
                       Coverage_File_Path(st_, mode) + ").");
    const int rc = Transfer_Block(st_, kTransferRead, st_.ignore.bytes.data(), kIgnoreArraySize,
                                  Coverage_File_Path(st_, mode));
    if (rc != 0)
        throw CliError("Cannot read " + Coverage_File_Path(st_, mode) + codeText(rc) + ".");
    // The mode is recorded only after a successful read, and Count_Ignore_States runs after it so
    // the counts match the new mode.
    st_.activeMode = mode;
    Count_Ignore_States(st_);
}

}  // namespace vx::cli
