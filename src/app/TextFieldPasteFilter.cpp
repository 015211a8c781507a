#include "app/TextFieldPasteFilter.h"

#include "platform/Pasteboard.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <algorithm>

namespace zelko {

namespace {

bool isTextField(const QObject* object) {
    return object && (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

} // namespace

TextFieldPasteFilter::TextFieldPasteFilter(const Pasteboard& pasteboard, QObject* parent)
    : QObject(parent), m_pasteboard(pasteboard) {}

bool TextFieldPasteFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !isTextField(watched))
            return false;
        // Qt's own middle-button paste would read the selection on this thread, on the release
        // in a TextInput (whose press puts the cursor at the click), on the press in a TextEdit
        // (which leaves the cursor to us): that event is taken here, and the text goes in at the
        // click once the selection's owner answered.
        const bool editor = watched->inherits("QQuickTextEdit");
        if (type == QEvent::MouseButtonPress && !editor)
            return false;
        const bool pastes = editor ? type == QEvent::MouseButtonPress : type == QEvent::MouseButtonRelease;
        if (pastes && !watched->property("readOnly").toBool()) {
            int position = -1;
            if (editor) {
                QMetaObject::invokeMethod(watched, "positionAt", Q_RETURN_ARG(int, position),
                                          Q_ARG(qreal, mouse->position().x()),
                                          Q_ARG(qreal, mouse->position().y()));
                if (auto* item = qobject_cast<QQuickItem*>(watched))
                    item->forceActiveFocus(Qt::MouseFocusReason);
            }
            pasteSelection(watched, position);
        }
        return true;
    }
    if (type != QEvent::KeyPress || !isTextField(watched))
        return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return false;
    // Only text is pasted, never markup, as a field of plain text takes it.
    const QString text = m_pasteboard.string().value_or(QString());
    if (!text.isEmpty())
        pasteInto(watched, text);
    return true;
}

QCoro::Task<> TextFieldPasteFilter::pasteSelection(QObject* field, int position) {
    const QPointer<QObject> target = field;
    const std::optional<QString> text = co_await m_pasteboard.primarySelectionText();
    // The field may have gone, or be read-only now, while the selection's owner answered.
    if (!target || !text || text->isEmpty())
        co_return;
    if (!target->property("readOnly").toBool()) {
        QMetaObject::invokeMethod(target, "deselect");
        if (position >= 0)
            target->setProperty("cursorPosition", std::min(position, target->property("length").toInt()));
    }
    pasteInto(target, *text);
}

bool TextFieldPasteFilter::pasteInto(QObject* field, const QString& text) {
    if (!isTextField(field))
        return false;
    if (field->property("readOnly").toBool())
        return true;
    const int start = field->property("selectionStart").toInt();
    const int end = field->property("selectionEnd").toInt();
    if (end > start)
        QMetaObject::invokeMethod(field, "remove", Q_ARG(int, start), Q_ARG(int, end));
    const int at = end > start ? start : field->property("cursorPosition").toInt();
    const int before = field->property("length").toInt();
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, at), Q_ARG(QString, text));
    // A length limit may have cut the text short.
    field->setProperty("cursorPosition", at + field->property("length").toInt() - before);
    return true;
}

} // namespace zelko
