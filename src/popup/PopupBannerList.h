#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace zelko {

// A strip at the top of the popup's header that tells why something the user expects does not
// work, with up to two actions. Texts are English keys, shown in the interface language.
struct PopupBanner {
    // Stable name: showing a banner with the same id again replaces it in place.
    QString id;
    QString symbol = QStringLiteral("exclamationmark.triangle.fill");
    QString title;
    QString message;
    // A text button; none when `actionTitle` is empty.
    QString actionTitle;
    std::function<void()> action;
    // A small button that checks again; none when `refresh` is empty. Its tooltip is `refreshHelp`.
    std::function<void()> refresh;
    QString refreshHelp;
};

// The banners the popup shows above its search row, in the order they were first shown. Owned
// by the composition root, which shows and hides them from whatever notices the state they tell
// of; the popup only lays them out. Main thread only.
class PopupBannerList final : public QObject {
    Q_OBJECT
    // [{id, symbol, title, message, actionTitle, hasRefresh, refreshHelp}]
    Q_PROPERTY(QVariantList banners READ banners NOTIFY changed)
public:
    explicit PopupBannerList(QObject* parent = nullptr);

    // Adds the banner, or replaces the one with its id where that one stands.
    void show(PopupBanner banner);
    void hide(const QString& id);
    // Shows or hides one banner: for a state that is checked again and again.
    void setShown(bool shown, PopupBanner banner);
    bool isShown(const QString& id) const;
    qsizetype count() const { return qsizetype(m_banners.size()); }

    QVariantList banners() const;
    // The buttons of the banner with this id; nothing when it is gone.
    Q_INVOKABLE void runAction(const QString& id);
    Q_INVOKABLE void runRefresh(const QString& id);

Q_SIGNALS:
    void changed();

private:
    const PopupBanner* find(const QString& id) const;

    std::vector<PopupBanner> m_banners;
};

} // namespace zelko
