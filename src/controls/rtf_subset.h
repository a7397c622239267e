#pragma once
// The rich text subset of Verbatrix's panel texts.
//
// The panel texts in the program folder ("Process_Panel_Declare.rtf",
// "Scan_Mode_Caution.rtf", "VX Help - First Time Info.rtf") are written in
// this subset and nothing else, and the program's RTF reader shows all of it.
// Keep the two in step: a control word added to a text must be added here and
// to the reader; the data tests check every shipped text against this list.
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
#include <array>
#include <string_view>

namespace vx::rtf {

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
