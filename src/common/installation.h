#pragma once
// Lays out a program folder from the staged installation data and writes the
// registry file. Files under Data/ and Configurations/ belong to the user once
// they exist and are never overwritten; program files (panel texts, help
// topics, the factory lexicon under Data/backup/, samples, the component) are
// refreshed on every install.
//
// Given the path of the verbatrix executable, the installer also writes the
// desktop entry and the icon under $XDG_DATA_HOME, so that Verbatrix shows in
// the desktop's menu and in "Open With" for the documents it reads. They are
// program files too and are refreshed on every install.
#include <optional>
#include <string>

namespace vx {

class RegistryFile;

struct InstallResult {
    bool ok = false;
    std::string error;
    int filesWritten = 0;
    int userFilesKept = 0;
    std::string desktopEntry;  // where the desktop entry was written; empty when none was
    std::string icon;          // where the icon was written; empty when none was
};

// Whether a file at this path relative to the program folder belongs to the user.
bool Is_User_File(const std::string& relativePath);

// The staged desktop entry template and icon, relative to the stage folder
// (and so to the program folder).
inline constexpr const char* kDesktopTemplate = "desktop/verbatrix.desktop.in";
inline constexpr const char* kDesktopIcon = "desktop/verbatrix.svg";

// Where the entry and the icon go: $XDG_DATA_HOME/applications/verbatrix.desktop
// and $XDG_DATA_HOME/icons/hicolor/scalable/apps/verbatrix.svg.
std::string Desktop_Entry_Path();
std::string Desktop_Icon_Path();

// The desktop entry made from its template: @VERBATRIX_EXEC@ becomes the
// executable quoted as an Exec argument, @VERBATRIX_TRYEXEC@ the plain path.
// Nothing when the path cannot stand in a desktop entry (a line break or
// another control character in it).
std::optional<std::string> Desktop_Entry_Text(const std::string& entryTemplate, const std::string& executable);

// executablePath empty: no desktop entry or icon is written (tests and
// installs without the program). The component registered is the one in the
// program folder's lib/; without one there, componentPath (a system-wide
// install keeps its component outside the user's folder). The Writer backend
// beside the registered component is registered too, where it is.
InstallResult Install_Program_Folder(const std::string& stageDir, const std::string& programFolder,
                                     const std::string& registryPath, const std::string& executablePath = {},
                                     const std::string& componentPath = {});

// Where the component library lies in a program folder.
std::string Component_In_Program_Folder(const std::string& programFolder);

// The Writer backend lies beside the document component, in the program
// folder's lib/ or in a system-wide installation's lib/verbatrix.
std::string Writer_Backend_Beside(const std::string& component);

// Registers the Writer backend at this path when the file is there, and drops
// a registration of this path when it is gone. Whether the registry changed.
bool Register_Writer_Backend(RegistryFile& registry, const std::string& backend);

// A system-wide installation, recognised by its layout around the folder of
// the running program: <prefix>/bin, the factory data in
// <prefix>/share/verbatrix and the component in <prefix>/lib/verbatrix.
struct SystemInstallation {
    std::string factoryDir;
    std::string component;
};
std::optional<SystemInstallation> System_Installation_Around(const std::string& programDir);

// The folder of the running executable; empty when it cannot be told.
std::string Running_Program_Dir();

// First start of a system-wide installation for this user: when the registry
// file names no program folder yet, lays out $XDG_DATA_HOME/verbatrix from the
// factory data under the installer's rules (the user's files are kept) and
// registers the system's component. A program folder made from the same
// factory data by an older version is refreshed the same way; one of the same
// version has only the system's Writer backend registered or dropped as it
// came or went. Nothing is done for a program that is not part of a
// system-wide installation.
InstallResult Prepare_User_Folder(const std::string& programDir, const std::string& registryPath);

}  // namespace vx
