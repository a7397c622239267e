// verbatrix-cli: check documents and manage the Verbatrix lexicon from the
// command line, with the same data, rules and document component as the window.
#include "cli/cli_lexicon.h"
#include "cli/cli_scan.h"
#include "cli/cli_session.h"
#include "cli/lsp/lsp_server.h"
#include "common/ignore_states.h"

#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>

using namespace vx::cli;

namespace {

// The value of --program-folder, looked for before the arguments are parsed,
// so that the help can name the lexicon modes of that installation.
std::string programFolderArgument(int argc, char* argv[])
{
    // Scans argv by hand because programFolder is only filled by app.parse, which runs later. It
    // accepts both "--program-folder X" and "--program-folder=X", and the first one found wins. A
    // trailing "--program-folder" with no value after it is skipped. Example:
    // "--program-folder=/opt/vx" returns "/opt/vx", since 17 is the length of "--program-folder=".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc)
            return argv[i + 1];
        if (std::strncmp(argv[i], "--program-folder=", 17) == 0)
            return argv[i] + 17;
    }
    // No such argument gives the empty string, the same value programFolder keeps when the option
    // is absent.
    return {};
}

// Numbers the modes from 1, so that help and modeNumber can take a number. Example: names {"A",
// "B"} append "\n  1 A\n  2 B".
std::string modeHelp(const std::string& what, const std::vector<std::string>& names)
{
    std::string text = what + " (default: the active one), by number or name:";
    for (size_t i = 0; i < names.size(); ++i)
        text += "\n  " + std::to_string(i + 1) + " " + names[i];
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    CLI::App app{"Verbatrix: find commonly confused words (their/there, affect/effect, form/from...) in documents "
                 "and manage the lexicon.\nExit status of scan: 0 nothing found, 1 words found, 2 error."};
    // Exactly one subcommand must be given. None or two makes parse throw a ParseError, caught
    // below.
    app.require_subcommand(1);
    app.set_version_flag("--version", "verbatrix-cli " VX_VERSION);
    std::string programFolder;
    app.add_option("--program-folder", programFolder, "The Verbatrix program folder (default: the installed one)");
    // Read before the subcommands are declared, so the --lexicon-mode help texts below can list
    // this installation's modes.
    const std::vector<std::string> modeNames = Lexicon_Mode_Names(programFolderArgument(argc, argv));

    ScanRequest scan;
    // The defaults match the "(default)" words of the help texts. An omitted option then maps, in
    // the scan branch below, to extended search and text output.
    std::string scanMode, searchMode = "extended", format = "text";
    CLI::App* scanCmd = app.add_subcommand("scan", "Check documents (.txt, .md, .docx, .odt) and print every "
                                                   "word found, with its alternatives");
    scanCmd->add_option("--lexicon-mode", scanMode, modeHelp("Lexicon mode", modeNames));
    scanCmd->add_option("--search-mode", searchMode,
                        "extended (default), expedited, or likely: only where another word of the group fits the "
                        "sentence clearly better")
        ->check(CLI::IsMember({"extended", "expedited", "likely"}));
    scanCmd->add_option("--format", format, "text (default): file:line:column: word: alternatives; json: one "
                                            "object per line")
        ->check(CLI::IsMember({"text", "json"}));
    scanCmd->add_option("--as", scan.as, "Read named files of other names (README, notes.rst) and standard input "
                                         "as txt or md")
        ->check(CLI::IsMember({"txt", "md"}));
    scanCmd->add_option("-j,--jobs", scan.jobs, "Files scanned at once (default: one per processor); the output "
                                                "is the same for any number")
        ->check(CLI::Range(1, 256));
    scanCmd->add_flag("--summary", scan.summary, "After the words found, a line per file and a total: words read, "
                                                 "words found, by lexicon word");
    scanCmd->add_flag("-q,--quiet", scan.quiet, "Print only the summary");
    scanCmd->add_flag("--writer", scan.writer, "Check the document open in LibreOffice Writer (read only)");
    // FILE is not required here, since --writer alone is a valid scan; the check that one of them
    // is given comes after parsing.
    scanCmd->add_option("FILE", scan.files, "Documents to check; a folder is checked with everything in it (hidden "
                                            "files and folders skipped); - reads standard input");

    std::string wordsMode;
    CLI::App* wordsCmd = app.add_subcommand("words", "List the lexicon: index, word, ignore state (Never Ignore, "
                                                     "Ignore on Expedited Search, Always Ignore; user words "
                                                     "marked), usage");
    wordsCmd->add_option("--lexicon-mode", wordsMode, modeHelp("Lexicon mode for the states", modeNames));

    // group, add, delete, usage, export and import all share these variables. This works because
    // exactly one subcommand is parsed.
    std::string word, usage, file;
    CLI::App* groupCmd = app.add_subcommand("group", "Show the group of a word: word and usage of each member");
    groupCmd->add_option("WORD", word, "A lexicon word")->required();

    CLI::App* addCmd = app.add_subcommand("add", "Add a user word (lower case, at most 27 characters) with a usage "
                                                 "(at most 97 characters)");
    addCmd->add_option("WORD", word, "The new word")->required();
    // USAGE is optional, so add may get an empty usage.
    addCmd->add_option("USAGE", usage, "Its usage note");

    CLI::App* deleteCmd = app.add_subcommand("delete", "Delete a user word");
    deleteCmd->add_option("WORD", word, "The user word")->required();

    CLI::App* usageCmd = app.add_subcommand("usage", "Give a user word a new usage");
    usageCmd->add_option("WORD", word, "The user word")->required();
    usageCmd->add_option("TEXT", usage, "The new usage")->required();

    CLI::App* exportCmd = app.add_subcommand("export", "Write the user words to FILE: word, usage and group words "
                                                       "(comma-separated), tab-separated, UTF-8");
    exportCmd->add_option("FILE", file, "The file to write")->required();

    CLI::App* importCmd = app.add_subcommand("import", "Add the words of FILE (as export writes it, or "
                                                       "word<TAB>usage lines); refused lines and group words that "
                                                       "are not in the lexicon are reported. Exit status 1 when a "
                                                       "line was refused");
    importCmd->add_option("FILE", file, "The file to read")->required();

    // No pointer is kept for repair; it is detected by name with got_subcommand.
    app.add_subcommand("repair", "Restore the last good set of data files (lexicon, group file, ignore states, "
                                 "parameters) after damage was found");
    CLI::App* lspCmd = app.add_subcommand("lsp", "Run as a language server on standard input and output, for "
                                                 "editors: found words of plain text and Markdown documents as "
                                                 "diagnostics, usages on hover, replacements as code actions");

    try {
        app.parse(argc, argv);
        // Thrown as a CLI11 RequiredError, so a scan with neither FILE nor --writer takes the same
        // catch and message path as any other parse mistake.
        if (scanCmd->parsed() && scan.files.empty() && !scan.writer)
            throw CLI::RequiredError("FILE or --writer");
    } catch (const CLI::ParseError& e) {
        // Help and version print and succeed; a mistake in the words is an error.
        return app.exit(e) == 0 ? kExitClean : kExitError;
    }

    // The language server starts before any Session is made here. It gets only the program folder,
    // and its result is the exit status.
    if (lspCmd->parsed())
        return vx::lsp::Run_Language_Server(programFolder);

    try {
        Session session(programFolder);
        // Commands that change the lexicon load with Change access, repair with Repair access, and
        // all others with Read access.
        const bool changes = addCmd->parsed() || deleteCmd->parsed() || usageCmd->parsed() || importCmd->parsed();
        const bool repair = app.got_subcommand("repair");
        session.load(repair    ? Session::Access::Repair
                     : changes ? Session::Access::Change
                               : Session::Access::Read);
        // Repair returns right after loading, before any mode choice or doneReading.
        if (repair)
            return Repair_Data_Files(session, std::cout);
        // The mode of words is applied before doneReading. modeNumber takes it by number or by
        // name.
        if (wordsCmd->parsed() && !wordsMode.empty())
            session.useLexiconMode(session.modeNumber(wordsMode));
        // doneReading is called only for commands that read, once the mode is set.
        if (!changes)
            session.doneReading();
        if (scanCmd->parsed()) {
            // The scan's mode is not applied here. It travels in scan.lexiconMode, and
            // Scan_Documents applies it when it is not zero.
            if (!scanMode.empty())
                scan.lexiconMode = session.modeNumber(scanMode);
            // The string was already checked by IsMember, so anything other than "expedited" or
            // "likely" here is "extended".
            scan.searchMode = searchMode == "expedited" ? vx::kExpedited
                              : searchMode == "likely" ? vx::kLikelyErrors : vx::kExtended;
            scan.format = format == "json" ? ScanFormat::Json : ScanFormat::Text;
            return Scan_Documents(session, scan, std::cout, std::cerr);
        }
        if (wordsCmd->parsed())
            return List_Words(session, std::cout);
        if (groupCmd->parsed())
            return Show_Group(session, word, std::cout);
        if (addCmd->parsed())
            return Add_Word(session, word, usage, std::cout);
        if (deleteCmd->parsed())
            return Delete_Word_Command(session, word, std::cout);
        if (usageCmd->parsed())
            return Change_Usage(session, word, usage, std::cout);
        if (exportCmd->parsed())
            return Export_User_Words(session, file, std::cout);
        if (importCmd->parsed())
            return Import_User_Words(session, file, std::cout, std::cerr);
    } catch (const CliError& e) {
        std::cerr << "verbatrix-cli: " << e.what() << '\n';
        return kExitError;
    }
    // Reached only when no parsed subcommand matched a branch above.
    return kExitError;
}
