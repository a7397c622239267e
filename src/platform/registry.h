#pragma once
// The per-user registry file: keys holding named string values, kept as an
// INI-style text file. Only the installer writes it; the program reads it.
//
//   [Software\Verbatrix\ProgPath]
//   ProgPath=/home/ann/.local/share/verbatrix
#include <map>
#include <optional>
#include <string>

namespace vx {

class RegistryFile {
public:
    explicit RegistryFile(std::string path = defaultPath());

    // $XDG_CONFIG_HOME/verbatrix/registry.ini
    static std::string defaultPath();

    // False when the file is missing or cannot be read; the keys are then empty.
    bool load();
    bool save() const;

    bool hasKey(const std::string& key) const;
    std::optional<std::string> value(const std::string& key, const std::string& name) const;
    void setValue(const std::string& key, const std::string& name, const std::string& value);
    void removeKey(const std::string& key);

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<std::string, std::map<std::string, std::string>> keys_;
};

// Registry key and value that name the program folder.
inline constexpr const char* kProgramFolderKey = "Software\\Verbatrix\\ProgPath";
inline constexpr const char* kProgramFolderValue = "ProgPath";

}  // namespace vx
