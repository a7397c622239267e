/*
 * Turns RTF text into a QTextDocument. A Lexer splits the bytes into tokens, and a Renderer keeps
 * a stack of group states, one for each open brace, holding formatting and destination. Text is
 * gathered into a pending string, which flush inserts with the current character format before
 * every change of format, group or paragraph. Font and colour tables are collected into maps that
 * later character formats read. Text that does not begin with {\rtf is shown as plain cp1252 text,
 * and after rendering, the text after tabs is lined up in one column. WordsOutsideSubset reuses
 * the Lexer to list control words and symbols outside the subset tables.
 */
#include "controls/rtf_reader.h"

#include "controls/rtf_subset.h"
#include "platform/codepage.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextOption>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace vx::rtf {

namespace {

constexpr int kMaxDepth = 256;         // deeper groups share the deepest state
constexpr int kMaxWordLength = 32;     // longer runs of letters are cut
constexpr int kDefaultHalfPoints = 24; // 12 points, RTF's default size

// One token of the text.
struct Token {
    // End is also produced for a backslash that ends the input, which stops the token loops.
    enum Kind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text } kind = End;
    std::string_view word;      // control word name
    std::optional<long> param;  // its numeric parameter
    char symbol = 0;            // control symbol; the text byte for Text
    unsigned char byte = 0;     // HexByte value
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    Token next()
    {
        Token t;
        if (pos_ >= s_.size())
            return t;
        const char c = s_[pos_++];
        if (c == '{') {
            t.kind = Token::GroupOpen;
        } else if (c == '}') {
            t.kind = Token::GroupClose;
        } else if (c == '\\') {
            readEscape(t);
        } else {
            t.kind = Token::Text;
            t.symbol = c;
        }
        return t;
    }

    // Skips n raw bytes (the data of \binN).
    void skipBytes(long n) { pos_ = std::min(s_.size(), pos_ + static_cast<size_t>(std::max(0L, n))); }

private:
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    static int hexValue(char c)
    {
        if (isDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void readEscape(Token& t)
    {
        if (pos_ >= s_.size()) {  // a lone backslash at the end
            t.kind = Token::End;
            return;
        }
        const char c = s_[pos_];
        // After a backslash, any non-letter forms a control symbol, except \' which introduces a
        // hex byte.
        if (!isLetter(c)) {
            ++pos_;
            if (c == '\'') {
                readHex(t);
                return;
            }
            t.kind = Token::ControlSymbol;
            t.symbol = c;
            return;
        }
        const size_t start = pos_;
        while (pos_ < s_.size() && isLetter(s_[pos_]))
            ++pos_;
        t.kind = Token::ControlWord;
        // All the letters are consumed, but only the first 32 are kept as the name, so a longer
        // word matches no table entry.
        t.word = s_.substr(start, std::min<size_t>(pos_ - start, kMaxWordLength));
        readParameter(t);
        // In "\b0 text", the parameter is 0 and the single space is consumed, so the text starts
        // at "t".
        if (pos_ < s_.size() && s_[pos_] == ' ')
            ++pos_;  // the delimiting space belongs to the word
    }

    void readParameter(Token& t)
    {
        // The position is committed only when digits follow, so in "\fs-x" the hyphen stays in the
        // input and is read as text.
        size_t p = pos_;
        bool negative = false;
        if (p < s_.size() && s_[p] == '-') {
            negative = true;
            ++p;
        }
        if (p >= s_.size() || !isDigit(s_[p]))
            return;
        long value = 0;
        while (p < s_.size() && isDigit(s_[p])) {
            // Once the value reaches 100000000, further digits are consumed but ignored:
            // "\fs1234567890" gives 123456789.
            if (value < 100000000)  // keep absurd parameters from overflowing
                value = value * 10 + (s_[p] - '0');
            ++p;
        }
        pos_ = p;
        t.param = negative ? -value : value;
    }

    void readHex(Token& t)
    {
        int value = 0;
        int digits = 0;
        // At most two hex digits are read: "\'e9" gives 0xE9, while "\'9z" gives 9 and leaves "z"
        // as text.
        while (digits < 2 && pos_ < s_.size() && hexValue(s_[pos_]) >= 0) {
            value = value * 16 + hexValue(s_[pos_++]);
            ++digits;
        }
        if (digits == 0) {  // "\'" without digits: nothing to show
            t.kind = Token::ControlSymbol;
            t.symbol = '\'';
            return;
        }
        t.kind = Token::HexByte;
        t.byte = static_cast<unsigned char>(value);
    }

    std::string_view s_;
    size_t pos_ = 0;
};

// cp1252 byte to character.
QChar fromCp1252(unsigned char byte)
{
    // The table is built on the first call by converting each single byte with cp1252::toUtf16; a
    // byte that yields nothing maps to U+FFFD.
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            const std::u16string u = cp1252::toUtf16(one);
            t[size_t(b)] = u.empty() ? QChar(0xFFFD) : QChar(u.front());
        }
        return t;
    }();
    return table[byte];
}

enum class Destination { Text, FontTable, ColourTable, Skip };

// Each '{' copies the current state, so a formatting change made inside a group is undone by its
// '}'.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = kDefaultHalfPoints;
    int font = -1;    // -1: the default font
    int colour = 0;   // 0: the default colour
    Qt::Alignment alignment = Qt::AlignLeft;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

class Renderer {
public:
    explicit Renderer(QTextDocument& doc) : doc_(doc), cursor_(&doc) {}

    void run(std::string_view rtf)
    {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        // The base format is read from a cursor on the cleared document, so every inserted run
        // starts from the document's default character format.
        baseFormat_ = cursor_.charFormat();
        // One edit block: the layout follows once at the end instead of after
        // every piece of text, which would make long paragraphs quadratic.
        cursor_.beginEditBlock();
        Lexer lexer(rtf);
        for (Token t = lexer.next(); t.kind != Token::End; t = lexer.next()) {
            // \binN is handled before handle so that its raw data is never tokenized; \bin without
            // a number goes through handle like any other word.
            if (t.kind == Token::ControlWord && t.word == "bin" && t.param) {
                flush();
                lexer.skipBytes(*t.param);
                continue;
            }
            handle(t);
        }
        flush();
        // For "{\rtf1 a\par}", the final \par leaves an empty second block, which is removed;
        // otherwise the last paragraph still needs its alignment.
        if (!paragraphHasText_ && doc_.blockCount() > 1)
            cursor_.deletePreviousChar();  // the empty paragraph after a final \par
        else
            endParagraph(false);
        cursor_.endEditBlock();
    }

private:
    GroupState& state() { return stack_.back(); }

    void handle(const Token& t)
    {
        switch (t.kind) {
        case Token::GroupOpen:
            flush();
            skipPending_ = 0;
            if (static_cast<int>(stack_.size()) < kMaxDepth)
                stack_.push_back(stack_.back());
            else
                ++overflow_;
            // handle returns here before the reset at its end, so startOfGroup_ stays true only
            // for the token right after '{'.
            startOfGroup_ = true;
            return;
        case Token::GroupClose:
            flush();
            skipPending_ = 0;
            closeGroup();
            return;
        case Token::ControlWord:
            controlWord(t);
            break;
        case Token::ControlSymbol:
            controlSymbol(t.symbol);
            break;
        case Token::HexByte:
            if (state().destination == Destination::FontTable)
                fontName_ += fromCp1252(t.byte);
            else if (t.byte == '\t' || t.byte >= 0x20)
                character(fromCp1252(t.byte));
            break;
        case Token::Text:
            textByte(t.symbol);
            break;
        case Token::End:
            break;
        }
        startOfGroup_ = false;
    }

    void closeGroup()
    {
        // Closing braces first use up groups that were counted past the maximum depth, and only
        // then pop real states.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1)
            return;  // an extra closing brace
        // A font name not yet ended by ';' when its group closes is still stored.
        if (state().destination == Destination::FontTable)
            storeFontName();
        const Destination closing = state().destination;
        stack_.pop_back();
        // Leaving the colour table drops any started entry, so its components cannot leak into a
        // later table.
        if (closing == Destination::ColourTable && state().destination != Destination::ColourTable)
            colourEntryStarted_ = false;
    }

    void textByte(char c)
    {
        // Line breaks and other control bytes in the source are not text; only tab is kept.
        if (c == '\r' || c == '\n' || (static_cast<unsigned char>(c) < 0x20 && c != '\t'))
            return;
        switch (state().destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            if (c == ';')
                storeFontName();
            else
                fontName_ += fromCp1252(static_cast<unsigned char>(c));
            return;
        case Destination::ColourTable:
            // Each ';' adds an entry: "{\colortbl;\red255\green0\blue0;}" gives an invalid entry 0
            // and red as entry 1, so \cf1 is red.
            if (c == ';')
                storeColour();
            return;
        case Destination::Text: character(fromCp1252(static_cast<unsigned char>(c))); return;
        }
    }

    // A character of the text, unless it is the fallback of a \uN.
    void character(QChar c)
    {
        if (state().destination != Destination::Text)
            return;
        // Each character of text, hex byte or symbol arriving while a fallback count is pending
        // uses up one of the count instead of being shown.
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        pending_ += c;
    }

    void controlSymbol(char symbol)
    {
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            if (state().destination == Destination::FontTable)
                fontName_ += QChar::fromLatin1(symbol);
            else
                character(QChar::fromLatin1(symbol));
            return;
        // \~ becomes a no-break space and \_ a non-breaking hyphen.
        case '~': character(QChar(0x00A0)); return;
        case '_': character(QChar(0x2011)); return;
        case '*':
            // Pending text is inserted before the group turns to Skip, so text already read is
            // kept.
            flush();
            state().destination = Destination::Skip;
            return;
        default: return;  // \- \| \: and the like show nothing
        }
    }

    void controlWord(const Token& t)
    {
        const ControlWord* known = Find_Control_Word(t.word);
        if (!known)
            known = Find_Tolerated_Word(t.word);
        // An unknown word hides its group only when it comes straight after '{' and is listed as a
        // skipped destination; otherwise it is ignored and the text of its group shows.
        if (!known) {
            skipPending_ = 0;
            if (startOfGroup_ && Is_Skipped_Destination(t.word)) {
                flush();
                state().destination = Destination::Skip;
            }
            return;
        }
        if (known->role == Role::Unicode) {
            unicode(t.param.value_or(0));
            return;
        }
        skipPending_ = 0;
        if (state().destination == Destination::Skip)
            return;
        // Text read so far is inserted with the format that was in force before this word changes
        // it.
        flush();
        apply(known->role, t.param);
    }

    void unicode(long value)
    {
        if (state().destination == Destination::Skip)
            return;
        if (value < 0)
            value += 65536;
        skipPending_ = 0;
        if (value > 0 && value <= 0xFFFF)
            character(QChar(static_cast<char16_t>(value)));
        skipPending_ = state().unicodeSkip;
    }

    // \b and \b1 turn bold on, \b0 turns it off.
    static bool flag(const std::optional<long>& param) { return !param || *param != 0; }

    void apply(Role role, const std::optional<long>& param)
    {
        GroupState& s = state();
        switch (role) {
        case Role::FontTable: s.destination = Destination::FontTable; return;
        case Role::ColourTable:
            s.destination = Destination::ColourTable;
            colourEntryStarted_ = false;
            return;
        case Role::Font:
            // Inside the font table, \fN stores the name gathered so far and starts collecting the
            // name for number N.
            if (s.destination == Destination::FontTable) {
                storeFontName();
                fontNumber_ = static_cast<int>(param.value_or(0));
            } else {
                // \f without a number returns to -1, which charFormat resolves to the \deff font.
                s.font = static_cast<int>(param.value_or(-1));
            }
            return;
        case Role::Red:
        case Role::Green:
        case Role::Blue:
            if (s.destination == Destination::ColourTable)
                colourComponent(role, static_cast<int>(param.value_or(0)));
            return;
        case Role::DefaultFont: defaultFont_ = static_cast<int>(param.value_or(0)); return;
        case Role::ParagraphReset: s.alignment = Qt::AlignLeft; return;
        case Role::Paragraph: endParagraph(true); return;
        case Role::Line: character(QChar::LineSeparator); return;
        case Role::Tab: character(QLatin1Char('\t')); return;
        case Role::Bold: s.bold = flag(param); return;
        case Role::Italic: s.italic = flag(param); return;
        case Role::Underline: s.underline = flag(param); return;
        case Role::UnderlineNone: s.underline = false; return;
        case Role::FontSize:
            // \fs20 gives 10 points; a missing or non-positive size gives 24 half points, and
            // sizes are capped at 3000 half points.
            s.halfPoints = param && *param > 0 ? static_cast<int>(std::min(*param, 3000L)) : kDefaultHalfPoints;
            return;
        case Role::Colour: s.colour = static_cast<int>(param.value_or(0)); return;
        case Role::Centre: s.alignment = Qt::AlignHCenter; return;
        case Role::Left: s.alignment = Qt::AlignLeft; return;
        case Role::UnicodeSkip: s.unicodeSkip = static_cast<int>(std::clamp(param.value_or(1), 0L, 8L)); return;
        case Role::Header:
        case Role::FontFamily:
        case Role::Unicode: return;
        }
    }

    void storeFontName()
    {
        const QString name = fontName_.trimmed();
        // A name is stored only once a font number has been set, and a later name for the same
        // number replaces the earlier one.
        if (!name.isEmpty() && fontNumber_ >= 0)
            fonts_[fontNumber_] = name;
        fontName_.clear();
    }

    void colourComponent(Role role, int value)
    {
        if (!colourEntryStarted_) {
            // Each entry starts black, so components left out are 0: "\red255;" gives (255, 0, 0).
            entry_ = QColor(0, 0, 0);
            colourEntryStarted_ = true;
        }
        value = std::clamp(value, 0, 255);
        if (role == Role::Red)
            entry_.setRed(value);
        else if (role == Role::Green)
            entry_.setGreen(value);
        else
            entry_.setBlue(value);
    }

    void storeColour()
    {
        // A ';' without components adds an invalid colour, which charFormat skips, leaving the
        // default colour.
        colours_.push_back(colourEntryStarted_ ? entry_ : QColor());
        colourEntryStarted_ = false;
    }

    QTextCharFormat charFormat() const
    {
        const GroupState& s = stack_.back();
        QTextCharFormat f = baseFormat_;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontPointSize(s.halfPoints / 2.0);
        // A font number that is not in the table keeps the base format's family.
        const int font = s.font >= 0 ? s.font : defaultFont_;
        if (auto it = fonts_.find(font); it != fonts_.end())
            f.setFontFamilies({it->second});
        // Colour 0, an index beyond the table and an invalid entry all keep the base foreground.
        if (s.colour > 0 && static_cast<size_t>(s.colour) < colours_.size() && colours_[size_t(s.colour)].isValid())
            f.setForeground(colours_[size_t(s.colour)]);
        return f;
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        cursor_.insertText(pending_, charFormat());
        pending_.clear();
        paragraphHasText_ = true;
    }

    // Gives the paragraph being ended its alignment; with another paragraph
    // to follow, starts it.
    void endParagraph(bool more)
    {
        flush();
        // The alignment used is the one in force when the paragraph ends, and the new paragraph
        // starts with the same block format.
        QTextBlockFormat block = cursor_.blockFormat();
        block.setAlignment(state().alignment);
        cursor_.setBlockFormat(block);
        if (more) {
            cursor_.insertBlock(block, charFormat());
            paragraphHasText_ = false;
        }
    }

    QTextDocument& doc_;
    QTextCursor cursor_;
    QTextCharFormat baseFormat_;
    std::vector<GroupState> stack_{GroupState{}};
    // overflow_ counts the groups opened past kMaxDepth that have no stack entry of their own.
    int overflow_ = 0;
    bool startOfGroup_ = false;
    int skipPending_ = 0;
    QString pending_;
    bool paragraphHasText_ = false;

    std::map<int, QString> fonts_;
    int fontNumber_ = -1;
    QString fontName_;
    int defaultFont_ = 0;

    std::vector<QColor> colours_;
    QColor entry_;
    bool colourEntryStarted_ = false;
};

void renderPlain(std::string_view text, QTextDocument& doc)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Carriage returns are dropped, so CRLF line ends become single line breaks.
        if (c == '\r')
            continue;
        out += fromCp1252(static_cast<unsigned char>(c));
    }
    doc.setPlainText(out);
}

}  // namespace

bool LooksLikeRtf(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    // The test is case-sensitive and allows leading blanks only: "  \n{\rtf1" passes, "{\RTF1"
    // does not, and text shorter than five bytes after the blanks fails.
    return text.substr(i, 5) == "{\\rtf";
}

namespace {

// Our texts set no tab stops; a tab separates a label from its text. The
// text after every tab lines up in one column: the tab stop is put just past
// the widest text that comes before a tab.
void Align_Tab_Column(QTextDocument& doc)
{
    qreal widest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QLatin1Char('\t')))
            continue;
        qreal width = 0;  // of the text before the block's first tab, in its own fonts
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            // Only the text before the block's first tab is measured, each fragment in its own
            // font, and the measurement stops at the fragment that holds the tab.
            width += QFontMetricsF(fragment.charFormat().font()).horizontalAdvance(tab < 0 ? text : text.left(tab));
            if (tab >= 0)
                break;
        }
        widest = std::max(widest, width);
    }
    // With no tab at all, or tabs only at line starts, the default tab stops are kept.
    if (widest <= 0)
        return;
    QTextOption option = doc.defaultTextOption();
    // Tab stops repeat at this distance: a widest width of 80 with an average character width of 6
    // puts the first stop at 92.
    option.setTabStopDistance(widest + 2 * QFontMetricsF(doc.defaultFont()).averageCharWidth());
    doc.setDefaultTextOption(option);
}

}  // namespace

void Render(std::string_view rtf, QTextDocument& doc)
{
    if (!LooksLikeRtf(rtf)) {
        renderPlain(rtf, doc);
        return;
    }
    // A rendered text is only shown, never edited back: no undo history.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    Renderer(doc).run(rtf);
    Align_Tab_Column(doc);
    // The caller's undo setting is restored after both rendering and tab alignment.
    doc.setUndoRedoEnabled(undo);
}

QString ToPlainText(std::string_view rtf)
{
    QTextDocument doc;
    Render(rtf, doc);
    return doc.toPlainText();
}

QString ToHtml(std::string_view rtf)
{
    QTextDocument doc;
    Render(rtf, doc);
    return doc.toHtml();
}

std::vector<std::string> WordsOutsideSubset(std::string_view rtf)
{
    std::vector<std::string> out;
    // Each name is listed once, in the order it is first seen.
    auto note = [&](std::string w) {
        if (std::find(out.begin(), out.end(), w) == out.end())
            out.push_back(std::move(w));
    };
    Lexer lexer(rtf);
    for (Token t = lexer.next(); t.kind != Token::End; t = lexer.next()) {
        if (t.kind == Token::ControlWord) {
            const ControlWord* word = Find_Control_Word(t.word);
            const std::string name = "\\" + std::string(t.word);
            if (!word)
                note(name);
            else if ((word->parameter == Parameter::Required && !t.param) ||
                     (word->parameter == Parameter::None && t.param) ||
                     (word->parameter == Parameter::Optional && t.param && *t.param != 0))
                note(name + " with a wrong parameter");
            // The data of \binN is skipped so that its bytes are not read as words; tolerated
            // words are not looked up here, so they are listed as outside the subset.
            if (t.word == "bin" && t.param)
                lexer.skipBytes(*t.param);
        } else if (t.kind == Token::ControlSymbol && kControlSymbols.find(t.symbol) == std::string_view::npos) {
            note(std::string("\\") + t.symbol);
        }
    }
    return out;
}

}  // namespace vx::rtf
