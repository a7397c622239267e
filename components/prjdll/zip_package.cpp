/*
 * Streams one entry out of an in-memory zip archive, and rebuilds an archive with one entry's byte
 * ranges replaced. Every function opens the archive through openArchive from the caller's string,
 * which must stay unchanged while any handle or source made from it is in use. Reading inflates
 * the entry in 64 KiB pieces and checks it against a size limit, both before and during the
 * reading. Editing hands libzip an EditedEntry source that reopens the original entry and splices
 * in the edits while libzip compresses the new entry during zip_close. The finished archive is
 * then copied out of the buffer source that zip_close wrote into.
 */
#include "zip_package.h"

#include <algorithm>
#include <memory>
#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace vx::prjdll {

namespace {

// zip_discard frees the handle and writes nothing, so any unwritten changes are dropped.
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
    // With freep set to 1, libzip frees the copy together with the source; without a copy, the
    // source only points into the caller's string.
    zip_source_t* src = copy ? zip_source_buffer_create(copy, archive.size(), 1, &error)
                             : zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    // A failed source creation leaves the copy owned by nobody, so it is freed here.
    if (!src && copy)
        std::free(copy);
    if (!src) {
        why = "is not a zip archive";
        zip_error_fini(&error);
        return nullptr;
    }
    // The extra reference keeps the source alive after zip_close or zip_discard, so the written
    // archive can be read back from it.
    if (keep)
        zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, flags, &error);
    if (!z) {
        const int code = zip_error_code_zip(&error);
        why = code == ZIP_ER_NOZIP ? "is not a zip archive"
                                   : std::string("is a damaged archive (") + zip_error_strerror(&error) + ")";
        // The source was not taken by a failed open, so it is freed here; with keep set, the
        // second free drops the reference added by zip_source_keep.
        zip_source_free(src);
        if (keep)
            zip_source_free(src);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    // `source` is set only on success, so a caller sees no half-opened source.
    if (source)
        *source = src;
    return ZipHandle(z);
}

std::string inflateLimit(std::uint64_t limit)
{
    // The limit is shown in whole mebibytes, rounded down: a limit of 268435456 gives "256 MB".
    return "is too large: its parts would inflate beyond " + std::to_string(limit >> 20) + " MB";
}

}  // namespace

bool Stream_Zip_Entry(const std::string& archive, const char* name, std::uint64_t limit,
                      const std::function<bool(std::string_view)>& take, std::string& why,
                      const std::function<void(std::uint64_t)>& sized)
{
    // ZIP_CHECKCONS makes libzip check the archive's directories against each other before any
    // entry is read.
    ZipHandle zip = openArchive(archive, ZIP_RDONLY | ZIP_CHECKCONS, false, nullptr, why);
    if (!zip)
        return false;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    std::uint64_t declared = 0;
    // Adds up every entry's declared size before anything is inflated: with a 100 MB limit, three
    // 40 MB entries fail at the third.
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
    // Encryption and compression method count only when libzip marks them valid; an unmarked field
    // lets the entry through.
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
    // `sized` is called once, before the first piece.
    if (sized && (st.valid & ZIP_STAT_SIZE))
        sized(st.size);
    std::uint64_t inflated = 0;
    char buffer[65536];
    // Inflated bytes are counted again because a declared size can understate what the entry
    // really inflates to.
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            why = std::string("is a damaged archive (") + name + ": " + zip_file_strerror(file.get()) + ")";
            return false;
        }
        if (n == 0)
            break;
        inflated += static_cast<std::uint64_t>(n);
        if (inflated > limit) {
            why = inflateLimit(limit);
            return false;
        }
        // A false from `take` returns at once and leaves `why` as it was.
        if (!take(std::string_view(buffer, static_cast<std::size_t>(n))))
            return false;
    }
    return true;
}

bool Read_Zip_Entry(const std::string& archive, const char* name, std::uint64_t limit, std::string& content,
                    std::string& why)
{
    content.clear();
    // Room for the declared size and a replacement's few bytes more, so
    // that a large part is never held at twice its size.
    return Stream_Zip_Entry(archive, name, limit, [&](std::string_view piece) {
        content.append(piece);
        return true;
    }, why, [&](std::uint64_t size) { content.reserve(static_cast<std::size_t>(std::min(size, limit)) + 4096); });
}



bool Read_Zip_Entry_Window(const std::string& archive, const char* name, std::uint64_t limit, std::size_t from,
                           std::size_t to, std::string& window, std::string& why)
{
    window.clear();
    std::size_t at = 0;
    // `at` is the entry offset at which the current piece starts.
    return Stream_Zip_Entry(archive, name, limit, [&](std::string_view piece) {
        // The window is clipped to this piece: with from 100, to 200 and a first piece of 65536
        // bytes, bytes 100 to 199 are appended and `at` becomes 65536.
        const std::size_t begin = std::max(at, from), end = std::min(at + piece.size(), to);
        if (begin < end)
            window.append(piece.substr(begin - at, end - begin));
        at += piece.size();
        // Stopping early makes Stream_Zip_Entry return false; the `at >= to` test turns that stop
        // into success, while a real failure before `to` stays false.
        return at < to;  // nothing after the window is needed
    }, why) || at >= to;
}

namespace {

// The entry's content with the edits applied, read by libzip as it
// compresses the new entry: the original entry is inflated piece by piece.
class EditedEntry {
public:
    // Only references to the archive, name and edits are kept, so all three must outlive every
    // libzip read of this source.
    EditedEntry(const std::string& archive, const char* name, const std::vector<EntryEdit>& edits, std::uint64_t size)
        : archive_(archive), name_(name), edits_(edits), size_(size) {}

    // The libzip source callback: `state` is the EditedEntry, and each command is passed to the
    // matching member.
    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<EditedEntry*>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return self->open() ? 0 : -1;
        case ZIP_SOURCE_READ:
            return self->read(static_cast<char*>(data), length);
        case ZIP_SOURCE_CLOSE:
            self->close();
            return 0;
        // Reports the edited size, so libzip knows the new entry's length before reading it.
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = self->size_;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        // Copies the last error set by open or read into libzip's buffer.
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error_, data, length);
        // When libzip frees the source, the reading archive is closed; the EditedEntry object
        // itself stays with its owner.
        case ZIP_SOURCE_FREE:
            self->close();
            return 0;
        // Lists the commands above; the default case answers any other with ZIP_ER_OPNOTSUPP.
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&self->error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    ~EditedEntry() { close(); }

private:
    // Every open reopens the archive and the entry from the start and resets the edit cursor, so
    // libzip may read the source more than once.
    bool open()
    {
        close();
        zip_error_init(&error_);
        std::string why;
        zip_ = openArchive(archive_, ZIP_RDONLY, false, nullptr, why);
        file_ = zip_ ? zip_fopen(zip_.get(), name_, 0) : nullptr;
        if (!file_) {
            zip_error_set(&error_, ZIP_ER_READ, 0);
            return false;
        }
        at_ = 0;
        edit_ = 0;
        written_ = 0;
        return true;
    }

    void close()
    {
        if (file_)
            zip_fclose(file_);
        file_ = nullptr;
        zip_.reset();
    }

    // Original bytes up to `until`, into out (or dropped when out is null).
    zip_int64_t original(char* out, std::uint64_t count)
    {
        // When bytes are only being skipped, they are inflated into this sink 16 KiB at a time.
        char sink[16384];
        std::uint64_t done = 0;
        while (done < count) {
            const std::uint64_t want = out ? count - done : std::min<std::uint64_t>(count - done, sizeof sink);
            const zip_int64_t n = zip_fread(file_, out ? out + done : sink, want);
            // An entry that ends before `count` bytes have been read counts as a read error.
            if (n <= 0) {
                zip_error_set(&error_, ZIP_ER_READ, 0);
                return -1;
            }
            done += static_cast<std::uint64_t>(n);
            at_ += static_cast<std::uint64_t>(n);
        }
        return static_cast<zip_int64_t>(done);
    }

    // Fills `out` with original bytes up to the next edit, then with that edit's text. Example:
    // one edit [10,13)→"abcd" and 8-byte reads: the first call gives bytes 0–7; the second gives
    // bytes 8–9, then "abcd", skips bytes 10–12 and gives bytes 13–14.
    zip_int64_t read(char* out, zip_uint64_t length)
    {
        zip_uint64_t done = 0;
        while (done < length) {
            // An edit starts only when `at_` lands exactly on its begin, so edits must be
            // ascending and must not overlap.
            if (edit_ < edits_.size() && at_ == edits_[edit_].begin) {
                const EntryEdit& e = edits_[edit_];
                const std::size_t n = std::min<std::size_t>(e.text.size() - written_, length - done);
                std::memcpy(out + done, e.text.data() + written_, n);
                done += n;
                written_ += n;
                // The buffer is full in the middle of an edit; `written_` carries the rest to the
                // next call.
                if (written_ < e.text.size())
                    break;
                // The replaced original bytes are inflated and dropped, which moves `at_` to the
                // edit's end.
                if (original(nullptr, e.end - e.begin) < 0)
                    return -1;
                ++edit_;
                written_ = 0;
                continue;
            }
            // Reading stops at the next edit's begin, so the edit check above always sees that
            // exact offset.
            std::uint64_t room = length - done;
            if (edit_ < edits_.size())
                room = std::min<std::uint64_t>(room, edits_[edit_].begin - at_);
            const zip_int64_t n = zip_fread(file_, out + done, room);
            if (n < 0) {
                zip_error_set(&error_, ZIP_ER_READ, 0);
                return -1;
            }
            // The end of the original entry ends the read, and a short count is returned.
            if (n == 0)
                break;
            done += static_cast<zip_uint64_t>(n);
            at_ += static_cast<std::uint64_t>(n);
        }
        return static_cast<zip_int64_t>(done);
    }

    const std::string& archive_;
    const char* name_;
    const std::vector<EntryEdit>& edits_;
    std::uint64_t size_;
    ZipHandle zip_;
    zip_file_t* file_ = nullptr;
    std::uint64_t at_ = 0;   // offset in the original entry
    std::size_t edit_ = 0;   // the next edit
    std::size_t written_ = 0;  // of the next edit's text
    zip_error_t error_{};
};

}  // namespace

bool Edit_Zip_Entry(const std::string& archive, const char* name, const std::vector<EntryEdit>& edits, std::string& out,
                    std::string& why)
{
    std::uint64_t originalSize = 0;
    {
        ZipHandle reading = openArchive(archive, ZIP_RDONLY, false, nullptr, why);
        zip_stat_t st;
        if (!reading || zip_stat(reading.get(), name, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            why = std::string("the zip container has no ") + name;
            return false;
        }
        originalSize = st.size;
    }
    std::int64_t size = static_cast<std::int64_t>(originalSize);
    // Example: an entry of 1000 bytes with edit [10,13)→"abcd" gives 1000 + 4 − 3 = 1001; the
    // signed total lets edits shrink the entry.
    for (const EntryEdit& e : edits) {
        if (e.end < e.begin || e.end > originalSize) {
            why = "an edit lies outside the entry";
            return false;
        }
        size += static_cast<std::int64_t>(e.text.size()) - static_cast<std::int64_t>(e.end - e.begin);
    }
    // libzip reads `content` only during zip_close below, so it must live until then.
    EditedEntry content(archive, name, edits, static_cast<std::uint64_t>(size));

    zip_source_t* source = nullptr;
    // keep is set so the buffer source survives zip_close and then holds the written archive.
    ZipHandle zip = openArchive(archive, 0, true, &source, why);
    if (!zip)
        return false;
    // `keeper` frees the kept source on every return path, including success.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keeper(source, &zip_source_free);
    const zip_int64_t index = zip_name_locate(zip.get(), name, 0);
    zip_stat_t st;
    if (index < 0 || zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0) {
        why = std::string("the zip container has no ") + name;
        return false;
    }
    // A deflated part is written anew at the fastest level (libzip would
    // keep its best, ten times slower, for a part replaced in place): a
    // change of a large document is saved in a fraction of the time, the
    // part a little larger. It then stands last in the archive.
    const bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    zip_source_t* data = zip_source_function(zip.get(), &EditedEntry::callback, &content);
    zip_int64_t entry = -1;
    if (data) {
        // A stored entry is replaced in place; a deflated one is deleted and added again, so it
        // stands last.
        if (stored)
            entry = zip_file_replace(zip.get(), static_cast<zip_uint64_t>(index), data, 0) == 0 ? index : -1;
        else if (zip_delete(zip.get(), static_cast<zip_uint64_t>(index)) == 0)
            entry = zip_file_add(zip.get(), name, data, ZIP_FL_ENC_UTF_8);
    }
    if (entry < 0) {
        // libzip takes the source function only when the replace or add succeeds; otherwise it is
        // freed here.
        if (data)
            zip_source_free(data);
        why = std::string("cannot replace ") + name + ": " + zip_strerror(zip.get());
        return false;
    }
    // Stored entries keep level 0; deflated ones are written at level 1, the fastest.
    zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(entry), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 1);
    if (zip_close(zip.get()) != 0) {
        why = std::string("cannot write the zip container: ") + zip_strerror(zip.get());
        return false;
    }
    // A successful zip_close frees the handle, so the unique_ptr must not discard it again.
    zip.release();  // closed

    zip_stat_t written;
    zip_stat_init(&written);
    // The kept source now holds the written archive; its size comes from stat, and it is copied
    // into `out`.
    if (zip_source_open(source) != 0)
        return why = "cannot read the written zip container", false;
    if (zip_source_stat(source, &written) != 0 || !(written.valid & ZIP_STAT_SIZE)) {
        zip_source_close(source);
        return why = "cannot read the written zip container", false;
    }
    out.resize(static_cast<std::size_t>(written.size));
    std::size_t got = 0;
    // Any short read leaves got below the size and is reported as a failure after the source is
    // closed.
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
