#pragma once
// The document component's interfaces.
#include "platform/com/com.h"

namespace vx::com {

// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// {B2DC1D7A-DD88-4D17-A1D8-37F239A1DCAA}
inline constexpr IID IID_IDocumentWords = {0xB2DC1D7A, 0xDD88, 0x4D17, {0xA1, 0xD8, 0x37, 0xF2, 0x39, 0xA1, 0xDC, 0xAA}};

// Statuses the component reports.
inline constexpr std::int16_t kStatusNoDocument = -101;   // context: no document open; word: end of the document
inline constexpr std::int16_t kStatusNotReplaced = -102;  // word: the replacement was not made
inline constexpr std::int16_t kStatusUnreadable = -103;   // context: the file cannot be read as a document
inline constexpr std::int16_t kStatusTooFewWords = -111;  // context: fewer than six words

// The two methods the checking commands use. A failed HRESULT is a failure
// at the component level; `result` is the method's own 16-bit result (0, or
// negative when the method could not run).
//
// ProcessWord
//   word status 0 (or anything but 1): hands out the word at `position`, a
//     word number from 0 (0 is the start), with its trailing blanks, and
//     returns in `position` the number of the next one. Words come as a word
//     processor's word collection gives them: a punctuation mark is a word of
//     its own; an apostrophe or hyphen inside a word stays in it. The word
//     becomes the current word. Past the last word: word status -101 and an
//     empty word, the position unchanged and no current word.
//   word status 1: replaces the current word by `replacement`, whose
//     trailing blank takes the place of the word's own trailing blanks (they
//     stay as they are; so does punctuation after the word). The change is
//     saved at once. Returns word status 1, the new text as the word (it stays
//     current: a second replacement replaces it again) and in `position` the
//     number of the word after it. Word status -102 changes nothing: there is
//     no current word, it was only reported by Scan, it no longer reads the
//     same in the file, the replacement is empty or holds a line break, or the
//     file cannot be written; `position` is then the number of the word after
//     the current word, so that the next Seek goes on after it.
// GetContext
//   the sentence around the current word (without one, around the word that
//   the cursor names, else the document's first sentence), at most 1000
//   characters around the word. Context status: 1 + the word's offset in the
//   context (0 when no word is placed), or -101, -103, -111. The cursor is 1 +
//   the word's number (0: no place); given back, it finds the place again.
//   Context status 1 on the way in (Scan) reports the word without choosing
//   it: a replacement right after it changes nothing (-102).
struct IDocumentWords : IUnknown {
    virtual HRESULT ProcessWord(BSTR* word, const BSTR& replacement, std::int32_t* position,
                                std::int16_t* wordStatus, std::int16_t* result) = 0;
    virtual HRESULT GetContext(std::int32_t* cursor, std::int16_t* contextStatus, BSTR* context,
                               std::int16_t* result) = 0;

protected:
    ~IDocumentWords() = default;
};

// {1EF92071-803B-4530-B5AB-C628AAA596C0}
inline constexpr IID IID_IDocumentSession = {0x1EF92071, 0x803B, 0x4530, {0xB5, 0xAB, 0xC6, 0x28, 0xAA, 0xA5, 0x96, 0xC0}};

// Which document the component works on, and where its current word is.
// Obtained from the component like IDocumentWords (CoCreateInstance or
// QueryInterface). The document stays open in the component library for the
// life of the process, across every creation and release of the component.
struct IDocumentSession : IUnknown {
    // Opens the document at `path` (UTF-16, bytes of the file name that are
    // not UTF-8 as U+DC80..U+DCFF, see platform/file_name_text.h; an empty
    // path closes the open one). *status: 0, -103 (not readable as a .txt, .md, .docx or .odt
    // document) or -111 (fewer than six words; open all the same). Opening
    // starts a new run: the first change after it refreshes the backup.
    virtual HRESULT OpenDocument(const BSTR& path, std::int16_t* status) = 0;
    // The path of the open document (empty when none).
    virtual HRESULT GetDocumentPath(BSTR* path) = 0;
    // Where the current word is: *line is the line (.txt, .md) or the
    // paragraph (.docx, .odt, table cells counted in reading order), from 1;
    // *column the character in it, from 1; *wordIndex the word's number, as
    // ProcessWord counts, from 0. *status 0, or -101 when no word is current.
    virtual HRESULT GetLocation(std::int32_t* line, std::int32_t* column, std::int32_t* wordIndex,
                                std::int16_t* status) = 0;

protected:
    ~IDocumentSession() = default;
};

// {2D112AC9-8943-4D6A-A94B-06A8344B237E}
inline constexpr IID IID_IDocumentSnapshot = {0x2D112AC9, 0x8943, 0x4D6A, {0xA9, 0x4B, 0x06, 0xA8, 0x34, 0x4B, 0x23, 0x7E}};

// Reading a document without watching its file. A document opened with
// IDocumentSession::OpenDocument is checked before every call of ProcessWord,
// GetContext and GetLocation: a change of the file on disk since it was read
// makes it read again before the next word (an inotify look, one system call,
// per call). A snapshot is read once, when opened, and every call answers
// from that reading without looking at the file again; it makes no
// replacement (word status -102), so it can never write over a newer file.
// The command line's scan, which changes nothing, reads snapshots; the window
// opens documents to be watched. Obtained from the component like the others.
struct IDocumentSnapshot : IUnknown {
    // Opens the document at `path` as a snapshot. Statuses as OpenDocument;
    // the next OpenDocument (or OpenDocumentSnapshot) replaces it.
    virtual HRESULT OpenDocumentSnapshot(const BSTR& path, std::int16_t* status) = 0;

protected:
    ~IDocumentSnapshot() = default;
};

// {6C3E5F0B-9A27-4E1D-8B64-2F7D0C93A1E5}
inline constexpr IID IID_IDocumentRevision = {0x6C3E5F0B, 0x9A27, 0x4E1D, {0x8B, 0x64, 0x2F, 0x7D, 0x0C, 0x93, 0xA1, 0xE5}};

// Going back to an earlier replacement, to put back what it replaced.
// Obtained from the component like the others.
struct IDocumentRevision : IUnknown {
    // Makes the words from word number `wordIndex` on that together read
    // `text` (blanks at either end dropped, inner runs of blanks made one, as
    // a replacement is written) the current word, so that the next
    // ProcessWord with word status 1 replaces them. *status 0; -102 when the
    // words there no longer read as `text` (nothing is current then).
    virtual HRESULT SelectWords(std::int32_t wordIndex, const BSTR& text, std::int16_t* status) = 0;

protected:
    ~IDocumentRevision() = default;
};

// {0E475346-CDBE-46CA-8C68-B3AC2D2A8114}
inline constexpr IID IID_IDocumentProblem = {0x0E475346, 0xCDBE, 0x46CA, {0x8C, 0x68, 0xB3, 0xAC, 0x2D, 0x2A, 0x81, 0x14}};

// Why the open document cannot be read: one sentence that names the file and
// the cause, for example "letter.txt is not a regular file.". Empty while the
// open document reads well (or none is open). The Writer backend says why it
// took no document: "LibreOffice Writer is not running.", "LibreOffice Writer
// has no text document open." or "letter.odt is not open in LibreOffice
// Writer.". Obtained from the component like the others; callers of a
// component without it say less.
struct IDocumentProblem : IUnknown {
    virtual HRESULT GetDocumentProblem(BSTR* text) = 0;

protected:
    ~IDocumentProblem() = default;
};

}  // namespace vx::com
