/*
 * Keeps the per-user registry file as an in-memory map of keys to name/value maps. load parses the
 * whole file and replaces any keys held before. The setters change only memory. save writes every
 * key back in sorted order through an atomic file write.
 */
#include "platform/registry.h"

#include "platform/file_ops.h"
#include "platform/user_dirs.h"

#include <filesystem>
#include <sstream>

namespace vx {
namespace {

std::string trimLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

}  // namespace

RegistryFile::RegistryFile(std::string path) : path_(std::move(path)) {}

std::string RegistryFile::defaultPath() { return userConfigHome() + "/verbatrix/registry.ini"; }

bool RegistryFile::load()
{
    keys_.clear();
    std::string text;
    if (!files::readWhole(path_, text))
        return false;
    std::istringstream in(text);
    std::string line;
    std::string current;
    bool inKey = false;
    while (std::getline(in, line)) {
        line = trimLineEnd(line);
        // Blank lines and lines starting with ';' or '#' are skipped as comments.
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            // Touching the entry makes an empty section exist as a key, so hasKey finds it.
            keys_[current];
            inKey = true;
            continue;
        }
        const auto eq = line.find('=');
        // Pairs before the first section header are dropped, as are lines without '='. Name and
        // value split at the first '=', so "a=b=c" gives the name "a" and the value "b=c".
        if (!inKey || eq == std::string::npos)
            continue;
        keys_[current][line.substr(0, eq)] = line.substr(eq + 1);
    }
    return true;
}

bool RegistryFile::save() const
{
    std::ostringstream out;
    for (const auto& [key, values] : keys_) {
        out << '[' << key << "]\n";
        for (const auto& [name, value] : values)
            out << name << '=' << value << '\n';
        out << '\n';
    }
    std::error_code ec;
    // A failure to make the folder is ignored here; writeAtomically then fails when it opens its
    // temporary file.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    return files::writeAtomically(path_, out.str());
}

bool RegistryFile::hasKey(const std::string& key) const { return keys_.count(key) != 0; }

std::optional<std::string> RegistryFile::value(const std::string& key, const std::string& name) const
{
    const auto k = keys_.find(key);
    if (k == keys_.end())
        return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end())
        return std::nullopt;
    return v->second;
}

void RegistryFile::setValue(const std::string& key, const std::string& name, const std::string& value)
{
    keys_[key][name] = value;
}

void RegistryFile::removeKey(const std::string& key) { keys_.erase(key); }

}  // namespace vx
