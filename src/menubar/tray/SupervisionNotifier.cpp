#include "SupervisionNotifier.h"

#include <QSystemTrayIcon>

SupervisionNotifier::SupervisionNotifier(QObject *parent)
    : QObject(parent)
{
}

void SupervisionNotifier::resultChanged(bool healthy, const QString &errorText)
{
    const QString text = healthy ? recoveredText()
                                 : (errorText.isEmpty() ? QStringLiteral("Error") : errorText);
    if (m_icon)
        m_icon->showMessage(title(), text,
                            healthy ? QSystemTrayIcon::Information : QSystemTrayIcon::Critical,
                            healthy ? 5000 : 15000);
    Q_EMIT notified(title(), text);
}
