/*
 * Installs and removes a per-user copy of the program. Programs are copied into the program
 * folder's bin, Install_Program_Folder fills the folder, then man pages are copied and links are
 * made in the link folder. After the program copy, problems become warnings instead of stopping.
 * Uninstall touches only the links and man pages that lead into, or match, the named folder. It
 * deletes either the whole folder or only its program files, and either the registry file or only
 * the program's keys.
 */
#include "common/user_installation.h"

#include "platform/com/registration.h"
#include "platform/file_ops.h"
#include "platform/registry.h"
#include "platform/user_dirs.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace vx {
namespace {

constexpr fs::perms kExecutable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    // When HOME is unset or empty, the home is taken as the folder two levels above the user data
    // folder.
    return home && *home ? home : fs::path(userDataHome()).parent_path().parent_path().string();
}

fs::path canonicalOrAsIs(const fs::path& path)
{
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

bool inside(const fs::path& path, const fs::path& folder)
{
    // The trailing slash keeps a sibling with the same prefix out: /home/u/vx2/bin is not inside
    // /home/u/vx.
    const std::string p = path.lexically_normal().string(), f = folder.lexically_normal().string() + "/";
    return p.starts_with(f);
}

// Copies a program into place by temporary file and rename, so that a running
// copy (the installer reinstalling itself) keeps its old file.
bool installProgram(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    // Copying a file onto itself is skipped. When equivalent cannot tell, it returns false and the
    // copy goes ahead.
    if (fs::equivalent(from, to, ec))
        return true;
    fs::create_directories(to.parent_path(), ec);
    if (ec || !files::copyAtomically(from.string(), to.string()))
        return false;
    fs::permissions(to, kExecutable, fs::perm_options::add, ec);
    return !ec;
}

// A link at `link` to `target`, made beside it and renamed into place. A
// regular file of the same name is the user's and stays.
std::string linkProgram(const fs::path& target, const fs::path& link)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(link, ec);
    // Only a missing path or an existing link is replaced, and a dangling link still counts as a
    // link.
    if (fs::exists(status) && !fs::is_symlink(status))
        return link.string() + " exists and is not a link; it was left as it is.";
    fs::create_directories(link.parent_path(), ec);
    const fs::path temp = files::temporaryNameFor(link.string());
    // A leftover temporary from an earlier failed attempt would make create_symlink fail.
    fs::remove(temp, ec);
    fs::create_symlink(target, temp, ec);
    if (!ec)
        fs::rename(temp, link, ec);
    if (ec) {
        fs::remove(temp, ec);
        return "Cannot link " + link.string() + " to " + target.string() + ".";
    }
    return {};
}

void removeEmptyFolders(const fs::path& root)
{
    std::error_code ec;
    std::vector<fs::path> folders;
    // Folders are gathered parents first. Walking them backwards tests children for emptiness
    // before their parents.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory() && !it->is_symlink())
            folders.push_back(it->path());
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (fs::is_empty(*it, ec))
            fs::remove(*it, ec);
}

}  // namespace

std::string User_Program_Links_Dir() { return homeFolder() + "/.local/bin"; }

std::string User_Manual_Dir() { return userDataHome() + "/man"; }

bool Folder_On_Path(const std::string& folder, const std::string& pathVariable)
{
    const fs::path wanted = canonicalOrAsIs(folder);
    std::istringstream entries(pathVariable);
    std::string entry;
    // Splits PATH on ':', skips empty entries, and compares the rest after canonicalising. A
    // trailing slash or a link to the folder therefore still matches.
    while (std::getline(entries, entry, ':'))
        if (!entry.empty() && canonicalOrAsIs(entry) == wanted)
            return true;
    return false;
}

UserInstallResult Install_For_User(const UserInstallRequest& request)
{
    UserInstallResult result;
    const fs::path bin = fs::path(request.programFolder) / "bin";
    std::error_code ec;
    // Nothing is written when the stage folder is missing, and result.folder.error carries the
    // reason.
    if (!fs::is_directory(request.stageDir, ec)) {
        result.folder.error = "The installation data folder " + request.stageDir + " does not exist.";
        return result;
    }
    if (!request.programsDir.empty()) {
        for (const char* name : kProgramNames) {
            const fs::path from = fs::path(request.programsDir) / name;
            // A missing program is only a warning and the others still install. Failing to write
            // one stops the whole install.
            if (!fs::is_regular_file(from, ec)) {
                result.warnings.push_back(from.string() + " was not found; it is not installed.");
                continue;
            }
            if (!installProgram(from, bin / name)) {
                result.folder.error = "Cannot write " + (bin / name).string();
                return result;
            }
        }
    }
    std::string executable = request.executable;
    // The desktop entry falls back to the installed bin/verbatrix. Without a desktop entry the
    // executable is cleared, so Install_Program_Folder receives an empty one.
    if (request.desktopEntry && executable.empty() && fs::is_regular_file(bin / "verbatrix", ec))
        executable = (bin / "verbatrix").string();
    if (!request.desktopEntry)
        executable.clear();
    if (request.desktopEntry && executable.empty())
        result.warnings.push_back("No verbatrix program was installed; the desktop entry is not written.");
    result.folder = Install_Program_Folder(request.stageDir, request.programFolder, request.registryPath, executable,
                                           request.component);
    // Man pages and links are attempted only after the program folder has been installed.
    if (!result.folder.ok)
        return result;
    if (!request.manDir.empty()) {
        for (const auto& page : fs::directory_iterator(fs::path(request.programFolder) / "man/man1", ec)) {
            const fs::path to = fs::path(request.manDir) / "man1" / page.path().filename();
            fs::create_directories(to.parent_path(), ec);
            if (ec || !files::copyAtomically(page.path().string(), to.string()))
                result.warnings.push_back("Cannot write the man page " + to.string() + ".");
        }
    }
    if (!request.linkDir.empty()) {
        for (const char* name : kProgramNames) {
            // Only programs present in bin get a link, so a program skipped above gets none.
            if (!fs::is_regular_file(bin / name, ec))
                continue;
            const fs::path link = fs::path(request.linkDir) / name;
            if (const std::string problem = linkProgram(bin / name, link); !problem.empty())
                result.warnings.push_back(problem);
            else
                result.links.push_back(link.string());
        }
        const char* path = std::getenv("PATH");
        // Tells the caller whether the link folder is reachable through PATH. An unset PATH counts
        // as empty.
        result.linkDirOnPath = Folder_On_Path(request.linkDir, path ? path : "");
    }
    return result;
}

UninstallResult Uninstall_For_User(const std::string& programFolder, const std::string& registryPath,
                                   const std::string& linkDir, const std::string& manDir, bool purge)
{
    UninstallResult result;
    std::error_code ec;
    const fs::path folder = fs::path(programFolder).lexically_normal();
    const bool isProgramFolder = fs::is_regular_file(folder / "Configurations/whereis.dat", ec);
    // A folder that exists without Configurations/whereis.dat is refused outright. A missing
    // folder still lets links, man pages, desktop files and registry keys be cleaned.
    if (fs::exists(folder, ec) && !isProgramFolder) {
        result.error = programFolder + " is not a Verbatrix program folder; nothing was removed.";
        return result;
    }
    auto remove = [&](const fs::path& path) {
        if (fs::remove(path, ec))
            result.removed.push_back(path.string());
    };
    // Links and man pages that lead into this program folder.
    for (const char* name : kProgramNames) {
        const fs::path link = fs::path(linkDir) / name;
        // A link is removed only when its target lies inside this folder, so links into another
        // installation stay.
        if (!linkDir.empty() && fs::is_symlink(link, ec) && inside(fs::read_symlink(link, ec), folder))
            remove(link);
        const std::string page = std::string(name) + ".1";
        std::string ours, theirs;
        // A man page is removed only when its bytes equal this folder's copy, so a different page
        // with the same name stays.
        if (!manDir.empty() && files::readWhole((folder / "man/man1" / page).string(), ours) &&
            files::readWhole((fs::path(manDir) / "man1" / page).string(), theirs) && ours == theirs)
            remove(fs::path(manDir) / "man1" / page);
    }
    remove(Desktop_Entry_Path());
    remove(Desktop_Icon_Path());
    if (isProgramFolder) {
        if (purge) {
            // Either the -1 count or a set error code means the folder could not be fully removed.
            if (fs::remove_all(folder, ec) == static_cast<std::uintmax_t>(-1) || ec) {
                result.error = "Cannot remove " + folder.string() + ": " + ec.message();
                return result;
            }
            result.removed.push_back(folder.string());
        } else {
            std::vector<fs::path> programFiles;
            // Paths are judged relative to the folder with forward slashes, and Is_User_File
            // decides what stays. Files are collected first and removed afterwards, outside the
            // walk.
            for (auto it = fs::recursive_directory_iterator(folder, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (!it->is_directory() && !Is_User_File(fs::relative(it->path(), folder).generic_string()))
                    programFiles.push_back(it->path());
            for (const fs::path& file : programFiles)
                fs::remove(file, ec);
            result.removed.push_back(folder.string() + " (program files; your lexicon and settings are kept)");
            // Folders left empty by the removal go as well. Folders still holding user files stay.
            removeEmptyFolders(folder);
        }
    }
    RegistryFile registry(registryPath);
    if (purge) {
        remove(registryPath);
        fs::remove(fs::path(registryPath).parent_path(), ec);  // only when empty
    } else if (registry.load()) {
        // Without purge, the registry file stays but loses the program-folder key and both
        // components' ProgID and CLSID keys. A registry that does not load is left alone and is
        // not an error.
        registry.removeKey(kProgramFolderKey);
        registry.removeKey(com::kDocumentProgId);
        registry.removeKey(std::string("CLSID\\") + com::kDocumentClsid);
        registry.removeKey(com::kWriterProgId);
        registry.removeKey(std::string("CLSID\\") + com::kWriterClsid);
        if (!registry.save()) {
            result.error = "Cannot write the registry file " + registryPath;
            return result;
        }
    }
    result.purged = purge;
    result.ok = true;
    return result;
}

}  // namespace vx
