#pragma once

#include <QWidget>

class QLabel;

// A note across the foot of the panel, under every page (another program changed the files
// while the operator was changing them), seen on whichever page is showing and spoken by
// screen readers as it appears. Hidden until there is something to say.
class PanelNote : public QWidget {
    Q_OBJECT
public:
    explicit PanelNote(QWidget *parent = nullptr);

    void showNote(const QString &note);
    void clearNote();
    QString text() const;

private:
    QLabel *m_text;
};
