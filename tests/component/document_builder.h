/*
 * Assembles zip archives in memory from ordered name/content pairs and unpacks them back into a
 * name-keyed map, so a test can compare a rewritten document entry by entry. docxEntries and
 * odtEntries give complete minimal packages whose main parts come from docxDocumentXml and
 * odtContentXml. A test can then rebuild an expected main part with the same wrapper and compare
 * it with what zipContents reads back. No helper escapes its text, so callers pass markup that is
 * already escaped.
 */
#pragma once
// Builds real .docx and .odt files from XML strings, in memory, and reads
// their entries back for comparison. Used by the component tests and bench.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace vx::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// A zip archive of the entries in order; an entry named "mimetype" is stored
// uncompressed, as OpenDocument asks.
inline std::string zipBytes(const ZipEntries& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // The target starts as an empty buffer source; the archive is written into it when zip_close
    // runs.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close frees the source it was opened on, so this extra reference keeps target alive for
    // the read-back below and is why it is freed by hand at the end.
    zip_source_keep(target);
    // ZIP_TRUNCATE makes the archive start with no entries.
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("cannot make a zip");
    for (const auto& [name, content] : entries) {
        // With freep 0 the buffer is not copied and libzip reads it only during zip_close, so each
        // content string must outlive that call, which holds because entries is held by the
        // caller.
        zip_source_t* data = zip_source_buffer(zip, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error("cannot add " + name);
        // Compression is set per entry by index, so "mimetype" stays stored while every other
        // entry is deflated.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), name == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(zip) != 0)
        throw std::runtime_error("cannot write a zip");
    zip_stat_t st;
    // The source was closed by zip_close; it is reopened to learn the size of the written archive
    // and copy its bytes out.
    zip_source_open(target);
    zip_source_stat(target, &st);
    std::string out(static_cast<std::size_t>(st.size), '\0');
    zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

// Every entry of an archive, by name; empty when it is not a readable zip.
inline std::map<std::string, std::string> zipContents(const std::string& bytes)
{
    std::map<std::string, std::string> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is borrowed, not copied, so bytes must stay alive until zip_discard.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // When opening fails the source is not taken over by an archive, which is why it is freed by
    // hand just below.
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // The error is finished at once because its reason is never reported; a failure only yields an
    // empty map.
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        // The stat size sizes the buffer; if the entry cannot be opened, its content stays that
        // many NUL bytes.
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        std::string content(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (f) {
            zip_fread(f, content.data(), content.size());
            zip_fclose(f);
        }
        // Entries are keyed by name, so the map is sorted by name and not in archive order, and a
        // repeated name keeps only the last content read.
        entries[st.name] = content;
    }
    // Discarding closes without writing and frees the source the archive was opened on.
    zip_discard(zip);
    return entries;
}

// The w and r prefixes, shared by the document and footnotes parts so both declare the same
// namespaces.
inline const char* kWordNamespaces =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// Tests call this both to build a package and to build the expected document.xml after a change.
// An empty w:sectPr always follows the body.
inline std::string docxDocumentXml(const std::string& body)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document ") + kWordNamespaces +
           "><w:body>" + body + "<w:sectPr/></w:body></w:document>";
}

// A .docx whose body holds `body` (WordprocessingML paragraphs and tables),
// with a footnotes part beside it.
inline ZipEntries docxEntries(const std::string& body, const std::string& footnote = "A note that stays as it is.")
{
    // Content types, package relationships pointing at word/document.xml, and document
    // relationships pointing at the footnotes part, whose single footnote with id 1 holds
    // `footnote` unescaped.
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/footnotes.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml\"/>"
         "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
         "</Relationships>"},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes\" Target=\"footnotes.xml\"/>"
         "</Relationships>"},
        {"word/document.xml", docxDocumentXml(body)},
        {"word/footnotes.xml",
         std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:footnotes ") + kWordNamespaces +
             "><w:footnote w:id=\"1\"><w:p><w:r><w:t>" + footnote + "</w:t></w:r></w:p></w:footnote></w:footnotes>"},
    };
}

// One paragraph of one run.
inline std::string wordParagraph(const std::string& text)
{
    // xml:space="preserve" keeps leading, trailing and doubled blanks of text.
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

// The office, text and table namespaces are declared so `text` may use any of those prefixes.
inline std::string odtContentXml(const std::string& text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.2\">"
           "<office:body><office:text>" + text + "</office:text></office:body></office:document-content>";
}

// An .odt whose office:text holds `text`.
inline ZipEntries odtEntries(const std::string& text)
{
    // "mimetype" is listed first, and zipBytes keeps this order and stores that entry
    // uncompressed; the manifest names content.xml and the empty styles.xml.
    return {
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
         "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
        {"content.xml", odtContentXml(text)},
        {"styles.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" office:version=\"1.2\"/>"},
    };
}

}  // namespace vx::test
