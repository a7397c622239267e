/*
 * Plain C strings, each with one inline constexpr definition, so every file that includes the
 * header shares them without a separate source file; line breaks are written into the strings as
 * \n, so the messages wrap where the text says.
 */
#pragma once
// The main window's own texts.

namespace vx::ui {

// The ™ sign is outside ASCII, so this text reads right only where its bytes are taken as UTF-8.
inline constexpr const char* kProcessCaption = "Verbatrix™ 3.3 [American Standard 2.0]";

inline constexpr const char* kInoperableLexicon =
    "The currently selected Active Lexicon version\nis inoperable because all of its words are\nset to be Ignored "
    "with Check Marks and/or Red X's.\nPlease select a different Lexicon version or\nuse the Configure Option "
    "screen to activate\nat least one word in this Lexicon version.";
// A yes/no question; the text itself offers to start again from the beginning.
inline constexpr const char* kEndOfDocumentQuestion =
    "Verbatrix has reached the end of your document.\nWould you like to check it from the beginning?";
// The document is a file: the messages name it and what happened to it
// (%1 is the file's name).
inline constexpr const char* kNoDocumentOpen = "Open a document so that \nVerbatrix can start processing.";
inline constexpr const char* kDocumentMoved = "%1 was moved, renamed or deleted.";
inline constexpr const char* kDocumentNotReadable = "%1 cannot be read as a .txt, .md, .docx or .odt document.";
// The Seek and Scan texts differ only in wording, and both ask for six words; a change to that
// count belongs in both.
inline constexpr const char* kSeekDocumentTooShort =
    "Your document is empty. \nVerbatrix requires at least six \nwords in a document to begin processing.";
inline constexpr const char* kScanDocumentTooShort =
    "Your document is empty. \nVerbatrix requires six or more \nwords in a document to begin processing.";
inline constexpr const char* kNoDocumentForChange = "Open a document so that Verbatrix can begin processing.";
inline constexpr const char* kDocumentChanged =
    "%1 was changed by another program; the word was not replaced. Seek again to go on.";
inline constexpr const char* kDocumentNotSaved = "%1 cannot be saved in its folder; the word was not replaced.";
inline constexpr const char* kSelectReplacement = "Select a replacement word.";
inline constexpr const char* kSelectSubstituteFirst =
    "You must select a substitute word before clicking on the Change button.";
inline constexpr const char* kNoCharactersEntered = "No characters have been entered. Please try again";
inline constexpr const char* kExitQuestion = "Are you sure you want to exit?";
inline constexpr const char* kActiveLexiconQuestion = "Are you sure that you want to \nmake this the active lexicon?";
// Tells the user that a failed switch keeps the earlier active lexicon.
inline constexpr const char* kModeCannotBeActivated =
    "This lexicon version cannot be made active: its ignore-state file is missing or damaged.\nThe active "
    "lexicon stays as it was.";
// This text and the next end in a line break, so whatever follows them starts on a line of its
// own.
inline constexpr const char* kDocumentUnreadable =
    "This file cannot be read as a .txt, .md, .docx or .odt document:\n";
inline constexpr const char* kDocumentDoesNotExist = "This document does not exist:\n";

}  // namespace vx::ui
