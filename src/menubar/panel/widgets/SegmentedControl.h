#pragma once

#include <QButtonGroup>
#include <QStringList>
#include <QWidget>

// A two-or-more segment switch ("off" | "on"): exactly one segment is selected. Setting the
// selection in code emits nothing; only the operator's click emits segmentClicked, so filling
// the panel from the files never triggers an action. From the keyboard it is one stop, at the
// selected segment; the arrow keys select the neighbouring one as a click would.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList &labels, QWidget *parent = nullptr);

    int selectedSegment() const;
    void setSelectedSegment(int index);
    int segmentCount() const;
    QString labelForSegment(int index) const;

    // The caption beside the switch ("User log"): its name for screen readers, which also
    // read it with each segment ("User log: on") rather than a bare "on".
    void setCaption(const QString &caption);

Q_SIGNALS:
    // The operator selected this segment (clicked or chose it with the keyboard).
    void segmentClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFocusAtSelected();

    QButtonGroup m_group;
};
