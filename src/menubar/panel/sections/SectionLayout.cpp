#include "SectionLayout.h"

#include "FittingScrollArea.h"
#include "PopUpReadByCaption.h"
#include "SegmentedControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

SectionLayout makeSectionLayout(QWidget *section) {
    auto *outer = new QVBoxLayout(section);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    auto *scroll = new FittingScrollArea(section);

    auto *fields = new QWidget(scroll);
    auto *form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(4);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scroll->setWidget(fields);
    // The stretch gives spare height to the fields; the buttons stay outside the scroll area, so
    // they never scroll out of view.
    outer->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    outer->addLayout(buttons);
    return {form, buttons};
}

void addCaptionedRow(QFormLayout *form, const QString &caption, QWidget *field) {
    form->addRow(caption, field);
    // A segmented control is handed the caption itself, so the accessible name below is not set
    // here.
    if (auto *segmented = qobject_cast<SegmentedControl *>(field)) {
        segmented->setCaption(caption);
        return;
    }
    if (auto *popUp = qobject_cast<QComboBox *>(field))
        readPopUpByCaption(popUp);
    field->setAccessibleName(caption);
}

void selectItemTitled(QComboBox *popUp, const QString &title) {
    // Every item is compared: should a title ever appear twice, the last one is selected, as the
    // refresh has always done.
    for (int index = 0; index < popUp->count(); ++index) {
        // Without an exact match the selection stays unchanged.
        if (popUp->itemText(index) == title)
            popUp->setCurrentIndex(index);
    }
}

void showText(QLineEdit *field, const QString &text) {
    if (field->text() == text) {
        // As setText() leaves it: not edited by the operator.
        field->setModified(false);
        return;
    }
    field->setText(text);
}
