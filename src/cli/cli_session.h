#pragma once
// What every command of verbatrix-cli starts from: the program folder (from
// --program-folder or the registry file), the configuration records, the
// ignore states and the lexicon, loaded by the same routines as the window's
// start-up. Failures are reported as messages with exit status 2, never as a
// fatal error box.
#include "common/program_state.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vx::cli {

inline constexpr int kExitClean = 0;
inline constexpr int kExitFound = 1;
inline constexpr int kExitError = 2;

// A failure that ends the command with a message on standard error.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
public:
    // programFolder: empty to take it from the registry file.
    explicit Session(std::string programFolder, std::string registryPath = {});

    // Loads options, records, ignore states and lexicon (preparing the lexicon
    // on a first run and then saving the parameters, so that it is prepared once).
    void load();

    // Holds the single-instance lock for the life of the session; refuses
    // while the window runs.
    void lockAgainstTheWindow();

    // The ignore states of a lexicon mode (1 to 8): the current-search file's
    // for the active mode, its coverage file's for another. Changes no file.
    void useLexiconMode(int mode);

    // The lexicon mode that a number (1 to 8) or a mode's name (any case)
    // names; throws when none does.
    int modeNumber(const std::string& text);

    ProgramState& state() { return st_; }

private:
    std::string programFolder_;
    std::string registryPath_;
    ProgramState st_;
};

// The names of lexicon modes 1 to 8 as the installation in the folder (or
// the registry's) holds them; the names it ships with when none can be read.
std::vector<std::string> Lexicon_Mode_Names(const std::string& programFolder, const std::string& registryPath = {});

// Exits the process with status 2 when the data layer hits a file it cannot
// read or write mid-command, after its message went to standard error.
class CliEnding : public ProcessEnding {
public:
    [[noreturn]] void end(int status) override;
};

}  // namespace vx::cli
