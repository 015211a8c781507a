#include "popup/PopupBannerList.h"

#include <QVariantMap>
#include <algorithm>

namespace zelko {

PopupBannerList::PopupBannerList(QObject* parent) : QObject(parent) {}

void PopupBannerList::show(PopupBanner banner) {
    const auto at = std::find_if(m_banners.begin(), m_banners.end(),
                                 [&banner](const PopupBanner& shown) { return shown.id == banner.id; });
    if (at != m_banners.end())
        *at = std::move(banner);
    else
        m_banners.push_back(std::move(banner));
    Q_EMIT changed();
}

void PopupBannerList::hide(const QString& id) {
    const auto removed = std::remove_if(m_banners.begin(), m_banners.end(),
                                        [&id](const PopupBanner& shown) { return shown.id == id; });
    if (removed == m_banners.end())
        return;
    m_banners.erase(removed, m_banners.end());
    Q_EMIT changed();
}

void PopupBannerList::setShown(bool shown, PopupBanner banner) {
    if (shown)
        show(std::move(banner));
    else
        hide(banner.id);
}

bool PopupBannerList::isShown(const QString& id) const {
    return find(id) != nullptr;
}

const PopupBanner* PopupBannerList::find(const QString& id) const {
    const auto at = std::find_if(m_banners.begin(), m_banners.end(),
                                 [&id](const PopupBanner& shown) { return shown.id == id; });
    return at == m_banners.end() ? nullptr : &*at;
}

QVariantList PopupBannerList::banners() const {
    QVariantList list;
    for (const PopupBanner& banner : m_banners) {
        list.append(
            QVariantMap{{QStringLiteral("id"), banner.id},
                        {QStringLiteral("symbol"), banner.symbol},
                        {QStringLiteral("title"), banner.title},
                        {QStringLiteral("message"), banner.message},
                        {QStringLiteral("actionTitle"), banner.action ? banner.actionTitle : QString()},
                        {QStringLiteral("hasRefresh"), bool(banner.refresh)},
                        {QStringLiteral("refreshHelp"), banner.refreshHelp}});
    }
    return list;
}

void PopupBannerList::runAction(const QString& id) {
    // A copy: the action may show or hide banners.
    if (const PopupBanner* banner = find(id); banner && banner->action) {
        const auto action = banner->action;
        action();
    }
}

void PopupBannerList::runRefresh(const QString& id) {
    if (const PopupBanner* banner = find(id); banner && banner->refresh) {
        const auto refresh = banner->refresh;
        refresh();
    }
}

} // namespace zelko
