// The real verbatrix-install, run as a user runs it: the programs in the
// program folder, links in ~/.local/bin, man pages, the desktop entry running
// the installed copy, reinstalling, uninstalling and purging. And the Debian
// package, unpacked into a temporary root and run from there.
#include "platform/com/registration.h"
#include "platform/registry.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using vx::test::readFile;
using vx::test::TempProgramFolder;
using vx::test::writeFile;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string quoted(const std::string& arg)
{
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A user's home of their own: HOME, the XDG folders and PATH.
class UserHome {
public:
    explicit UserHome(const TempProgramFolder& temp)
        : home(temp.root() + "/home"), data(home + "/.local/share"), config(home + "/.config"),
          bin(home + "/.local/bin"), folder(data + "/verbatrix"), registry(config + "/verbatrix/registry.ini")
    {
        fs::create_directories(home + "/run");
    }

    // Runs a command line under this home; path: the PATH it sees.
    Outcome run(const std::vector<std::string>& args, const std::string& path = "/usr/bin:/bin") const
    {
        std::string command = "env -i HOME=" + quoted(home) + " XDG_DATA_HOME=" + quoted(data) +
                              " XDG_CONFIG_HOME=" + quoted(config) + " XDG_RUNTIME_DIR=" + quoted(home + "/run") +
                              " PATH=" + quoted(path) + " TMPDIR=" + quoted(home + "/run");
        for (const std::string& a : args)
            command += " " + quoted(a);
        command += " >" + quoted(home + "/out.txt") + " 2>" + quoted(home + "/err.txt");
        Outcome r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(home + "/out.txt");
        r.err = readFile(home + "/err.txt");
        return r;
    }

    std::string home, data, config, bin, folder, registry;
};

const std::string kInstaller = VX_TEST_BINARY_DIR "/src/verbatrix-install";
const std::vector<std::string> kPrograms = {"verbatrix", "verbatrix-cli", "verbatrix-install"};

TEST(UserInstall, ProgramsLinksManPagesAndMenuEntryRunTheInstalledCopy)
{
    TempProgramFolder temp(false);
    const UserHome user(temp);
    const Outcome r = user.run({kInstaller});
    ASSERT_EQ(r.status, 0) << r.err;

    for (const std::string& name : kPrograms) {
        const fs::path installed = user.folder + "/bin/" + name;
        ASSERT_TRUE(fs::is_regular_file(installed)) << name;
        EXPECT_NE(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::none) << name;
        EXPECT_EQ(readFile(installed), readFile(VX_TEST_BINARY_DIR "/src/" + name)) << name;
        EXPECT_EQ(fs::read_symlink(user.bin + "/" + name), installed) << name;
        EXPECT_TRUE(fs::is_regular_file(user.data + "/man/man1/" + name + ".1")) << name;
        EXPECT_NE(r.out.find(user.bin + "/" + name), std::string::npos) << r.out;
    }
    EXPECT_NE(r.out.find(user.folder), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("is not on your PATH"), std::string::npos) << r.out;

    const std::string entry = readFile(user.data + "/applications/verbatrix.desktop");
    EXPECT_NE(entry.find("\nExec=" + user.folder + "/bin/verbatrix %f\n"), std::string::npos) << entry;
    vx::RegistryFile registry(user.registry);
    ASSERT_TRUE(registry.load());
    EXPECT_EQ(registry.value(std::string("CLSID\\") + vx::com::kDocumentClsid, "InprocServer32"),
              user.folder + "/lib/libprjdll.so");
#ifdef VX_TEST_WRITER_BACKEND
    EXPECT_EQ(registry.value(std::string("CLSID\\") + vx::com::kWriterClsid, "InprocServer32"),
              user.folder + "/lib/libvxwriter.so");
#endif

    // The linked command line works from any folder, without the build.
    writeFile(user.home + "/letter.txt", "Zqv their qzx.\n");
    const std::string path = user.bin + ":/usr/bin:/bin";
    const Outcome scan = user.run({"sh", "-c", "cd / && verbatrix-cli scan " + quoted(user.home + "/letter.txt")}, path);
    EXPECT_EQ(scan.status, 1) << scan.err;
    EXPECT_NE(scan.out.find(":1:5: their: "), std::string::npos) << scan.out;

    // With the links' folder on the PATH the installer says so.
    EXPECT_NE(user.run({kInstaller}, path).out.find(user.bin + " is on your PATH"), std::string::npos);
}

TEST(UserInstall, ReinstallKeepsTheUsersDataAndUninstallLeavesItUnlessPurged)
{
    TempProgramFolder temp(false);
    const UserHome user(temp);
    ASSERT_EQ(user.run({kInstaller}).status, 0);
    // A user word and a file of the user's own, next to a link that is not ours.
    const std::string cli = user.folder + "/bin/verbatrix-cli";
    ASSERT_EQ(user.run({cli, "add", "gizmo", "a small gadget"}).status, 0);
    const std::string lexicon = readFile(user.folder + "/Data/American_Standard.lex");
    const std::string states = readFile(user.folder + "/Configurations/Current_Search_Checkmark_Status.dat");
    fs::remove(user.bin + "/verbatrix");
    writeFile(user.bin + "/verbatrix", "#!/bin/sh\n# the user's own script\n");

    const Outcome again = user.run({kInstaller});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find(user.bin + "/verbatrix exists and is not a link"), std::string::npos) << again.err;
    EXPECT_EQ(readFile(user.bin + "/verbatrix"), "#!/bin/sh\n# the user's own script\n");
    EXPECT_EQ(readFile(user.folder + "/Data/American_Standard.lex"), lexicon);
    EXPECT_EQ(readFile(user.folder + "/Configurations/Current_Search_Checkmark_Status.dat"), states);

    const Outcome removed = user.run({user.bin + "/verbatrix-install", "--uninstall"});
    ASSERT_EQ(removed.status, 0) << removed.err;
    EXPECT_FALSE(fs::exists(user.folder + "/bin"));
    EXPECT_FALSE(fs::exists(user.folder + "/lib"));
    EXPECT_FALSE(fs::exists(user.folder + "/help"));
    EXPECT_FALSE(fs::exists(user.folder + "/Data/backup"));
    EXPECT_FALSE(fs::exists(user.bin + "/verbatrix-cli"));
    EXPECT_TRUE(fs::exists(user.bin + "/verbatrix"));  // not ours
    EXPECT_FALSE(fs::exists(user.data + "/man/man1/verbatrix-cli.1"));
    EXPECT_FALSE(fs::exists(user.data + "/applications/verbatrix.desktop"));
    EXPECT_EQ(readFile(user.folder + "/Data/American_Standard.lex"), lexicon);
    EXPECT_EQ(readFile(user.folder + "/Configurations/Current_Search_Checkmark_Status.dat"), states);
    vx::RegistryFile registry(user.registry);
    ASSERT_TRUE(registry.load());
    EXPECT_FALSE(registry.hasKey(vx::com::kDocumentProgId));
    EXPECT_FALSE(registry.hasKey(vx::com::kWriterProgId));
    EXPECT_FALSE(registry.hasKey(std::string("CLSID\\") + vx::com::kWriterClsid));

    // Installing again finds the user's word where it was.
    ASSERT_EQ(user.run({kInstaller}).status, 0);
    EXPECT_NE(user.run({cli, "group", "gizmo"}).out.find("gizmo\ta small gadget"), std::string::npos);

    const Outcome purged = user.run({kInstaller, "--uninstall", "--purge"});
    ASSERT_EQ(purged.status, 0) << purged.err;
    EXPECT_FALSE(fs::exists(user.folder));
    EXPECT_FALSE(fs::exists(user.registry));
    EXPECT_EQ(user.run({kInstaller, "--purge"}).status, 2);
}

TEST(UserInstall, UninstallRefusesAFolderThatIsNotAProgramFolder)
{
    TempProgramFolder temp(false);
    const UserHome user(temp);
    writeFile(user.home + "/papers/thesis.txt", "mine");
    const Outcome r = user.run({kInstaller, "--uninstall", "--purge", "--program-folder", user.home + "/papers"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("not a Verbatrix program folder"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(user.home + "/papers/thesis.txt"), "mine");
}

// The package is built with CMake's packager, unpacked as dpkg would install
// it, and run from there by a user who never installed anything.
TEST(DebianPackage, InstallsUnderUsrAndMakesTheUsersFolderOnFirstStart)
{
    TempProgramFolder temp(false);
    const UserHome user(temp);
    const std::string out = temp.root() + "/package";
    const Outcome packed = user.run({"sh", "-c",
                                 "cd " + quoted(out.substr(0, out.rfind('/'))) + " && cpack -G DEB --config " +
                                     quoted(VX_TEST_BINARY_DIR "/CPackConfig.cmake") + " -B " + quoted(out)},
                                "/usr/bin:/bin");
    ASSERT_EQ(packed.status, 0) << packed.out << packed.err;
    // The packages by name: the Writer backend, where it was built, comes in
    // one of its own so that the programs do not depend on LibreOffice.
    std::map<std::string, fs::path> debs;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".deb") {
            const std::string file = e.path().filename().string();
            EXPECT_TRUE(file.ends_with("_" VX_TEST_VERSION "_amd64.deb")) << file;
            debs[file.substr(0, file.find('_'))] = e.path();
        }
#ifdef VX_TEST_WRITER_BACKEND
    const std::vector<std::string> packages = {"verbatrix", "verbatrix-writer"};
#else
    const std::vector<std::string> packages = {"verbatrix"};
#endif
    ASSERT_EQ(debs.size(), packages.size());
    for (const std::string& package : packages)
        ASSERT_TRUE(debs.contains(package)) << package;

    const Outcome depends = user.run({"dpkg-deb", "-f", debs["verbatrix"].string(), "Depends"});
    for (const char* library : {"libqt6widgets6", "libzip", "libicu"})
        EXPECT_NE(depends.out.find(library), std::string::npos) << library << ": " << depends.out;
    for (const char* library : {"libreoffice", "libuno", "uno-libs"})
        EXPECT_EQ(depends.out.find(library), std::string::npos) << library << ": " << depends.out;

    const std::string root = temp.root() + "/root";
    ASSERT_EQ(user.run({"dpkg", "-x", debs["verbatrix"].string(), root}).status, 0);
    for (const char* file : {"usr/bin/verbatrix", "usr/bin/verbatrix-cli", "usr/bin/verbatrix-install",
                             "usr/lib/verbatrix/libprjdll.so", "usr/share/verbatrix/Configurations/whereis.dat",
                             "usr/share/verbatrix/Data/backup/American_Standard.lex",
                             "usr/share/man/man1/verbatrix-cli.1", "usr/share/applications/verbatrix.desktop",
                             "usr/share/icons/hicolor/scalable/apps/verbatrix.svg"})
        EXPECT_TRUE(fs::is_regular_file(root + "/" + file)) << file;
    EXPECT_FALSE(fs::exists(root + "/usr/lib/verbatrix/libvxwriter.so"));
    EXPECT_NE(readFile(root + "/usr/share/applications/verbatrix.desktop").find("\nExec=verbatrix %f\n"),
              std::string::npos);

    // First start: the user's folder is made from the factory data and the
    // system's component is registered.
    writeFile(user.home + "/letter.txt", "Zqv their qzx.\n");
    const std::string cli = root + "/usr/bin/verbatrix-cli";
    const Outcome scan = user.run({cli, "scan", user.home + "/letter.txt"});
    EXPECT_EQ(scan.status, 1) << scan.err;
    EXPECT_NE(scan.out.find(":1:5: their: "), std::string::npos) << scan.out;
    EXPECT_TRUE(fs::is_regular_file(user.folder + "/Data/American_Standard.lex"));
    const auto registered = [&](const char* clsid) {
        vx::RegistryFile registry(user.registry);
        EXPECT_TRUE(registry.load());
        return registry.value(std::string("CLSID\\") + clsid, "InprocServer32").value_or("");
    };
    // What the command says about Writer: its last line of errors (loading
    // LibreOffice's libraries may print warnings of their own before it).
    const auto writerAnswer = [&] {
        std::string err = user.run({cli, "scan", "--writer"}).err;
        if (!err.empty() && err.back() == '\n')
            err.pop_back();
        return err.substr(err.rfind('\n') + 1);
    };
    EXPECT_EQ(registered(vx::com::kDocumentClsid), root + "/usr/lib/verbatrix/libprjdll.so");
    EXPECT_EQ(registered(vx::com::kWriterClsid), "");
    EXPECT_EQ(writerAnswer(), "verbatrix-cli: LibreOffice Writer is not installed.");

    // The user's own lexicon is theirs from then on; a newer package
    // refreshes the program files of the folder and keeps it.
    ASSERT_EQ(user.run({root + "/usr/bin/verbatrix-cli", "add", "gizmo", "a small gadget"}).status, 0);
    const std::string lexicon = readFile(user.folder + "/Data/American_Standard.lex");
    EXPECT_EQ(user.run({root + "/usr/bin/verbatrix-cli", "scan", user.home + "/letter.txt"}).status, 1);
    EXPECT_EQ(readFile(user.folder + "/Data/American_Standard.lex"), lexicon);
#ifdef VX_TEST_WRITER_BACKEND
    // The Writer backend installed later is registered on the next start and
    // loads (no Writer runs here); removed, its registration goes with it.
    // The user's lexicon is left as it is.
    const Outcome writerDepends = user.run({"dpkg-deb", "-f", debs["verbatrix-writer"].string(), "Depends"});
    for (const char* package : {"verbatrix (= " VX_TEST_VERSION ")", "libreoffice-writer", "libuno-cppu3"})
        EXPECT_NE(writerDepends.out.find(package), std::string::npos) << package << ": " << writerDepends.out;
    ASSERT_EQ(user.run({"dpkg", "-x", debs["verbatrix-writer"].string(), root}).status, 0);
    EXPECT_EQ(writerAnswer(), "verbatrix-cli: LibreOffice Writer is not running.");
    EXPECT_EQ(registered(vx::com::kWriterClsid), root + "/usr/lib/verbatrix/libvxwriter.so");
    fs::remove(root + "/usr/lib/verbatrix/libvxwriter.so");
    EXPECT_EQ(writerAnswer(), "verbatrix-cli: LibreOffice Writer is not installed.");
    EXPECT_EQ(registered(vx::com::kWriterClsid), "");
    EXPECT_EQ(readFile(user.folder + "/Data/American_Standard.lex"), lexicon);
#endif
    const std::string help = readFile(root + "/usr/share/verbatrix/help/index.html");
    writeFile(user.folder + "/help/index.html", "an older topic");
    EXPECT_EQ(user.run({root + "/usr/bin/verbatrix-cli", "scan", user.home + "/letter.txt"}).status, 1);
    EXPECT_EQ(readFile(user.folder + "/help/index.html"), "an older topic");  // same version: left alone
#ifdef VX_TEST_WRITER_BACKEND
    // Both packages upgraded at once: the refresh registers the Writer backend.
    ASSERT_EQ(user.run({"dpkg", "-x", debs["verbatrix-writer"].string(), root}).status, 0);
#endif
    writeFile(user.folder + "/version.txt", "0.1\n");
    EXPECT_EQ(user.run({root + "/usr/bin/verbatrix-cli", "scan", user.home + "/letter.txt"}).status, 1);
    EXPECT_EQ(readFile(user.folder + "/help/index.html"), help);
    EXPECT_EQ(readFile(user.folder + "/Data/American_Standard.lex"), lexicon);
#ifdef VX_TEST_WRITER_BACKEND
    EXPECT_EQ(registered(vx::com::kWriterClsid), root + "/usr/lib/verbatrix/libvxwriter.so");
#endif
}

}  // namespace
