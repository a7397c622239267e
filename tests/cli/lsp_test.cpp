// The language server as an editor meets it: the real verbatrix-cli lsp over
// a test installation, spoken to through pipes.
#include "cli/lsp_client.h"
#include "cli_fixture.h"
#include "common/ignore_states.h"
#include "platform/single_instance.h"

#include <cstdlib>

namespace vx::test {
namespace {

using json = nlohmann::json;

class LanguageServer : public CliFixture {
protected:
    // The server's config and runtime directories point into the test's temporary root, the same
    // runtime directory that the lock test later sets for its own process.
    std::unique_ptr<LspClient> start()
    {
        return std::make_unique<LspClient>(VX_TEST_BINARY_DIR "/src/verbatrix-cli",
                                           std::vector<std::string>{"--program-folder", program, "lsp"},
                                           std::vector<std::string>{"XDG_CONFIG_HOME=" + temp.root() + "/config",
                                                                    "XDG_RUNTIME_DIR=" + temp.root() + "/run"});
    }

    // A started and initialized server.
    std::unique_ptr<LspClient> ready(json options = json::object(), json capabilities = json::object())
    {
        // The handshake runs in order: an initialize request with id 1, its reply, then the
        // initialized notification, so tests start their own ids at 2. EXPECT is used because a
        // gtest ASSERT cannot return from a function that returns a value.
        auto lsp = start();
        lsp->request(1, "initialize", {{"capabilities", capabilities}, {"initializationOptions", options}});
        const auto reply = lsp->response(1);
        EXPECT_TRUE(reply && reply->contains("result")) << (reply ? reply->dump() : "no reply");
        lsp->notify("initialized");
        return lsp;
    }

    // Every document opens at version 1, and the didChange calls then send version 2.
    static void open(LspClient& lsp, const std::string& uri, const std::string& language, const std::string& text)
    {
        lsp.notify("textDocument/didOpen",
                   {{"textDocument", {{"uri", uri}, {"languageId", language}, {"version", 1}, {"text", text}}}});
    }
};

json at(int line, int character) { return {{"line", line}, {"character", character}}; }
// Builds a range on one line; range(0, 2, 2) is empty, a bare cursor position.
json range(int line, int from, int to) { return {{"start", at(line, from)}, {"end", at(line, to)}}; }

// "line:from-to word" for every diagnostic, in order.
std::vector<std::string> found(const json& published)
{
    std::vector<std::string> out;
    for (const json& d : published["params"]["diagnostics"]) {
        const json& r = d["range"];
        // The word is the message cut at its first colon, so "Their: ..." reduces to "Their".
        out.push_back(std::to_string(r["start"]["line"].get<int>()) + ":" +
                      std::to_string(r["start"]["character"].get<int>()) + "-" +
                      std::to_string(r["end"]["character"].get<int>()) + " " +
                      d["message"].get<std::string>().substr(0, d["message"].get<std::string>().find(':')));
    }
    return out;
}

// One malformed-input case: whether to do the handshake first, the raw bytes to write, and the
// error expected for them.
struct FramingCase {
    const char* name;
    bool initializeFirst;
    std::string bytes;        // sent after initialize (when asked), then a shutdown request with id 99
    int expectedErrorCode;    // the error answered for the bytes, 0 for none
};

TEST_F(LanguageServer, AnswersEveryFramedMessageAndKeepsRunning)
{
    // Standard JSON-RPC codes: -32700 parse error, -32600 invalid request, -32601 method not
    // found; -32002 is the language server protocol's "server not initialized".
    const std::vector<FramingCase> cases = {
        {"bad JSON", true, LspClient::framed("{\"jsonrpc\": \"2.0\", \"id\": 3,"), -32700},
        {"no Content-Length", true, "Content-Type: application/json\r\n\r\n", -32700},
        {"not a request", true, LspClient::framed("[1, 2, 3]"), -32600},
        {"unknown method", true, LspClient::framed(R"({"jsonrpc":"2.0","id":5,"method":"textDocument/rename","params":{}})"), -32601},
        {"request before initialize", false, LspClient::framed(R"({"jsonrpc":"2.0","id":6,"method":"textDocument/hover","params":{}})"), -32002},
        {"unknown notification", true, LspClient::framed(R"({"jsonrpc":"2.0","method":"$/setTrace","params":{}})"), 0},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh server; "request before initialize" skips the handshake so that
        // the hover arrives first.
        auto lsp = c.initializeFirst ? ready() : start();
        lsp->writeRaw(c.bytes);
        // The shutdown that follows checks that the server still reads input after the bad bytes,
        // because its reply must come next.
        lsp->request(99, "shutdown");
        const auto first = lsp->receive();
        ASSERT_TRUE(first);
        // An unknown notification gets no reply, so the first message must already be the answer
        // to shutdown.
        if (c.expectedErrorCode) {
            EXPECT_EQ((*first)["error"]["code"], c.expectedErrorCode) << first->dump();
            const auto second = lsp->receive();
            ASSERT_TRUE(second);
            EXPECT_EQ((*second)["id"], 99) << "the server kept running";
        } else {
            EXPECT_EQ((*first)["id"], 99) << first->dump();
        }
    }
}

TEST_F(LanguageServer, EndsCleanlyOnExitAndOnAMessageCutShort)
{
    auto lsp = ready();
    // The orderly ending is shutdown, its reply, then the exit notification, after which status 0
    // is expected.
    lsp->request(2, "shutdown");
    ASSERT_TRUE(lsp->response(2));
    lsp->notify("exit");
    EXPECT_EQ(lsp->exitStatus(), 0);

    auto cut = ready();
    // The header declares 200 body bytes but only 17 follow before input closes, so the server
    // meets end of input partway through a body.
    cut->writeRaw("Content-Length: 200\r\n\r\n{\"jsonrpc\":\"2.0\",");
    cut->closeInput();
    EXPECT_EQ(cut->exitStatus(), 1) << "an input that ends without shutdown is an error, not a hang or a crash";
}

TEST_F(LanguageServer, FindsWordsInProseButNotInMarkdownCode)
{
    auto lsp = ready();
    open(*lsp, "file:///notes.md", "markdown",
         "Their plan is `their code` here.\n"
         "\n"
         "```\n"
         "their = there\n"
         "```\n"
         "\n"
         "See [there](http://their.example/then) or <b title=\"then\">than</b>.\n");
    const auto published = lsp->diagnostics();
    ASSERT_TRUE(published);
    EXPECT_EQ(found(*published), (std::vector<std::string>{"0:0-5 Their", "0:27-31 here", "6:0-3 See", "6:5-10 there",
                                                          "6:39-41 or", "6:58-62 than"}));
    const json& first = (*published)["params"]["diagnostics"][0];
    EXPECT_EQ(first["source"], "verbatrix");
    // Severity 3 is the protocol's Information. The message is the word, a colon, then the group's
    // members joined by ", " in groupOf's order.
    EXPECT_EQ(first["severity"], 3);
    EXPECT_EQ(first["message"], "Their: " + [&] {
        std::string g;
        for (const std::string& w : groupOf("their"))
            g += (g.empty() ? "" : ", ") + w;
        return g;
    }());
}

TEST_F(LanguageServer, EditsMoveTheFoundWordsInTheClientsUnits)
{
    // "é" is one UTF-16 unit and two UTF-8 bytes; "😀" two units and four bytes.
    const std::string text = "café 😀 their house";
    struct Case {
        const char* encoding;
        int before, after;  // where "their" starts before and after "zz " is typed at the start
    };
    // Traced: "café " is 5 UTF-16 units or 6 bytes and "😀 " is 3 units or 5 bytes, so "their"
    // starts at 8 or 11; typing "zz " adds 3 in both.
    for (const Case c : {Case{"utf-16", 8, 11}, Case{"utf-8", 11, 14}}) {
        SCOPED_TRACE(c.encoding);
        // The client offers only one encoding, and the expected columns check that the server
        // reports positions in it.
        json capabilities = {{"general", {{"positionEncodings", json::array({c.encoding})}}}};
        auto lsp = ready(json::object(), capabilities);
        open(*lsp, "file:///letter.txt", "plaintext", text);
        auto published = lsp->diagnostics();
        ASSERT_TRUE(published);
        EXPECT_EQ(found(*published), std::vector<std::string>{"0:" + std::to_string(c.before) + "-" +
                                                              std::to_string(c.before + 5) + " their"});
        lsp->notify("textDocument/didChange",
                    {{"textDocument", {{"uri", "file:///letter.txt"}, {"version", 2}}},
                     {"contentChanges", json::array({{{"range", range(0, 0, 0)}, {"text", "zz "}}})}});
        published = lsp->diagnostics();
        ASSERT_TRUE(published);
        EXPECT_EQ(found(*published), std::vector<std::string>{"0:" + std::to_string(c.after) + "-" +
                                                              std::to_string(c.after + 5) + " their"});
    }
}

TEST_F(LanguageServer, HoverShowsTheGroupWithItsUsages)
{
    auto lsp = ready();
    open(*lsp, "file:///a.txt", "plaintext", "We went there.");
    // Waiting for the diagnostics makes sure the text has been checked before the hover is asked
    // for.
    ASSERT_TRUE(lsp->diagnostics());
    // Character 10 falls inside "there" (8 to 13); character 1, used below, falls inside "We".
    lsp->request(2, "textDocument/hover", {{"textDocument", {{"uri", "file:///a.txt"}}}, {"position", at(0, 10)}});
    const auto hover = lsp->response(2);
    ASSERT_TRUE(hover);
    const std::string markdown = (*hover)["result"]["contents"]["value"];
    EXPECT_EQ((*hover)["result"]["contents"]["kind"], "markdown");
    for (const std::string& member : groupOf("there"))
        EXPECT_NE(markdown.find("**" + member + "**: "), std::string::npos) << markdown;
    lsp->request(3, "textDocument/hover", {{"textDocument", {{"uri", "file:///a.txt"}}}, {"position", at(0, 1)}});
    EXPECT_TRUE((*lsp->response(3))["result"].is_null()) << "no hover away from a found word";
}

TEST_F(LanguageServer, ReplacementsKeepTheLeadingCapital)
{
    auto lsp = ready();
    open(*lsp, "file:///a.txt", "plaintext", "Their car is red.");
    ASSERT_TRUE(lsp->diagnostics());
    // An empty range at character 2 lies inside "Their", and the empty diagnostics context leaves
    // the server to find the word from the position alone.
    lsp->request(2, "textDocument/codeAction",
                 {{"textDocument", {{"uri", "file:///a.txt"}}}, {"range", range(0, 2, 2)}, {"context", {{"diagnostics", json::array()}}}});
    const auto reply = lsp->response(2);
    ASSERT_TRUE(reply);
    std::vector<std::string> titles, texts;
    for (const json& action : (*reply)["result"]) {
        titles.push_back(action["title"]);
        // Only replacement actions carry an edit; the ignore action has none, and its title is
        // expected to be last.
        if (action.contains("edit"))
            texts.push_back(action["edit"]["changes"]["file:///a.txt"][0]["newText"]);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"There", "They're"}));
    EXPECT_EQ(titles.back(), "Ignore 'their' in this lexicon mode");
}

TEST_F(LanguageServer, LexiconChangesFromTheEditor)
{
    // In a standard mode the ignore command is refused, as the search page refuses it.
    {
        auto lsp = ready();
        // No lexiconMode option is given, so the server runs in a standard mode.
        lsp->request(2, "workspace/executeCommand", {{"command", "verbatrix.ignoreWord"}, {"arguments", {"their"}}});
        const auto reply = lsp->response(2);
        ASSERT_TRUE(reply && reply->contains("error"));
        EXPECT_NE((*reply)["error"]["message"].get<std::string>().find("standard lexicon modes"), std::string::npos);
    }
    // In a custom mode the word becomes Always Ignore there, and the open text is checked again.
    auto lsp = ready({{"lexiconMode", 3}});
    // Snapshots the active mode's search states so the test can later check that the ignore
    // command left them unchanged.
    TestState before;
    loadLexicon(before.st, program);
    const std::string activeStates = readFile(Current_Search_Path(before.st));
    open(*lsp, "file:///a.txt", "plaintext", "Their car. A zorbl.");
    ASSERT_EQ(found(*lsp->diagnostics()), std::vector<std::string>{"0:0-5 Their"});
    lsp->request(2, "workspace/executeCommand", {{"command", "verbatrix.ignoreWord"}, {"arguments", {"Their"}}});
    // These diagnostics must arrive before the reply, because diagnostics() drops the reply if it
    // comes first, and response(2) would then find nothing.
    ASSERT_TRUE(lsp->diagnostics());
    const auto reply = lsp->response(2);
    ASSERT_TRUE(reply && reply->contains("result")) << reply->dump();
    TestState t;
    loadLexicon(t.st, program);
    // The coverage file for mode 3 is read by word index, as returned by Find_Word_Ignoring_Case,
    // so the capitalized "Their" that was sent maps to "their".
    const std::string coverage = readFile(Coverage_File_Path(t.st, 3));
    EXPECT_EQ(coverage[static_cast<size_t>(Find_Word_Ignoring_Case(t.st, "their"))], kAlwaysIgnore);
    EXPECT_EQ(readFile(Current_Search_Path(t.st)), activeStates)
        << "the installation's active mode (1) keeps its states";

    // A selected word that the lexicon lacks can be added; it is then found.
    lsp->request(3, "textDocument/codeAction",
                 {{"textDocument", {{"uri", "file:///a.txt"}}}, {"range", range(0, 13, 18)}, {"context", {{"diagnostics", json::array()}}}});
    const auto actions = lsp->response(3);
    ASSERT_TRUE(actions);
    // Exactly one action is offered for an unknown word: adding it.
    ASSERT_EQ((*actions)["result"].size(), 1u);
    EXPECT_EQ((*actions)["result"][0]["title"], "Add 'zorbl' to the lexicon");
    lsp->request(4, "workspace/executeCommand",
                 {{"command", "verbatrix.addWord"}, {"arguments", {"zorbl", "a made-up word"}}});
    const auto republished = lsp->diagnostics();
    ASSERT_TRUE(republished);
    EXPECT_EQ(found(*republished), std::vector<std::string>{"0:13-18 zorbl"});
    // The added word forms a group with itself as the only member.
    EXPECT_EQ(groupOf("zorbl"), std::vector<std::string>{"zorbl"});

    // While the window runs, lexicon changes are refused.
    ::setenv("XDG_RUNTIME_DIR", (temp.root() + "/run").c_str(), 1);
    SingleInstanceLock window;
    ASSERT_TRUE(window.acquire());
    lsp->request(5, "workspace/executeCommand", {{"command", "verbatrix.addWord"}, {"arguments", {"blorft"}}});
    const auto refused = lsp->response(5);
    ASSERT_TRUE(refused && refused->contains("error"));
    EXPECT_NE((*refused)["error"]["message"].get<std::string>().find("Verbatrix is running"), std::string::npos);
}

TEST_F(LanguageServer, AWordTheSentenceJudgesWrongIsAWarningWithItsSuggestionFirst)
{
    // In the "likely" mode only words that the sentence judges wrong are reported, so the correct
    // "Its" in "Its fur" is not.
    auto lsp = ready({{"searchMode", "likely"}});
    open(*lsp, "file:///a.md", "markdown", "The dog wagged it's tail at us. Its fur was wet.");
    const auto published = lsp->diagnostics();
    ASSERT_TRUE(published);
    ASSERT_EQ(found(*published), std::vector<std::string>{"0:15-19 it's"}) << "likely errors only";
    const json& d = (*published)["params"]["diagnostics"][0];
    // Severity 2 is the protocol's Warning, one step above the Information used in the ordinary
    // mode.
    EXPECT_EQ(d["severity"], 2);
    // The last 15 characters are exactly " (suggest: its)".
    EXPECT_EQ(d["message"].get<std::string>().substr(d["message"].get<std::string>().size() - 15), " (suggest: its)");
    lsp->request(2, "textDocument/codeAction",
                 {{"textDocument", {{"uri", "file:///a.md"}}}, {"range", range(0, 16, 16)}, {"context", {{"diagnostics", json::array()}}}});
    const auto actions = lsp->response(2);
    ASSERT_TRUE(actions);
    EXPECT_EQ((*actions)["result"][0]["title"], "Replace with its");
    // The suggestion is the first action and is marked preferred.
    EXPECT_EQ((*actions)["result"][0]["isPreferred"], true);
}

TEST_F(LanguageServer, SeesLexiconChangesMadeElsewhere)
{
    auto lsp = ready();
    open(*lsp, "file:///a.txt", "plaintext", "A zorbl.");
    ASSERT_TRUE(found(*lsp->diagnostics()).empty());
    // The CLI changes the lexicon in a separate process; the server only shows it when the
    // document is checked again after the next change.
    ASSERT_EQ(cli({"add", "zorbl", "a made-up word"}).status, 0);
    // A content change without a range replaces the whole text.
    lsp->notify("textDocument/didChange", {{"textDocument", {{"uri", "file:///a.txt"}, {"version", 2}}},
                                           {"contentChanges", json::array({{{"text", "A zorbl!"}}})}});
    EXPECT_EQ(found(*lsp->diagnostics()), std::vector<std::string>{"0:2-7 zorbl"});
}

}  // namespace
}  // namespace vx::test
