// A document is untrusted input: broken, encrypted or inflating containers
// are refused with status -103, quickly and without a crash.
#include "component/component_client.h"
#include "component/document_builder.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace vx::test {
namespace {

// A zip entry of `size` blanks, produced while it is compressed, never held whole.
struct Blanks {
    // size is the entry's uncompressed length; done counts the bytes handed out since the last
    // open.
    std::uint64_t size, done = 0;
};

// This libzip source callback serves the entry as blanks on demand, so a huge entry is compressed
// without ever holding a buffer of its size.
zip_int64_t blanks(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* b = static_cast<Blanks*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // done is reset on each open, so a source read more than once starts again from its first
        // byte.
        b->done = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // At most the remaining bytes are handed out; once done reaches size this returns 0, which
        // ends the data.
        const zip_uint64_t n = std::min<zip_uint64_t>(length, b->size - b->done);
        std::memset(data, ' ', n);
        b->done += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = b->size;
        st->valid |= ZIP_STAT_SIZE;
        // This gives libzip the full uncompressed size before any data is read.
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SUPPORTS:
        // Only these commands are announced; every other command falls to default and returns 0.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return 0;
    }
}

// A .docx whose main part is a paragraph followed by `blankCount` blanks.
std::string bombDocx(std::uint64_t blankCount)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is built in an empty memory buffer. zip_source_keep adds a reference so the
    // buffer outlives zip_close, and its bytes can then be read back.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    Blanks state{blankCount};
    zip_source_t* data = zip_source_function(zip, &blanks, &state);
    const zip_int64_t index = zip_file_add(zip, "word/document.xml", data, 0);
    // Deflate at level 1 keeps the build fast, and blanks compress so well that the 300 MiB entry
    // ends up in a small file.
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    // zip_close is where the callback is actually read and the data compressed.
    EXPECT_EQ(zip_close(zip), 0);
    zip_stat_t st;
    zip_source_open(target);
    zip_source_stat(target, &st);
    // The stat size is the archive's length, which sizes the string for a single read.
    std::string out(static_cast<std::size_t>(st.size), '\0');
    zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

// Changes a field of every local and central header of the archive:
// `local` / `central` are the field's offsets in each header.
void patchHeaders(std::string& zip, std::size_t local, std::size_t central, std::uint32_t value, int width)
{
    // The value is written little-endian, as zip header fields are stored: value 1000 with width 4
    // becomes bytes 0xE8, 0x03, 0x00, 0x00.
    auto put = [&](std::size_t at) {
        for (int k = 0; k < width; ++k)
            zip[at + static_cast<std::size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xFF);
    };
    // Every local header signature found is patched at the given offset, then every central
    // directory header. Each search resumes 4 bytes on, so the same header is never matched twice.
    for (std::size_t at = zip.find("PK\x03\x04"); at != std::string::npos; at = zip.find("PK\x03\x04", at + 4))
        put(at + local);
    for (std::size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4))
        put(at + central);
}

// Every bad container must give kStatusUnreadable on open and on context, end the walk at once,
// refuse replacement, and leave the file's bytes exactly as written.
TEST(UntrustedTest, BrokenEncryptedAndInflatingContainersAreRefused)
{
    ComponentFolder folder;
    const std::string good = zipBytes(docxEntries(wordParagraph("Their dog ate there food, then slept.")));
    std::string encrypted = good;
    patchHeaders(encrypted, 6, 8, 1, 2);  // the "encrypted" flag of every entry
    // 300ull << 20 bytes is 300 MiB of blanks, above the 256 MB limit named in the next test.
    const std::string bomb = bombDocx(300ull << 20);
    std::string lyingBomb = bomb;
    // Offsets 22 and 24 are the uncompressed-size fields of the local and central headers, so the
    // sizes the archive declares no longer reveal the bomb.
    patchHeaders(lyingBomb, 22, 24, 1000, 4);  // declares 1000 bytes, inflates to 300 MiB

    // The truncated case keeps only half the archive, which cuts off the central directory stored
    // at its end.
    const std::pair<std::string, std::string> cases[] = {
        {"truncated.docx", good.substr(0, good.size() / 2)},
        {"garbage.odt", std::string(4096, '\x5A')},
        {"empty.docx", ""},
        {"encrypted.docx", encrypted},
        {"bomb.docx", bomb},
        {"lying-bomb.docx", lyingBomb},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string path = folder.path(name);
        writeFile(path, bytes);
        Component c;
        EXPECT_EQ(c.open(path), com::kStatusUnreadable) << name;
        std::int32_t cursor = 0, position = 0;
        EXPECT_EQ(c.context(cursor).status, com::kStatusUnreadable) << name;
        const Word w = c.next(position);  // no words: the end at once
        EXPECT_EQ(w.status, com::kStatusNoDocument) << name;
        EXPECT_EQ(c.replace("there", position).status, com::kStatusNotReplaced) << name;
        // A refused document must not be touched: its file stays byte for byte as written.
        EXPECT_EQ(readFile(path), bytes) << name;
    }
    // The good one reads, so the refusals above are the containers' own.
    const std::string path = folder.path("good.docx");
    writeFile(path, good);
    Component c;
    EXPECT_EQ(c.open(path), 0);
}

// Each refusal sets a problem text. The check is a prefix test against the file's folder plus the
// expected message, so a message may add detail after it, as the damaged archive case allows.
TEST(UntrustedTest, EveryRefusedDocumentSaysWhy)
{
    ComponentFolder folder;
    const std::string good = zipBytes(docxEntries(wordParagraph("Their dog ate there food, then slept.")));
    std::string encrypted = good;
    patchHeaders(encrypted, 6, 8, 1, 2);
    std::string damaged = good;
    // This flips every bit of eight bytes, so the stored data no longer inflates as written.
    const std::size_t data = damaged.find("word/document.xml") + 20;  // inside the part's compressed bytes
    for (std::size_t k = 0; k < 8; ++k)
        damaged[data + k] = static_cast<char>(~damaged[data + k]);
    ZipEntries noPart = docxEntries(wordParagraph("Their dog."));
    // This drops the fourth entry the builder makes; the case below expects the archive to be left
    // without word/document.xml.
    noPart.erase(noPart.begin() + 3);
    std::string deep;
    // Each round wraps the previous text in two more elements, so 300 rounds nest 600 levels, well
    // past the 200 in the expected message.
    for (int k = 0; k < 300; ++k)
        deep = "<w:sdt><w:sdtContent>" + deep + "</w:sdtContent></w:sdt>";
    const std::string malformed = "<?xml version=\"1.0\"?>\n<w:document " + std::string(kWordNamespaces) + ">\n<w:body><w:p>\n</w:body>";
    // Any document type declaration is refused; here it declares an internal entity.
    const std::string doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE w:document [<!ENTITY e \"their\">]>\n<w:document " +
                                std::string(kWordNamespaces) + "><w:body/></w:document>";
    const struct {
        std::string name, bytes, problem;
    } cases[] = {
        {"garbage.odt", std::string(4096, '\x5A'), "garbage.odt is not a zip archive."},
        {"damaged.docx", damaged, "damaged.docx is a damaged archive"},
        {"encrypted.docx", encrypted, "encrypted.docx is encrypted."},
        {"bomb.docx", bombDocx(300ull << 20), "bomb.docx is too large: its parts would inflate beyond 256 MB."},
        {"nopart.docx", zipBytes(noPart), "nopart.docx has no document part word/document.xml."},
        {"malformed.docx", zipBytes({{"word/document.xml", malformed}}), "malformed.docx holds malformed XML in word/document.xml at line 4"},
        {"doctype.docx", zipBytes({{"word/document.xml", doctype}}),
         "doctype.docx holds a document type declaration in word/document.xml, which is not allowed."},
        {"deep.docx", zipBytes(docxEntries(deep)), "deep.docx is nested too deeply: word/document.xml has more than 200 levels."},
        {"binary.txt", std::string("Their\0\x81\x90 data", 15), "binary.txt is not valid UTF-8 or cp1252 text."},
        {"odd.txt", std::string("\xFF\xFEt\0h\0e", 7), "odd.txt is not valid text: it ends inside a character."},
        {"notes.rtf", "{\\rtf1 Their dog.}", "notes.rtf is not a .txt, .md, .docx or .odt file."},
    };
    for (const auto& k : cases) {
        const std::string path = folder.path(k.name);
        writeFile(path, k.bytes);
        Component c;
        EXPECT_EQ(c.open(path), com::kStatusUnreadable) << k.name;
        // The path minus the name is the folder with its separator, so the message must start with
        // the file's full path.
        EXPECT_EQ(c.problem().rfind(path.substr(0, path.size() - k.name.size()) + k.problem, 0), 0u)
            << k.name << ": " << c.problem();
    }

    // Files that are not there, or not regular files, are refused before
    // they are opened: a FIFO nobody writes to does not hang the reading.
    const std::string fifo = folder.path("letter.txt");
    // An open for reading on a FIFO with no writer would block, so this file must be refused by
    // its type before any open.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path("folder.docx"));
    const std::string huge = folder.path("huge.txt");  // sparse: nothing is written
    // The comma expression writes an empty file and then yields its path. truncate then extends it
    // to 150,000,001 bytes without writing data, so only the size check can refuse it.
    ASSERT_EQ(truncate((writeFile(huge, ""), huge).c_str(), 150'000'001), 0);
    const std::pair<std::string, std::string> files[] = {
        {fifo, fifo + " is not a regular file."},
        {folder.path("folder.docx"), folder.path("folder.docx") + " is not a regular file."},
        {folder.path("missing.md"), folder.path("missing.md") + " does not exist."},
        {huge, huge + " is too large: a document's text may hold at most 50,000,000 characters."},
    };
    for (const auto& [path, problem] : files) {
        Component c;
        EXPECT_EQ(c.open(path), com::kStatusUnreadable) << path;
        EXPECT_EQ(c.problem(), problem);
    }
    // A readable document has no problem to tell.
    writeFile(folder.path("good.docx"), good);
    Component c;
    EXPECT_EQ(c.open(folder.path("good.docx")), 0);
    // A successful open leaves the problem text empty.
    EXPECT_EQ(c.problem(), "");
}

// The file is replaced between calls. While it is broken, the walk stops with kStatusNoDocument
// and context reports it unreadable. Once the original bytes are back, the next call continues
// from the kept position with the second word.
TEST(UntrustedTest, ADocumentThatBecomesUnreadableStopsTheWalkAndRecovers)
{
    ComponentFolder folder;
    const std::string path = folder.path("flaky.odt");
    const std::string good = zipBytes(odtEntries("<text:p>Your dog lost it&apos;s bone, then slept.</text:p>"));
    writeFile(path, good);
    Component c;
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0, cursor = 0;
    EXPECT_EQ(c.next(position).text, "Your ");
    // Only the first 100 bytes are written back, which leaves a truncated archive.
    writeFile(path, good.substr(0, 100));
    EXPECT_EQ(c.next(position).status, com::kStatusNoDocument);
    EXPECT_EQ(c.context(cursor).status, com::kStatusUnreadable);
    writeFile(path, good);
    EXPECT_EQ(c.next(position).text, "dog ");
}

}  // namespace
}  // namespace vx::test
