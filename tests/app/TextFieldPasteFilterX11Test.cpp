#include "app/TextFieldPasteFilter.h"
#include "platform/memory/MemoryPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace zelko {
namespace {

const QByteArray fieldsSource = R"(
import QtQuick
Item {
    TextInput { objectName: "input"; text: "hello world" }
    TextInput { objectName: "limited"; maximumLength: 8; text: "abc" }
    TextInput { objectName: "locked"; readOnly: true; text: "fixed" }
    TextEdit { objectName: "editor"; textFormat: TextEdit.PlainText; text: "line one" }
}
)";

// The paste key in a text field takes the text the clipboard reader holds, as plain text, in
// place of the selection; QClipboard, which waits on the clipboard's owner, is never read.
TEST(TextFieldPasteFilter, PastesWhatTheReaderReadInPlaceOfTheSelection) {
    MemoryPasteboard pasteboard;
    pasteboard.simulateTextCopy(QStringLiteral("<b>pasted</b>"));
    QGuiApplication::clipboard()->setText(QStringLiteral("from QClipboard"));
    TextFieldPasteFilter filter(pasteboard);
    qApp->installEventFilter(&filter);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(fieldsSource, QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    const auto field = [&](const char* name) { return root->findChild<QObject*>(QLatin1String(name)); };
    const auto press = [](QObject* target, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &event);
    };

    struct Case {
        const char* field;
        int selectionStart, selectionEnd; // a cursor alone when equal
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int cursor;
    };
    const Case cases[] = {
        {"input", 6, 11, Qt::Key_V, Qt::ControlModifier, QStringLiteral("hello <b>pasted</b>"), 19},
        // Shift+Insert too; a length limit cuts the text.
        {"limited", 3, 3, Qt::Key_Insert, Qt::ShiftModifier, QStringLiteral("abc<b>pa"), 8},
        {"locked", 0, 5, Qt::Key_V, Qt::ControlModifier, QStringLiteral("fixed"), 5},
        {"editor", 0, 0, Qt::Key_V, Qt::ControlModifier, QStringLiteral("<b>pasted</b>line one"), 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QObject* target = field(c.field);
        ASSERT_NE(target, nullptr);
        if (c.selectionStart == c.selectionEnd)
            target->setProperty("cursorPosition", c.selectionStart);
        else
            QMetaObject::invokeMethod(target, "select", Q_ARG(int, c.selectionStart),
                                      Q_ARG(int, c.selectionEnd));
        press(target, c.key, c.modifiers);
        EXPECT_EQ(target->property("text").toString(), c.text);
        EXPECT_EQ(target->property("cursorPosition").toInt(), c.cursor);
    }

    // Other keys reach the field as usual.
    QObject* input = field("input");
    press(input, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(input->property("selectedText").toString(), QStringLiteral("hello <b>pasted</b>"));
    qApp->removeEventFilter(&filter);
}

// The middle button pastes the primary selection where it clicked, read through the pasteboard
// (off the main thread there) and never through QClipboard, which would wait on the selection's
// owner; a read-only field, and a selection without text, leave the field as it was.
TEST(TextFieldPasteFilter, TheMiddleButtonPastesThePrimarySelectionWhereItClicked) {
    MemoryPasteboard pasteboard;
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(QStringLiteral("from QClipboard"), QClipboard::Selection);
    TextFieldPasteFilter filter(pasteboard);
    qApp->installEventFilter(&filter);
    const auto click = [](QObject* target, QPointF at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, at, Qt::MiddleButton,
                              type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    };
    struct Case {
        const char* field;
        std::optional<QString> selection;
        qreal x; // on the first line
        QString text;
        int cursor;
    };
    const Case cases[] = {
        {"input", QStringLiteral("picked "), 0, QStringLiteral("picked hello world"), 7},
        {"editor", QStringLiteral(" picked"), 1000, QStringLiteral("line one picked"), 15},
        {"locked", QStringLiteral("picked"), 0, QStringLiteral("fixed"), -1},
        {"input", std::nullopt, 0, QStringLiteral("hello world"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(fieldsSource, QUrl());
        const std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root);
        QObject* target = root->findChild<QObject*>(QLatin1String(c.field));
        ASSERT_NE(target, nullptr);
        pasteboard.primarySelection = c.selection;
        click(target, QPointF(c.x, 5));
        EXPECT_EQ(target->property("text").toString(), c.text);
        if (c.cursor >= 0) {
            EXPECT_EQ(target->property("cursorPosition").toInt(), c.cursor);
        }
    }
    qApp->removeEventFilter(&filter);
}

} // namespace
} // namespace zelko
