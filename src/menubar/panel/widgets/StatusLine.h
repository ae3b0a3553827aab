#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The panel's status: a caption ("Status:", "ERROR:") and the server's state beside it. A screen
// reader reads the two as one line, caption first, once; and where the line changes while the
// panel is open, it hears the new line wherever its focus is, as it hears a notification.
class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    QLabel *caption() const { return m_caption; }
    QLabel *text() const { return m_text; }

    // Shows the line; answers whether it differs from what was shown before.
    bool setLine(const QString &caption, const QString &text);
    // Has screen readers say the line as it stands now.
    void announce();

    // What a screen reader reads: "caption text".
    QString spoken() const;

private:
    QLabel *m_caption;
    QLabel *m_text;
};
