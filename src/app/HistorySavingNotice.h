#pragma once

#include "history/HistoryStore.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zelko {

class Keychain;
class PopupBannerList;

// Tells the user while copies are not being saved because the history key cannot be read (a
// locked keyring, one that does not answer): a banner in the popup and a line in the tray
// window, both with an action that asks the keyring to unlock. The keyring is asked once when
// the program starts and again whenever the user asks; each answer tries the save again.
// Main thread.
class HistorySavingNotice final : public QObject {
    Q_OBJECT
public:
    static inline const QString bannerId = QStringLiteral("historyNotSaved");

    struct Dependencies {
        HistoryStore& store;
        Keychain& keychain;
        PopupBannerList& banners;
        // Saves the newest entries now (the view model's list, which the store merges into).
        std::function<void()> saveNow;
    };

    explicit HistorySavingNotice(Dependencies dependencies, QObject* parent = nullptr);
    ~HistorySavingNotice() override;

    // Shows the notice if saving waits for the key, and then asks the keyring to unlock. Once.
    void start();
    // The banner's and the tray's action.
    void requestUnlock();

    // English keys; empty while the history can be saved.
    QString title() const;
    QString actionTitle() const;

Q_SIGNALS:
    void changed();

private:
    void refresh();

    Dependencies m_deps;
    bool m_started = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
