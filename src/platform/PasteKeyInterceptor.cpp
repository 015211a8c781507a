#include "platform/PasteKeyInterceptor.h"

namespace zelko {

namespace {

constexpr Qt::KeyboardModifiers comparedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool sees(const PasteKeyInterceptor::Tap& tap, const PasteKeyInterceptor::KeyPress& press) {
    return tap.keyCode == press.keyCode &&
           tap.modifierCombinations.contains(press.modifiers & comparedModifiers);
}

} // namespace

PasteKeyTapList::Token PasteKeyTapList::add(PasteKeyInterceptor::Tap tap) {
    const Token token = m_nextToken++;
    m_entries.append(Entry{token, std::move(tap), true});
    return token;
}

void PasteKeyTapList::remove(Token token) {
    m_entries.removeIf([token](const Entry& entry) { return entry.token == token; });
}

PasteKeyTapList::Entry* PasteKeyTapList::find(Token token) {
    for (Entry& entry : m_entries)
        if (entry.token == token)
            return &entry;
    return nullptr;
}

const PasteKeyTapList::Entry* PasteKeyTapList::find(Token token) const {
    return const_cast<PasteKeyTapList*>(this)->find(token);
}

QList<std::pair<quint32, Qt::KeyboardModifiers>> PasteKeyTapList::grabbedKeys() const {
    QList<std::pair<quint32, Qt::KeyboardModifiers>> keys;
    for (const Entry& entry : m_entries) {
        if (!entry.enabled)
            continue;
        for (const Qt::KeyboardModifiers modifiers : entry.tap.modifierCombinations) {
            const std::pair key{entry.tap.keyCode, modifiers & comparedModifiers};
            if (!keys.contains(key))
                keys.append(key);
        }
    }
    return keys;
}

PasteKeyTapList::Verdict PasteKeyTapList::dispatch(const PasteKeyInterceptor::KeyPress& press,
                                                   QList<Token>* seen) const {
    // A handler may add or remove taps: walk a copy of the tokens, newest first.
    QList<Token> order;
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        order.append(it->token);
    for (const Token token : order) {
        const Entry* entry = find(token);
        if (!entry || !entry->enabled || !sees(entry->tap, press) || !entry->tap.handler)
            continue;
        if (seen)
            seen->append(token);
        const auto handler = entry->tap.handler;
        if (handler(press) == Verdict::swallow)
            return Verdict::swallow;
    }
    return Verdict::pass;
}

void PasteKeyTapList::disable(const QList<Token>& tokens, PasteKeyInterceptor::Notice notice) {
    QList<std::function<void(PasteKeyInterceptor::Notice)>> callbacks;
    for (const Token token : tokens) {
        if (Entry* entry = find(token); entry && entry->enabled) {
            entry->enabled = false;
            if (entry->tap.onDisabled)
                callbacks.append(entry->tap.onDisabled);
        }
    }
    for (const auto& callback : callbacks)
        callback(notice);
}

void PasteKeyTapList::notifyEnabled(PasteKeyInterceptor::Notice notice) const {
    QList<std::function<void(PasteKeyInterceptor::Notice)>> callbacks;
    for (const Entry& entry : m_entries) {
        if (entry.enabled && entry.tap.onDisabled)
            callbacks.append(entry.tap.onDisabled);
    }
    for (const auto& callback : callbacks)
        callback(notice);
}

} // namespace zelko
