#pragma once

#include <QObject>
#include <QString>

namespace zelko {

class PopupConfigurationSettingsView;
class Scheduler;
class UserDefaults;

// The "Customization" pane: the History Cards card (which details the popup's cards show and
// how many lines of text they preview) above the popup size and position cards. The popup
// reads the same keys with the same defaults and the same 1-to-5 clamp. Main thread.
class CustomizationSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showsTimestamp READ showsTimestamp WRITE setShowsTimestamp NOTIFY changed)
    Q_PROPERTY(bool showsSourceApp READ showsSourceApp WRITE setShowsSourceApp NOTIFY changed)
    Q_PROPERTY(bool showsCategoryIcon READ showsCategoryIcon WRITE setShowsCategoryIcon NOTIFY changed)
    Q_PROPERTY(int textLineLimit READ textLineLimit WRITE setTextLineLimit NOTIFY changed)
    Q_PROPERTY(QString lineLimitDescription READ lineLimitDescription NOTIFY changed)
    Q_PROPERTY(QString lineCountText READ lineCountText NOTIFY changed)
    Q_PROPERTY(QObject* popupConfiguration READ popupConfigurationObject CONSTANT)
public:
    static constexpr int defaultLineLimit = 2;

    CustomizationSettingsView(UserDefaults& defaults, Scheduler& scheduler, QObject* parent = nullptr);

    bool showsTimestamp() const;
    bool showsSourceApp() const;
    bool showsCategoryIcon() const;
    // The stored count as it stands (the pane clamps it on appear and on every change).
    int textLineLimit() const;
    // The caption for the stored count ("Balanced preview for quick scanning.").
    QString lineLimitDescription() const;
    // "2 lines", in the language's plural form.
    QString lineCountText() const;
    PopupConfigurationSettingsView& popupConfiguration() { return *m_popupConfiguration; }
    QObject* popupConfigurationObject() const;

    void setShowsTimestamp(bool on);
    void setShowsSourceApp(bool on);
    void setShowsCategoryIcon(bool on);
    void setTextLineLimit(int lines);
    // The appear step: the stored count is clamped and written back; from now on every change
    // of it is clamped too.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void changed();

private:
    void clampLineLimit();

    UserDefaults& m_defaults;
    PopupConfigurationSettingsView* m_popupConfiguration;
    bool m_appeared = false;
};

} // namespace zelko
