#include "zip_package.h"

#include <memory>
#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace vx::prjdll {

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Opens the archive held in `archive`; `source` receives the buffer source
// (kept alive past zip_close when `keep` is set).
ZipHandle openArchive(const std::string& archive, int flags, bool keep, zip_source_t** source, std::string& why)
{
    zip_error_t error;
    zip_error_init(&error);
    // A container opened for writing gets a copy that libzip owns: the written
    // container may share (and later free) the buffer's first bytes, which
    // must then not belong to the caller's string.
    void* copy = nullptr;
    if (keep && !archive.empty()) {
        copy = std::malloc(archive.size());
        if (copy)
            std::memcpy(copy, archive.data(), archive.size());
    }
    zip_source_t* src = copy ? zip_source_buffer_create(copy, archive.size(), 1, &error)
                             : zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!src && copy)
        std::free(copy);
    if (!src) {
        why = "is not a zip archive";
        zip_error_fini(&error);
        return nullptr;
    }
    if (keep)
        zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, flags, &error);
    if (!z) {
        const int code = zip_error_code_zip(&error);
        why = code == ZIP_ER_NOZIP ? "is not a zip archive"
                                   : std::string("is a damaged archive (") + zip_error_strerror(&error) + ")";
        zip_source_free(src);
        if (keep)
            zip_source_free(src);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    if (source)
        *source = src;
    return ZipHandle(z);
}

std::string inflateLimit(std::uint64_t limit)
{
    return "is too large: its parts would inflate beyond " + std::to_string(limit >> 20) + " MB";
}

}  // namespace

bool Read_Zip_Entry(const std::string& archive, const char* name, std::uint64_t limit, std::string& content,
                    std::string& why)
{
    ZipHandle zip = openArchive(archive, ZIP_RDONLY | ZIP_CHECKCONS, false, nullptr, why);
    if (!zip)
        return false;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            why = "is a damaged archive (an entry cannot be read)";
            return false;
        }
        declared += st.size;
        if (declared > limit) {
            why = inflateLimit(limit);
            return false;
        }
    }
    const zip_int64_t index = zip_name_locate(zip.get(), name, 0);
    if (index < 0) {
        why = std::string("has no document part ") + name;
        return false;
    }
    zip_stat_t st;
    zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &st);
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
        why = "is encrypted";
        return false;
    }
    if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(static_cast<zip_int32_t>(st.comp_method), 0)) {
        why = "is compressed in an unknown way";
        return false;
    }
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file) {
        why = std::string("is a damaged archive (") + name + ": " + zip_strerror(zip.get()) + ")";
        return false;
    }
    content.clear();
    content.reserve(static_cast<std::size_t>(st.size));
    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            why = std::string("is a damaged archive (") + name + ": " + zip_file_strerror(file.get()) + ")";
            return false;
        }
        if (n == 0)
            break;
        if (content.size() + static_cast<std::uint64_t>(n) > limit) {
            why = inflateLimit(limit);
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

bool Replace_Zip_Entry(const std::string& archive, const char* name, const std::string& content, std::string& out,
                       std::string& why)
{
    zip_source_t* source = nullptr;
    ZipHandle zip = openArchive(archive, 0, true, &source, why);
    if (!zip)
        return false;
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keeper(source, &zip_source_free);
    const zip_int64_t index = zip_name_locate(zip.get(), name, 0);
    zip_stat_t st;
    if (index < 0 || zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0) {
        why = std::string("the zip container has no ") + name;
        return false;
    }
    zip_source_t* data = zip_source_buffer(zip.get(), content.data(), content.size(), 0);
    if (!data || zip_file_replace(zip.get(), static_cast<zip_uint64_t>(index), data, 0) != 0) {
        if (data)
            zip_source_free(data);
        why = std::string("cannot replace ") + name + ": " + zip_strerror(zip.get());
        return false;
    }
    const zip_int32_t method = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), method, 0);
    if (zip_close(zip.get()) != 0) {
        why = std::string("cannot write the zip container: ") + zip_strerror(zip.get());
        return false;
    }
    zip.release();  // closed

    zip_stat_t written;
    zip_stat_init(&written);
    if (zip_source_open(source) != 0)
        return why = "cannot read the written zip container", false;
    if (zip_source_stat(source, &written) != 0 || !(written.valid & ZIP_STAT_SIZE)) {
        zip_source_close(source);
        return why = "cannot read the written zip container", false;
    }
    out.resize(static_cast<std::size_t>(written.size));
    std::size_t got = 0;
    while (got < out.size()) {
        const zip_int64_t n = zip_source_read(source, out.data() + got, out.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    zip_source_close(source);
    if (got != out.size())
        return why = "cannot read the written zip container", false;
    return true;
}

}  // namespace vx::prjdll
