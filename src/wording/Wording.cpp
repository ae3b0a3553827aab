#include "Wording.h"

#include <QCoreApplication>
#include <QStringList>

Wording Wording::translate(const char *context, const char *source, const char *comment, int n) {
    QString english = QString::fromUtf8(source);
    if (n >= 0)
        english.replace(QLatin1String("%n"), QString::number(n));
    return {QCoreApplication::translate(context, source, comment, n), english};
}

QString Wording::listSeparator() {
    //: Between the items of a list of names in a sentence ("database, gate"). Japanese and
    //: Chinese use "、" without a space.
    return QCoreApplication::translate("ListOfNames", ", ");
}

Wording Wording::list(const QList<Wording> &items) {
    QStringList translated;
    QStringList english;
    for (const Wording &item : items) {
        translated << item.translated;
        english << item.english;
    }
    return {translated.join(listSeparator()), english.join(QStringLiteral(", "))};
}
