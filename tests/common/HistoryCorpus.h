/*
 * Builds a repeatable clipboard history from one seeded generator. Each entry first draws a kind,
 * then gets either a fresh text of that kind or a variation of the text before it, and is dated
 * earlier than its predecessor. All builders draw from the same m_random, so adding, dropping or
 * reordering one draw changes everything after it for a given seed. Fresh texts also share
 * m_foreign, which is set once per text before the word builders read it. A second call on the
 * same object continues the sequence, so only a new object with the same seed and the same calls
 * repeats a history.
 */
#pragma once

// A large mixed history as people build it, for the speed and memory benchmarks and for the
// tests that compare fast paths with plain ones over the same texts: 55 % short prose, 15 %
// medium texts, 10 % links, 10 % code, 5 % numbers and 5 % HTML fragments of 2-20 KB; about 9 %
// of the texts are not ASCII (some of those in decomposed form). A text often follows one like it
// within a minute, so that the grouping has runs to find. The same seed gives the same history.
#include "history/ClipboardEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <array>
#include <random>

namespace zelko::corpus {

class HistoryCorpus {
public:
    explicit HistoryCorpus(unsigned seed = 20261216) : m_random(seed) {}

    // `count` entries, newest first, none pinned but the first `pinned`.
    QList<ClipboardEntry> entries(int count, int pinned = 20) {
        QList<ClipboardEntry> result;
        result.reserve(count);
        // A fixed start instead of the clock, so that the dates repeat with the seed as well.
        double date = 820'000'000.0;
        QString previous;
        // No kind yet: the first entry has nothing to vary, and the test below then skips its
        // chance draw.
        int previousKind = -1;
        for (int i = 0; i < count; ++i) {
            int kind = pickKind();
            QString text;
            // A text like the one before, as when a few versions of one thing are copied.
            if (previousKind >= 0 && chance(22)) {
                // The drawn kind gives way to that of the predecessor. Because every text becomes
                // the model for the next one, runs can grow: two variations in a row come up in
                // about 0.22 * 0.22, or 5 %, of the cases.
                kind = previousKind;
                text = variationOf(previous, kind);
            } else {
                text = textOfKind(kind);
            }
            ClipboardEntry::Fields fields;
            fields.id = nextUuid();
            fields.content = text;
            fields.date = Date(date);
            // The newest entries are the pinned ones. Pinning draws no random number, so it does
            // not alter the texts.
            fields.isPinned = i < pinned;
            // Name and identifier are drawn apart, so one name can come with several identifiers.
            // About 40 % of the entries name no app.
            if (chance(60))
                fields.sourceApp =
                    ClipboardSourceApp{appNames[m_random() % appNames.size()],
                                       QStringLiteral("org.example.app%1").arg(m_random() % 9), std::nullopt};
            result.append(ClipboardEntry(std::move(fields)));
            // Older entries come later; copies often come in bursts.
            date -= chance(45) ? double(1 + m_random() % 60) : double(120 + m_random() % 7200);
            // `text` is still whole here: the fields took a copy, and only that copy was moved
            // into the entry.
            previous = text;
            previousKind = kind;
        }
        return result;
    }

    // Just the texts, each kind in its share.
    QStringList texts(int count) {
        QStringList result;
        for (const ClipboardEntry& entry : entries(count, 0))
            result.append(entry.content());
        return result;
    }

    // Unscoped, so that a kind converts to the plain int that the functions pass around and -1 can
    // mean "none" in entries().
    enum Kind { shortProse, mediumText, link, code, number, html };

    // The limits are running totals: a roll of 72 fails 55 and 70 but passes 80 and gives a link,
    // as do the ten rolls 70 to 79. A new share means moving all the limits after it. Variations
    // keep their predecessor's kind, which leaves the long-run shares as they are here.
    int pickKind() {
        const unsigned roll = m_random() % 100;
        if (roll < 55)
            return shortProse;
        if (roll < 70)
            return mediumText;
        if (roll < 80)
            return link;
        if (roll < 90)
            return code;
        if (roll < 95)
            return number;
        return html;
    }

    QString textOfKind(int kind) {
        // Drawn once for the whole text; word() then swaps in a foreign word for about a third of
        // its words. variationOf() does not draw it again and works with the value left by the
        // last fresh text.
        m_foreign = chance(9);
        switch (kind) {
        case shortProse:
            // One to 14 words, and in a fifth of the cases a second sentence of four.
            return sentence(1 + int(m_random() % 14)) +
                   (chance(20) ? QStringLiteral(" ") + sentence(4) : QString());
        case mediumText:
            return paragraphs(300 + int(m_random() % 1700));
        case link:
            return linkText();
        case code:
            return codeText();
        case number:
            return numberText();
        case html:
            // 2048 to 20479 UTF-16 units, before the closing tags that htmlText adds on top.
            return htmlText(2048 + int(m_random() % 18432));
        }
        // Reached only with an int that is no Kind.
        return QString();
    }

private:
    // Takes one draw whatever the outcome; 0 is never true and 100 always is.
    bool chance(unsigned percent) { return m_random() % 100 < percent; }

    // Made from the seeded generator rather than by QUuid::createUuid, so that the ids repeat too.
    QUuid nextUuid() {
        std::array<uchar, 16> bytes{};
        for (auto& b : bytes)
            b = uchar(m_random());
        // Sets the version to 4 and, in byte 8, the RFC 4122 variant, keeping the other bits
        // random: 0xB7 becomes 0x47 here, and 0xF3 becomes 0xB3 there.
        bytes[6] = uchar((bytes[6] & 0x0F) | 0x40);
        bytes[8] = uchar((bytes[8] & 0x3F) | 0x80);
        return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), 16));
    }

    QString word() {
        // The chance is drawn only for foreign texts, so the flag also changes how many draws a
        // word takes.
        if (m_foreign && chance(35))
            return foreignWords[m_random() % foreignWords.size()];
        return words[m_random() % words.size()];
    }

    QString sentence(int wordCount) {
        QString text;
        for (int i = 0; i < wordCount; ++i) {
            if (i)
                text += chance(8) ? QStringLiteral(", ") : QStringLiteral(" ");
            QString w = word();
            // Only the first UTF-16 unit is raised. That is enough for the decomposed words, whose
            // base letter comes first, and leaves an emoji's surrogate as it is.
            if (i == 0 && !w.isEmpty())
                w[0] = w[0].toUpper();
            text += w;
        }
        // Up to three words stay without an end mark, like a copied name or phrase.
        if (wordCount > 3)
            text += chance(80) ? QStringLiteral(".") : QStringLiteral("?");
        return text;
    }

    // `length` is a lower bound: whole sentences are added until it is reached, so the result
    // usually runs over by part of a sentence.
    QString paragraphs(int length) {
        QString text;
        while (text.size() < length) {
            if (!text.isEmpty())
                text += chance(25) ? QStringLiteral("\n\n") : QStringLiteral(" ");
            text += sentence(5 + int(m_random() % 14));
        }
        return text;
    }

    QString linkText() {
        static const QStringList hosts{QStringLiteral("github.com"),      QStringLiteral("en.wikipedia.org"),
                                       QStringLiteral("docs.qt.io"),      QStringLiteral("news.example.com"),
                                       QStringLiteral("www.youtube.com"), QStringLiteral("maps.example.org")};
        // One roll decides both rare forms: 0 gives a mail link, and 1 wraps the finished URL in
        // white space, so that code which trims has something to trim.
        const unsigned roll = m_random() % 20;
        if (roll == 0)
            return QStringLiteral("mailto:%1@example.org").arg(word().toLower());
        QString path;
        // One to four segments, taken from `words` and not from word(), so the path stays ASCII
        // even in a foreign text.
        for (int i = 0, n = 1 + int(m_random() % 4); i < n; ++i)
            path += QLatin1Char('/') + words[m_random() % words.size()];
        QString url = QStringLiteral("https://") + hosts[m_random() % hosts.size()] + path;
        if (chance(40))
            url += QStringLiteral("?id=%1&ref=share").arg(m_random() % 100000);
        if (m_foreign)
            url += QStringLiteral("#r%C3%A9sum%C3%A9");
        return roll == 1 ? QStringLiteral("  ") + url + QStringLiteral("\n") : url;
    }

    QString codeText() {
        static const QStringList snippets{
            QStringLiteral("const total = items.reduce((sum, item) => sum + item.price, 0);"),
            QStringLiteral(
                "def parse(line):\n    key, value = line.split('=', 1)\n    return key.strip(), value"),
            QStringLiteral("SELECT id, name FROM users WHERE created_at > now() - interval '7 days';"),
            QStringLiteral("for (int i = 0; i < count; ++i) {\n    sum += values[i];\n}"),
            QStringLiteral("git rebase main && cmake --build build --parallel 3"),
            QStringLiteral("if (!file.open(QIODevice::ReadOnly))\n    return std::nullopt;"),
            QStringLiteral(
                "#include <vector>\n\nint main() {\n    std::vector<int> v{1, 2, 3};\n    return 0;\n}"),
            QStringLiteral("let x = 1;"),
            QStringLiteral("export function add(a, b) {\n  return a + b;\n}"),
            QStringLiteral(
                "class Point:\n    def __init__(self, x, y):\n        self.x = x\n        self.y = y"),
        };
        QString text = snippets[m_random() % snippets.size()];
        // Adds 0 to 11 lines. Their four-space indent is also what plain::codeScore takes as
        // indented code.
        for (int i = 0, extra = int(m_random() % 12); i < extra; ++i) {
            text += QStringLiteral("\n    ") + QStringLiteral("value_%1 = compute(%2, \"%3\");")
                                                   .arg(m_random() % 100)
                                                   .arg(m_random() % 1000)
                                                   .arg(word());
        }
        if (m_foreign)
            text += QStringLiteral("\n// ") + sentence(5);
        return text;
    }

    // Ten forms of equal weight. It ignores m_foreign; non-ASCII comes in through the euro sign
    // and the last form.
    QString numberText() {
        switch (m_random() % 10) {
        case 0:
            return QString::number(m_random() % 1000000);
        case 1:
            // The zero fill keeps each group at full width: 7, 5 and 9 give "7,005.09", not
            // "7,5.9".
            return QStringLiteral("%1,%2.%3")
                .arg(1 + m_random() % 999)
                .arg(m_random() % 1000, 3, 10, QLatin1Char('0'))
                .arg(m_random() % 100, 2, 10, QLatin1Char('0'));
        case 2:
            return QStringLiteral("R$ %1.%2,%3")
                .arg(1 + m_random() % 99)
                .arg(m_random() % 1000, 3, 10, QLatin1Char('0'))
                .arg(m_random() % 100, 2, 10, QLatin1Char('0'));
        case 3:
            return QStringLiteral("-%1.%2e%3")
                .arg(m_random() % 10)
                .arg(m_random() % 1000)
                .arg(m_random() % 20);
        case 4:
            return QStringLiteral("\u20ac %1,%2")
                .arg(m_random() % 500)
                .arg(m_random() % 100, 2, 10, QLatin1Char('0'));
        case 5:
            return QStringLiteral("%1%").arg(m_random() % 100);
        case 6:
            // The hyphen inside keeps this from fitting the shape in plain::looksLikeNumber, so
            // this kind also holds texts that merely resemble a number.
            return QStringLiteral("+55 11 9%1-%2")
                .arg(m_random() % 10000, 4, 10, QLatin1Char('0'))
                .arg(m_random() % 10000, 4, 10, QLatin1Char('0'));
        case 7:
            return QStringLiteral("%1 %2")
                .arg(m_random() % 100)
                .arg(m_random() % 1000, 3, 10, QLatin1Char('0'));
        case 8:
            return QStringLiteral("0.%1").arg(m_random() % 100000);
        default:
            return QStringLiteral("\u0664\u0662.\u0665"); // Arabic-Indic digits
        }
    }

    QString htmlText(int length) {
        QString text = QStringLiteral("<div class=\"article\">\n");
        // Counts the open elements, the outer div included, so it never falls below 1 and gives
        // the indent of the next line.
        int depth = 1;
        while (text.size() < length) {
            const unsigned roll = m_random() % 6;
            const QString indent(depth * 2, QLatin1Char(' '));
            // At most five sections are open at once. A roll of 0 at depth 6, or of 1 at depth 1,
            // falls through to the paragraph.
            if (roll == 0 && depth < 6) {
                text += indent + QStringLiteral("<section id=\"s%1\" data-kind=\"%2\">\n")
                                     .arg(m_random() % 999)
                                     .arg(word());
                ++depth;
            } else if (roll == 1 && depth > 1) {
                // Lowered before the indent is made, so that the closing tag lines up with its
                // opening one: opened at depth 2 with four spaces, closed after going from 3 back
                // to 2.
                --depth;
                text += QString(depth * 2, QLatin1Char(' ')) + QStringLiteral("</section>\n");
            } else if (roll == 2) {
                text += indent + QStringLiteral("<a href=\"https://example.org/%1\" title=\"%2\">%3</a>\n")
                                     .arg(word(), word(), sentence(3));
            } else {
                text += indent + QStringLiteral("<p style=\"margin: 0 0 8px\">") +
                        sentence(8 + int(m_random() % 20)) + QStringLiteral("</p>\n");
            }
        }
        // Closes what is still open. From depth 3 it writes two tags, indented by four and two
        // spaces, and leaves the div to the last line.
        while (depth-- > 1)
            text += QString(depth * 2, QLatin1Char(' ')) + QStringLiteral("</section>\n");
        return text + QStringLiteral("</div>");
    }

    // Another version of `text`: a word changed, or the number or link moved on.
    QString variationOf(const QString& text, int kind) {
        switch (kind) {
        case link:
            // Repeated variations pile up, as in ".../7/31", and the host stays the same.
            return text + QStringLiteral("/%1").arg(m_random() % 50);
        case number:
            return numberText();
        default: {
            // Splitting gives at least one part even for an empty text, so the modulo below never
            // divides by zero. Only spaces split, so in code and HTML a part can hold line breaks
            // or tags that the new word replaces.
            QStringList parts = text.split(QLatin1Char(' '));
            parts[qsizetype(m_random() % parts.size())] = word();
            if (chance(50))
                parts.append(word());
            return parts.join(QLatin1Char(' '));
        }
        }
    }

    // Some of these are stop words for plain::Profile ("the", "and", "this", "that"), and "for "
    // and "update " count as keywords in plain::codeScore, so prose touches those rules too.
    static inline const QStringList words{
        QStringLiteral("the"),     QStringLiteral("meeting"),   QStringLiteral("tomorrow"),
        QStringLiteral("report"),  QStringLiteral("and"),       QStringLiteral("address"),
        QStringLiteral("please"),  QStringLiteral("send"),      QStringLiteral("invoice"),
        QStringLiteral("project"), QStringLiteral("budget"),    QStringLiteral("review"),
        QStringLiteral("for"),     QStringLiteral("with"),      QStringLiteral("this"),
        QStringLiteral("that"),    QStringLiteral("clipboard"), QStringLiteral("history"),
        QStringLiteral("notes"),   QStringLiteral("draft"),     QStringLiteral("team"),
        QStringLiteral("update"),  QStringLiteral("schedule"),  QStringLiteral("office"),
        QStringLiteral("is"),      QStringLiteral("a"),         QStringLiteral("to"),
        QStringLiteral("of"),      QStringLiteral("password"),  QStringLiteral("release"),
        QStringLiteral("version"), QStringLiteral("server"),    QStringLiteral("customer"),
        QStringLiteral("order"),   QStringLiteral("shipping"),  QStringLiteral("time")};
    // Covers composed and decomposed accents, characters outside the BMP, right-to-left script and
    // single characters built from several code points.
    static inline const QStringList foreignWords{
        QStringLiteral("caf\u00e9"),
        QStringLiteral("cafe\u0301"), // composed and decomposed
        QStringLiteral("r\u00e9union"),
        QStringLiteral("\u00e7a"),
        QStringLiteral("\u043d\u043e\u043c\u0435\u0440"),
        QStringLiteral("\u0441\u0447\u0451\u0442"),
        QStringLiteral("\u4f1a\u8bae"),
        QStringLiteral("\u6771\u4eac"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F44D\U0001F3FD"),
        QStringLiteral("na\u00efve"),
        QStringLiteral("Stra\u00dfe"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
        QStringLiteral("\u0661\u0662\u0663"),
        QStringLiteral("\u1100\u1161\u11a8"), // a Hangul syllable in jamo
        QStringLiteral("o\u0308\u0301")};
    static inline const QStringList appNames{QStringLiteral("Firefox"), QStringLiteral("Text Editor"),
                                             QStringLiteral("Terminal"), QStringLiteral("Files"),
                                             QStringLiteral("Mail")};

    // The standard fixes the output of mt19937 but not that of the library's distributions, which
    // is why the draws use a plain modulo.
    std::mt19937 m_random;
    bool m_foreign = false;
};

} // namespace zelko::corpus
