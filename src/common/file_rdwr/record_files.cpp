/*
 * Reads and writes the program's data files: folder lookup, the locator file, line files of up to
 * kLineSlots lines, whole binary blocks and whole text files. Line files go through LineReader,
 * which hands out pieces of at most 79 characters. Read_Line_File first turns CR LF into LF and
 * skips leading lines that start with '*'. Read_Whereis, Read_Line_File and Transfer_Block first
 * record a module with Push_Module and report failure as negative codes.
 */
#include "common/file_rdwr/record_files.h"

#include "common/program_state.h"
#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace vx {
namespace {

bool pathTooLong(const std::string& path) { return path.size() > static_cast<size_t>(kMaxPathChars); }

bool isDirectory(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads text one line at a time with a limit of 79 characters: a longer line
// comes as several pieces. A line end (LF or CR LF) right after a full piece
// belongs to it, so a line of exactly 79 characters is one line.
class LineReader {
public:
    explicit LineReader(std::string text) : text_(std::move(text)) {}

    struct Line {
        std::string text;
        bool ended = false;  // the line had its line end (false: end of file reached)
    };

    bool atEnd() const { return pos_ >= text_.size(); }

    Line next()
    {
        Line line;
        // Stops at a newline or after 79 characters. If text remains after a full piece, ended is
        // set and one following LF or CR LF is consumed. So 79 characters plus "\n" give one
        // piece, while 80 characters plus "\n" give 79 characters, then a 1-character piece. A CR
        // not followed by LF stays in the text.
        while (pos_ < text_.size() && line.text.size() < static_cast<size_t>(kLineChars)) {
            const char c = text_[pos_++];
            if (c == '\n') {
                line.ended = true;
                return line;
            }
            line.text.push_back(c);
        }
        if (pos_ < text_.size()) {
            line.ended = true;
            if (text_[pos_] == '\n')
                ++pos_;
            else if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
                pos_ += 2;
        }
        return line;
    }

private:
    std::string text_;
    size_t pos_ = 0;
};

// Text-mode reading: CR LF becomes LF.
std::string toTextMode(const std::string& raw)
{
    std::string out;
    out.reserve(raw.size());
    // Only a CR directly before an LF is dropped; a lone CR is kept.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        out.push_back(raw[i]);
    }
    return out;
}

// The "r+b" mode fails for a missing file or one without write access, so a read-only file counts
// as unreadable here too.
bool canOpenForUpdate(const std::string& path)
{
    if (pathTooLong(path) || files::isReadOnly(path))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

}  // namespace

void Make_File_Name(const ProgramState& st, std::string& dest, int base)
{
    if (base == kConfigurationFolder)
        dest = st.folders.configFolder;
    else if (base == kDataFolder)
        dest = st.folders.dataFolder;
}

std::string Locator_Folder(const std::string& line)
{
    std::string folder = line;
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    return folder;
}

int Read_Whereis(ProgramState& st, const std::string& path, LineBuffer& lines)
{
    Push_Module(st, kModFileCtrl);
    std::string raw;
    // A file that cannot be opened for update is created empty. raw then stays empty, so lines are
    // left as they were and the result is 0.
    if (!canOpenForUpdate(path)) {
        if (pathTooLong(path) || files::isReadOnly(path) || isDirectory(path))
            return -109;
        std::FILE* f = std::fopen(path.c_str(), "w+b");
        if (!f)
            return -109;
        std::fclose(f);
    } else if (!files::readWhole(path, raw)) {
        return -109;
    }
    LineReader reader(raw);
    // Slots past the last line read keep their earlier contents.
    for (int slot = 0; slot < kLineSlots && !reader.atEnd();) {
        std::string text = reader.next().text;
        // Raw bytes are not converted to text mode, so a CR left in a piece is cut off here.
        const size_t cut = text.find_first_of("\r\n");
        if (cut != std::string::npos)
            text.resize(cut);
        lines[slot++] = text;
    }
    return 0;
}

int Read_Line_File(ProgramState& st, const std::string& path, LineBuffer& lines)
{
    Push_Module(st, kModVxConfigData);
    std::string raw;
    if (!canOpenForUpdate(path) || !files::readWhole(path, raw))
        return -107;
    LineReader reader(toTextMode(raw));

    // Leading comment lines.
    int comments = 0;
    LineReader::Line line = reader.next();
    // Only pieces that ended count as comments; the 101st comment line gives -401.
    while (line.ended && !line.text.empty() && line.text[0] == '*') {
        if (++comments > 100)
            return -401;
        line = reader.next();
    }
    if (!line.ended) {
        // Nothing but comment lines: the comment limit ends the read, without a box.
        const bool onlyComments = line.text.empty() ? comments > 0 : line.text[0] == '*';
        if (onlyComments)
            return -401;
        // The path is the file system's own (UTF-8) text, shown as it is.
        st.showBox({"Error in reading file " + path, "Verbatrix", BoxIcon::None, BoxButtons::Ok, 0});
        return -401;
    }

    int slot = 0;
    lines[slot++] = line.text;
    while (slot < kLineSlots && !reader.atEnd()) {
        line = reader.next();
        // After a '*' line, the next piece is stored even if it also starts with '*'. A '*' line
        // that is the last piece ends the read without storing it.
        if (!line.text.empty() && line.text[0] == '*') {
            if (reader.atEnd())
                break;
            line = reader.next();  // a second comment line in a row is data
        }
        lines[slot++] = line.text;
    }
    return 0;
}

int Transfer_Block(ProgramState& st, int mode, void* block, std::size_t size, const std::string& path)
{
    Push_Module(st, kModFilemngr);
    auto* bytes = static_cast<std::uint8_t*>(block);
    switch (mode) {
    case kTransferRead: {
        std::string content;
        if (!canOpenForUpdate(path) || !files::readWhole(path, content))
            return -101;
        // Like a C read: a short file fills the block as far as it reaches.
        const size_t available = std::min(content.size(), size);
        if (available > 0)
            std::memcpy(bytes, content.data(), available);
        // The copied bytes stay in the block even when -104 is returned for a short file or a zero
        // size.
        return size > 0 && available == size ? 0 : -104;
    }
    case kTransferWrite: {
        if (pathTooLong(path) || files::isReadOnly(path) || isDirectory(path))
            return -107;
        std::string content;
        // The old content is kept so bytes past size survive. With a 10-byte file and size 4,
        // bytes 0 to 3 are replaced and 4 to 9 are kept.
        if (files::exists(path) && !files::readWhole(path, content))
            return -107;
        // A zero-size write only creates a missing file, empty, and still returns -108.
        if (size == 0) {
            if (!files::exists(path) && !files::writeAtomically(path, ""))
                return -107;
            return -108;
        }
        if (content.size() < size)
            content.resize(size);
        std::memcpy(content.data(), bytes, size);
        if (!files::writeAtomically(path, content))
            return files::exists(path) ? -108 : -107;
        return 0;
    }
    case kTransferAppend: {
        if (pathTooLong(path) || files::isReadOnly(path))
            return -101;
        std::FILE* f = std::fopen(path.c_str(), "ab");
        if (!f)
            return -101;
        // A zero-size append still opens, and so may create, the file, but returns -104.
        const bool ok = size > 0 && std::fwrite(bytes, 1, size, f) == size;
        const bool closed = std::fclose(f) == 0;
        return ok && closed ? 0 : -104;
    }
    default:
        return -101;
    }
}

CTextFile::CTextFile(std::string filter, std::string lineEnd) : filter_(std::move(filter)), lineEnd_(std::move(lineEnd)) {}

bool CTextFile::Read(const std::string& path, std::string& out)
{
    out.clear();
    lastError_.clear();
    std::string raw;
    // errno is cleared so that a value from an earlier call is not reported; without a new errno
    // the generic message is used.
    errno = 0;
    if (pathTooLong(path) || isDirectory(path) || !files::readWhole(path, raw)) {
        lastError_ = errno ? std::strerror(errno) : "The file cannot be read.";
        return false;
    }
    const std::string text = toTextMode(raw);
    size_t start = 0;
    // Every line, including a last one without a newline, gets lineEnd_. A trailing newline adds
    // no empty line: "a\nb" and "a\nb\n" both become "a\r\nb\r\n" by default.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out.append(text, start, end - start);
        out += lineEnd_;
        start = end + 1;
    }
    return true;
}

}  // namespace vx
