#include "OnlyIntegerValueFormatter.h"

#include "Dialogs.h"
#include "GeneralSettingsRules.h"

OnlyIntegerValueFormatter::OnlyIntegerValueFormatter(Dialogs &dialogs, QObject *parent)
    : QValidator(parent)
    , m_dialogs(&dialogs) {}

bool OnlyIntegerValueFormatter::isPartialStringValid(QStringView text) {
    return GeneralSettingsRules::isIntegerText(text);
}

QValidator::State OnlyIntegerValueFormatter::validate(QString &input, int &) const {
    if (isPartialStringValid(input))
        return Acceptable;
    // The field undoes a refused edit itself; the beep tells the operator why nothing
    // appeared.
    m_dialogs->beep();
    return Invalid;
}
