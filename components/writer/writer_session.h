#pragma once
// What the Writer backend knows of the document open in Writer between two
// creations of the component: the connection, the document, its text as last
// read, and the current word. One session lives in the library for the life
// of the process.
//
// Words are cut from the text read in one piece, exactly as the file
// component cuts a file's text; Writer is called only for contexts (to read
// the text again, and at a word Seek stops at, to select it there) and for a
// replacement, never for the words in between. When Writer tells of an edit,
// the text is read again before the next word is handed out.
#include "document_text/story.h"
#include "writer/writer_connection.h"
#include "writer/writer_document.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vx::writer {

inline constexpr std::int16_t kNoDocument = -101;
inline constexpr std::int16_t kNotReplaced = -102;
inline constexpr std::int16_t kNoTextDocument = -103;
inline constexpr std::int16_t kTooFewWords = -111;
inline constexpr std::int16_t kMinimumWords = 6;

class WriterSession {
public:
    static WriterSession& instance();

    // Takes the document open in Writer: with an empty path the front text
    // document, else the open one stored at `path`. 0, kNoDocument (no Writer
    // running, or the file is not open in it), kNoTextDocument (Writer holds
    // no text document) or kTooFewWords. A snapshot makes no replacement.
    std::int16_t open(const std::string& path, bool snapshot = false);
    // The document's file, or Writer's name for it when it has none.
    std::string path();
    // Why no document was taken: no Writer running, no text document open in
    // it, or the file asked for is not open in it. Empty once one is taken.
    std::string problem();

    void processWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                     std::int16_t& status);
    void getContext(std::int32_t& cursor, std::int16_t& status, std::u16string& context);
    std::int16_t location(std::int32_t& line, std::int32_t& column, std::int32_t& wordIndex);
    // Makes the words from `first` on that read `text` current and armed for
    // a replacement (to put back what a replacement replaced); 0, or
    // kNotReplaced when they do not read so.
    std::int16_t selectWords(std::int32_t first, const std::u16string& text);

    // A call failed with an exception. When Writer went away (a UNO runtime
    // exception: closed, crashed) the document and the bridge are let go, and
    // the next command looks for Writer again.
    static void failed();

private:
    std::int16_t attach(const std::string& path);
    std::int16_t readyStatus() const;
    void refresh();
    void adopt(std::u16string text);
    std::size_t carriedOver(std::size_t index) const;
    void nextWord(std::u16string& word, std::int32_t& position, std::int16_t& status);
    void replaceWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                     std::int16_t& status);
    void showCurrent();
    void makeCurrent(std::size_t first, std::size_t count);
    bool currentReadsAsBefore() const;
    std::uint32_t currentBegin() const { return story_.tokens[index_].start; }
    std::uint32_t currentEnd() const { return story_.tokens[index_ + count_ - 1].coreEnd; }

    std::mutex mutex_;
    WriterConnection connection_;
    std::unique_ptr<WriterDocument> doc_;  // null: no text document taken
    std::string path_;                     // what open() was asked for
    std::string problem_;                  // why no document was taken, or empty
    bool snapshot_ = false;
    bool officeFound_ = false;

    document_text::Story story_;
    // The text before the last re-read that changed it: positions the caller
    // still holds are carried over to the new text from their paragraph.
    std::optional<document_text::Story> previous_;
    bool handedWord_ = false;  // the last call handed out a word: its context follows

    bool hasCurrent_ = false;
    bool armed_ = false;  // a replacement may act on the current word
    std::size_t index_ = 0, count_ = 0;
    std::u16string text_;
};

}  // namespace vx::writer
