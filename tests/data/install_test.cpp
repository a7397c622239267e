// The installed program folder: what a fresh install lays out, what a
// reinstall keeps and refreshes, the registry file, the desktop entry, and the
// shipped panel texts and help topics.
#include "common/config_records.h"
#include "common/ignore_states.h"
#include "common/installation.h"
#include "controls/rtf_subset.h"
#include "platform/codepage.h"
#include "platform/com/registration.h"
#include "platform/registry.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vx::test::readFile;
using vx::test::stageDir;
using vx::test::TempProgramFolder;
using vx::test::writeFile;

namespace {

// The shipped panel texts. A fresh install must lay out each one, and the RTF checks read each
// one.
const std::vector<std::string> kPanelTexts = {"Process_Panel_Declare.rtf", "Scan_Mode_Caution.rtf",
                                              "VX Help - First Time Info.rtf"};
// Help topics by file stem. Each help/<stem>.html must be laid out, and the link check walks each
// of them.
const std::vector<std::string> kHelpTopics = {"index", "120", "180", "230", "290", "320", "340"};

// Regular files under a folder, by path relative to it.
std::set<std::string> filesUnder(const std::string& folder)
{
    // Paths come out with forward slashes through generic_string, so they compare with the
    // "Configurations/..." names the tests use. Only regular files are counted, not folders.
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out.insert(fs::relative(entry.path(), folder).generic_string());
    return out;
}

// A copy of the staged installation that a test may change, as a newer
// version of the program would.
std::string copyOfStage(const TempProgramFolder& temp)
{
    // Copies the whole stage under the temporary root, so a test can change files without touching
    // the shared stage.
    const std::string copy = temp.root() + "/stage";
    fs::copy(stageDir(), copy, fs::copy_options::recursive);
    return copy;
}

// Points XDG_DATA_HOME at a folder for the life of the guard.
class DataHomeGuard {
public:
    // Saves any existing value so the destructor can restore it. The environment is process-wide,
    // so the new value holds for everything the process does until the guard ends.
    explicit DataHomeGuard(const std::string& folder)
    {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            old_ = old;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHomeGuard()
    {
        // Restores the saved value, or removes the variable if it was unset, so later tests see
        // the environment as it was.
        if (old_)
            setenv("XDG_DATA_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    // Empty when XDG_DATA_HOME was unset. An empty string could not tell that apart from a value
    // that is set but empty.
    std::optional<std::string> old_;
};

std::string modeName(const std::string& names, int mode)
{
    // The names file is a row of kModeNameSlot-byte slots. The name for mode m starts at byte m *
    // kModeNameSlot and runs to the first NUL, so mode 2 starts at 2 * kModeNameSlot. These tests
    // never read slot 0.
    return std::string(names.c_str() + mode * vx::kModeNameSlot);
}

}  // namespace

TEST(Install, FreshInstallLaysOutEveryFile)
{
    TempProgramFolder temp;
    const std::string program = temp.programFolder();

    // Files every fresh install must hold, relative to the program folder. The eight mode images,
    // the panel texts and the help topics are added below.
    std::vector<std::string> required = {
        "Configurations/whereis.dat", "Configurations/Setup.dat", "Configurations/Standard.USR",
        "Configurations/Language.dat", "Configurations/Lexicon.dat", "Configurations/Users.dat",
        "Configurations/Current_Search_Checkmark_Status.dat", "Configurations/Coverage_File_Names.dat",
        "Configurations/Coverage_Default_Robust_Checkmark_Status.dat",
        "Configurations/Coverage_Default_Speedy_Checkmark_Status.dat", "Configurations/Program_Parameters.dat",
        "Configurations/Verbatrix_Program_Options.dat", "Data/backup/American_Standard.lex",
        "desktop/verbatrix.desktop.in", "desktop/verbatrix.svg"};
    for (int m = 1; m <= 8; ++m)
        required.push_back("Configurations/Coverage_" + std::to_string(m) + "_Checkmark_Status.dat");
    for (const std::string& panel : kPanelTexts)
        required.push_back(panel);
    for (const std::string& topic : kHelpTopics)
        required.push_back("help/" + topic + ".html");
    const std::set<std::string> installed = filesUnder(program);
    for (const std::string& name : required)
        EXPECT_TRUE(installed.contains(name)) << name;

    // Everything staged is laid out as it stands, samples included.
    for (const std::string& name : filesUnder(stageDir()))
        EXPECT_EQ(readFile(program + "/" + name), readFile(stageDir() + "/" + name)) << name;

    // The ignore-state images: one byte per word index; the active mode's
    // image is the current search file.
    for (int m = 1; m <= 8; ++m)
        EXPECT_EQ(readFile(temp.config("Coverage_" + std::to_string(m) + "_Checkmark_Status.dat")).size(),
                  static_cast<size_t>(vx::kIgnoreArraySize));
    // The current search file starts as a copy of mode 1's image, which matches the active mode of
    // 1 checked below.
    EXPECT_EQ(readFile(temp.config(vx::kCurrentSearchFile)), readFile(temp.config("Coverage_1_Checkmark_Status.dat")));

    const std::string names = readFile(temp.config(vx::kModeNamesFile));
    // The file must hold exactly kModeNamesSize bytes before any slot is read, so that modeName
    // stays inside it.
    ASSERT_EQ(names.size(), static_cast<size_t>(vx::kModeNamesSize));
    const std::vector<std::string> expectedNames = {"Complete Standard", "Abridged Standard", "One", "Two",
                                                    "Three", "Four", "Five", "Six"};
    for (int m = 1; m <= 8; ++m)
        EXPECT_EQ(modeName(names, m), expectedNames[m - 1]) << "mode " << m;

    vx::ProgramParameters parameters;
    const std::string parameterBytes = readFile(temp.config(vx::kProgramParametersFile));
    // The sizes must match before the copy, so that the bytes fill the record exactly.
    ASSERT_EQ(parameterBytes.size(), parameters.size);
    std::copy(parameterBytes.begin(), parameterBytes.end(), parameters.bytes.begin());
    EXPECT_EQ(parameters.lexiconPrepared(), 0);
    EXPECT_EQ(parameters.activeMode(), 1);
    EXPECT_EQ(parameters.searchMode(), vx::kExtended);

    vx::ProgramOptions options;
    const std::string optionBytes = readFile(temp.config(vx::kProgramOptionsFile));
    ASSERT_EQ(optionBytes.size(), options.size);
    std::copy(optionBytes.begin(), optionBytes.end(), options.bytes.begin());
    // Tool tips, quick start tips and the scan caution all start switched on in a fresh install.
    EXPECT_EQ(options.toolTips(), 1);
    EXPECT_EQ(options.quickStartTips(), 1);
    EXPECT_EQ(options.scanCaution(), 1);
}

TEST(Install, NewerVersionKeepsTheUsersFilesAndRefreshesProgramFiles)
{
    TempProgramFolder temp;
    const std::string program = temp.programFolder();

    // What a user's runs leave behind: a prepared lexicon with user words,
    // changed ignore states, renamed modes, changed settings.
    const std::map<std::string, std::string> userFiles = {
        {"Data/American_Standard.lex", "their = user copy\r\nzyx = a user word\r\n"},
        {"Data/Group_Lexicon.dct", std::string("\x01\x00\x02\x00", 4)},
        {"Configurations/Coverage_3_Checkmark_Status.dat", std::string(vx::kIgnoreArraySize, '\x09')},
        {"Configurations/Current_Search_Checkmark_Status.dat", std::string(vx::kIgnoreArraySize, '\x04')},
        {"Configurations/Coverage_File_Names.dat", std::string(vx::kModeNamesSize, 'n')},
        {"Configurations/Program_Parameters.dat", std::string(51, '\x01')},
        {"Configurations/Verbatrix_Program_Options.dat", std::string(188, '\x00')},
        {"Configurations/Standard.USR", "* changed\r\n"},
    };
    // Each of these files must read back byte for byte after the install. That shows the user's
    // copy was kept rather than overwritten by the staged one.
    for (const auto& [name, bytes] : userFiles)
        writeFile(program + "/" + name, bytes);
    // Program files that an older version left, or that were damaged.
    writeFile(program + "/help/index.html", "old help");
    writeFile(program + "/Scan_Mode_Caution.rtf", "{\\rtf1 old}");
    writeFile(program + "/Data/backup/American_Standard.lex", "old factory lexicon\r\n");

    // The newer version brings changed help, a changed default and a record
    // that the older one did not have.
    const std::string newer = copyOfStage(temp);
    writeFile(newer + "/help/index.html", "<html><body>newer help</body></html>");
    // A changed default for a file the user already has. The user's copy written above must still
    // win.
    writeFile(newer + "/Configurations/Coverage_3_Checkmark_Status.dat", std::string(vx::kIgnoreArraySize, '\x00'));
    // A file that has no copy in the program folder yet, which the install must lay out.
    writeFile(newer + "/Configurations/New_Record.dat", "* new\r\n");

    // Installs from the changed stage into the existing folder, using the temporary folder's
    // registry file.
    const vx::InstallResult result = vx::Install_Program_Folder(newer, program, temp.registryPath());
    ASSERT_TRUE(result.ok) << result.error;
    // Counts the staged names that Is_User_File accepts. The kept count is expected to be one
    // less, because the new record had no earlier copy to keep.
    int userFilesStaged = 0;
    for (const std::string& name : filesUnder(newer))
        userFilesStaged += vx::Is_User_File(name) ? 1 : 0;
    EXPECT_EQ(result.userFilesKept, userFilesStaged - 1);  // all but the new record

    for (const auto& [name, bytes] : userFiles)
        EXPECT_EQ(readFile(program + "/" + name), bytes) << name;
    // Help, the panel text and the backup factory lexicon are program files, so the newer stage's
    // copies replace the old ones.
    EXPECT_EQ(readFile(program + "/help/index.html"), readFile(newer + "/help/index.html"));
    EXPECT_EQ(readFile(program + "/Scan_Mode_Caution.rtf"), readFile(newer + "/Scan_Mode_Caution.rtf"));
    EXPECT_EQ(readFile(program + "/Data/backup/American_Standard.lex"),
              readFile(newer + "/Data/backup/American_Standard.lex"));
    EXPECT_EQ(readFile(program + "/Configurations/New_Record.dat"), "* new\r\n");
}

TEST(Install, RegistryNamesTheProgramFolderAndTheComponent)
{
    TempProgramFolder temp(false);
    const std::string stage = copyOfStage(temp);
    // Puts a file at lib/libprjdll.so in the stage so the install has a library to lay out and
    // register.
    writeFile(stage + "/lib/libprjdll.so", "stand-in library");
    {
        // Writes and saves an unrelated key before installing. That key must survive, which shows
        // the install adds to the registry file rather than replacing it.
        vx::RegistryFile other(temp.registryPath());
        other.setValue("Software\\Other", "Kept", "yes");
        ASSERT_TRUE(other.save());
    }

    const vx::InstallResult result = vx::Install_Program_Folder(stage, temp.programFolder(), temp.registryPath());
    ASSERT_TRUE(result.ok) << result.error;

    vx::RegistryFile registry(temp.registryPath());
    ASSERT_TRUE(registry.load());
    EXPECT_EQ(registry.value(vx::kProgramFolderKey, vx::kProgramFolderValue), temp.programFolder());
    EXPECT_EQ(registry.value(vx::com::kDocumentProgId, "CLSID"), vx::com::kDocumentClsid);
    // The in-process server path points into the installed program folder, not into the stage the
    // library was copied from.
    EXPECT_EQ(registry.value(std::string("CLSID\\") + vx::com::kDocumentClsid, "InprocServer32"),
              temp.programFolder() + "/lib/libprjdll.so");
    EXPECT_EQ(registry.value("Software\\Other", "Kept"), "yes");
}

TEST(Install, DesktopEntryStartsTheProgramWithTheDocument)
{
    TempProgramFolder temp(false);
    const std::string dataHome = temp.root() + "/xdg-data";
    DataHomeGuard guard(dataHome);
    // The path holds a space, so the Exec line has to quote it.
    const std::string executable = temp.root() + "/build dir/verbatrix";

    vx::InstallResult result =
        vx::Install_Program_Folder(stageDir(), temp.programFolder(), temp.registryPath(), executable);
    ASSERT_TRUE(result.ok) << result.error;
    // The entry and the icon both land under XDG_DATA_HOME, which the guard points at the
    // temporary data home.
    const std::string entryPath = dataHome + "/applications/verbatrix.desktop";
    const std::string iconPath = dataHome + "/icons/hicolor/scalable/apps/verbatrix.svg";
    EXPECT_EQ(result.desktopEntry, entryPath);
    EXPECT_EQ(result.icon, iconPath);

    const std::string entry = readFile(entryPath);
    EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n"));
    // Exec quotes the path and passes the document as %f. TryExec carries the bare path.
    EXPECT_NE(entry.find("\nExec=\"" + executable + "\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTryExec=" + executable + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=verbatrix\n"), std::string::npos);
    EXPECT_NE(entry.find("\nCategories=Office;"), std::string::npos);
    for (const char* type : {"application/vnd.openxmlformats-officedocument.wordprocessingml.document;",
                             "application/vnd.oasis.opendocument.text;", "text/plain;", "text/markdown;"})
        EXPECT_NE(entry.find(type), std::string::npos) << type;
    // An '@' left anywhere in the entry means a template placeholder was not filled in.
    EXPECT_EQ(entry.find('@'), std::string::npos) << "a placeholder is left: " << entry;
    EXPECT_EQ(readFile(iconPath), readFile(stageDir() + "/" + vx::kDesktopIcon));

    // Program files: a damaged entry is written again by the next install.
    writeFile(entryPath, "[Desktop Entry]\nExec=elsewhere\n");
    result = vx::Install_Program_Folder(stageDir(), temp.programFolder(), temp.registryPath(), executable);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(entryPath), entry);
}

TEST(Install, WithoutAnExecutableNothingIsWrittenOutsideTheProgramFolder)
{
    TempProgramFolder temp(false);
    const std::string dataHome = temp.root() + "/xdg-data";
    DataHomeGuard guard(dataHome);
    // No executable is passed, so the install must leave desktopEntry empty and create nothing
    // under the data home.
    const vx::InstallResult result = vx::Install_Program_Folder(stageDir(), temp.programFolder(), temp.registryPath());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.desktopEntry.empty());
    EXPECT_FALSE(fs::exists(dataHome));
}

TEST(Install, ExecLineQuotesThePathByTheDesktopEntryRules)
{
    // A template with the two placeholders that Desktop_Entry_Text fills. Exec gets the quoted,
    // escaped path, and TryExec gets the path with only its backslashes doubled.
    const std::string templ = "Exec=@VERBATRIX_EXEC@ %f\nTryExec=@VERBATRIX_TRYEXEC@\n";
    struct Case {
        std::string path, exec, tryExec;
    };
    // A plain path stays bare, and a space forces quotes. Inside quotes, a $ ends up with two
    // backslashes before it, a backslash in the path becomes four, and a double quote gets two
    // backslashes. A % is doubled to %% and needs no quotes.
    const std::vector<Case> cases = {
        {"/usr/bin/verbatrix", "/usr/bin/verbatrix", "/usr/bin/verbatrix"},
        {"/opt/my tools/verbatrix", "\"/opt/my tools/verbatrix\"", "/opt/my tools/verbatrix"},
        {"/opt/a$b/verbatrix", "\"/opt/a\\\\$b/verbatrix\"", "/opt/a$b/verbatrix"},
        {"/opt/a\\b/verbatrix", "\"/opt/a\\\\\\\\b/verbatrix\"", "/opt/a\\\\b/verbatrix"},
        {"/opt/100%/verbatrix", "/opt/100%%/verbatrix", "/opt/100%/verbatrix"},
        {"/opt/say \"hi\"/verbatrix", "\"/opt/say \\\\\"hi\\\\\"/verbatrix\"", "/opt/say \"hi\"/verbatrix"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> entry = vx::Desktop_Entry_Text(templ, c.path);
        ASSERT_TRUE(entry) << c.path;
        EXPECT_EQ(*entry, "Exec=" + c.exec + " %f\nTryExec=" + c.tryExec + "\n") << c.path;
    }
    // A newline in the path, or an empty path, yields no entry at all.
    EXPECT_FALSE(vx::Desktop_Entry_Text(templ, "/opt/two\nlines/verbatrix"));
    EXPECT_FALSE(vx::Desktop_Entry_Text(templ, ""));
}

// --- the shipped panel texts ---------------------------------------------

namespace {

struct RtfCheck {
    std::string text;                 // what a reader shows, in UTF-8
    std::vector<std::string> faults;  // anything outside the subset
};

// Encodes a code point as one to three UTF-8 bytes. For U+2014: 0x2014 >> 12 is 2, giving E2;
// (0x2014 >> 6) & 0x3F is 0, giving 80; and 0x2014 & 0x3F is 0x14, giving 94.
std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Walks a text by the subset's rules and collects what would be shown.
RtfCheck checkRtf(const std::string& rtf)
{
    RtfCheck out;
    // Text is collected in cp1252 because a \' escape names a cp1252 byte. It is converted to
    // UTF-8 once, at the end.
    std::string shown;  // cp1252
    // One flag per open group, true inside a font or color table. A new group inherits its
    // parent's flag, and the bottom entry stands for text outside any group.
    std::vector<bool> tableGroup{false};
    auto fault = [&](const std::string& what) { out.faults.push_back(what); };
    for (size_t i = 0; i < rtf.size();) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        // Bytes above 127 must be written as escapes, so a raw one is a fault.
        if (c >= 0x80) {
            fault("a byte above 127 at " + std::to_string(i));
            ++i;
        } else if (c == '{') {
            tableGroup.push_back(tableGroup.back());
            ++i;
        } else if (c == '}') {
            tableGroup.pop_back();
            // A stray closing brace emptied the stack. One entry is put back so the walk can go on
            // and report further faults.
            if (tableGroup.empty()) {
                fault("a closing brace without its group at " + std::to_string(i));
                tableGroup.push_back(false);
            }
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            if (!tableGroup.back())
                shown += static_cast<char>(c);
            ++i;
        } else if (i + 1 < rtf.size() && vx::rtf::kControlSymbols.find(rtf[i + 1]) != std::string_view::npos) {
            // \' needs two hex digits that give one cp1252 byte, so \'e9 shows é. The walk skips
            // four bytes whether or not the digits were good.
            if (rtf[i + 1] == '\'') {
                const std::string hex = rtf.substr(i + 2, 2);
                if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                    !std::isxdigit(static_cast<unsigned char>(hex[1])))
                    fault("a bad \\' escape at " + std::to_string(i));
                else if (!tableGroup.back())
                    shown += static_cast<char>(std::stoi(hex, nullptr, 16));
                i += 4;
            } else {
                // Any other control symbol shows the character that follows the backslash.
                if (!tableGroup.back())
                    shown += rtf[i + 1];
                i += 2;
            }
        } else {
            // A control word is lower-case letters, then an optional minus and digits, then at
            // most one blank. That blank belongs to the word and is not shown.
            size_t j = i + 1;
            while (j < rtf.size() && std::islower(static_cast<unsigned char>(rtf[j])))
                ++j;
            const std::string name = rtf.substr(i + 1, j - i - 1);
            const size_t numberStart = j;
            if (j < rtf.size() && rtf[j] == '-')
                ++j;
            while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j])))
                ++j;
            const std::string number = rtf.substr(numberStart, j - numberStart);
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            const vx::rtf::ControlWord* word = vx::rtf::Find_Control_Word(name);
            using P = vx::rtf::Parameter;
            // Required needs a number and None forbids one, while Optional allows only 0: \b and
            // \b0 pass but \b1 fails. fonttbl or colortbl marks the enclosing group, so nothing in
            // it shows until that group closes.
            if (!word)
                fault("\\" + name + " is not in the subset");
            else if ((word->parameter == P::Required && number.empty()) ||
                     (word->parameter == P::None && !number.empty()) ||
                     (word->parameter == P::Optional && !number.empty() && number != "0"))
                fault("\\" + name + number + " has a wrong parameter");
            else if (name == "fonttbl" || name == "colortbl")
                tableGroup.back() = true;
            else if ((name == "par" || name == "line") && !tableGroup.back())
                shown += '\n';
            else if (name == "tab" && !tableGroup.back())
                shown += '\t';
            else if (name == "u") {
                if (j >= rtf.size())
                    fault("\\u without its fallback character");
                int code = std::stoi(number);
                if (code < 0)
                    code += 65536;
                if (!tableGroup.back())
                    shown += vx::cp1252::fromUtf8(utf8Of(static_cast<char32_t>(code)));
                ++j;  // the fallback character
            }
            i = j;
        }
    }
    // Only the bottom entry may remain at the end; a text that never closes its outer group leaves
    // two.
    if (tableGroup.size() != 1)
        fault("groups are not balanced");
    out.text = vx::cp1252::toUtf8(shown);
    return out;
}

}  // namespace

TEST(PanelTexts, EachUsesOnlyTheSubsetAndShowsItsText)
{
    struct Expect {
        std::string file;
        std::vector<std::string> phrases;
    };
    const std::vector<Expect> expected = {
        {"Process_Panel_Declare.rtf", {"Verbatrix\u2122 catches the confused words"}},
        {"Scan_Mode_Caution.rtf",
         {"Scan Mode\n", "Scan changes nothing in your document.", "Stop", "Change Word", "New Text",
          "Don't show me this screen again."}},
        {"VX Help - First Time Info.rtf",
         {"Welcome to Verbatrix\u2122\n", "Seek\t", "Change Word\t", "New Text\t", "Scan\t", "Options\t",
          "Preferences"}},
    };
    TempProgramFolder temp;
    for (const Expect& e : expected) {
        // Read from a fresh program folder, so the texts checked are the ones an install lays out.
        const std::string rtf = readFile(temp.programFolder() + "/" + e.file);
        ASSERT_FALSE(rtf.empty()) << e.file;
        EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << e.file;
        const RtfCheck check = checkRtf(rtf);
        EXPECT_TRUE(check.faults.empty()) << e.file << ": " << check.faults.front();
        // A backslash or brace in the shown text means markup leaked through as text.
        EXPECT_EQ(check.text.find_first_of("\\{}"), std::string::npos) << e.file << " shows: " << check.text;
        // Arial would appear only if a font table's contents were shown.
        EXPECT_EQ(check.text.find("Arial"), std::string::npos) << e.file << ": a table shows as text";
        for (const std::string& phrase : e.phrases)
            EXPECT_NE(check.text.find(phrase), std::string::npos) << e.file << " lacks: " << phrase;
    }
}

TEST(PanelTexts, TheCheckerCatchesWordsOutsideTheSubset)
{
    // Each of these must give at least one fault. \strike and \fs are words the checker rejects.
    // \'9 has a blank where its second hex digit should be. "open" never closes its group. caf
    // followed by byte E9 holds a raw byte above 127.
    const std::vector<std::string> bad = {
        "{\\rtf1\\ansi\\ansicpg1252\\deff0 \\strike struck\\par}",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0 \\fs big\\par}",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0 \\'9 short\\par}",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0 open",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0 caf\xe9}",
    };
    for (const std::string& rtf : bad)
        EXPECT_FALSE(checkRtf(rtf).faults.empty()) << rtf;
    EXPECT_EQ(checkRtf("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 A;}}\\b x\\b0 "
                       "\\'e9\\line y\\u8212?z\\par}")
                  .text,
              "x\u00e9\ny\u2014z\n");
}

// --- the shipped help topics ---------------------------------------------

TEST(HelpTopics, EveryTopicIsSelfContainedAndLinksResolve)
{
    TempProgramFolder temp;
    const std::string help = temp.programFolder() + "/help/";
    // Captures the file part of each href, empty for a link within the same page, and, after #,
    // the anchor name. Case is ignored when matching.
    const std::regex link(R"(<a\s+href="([^"#]*)(#([^"]*))?")", std::regex::icase);
    for (const std::string& topic : kHelpTopics) {
        const std::string html = readFile(help + topic + ".html");
        ASSERT_FALSE(html.empty()) << topic;
        // Every byte of a topic must be ASCII.
        for (const char c : html)
            ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << topic << " holds a byte above 127";
        EXPECT_NE(html.find("<title>"), std::string::npos) << topic;
        EXPECT_NE(html.find("<h1>"), std::string::npos) << topic;
        // Any script, image, stylesheet or remote reference fails, so each topic must stand on its
        // own.
        for (const char* outside : {"<script", "src=", "http:", "https:", "file:", "<img", "<link"})
            EXPECT_EQ(html.find(outside), std::string::npos) << topic << " refers outside: " << outside;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
            // An empty file part means the link points into the current topic.
            const std::string target = (*it)[1].str().empty() ? topic + ".html" : (*it)[1].str();
            const std::string targetHtml = readFile(help + target);
            EXPECT_FALSE(targetHtml.empty()) << topic << " links to a missing " << target;
            if ((*it)[2].matched) {
                // An anchor counts only as a name="..." attribute in the target; an id attribute
                // alone would not match.
                EXPECT_NE(targetHtml.find("name=\"" + (*it)[3].str() + "\""), std::string::npos)
                    << topic << " links to a missing anchor " << (*it)[0];
            }
        }
    }
}

TEST(HelpTopics, EachTopicNamesItsWindowsControls)
{
    // Labels each topic must contain word for word, matched as plain substrings of the HTML.
    const std::map<std::string, std::vector<std::string>> controls = {
        {"index",
         {"Context", "Found Word", "Active Lexicon", "Extended Search Mode", "Expedited Search Mode", "Seek",
          "Change Word", "New Text", "Scan", "Stop", "Preferences", "Options", "Exit", "Never Ignore",
          "Ignore on Expedited Search", "Always Ignore", "Complete Standard", "Abridged Standard",
          "backup copy beside the document", "headers, footers, footnotes and comments", "verbatrix-cli",
          "<code>scan", "<code>words", "<code>group", "<code>add", "<code>delete", "<code>usage",
          "<code>export", "<code>import"}},
        {"120", {"Automatic Seek", "Tool Tips", "Quick Start Tips Screen", "Scan Mode Caution Screen", "Done"}},
        {"180",
         {"Active Lexicon Status", "Find Word", "Add Word", "Delete Word", "Change Usage", "New Word Usage",
          "Replace", "Summary of Document", "Detailed Document Information", "Times Found", "Times Replaced",
          "Scanned Word", "New Word or Text", "Clear Document Status", "2,499", "green block"}},
        {"230", {"Key Word", "Key Word Group", "Add", "Remove", "Words In Group", "Find Word", "eight"}},
        {"290",
         {"Lexicon to Display", "Set Up Custom Lexicons", "Status of Words to Display (Condition of Ignore Box)",
          "All words in Lexicon (Any Condition)", "Found on Extended Search (No Red X)",
          "NOT Found on Extended Search (Red X)", "Found on Expedited Search (No Red X or Check)",
          "NOT Found on Expedited Search (Red X or Check)", "All Users' Added Words (Green Surround)",
          "One", "Six", "You have selected the same lexicon."}},
        {"320",
         {"Copy From", "Copy To", "Copy", "Change Lexicon Names", "Change Name", "Current Name", "Enter New Name",
          "Initialize Ignore States", "1 to 12 characters"}},
        {"340",
         {"Active Lexicon", "Set Initial Ignore States", "Unmark all words to Never Ignore",
          "Check Mark all words to Ignore or Quick Search", "Red X all words to Always Ignore", "Done",
          "Cancel"}},
    };
    TempProgramFolder temp;
    for (const auto& [topic, names] : controls) {
        const std::string html = readFile(temp.programFolder() + "/help/" + topic + ".html");
        for (const std::string& name : names)
            EXPECT_NE(html.find(name), std::string::npos) << topic << ".html does not name " << name;
    }
}
