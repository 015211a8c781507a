#include "popup/QuickPopupAlertPresenter.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

QList<QQuickWindow*> visibleAlerts() {
    QList<QQuickWindow*> alerts;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window);
            quick && quick->isVisible() && quick->objectName() == QLatin1String("popupAlert"))
            alerts.append(quick);
    return alerts;
}

// An alert shows its texts as given, one at a time: a later failure takes the place of the
// alert on screen, and the alerts go with their presenter.
TEST(QuickPopupAlertPresenter, ShowsOneAlertAtATime) {
    {
        QuickPopupAlertPresenter alerts;
        EXPECT_TRUE(visibleAlerts().isEmpty());
        alerts.showWarning(QStringLiteral("Not pasted"), QStringLiteral("<b>first</b>"));
        auto shown = visibleAlerts();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front()->title(), QStringLiteral("Not pasted"));
        EXPECT_EQ(shown.front()->property("message").toString(), QStringLiteral("<b>first</b>"));

        alerts.showWarning(QStringLiteral("Not copied"), QStringLiteral("second"));
        shown = visibleAlerts();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front()->property("message").toString(), QStringLiteral("second"));
    }
    EXPECT_TRUE(visibleAlerts().isEmpty());
}

} // namespace
} // namespace zelko
