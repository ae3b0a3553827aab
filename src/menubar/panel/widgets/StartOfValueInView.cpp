#include "StartOfValueInView.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

namespace {
class StartOfValueKeeper : public QObject {
public:
    explicit StartOfValueKeeper(QLineEdit *field)
        : QObject(field) {
        field->installEventFilter(this);
        // A value set in code leaves the field unmodified; typing marks it modified.
        QObject::connect(field, &QLineEdit::textChanged, this, [field] {
            if (!field->isModified())
                field->setCursorPosition(0);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A context menu takes the focus for a moment in the middle of an edit: not the end.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (auto *field = qobject_cast<QLineEdit *>(watched))
                field->setCursorPosition(0);
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void keepStartOfValueInView(QLineEdit *field) {
    new StartOfValueKeeper(field);
}
