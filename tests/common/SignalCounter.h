#pragma once

#include <QObject>

namespace zelko::test {

// Counts emissions of one signal while it lives.
class SignalCounter {
public:
    template <typename Sender, typename Signal> SignalCounter(Sender* sender, Signal signal) {
        QObject::connect(sender, signal, &m_context, [this] { ++m_count; });
    }
    int count() const { return m_count; }

private:
    QObject m_context;
    int m_count = 0;
};

} // namespace zelko::test
