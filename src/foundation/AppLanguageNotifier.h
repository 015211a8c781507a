#pragma once

#include <QObject>

namespace zelko {

// Carries "ZelkoAppLanguageDidChange" through the process: views that draw texts looked up in
// code redraw them when it fires.
class AppLanguageNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* notificationName = "ZelkoAppLanguageDidChange";

    using QObject::QObject;
    static AppLanguageNotifier& shared();
    void post() { Q_EMIT appLanguageDidChange(); }

Q_SIGNALS:
    void appLanguageDidChange();
};

} // namespace zelko
