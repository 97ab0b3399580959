/*
 * Turns a QTextDocument into RTF and back. Writing walks the blocks and their fragments, starting
 * each paragraph with \pard and putting each run in its own brace group, so formatting does not
 * carry over to the next. Reading is one pass over the bytes: run() handles braces and plain
 * characters, controlWord() splits control words off for apply(), and text() inserts characters
 * with the format in force. Run formatting sits on a stack that follows the braces, while the
 * paragraph format and bullet flag live outside it. Both directions must agree on units, bullet
 * groups and font numbers.
 */
#include "app/RtfCodec.h"

#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <cctype>
#include <vector>

namespace {

// A paragraph's indents are kept in the document as screen pixels (how Qt
// lays them out) and stored in the file as twips: 20 twips a point and
// 4/3 pixels a point, so 15 twips a pixel.
constexpr double kTwipsPerPixel = 15.0;

// Backslash and braces are RTF syntax: unescaped, a typed "}" would close the run's group when the
// file is read back.
QByteArray escapeText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(u);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(short(u)) + '?';
        }
    }
    return out;
}

}  // namespace

QByteArray DocumentToRtf(const QTextDocument& doc)
{
    QStringList fonts;
    // Numbers a family by its place in the list, adding it on first use, so a family used by many
    // runs gets one table entry.
    auto fontIndex = [&](const QString& family) {
        int i = int(fonts.indexOf(family));
        if (i < 0) {
            fonts << family;
            i = int(fonts.size()) - 1;
        }
        return i;
    };
    // Registered first so that the document's default family is number 0, the one \deff0 names.
    fontIndex(doc.defaultFont().family());
    // The body is built before the header because the font list fills up only while the runs are
    // written.
    QByteArray body;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        // \pard drops what the previous paragraph set, which is why zero margins and indents can
        // be left out below.
        body += "\\pard";
        const Qt::Alignment a = bf.alignment();
        body += (a & Qt::AlignHCenter) ? "\\qc" : (a & Qt::AlignRight) ? "\\qr" : "\\ql";
        if (bf.leftMargin() != 0)
            body += "\\li" + QByteArray::number(qRound(bf.leftMargin() * kTwipsPerPixel));
        if (bf.rightMargin() != 0)
            body += "\\ri" + QByteArray::number(qRound(bf.rightMargin() * kTwipsPerPixel));
        if (bf.textIndent() != 0)
            body += "\\fi" + QByteArray::number(qRound(bf.textIndent() * kTwipsPerPixel));
        body += ' ';
        // The first group marks the paragraph as bulleted; the second holds a literal bullet and
        // tab for readers without list support. RtfReader skips the text of the second, so the
        // bullet does not come back as typed text.
        if (block.textList())
            body += "{\\*\\pn\\pnlvlblt}{\\pntext\\'95\\tab}";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat cf = frag.charFormat();
            body += "{\\f" + QByteArray::number(fontIndex(cf.fontFamilies().toStringList().value(0, doc.defaultFont().family())));
            // A run without a size of its own reports 0 and takes the document's. \fs counts half
            // points, so 10.5 points becomes \fs21.
            const double size = cf.fontPointSize() > 0 ? cf.fontPointSize() : doc.defaultFont().pointSizeF();
            body += "\\fs" + QByteArray::number(qRound(size * 2));
            if (cf.fontWeight() >= QFont::Bold)
                body += "\\b";
            if (cf.fontItalic())
                body += "\\i";
            if (cf.fontUnderline())
                body += "\\ul";
            body += ' ' + escapeText(frag.text()) + '}';
        }
        body += "\\par\n";
    }
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + ' ' + escapeText(fonts[i]) + ";}";
    out += "}\n" + body + "}\n";
    return out;
}

namespace {

// Character formatting of one brace group. It is copied at "{" and dropped at "}", which restores
// the outer group's formatting.
struct RunState {
    int font = 0;
    double size = 0;  // points; 0: the document's
    bool bold = false, italic = false, underline = false;
    bool skip = false;  // inside a destination that is not text
};

// Good for one run() only: the position, font table and state stack are not reset for a second
// pass.
class RtfReader {
public:
    RtfReader(const QByteArray& in, QTextDocument& doc) : in_(in), doc_(doc), cursor_(&doc) {}

    void run()
    {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        states_.push_back(RunState());
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                // The copy includes the skip flag, so groups nested in a skipped destination stay
                // skipped too.
                states_.push_back(states_.back());
                groupStart_ = true;
            } else if (c == '}') {
                ++pos_;
                // A surplus "}" does not remove the bottom state pushed before the loop.
                if (states_.size() > 1)
                    states_.pop_back();
                groupStart_ = false;
            } else if (c == '\\') {
                controlWord();
                groupStart_ = false;
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks only lay out the file; paragraphs come from \par, so the newline
                // the writer puts after it adds nothing.
                ++pos_;
            } else {
                ++pos_;
                text(QString(QChar::fromLatin1(c)));
                groupStart_ = false;
            }
        }
        // The last \par ends the last paragraph: no empty one after it.
        if (pendingBlock_)
            pendingBlock_ = false;
    }

private:
    // Starts with the position on the backslash and leaves it after the whole control word or
    // symbol.
    void controlWord()
    {
        ++pos_;  // the backslash
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            if (c == '\\' || c == '{' || c == '}')
                text(QString(QChar::fromLatin1(c)));
            else if (c == '\'') {
                // Two hex digits give one Latin-1 character: \'e9 becomes U+00E9. Cut off at the
                // end of the input, the position may pass the end, which the "<" tests tolerate.
                const int code = in_.mid(pos_, 2).toInt(nullptr, 16);
                pos_ += 2;
                text(QString(QChar::fromLatin1(char(code))));
            } else if (c == '*' && groupStart_) {
                states_.back().skip = true;  // an optional destination we do not know
            }
            return;
        }
        qsizetype start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasNumber = false;
        int number = 0;
        start = pos_;
        // "\fi-270" splits into "fi" and -270. A bare "\b" leaves hasNumber false, which is how
        // apply() tells it from "\b0", bold off.
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            ++pos_;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])))
                ++pos_;
            number = in_.mid(start, pos_ - start).toInt();
            hasNumber = true;
        }
        // Only one space belongs to the control word; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        apply(word, hasNumber, number);
    }

    void apply(const QByteArray& w, bool hasNumber, int n)
    {
        RunState& s = states_.back();
        if (w == "fonttbl") {
            s.skip = true;
            // This pops the stack, so s must not be used after the call.
            readFontTable();
        } else if (w == "colortbl" || w == "stylesheet" || w == "info" || w == "pict" || w == "pntext" || w == "header"
                   || w == "footer") {
            s.skip = true;
        } else if (w == "par") {
            if (!s.skip)
                newParagraph();
        } else if (w == "pard") {
            block_ = QTextBlockFormat();
            bullet_ = false;
            applyBlock();
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            block_.setAlignment(w == "qc" ? Qt::AlignHCenter : w == "qr" ? Qt::AlignRight : Qt::AlignLeft);
            applyBlock();
        } else if (w == "li" || w == "ri" || w == "fi") {
            // The reverse of the writer's scaling: \li720 gives 720 / 15 = 48 pixels.
            const double px = n / kTwipsPerPixel;
            if (w == "li")
                block_.setLeftMargin(px);
            else if (w == "ri")
                block_.setRightMargin(px);
            else
                block_.setTextIndent(px);
            applyBlock();
        } else if (w == "pnlvlblt" || w == "pn") {
            // Acted on even inside a skipped "\*" group. The flag is kept per paragraph, not in
            // the group's state, so it outlasts the closing brace.
            bullet_ = true;
            applyBlock();
        } else if (w == "b") {
            s.bold = !hasNumber || n != 0;
        } else if (w == "i") {
            s.italic = !hasNumber || n != 0;
        } else if (w == "ul") {
            s.underline = !hasNumber || n != 0;
        } else if (w == "ulnone") {
            s.underline = false;
        } else if (w == "plain") {
            // Resets the run's formatting but keeps the skip flag; otherwise \plain inside a
            // skipped destination would let its text into the document.
            const bool skip = s.skip;
            s = RunState();
            s.skip = skip;
        } else if (w == "f") {
            s.font = n;
        } else if (w == "fs") {
            s.size = n / 2.0;
        } else if (w == "tab") {
            text(QStringLiteral("\t"));
        } else if (w == "line") {
            text(QString(QChar::LineSeparator));
        } else if (w == "u" && hasNumber) {
            // Undoes the signed form: -3 becomes 65533, U+FFFD.
            text(QString(QChar(ushort(short(n)))));
            // The replacement character that follows for older readers.
            if (pos_ < in_.size() && in_[pos_] != '\\' && in_[pos_] != '{' && in_[pos_] != '}')
                ++pos_;
        }
        // Any other control word changes nothing we keep: skipped.
    }

    // Consumes the table up to its closing brace. The depth starts at 1 because run() has already
    // taken the opening one.
    void readFontTable()
    {
        // {\fonttbl{\f0\fswiss Arial;}{\f1 Courier New;}}: names up to ";".
        int depth = 1;
        int current = 0;
        QByteArray name;
        while (pos_ < in_.size() && depth > 0) {
            const char c = in_[pos_++];
            if (c == '{') {
                ++depth;
                name.clear();
            } else if (c == '}') {
                --depth;
            } else if (c == '\\') {
                const qsizetype start = pos_;
                while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
                    ++pos_;
                const QByteArray word = in_.mid(start, pos_ - start);
                const qsizetype ns = pos_;
                while (pos_ < in_.size() && (std::isdigit(static_cast<unsigned char>(in_[pos_])) || in_[pos_] == '-'))
                    ++pos_;
                // The whole word is compared, so the family class in "\f0\fswiss" does not disturb
                // the number 0.
                if (word == "f")
                    current = in_.mid(ns, pos_ - ns).toInt();
                if (pos_ < in_.size() && in_[pos_] == ' ')
                    ++pos_;
            } else if (c == ';') {
                fonts_.insert(current, QString::fromLatin1(name.trimmed()));
                name.clear();
            } else {
                name += c;
            }
        }
        // run() never sees the brace consumed here, so its state is removed here.
        if (!states_.empty())
            states_.pop_back();  // the group the table opened is closed
    }

    // The paragraph's format: set on the present block, or, after a \par,
    // kept for the block the next text opens.
    void applyBlock()
    {
        if (pendingBlock_)
            return;
        cursor_.setBlockFormat(block_);
        if (bullet_ && !cursor_.currentList())
            cursor_.createList(QTextListFormat::ListDisc);
    }

    void newParagraph()
    {
        // A second \par with no text between means an empty paragraph: the waiting block is
        // inserted now, and another one starts waiting.
        if (pendingBlock_)
            cursor_.insertBlock(block_);
        pendingBlock_ = true;
        afterPar_ = true;
    }

    void text(const QString& t)
    {
        const RunState& s = states_.back();
        if (s.skip)
            return;
        // The block is opened only when text arrives, so it gets the alignment, indents and bullet
        // read since the \par.
        if (pendingBlock_ && afterPar_) {
            cursor_.insertBlock(block_);
            if (!bullet_) {
                if (QTextList* list = cursor_.currentList())
                    list->remove(cursor_.block());
            } else if (!cursor_.currentList()) {
                cursor_.createList(QTextListFormat::ListDisc);
            }
            pendingBlock_ = false;
        }
        afterPar_ = false;
        QTextCharFormat f;
        // A number missing from the table sets no family, leaving the document's default font.
        if (fonts_.contains(s.font))
            f.setFontFamilies({fonts_.value(s.font)});
        if (s.size > 0)
            f.setFontPointSize(s.size);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        cursor_.insertText(t, f);
    }

    const QByteArray& in_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<RunState> states_;
    QHash<int, QString> fonts_;
    QTextBlockFormat block_;
    bool bullet_ = false;
    bool groupStart_ = false;
    // True from a \par until text opens the next block; meanwhile applyBlock() leaves the document
    // alone.
    bool pendingBlock_ = false;
    bool afterPar_ = false;
};

}  // namespace

// The signature is checked before the reader clears anything, so a false return leaves the
// document as it was.
bool RtfToDocument(const QByteArray& rtf, QTextDocument& doc)
{
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return false;
    RtfReader(rtf, doc).run();
    return true;
}
