/*
 * Turns scan's arguments into ScanInput entries in argument order. Each entry holds either a path
 * for the document component or an error for the caller to print. Folders are expanded in sorted
 * order, and standard input is saved to a file. Files of other extensions are reached through a
 * symbolic link whose name carries the --as type. These files and links live in one temporary
 * folder, made on first need and removed as a whole tree when ScanInputs is destroyed.
 */
#include "cli/cli_inputs.h"

#include "cli/cli_session.h"
#include "platform/file_ops.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vx::cli {
namespace {

std::string lowerExtension(const fs::path& path)
{
    // The extension keeps its dot and is lowered byte by byte, so "Notes.TXT" gives ".txt".
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

bool hidden(const fs::path& path) { return path.filename().string().starts_with("."); }

}  // namespace

bool Supported_Document(const std::string& path)
{
    const std::string ext = lowerExtension(path);
    return ext == ".txt" || ext == ".md" || ext == ".docx" || ext == ".odt";
}

ScanInputs::ScanInputs(const std::vector<std::string>& arguments, const std::string& as) : as_(as)
{
    for (const std::string& argument : arguments)
        add(argument);
}

ScanInputs::~ScanInputs()
{
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove_all(temp_, ec);
    }
}

void ScanInputs::add(const std::string& argument)
{
    if (argument == "-") {
        addStandardInput();
        return;
    }
    std::error_code ec;
    // A status that cannot be read counts as a missing file, because exists is false for it.
    const fs::file_status status = fs::status(argument, ec);
    if (!fs::exists(status)) {
        inputs_.push_back({argument, {}, argument + ": the file does not exist."});
    } else if (fs::is_directory(status)) {
        addFolder(argument);
    } else if (Supported_Document(argument)) {
        inputs_.push_back({argument, argument, {}});
    } else if (!as_.empty()) {
        inputs_.push_back({argument, typed(fs::absolute(argument, ec).string(), fs::path(argument).filename()), {}});
    } else {
        inputs_.push_back({argument, {},
                           argument + " is not a .txt, .md, .docx or .odt document; to check it as text, "
                                      "name its type with --as txt or --as md."});
    }
}

// Every supported document under the folder, in sorted order, folders walked
// where they stand among the files; hidden files and folders are skipped.
void ScanInputs::addFolder(const std::string& folder)
{
    std::error_code ec;
    std::vector<fs::path> entries;
    // Iteration stops at the first error. The whole folder is then refused, even the entries
    // already read.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!hidden(it->path()))
            entries.push_back(it->path());
    if (ec) {
        inputs_.push_back({folder, {}, "Cannot read the folder " + folder + ": " + ec.message() + "."});
        return;
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        const std::string name = entry.string();
        // Symbolic links to folders are not followed, which keeps a looping link from recursing
        // forever. Links to supported files are still taken, because is_regular_file follows them.
        if (fs::is_directory(entry, ec) && !fs::is_symlink(entry, ec))
            addFolder(name);
        else if (fs::is_regular_file(entry, ec) && Supported_Document(name))
            inputs_.push_back({name, name, {}});
    }
}

void ScanInputs::addStandardInput()
{
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    const std::string path = temporaryFolder() + "/" + std::to_string(named_++) + "/stdin." +
                             (as_.empty() ? std::string("txt") : as_);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec || !files::writeAtomically(path, text))
        throw CliError("Cannot keep standard input in " + path + ".");
    inputs_.push_back({"<stdin>", path, {}});
}

std::string ScanInputs::temporaryFolder()
{
    if (temp_.empty()) {
        std::string pattern = (fs::temp_directory_path() / "verbatrix-cli.XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and makes the folder. The folder is made once and
        // reused for every later name.
        if (!mkdtemp(pattern.data()))
            throw CliError("Cannot make a temporary folder in " + fs::temp_directory_path().string() + ".");
        temp_ = pattern;
    }
    return temp_;
}

// A name with the --as extension that leads to the file, so that the
// component reads it as that type; the file itself is not copied.
std::string ScanInputs::typed(const std::string& path, const std::string& name)
{
    // named_ is shared with standard input, so a file "notes" under --as md becomes
    // temp/1/notes.md after stdin took 0. Two files with the same name never collide.
    const fs::path link = fs::path(temporaryFolder()) / std::to_string(named_++) / (name + "." + as_);
    std::error_code ec;
    fs::create_directories(link.parent_path(), ec);
    if (!ec)
        fs::create_symlink(path, link, ec);
    if (ec)
        throw CliError("Cannot name " + path + " as a ." + as_ + " file in " + temp_ + ".");
    return link.string();
}

}  // namespace vx::cli
