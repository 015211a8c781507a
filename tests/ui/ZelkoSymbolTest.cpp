/*
 * Paints symbols into small images and counts the covered pixels, to tell a real icon from the
 * fallback dot and from a shape too dense to read. The symbol names are listed by the screens that
 * need them. Further tests check which icon theme is asked and draw a gallery for the eye. The
 * theme settings are global to the process, so the test that changes them restores them.
 */
#include "common/QmlViewHarness.h"
#include "ui/ZelkoSymbolCatalog.h"
#include "ui/ZelkoSymbolItem.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Share of the square's pixels that the symbol covers.
double coverage(const QString& name, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, leftovers would count as ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ZelkoSymbolItem::paintSymbol(painter, name, QRectF(0, 0, side, side), Qt::black);
    // Painting has to be finished before the pixels are read.
    painter.end();
    int covered = 0;
    // A pixel counts when its alpha is above 64 of 255, about a quarter, so the faint rim of
    // antialiased edges is left out. The result is a share: 64 covered pixels of a 16 by 16 image
    // give 0.25.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            covered += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    return double(covered) / (side * side);
}

// A real icon, legible at text size: more ink than the fallback dot, never a blot.
void expectIconsThatReadAtTextSize(const QStringList& used) {
    // Measured at 32 because the comparison below is made at 32; shares from different sizes would
    // not be comparable.
    const double dot = coverage("no.such.symbol", 32);
    for (const QString& name : used) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(ZelkoSymbolItem::isKnownSymbol(name));
        const double ink = coverage(name, 16);
        // At 16 by 16 there are 256 pixels, so the bounds let through icons of 21 to 204 covered
        // pixels.
        EXPECT_GT(ink, 0.08);
        EXPECT_LT(ink, 0.8);
        // Catches a name that is known but still ends up drawn as the dot, which would give
        // exactly this share.
        EXPECT_NE(coverage(name, 32), dot);
    }
}

TEST(ZelkoSymbolTest, EverySettingsSymbolHasAnIconThatReadsAtTextSize) {
    expectIconsThatReadAtTextSize({"person.crop.circle",
                                   "person.crop.circle.badge.plus",
                                   "person.crop.circle.fill.badge.checkmark",
                                   "apple.logo",
                                   "arrow.clockwise",
                                   "rectangle.portrait.and.arrow.right",
                                   "desktopcomputer",
                                   "iphone",
                                   "chevron.up",
                                   "chevron.down",
                                   "gearshape",
                                   "slider.horizontal.3",
                                   "checklist",
                                   "text.viewfinder",
                                   "doc.on.clipboard",
                                   "rectangle.on.rectangle",
                                   "cloud",
                                   "externaldrive.badge.timemachine",
                                   "info.circle",
                                   "info.circle.fill",
                                   "checkmark.circle.fill",
                                   "exclamationmark.triangle.fill",
                                   "xmark"});
    // The dot itself must be visible yet small: at least 1 and at most 153 of the 1024 pixels.
    // Otherwise the comparison with it would prove little.
    const double dot = coverage("no.such.symbol", 32);
    EXPECT_FALSE(ZelkoSymbolItem::isKnownSymbol("no.such.symbol"));
    EXPECT_GT(dot, 0.0);
    EXPECT_LT(dot, 0.15);
}

TEST(ZelkoSymbolTest, TheTrayWelcomeAndPermissionSymbolsHaveIcons) {
    expectIconsThatReadAtTextSize({"rectangle.stack.badge.play", "list.bullet.rectangle",
                                   "list.bullet.rectangle.fill", "xmark.circle", "clock.arrow.circlepath",
                                   "power", "magnifyingglass", "arrow.triangle.2.circlepath",
                                   "hand.raised.fill", "lock.shield"});
}

TEST(ZelkoSymbolTest, TheCustomizationAndFlushDataSymbolsHaveIcons) {
    expectIconsThatReadAtTextSize({"rectangle.stack", "calendar", "app.dashed", "square.grid.2x2",
                                   "rectangle.3.group", "location.viewfinder",
                                   "arrow.up.left.and.arrow.down.right", "arrow.counterclockwise",
                                   "icloud.slash"});
}

// Icons come from the theme the desktop chose, else from the built-in copies; "hicolor", where Qt
// looks when no desktop chose a theme, is not asked.
TEST(ZelkoSymbolTest, IconsComeFromTheDesktopsThemeElseFromTheBuiltInCopies) {
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    // Both themes get the same icon under the same file name, so the theme's name is the sole
    // difference between the two lookups.
    for (const QString theme : {"Chosen", "hicolor"}) {
        QDir(themes.path()).mkpath(theme + "/symbolic/actions");
        QFile index(themes.path() + "/" + theme + "/index.theme");
        // A failed assertion returns from the test here, before any global icon setting has been
        // touched.
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        // Qt finds the folder through this index. The size range of 8 to 512 lets the one SVG
        // serve any size within it.
        index.write("[Icon Theme]\nName=" + theme.toUtf8() +
                    "\nDirectories=symbolic/actions\n\n[symbolic/actions]\nSize=16\nType=Scalable\n"
                    "MinSize=8\nMaxSize=512\n");
        // Closing writes the buffered text out before Qt reads the index.
        index.close();
        QFile::copy(":/zelko/symbols/edit-copy-symbolic.svg",
                    themes.path() + "/" + theme + "/symbolic/actions/edit-copy-symbolic.svg");
    }
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("Chosen");
    // The icon's name shows its origin: one found in the theme carries the theme's icon name,
    // while one loaded from the built-in copy has none.
    const QString chosen = symbol_catalog::icon("doc.on.doc").name();
    QIcon::setThemeName("hicolor");
    const QString fallback = symbol_catalog::icon("doc.on.doc").name();
    // Restored before the checks and before the temporary folder is removed, so later tests do not
    // search a folder that is gone.
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
    EXPECT_EQ(chosen, "edit-copy-symbolic");
    EXPECT_EQ(fallback, "");
}

TEST(ZelkoSymbolTest, GalleryAtTextSizes) {
    QmlViewHarness harness;
    // The unknown name puts the fallback dot into the picture beside the real icons.
    const QStringList names = ZelkoSymbolItem::knownSymbolNames() + QStringList{"unknown"};
    QByteArray qml = "import QtQuick\nRectangle { color: settingsTokens.surface\n"
                     "Grid { objectName: \"grid\"; x: 12; y: 12; columns: 6; spacing: 14\n"
                     "Repeater { model: [";
    // The comma after the last name is harmless: a QML array literal allows it.
    for (const QString& name : names)
        qml += "\"" + name.toUtf8() + "\",";
    qml += "]\n delegate: Column { spacing: 6\n"
           " Row { spacing: 8\n"
           "  ZelkoSymbol { name: modelData; pointSize: 13; color: settingsTokens.primary }\n"
           "  ZelkoSymbol { name: modelData; pointSize: 16; color: settingsTokens.accent }\n"
           "  ZelkoSymbol { name: modelData; pointSize: 32; color: settingsTokens.primary } }\n"
           " Text { text: modelData; font.pixelSize: 8; width: 96; elide: Text.ElideMiddle; "
           "color: settingsTokens.secondary } } } } }";
    QQuickItem* root = harness.loadSource(qml, QSize(720, 420));
    // This proves that the QML loads; how the icons look is judged from the screenshot.
    ASSERT_NE(root, nullptr);
    harness.saveScreenshot("symbols");
}

} // namespace
} // namespace zelko
