#pragma once
// The part of RTF that our panel texts, quick-start tips and help texts are
// written in, and that the program's RTF reader shows completely. The reader
// dispatches on these tables, so the texts and the reader cannot drift apart:
// a text written only with these words renders with nothing of the markup
// left showing.
//
//   {\rtf1\ansi\ansicpg1252\deff0
//   {\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman Times New Roman;}}
//   {\colortbl ;\red0\green0\blue128;\red192\green0\blue0;}
//   \pard\qc\b\fs28 Verbatrix\b0\par
//   \pard\ql\fs20 Words like \i there\i0  and \i their\i0 ...\line
//   \cf2 caf\'e9, Verbatrix\u8482?\cf0\tab\ul underlined\ulnone\par}
//
// Text bytes and \'hh escapes are code page 1252. Anything else is ignored
// without showing: other control words are skipped, and so is the whole of
// a group that starts with \* or with one of the destinations listed below.
#include <string_view>

namespace vx::rtf {

enum class Word {
    Rtf,            // \rtf1: the header
    Ansi,           // \ansi: 8-bit text in the ANSI code page
    AnsiCodePage,   // \ansicpgN: only 1252 is used; any other is read as 1252
    DefaultFont,    // \deffN: the font of text without \f
    FontTable,      // {\fonttbl ...}: \fN family-words name; per font
    FontFamily,     // \fnil \froman \fswiss \fmodern \fscript \fdecor \ftech (font table only)
    FontCharset,    // \fcharsetN, \fprqN (font table only)
    ColourTable,    // {\colortbl ;\redN\greenN\blueN; ...}: entry 0 is the default colour
    Red,
    Green,
    Blue,
    Font,           // \fN
    ParagraphReset, // \pard: left aligned
    Paragraph,      // \par: ends the paragraph
    Line,           // \line: a line break inside the paragraph
    Tab,            // \tab
    Bold,           // \b, \b0
    Italic,         // \i, \i0
    Underline,      // \ul, \ul0
    UnderlineNone,  // \ulnone
    FontSize,       // \fsN: N half-points
    Colour,         // \cfN: colour N of the colour table
    Centre,         // \qc
    Left,           // \ql
    Unicode,        // \uN (N may be negative: N + 65536) followed by a fallback character
    UnicodeSkip,    // \ucN: fallback characters after each \uN (1 by default)
    HexByte,        // \'hh: one cp1252 byte
};

struct SubsetWord {
    std::string_view name;
    Word word;
};

inline constexpr SubsetWord kSubsetWords[] = {
    {"rtf", Word::Rtf},
    {"ansi", Word::Ansi},
    {"ansicpg", Word::AnsiCodePage},
    {"deff", Word::DefaultFont},
    {"fonttbl", Word::FontTable},
    {"fnil", Word::FontFamily},
    {"froman", Word::FontFamily},
    {"fswiss", Word::FontFamily},
    {"fmodern", Word::FontFamily},
    {"fscript", Word::FontFamily},
    {"fdecor", Word::FontFamily},
    {"ftech", Word::FontFamily},
    {"fcharset", Word::FontCharset},
    {"fprq", Word::FontCharset},
    {"colortbl", Word::ColourTable},
    {"red", Word::Red},
    {"green", Word::Green},
    {"blue", Word::Blue},
    {"f", Word::Font},
    {"pard", Word::ParagraphReset},
    {"par", Word::Paragraph},
    {"line", Word::Line},
    {"tab", Word::Tab},
    {"b", Word::Bold},
    {"i", Word::Italic},
    {"ul", Word::Underline},
    {"ulnone", Word::UnderlineNone},
    {"fs", Word::FontSize},
    {"cf", Word::Colour},
    {"qc", Word::Centre},
    {"ql", Word::Left},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
};

// Control symbols of the subset: \\ \{ \} give the character itself, \' is
// the hex byte escape, \* marks a group to be skipped.
inline constexpr std::string_view kSubsetSymbols = "\\{}'*";

// Destinations that other writers put in RTF files; the reader drops each of
// these groups whole, as it drops a group starting with \*. They are not part
// of the subset: our texts do not use them.
inline constexpr std::string_view kSkippedDestinations[] = {
    "stylesheet", "info",     "pict",      "header",       "headerl",     "headerr",  "headerf",
    "footer",     "footerl",  "footerr",   "footerf",      "footnote",    "object",   "listtable",
    "listoverridetable",      "rsidtbl",   "themedata",    "colorschememapping",      "latentstyles",
    "datastore",  "xmlnstbl", "filetbl",   "revtbl",       "generator",   "fldinst",  "comment",
    "annotation", "atnid",    "atnauthor", "private",      "nonshppict",  "author",   "title",
    "operator",   "company",  "subject",   "keywords",     "doccomm",     "creatim",  "revtim",
    "printim",    "buptim",   "bkmkstart", "bkmkend",      "txe",         "xe",       "tc",
};

inline const SubsetWord* FindSubsetWord(std::string_view name)
{
    for (const SubsetWord& w : kSubsetWords)
        if (w.name == name)
            return &w;
    return nullptr;
}

inline bool IsSkippedDestination(std::string_view name)
{
    for (std::string_view d : kSkippedDestinations)
        if (d == name)
            return true;
    return false;
}

}  // namespace vx::rtf
