// verbatrix-cli: check documents and manage the Verbatrix lexicon from the
// command line, with the same data, rules and document component as the window.
#include "cli/cli_lexicon.h"
#include "cli/cli_scan.h"
#include "cli/cli_session.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace vx::cli;

int main(int argc, char* argv[])
{
    CLI::App app{"Verbatrix: find commonly confused words (their/there, affect/effect, form/from...) in documents "
                 "and manage the lexicon.\nExit status of scan: 0 nothing found, 1 words found, 2 error."};
    app.require_subcommand(1);
    std::string programFolder;
    app.add_option("--program-folder", programFolder, "The Verbatrix program folder (default: the installed one)");

    ScanRequest scan;
    std::string searchMode = "extended", format = "text";
    CLI::App* scanCmd = app.add_subcommand("scan", "Check documents (.txt, .md, .docx, .odt) and print every "
                                                   "word found, with its alternatives");
    scanCmd->add_option("--lexicon-mode", scan.lexiconMode, "Lexicon mode 1 to 8 (default: the active one)")
        ->check(CLI::Range(1, 8));
    scanCmd->add_option("--search-mode", searchMode, "extended (default) or expedited")
        ->check(CLI::IsMember({"extended", "expedited"}));
    scanCmd->add_option("--format", format, "text (default): file:line:column: word: alternatives; json: one "
                                            "object per line")
        ->check(CLI::IsMember({"text", "json"}));
    scanCmd->add_flag("--writer", scan.writer, "Check the document open in LibreOffice Writer (read only)");
    scanCmd->add_option("FILE", scan.files, "Documents to check");

    int wordsMode = 0;
    CLI::App* wordsCmd = app.add_subcommand("words", "List the lexicon: index, word, ignore state, usage");
    wordsCmd->add_option("--lexicon-mode", wordsMode, "Lexicon mode 1 to 8 for the states (default: the active one)")
        ->check(CLI::Range(1, 8));

    std::string word, usage, file;
    CLI::App* groupCmd = app.add_subcommand("group", "Show the group of a word: word and usage of each member");
    groupCmd->add_option("WORD", word, "A lexicon word")->required();

    CLI::App* addCmd = app.add_subcommand("add", "Add a user word (lower case, at most 27 characters) with a usage "
                                                 "(at most 97 characters)");
    addCmd->add_option("WORD", word, "The new word")->required();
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
                                                       "word<TAB>usage lines); refused lines are reported. Exit "
                                                       "status 1 when a line was refused");
    importCmd->add_option("FILE", file, "The file to read")->required();

    try {
        app.parse(argc, argv);
        if (scanCmd->parsed() && scan.files.empty() && !scan.writer)
            throw CLI::RequiredError("FILE or --writer");
    } catch (const CLI::ParseError& e) {
        // Help and version print and succeed; a mistake in the words is an error.
        return app.exit(e) == 0 ? kExitClean : kExitError;
    }

    try {
        Session session(programFolder);
        const bool changes = addCmd->parsed() || deleteCmd->parsed() || usageCmd->parsed() || importCmd->parsed();
        if (changes)
            session.lockAgainstTheWindow();
        session.load();
        if (scanCmd->parsed()) {
            scan.searchMode = searchMode == "expedited" ? 0 : 1;
            scan.format = format == "json" ? ScanFormat::Json : ScanFormat::Text;
            return Scan_Documents(session, scan, std::cout, std::cerr);
        }
        if (wordsCmd->parsed()) {
            if (wordsMode)
                session.useLexiconMode(wordsMode);
            return List_Words(session, std::cout);
        }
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
    return kExitError;
}
