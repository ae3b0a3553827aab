#pragma once

#include <QValidator>

class Dialogs;

// Keeps the port and size fields to integers while the operator types: a text is accepted
// when it is empty, or one decimal integer (optional "+" or "-") with nothing but white space
// around it. Any other edit is refused with a beep, and the field keeps its previous text.
class OnlyIntegerValueFormatter : public QValidator {
    Q_OBJECT
public:
    // `dialogs` gives the beep and must outlive the formatter.
    explicit OnlyIntegerValueFormatter(Dialogs &dialogs, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    // The acceptance rule on its own, without the beep.
    static bool isPartialStringValid(QStringView text);

private:
    Dialogs *m_dialogs;
};
