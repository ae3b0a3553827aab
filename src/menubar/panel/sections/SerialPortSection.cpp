#include "SerialPortSection.h"

#include "Dialogs.h"
#include "PanelWriteQueue.h"
#include "SectionLayout.h"
#include "SerialPortMap.h"
#include "ServerSuite.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

static_assert(SerialPortMap::kSlotCount == 6, "the section has one field per slot");

SerialPortSection::SerialPortSection(Dialogs &dialogs, QWidget *parent, PanelWriteQueue *writes)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_writes(writes ? writes : new PanelWriteQueue(this)) {
    const SectionLayout layout = makeSectionLayout(this);
    QLineEdit **fields[] = {&serialTextS0, &serialTextS1, &serialTextS2,
                            &serialTextS3, &serialTextS4, &serialTextS5};
    for (int slot = 0; slot < SerialPortMap::kSlotCount; ++slot) {
        QLineEdit *&field = *fields[slot];
        field = withReferenceName(new QLineEdit(this), QStringLiteral("serialTextS%1").arg(slot));
        // The caption is the server's device without "/dev/", which is the same for all six.
        const QString device = SerialPortMap::serverPortName(slot).section(u'/', -1);
        field->setToolTip(SerialPortMap::serverPortName(slot));
        addCaptionedRow(layout.form, device, field);
        // Heard in a row, six device names tell little apart; the slot's number does, and the
        // device follows as the description.
        //: Screen reader name of a serial port field; %1 is the slot number (0-5).
        field->setAccessibleName(tr("Serial port %1").arg(slot));
        field->setAccessibleDescription(SerialPortMap::serverPortName(slot));
    }

    saveSerialsButton =
        withReferenceName(new QPushButton(tr("Save"), this), QStringLiteral("saveSerials"));
    layout.buttons->addStretch(1);
    layout.buttons->addWidget(saveSerialsButton);
    connect(saveSerialsButton, &QPushButton::clicked, this, &SerialPortSection::saveSerials);
}

std::array<QLineEdit *, 6> SerialPortSection::slotFields() const {
    return {serialTextS0, serialTextS1, serialTextS2, serialTextS3, serialTextS4, serialTextS5};
}

void SerialPortSection::loadSerials() {
    const SerialPortMap map = SerialPortMap::load(ServerSuite::current().serialPortMapFile());
    const std::array<QLineEdit *, 6> fields = slotFields();
    for (std::size_t slot = 0; slot < fields.size(); ++slot)
        showText(fields[slot], map.texts[slot]);
}

void SerialPortSection::saveSerials() {
    SerialPortMap map;
    const std::array<QLineEdit *, 6> fields = slotFields();
    for (std::size_t slot = 0; slot < fields.size(); ++slot)
        map.texts[slot] = fields[slot]->text();
    // A good save shows nothing, as it always has; only a refusal or a failure is worth
    // interrupting the operator for.
    const QString file = ServerSuite::current().serialPortMapFile();
    m_writes->run(
        file, saveSerialsButton, [map, file] { return map.save(file); },
        [this](const WriteResult &written) {
            if (!written)
                m_dialogs.message(written.error.translated);
        });
}
