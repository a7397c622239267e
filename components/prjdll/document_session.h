#pragma once
// What the component knows of the open document between two creations of
// the component object: the document, where it came from, and the current
// word. One session lives in the library for the life of the process, the way
// a word processor keeps its document open between two commands.
#include "change_watch.h"
#include "document.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace vx::prjdll {

// Word and context statuses.
inline constexpr std::int16_t kNoDocument = -101;      // also: end of the document (word status)
inline constexpr std::int16_t kNotReplaced = -102;     // word status: the replacement was not made
inline constexpr std::int16_t kUnreadable = -103;      // context status
inline constexpr std::int16_t kTooFewWords = -111;     // context status
inline constexpr std::int16_t kMinimumWords = 6;

class DocumentSession {
public:
    static DocumentSession& instance();

    // Opens the document (an empty path closes it); 0, kUnreadable or
    // kTooFewWords (the document is open all the same). Starts a new run for
    // backups. A snapshot is read once and only read: the file is not looked
    // at again before each call, and no replacement is made (kNotReplaced).
    std::int16_t open(const std::string& path, bool snapshot = false);
    std::string path();
    // Why the open document cannot be read (a sentence naming the file), or
    // empty.
    std::string problem();

    void processWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position, std::int16_t& status);
    void getContext(std::int32_t& cursor, std::int16_t& status, std::u16string& context);
    std::int16_t location(std::int32_t& line, std::int32_t& column, std::int32_t& wordIndex);
    // Makes the words from `first` on that read `text` current and armed for
    // a replacement; 0, or kNotReplaced when they do not read so.
    std::int16_t selectWords(std::int32_t first, const std::u16string& text);
    // A call failed with an exception: the session stays as it was.
    static void failed() {}

private:
    void refresh();                 // reads the file again when it changed on disk
    void readFile();                // reads path_ and parses it
    bool readBytes(std::string& bytes);  // path_'s bytes; false (document dropped, problem said) when unreadable
    void load(std::string bytes);   // parses bytes read from path_
    void nextWord(std::u16string& word, std::int32_t& position, std::int16_t& status);
    void replaceWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position, std::int16_t& status);
    bool currentReadsAsBefore() const;
    void makeCurrent(std::size_t first, std::size_t count);
    std::uint32_t currentEnd() const;  // the word position after the current word

    std::mutex mutex_;
    std::string path_;
    std::string file_;                // the file itself: path_ with symbolic links followed
    std::string problem_;             // why the document cannot be read, or empty
    FileBytes held_;                  // the bytes the document was read from or saved as
    std::unique_ptr<Document> doc_;   // null: none open, or not readable
    ChangeWatch watch_;
    bool backedUp_ = false;
    bool snapshot_ = false;           // read once, for reading only

    // The current word: the last word handed out or replaced, as tokens
    // [index_, index_ + count_) that read text_.
    bool hasCurrent_ = false;
    bool armed_ = false;  // a replacement may act on it
    std::size_t index_ = 0, count_ = 0;
    std::u16string text_;
};

}  // namespace vx::prjdll
