/*
 * Exercises the tool's scan command on text, Markdown, .docx and .odt input, checking the exact
 * text and JSON lines it prints, its exit statuses, and how lexicon modes, search modes and
 * per-word coverage states decide which words are reported. Documents are built from filler words
 * that no lexicon holds around a few lexicon words, so every find is predictable. Expected
 * alternatives come from groupOf, and coverage states are set by overwriting a coverage file's
 * byte at a word's lexicon index before the next run. Further tests cover parallel jobs,
 * summaries, escaped names, and that scanning changes no file once the lexicon is prepared.
 */
#include "cli/cli_fixture.h"
#include "common/ignore_states.h"
#include "component/document_builder.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <sstream>
#include <sys/stat.h>

namespace vx::test {
namespace {

// Words no lexicon holds, around the lexicon words under test.
const std::string kText = "Zqv their qzx there.\nZqv vqz it's qzv zvq qvz.\n";

// Joins with ", "; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : ", ") + w;
    return out;
}

class CliScan : public CliFixture {
protected:
    // The three finds of kText in order, each printed as file:line:column: word: followed by the
    // word's group.
    std::string expectedText(const std::string& file)
    {
        return file + ":1:5: their: " + joined(groupOf("their")) + "\n" + file + ":1:15: there: " +
               joined(groupOf("there")) + "\n" + file + ":2:9: it's: " + joined(groupOf("it's")) + "\n";
    }

    // Loads the lexicon to find the word's index, then overwrites just that byte of the named
    // coverage file. ASSERT_GE returns from this helper only, not from the calling test.
    void setState(const std::string& coverageFile, const std::string& word, std::uint8_t state)
    {
        TestState t;
        loadLexicon(t.st, program);
        const int index = Find_Word_Ignoring_Case(t.st, word);
        ASSERT_GE(index, 0);
        std::string bytes = readFile(program + "/Configurations/" + coverageFile);
        bytes[static_cast<size_t>(index)] = static_cast<char>(state);
        writeFile(program + "/Configurations/" + coverageFile, bytes);
    }
};

// The .docx and .odt paragraphs count as lines, so all three formats give the same finds at the
// same positions.
TEST_F(CliScan, TextOutputForEveryFormat)
{
    writeFile(path("letter.txt"), kText);
    writeFile(path("notes.md"), "# Notes\n\n" + kText);
    writeFile(path("report.docx"), zipBytes(docxEntries(wordParagraph("Zqv their qzx there.") +
                                                         wordParagraph("Zqv vqz it's qzv zvq qvz."))));
    writeFile(path("paper.odt"), zipBytes(odtEntries("<text:p>Zqv their qzx there.</text:p>"
                                                     "<text:p>Zqv vqz it's qzv zvq qvz.</text:p>")));

    CliResult r = cli({"scan", path("letter.txt")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, expectedText(path("letter.txt")));

    for (const std::string& name : {std::string("report.docx"), std::string("paper.odt")}) {
        r = cli({"scan", path(name)});
        EXPECT_EQ(r.status, 1) << name << r.err;
        EXPECT_EQ(r.out, expectedText(path(name))) << name;
    }

    // Markdown: the heading and the empty line come first.
    r = cli({"scan", path("notes.md")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find(path("notes.md") + ":3:5: their: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(path("notes.md") + ":4:9: it's: "), std::string::npos) << r.out;
}

TEST_F(CliScan, JsonOutput)
{
    writeFile(path("letter.txt"), kText);
    const CliResult r = cli({"scan", "--format", "json", path("letter.txt")});
    ASSERT_EQ(r.status, 1) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::vector<nlohmann::json> objects;
    while (std::getline(lines, line))
        objects.push_back(nlohmann::json::parse(line));
    // One JSON object per line, one line per find.
    ASSERT_EQ(objects.size(), 3u);

    const nlohmann::json& first = objects[0];
    EXPECT_EQ(first["file"], path("letter.txt"));
    EXPECT_EQ(first["line"], 1);
    EXPECT_EQ(first["column"], 5);
    EXPECT_EQ(first["index"], 1);
    EXPECT_EQ(first["word"], "their");
    EXPECT_EQ(first["context"], "Zqv their qzx there.");

    TestState t;
    loadLexicon(t.st, program);
    const GroupRecord& group = t.st.lexicon.groups[Find_Word_Ignoring_Case(t.st, "their")];
    // Alternatives follow the group's member order. Each member carries its word and usage,
    // converted from CP1252 to UTF-8, and its state byte from the loaded ignore bytes.
    ASSERT_EQ(first["alternatives"].size(), group.count);
    for (int m = 0; m < group.count; ++m) {
        const std::string& memberLine = t.st.lexicon.lines[group.members[m]];
        EXPECT_EQ(first["alternatives"][m]["word"], cp1252::toUtf8(Line_Word(memberLine)));
        EXPECT_EQ(first["alternatives"][m]["usage"], cp1252::toUtf8(Line_Usage(memberLine)));
        EXPECT_EQ(first["alternatives"][m]["state"], int(t.st.ignore.bytes[group.members[m]]));
    }
    EXPECT_EQ(objects[1]["index"], 3);
    EXPECT_EQ(objects[2]["word"], "it's");
    EXPECT_EQ(objects[2]["line"], 2);
    EXPECT_EQ(objects[2]["context"], "Zqv vqz it's qzv zvq qvz.");
}

// Quotes, a backslash, a tab and text beyond ASCII, in the words and the
// context: each line is exactly what nlohmann-json writes for its object.
TEST_F(CliScan, JsonOutputIsEscapedAsTheJsonLibraryWritesIt)
{
    const std::string text = "Zqv \"their\" \\ qzx\tthere caf\xC3\xA9 it\xE2\x80\x99s qzv.\n";
    writeFile(path("odd \"name\".txt"), text);
    const CliResult r = cli({"scan", "--format", "json", path("odd \"name\".txt")});
    ASSERT_EQ(r.status, 1) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::ordered_json object = nlohmann::ordered_json::parse(line);
        // A dump with indent -1 and ensure_ascii off gives one compact line that keeps UTF-8 as it
        // is, and ordered_json keeps the keys in the order they were printed, so the line must
        // match byte for byte.
        EXPECT_EQ(line, object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        EXPECT_EQ(object["context"], "Zqv \"their\" \\ qzx\tthere caf\xC3\xA9 it\xE2\x80\x99s qzv.");
        EXPECT_EQ(object["file"], path("odd \"name\".txt"));
        words.push_back(object["word"]);
    }
    // The word with the typographic apostrophe is reported exactly as written.
    EXPECT_EQ(words, (std::vector<std::string>{"their", "there", "it\xE2\x80\x99s"}));
    const CliResult plain = cli({"scan", path("odd \"name\".txt")});
    // The plain text output gives the third find at column 30, with the alternatives listed from
    // groupOf("its").
    EXPECT_NE(plain.out.find(":1:30: it\xE2\x80\x99s: " + joined(groupOf("its")) + "\n"), std::string::npos) << plain.out;
}

TEST_F(CliScan, SearchModesAndLexiconModes)
{
    writeFile(path("letter.txt"), kText);
    ASSERT_EQ(cli({"scan", path("letter.txt")}).status, 1);  // prepares the lexicon

    // "there" checked in the active mode: Expedited passes it over, Extended finds it.
    setState("Current_Search_Checkmark_Status.dat", "there", kIgnoreExpedited);
    EXPECT_EQ(cli({"scan", "--search-mode", "expedited", path("letter.txt")}).out.find(": there:"),
              std::string::npos);
    EXPECT_NE(cli({"scan", "--search-mode", "extended", path("letter.txt")}).out.find(": there:"),
              std::string::npos);

    // Custom mode One (3) ignores "their" always; the active mode still finds it.
    setState("Coverage_3_Checkmark_Status.dat", "their", kAlwaysIgnore);
    const CliResult custom = cli({"scan", "--lexicon-mode", "3", path("letter.txt")});
    EXPECT_EQ(custom.out.find(": their:"), std::string::npos) << custom.out;
    EXPECT_NE(custom.out.find(": it's:"), std::string::npos);
    // A scan in the active mode reads that mode's own coverage file, which the edit to mode 3 did
    // not touch.
    EXPECT_NE(cli({"scan", path("letter.txt")}).out.find(": their:"), std::string::npos);
}

TEST_F(CliScan, ExitStatuses)
{
    writeFile(path("clean.txt"), "Zqv qzx vqz qzv zvq qvz.\n");
    // Status 0 means nothing was found, 1 means finds, and 2 means an error.
    EXPECT_EQ(cli({"scan", path("clean.txt")}).status, 0);

    const CliResult missing = cli({"scan", path("missing.docx")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("missing.docx"), std::string::npos);

    const CliResult noFolder = cli({"--program-folder", path("nowhere"), "scan", path("clean.txt")}, false);
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_NE(noFolder.err.find("does not exist"), std::string::npos) << noFolder.err;

    std::filesystem::remove(program + "/Configurations/whereis.dat");
    const CliResult noLocator = cli({"scan", path("clean.txt")});
    EXPECT_EQ(noLocator.status, 2);
    EXPECT_NE(noLocator.err.find("whereis.dat"), std::string::npos) << noLocator.err;
    // Reporting the missing locator file must not create it again.
    EXPECT_FALSE(std::filesystem::exists(program + "/Configurations/whereis.dat"));

    EXPECT_EQ(cli({"scan", "--search-mode", "sideways", path("clean.txt")}).status, 2);
    EXPECT_EQ(cli({"--help"}, false).status, 0);
}

TEST_F(CliScan, ALexiconModeThatIgnoresEveryWordIsRefused)
{
    writeFile(path("letter.txt"), kText);
    ASSERT_EQ(cli({"scan", path("letter.txt")}).status, 1);  // prepares the lexicon
    TestState t;
    loadLexicon(t.st, program);
    const size_t words = t.st.lexicon.wordCount();
    auto setAll = [&](const std::string& coverageFile, std::uint8_t state) {
        std::string bytes = readFile(program + "/Configurations/" + coverageFile);
        // Only the first wordCount bytes are set; the bytes past the lexicon keep their values.
        std::fill(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(words), static_cast<char>(state));
        writeFile(program + "/Configurations/" + coverageFile, bytes);
    };
    setAll("Coverage_3_Checkmark_Status.dat", kAlwaysIgnore);
    setAll("Coverage_4_Checkmark_Status.dat", kIgnoreExpedited);

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Mode 3 with every word always ignored is refused in any search mode. Mode 4 with every word
    // ignored on expedited search is refused only in expedited search, since extended search still
    // reads those words.
    const Case cases[] = {
        {{"scan", "--lexicon-mode", "3", path("letter.txt")}, 2},
        {{"scan", "--lexicon-mode", "3", "--search-mode", "expedited", path("letter.txt")}, 2},
        {{"scan", "--lexicon-mode", "4", "--search-mode", "expedited", path("letter.txt")}, 2},
        {{"scan", "--lexicon-mode", "4", "--search-mode", "extended", path("letter.txt")}, 1},
    };
    for (const Case& c : cases) {
        const CliResult r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << joined(c.args) << "\n" << r.err;
        if (c.status == 2) {
            // A refused mode prints nothing on stdout.
            EXPECT_EQ(r.out, "") << joined(c.args);
            EXPECT_NE(r.err.find("ignores every word"), std::string::npos) << r.err;
        }
    }
}

TEST_F(CliScan, AMissingDocumentIsNamedAsMissing)
{
    const CliResult missing = cli({"scan", path("gone.txt")});
    EXPECT_EQ(missing.status, 2);
    // The whole message must match, including the verbatrix-cli: prefix and the final newline.
    EXPECT_EQ(missing.err, "verbatrix-cli: " + path("gone.txt") + ": the file does not exist.\n");
}

TEST_F(CliScan, RefusedDocumentsSayWhyAndOddNamesPrintEscaped)
{
    // A FIFO is refused at once, not waited on; so is anything missing.
    ASSERT_EQ(mkfifo(path("letter.txt").c_str(), 0600), 0);
    const CliResult fifo = cli({"scan", path("letter.txt")});
    EXPECT_EQ(fifo.status, 2);
    EXPECT_EQ(fifo.err, "verbatrix-cli: " + path("letter.txt") + " is not a regular file.\n");
    // The comma operator writes the fake archive first, then runs the scan on it.
    const CliResult garbage = (writeFile(path("report.docx"), "PK not really"), cli({"scan", path("report.docx")}));
    EXPECT_EQ(garbage.err, "verbatrix-cli: " + path("report.docx") + " is not a zip archive.\n");

    // A name that is not UTF-8, or holds a line feed or tab, opens that very
    // file and is printed escaped: one find stays one line.
    const struct {
        std::string name, printed;
    } cases[] = {{"caf\xE9.txt", "caf\\xE9.txt"}, {"two\nlines.txt", "two\\nlines.txt"}, {"tab\tbed.txt", "tab\\tbed.txt"}};
    writeFile(path("caf\xEF\xBF\xBD.txt"), "Zqv qzx vqz qzv zvq qvz.\n");  // the name a lossy conversion would open
    for (const auto& k : cases) {
        writeFile(path(k.name), kText);
        const CliResult r = cli({"scan", path(k.name)});
        EXPECT_EQ(r.status, 1) << k.printed << r.err;
        EXPECT_EQ(r.out.rfind(path(k.printed) + ":1:5: their: ", 0), 0u) << r.out;
        // Three finds give exactly three lines, with no extra line break coming from the name.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
        const CliResult json = cli({"scan", "--format", "json", path(k.name)});
        EXPECT_EQ(json.status, 1) << json.err;
        const nlohmann::json first = nlohmann::json::parse(json.out.substr(0, json.out.find('\n')), nullptr, false);
        ASSERT_FALSE(first.is_discarded()) << json.out;
        // JSON escapes the line feed and tab itself; bytes that are not UTF-8 show as \xNN.
        EXPECT_EQ(first["file"], k.name[3] == '\xE9' ? path(k.printed) : path(k.name));
    }
}

TEST_F(CliScan, WithoutAFolderTheRegistryNamesIt)
{
    writeFile(path("letter.txt"), kText);
    // The first run, made without the folder argument, shows that the registry finds the folder.
    EXPECT_EQ(cli({"scan", path("letter.txt")}, false).status, 1);
    // With the registry file gone, the same run has no way to find the folder, and its message
    // names verbatrix-install.
    std::filesystem::remove(path("config/verbatrix/registry.ini"));
    const CliResult r = cli({"scan", path("letter.txt")}, false);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("verbatrix-install"), std::string::npos) << r.err;
}

TEST_F(CliScan, FoldersStandardInputAndNamedTypes)
{
    const std::string docs = path("docs");
    const std::string found = "Zqv their qzx.\n";
    writeFile(docs + "/b.txt", found);
    writeFile(docs + "/a/c.md", "# Zqv\n\n" + found);
    writeFile(docs + "/sub/g.docx", zipBytes(docxEntries(wordParagraph("Zqv their qzx."))));
    writeFile(docs + "/f.rst", found);
    writeFile(docs + "/.hidden/d.txt", found);
    writeFile(docs + "/.e.txt", found);
    writeFile(docs + "/README", "# Zqv\n\n" + found);
    // The common tail of every expected find of their.
    const std::string their = ": their: " + joined(groupOf("their")) + "\n";

    const struct {
        std::vector<std::string> args;
        std::string input, out;
        int status;
        std::string err;
    } cases[] = {
        // A folder: supported files only, sorted, folders where they stand, hidden ones skipped.
        {{docs}, "", docs + "/a/c.md:3:5" + their + docs + "/b.txt:1:5" + their + docs + "/sub/g.docx:1:5" + their, 1, ""},
        // Hidden files and folders are read when named.
        {{docs + "/.hidden", docs + "/.e.txt"}, "", docs + "/.hidden/d.txt:1:5" + their + docs + "/.e.txt:1:5" + their, 1, ""},
        {{"-"}, found, "<stdin>:1:5" + their, 1, ""},
        {{"--as", "md", "-"}, "# Zqv\n\n" + found, "<stdin>:3:5" + their, 1, ""},
        {{"--as", "md", docs + "/README"}, "", docs + "/README:3:5" + their, 1, ""},
        {{"--as", "txt", docs + "/f.rst", docs + "/b.txt"}, "", docs + "/f.rst:1:5" + their + docs + "/b.txt:1:5" + their, 1, ""},
        {{docs + "/f.rst"}, "", "", 2, docs + "/f.rst is not a .txt, .md, .docx or .odt document; to check it as text, name its type with --as txt or --as md.\n"},
        // A missing file is named and the others are still read.
        {{path("missing.txt"), docs + "/b.txt"}, "", docs + "/b.txt:1:5" + their, 2, path("missing.txt") + ": the file does not exist.\n"},
    };
    // Each case's input is fed as standard input, which the "-" argument reads.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"scan"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = cliWithInput(args, c.input);
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.status, c.status) << c.args.back() << r.err;
        // An empty expected message means nothing on stderr at all.
        EXPECT_EQ(r.err, c.err.empty() ? "" : "verbatrix-cli: " + c.err) << c.args.back();
    }
}

// Many files in several jobs: the same lines, messages and status as one job
// gives, in the order of the files.
TEST_F(CliScan, JobsPrintExactlyWhatOneJobPrints)
{
    std::vector<std::string> files;
    for (int i = 0; i < 30; ++i) {
        std::string text;
        for (int s = 0; s <= i % 7; ++s)
            text += s % 3 ? "Zqv qzx vqz qzv.\n" : "Zqv their qzx there it's.\n";
        const std::string name = path("many/" + std::to_string(100 + i));
        if (i % 5 == 0) {
            writeFile(name + ".docx", zipBytes(docxEntries(wordParagraph(text.substr(0, text.find('\n'))))));
            files.push_back(name + ".docx");
        } else {
            writeFile(name + ".txt", text);
            files.push_back(name + ".txt");
        }
    }
    // The missing file at position 7 makes every run exit with 2 and puts its message among the
    // others.
    files.insert(files.begin() + 7, path("many/missing.txt"));
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--format", "json"}, {"--summary"}, {"--format", "json", "--quiet"}}) {
        std::vector<std::string> args = {"scan"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), files.begin(), files.end());
        std::vector<std::string> one = args;
        one.insert(one.begin() + 1, {"--jobs", "1"});
        const CliResult single = cli(one);
        ASSERT_EQ(single.status, 2);
        // The last file appears in the output, so the run went on past the missing file.
        ASSERT_NE(single.out.find(files.back()), std::string::npos) << single.out;
        // The empty string means no --jobs option at all, leaving the default.
        for (const char* jobs : {"2", "5", ""}) {
            std::vector<std::string> many = args;
            if (*jobs)
                many.insert(many.begin() + 1, {"--jobs", jobs});
            const CliResult parallel = cli(many);
            EXPECT_EQ(parallel.out, single.out) << jobs;
            EXPECT_EQ(parallel.err, single.err) << jobs;
            EXPECT_EQ(parallel.status, single.status) << jobs;
        }
    }
}

TEST_F(CliScan, SummaryCountsWordsReadAndFoundByLexiconWord)
{
    writeFile(path("letter.txt"), kText);
    writeFile(path("clean.txt"), "Zqv qzx vqz qzv zvq qvz.\n");
    const std::string letter = path("letter.txt"), clean = path("clean.txt");
    const std::string summary = letter + ": 10 words read, 3 found: it's 1, their 1, there 1\n" + clean +
                                ": 6 words read, 0 found\n" +
                                "total: 2 files, 16 words read, 3 found: it's 1, their 1, there 1\n";

    CliResult r = cli({"scan", "--summary", letter, clean});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, expectedText(letter) + summary);

    r = cli({"scan", "--quiet", letter, clean, path("missing.txt")});
    EXPECT_EQ(r.status, 2);
    // With --quiet only the summary is printed. The missing file is listed as not read and counts
    // toward the 3 files, but adds no words.
    EXPECT_EQ(r.out, letter + ": 10 words read, 3 found: it's 1, their 1, there 1\n" + clean +
                         ": 6 words read, 0 found\n" + path("missing.txt") + ": not read\n" +
                         "total: 3 files, 16 words read, 3 found: it's 1, their 1, there 1\n");

    r = cli({"scan", "--format", "json", "--summary", letter, clean});
    EXPECT_EQ(r.status, 1) << r.err;
    // The search starts at size()-2, so the final newline is skipped and the last line is taken
    // whole.
    const std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    const nlohmann::json object = nlohmann::json::parse(last);
    EXPECT_EQ(object["summary"]["words"], 16);
    EXPECT_EQ(object["summary"]["found"], 3);
    EXPECT_EQ(object["summary"]["by_word"], nlohmann::json({{"it's", 1}, {"their", 1}, {"there", 1}}));
    EXPECT_EQ(object["summary"]["files"][0]["file"], letter);
    EXPECT_EQ(object["summary"]["files"][0]["words"], 10);
    EXPECT_EQ(object["summary"]["files"][1]["by_word"], nlohmann::json::object());
    // Three finds plus the summary object make four lines.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 4);
}

TEST_F(CliScan, LexiconModesByNameInTheHelpAndTheOptions)
{
    CliResult help = cli({"scan", "--help"});
    EXPECT_EQ(help.status, 0);
    const char* shipped[] = {"1 Complete Standard", "2 Abridged Standard", "3 One", "4 Two",
                             "5 Three", "6 Four", "7 Five", "8 Six"};
    for (const char* mode : shipped)
        EXPECT_NE(help.out.find(mode), std::string::npos) << mode << help.out;

    // A renamed custom mode shows and is chosen by its new name.
    std::string names = readFile(program + "/Configurations/Coverage_File_Names.dat");
    // Slot 3 gets "Legal" padded with NULs to kModeNameSlot bytes, and the help then lists mode 3
    // under that name.
    names.replace(3 * kModeNameSlot, kModeNameSlot, std::string("Legal").append(kModeNameSlot - 5, '\0'));
    writeFile(program + "/Configurations/Coverage_File_Names.dat", names);
    EXPECT_NE(cli({"scan", "--help"}).out.find("3 Legal"), std::string::npos);
    writeFile(path("letter.txt"), kText);
    setState("Coverage_3_Checkmark_Status.dat", "their", kAlwaysIgnore);
    // A mode is chosen by its number or by its name, in any letter case.
    for (const char* mode : {"3", "legal", "LEGAL"}) {
        const CliResult r = cli({"scan", "--lexicon-mode", mode, path("letter.txt")});
        EXPECT_EQ(r.status, 1) << mode << r.err;
        EXPECT_EQ(r.out.find(": their:"), std::string::npos) << mode;
    }
    const CliResult unknown = cli({"scan", "--lexicon-mode", "Medical", path("letter.txt")});
    EXPECT_EQ(unknown.status, 2);
    // The refusal lists the modes by number and current name, the new name included.
    EXPECT_NE(unknown.err.find("No lexicon mode is named \"Medical\". The modes are 1 Complete Standard, 2 Abridged "
                               "Standard, 3 Legal, 4 Two"),
              std::string::npos)
        << unknown.err;

    const CliResult version = cli({"--version"}, false);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "verbatrix-cli " VX_TEST_VERSION "\n");
}

// Every file of the program folder, by path.
std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[e.path().string()] = readFile(e.path().string());
    return files;
}

TEST_F(CliScan, PreparesOnceThenChangesNoFile)
{
    writeFile(path("letter.txt"), kText);
    ProgramParameters before;
    const std::string params = readFile(program + "/Configurations/Program_Parameters.dat");
    // The raw file bytes are copied into the struct so that its prepared flag can be read.
    std::copy(params.begin(), params.end(), before.bytes.begin());
    ASSERT_EQ(before.lexiconPrepared(), 0);

    // The first scan prepares the lexicon, setting the flag and writing the lexicon file.
    ASSERT_EQ(cli({"scan", path("letter.txt")}).status, 1);
    ProgramParameters after;
    const std::string written = readFile(program + "/Configurations/Program_Parameters.dat");
    std::copy(written.begin(), written.end(), after.bytes.begin());
    EXPECT_EQ(after.lexiconPrepared(), 1);
    EXPECT_TRUE(std::filesystem::exists(program + "/Data/American_Standard.lex"));

    const auto prepared = snapshot(program);
    ASSERT_EQ(cli({"scan", "--format", "json", "--lexicon-mode", "2", path("letter.txt")}).status, 1);
    // A later scan, even with a different format and lexicon mode, writes no file, and the scanned
    // document stays as it was.
    EXPECT_EQ(snapshot(program), prepared);
    EXPECT_EQ(readFile(path("letter.txt")), kText);
}

}  // namespace
}  // namespace vx::test
