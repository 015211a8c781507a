/*
 * Works through the pairs of font and sample, one per scheduler callback. The constructor books
 * the first step, and each step books the next until isDone. Progress lives in m_next alone, so a
 * paused step leaves it unchanged and tries the same pair later.
 */
#include "popup/FontFallbackWarmup.h"

#include <QTextLayout>
#include <utility>

namespace zelko {

FontFallbackWarmup::FontFallbackWarmup(Dependencies dependencies, QList<QFont> fonts, QStringList samples)
    : m_deps(std::move(dependencies)), m_fonts(std::move(fonts)), m_samples(std::move(samples)) {
    if (!isDone())
        scheduleStep(stepPause);
}

// The pending callback captures this, so it must not outlive the object.
FontFallbackWarmup::~FontFallbackWarmup() {
    if (m_nextStep)
        m_deps.scheduler.cancel(*m_nextStep);
}

QStringList FontFallbackWarmup::scriptSamples(const QStringList& texts, qsizetype perScript) {
    QList<QChar::Script> scripts;
    QStringList samples;
    QList<qsizetype> counts;
    for (const QString& text : texts) {
        for (const char32_t character : text.toUcs4()) {
            if (character < 0x80 || QChar::isSpace(character) ||
                QChar::category(character) == QChar::Other_Control)
                continue;
            const QChar::Script script = QChar::script(character);
            // One index serves all three lists, which grow together.
            qsizetype index = scripts.indexOf(script);
            if (index < 0) {
                index = scripts.size();
                scripts.append(script);
                samples.append(QString());
                counts.append(0);
            }
            const QString encoded = QString::fromUcs4(&character, 1);
            if (counts[index] < perScript && !samples[index].contains(encoded)) {
                samples[index] += encoded;
                ++counts[index];
            }
        }
    }
    return samples;
}

void FontFallbackWarmup::layOutOnce(const QFont& font, const QString& text) {
    // Shaping the line is what looks up the fallback fonts.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(10000);
    layout.endLayout();
}

void FontFallbackWarmup::scheduleStep(double delay) {
    m_nextStep = m_deps.scheduler.schedule(delay, [this] {
        // Cleared before step, which may store the next callback's id here; clearing afterwards
        // would lose that id and leave the destructor nothing to cancel.
        m_nextStep.reset();
        step();
    });
}

void FontFallbackWarmup::step() {
    if (m_deps.isPaused && m_deps.isPaused()) {
        scheduleStep(pausedRetry);
        return;
    }
    // With 3 samples, m_next 7 gives font 2 and sample 1. An empty list makes isDone true from the
    // start, so no step runs to divide by zero.
    const qsizetype font = m_next / m_samples.size();
    const qsizetype sample = m_next % m_samples.size();
    ++m_next;
    m_deps.layOut(m_fonts[font], m_samples[sample]);
    if (!isDone())
        scheduleStep(stepPause);
}

} // namespace zelko
