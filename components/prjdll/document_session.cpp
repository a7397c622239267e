/*
 * DocumentSession is the single record per library of the open document, its current word and its
 * change watch, and each public call holds its mutex. open() resets everything and reads the file.
 * refresh() rereads the file when the watch reports a change and the bytes differ. processWord()
 * either hands out the next word or replaces the current one. A replacement acts only on an armed
 * word that still reads as it did, and the first change of a run saves the file's original bytes
 * as a backup.
 */
#include "document_session.h"

#include "file_store.h"
#include "replacement_text.h"
#include "platform/file_name_text.h"

#include <algorithm>
#include <cstring>
#include <malloc.h>

namespace vx::prjdll {

namespace {

bool isPlainText(const std::string& path)
{
    // When there is no dot, find_last_of gives npos and npos + 1 wraps to 0, so ext becomes the
    // whole path; the dot test on the next line rejects that case.
    std::string ext = path.substr(std::min(path.size(), path.find_last_of('.') + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return path.find_last_of('.') != std::string::npos && (ext == "txt" || ext == "md" || ext == "markdown");
}

// The sentence that says why the file cannot be read: its path as given,
// then the cause.
std::string problemText(const std::string& path, const std::string& cause)
{
    return Printable_File_Name(path) + " " + cause + ".";
}

std::string fileCause(FileProblem problem, int error, bool plainText)
{
    switch (problem) {
    case FileProblem::Missing: return "does not exist";
    case FileProblem::NotRegular: return "is not a regular file";
    case FileProblem::TooLarge:
        // For plain text the size refused is the limit on the text's characters, from which
        // kMaxPlainTextBytes is derived.
        return plainText ? tooMuchText() : "is too large: a .docx or .odt file may be at most 256 MB";
    case FileProblem::Unreadable: return std::string("cannot be read: ") + std::strerror(error);
    case FileProblem::None: break;
    }
    return {};
}

}  // namespace

DocumentSession& DocumentSession::instance()
{
    static DocumentSession session;
    return session;
}

std::int16_t DocumentSession::open(const std::string& path, bool snapshot)
{
    std::lock_guard lock(mutex_);
    path_ = path;
    // The resolved path is what is watched, backed up and saved, while path_ keeps the name as
    // given for reading and for messages.
    file_ = path.empty() ? path : Resolved_Path(path);
    problem_.clear();
    held_.reset();
    doc_.reset();
    // Nothing read before stays current or armed, and the new run gets its own backup.
    hasCurrent_ = armed_ = false;
    backedUp_ = false;
    snapshot_ = snapshot;
    // A snapshot is never reread, so it needs no watch.
    if (path.empty() || snapshot)
        watch_.stop();
    if (path.empty())
        return kNoDocument;
    if (!snapshot)
        watch_.watch(file_);  // before reading, so that no change is missed
    readFile();
    if (!doc_)
        return kUnreadable;
    // A document with too few words is still kept; only the status tells the caller.
    return doc_->story().wordCount < kMinimumWords ? kTooFewWords : 0;
}

std::string DocumentSession::path()
{
    std::lock_guard lock(mutex_);
    return path_;
}

std::string DocumentSession::problem()
{
    std::lock_guard lock(mutex_);
    return problem_;
}

bool DocumentSession::readBytes(std::string& bytes)
{
    const bool plainText = isPlainText(path_);
    int error = 0;
    // Plain text is capped by the byte bound derived from the character limit, and .docx and .odt
    // by the bound on inflated size.
    const FileProblem read = Read_File(path_, plainText ? kMaxPlainTextBytes : kMaxInflated, bytes, &error);
    if (read == FileProblem::None)
        return true;
    held_.reset();
    doc_.reset();
    problem_ = problemText(path_, fileCause(read, error, plainText));
    return false;
}

void DocumentSession::readFile()
{
    std::string bytes;
    if (readBytes(bytes))
        load(std::move(bytes));
}

void DocumentSession::load(std::string bytes)
{
    // The document read before goes first, so that a large one is never
    // held twice. A snapshot keeps no bytes: its document lets them go once
    // read.
    doc_.reset();
    held_.reset();
    malloc_trim(0);  // hands the large buffers of the last reading back, not kept in the heap for the next
    auto file = std::make_shared<const std::string>(std::move(bytes));
    // An editing session keeps the bytes to compare with a later reread and to write the backup;
    // the document shares the same buffer.
    held_ = snapshot_ ? nullptr : file;
    LoadResult result = Read_Document(path_, std::move(file), snapshot_ ? DocumentUse::ReadingOnly : DocumentUse::Editing);
    doc_ = std::move(result.document);
    problem_ = doc_ ? std::string() : problemText(path_, result.why);
    // A failed read keeps no bytes, so the next change reported by the watch loads the file again
    // rather than comparing.
    if (!doc_)
        held_.reset();
}

void DocumentSession::refresh()
{
    if (snapshot_ || path_.empty() || !watch_.changed())
        return;
    std::string bytes;
    if (!readBytes(bytes))
        return;
    // Equal bytes leave the document, the current word and its arming as they were; this
    // comparison is made only for a document read for editing.
    if (doc_ && held_ && bytes == *held_)
        return;  // our own save, or a touch that changed nothing
    load(std::move(bytes));
}

void DocumentSession::processWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                                  std::int16_t& status)
{
    std::lock_guard lock(mutex_);
    refresh();
    if (status == 1)
        replaceWord(word, replacement, position, status);
    else
        nextWord(word, position, status);
}

void DocumentSession::nextWord(std::u16string& word, std::int32_t& position, std::int16_t& status)
{
    // Position is a token index, and a negative one starts at the first token. After a word is
    // handed out, position names the token that follows it: handing out token 4 sets position to
    // 5.
    const std::size_t at = position < 0 ? 0 : static_cast<std::size_t>(position);
    if (!doc_ || at >= doc_->story().tokens.size()) {
        // The end of the document: no word, the position stays, nothing is current.
        word.clear();
        status = kNoDocument;
        hasCurrent_ = armed_ = false;
        return;
    }
    const Story& story = doc_->story();
    const Token& t = story.tokens[at];
    story.handOut(at, word);
    hasCurrent_ = armed_ = true;
    index_ = at;
    count_ = 1;
    if (!snapshot_)  // what a replacement checks; a snapshot makes none
        text_.assign(story.text, t.start, t.coreEnd - t.start);
    position = static_cast<std::int32_t>(at + 1);
    status = 0;
}

bool DocumentSession::currentReadsAsBefore() const
{
    if (!doc_ || !hasCurrent_)
        return false;
    const Story& story = doc_->story();
    // The current word is the tokens [index_, index_ + count_), which must still exist after a
    // reload.
    if (count_ == 0 || index_ + count_ > story.tokens.size())
        return false;
    const std::uint32_t begin = story.tokens[index_].start, end = story.tokens[index_ + count_ - 1].coreEnd;
    // Only the core text is compared, from the first token's start to the last token's core end.
    return std::u16string_view(story.text).substr(begin, end - begin) == text_;
}

void DocumentSession::makeCurrent(std::size_t first, std::size_t count)
{
    const Story& story = doc_->story();
    index_ = first;
    count_ = count;
    hasCurrent_ = count > 0;
    if (!hasCurrent_)
        return;
    const std::uint32_t begin = story.tokens[first].start, end = story.tokens[first + count - 1].coreEnd;
    text_.assign(story.text, begin, end - begin);
}

std::uint32_t DocumentSession::currentEnd() const { return static_cast<std::uint32_t>(index_ + count_); }

void DocumentSession::replaceWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                                  std::int16_t& status)
{
    word.clear();
    if (hasCurrent_)
        position = static_cast<std::int32_t>(currentEnd());  // a refused replacement still lets Seek go on
    std::u16string core;
    // Refused for a snapshot, a word that is not armed, a word whose text changed since it was
    // handed out, or a replacement with no usable core.
    if (snapshot_ || !armed_ || !currentReadsAsBefore() || !Replacement_Core(replacement, core)) {
        status = kNotReplaced;
        return;
    }
    const Story& story = doc_->story();
    const std::uint32_t begin = story.tokens[index_].start;
    const std::uint32_t end = story.tokens[index_ + count_ - 1].coreEnd;
    // A replacement equal to the current text writes nothing and only marks the word as current
    // again.
    if (core != text_) {
        std::string bytes, why;
        if (!doc_->replaced(begin, end, core, bytes, why)) {
            status = kNotReplaced;
            return;
        }
        // The original is kept before the first change of a run.
        if (!backedUp_) {
            // The backup is written from the bytes held before any change, and a failed backup
            // leaves the document file untouched.
            if (!held_ || !Save_File(Backup_Name(file_), *held_)) {
                status = kNotReplaced;
                return;
            }
            backedUp_ = true;
        }
        if (!Save_File(file_, bytes)) {
            status = kNotReplaced;
            return;
        }
        // The new bytes are read again as the document, so the tokens follow the replaced text.
        load(std::move(bytes));
        if (!doc_) {  // cannot happen for bytes we made; stay safe all the same
            hasCurrent_ = armed_ = false;
            status = kNotReplaced;
            return;
        }
    }
    std::size_t first = 0, count = 0;
    // The replaced stretch now runs from begin for core.size() units, and the tokens over it
    // become the current word; their count may differ from before.
    doc_->story().tokensOverlapping(begin, begin + static_cast<std::uint32_t>(core.size()), &first, &count);
    makeCurrent(first, count);
    armed_ = hasCurrent_;
    const Story& now = doc_->story();
    if (hasCurrent_) {
        word.clear();
        for (std::size_t k = first; k < first + count; ++k) {
            std::u16string part;
            now.handOut(k, part);
            word += part;
        }
    }
    // Seek goes on after the replaced words.
    position = static_cast<std::int32_t>(first + count);
    status = 1;
}

void DocumentSession::getContext(std::int32_t& cursor, std::int16_t& status, std::u16string& context)
{
    std::lock_guard lock(mutex_);
    refresh();
    // The status asked for is kept because Context_At overwrites it.
    const std::int16_t asked = status;
    context.clear();
    if (path_.empty()) {
        status = kNoDocument;
        return;
    }
    if (!doc_) {
        status = kUnreadable;
        return;
    }
    const Story& story = doc_->story();
    if (story.wordCount < kMinimumWords) {
        status = kTooFewWords;
        return;
    }
    // The current word; without one, the place the cursor names; without
    // that, the start of the document.
    document_text::Context_At(story, hasCurrent_, index_, &cursor, &status, context);
    if (status == 0)
        return;
    // Scan reports a found word with status 1: the word is shown, not
    // chosen, so no replacement can act on it.
    if (asked == 1)
        armed_ = false;
}

std::int16_t DocumentSession::location(std::int32_t& line, std::int32_t& column, std::int32_t& wordIndex)
{
    std::lock_guard lock(mutex_);
    refresh();
    // Only a current word has a location; its line and column come from the start of its first
    // token.
    if (!doc_ || !hasCurrent_ || index_ >= doc_->story().tokens.size())
        return kNoDocument;
    const Story& story = doc_->story();
    story.locate(story.tokens[index_].start, &line, &column);
    wordIndex = static_cast<std::int32_t>(index_);
    return 0;
}

std::int16_t DocumentSession::selectWords(std::int32_t first, const std::u16string& text)
{
    std::lock_guard lock(mutex_);
    refresh();
    // The former current word is given up first, so a refused selection leaves nothing armed.
    hasCurrent_ = armed_ = false;
    std::u16string core;
    if (snapshot_ || !doc_ || first < 0 || !Replacement_Core(text, core))
        return kNotReplaced;
    // Counts the tokens from `first` that read as the core; a count of 0 refuses the selection.
    const std::size_t count = doc_->story().tokensReading(static_cast<std::size_t>(first), core);
    if (count == 0)
        return kNotReplaced;
    makeCurrent(static_cast<std::size_t>(first), count);
    armed_ = true;
    return 0;
}

}  // namespace vx::prjdll
