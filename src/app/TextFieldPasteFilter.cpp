#include "app/TextFieldPasteFilter.h"

#include "platform/Pasteboard.h"

#include <QKeyEvent>
#include <QMetaObject>

namespace zelko {

namespace {

bool isTextField(const QObject* object) {
    return object && (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

} // namespace

TextFieldPasteFilter::TextFieldPasteFilter(const Pasteboard& pasteboard, QObject* parent)
    : QObject(parent), m_pasteboard(pasteboard) {}

bool TextFieldPasteFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isTextField(watched))
        return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return false;
    // Only text is pasted, never markup, as a field of plain text takes it.
    const QString text = m_pasteboard.string().value_or(QString());
    if (!text.isEmpty())
        pasteInto(watched, text);
    return true;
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
