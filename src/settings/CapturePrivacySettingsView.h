#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace zelko {

class UserDefaults;

// The commit of a token field's draft: the draft cut at commas and line breaks, each piece
// trimmed and normalised; empty pieces, pieces already listed (exactly) and repeats dropped;
// the rest appended in order.
QStringList committingExclusionDraft(const QStringList& tokens, const QString& draft,
                                     const std::function<QString(const QString&)>& normalize);
// Every token equal to `token` removed, the others in order.
QStringList removingExclusionToken(const QStringList& tokens, const QString& token);

// The "Privacy & Exclusions" card: the two switches for concealed copies and password
// managers, and the exclusion rules (a size limit, file extensions, name patterns), read when
// the card is made and written after every change, once per changed value. Main thread.
class CapturePrivacySettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ignoresConcealedCopies READ ignoresConcealedCopies WRITE setIgnoresConcealedCopies NOTIFY
                   switchesChanged)
    Q_PROPERTY(bool ignoresPasswordManagerApps READ ignoresPasswordManagerApps WRITE
                   setIgnoresPasswordManagerApps NOTIFY switchesChanged)
    Q_PROPERTY(bool limitsSize READ limitsSize WRITE setLimitsSize NOTIFY rulesChanged)
    Q_PROPERTY(QString maxSizeText READ maxSizeText NOTIFY rulesChanged)
    Q_PROPERTY(QStringList excludedExtensions READ excludedExtensions NOTIFY rulesChanged)
    Q_PROPERTY(QStringList excludedNamePatterns READ excludedNamePatterns NOTIFY rulesChanged)
public:
    enum TokenList { Extensions = 0, NamePatterns = 1 };
    Q_ENUM(TokenList)

    explicit CapturePrivacySettingsView(UserDefaults& defaults, QObject* parent = nullptr);

    // Trimmed of blanks and line breaks, then of dots, lower-cased: " .ZIP " gives "zip".
    static QString normalizeExtension(const QString& token);
    // Trimmed of spaces and tabs only; case and wildcards stay.
    static QString normalizeNamePattern(const QString& token);

    bool ignoresConcealedCopies() const;
    void setIgnoresConcealedCopies(bool on);
    bool ignoresPasswordManagerApps() const;
    void setIgnoresPasswordManagerApps(bool on);

    bool limitsSize() const { return m_limitsSize; }
    void setLimitsSize(bool on);
    qint64 maxSizeMegabytes() const { return m_maxSizeMegabytes; }
    void setMaxSizeMegabytes(qint64 megabytes);
    // The limit in the user's number format.
    QString maxSizeText() const;
    // Text that does not read as a whole number leaves the limit as it was; below 1 gives 1.
    Q_INVOKABLE void setMaxSizeText(const QString& text);
    QStringList excludedExtensions() const { return m_excludedExtensions; }
    QStringList excludedNamePatterns() const { return m_excludedNamePatterns; }
    void setExcludedExtensions(const QStringList& tokens);
    void setExcludedNamePatterns(const QStringList& tokens);

    // The token fields: whether a draft commits now (it holds a comma), the commit, the removal.
    static bool draftCommitsNow(const QString& draft);
    Q_INVOKABLE void commitDraft(int list, const QString& draft);
    Q_INVOKABLE void removeToken(int list, const QString& token);

    // How many times the rules were written since the card was made.
    int saveCount() const { return m_saveCount; }

Q_SIGNALS:
    void switchesChanged();
    void rulesChanged();

private:
    void loadRules();
    void saveRules();

    UserDefaults& m_defaults;
    bool m_limitsSize = false;
    qint64 m_maxSizeMegabytes = 50;
    QStringList m_excludedExtensions;
    QStringList m_excludedNamePatterns;
    bool m_hasLoaded = false;
    int m_saveCount = 0;
};

} // namespace zelko
