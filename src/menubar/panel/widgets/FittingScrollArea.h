#pragma once

#include <QScrollArea>

// A scroll area that asks for all the room its content would like. The panel grows to its
// content's size hint, so with a large font the content shows whole instead of scrolling;
// Qt's own scroll area remembers its content's first size hint and caps it, which would
// leave the panel small and the content scrolling. It still scrolls when given less room.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void allowScrollBarOnlyWhereNeeded();
};
