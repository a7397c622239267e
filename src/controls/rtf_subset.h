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
#include <array>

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

// The subset as the installation tests check the shipped texts against it:
// each control word with the kind of number it takes.
enum class Parameter {
    None,      // the word stands alone
    Optional,  // on/off words: no number (on) or 0 (off)
    Required,  // a number must follow
};

struct ControlWord {
    std::string_view name;
    Parameter parameter;
};

inline constexpr std::array kControlWords{
    // header
    ControlWord{"rtf", Parameter::Required},
    ControlWord{"ansi", Parameter::None},
    ControlWord{"ansicpg", Parameter::Required},
    ControlWord{"deff", Parameter::Required},
    // font table
    ControlWord{"fonttbl", Parameter::None},
    ControlWord{"f", Parameter::Required},
    ControlWord{"fnil", Parameter::None},
    ControlWord{"fswiss", Parameter::None},
    ControlWord{"fcharset", Parameter::Required},
    // colour table
    ControlWord{"colortbl", Parameter::None},
    ControlWord{"red", Parameter::Required},
    ControlWord{"green", Parameter::Required},
    ControlWord{"blue", Parameter::Required},
    // paragraphs
    ControlWord{"pard", Parameter::None},
    ControlWord{"par", Parameter::None},
    ControlWord{"line", Parameter::None},
    ControlWord{"tab", Parameter::None},
    ControlWord{"qc", Parameter::None},
    ControlWord{"ql", Parameter::None},
    // characters
    ControlWord{"b", Parameter::Optional},
    ControlWord{"i", Parameter::Optional},
    ControlWord{"ul", Parameter::Optional},
    ControlWord{"ulnone", Parameter::None},
    ControlWord{"fs", Parameter::Required},
    ControlWord{"cf", Parameter::Required},
    // Unicode character, followed by one fallback character
    ControlWord{"u", Parameter::Required},
};

// Control words that open a group whose contents are a table, not text.
inline constexpr std::array<std::string_view, 2> kTableDestinations{"fonttbl", "colortbl"};

// Control symbols: \'hh and the three escaped literals.
inline constexpr std::string_view kControlSymbols = "'\\{}";

// The subset's entry for a control word, or nullptr when the word is not in it.
constexpr const ControlWord* Find_Control_Word(std::string_view name)
{
    for (const ControlWord& word : kControlWords)
        if (word.name == name)
            return &word;
    return nullptr;
}

}  // namespace vx::rtf
