#include "OnlyIntegerValueFormatter.h"

#include "Dialogs.h"

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

OnlyIntegerValueFormatter::OnlyIntegerValueFormatter(Dialogs &dialogs, QObject *parent)
    : QValidator(parent)
    , m_dialogs(&dialogs) {}

bool OnlyIntegerValueFormatter::isPartialStringValid(QStringView text) {
    if (text.isEmpty())
        return true;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype firstDigit = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == firstDigit)
        return false;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i == text.size();
}

QValidator::State OnlyIntegerValueFormatter::validate(QString &input, int &) const {
    if (isPartialStringValid(input))
        return Acceptable;
    // The field undoes a refused edit itself; the beep tells the operator why nothing
    // appeared.
    m_dialogs->beep();
    return Invalid;
}
