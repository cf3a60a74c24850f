// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: the real application started on a private
// settings folder, modal dialogs answered from the test, files on disk.

#include "app/CWHEditApp.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace wh {
class CWHEditDoc;
}

namespace wh::test {

// The running application and its one window, form and document.
CWHEditApp& app();
CMainFrame* frame();
CWHEditView* view();
CWHEditDoc& doc();

// The settings the program keeps for the user, as it reads them at start-up.
QSettings userSettings();

// Activates the main window and waits until it is, so its shortcuts answer.
bool activateFrame();

// A suite run inside the application: each test's message boxes are
// recorded in messages instead of shown. A suite that needs more set-up
// declares its own init/cleanup and calls these.
class AppSuite : public QObject {
    Q_OBJECT
protected:
    RecordingMessages messages;
protected slots:
    void init();
    void cleanup();
};

// The path with the system's separators: on Windows '\\', as the editor
// shows and keeps paths there; elsewhere as it is.
// (support/TestDisk.h has the same for std::string.)
QString native(const QString& path);

// Points the per-user settings and data at fresh folders, so no test reads
// or writes the real ones. Call before the application exists; the folder lives until exit.
void isolateSettings();

// Runs the program as a player with this home folder: its settings, its
// ~/.wine and its launchers' prefixes, and no $WINEPREFIX.
void useHome(const std::string& home);

// Runs fn on the next modal dialog, once it is up. Dialogs opened by exec()
// block the test; this answers them from inside their event loop. If none
// appears within a few seconds, the pending call is dropped and the test's
// own check fails.
void onNextModal(std::function<void(QWidget* dialog)> fn);

// Whether the modal call scheduled last has run.
bool modalHandled();
// Drops a call that has not run, so it cannot answer a later dialog.
void cancelPendingModal();

// Drives the next modal dialog of type D once it runs; whatever the driver
// leaves open is cancelled, so a refused OK cannot hang the test.
template <class D> void whenOpens(std::function<void(D&)> drive, bool* leftOpen = nullptr) {
    QTimer::singleShot(0, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<D*>(modal)) {
            drive(*dlg);
            if (!dlg->isVisible()) return;
            if (leftOpen) *leftOpen = true;
            dlg->reject();
        } else if (modal) {
            modal->close();
        }
    });
}

std::string writeFile(const QString& folder, const QString& name, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::string& path);

// Left click in the middle of a list row, scrolled into view first.
void clickRow(QTreeWidget* list, QTreeWidgetItem* row, Qt::KeyboardModifiers mods = Qt::NoModifier);
void doubleClickRow(QTreeWidget* list, QTreeWidgetItem* row);

// Runs Suite in the application before its start-up, for suites that start
// it themselves once their home is in place.
template <class Suite> int runBeforeStartUp(int argc, char** argv) {
    CWHEditApp application(argc, argv);
    Suite suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    application.exitInstance(rc);
    return rc;
}

} // namespace wh::test

// A Qt Test main that runs the suite inside the real application, started
// as the program starts.
#define SAVEFORGE_APP_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char** argv) {                                                                        \
        wh::test::isolateSettings();                                                                         \
        wh::CWHEditApp app(argc, argv);                                                                      \
        if (!app.initInstance()) return 1;                                                                   \
        TestClass suite;                                                                                     \
        const int rc = QTest::qExec(&suite, argc, argv);                                                     \
        return app.exitInstance(rc);                                                                         \
    }
