#include "common/installation.h"

#include "platform/com/registration.h"
#include "platform/file_ops.h"
#include "platform/registry.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace vx {

bool Is_User_File(const std::string& relativePath)
{
    if (relativePath.starts_with("Data/backup/"))
        return false;
    return relativePath.starts_with("Data/") || relativePath.starts_with("Configurations/");
}

InstallResult Install_Program_Folder(const std::string& stageDir, const std::string& programFolder,
                                     const std::string& registryPath)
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
    for (auto it = fs::recursive_directory_iterator(stageDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        const std::string relative = fs::relative(it->path(), stageDir).generic_string();
        const std::string target = programFolder + "/" + relative;
        if (Is_User_File(relative) && files::exists(target)) {
            ++result.userFilesKept;
            continue;
        }
        fs::create_directories(fs::path(target).parent_path(), ec);
        if (ec || !files::copyAtomically(it->path().string(), target)) {
            result.error = "Cannot write " + target;
            return result;
        }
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
    registry.load();
    registry.setValue(kProgramFolderKey, kProgramFolderValue, programFolder);
    const std::string component = programFolder + "/lib/libprjdll.so";
    if (files::exists(component))
        com::Register_Server(registry, com::kDocumentProgId, com::kDocumentClsid, component);
    if (!registry.save()) {
        result.error = "Cannot write the registry file " + registryPath;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace vx
