#pragma once
// A user's own installation beside the program folder: the programs in its
// bin/, links to them in the user's folder of programs (~/.local/bin), the man
// pages in the user's manual folder, and the way back out again.
#include "common/installation.h"

#include <string>
#include <vector>

namespace vx {

// The programs a user installation carries and links.
inline constexpr const char* kProgramNames[] = {"verbatrix", "verbatrix-cli", "verbatrix-install"};

struct UserInstallRequest {
    std::string stageDir;       // the staged installation data
    std::string programFolder;  // where it is laid out
    std::string registryPath;
    std::string programsDir;    // where the built programs are; empty: no programs are installed
    std::string linkDir;        // where the programs are linked; empty: no links
    std::string manDir;         // the manual folder (with man1/); empty: no man pages
    std::string component;      // registered when the program folder holds no component
    bool desktopEntry = true;
    std::string executable;     // the program the desktop entry starts; empty: the installed verbatrix
};

struct UserInstallResult {
    InstallResult folder;
    std::vector<std::string> links;     // links made
    std::vector<std::string> warnings;  // what was left alone, and why
    bool linkDirOnPath = false;
};

// $HOME/.local/bin and $XDG_DATA_HOME/man.
std::string User_Program_Links_Dir();
std::string User_Manual_Dir();

// Whether a folder is named in a PATH text (compared as canonical paths).
bool Folder_On_Path(const std::string& folder, const std::string& pathVariable);

UserInstallResult Install_For_User(const UserInstallRequest& request);

struct UninstallResult {
    bool ok = false;
    std::string error;
    std::vector<std::string> removed;  // what was taken away
    bool purged = false;
};

// Removes the program files of the program folder (everything but the user's
// Data/ and Configurations/ files), the links and man pages that lead to it,
// the desktop entry and icon, and the component registration. purge: the
// whole program folder and the registry file go as well.
UninstallResult Uninstall_For_User(const std::string& programFolder, const std::string& registryPath,
                                   const std::string& linkDir, const std::string& manDir, bool purge);

}  // namespace vx
