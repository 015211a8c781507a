#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <bit>
#include <cstddef>
#include <vector>

namespace zelko::text {

// Which of up to 64 ASCII needles occur in a text, found in one pass rather than one search per
// needle: the classifier and the grouping read every text of the history.
class TextNeedleSet {
public:
    // `needles` holds anything a QLatin1StringView is made from; none empty.
    template <typename Needles> explicit TextNeedleSet(const Needles& needles) {
        for (const auto& each : needles) {
            const QLatin1StringView needle(each);
            Q_ASSERT(!needle.isEmpty() && m_needles.size() < 64);
            const quint64 bit = quint64(1) << m_needles.size();
            m_byFirst[uchar(needle.front().toLatin1()) & 0x7F] |= bit;
            if (needle.size() == 1)
                m_single |= bit;
            else
                m_bySecond[uchar(needle[1].toLatin1()) & 0x7F] |= bit;
            m_needles.push_back(needle);
        }
        m_all = m_needles.size() == 64 ? ~quint64(0) : (quint64(1) << m_needles.size()) - 1;
        for (unsigned first = 0; first < 128; ++first) {
            for (unsigned second = 0; second <= 128; ++second) {
                if (m_byFirst[first] & (m_single | (second < 128 ? m_bySecond[second] : 0)))
                    m_pairs[first * 3 + second / 64] |= quint64(1) << (second % 64);
            }
        }
    }

    // Bit i is set when needle i occurs in `text`.
    quint64 find(QStringView text) const { return findWith(text, Same{}); }

    // The same as `find(text.toLower())` for needles in lower case, without lowering the whole
    // text: only A-Z, the Kelvin sign and the capital I with a dot lower to ASCII, and the last
    // one to "i" and a combining dot, which no ASCII needle can go on past.
    quint64 findIgnoringCase(QStringView text) const { return findWith(text, LowerAscii{}); }

    // The needles, other than those in `known`, that start at `at`, case folded as
    // `findIgnoringCase` does. For a search that does more in the same pass.
    quint64 foundAtIgnoringCase(QStringView text, qsizetype at, quint64 known) const {
        return foundAtWith(text, at, known, LowerAscii{});
    }

    static constexpr char16_t kelvinSign = 0x212A;
    static constexpr char16_t dottedCapitalI = 0x0130;

private:
    // Types rather than functions, so that each search is made with its folding inlined.
    struct Same {
        char16_t operator()(char16_t u) const { return u; }
    };
    struct LowerAscii {
        char16_t operator()(char16_t u) const {
            if (u >= 'A' && u <= 'Z')
                return char16_t(u + ('a' - 'A'));
            if (u == kelvinSign)
                return 'k';
            if (u == dottedCapitalI)
                return 'i';
            return u;
        }
    };

    template <typename Fold> quint64 findWith(QStringView text, Fold fold) const {
        quint64 found = 0;
        const qsizetype size = text.size();
        char16_t c = size > 0 ? fold(text[0].unicode()) : 0;
        for (qsizetype at = 0; at < size; ++at) {
            const char16_t next = at + 1 < size ? fold(text[at + 1].unicode()) : char16_t(0x80);
            if (mayStart(c, next)) {
                found |= candidatesAt(text, at, c, next, found, fold);
                if (found == m_all)
                    break;
            }
            c = next;
        }
        return found;
    }

    // Whether a needle can start with these two folded code units (the second 0x80 or more for
    // none): one test for what most places of a text fail on.
    bool mayStart(char16_t c, char16_t next) const {
        if (c >= 0x80)
            return false;
        const unsigned second = next < 0x80 ? next : 0x80;
        return (m_pairs[c * 3 + second / 64] >> (second % 64)) & 1;
    }

    template <typename Fold>
    quint64 foundAtWith(QStringView text, qsizetype at, quint64 known, Fold fold) const {
        const char16_t c = fold(text[at].unicode());
        const char16_t next = at + 1 < text.size() ? fold(text[at + 1].unicode()) : char16_t(0x80);
        return mayStart(c, next) ? candidatesAt(text, at, c, next, known, fold) : 0;
    }

    // The needles not `known` that start at `at` with the folded `c` and `next`.
    template <typename Fold>
    quint64 candidatesAt(QStringView text, qsizetype at, char16_t c, char16_t next, quint64 known,
                         Fold fold) const {
        quint64 found = 0;
        for (quint64 left = m_byFirst[c] & ~known & (m_single | (next < 0x80 ? m_bySecond[next] : 0)); left;
             left &= left - 1) {
            const int i = std::countr_zero(left);
            if (occursAt(text, at, m_needles[std::size_t(i)], fold))
                found |= quint64(1) << i;
        }
        return found;
    }

    template <typename Fold>
    static bool occursAt(QStringView text, qsizetype at, QLatin1StringView needle, Fold fold) {
        if (text.size() - at < needle.size())
            return false;
        for (qsizetype j = 0; j < needle.size(); ++j) {
            const char16_t u = text[at + j].unicode();
            if (fold(u) != needle[j].unicode())
                return false;
            // Lowered, it is followed by a combining dot, which ends any match but at its end.
            if (u == dottedCapitalI && j + 1 < needle.size())
                return false;
        }
        return true;
    }

    std::vector<QLatin1StringView> m_needles;
    std::array<quint64, 128> m_byFirst{};
    std::array<quint64, 128> m_bySecond{};
    // Bit `second` of the first code unit's three words: some needle starts with the two.
    std::array<quint64, 128 * 3> m_pairs{};
    quint64 m_single = 0;
    quint64 m_all = 0;
};

} // namespace zelko::text
