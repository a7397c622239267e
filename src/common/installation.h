#pragma once
// Lays out a program folder from the staged installation data and writes the
// registry file. Files under Data/ and Configurations/ belong to the user once
// they exist and are never overwritten; program files (panel texts, help
// topics, the factory lexicon under Data/backup/, samples, the component) are
// refreshed on every install.
#include <string>

namespace vx {

struct InstallResult {
    bool ok = false;
    std::string error;
    int filesWritten = 0;
    int userFilesKept = 0;
};

// Whether a file at this path relative to the program folder belongs to the user.
bool Is_User_File(const std::string& relativePath);

InstallResult Install_Program_Folder(const std::string& stageDir, const std::string& programFolder,
                                     const std::string& registryPath);

}  // namespace vx
