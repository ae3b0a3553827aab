#include "PopUpReadByCaption.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {
// Marks the pop-ups this interface is for; others keep Qt's.
constexpr const char *kReadByCaption = "nerolanReadByCaption";

class CaptionedPopUpAccessible : public QAccessibleWidget {
public:
    explicit CaptionedPopUpAccessible(QComboBox *popUp)
        : QAccessibleWidget(popUp, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return widget()->accessibleName();
        case QAccessible::Value:
            return popUp()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The list that opens is the one child, as with Qt's own pop-up, so that a reader can walk
    // the items while it is open.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(popUp()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == popUp()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override {
        if (action == showMenuAction() || action == pressAction())
            popUp()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *popUp() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *captionedPopUps(const QString &className, QObject *object) {
    if (className != QLatin1String("QComboBox") || !object ||
        !object->property(kReadByCaption).toBool())
        return nullptr;
    return new CaptionedPopUpAccessible(static_cast<QComboBox *>(object));
}
} // namespace

void readPopUpByCaption(QComboBox *popUp) {
    // Factories installed later are asked first, so this one comes before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(captionedPopUps);
        return true;
    }();
    Q_UNUSED(installed);
    popUp->setProperty(kReadByCaption, true);
    // Qt makes and keeps a pop-up's interface as soon as anything about it changes (its items,
    // its name), which may have happened already: that one is dropped, so that the next
    // question gets this one.
    QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(popUp);
    if (cached && !dynamic_cast<CaptionedPopUpAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}
