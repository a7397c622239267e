#include "cli/cli_fixture.h"
#include "common/ignore_states.h"
#include "common/word_check.h"
#include "component/document_builder.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace vx::test {
namespace {

// Words no lexicon holds, around the lexicon words under test.
const std::string kText = "Zqv their qzx there.\nZqv vqz it's qzv zvq qvz.\n";

std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : ", ") + w;
    return out;
}

class CliScan : public CliFixture {
protected:
    std::string expectedText(const std::string& file)
    {
        return file + ":1:5: their: " + joined(groupOf("their")) + "\n" + file + ":1:15: there: " +
               joined(groupOf("there")) + "\n" + file + ":2:9: it's: " + joined(groupOf("it's")) + "\n";
    }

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
        EXPECT_EQ(line, object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        EXPECT_EQ(object["context"], "Zqv \"their\" \\ qzx\tthere caf\xC3\xA9 it\xE2\x80\x99s qzv.");
        EXPECT_EQ(object["file"], path("odd \"name\".txt"));
        words.push_back(object["word"]);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"their", "there", "it\xE2\x80\x99s"}));
    const CliResult plain = cli({"scan", path("odd \"name\".txt")});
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
    EXPECT_NE(cli({"scan", path("letter.txt")}).out.find(": their:"), std::string::npos);
}

// The context model's suggestion follows the alternatives (text) or fills
// "suggestion" and "confidence" (JSON); Likely Errors reports only those words.
TEST_F(CliScan, LikelyErrorsAndSuggestions)
{
    const std::string sentence = "I think there going to the park later.";
    const std::string first = sentence + " Their house is next to the river.";
    const std::string second = "The dog wagged it's tail at us.";
    writeFile(path("letter.txt"), first + "\n" + second + "\n");
    writeFile(path("letter.docx"), zipBytes(docxEntries(wordParagraph(first) + wordParagraph(second))));
    for (const std::string name : {"letter.txt", "letter.docx"}) {
        SCOPED_TRACE(name);
        const std::string there = path(name) + ":1:9: there: " + joined(groupOf("there")) + " (suggest: they're)\n";
        const std::string its = path(name) + ":2:16: it's: " + joined(groupOf("it's")) + " (suggest: its)\n";
        const CliResult likely = cli({"scan", "--search-mode", "likely", path(name)});
        EXPECT_EQ(likely.status, 1) << likely.err;
        EXPECT_EQ(likely.out, there + its);

        const CliResult extended = cli({"scan", path(name)});
        EXPECT_NE(extended.out.find(there), std::string::npos) << extended.out;
        EXPECT_NE(extended.out.find(its), std::string::npos) << extended.out;
        EXPECT_NE(extended.out.find(path(name) + ":1:40: Their: " + joined(groupOf("their")) + "\n"), std::string::npos)
            << "a word that fits gets no suggestion";
    }

    // JSON: the suggestion and the model's confidence, as the data layer judges the sentence.
    TestState t;
    loadLexicon(t.st, program);
    const context::Judgement judged =
        Judge_Found_Record(t.st, Find_Word_Ignoring_Case(t.st, "there"), cp1252::toUtf16(sentence), 8);
    ASSERT_TRUE(judged.suggest);
    const CliResult json = cli({"scan", "--format", "json", "--search-mode", "likely", path("letter.txt")});
    std::istringstream lines(json.out);
    std::vector<nlohmann::ordered_json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(objects.size(), 2u) << json.out;
    EXPECT_EQ(objects[0]["word"], "there");
    EXPECT_EQ(objects[0]["context"], sentence) << "the sentence the word was judged in";
    EXPECT_EQ(objects[0]["suggestion"], "they're");
    EXPECT_NEAR(objects[0]["confidence"].get<double>(), judged.confidence, 0.0005);
    EXPECT_EQ(objects[1]["suggestion"], "its");
    std::vector<std::string> keys;
    for (const auto& item : objects[0].items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "line", "column", "index", "word", "context", "alternatives",
                                              "suggestion", "confidence"}));

    const CliResult all = cli({"scan", "--format", "json", path("letter.txt")});
    bool sawTheir = false;
    std::istringstream allLines(all.out);
    for (std::string line; std::getline(allLines, line);) {
        const nlohmann::json object = nlohmann::json::parse(line);
        if (object["word"] != "Their")
            continue;
        sawTheir = true;
        EXPECT_TRUE(object["suggestion"].is_null());
        EXPECT_GT(object["confidence"].get<double>(), 0.5) << "sure that the word as written fits";
        EXPECT_LE(object["confidence"].get<double>(), 1.0);
    }
    EXPECT_TRUE(sawTheir);
}

TEST_F(CliScan, ExitStatuses)
{
    writeFile(path("clean.txt"), "Zqv qzx vqz qzv zvq qvz.\n");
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
    EXPECT_FALSE(std::filesystem::exists(program + "/Configurations/whereis.dat"));

    EXPECT_EQ(cli({"scan", "--search-mode", "sideways", path("clean.txt")}).status, 2);
    EXPECT_EQ(cli({"--help"}, false).status, 0);
}

TEST_F(CliScan, WithoutAFolderTheRegistryNamesIt)
{
    writeFile(path("letter.txt"), kText);
    EXPECT_EQ(cli({"scan", path("letter.txt")}, false).status, 1);
    std::filesystem::remove(path("config/verbatrix/registry.ini"));
    const CliResult r = cli({"scan", path("letter.txt")}, false);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("verbatrix-install"), std::string::npos) << r.err;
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
    std::copy(params.begin(), params.end(), before.bytes.begin());
    ASSERT_EQ(before.lexiconPrepared(), 0);

    ASSERT_EQ(cli({"scan", path("letter.txt")}).status, 1);
    ProgramParameters after;
    const std::string written = readFile(program + "/Configurations/Program_Parameters.dat");
    std::copy(written.begin(), written.end(), after.bytes.begin());
    EXPECT_EQ(after.lexiconPrepared(), 1);
    EXPECT_TRUE(std::filesystem::exists(program + "/Data/American_Standard.lex"));

    const auto prepared = snapshot(program);
    ASSERT_EQ(cli({"scan", "--format", "json", "--lexicon-mode", "2", path("letter.txt")}).status, 1);
    EXPECT_EQ(snapshot(program), prepared);
    EXPECT_EQ(readFile(path("letter.txt")), kText);
}

}  // namespace
}  // namespace vx::test
