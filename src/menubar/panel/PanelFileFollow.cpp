// SPDX-License-Identifier: Apache-2.0
// The open panel follows its files: another writer's change shows at once in every value the
// operator has left alone, and never overwrites what the operator is changing.
#include "PanelContent.h"

#include "ConfigFolderWatch.h"
#include "PanelController.h"
#include "PanelNote.h"
#include "PanelWriteQueue.h"
#include "ServerSuite.h"
#include "ShownValues.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {
constexpr int kFollowRetryMs = 250;
} // namespace

void PanelContent::followFilesWhileOpen() {
    const ServerSuite &suite = ServerSuite::current();
    m_folderWatch->watch(suite.configurationFolder(),
                         {suite.mainSettingsFile(), suite.serialPortMapFile(),
                          suite.mailRelayFile(), suite.smsModemFile()});
}

void PanelContent::followFiles() {
    if (!m_panel.hasActivePanel())
        return;
    // A change of the operator's still waits for another writer's lock, its control shown
    // busy: the files are read once it has been written (or given up).
    if (m_writes->isWaiting()) {
        QTimer::singleShot(kFollowRetryMs, this, &PanelContent::followFiles);
        return;
    }
    const ShownValues shown = ShownValues::of(this);
    // The operator's: values changed since the files were read (a section not saved yet, a
    // choice still waiting to be written), and the field they are typing in.
    auto *typing = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QList<QWidget *> operators;
    for (QWidget *control : shown.controls()) {
        if (shown.valueOf(control) != m_loaded.valueOf(control) ||
            (control == typing && typing->isModified()))
            operators.append(control);
    }
    const ShownValues before = m_loaded;
    loadFiles();

    bool overruled = false;
    for (QWidget *control : std::as_const(operators)) {
        const QVariant mine = shown.valueOf(control);
        if (m_loaded.valueOf(control) == mine)
            continue;
        shown.restore(control);
        // The file changed the very value the operator is changing.
        if (m_loaded.valueOf(control) != before.valueOf(control))
            overruled = true;
    }
    // The stepper counts from the size the field shows, the operator's or the file's.
    updateStepper();
    if (overruled) {
        fileNote->showNote(
            //: Shown in the panel when another program changed a configuration file while the
            //: operator was changing one of its values in the panel.
            tr("Another program changed the settings files. What you were changing is kept as "
               "you left it; the other values show the files."));
    }
}
