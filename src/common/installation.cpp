/*
 * Lays out a program folder from a folder of installation data. Every regular file is copied,
 * except user files that already exist, which are kept. The folder and the COM servers are then
 * recorded in a registry file, and a desktop entry with its icon is written when an executable is
 * named. For a system-wide installation found around the running program, Prepare_User_Folder
 * gives each user a folder under the user data home and refreshes it when the factory's version
 * line differs. It marks that folder with the factory folder it was made from and leaves folders
 * made from elsewhere alone.
 */
#include "common/installation.h"

#include "platform/com/registration.h"
#include "platform/file_ops.h"
#include "platform/registry.h"
#include "platform/user_dirs.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace vx {

bool Is_User_File(const std::string& relativePath)
{
    // The backup test comes first because those paths also start with "Data/"; backup files are
    // therefore always overwritten by the installation.
    if (relativePath.starts_with("Data/backup/"))
        return false;
    return relativePath.starts_with("Data/") || relativePath.starts_with("Configurations/");
}

namespace {

bool hasControlCharacter(std::string_view text)
{
    // Bytes below 0x20 and DEL make Desktop_Entry_Text refuse the path.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    return false;
}

// A value of a desktop entry: a backslash is written as two.
std::string escapeValue(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// One argument of an Exec line: quoted when it holds a character that the
// desktop entry rules reserve, with ", `, $ and \ escaped inside the quotes;
// % is doubled so that it is not taken for a field code.
std::string execArgument(std::string_view path)
{
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    // Quoting happens only when needed; "/opt/vx/run" goes through unquoted.
    const bool quote = path.find_first_of(reserved) != std::string_view::npos;
    std::string arg;
    if (quote)
        arg += '"';
    for (const char c : path) {
        // For "/a b$" the argument becomes "/a b\$" inside quotes; "50%" becomes "50%%" whether
        // quoted or not.
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            arg += '\\';
        if (c == '%')
            arg += '%';
        arg += c;
    }
    if (quote)
        arg += '"';
    // escapeValue runs last, so each backslash added for quoting appears doubled in the entry
    // file.
    return escapeValue(arg);
}

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value)
{
    // The search resumes after the inserted value, so a value that itself holds the placeholder is
    // not replaced again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

bool writeFileMakingFolders(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return !ec && files::writeAtomically(path, bytes);
}

// Writes the desktop entry and the icon; an empty text when all went well.
std::string installDesktopEntry(const std::string& stageDir, const std::string& executable, InstallResult& result)
{
    // Both files are read before anything is written, so missing data leaves no half-written
    // entry.
    std::string entryTemplate, icon;
    if (!files::readWhole(stageDir + "/" + kDesktopTemplate, entryTemplate) ||
        !files::readWhole(stageDir + "/" + kDesktopIcon, icon))
        return "The installation data lack the desktop entry or the icon.";
    const std::optional<std::string> entry = Desktop_Entry_Text(entryTemplate, executable);
    if (!entry)
        return "The program path " + executable + " cannot be named in a desktop entry.";
    const std::string entryPath = Desktop_Entry_Path();
    if (!writeFileMakingFolders(entryPath, *entry))
        return "Cannot write " + entryPath;
    const std::string iconPath = Desktop_Icon_Path();
    if (!writeFileMakingFolders(iconPath, icon))
        return "Cannot write " + iconPath;
    // The paths are recorded only after both writes succeeded.
    result.desktopEntry = entryPath;
    result.icon = iconPath;
    return {};
}

}  // namespace

std::string Desktop_Entry_Path() { return userDataHome() + "/applications/verbatrix.desktop"; }

std::string Desktop_Icon_Path() { return userDataHome() + "/icons/hicolor/scalable/apps/verbatrix.svg"; }

std::optional<std::string> Desktop_Entry_Text(const std::string& entryTemplate, const std::string& executable)
{
    if (executable.empty() || hasControlCharacter(executable))
        return std::nullopt;
    std::string entry = entryTemplate;
    replaceAll(entry, "@VERBATRIX_EXEC@", execArgument(executable));
    replaceAll(entry, "@VERBATRIX_TRYEXEC@", escapeValue(executable));
    return entry;
}

std::string Component_In_Program_Folder(const std::string& programFolder)
{
    return programFolder + "/lib/libprjdll.so";
}

std::string Writer_Backend_Beside(const std::string& component)
{
    return (fs::path(component).parent_path() / "libvxwriter.so").string();
}

bool Register_Writer_Backend(RegistryFile& registry, const std::string& backend)
{
    const std::string classKey = std::string("CLSID\\") + com::kWriterClsid;
    const std::optional<std::string> registered = registry.value(classKey, "InprocServer32");
    // Returns true only when it changed the registry: it registers an existing backend whose class
    // path or ProgID link differs, and it removes the registration of a missing backend only when
    // the registration names that same path; a registration naming another path is left.
    if (files::exists(backend)) {
        if (registered == backend && registry.value(com::kWriterProgId, "CLSID") == com::kWriterClsid)
            return false;
        com::Register_Server(registry, com::kWriterProgId, com::kWriterClsid, backend);
        return true;
    }
    if (registered != backend)
        return false;
    registry.removeKey(com::kWriterProgId);
    registry.removeKey(classKey);
    return true;
}

InstallResult Install_Program_Folder(const std::string& stageDir, const std::string& programFolder,
                                     const std::string& registryPath, const std::string& executablePath,
                                     const std::string& componentPath)
{
    InstallResult result;
    std::error_code ec;
    if (!fs::is_directory(stageDir, ec)) {
        result.error = "The installation data folder " + stageDir + " does not exist.";
        return result;
    }
    fs::create_directories(programFolder, ec);
    if (ec) {
        result.error = "Cannot create the program folder " + programFolder + ": " + ec.message();
        return result;
    }
    // The loop ends at the first error left in ec, and the check after it reports that error.
    for (auto it = fs::recursive_directory_iterator(stageDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        const std::string relative = fs::relative(it->path(), stageDir).generic_string();
        const std::string target = programFolder + "/" + relative;
        // A user file is kept only when the target already exists; a missing one is still copied
        // from the installation data.
        if (Is_User_File(relative) && files::exists(target)) {
            ++result.userFilesKept;
            continue;
        }
        fs::create_directories(fs::path(target).parent_path(), ec);
        if (ec || !files::copyAtomically(it->path().string(), target)) {
            result.error = "Cannot write " + target;
            return result;
        }
        // Shared libraries get execute permission added for owner, group and others.
        if (it->path().extension() == ".so")
            fs::permissions(target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add, ec);
        ++result.filesWritten;
    }
    if (ec) {
        result.error = "Cannot read the installation data: " + ec.message();
        return result;
    }

    RegistryFile registry(registryPath);
    // The registry is loaded first, so keys this routine does not touch are saved unchanged.
    registry.load();
    registry.setValue(kProgramFolderKey, kProgramFolderValue, programFolder);
    // The component inside the program folder is preferred; without it the given path is used, and
    // with neither, no server is registered and the installation still succeeds.
    std::string component = Component_In_Program_Folder(programFolder);
    if (!files::exists(component))
        component = componentPath;
    if (!component.empty() && files::exists(component)) {
        com::Register_Server(registry, com::kDocumentProgId, com::kDocumentClsid, component);
        Register_Writer_Backend(registry, Writer_Backend_Beside(component));
    }
    // A failed save stops before the desktop entry is written.
    if (!registry.save()) {
        result.error = "Cannot write the registry file " + registryPath;
        return result;
    }
    // An empty executable path skips the desktop entry; Prepare_User_Folder relies on this.
    if (!executablePath.empty()) {
        result.error = installDesktopEntry(stageDir, executablePath, result);
        if (!result.error.empty())
            return result;
    }
    result.ok = true;
    return result;
}

namespace {

// Names the factory data a program folder was laid out from, so that a newer
// version of a system-wide installation refreshes its users' folders.
constexpr const char* kInstalledFromFile = "installed_from.txt";
constexpr const char* kVersionFile = "version.txt";

std::string firstLine(const std::string& path)
{
    std::string text;
    if (!files::readWhole(path, text))
        return {};
    return text.substr(0, text.find('\n'));
}

}  // namespace

std::string Running_Program_Dir()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty folder, which System_Installation_Around turns down.
    return ec ? std::string() : self.parent_path().string();
}

std::optional<SystemInstallation> System_Installation_Around(const std::string& programDir)
{
    if (programDir.empty())
        return std::nullopt;
    // For a program folder "/usr/bin" the prefix is "/usr", giving "/usr/share/verbatrix" and
    // "/usr/lib/verbatrix/libprjdll.so"; the folder must be named bin and both the component and
    // whereis.dat must be regular files.
    const fs::path prefix = fs::path(programDir).parent_path();
    SystemInstallation system{(prefix / "share/verbatrix").string(), (prefix / "lib/verbatrix/libprjdll.so").string()};
    std::error_code ec;
    if (fs::path(programDir).filename() != "bin" || !fs::is_regular_file(system.component, ec) ||
        !fs::is_regular_file(fs::path(system.factoryDir) / "Configurations/whereis.dat", ec))
        return std::nullopt;
    return system;
}

InstallResult Prepare_User_Folder(const std::string& programDir, const std::string& registryPath)
{
    InstallResult result;
    // Starting from ok, a program that is not a system installation needs no user folder and
    // reports success.
    result.ok = true;
    const std::optional<SystemInstallation> system = System_Installation_Around(programDir);
    if (!system)
        return result;
    RegistryFile registry(registryPath);
    registry.load();
    std::string folder = registry.value(kProgramFolderKey, kProgramFolderValue).value_or("");
    if (!folder.empty()) {
        // firstLine gives an empty line for an unreadable file, so a folder without the marker is
        // never ours, while two missing version files compare as current.
        const bool ours = firstLine(folder + "/" + kInstalledFromFile) == system->factoryDir;
        const bool current =
            firstLine(folder + "/" + kVersionFile) == firstLine(system->factoryDir + "/" + kVersionFile);
        // A registered folder made from other installation data is never touched.
        if (!ours)
            return result;
        if (current) {
            // The Writer backend comes in a package of its own, installed or
            // removed without a new version of the programs: its registration
            // follows the file. Failing to write it is no reason to stop the
            // program, whose own files are all there; Writer is then not offered.
            if (Register_Writer_Backend(registry, Writer_Backend_Beside(system->component)))
                registry.save();
            return result;
        }
    } else {
        // Without a registered folder a new one goes to "verbatrix" under the user data home.
        folder = userDataHome() + "/verbatrix";
    }
    // The package's own desktop entry serves every user: none is written here.
    result = Install_Program_Folder(system->factoryDir, folder, registryPath, {}, system->component);
    // The marker is written only after a successful layout, and failing to write it turns the
    // result into a failure.
    if (result.ok && !files::writeAtomically(folder + "/" + kInstalledFromFile, system->factoryDir + "\n")) {
        result.ok = false;
        result.error = "Cannot write " + folder + "/" + kInstalledFromFile;
    }
    return result;
}

}  // namespace vx
