#pragma once

#include "foundation/Scheduler.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelko {

// Lays out a few characters of each script the history holds in each font the cards use, one at a
// time while the popup is hidden. The first text in a script that a font lacks has fontconfig sort
// every installed font for a fallback (about 10 ms here, more with many fonts); the first scroll
// through the list would otherwise pay that in one frame. Main thread only.
class FontFallbackWarmup final {
public:
    struct Dependencies {
        Scheduler& scheduler;
        // While true (the popup shows) nothing is laid out.
        std::function<bool()> isPaused;
        // Lays out `text` in `font`; `layOutOnce` unless a test watches.
        std::function<void(const QFont&, const QString&)> layOut = layOutOnce;
    };

    FontFallbackWarmup(Dependencies dependencies, QList<QFont> fonts, QStringList samples);
    ~FontFallbackWarmup();
    FontFallbackWarmup(const FontFallbackWarmup&) = delete;
    FontFallbackWarmup& operator=(const FontFallbackWarmup&) = delete;

    // Up to `perScript` distinct characters of each script in `texts`, in the order the scripts
    // first come; ASCII, white space and control characters need no fallback and give none.
    static QStringList scriptSamples(const QStringList& texts, qsizetype perScript = 8);
    static void layOutOnce(const QFont& font, const QString& text);

    bool isDone() const { return m_next >= m_fonts.size() * m_samples.size(); }

    // Between two layouts, and before looking again while the popup shows.
    static constexpr double stepPause = 0.02;
    static constexpr double pausedRetry = 0.5;

private:
    void scheduleStep(double delay);
    void step();

    Dependencies m_deps;
    QList<QFont> m_fonts;
    QStringList m_samples;
    qsizetype m_next = 0;
    std::optional<TimerId> m_nextStep;
};

} // namespace zelko
