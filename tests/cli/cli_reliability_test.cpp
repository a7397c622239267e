// Changes of the real verbatrix-cli killed or failed at each of their disk
// steps, raced by other commands, and run over damaged, read-only and
// lock-less installations: every file stays whole and aligned, no change is
// reported that did not happen, and damage is named, refused and repaired.
#include "cli/cli_fixture.h"
#include "common/data_set.h"
#include "common/ignore_states.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <unistd.h>

namespace vx::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using FileMap = std::map<std::string, std::string>;  // path below the program folder -> content

// A verbatrix-cli process of its own, with extra environment.
class CliProcess {
public:
    // Forks at once. The child points the XDG configuration and runtime folders below root and
    // clears any inherited VERBATRIX_FAULT, so only the faults in env apply. It then adds env and
    // sends stdout and stderr to root/name.out and root/name.err before the exec.
    CliProcess(const std::string& root, const std::string& folder, const std::vector<std::string>& args,
               const std::vector<std::string>& env, const std::string& name)
        : out_(root + "/" + name + ".out"), err_(root + "/" + name + ".err")
    {
        // The binary path comes from the build-folder macro, and --program-folder comes before the
        // command's own arguments.
        std::vector<std::string> argv = {VX_TEST_BINARY_DIR "/src/verbatrix-cli", "--program-folder", folder};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
            ::unsetenv("VERBATRIX_FAULT");
            for (const std::string& e : env)
                ::putenv(const_cast<char*>(e.c_str()));
            redirect(out_, STDOUT_FILENO);
            redirect(err_, STDERR_FILENO);
            std::vector<char*> raw;
            for (std::string& a : argv)
                raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
    }

    // A child still running when the object goes away is killed and reaped, so a failed assertion
    // leaves no process behind.
    ~CliProcess()
    {
        if (pid_ > 0 && running()) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }

    // A non-blocking poll. Once waitpid has reaped the child, its status is recorded, and later
    // calls answer from done_ instead of waiting on a pid that is gone.
    bool running()
    {
        if (done_)
            return false;
        int raw = 0;
        if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
            record(raw);
            return false;
        }
        return true;
    }

    // Blocks until exit unless the child was already reaped. A child killed by a signal reports
    // status -1, along with whatever output it wrote before dying.
    CliResult wait()
    {
        if (!done_) {
            int raw = 0;
            ::waitpid(pid_, &raw, 0);
            record(raw);
        }
        return {killed_ ? -1 : status_, readFile(out_), readFile(err_)};
    }

    bool killed() const { return killed_; }

private:
    // The file is opened truncated, so each run under the same name starts with empty output; it
    // is then duplicated onto the descriptor.
    static void redirect(const std::string& path, int fd)
    {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, fd);
        ::close(file);
    }

    void record(int raw)
    {
        done_ = true;
        killed_ = WIFSIGNALED(raw);
        // status_ stays -1 when the child did not exit normally.
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string out_, err_;
    pid_t pid_ = -1;
    bool done_ = false, killed_ = false;
    int status_ = -1;
};

// Polls up to 4000 times, 5 ms apart, which is about 20 seconds, and returns as soon as the
// condition holds.
bool waitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 4000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

// What a change does, and how to tell its before from its after.
struct ChangeCase {
    const char* name;
    std::vector<std::string> args;
    // Whether the loaded lexicon shows the change fully made (1), not at all
    // (0), or something else (-1). Import adds its words one change at a
    // time, so one word of the two is a sound state too (2).
    std::function<int(const ProgramState&)> probe;
};

// Looks the word up without regard to case.
bool has(const ProgramState& st, const std::string& word) { return Find_Word_Ignoring_Case(st, word) >= 0; }

// Returns an empty usage when the word is absent.
std::string usageOf(const ProgramState& st, const std::string& word)
{
    const int i = Find_Word_Ignoring_Case(st, word);
    return i < 0 ? std::string() : Line_Usage(st.lexicon.lines[i]);
}

// Parameterised by change name for the sweeps; the other tests use it without a parameter.
class CliReliability : public CliFixture, public ::testing::WithParamInterface<const char*> {
protected:
    std::string templateFolder = temp.root() + "/template";
    std::string trial = temp.root() + "/trial";

    // Builds the starting data once in program, then copies the whole folder to templateFolder so
    // that every trial starts from an identical copy.
    void SetUp() override
    {
        CliFixture::SetUp();
        // Two user words, so that a change has earlier user words to lose.
        ASSERT_EQ(cli({"add", "earlier", "an earlier user word"}).status, 0);
        ASSERT_EQ(cli({"add", "victim", "a word to delete"}).status, 0);
        writeFile(path("import.tsv"), "quokkas\tmore than one quokka\nwombatz\ta made-up wombat\n");
        writeFile(path("doc.txt"), "The quokka and the quokkas sat there with the victim.\n");
        fs::copy(program, templateFolder, fs::copy_options::recursive);
    }

    // Returns an empty case, with no name and no probe, when no change has that name.
    ChangeCase change(const std::string& name) const
    {
        for (ChangeCase& c : changes())
            if (name == c.name)
                return c;
        return {};
    }

    std::vector<ChangeCase> changes() const
    {
        return {
            {"add", {"add", "quokka", "a small marsupial"},
             [](const ProgramState& st) { return has(st, "quokka") ? 1 : 0; }},
            {"delete", {"delete", "victim"}, [](const ProgramState& st) { return has(st, "victim") ? 0 : 1; }},
            {"usage", {"usage", "earlier", "a note changed"},
             [](const ProgramState& st) {
                 const std::string u = usageOf(st, "earlier");
                 // -1 flags a usage that is neither the old text nor the new one, that is, a torn
                 // write.
                 return u == "a note changed" ? 1 : u == "an earlier user word" ? 0 : -1;
             }},
            {"import", {"import", path("import.tsv")},
             [](const ProgramState& st) {
                 const bool first = has(st, "quokkas"), second = has(st, "wombatz");
                 // Exactly one of the two words present yields 2, the sound middle state of an
                 // import that adds word by word.
                 return first && second ? 1 : !first && !second ? 0 : 2;
             }},
        };
    }

    // The previous trial is removed wholly before the copy, so no file from an earlier trial
    // survives into the next.
    void freshTrial()
    {
        fs::remove_all(trial);
        fs::copy(templateFolder, trial, fs::copy_options::recursive);
    }

    // Runs the command in trial and always blocks until it exits. Every call writes to the same
    // run.out and run.err, so each overwrites the last one's output.
    CliResult run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                  bool* killed = nullptr)
    {
        CliProcess p(temp.root(), trial, args, env, "run");
        const CliResult r = p.wait();
        if (killed)
            *killed = p.killed();
        return r;
    }

    // Starts the folder as a new process would and checks that every file is
    // whole and aligned, the earlier user word kept and the last good set
    // whole; then the change's probe. -1 on any fault.
    int inspect(const ChangeCase& change)
    {
        const CliResult words = run({"words"});  // a new start: finishes or discards the interrupted change
        EXPECT_EQ(words.status, 0) << words.err;
        TestState t;
        ProgramState& st = t.st;
        // Loading again in this process lets the checks look at the files the fresh start left
        // behind, not just at what it printed.
        if (Resolve_Folders(st, trial, false) != 0 || Load_Configuration(st) != 0 ||
            Load_States_And_Lexicon(st) != 0)
            return -1;
        // Recorded damage, any group repaired on load, or losing the earlier user word all count
        // as faults.
        bool whole = words.status == 0 && !st.damage && st.lexicon.repairedGroups == 0 && has(st, "earlier");
        for (int i = 0; i < st.lexicon.wordCount(); ++i)
            whole = whole && st.lexicon.groups[i].word == Line_Word(st.lexicon.lines[i]);
        for (int m = 1; m <= kModeCount; ++m)
            whole = whole && readFile(Coverage_File_Path(st, m)).size() == size_t(kIgnoreArraySize);
        // The reader hands Find_Data_Damage the last-good copy of each path and reports whether
        // that copy exists.
        const SetReader kept = [&](const std::string& p, std::string& out) {
            out = readFile(Last_Good_Path(st, p));
            return fs::exists(Last_Good_Path(st, p));
        };
        whole = whole && !Find_Data_Damage(st, kept);
        EXPECT_TRUE(whole) << (st.damage ? Damage_Message(*st.damage) : words.err);
        // The probe is consulted only for a whole folder; otherwise the trial is a fault whatever
        // the probe would say.
        return whole ? change.probe(st) : -1;
    }

    // Keys are paths relative to the folder. Only the Data, Configurations and last-good
    // subfolders are taken.
    FileMap snapshotOf(const std::string& folder) const
    {
        FileMap files;
        for (const char* sub : {"Data", "Configurations", "last-good"})
            for (const auto& e : fs::recursive_directory_iterator(folder + "/" + sub))
                if (e.is_regular_file())
                    files[fs::relative(e.path(), folder).string()] = readFile(e.path().string());
        return files;
    }
};

// Kill -9 just before each disk step of the change in turn, then start again.
using CliSweep = CliReliability;

// For each n counting up from 1, the fault kills the process just before its nth disk step. The
// first n at which the run is not killed means the change finished in fewer steps, and that ends
// the sweep.
TEST_P(CliSweep, KilledAtEveryDiskStepLeavesWholeAlignedFiles)
{
    int trials = 0, faults = 0;
    {
        const ChangeCase change = this->change(GetParam());
        for (int n = 1; n < 400; ++n) {
            SCOPED_TRACE(std::string(change.name) + " killed before disk step " + std::to_string(n));
            freshTrial();
            bool killed = false;
            const CliResult r = run(change.args, {"VERBATRIX_FAULT=kill:" + std::to_string(n)}, &killed);
            ++trials;
            const int state = inspect(change);
            // A killed run may leave any state the probe accepts. A run that was not killed must
            // have succeeded with the change fully made.
            if (state < 0 || (!killed && (r.status != 0 || state != 1)))
                ++faults;
            if (!killed) {
                // Completing with n of 1 or 2 would mean the change reached its end in too few
                // disk steps for the kill hook to have been tested on its writes.
                EXPECT_GT(n, 2) << "the change took fewer disk steps than it writes files";
                break;
            }
        }
    }
    std::cout << GetParam() << " crash sweep: " << trials << " trials, " << faults << " faults\n";
    EXPECT_EQ(faults, 0);
}

// A disk step that fails: the command says so and every file is as before
// (or, for the journal's removal at the very end, the change is made).
TEST_P(CliSweep, FailedAtEveryDiskStepChangesNothing)
{
    int trials = 0, faults = 0;
    {
        const ChangeCase change = this->change(GetParam());
        const bool import = std::string(change.name) == "import";  // one change per word
        freshTrial();
        // The reference snapshot is taken from a fresh copy, the same starting point every trial
        // resets to.
        const FileMap before = snapshotOf(trial);
        // Past the last step the fault never fires: two successes in a row end the sweep.
        for (int n = 1, successes = 0; n < 400 && successes < 2; ++n) {
            SCOPED_TRACE(std::string(change.name) + " failing disk step " + std::to_string(n));
            freshTrial();
            const CliResult r = run(change.args, {"VERBATRIX_FAULT=fail:" + std::to_string(n)});
            ++trials;
            // The streak of successes resets on every failure, so only two successes in a row stop
            // the sweep.
            successes = r.status == 0 ? successes + 1 : 0;
            // A failed import may leave some of its words added, so its folder is inspected. Any
            // other failure is judged by the snapshot alone, and its state is set to 0 without a
            // probe.
            const int state = import || r.status == 0 ? inspect(change) : 0;
            // Success must show the change made. A failed import needs only a whole folder. Any
            // other failure must leave every file exactly as before.
            bool sound = r.status == 0 ? state == 1 : import ? state >= 0 : snapshotOf(trial) == before;
            if (r.status != 0 && !import)
                sound = sound && r.err.find("Nothing was changed") != std::string::npos;
            EXPECT_TRUE(sound) << r.err;
            faults += !sound;
        }
    }
    std::cout << GetParam() << " failure sweep: " << trials << " trials, " << faults << " faults\n";
    EXPECT_EQ(faults, 0);
}

struct ReaderCase {
    const char* name;
    std::vector<std::string> args;
};

// Whether a reader's output shows the change made (readers that show nothing
// of it pass).
bool showsChange(const std::string& change, const std::string& reader, const std::string& output)
{
    // Group output for the earlier word does not depend on these changes, so it always passes.
    if (reader == "group")
        return true;
    if (change == "add")
        return output.find("quokka") != std::string::npos;
    // After a delete the word must be gone from the output. The words and export listings are
    // matched with tab delimiters, so the word is looked for as a column of its own.
    if (change == "delete")
        return output.find(reader == "words" ? "\tvictim\t" : reader == "export" ? "victim\t" : "victim") ==
               std::string::npos;
    // Any other change counts as import here: the output must show the imported word, except for
    // scan, which passes.
    return reader == "scan" || output.find("quokkas") != std::string::npos;
}

class CliRaces : public CliReliability {
protected:
    std::vector<ReaderCase> readers() const
    {
        return {{"words", {"words"}},
                {"scan", {"scan", path("doc.txt")}},
                {"group", {"group", "earlier"}},
                {"export", {"export", path("export.tsv")}}};
    }

    std::string outputOf(const ReaderCase& reader, const CliResult& r) const
    {
        // Export writes its listing to a file, so that file's content stands for the reader's
        // output.
        return std::string(reader.name) == "export" ? readFile(path("export.tsv")) : r.out;
    }
};

// A change paused between its staged writes holds the data lock: a reader
// started meanwhile waits, then sees the whole change; a second change is
// refused with its own message.
TEST_F(CliRaces, ReadersWaitForAPausedChangeAndSeeItWhole)
{
    const std::string marker = path("paused");
    for (const char* name : {"add", "delete", "import"}) {
        const ChangeCase change = this->change(name);
        for (const ReaderCase& reader : readers()) {
            SCOPED_TRACE(std::string(name) + " against " + reader.name);
            freshTrial();
            fs::remove(path("export.tsv"));
            // The test waits for the marker to appear as the sign that the change has paused at
            // its third disk step, and removes the marker to let the change finish.
            CliProcess changing(temp.root(), trial, change.args, {"VERBATRIX_FAULT=pause:3:" + marker}, "change");
            ASSERT_TRUE(waitFor([&] { return fs::exists(marker); }));
            CliProcess reading(temp.root(), trial, reader.args, {}, "reader");
            // 300 ms is enough time for the reader to finish if the data lock were not holding it
            // back.
            std::this_thread::sleep_for(300ms);
            EXPECT_TRUE(reading.running()) << "the reader did not wait for the change";
            // A second change during the pause must fail at once with status 2, instead of waiting
            // as the reader does.
            const CliResult second = run({"add", "secondword", "another change"});
            EXPECT_EQ(second.status, 2);
            EXPECT_NE(second.err.find("Another Verbatrix command is changing the lexicon"), std::string::npos)
                << second.err;
            fs::remove(marker);
            EXPECT_EQ(changing.wait().status, 0);
            const CliResult r = reading.wait();
            // A reader may exit with 1, as scan does when it finds words.
            EXPECT_LE(r.status, 1) << r.err;
            EXPECT_TRUE(showsChange(name, reader.name, outputOf(reader, r))) << outputOf(reader, r);
            // inspect runs only after both processes have exited, because it starts another
            // process in the same trial folder.
            EXPECT_EQ(inspect(change), 1);
        }
    }
}

// Changes and readers started together, a few milliseconds apart at random.
// VERBATRIX_RACE_ROUNDS sets the rounds per pair (3 by default).
TEST_F(CliRaces, RandomRoundsOfChangesAgainstReaders)
{
    const char* roundsText = std::getenv("VERBATRIX_RACE_ROUNDS");
    // atoi yields 0 for text that is not a number, which runs no rounds.
    const int rounds = roundsText ? std::atoi(roundsText) : 3;
    // A fixed seed makes the gaps and the start orders repeat from run to run.
    std::mt19937 random(12);
    int trials = 0, faults = 0;
    for (const char* name : {"add", "delete", "import"}) {
        const ChangeCase change = this->change(name);
        for (const ReaderCase& reader : readers()) {
            for (int round = 0; round < rounds; ++round) {
                SCOPED_TRACE(std::string(name) + " against " + reader.name + ", round " + std::to_string(round));
                freshTrial();
                fs::remove(path("export.tsv"));
                // The gap is 0 to 39 ms, and a coin decides which of the two processes starts
                // first.
                const auto gap = std::chrono::milliseconds(random() % 40);
                const bool readerFirst = random() % 2;
                std::optional<CliProcess> changing, reading;
                (readerFirst ? reading : changing)
                    .emplace(temp.root(), trial, readerFirst ? reader.args : change.args,
                             std::vector<std::string>{}, readerFirst ? "reader" : "change");
                std::this_thread::sleep_for(gap);
                (readerFirst ? changing : reading)
                    .emplace(temp.root(), trial, readerFirst ? change.args : reader.args,
                             std::vector<std::string>{}, readerFirst ? "change" : "reader");
                const CliResult c = changing->wait();
                const CliResult r = reading->wait();
                ++trials;
                // The change must succeed whichever process started first, and the reader must
                // exit with 0 or 1.
                const bool sound = c.status == 0 && r.status >= 0 && r.status <= 1 && inspect(change) == 1;
                EXPECT_TRUE(sound) << c.err << r.err;
                faults += !sound;
            }
        }
    }
    std::cout << "races: " << trials << " rounds, " << faults << " faults\n";
    EXPECT_EQ(faults, 0);
}

// The first start prepares the lexicon; a reader and a change both starting
// first must not undo each other's work.
TEST_F(CliRaces, FirstStartOfAReaderAndAChange)
{
    const std::string fresh = temp.root() + "/fresh";
    // The fresh install has never been started, so the reader and the change race to prepare it.
    install(fresh);
    std::mt19937 random(7);
    int faults = 0;
    // Six rounds over four readers make 24 trials.
    for (int round = 0; round < 6; ++round) {
        for (const ReaderCase& reader : readers()) {
            SCOPED_TRACE(std::string(reader.name) + ", round " + std::to_string(round));
            fs::remove_all(trial);
            fs::copy(fresh, trial, fs::copy_options::recursive);
            CliProcess reading(temp.root(), trial, reader.args, {}, "reader");
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 30));
            CliProcess changing(temp.root(), trial, {"add", "quokka", "a marsupial"}, {}, "change");
            const CliResult c = changing.wait();
            const CliResult r = reading.wait();
            TestState t;
            loadLexicon(t.st, trial);
            // Here the reader may also exit with status 2.
            bool sound = c.status == 0 && r.status >= 0 && r.status <= 2 && !t.st.damage &&
                         has(t.st, "quokka") && t.st.lexicon.repairedGroups == 0;
            const int index = Find_Word_Ignoring_Case(t.st, "quokka");
            // The added word must be a never-ignored user word in every coverage file and in the
            // loaded ignore bytes, so neither process's preparation wrote over the other's add.
            for (int m = 1; sound && m <= kModeCount; ++m)
                sound = readFile(Coverage_File_Path(t.st, m))[static_cast<size_t>(index)] == char(kUserNeverIgnore);
            sound = sound && t.st.ignore.bytes[static_cast<size_t>(index)] == kUserNeverIgnore;
            EXPECT_TRUE(sound) << c.err << r.err;
            faults += !sound;
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(CliReliability, DamagedDataAreNamedRefusedAndRepaired)
{
    struct Case {
        const char* what;
        std::string file;
        std::function<std::string(const std::string&)> damage;
    };
    const std::string lexicon = "Data/American_Standard.lex", groups = "Data/Group_Lexicon.dct";
    // The garbled case keeps the size but overwrites the middle third: for a 300-byte file it
    // keeps bytes 0 to 99, writes 100 x's, then keeps bytes 200 onward. The cut group file loses
    // ten records' worth of bytes from its end.
    const Case cases[] = {
        {"lexicon cut to half", lexicon, [](const std::string& c) { return c.substr(0, c.size() / 2); }},
        {"lexicon emptied", lexicon, [](const std::string&) { return std::string(); }},
        {"lexicon garbled", lexicon,
         [](const std::string& c) { return c.substr(0, c.size() / 3) + std::string(c.size() / 3, 'x') +
                                           c.substr(2 * (c.size() / 3)); }},
        {"group file emptied", groups, [](const std::string&) { return std::string(); }},
        {"group file cut", groups, [](const std::string& c) { return c.substr(0, c.size() - 10 * kGroupRecordSize); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshTrial();
        const std::string damaged = trial + "/" + c.file;
        writeFile(damaged, c.damage(readFile(damaged)));
        const FileMap before = snapshotOf(trial);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"words"}, {"scan", path("doc.txt")}, {"add", "quokka", "a marsupial"}}) {
            const CliResult r = run(args);
            EXPECT_EQ(r.status, 2) << args[0];
            EXPECT_NE(r.err.find(damaged + " is damaged: "), std::string::npos) << args[0] << ": " << r.err;
        }
        // No command, reader or change, touched any file while refusing.
        EXPECT_EQ(snapshotOf(trial), before);

        const CliResult repaired = run({"repair"});
        EXPECT_EQ(repaired.status, 0) << repaired.err;
        // Repair restores the last good set, which still holds both user words added in SetUp.
        EXPECT_NE(repaired.out.find("Restored the last good set"), std::string::npos) << repaired.out;
        const CliResult words = run({"words"});
        EXPECT_EQ(words.status, 0) << words.err;
        EXPECT_NE(words.out.find("earlier"), std::string::npos);
        EXPECT_NE(words.out.find("victim"), std::string::npos);
        // A second repair over whole files restores nothing, which shows the first repair left a
        // sound set.
        EXPECT_EQ(run({"repair"}).out, "The data files are whole; nothing was restored.\n");
    }
}

TEST_F(CliReliability, AReadOnlyInstallationReadsButRefusesChanges)
{
    freshTrial();
    // Takes the write bits from every entry below trial and from trial itself, or gives them back.
    const auto setWritable = [&](bool writable) {
        for (const auto& e : fs::recursive_directory_iterator(trial))
            fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            writable ? fs::perm_options::add : fs::perm_options::remove);
        fs::permissions(trial, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove);
    };
    // Only EXPECT checks sit between the two setWritable calls, so write permission is always
    // restored.
    setWritable(false);
    const FileMap before = snapshotOf(trial);
    const CliResult words = run({"words"});
    EXPECT_EQ(words.status, 0) << words.err;
    EXPECT_NE(words.out.find("earlier"), std::string::npos);
    const CliResult scan = run({"scan", path("doc.txt")});
    EXPECT_EQ(scan.status, 1) << scan.err;
    // Reading works with no write access: scan still finds the user word and exits with 1.
    EXPECT_NE(scan.out.find("victim"), std::string::npos);
    const CliResult add = run({"add", "quokka", "a marsupial"});
    EXPECT_EQ(add.status, 2);
    EXPECT_NE(add.err.find("is not writable"), std::string::npos) << add.err;
    // The refused add left every file as it was.
    EXPECT_EQ(snapshotOf(trial), before);
    setWritable(true);
}

TEST_F(CliReliability, WithoutARuntimeFolderTheLockIsTakenInTheConfigurationFolder)
{
    freshTrial();
    // XDG_RUNTIME_DIR points to a folder that does not exist.
    const std::string marker = path("paused"), noRuntime = "XDG_RUNTIME_DIR=" + temp.root() + "/missing";
    CliProcess changing(temp.root(), trial, {"add", "quokka", "a marsupial"},
                        {noRuntime, "VERBATRIX_FAULT=pause:3:" + marker}, "change");
    ASSERT_TRUE(waitFor([&] { return fs::exists(marker); }));
    // The lock shows up under the configuration folder that CliProcess sets for every child.
    EXPECT_TRUE(fs::exists(temp.root() + "/config/verbatrix/verbatrix.lock"));
    // The second change gets the same missing runtime folder, so both processes look for the lock
    // in the same place.
    const CliResult second = run({"add", "secondword", "another change"}, {noRuntime});
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("Another Verbatrix command is changing the lexicon"), std::string::npos) << second.err;
    fs::remove(marker);
    EXPECT_EQ(changing.wait().status, 0);
}

// Each of the four change names runs both the kill sweep and the failure sweep.
INSTANTIATE_TEST_SUITE_P(Changes, CliSweep, ::testing::Values("add", "delete", "usage", "import"));

}  // namespace
}  // namespace vx::test
