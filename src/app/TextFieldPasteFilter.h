#pragma once

#include <QCoroTask>
#include <QObject>

namespace zelko {

class Pasteboard;

// Ctrl+V (and Shift+Insert) and the middle button in the program's own text fields. Qt's fields
// read QClipboard on the main thread, which waits up to 5 s for each answer of a clipboard owner
// that does not answer; this filter, installed on the application, takes the key and inserts the
// text that the clipboard reader has already read, as the field's own paste would. The middle
// button's primary selection is read off the main thread and inserted at the click once it came.
class TextFieldPasteFilter final : public QObject {
    Q_OBJECT
public:
    explicit TextFieldPasteFilter(const Pasteboard& pasteboard, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Puts `text` in place of the selection of a Qt Quick TextInput or TextEdit, the cursor after
    // it; false for anything else. A read-only field is left as it is.
    static bool pasteInto(QObject* field, const QString& text);

private:
    // Reads the primary selection and pastes it into `field` at `position` (its cursor when -1).
    QCoro::Task<> pasteSelection(QObject* field, int position);

    const Pasteboard& m_pasteboard;
};

} // namespace zelko
