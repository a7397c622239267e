#include "writer/writer_session.h"

#include "platform/file_name_text.h"
#include "prjdll/replacement_text.h"

#include <algorithm>

namespace vx::writer {

namespace {

// Why no document was taken, as the front ends show it.
constexpr const char* kNotRunning = "LibreOffice Writer is not running.";
constexpr const char* kNoTextDocumentOpen = "LibreOffice Writer has no text document open.";
constexpr const char* kNotOpenInWriter = " is not open in LibreOffice Writer.";

}  // namespace

WriterSession& WriterSession::instance()
{
    // Never destroyed: at exit the UNO runtime its references belong to may
    // be gone already, and the office notices the bridge closing by itself.
    static WriterSession* session = new WriterSession;
    return *session;
}

std::int16_t WriterSession::open(const std::string& path, bool snapshot)
{
    std::lock_guard lock(mutex_);
    path_ = path;
    snapshot_ = snapshot;
    return attach(path);
}

std::string WriterSession::path()
{
    std::lock_guard lock(mutex_);
    if (!doc_)
        return {};
    const std::string file = doc_->path();
    return file.empty() ? doc_->title() : file;
}

std::string WriterSession::problem()
{
    std::lock_guard lock(mutex_);
    return problem_;
}

std::int16_t WriterSession::attach(const std::string& path)
{
    doc_.reset();
    previous_.reset();
    story_ = document_text::Story();
    hasCurrent_ = armed_ = handedWord_ = false;
    officeFound_ = false;
    problem_ = kNotRunning;
    try {
        const auto desktop = connection_.desktop();
        if (!desktop.is())
            return kNoDocument;
        officeFound_ = true;
        TextDocument document = Find_Text_Document(desktop, path);
        if (!document.is()) {
            problem_ = path.empty() ? std::string(kNoTextDocumentOpen) : Printable_File_Name(path) + kNotOpenInWriter;
            return path.empty() ? kNoTextDocument : kNoDocument;
        }
        auto doc = std::make_unique<WriterDocument>(document);
        adopt(doc->readText());
        doc_ = std::move(doc);
        problem_.clear();
    } catch (const css::uno::RuntimeException&) {
        // The office went away while we looked: as if none were running.
        connection_.drop();
        officeFound_ = false;
        problem_ = kNotRunning;
        return kNoDocument;
    }
    return readyStatus();
}

std::int16_t WriterSession::readyStatus() const
{
    if (!doc_)
        return officeFound_ ? kNoTextDocument : kNoDocument;
    return story_.wordCount < kMinimumWords ? kTooFewWords : 0;
}

void WriterSession::adopt(std::u16string text)
{
    story_.text = std::move(text);
    story_.lineStarts.assign(1, 0);
    for (std::uint32_t at = 0; at < story_.text.size(); ++at)
        if (story_.text[at] == u'\n')
            story_.lineStarts.push_back(at + 1);
    story_.cutWords();
}

// The text is read again: the user may have edited the document in Writer.
// A changed text keeps the old one aside, so that the positions the caller
// holds go on from their paragraph. A Writer closed since the last command
// is looked for again.
void WriterSession::refresh()
{
    if (!doc_) {
        attach(path_);
        return;
    }
    std::u16string text;
    try {
        text = doc_->readText();
    } catch (const css::uno::RuntimeException&) {
        connection_.drop();
        attach(path_);
        return;
    }
    if (text == story_.text)
        return;
    previous_ = std::move(story_);
    story_ = document_text::Story();
    adopt(std::move(text));
    doc_->forgetPlace();
    hasCurrent_ = armed_ = false;
}

// Where word `index` of the previous text goes on in the new one: the first
// word at or after the same column of the same paragraph, or the next
// paragraph's first word when that paragraph is shorter now.
std::size_t WriterSession::carriedOver(std::size_t index) const
{
    const document_text::Story& old = *previous_;
    if (index >= old.tokens.size())
        return story_.tokens.size();
    const std::uint32_t start = old.tokens[index].start;
    const auto line = std::upper_bound(old.lineStarts.begin(), old.lineStarts.end(), start) - 1;
    const std::size_t paragraph = static_cast<std::size_t>(line - old.lineStarts.begin());
    if (paragraph >= story_.lineStarts.size())
        return story_.tokens.size();
    const std::uint32_t paragraphEnd = paragraph + 1 < story_.lineStarts.size()
                                           ? story_.lineStarts[paragraph + 1] - 1
                                           : static_cast<std::uint32_t>(story_.text.size());
    const std::uint32_t at = std::min(story_.lineStarts[paragraph] + (start - *line), paragraphEnd);
    const auto next = std::lower_bound(story_.tokens.begin(), story_.tokens.end(), at,
                                       [](const document_text::Token& t, std::uint32_t value) { return t.start < value; });
    return static_cast<std::size_t>(next - story_.tokens.begin());
}

void WriterSession::processWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                                std::int16_t& status)
{
    std::lock_guard lock(mutex_);
    // Seek goes on in the text as it reads now when the user edited it in
    // Writer since it was read; a replacement checks the text itself.
    if (status != 1 && doc_ && doc_->editedSinceRead())
        refresh();
    if (previous_) {
        if (position > 0)
            position = static_cast<std::int32_t>(carriedOver(static_cast<std::size_t>(position)));
        previous_.reset();
    }
    if (status == 1)
        replaceWord(word, replacement, position, status);
    else
        nextWord(word, position, status);
}

void WriterSession::nextWord(std::u16string& word, std::int32_t& position, std::int16_t& status)
{
    const std::size_t at = position < 0 ? 0 : static_cast<std::size_t>(position);
    handedWord_ = false;
    if (!doc_ || at >= story_.tokens.size()) {
        word.clear();
        status = kNoDocument;
        hasCurrent_ = armed_ = false;
        return;
    }
    story_.handOut(at, word);
    makeCurrent(at, 1);
    armed_ = true;
    handedWord_ = true;
    position = static_cast<std::int32_t>(at + 1);
    status = 0;
}

bool WriterSession::currentReadsAsBefore() const
{
    if (index_ + count_ > story_.tokens.size() || count_ == 0)
        return false;
    return std::u16string_view(story_.text).substr(currentBegin(), currentEnd() - currentBegin()) == text_;
}

void WriterSession::makeCurrent(std::size_t first, std::size_t count)
{
    index_ = first;
    count_ = count;
    hasCurrent_ = count > 0;
    if (hasCurrent_)
        text_.assign(story_.text, currentBegin(), currentEnd() - currentBegin());
}

void WriterSession::replaceWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                                std::int16_t& status)
{
    word.clear();
    handedWord_ = false;
    status = kNotReplaced;
    if (!hasCurrent_ || !doc_)
        return;
    position = static_cast<std::int32_t>(index_ + count_);  // a refused replacement still lets Seek go on
    std::u16string core;
    if (snapshot_ || !armed_ || !prjdll::Replacement_Core(replacement, core) || doc_->readOnly())
        return;
    const std::uint32_t begin = currentBegin(), end = currentEnd();
    // The user may have edited the document since the word was found: the
    // word is replaced only where the text up to its end still reads the same.
    std::u16string now = doc_->readText();
    if (now.size() < end || std::u16string_view(now).substr(0, end) != std::u16string_view(story_.text).substr(0, end)) {
        previous_ = std::move(story_);
        story_ = document_text::Story();
        adopt(std::move(now));
        doc_->forgetPlace();
        hasCurrent_ = armed_ = false;
        return;
    }
    if (now != story_.text) {
        adopt(std::move(now));  // changed after the word only: word numbers up to it stay
        if (!currentReadsAsBefore()) {  // typed onto its end ("their" became "theirs")
            hasCurrent_ = armed_ = false;
            return;
        }
    }
    if (core != text_) {
        const TextRange range = doc_->rangeOf(story_.text, begin, text_);
        if (!range.is())
            return;
        doc_->replace(range, core);
        adopt(doc_->readText());
        doc_->placeAfter(range, begin + static_cast<std::uint32_t>(core.size()));
        doc_->select(range);
    }
    std::size_t first = 0, count = 0;
    story_.tokensOverlapping(begin, begin + static_cast<std::uint32_t>(core.size()), &first, &count);
    makeCurrent(first, count);
    armed_ = hasCurrent_;
    if (hasCurrent_) {
        std::u16string part;
        for (std::size_t k = first; k < first + count; ++k) {
            story_.handOut(k, part);
            word += part;
        }
    }
    position = static_cast<std::int32_t>(first + count);
    status = 1;
}

// Selects the current word in Writer's view, so that the user sees it there.
void WriterSession::showCurrent()
{
    if (!doc_ || !hasCurrent_)
        return;
    const TextRange range = doc_->rangeOf(story_.text, currentBegin(), text_);
    if (range.is())
        doc_->select(range);
}

void WriterSession::getContext(std::int32_t& cursor, std::int16_t& status, std::u16string& context)
{
    std::lock_guard lock(mutex_);
    const std::int16_t asked = status;
    const bool foundWord = handedWord_;
    handedWord_ = false;
    context.clear();
    // At the start of a command the text is read again (one call): the user
    // may have edited the document in Writer since. The context of a word
    // just handed out needs no reading: reading 100,000 words costs Writer
    // several milliseconds, and a replacement checks the text before it acts.
    if (!foundWord)
        refresh();
    if (const std::int16_t ready = readyStatus(); ready != 0) {
        status = ready;
        return;
    }
    if (previous_ && cursor > 0)
        cursor = static_cast<std::int32_t>(carriedOver(static_cast<std::size_t>(cursor) - 1) + 1);
    context = document_text::Context_At(story_, hasCurrent_, index_, &cursor, &status);
    if (status == 0)
        return;
    // A word Seek stops at is selected in Writer. Scan reports its words with
    // status 1: shown in Verbatrix, not chosen, so Writer's view stays (a
    // selection costs Writer about a millisecond or two, which a scan of
    // thousands of words would feel); so does a read-only scan's.
    if (asked == 1)
        armed_ = false;
    else if (foundWord && !snapshot_)
        showCurrent();
}

std::int16_t WriterSession::selectWords(std::int32_t first, const std::u16string& text)
{
    std::lock_guard lock(mutex_);
    handedWord_ = false;
    refresh();
    hasCurrent_ = armed_ = false;
    std::u16string core;
    if (snapshot_ || !doc_ || first < 0 || !prjdll::Replacement_Core(text, core))
        return kNotReplaced;
    // A word number of the text before the user's last edit goes on from its
    // paragraph; what follows counts in the text as it reads now.
    const std::size_t at = previous_ ? carriedOver(static_cast<std::size_t>(first)) : static_cast<std::size_t>(first);
    previous_.reset();
    const std::size_t count = story_.tokensReading(at, core);
    if (count == 0)
        return kNotReplaced;
    makeCurrent(at, count);
    armed_ = true;
    return 0;
}

void WriterSession::failed()
{
    try {
        throw;
    } catch (const css::uno::RuntimeException&) {
        WriterSession& session = instance();
        std::lock_guard lock(session.mutex_);
        session.connection_.drop();
        session.doc_.reset();
        session.hasCurrent_ = session.armed_ = session.handedWord_ = false;
    } catch (...) {
    }
}

std::int16_t WriterSession::location(std::int32_t& line, std::int32_t& column, std::int32_t& wordIndex)
{
    std::lock_guard lock(mutex_);
    if (!doc_ || !hasCurrent_ || index_ >= story_.tokens.size())
        return kNoDocument;
    story_.locate(currentBegin(), &line, &column);
    wordIndex = static_cast<std::int32_t>(index_);
    return 0;
}

}  // namespace vx::writer
