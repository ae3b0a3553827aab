#include "PopUpReadByCaption.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {
// Marks the pop-ups this interface is for; others keep Qt's. Its value is where the pop-up's
// values start (below).
constexpr const char *kReadByCaption = "nerolanReadByCaption";
// Orca 43 keeps still when a value change brings the value it spoke last, on whichever
// control: with plain item positions, choosing the second stop bit right after the second
// speed went unheard. So each pop-up counts its items from a start of its own.
constexpr int kValuesPerPopUp = 1000;

// A closed pop-up carries its item in its name ("Speed: 1200"). Readers take a pop-up's value
// from a Text or Selection interface, which Qt 6.4 does not give a closed one, so the name is
// the one place every reader looks. The value interface is there for the change: readers
// speak a focused control again when its value changes, and ignore a pop-up's new name.
class CaptionedPopUpAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CaptionedPopUpAccessible(QComboBox *popUp)
        : QAccessibleWidget(popUp, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return captionedItem(popUp());
        case QAccessible::Value:
            return popUp()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The caption's label beside the pop-up names it as well; a reader that follows it would
    // say the bare caption and never the item.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        related.removeIf([](const auto &relation) { return relation.second & QAccessible::Label; });
        return related;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The selected item's position in the list, counted from the pop-up's own start.
    QVariant currentValue() const override { return first() + popUp()->currentIndex(); }
    void setCurrentValue(const QVariant &value) override {
        // As a choice by the operator: the pop-up's action runs as it does for a pick.
        const int index = value.toInt() - first();
        if (index < 0 || index >= popUp()->count() || index == popUp()->currentIndex())
            return;
        popUp()->setCurrentIndex(index);
        Q_EMIT popUp()->activated(index);
    }
    QVariant maximumValue() const override { return first() + qMax(0, popUp()->count() - 1); }
    QVariant minimumValue() const override { return first(); }
    QVariant minimumStepSize() const override { return 1; }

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
    int first() const { return popUp()->property(kReadByCaption).toInt(); }
};

QAccessibleInterface *captionedPopUps(const QString &className, QObject *object) {
    if (className != QLatin1String("QComboBox") || !object ||
        !object->property(kReadByCaption).isValid())
        return nullptr;
    return new CaptionedPopUpAccessible(static_cast<QComboBox *>(object));
}

void announceItem(QComboBox *popUp) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(popUp);
    QAccessibleValueInterface *value = accessible ? accessible->valueInterface() : nullptr;
    QAccessibleEvent named(popUp, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (!value)
        return;
    QAccessibleValueChangeEvent changed(popUp, value->currentValue());
    QAccessible::updateAccessibility(&changed);
}
} // namespace

QString captionedItem(const QComboBox *popUp) {
    const QString caption = popUp->accessibleName();
    const QString item = popUp->currentText();
    if (item.isEmpty())
        return caption;
    return caption.isEmpty() ? item : caption + QStringLiteral(": ") + item;
}

void readPopUpByCaption(QComboBox *popUp) {
    // Factories installed later are asked first, so this one comes before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(captionedPopUps);
        return true;
    }();
    Q_UNUSED(installed);
    if (popUp->property(kReadByCaption).isValid())
        return;
    static int popUps = 0;
    popUp->setProperty(kReadByCaption, ++popUps * kValuesPerPopUp);
    // Every change of the item, by the operator's keys or by the refresh, is told: a reader
    // speaks it where the pop-up has the focus.
    QObject::connect(popUp, &QComboBox::currentIndexChanged, popUp,
                     [popUp] { announceItem(popUp); });
    // Qt makes and keeps a pop-up's interface as soon as anything about it changes (its items,
    // its name), which may have happened already: that one is dropped, so that the next
    // question gets this one.
    QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(popUp);
    if (cached && !dynamic_cast<CaptionedPopUpAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}
