#pragma once
// The rich text subset of Verbatrix's panel texts.
//
// The panel texts in the program folder ("Process_Panel_Declare.rtf",
// "Scan_Mode_Caution.rtf", "VX Help - First Time Info.rtf") are written in
// this subset and nothing else, and the program's RTF reader
// (controls/rtf_reader.h) shows all of it: the reader dispatches on the table
// below, so a word is part of the subset exactly when the reader knows what it
// means. A control word added to a text must be added here (with its role);
// the data tests check every shipped text against this list.
//
// Syntax
//   {  }            a group; character formatting set inside it ends with it
//   \word           a control word: letters a-z; then an optional number
//   \wordN          (optional "-" and digits); one blank after the word or the
//                   number is a delimiter and belongs to it, not to the text
//   \'hh            one cp1252 character given by two hexadecimal digits
//   \uN?            one Unicode character (N a signed 16-bit decimal number;
//                   N < 0 means N + 65536); the one character after it is the
//                   fallback for readers without Unicode and is skipped
//   \\  \{  \}      a literal backslash, opening brace, closing brace
//   CR and LF       ignored: line breaks in the file are not line breaks in
//                   the text (use \par or \line)
// The files themselves are plain ASCII; every other character is written
// with \'hh.
//
// Header and tables
//   \rtf1                      first word of the outer group
//   \ansi \ansicpg1252         the text's code page: Windows-1252
//   \deff0                     font 0 is the default font
//   {\fonttbl{\f0\fswiss\fcharset0 Arial;}...}
//                              font table: per font \fN, a family (\fnil or
//                              \fswiss), \fcharset0 and the name ended by ";".
//                              Not shown as text.
//   {\colortbl;\red0\green0\blue128;...}
//                              colour table: entries ended by ";"; the first,
//                              empty entry is colour 0, the automatic colour.
//                              Not shown as text.
//
// Paragraphs
//   \pard       back to the default paragraph (left aligned)
//   \par        end of paragraph
//   \line       line break inside the paragraph
//   \tab        tab character
//   \qc \ql     centred, left aligned
//
// Characters
//   \b \b0      bold on, off
//   \i \i0      italic on, off
//   \ul \ulnone underline on, off (\ul0 also ends it)
//   \fsN        font size in half points (\fs20 = 10 pt)
//   \cfN        foreground colour N of the colour table
//   \fN         font N of the font table
//
// Beyond the subset the reader tolerates what other writers put in RTF files,
// without showing any of it: the words of kToleratedWords are read, other
// control words are ignored, and a group that starts with \* or with one of
// kSkippedDestinations is dropped whole. Our texts use none of these.
#include <array>
#include <string_view>

namespace vx::rtf {

enum class Parameter {
    None,      // the word stands alone
    Optional,  // on/off words: no number (on) or 0 (off)
    Required,  // a number must follow
};

// What a word does in the reader.
enum class Role {
    Header,          // \rtf \ansi \ansicpg: nothing to do (any code page is read as 1252)
    DefaultFont,     // \deffN
    FontTable,       // {\fonttbl ...}
    FontFamily,      // \fnil \fswiss ... \fcharsetN: inside the font table, nothing to do
    ColourTable,     // {\colortbl ...}
    Red,
    Green,
    Blue,
    Font,            // \fN
    ParagraphReset,  // \pard
    Paragraph,       // \par
    Line,            // \line
    Tab,             // \tab
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    FontSize,        // \fsN, half points
    Colour,          // \cfN
    Centre,          // \qc
    Left,            // \ql
    Unicode,         // \uN
    UnicodeSkip,     // \ucN: fallback characters after each \uN (tolerated only)
};

struct ControlWord {
    std::string_view name;
    Parameter parameter;
    Role role;
};

inline constexpr std::array kControlWords{
    // header
    ControlWord{"rtf", Parameter::Required, Role::Header},
    ControlWord{"ansi", Parameter::None, Role::Header},
    ControlWord{"ansicpg", Parameter::Required, Role::Header},
    ControlWord{"deff", Parameter::Required, Role::DefaultFont},
    // font table
    ControlWord{"fonttbl", Parameter::None, Role::FontTable},
    ControlWord{"f", Parameter::Required, Role::Font},
    ControlWord{"fnil", Parameter::None, Role::FontFamily},
    ControlWord{"fswiss", Parameter::None, Role::FontFamily},
    ControlWord{"fcharset", Parameter::Required, Role::FontFamily},
    // colour table
    ControlWord{"colortbl", Parameter::None, Role::ColourTable},
    ControlWord{"red", Parameter::Required, Role::Red},
    ControlWord{"green", Parameter::Required, Role::Green},
    ControlWord{"blue", Parameter::Required, Role::Blue},
    // paragraphs
    ControlWord{"pard", Parameter::None, Role::ParagraphReset},
    ControlWord{"par", Parameter::None, Role::Paragraph},
    ControlWord{"line", Parameter::None, Role::Line},
    ControlWord{"tab", Parameter::None, Role::Tab},
    ControlWord{"qc", Parameter::None, Role::Centre},
    ControlWord{"ql", Parameter::None, Role::Left},
    // characters
    ControlWord{"b", Parameter::Optional, Role::Bold},
    ControlWord{"i", Parameter::Optional, Role::Italic},
    ControlWord{"ul", Parameter::Optional, Role::Underline},
    ControlWord{"ulnone", Parameter::None, Role::UnderlineNone},
    ControlWord{"fs", Parameter::Required, Role::FontSize},
    ControlWord{"cf", Parameter::Required, Role::Colour},
    // Unicode character, followed by one fallback character
    ControlWord{"u", Parameter::Required, Role::Unicode},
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

// Not in the subset, but read when met in a text from elsewhere.
inline constexpr std::array kToleratedWords{
    ControlWord{"uc", Parameter::Required, Role::UnicodeSkip},
    ControlWord{"froman", Parameter::None, Role::FontFamily},
    ControlWord{"fmodern", Parameter::None, Role::FontFamily},
    ControlWord{"fscript", Parameter::None, Role::FontFamily},
    ControlWord{"fdecor", Parameter::None, Role::FontFamily},
    ControlWord{"ftech", Parameter::None, Role::FontFamily},
    ControlWord{"fbidi", Parameter::None, Role::FontFamily},
    ControlWord{"fprq", Parameter::Required, Role::FontFamily},
};

constexpr const ControlWord* Find_Tolerated_Word(std::string_view name)
{
    for (const ControlWord& word : kToleratedWords)
        if (word.name == name)
            return &word;
    return nullptr;
}

// Destinations of other writers that the reader drops whole with their
// contents, as it drops a group starting with \*.
inline constexpr std::array<std::string_view, 49> kSkippedDestinations{
    "stylesheet", "info",      "pict",       "header",    "headerl",   "headerr",   "headerf",
    "footer",     "footerl",   "footerr",    "footerf",   "footnote",  "object",    "listtable",
    "listoverridetable",       "rsidtbl",    "themedata", "colorschememapping",     "latentstyles",
    "datastore",  "xmlnstbl",  "filetbl",    "revtbl",    "generator", "fldinst",   "comment",
    "annotation", "atnid",     "atnauthor",  "private",   "nonshppict", "author",   "title",
    "operator",   "company",   "subject",    "keywords",  "doccomm",   "creatim",   "revtim",
    "printim",    "buptim",    "bkmkstart",  "bkmkend",   "txe",       "xe",        "tc",
    "fontemb",    "fontfile",
};

constexpr bool Is_Skipped_Destination(std::string_view name)
{
    for (std::string_view d : kSkippedDestinations)
        if (d == name)
            return true;
    return false;
}

}  // namespace vx::rtf
