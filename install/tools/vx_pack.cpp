// Build-time tool: packs a folder of readable XML parts into a .docx or .odt
// file. Entries go in name order, except "mimetype", which OpenDocument wants
// first and uncompressed; every entry gets the same fixed time, so the same
// sources always give the same file.
//
//   vx_pack SOURCE_FOLDER OUTPUT_FILE
#include "tool_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <zip.h>

namespace fs = std::filesystem;

namespace {

using vx::tools::fail;
using vx::tools::readBytes;

}  // namespace

int main(int argc, char* argv[])
{
    vx::tools::toolName() = "vx_pack";
    if (argc != 3)
        fail("usage: vx_pack SOURCE_FOLDER OUTPUT_FILE");
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(source))
        if (entry.is_regular_file())
            names.push_back(fs::relative(entry.path(), source).generic_string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if ((a == "mimetype") != (b == "mimetype"))
            return a == "mimetype";
        return a < b;
    });
    if (names.empty())
        fail("nothing to pack in " + source.string());

    fs::create_directories(output.parent_path());
    fs::remove(output);
    int error = 0;
    zip_t* zip = zip_open(output.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!zip)
        fail("cannot create " + output.string());
    std::vector<std::string> contents;
    contents.reserve(names.size());
    for (const std::string& name : names) {
        contents.push_back(readBytes(source / name));
        zip_source_t* data = zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
            fail("cannot add " + name + ": " + zip_strerror(zip));
        const auto i = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(zip, i, name == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, i, 1704067200, 0);  // 2024-01-01
    }
    if (zip_close(zip) != 0)
        fail("cannot write " + output.string() + ": " + zip_strerror(zip));
    return 0;
}
