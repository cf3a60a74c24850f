// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session as a player has one: open, edit, repair the open save,
// leave with unsaved edits, and save over a file the game wrote meanwhile.
#include "app/CMainFrame.h"
#include "files/Backups.h"
#include "format/Bytes.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "repair/Reconstruct.h"
#include "support/Builders.h"
#include "support/DesktopUser.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "support/Records.h"
#include "ui/CRestoreBackupDlg.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

const QString kQuick = QStringLiteral("save/000000001-Quick Save");
const QString kRoad = QStringLiteral("save/000000002-Thornwick Road");

// Keys go where the user's go: the focused widget, else the window.
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : frame(), k, mods);
}

// A record in the layout the repair produces: every memorization row, the
// counts right, the memorized spells in the order of the known ones.
RecordSpec repairableRecord(int variant) {
    RecordSpec r;
    r.recordName = "Member" + std::to_string(variant);
    r.seed = uint8_t(0x40 + 13 * variant);
    r.knownSpells = {"SPWI305", "SPPR101", "SPIN101"};
    for (uint16_t row = 0; row < 17; ++row) {
        const uint16_t type = row < 7 ? 0 : row < 16 ? 1 : 2;
        const uint16_t level = row < 7 ? row : row < 16 ? uint16_t(row - 7) : 0;
        r.memRows.push_back({level, 3, 3, type, row, 0});
    }
    r.memorized = {"SPWI305", "SPWI305", "SPPR101", "SPIN101"};
    r.memRows[0].memorizedEntries = 1;
    r.memRows[9].memorizedEntries = 2;
    r.memRows[16].memorizedEntries = 1;
    r.place(0, {"HELM01", 0, 1});
    r.place(9, {"SW1H04", 0, 1});
    return r;
}

// A save whose last party member carries effects just before the non-party
// list: the repair drops them and re-packs what follows.
Image damagedSave() {
    GameSpec g;
    for (int i = 0; i < 3; ++i) {
        RecordSpec r = repairableRecord(i);
        if (i == 2) r.effects = 2;
        g.party.push_back({buildRecord(r), i == 0 ? "" : "Hero" + std::to_string(i)});
    }
    g.nonParty.push_back({buildRecord(typicalRecord(10)), "Other"});
    return buildSavedGame(g);
}

// What the repair makes of a file, worked out on a copy in memory.
Image repaired(const Image& damaged) {
    MemoryFileStore mem;
    RecordingMessages quiet;
    quiet.fallback = MsgAnswer::Yes;
    mem.files["/x/Wyrmhold.gam"] = damaged;
    if (!reconstructSavedGame("/x/Wyrmhold.gam", mem, quiet)) return {};
    return mem.files["/x/Wyrmhold.gam"];
}

} // namespace

class EditingSessionTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir game;

    std::string pathOf(const QString& save) const {
        return (game.path() + QLatin1Char('/') + save + QStringLiteral("/Wyrmhold.gam")).toStdString();
    }
    void put(const QString& save, const Image& bytes) {
        QDir().mkpath(game.path() + QLatin1Char('/') + save);
        writeFile(game.path() + QLatin1Char('/') + save, QStringLiteral("Wyrmhold.gam"), bytes);
    }

    // Ctrl+O, then the picker's row `name`, then OK or Repair (and Cancel).
    void pick(const QString& name, bool repair = false) {
        bool leftOpen = false;
        whenOpens<COpenSavedGameDlg>(
            [name, repair](COpenSavedGameDlg& dlg) {
                const auto rows = dlg.list()->findItems(name, Qt::MatchExactly);
                QVERIFY(!rows.isEmpty());
                dlg.list()->setCurrentItem(rows.front());
                if (!repair) {
                    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
                    return;
                }
                QTest::mouseClick(dlg.repairButton(), Qt::LeftButton);
                QVERIFY(dlg.isVisible()); // the picker stays open after a repair
                QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
            },
            &leftOpen);
        key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!leftOpen);
        // The window manager gives the window back once the picker is gone.
        QVERIFY(activateFrame());
    }

    // Types a Strength the record does not hold into the box that has the focus.
    void editStrength() {
        QLineEdit* box = view()->fieldEdit(0);
        QCOMPARE(QApplication::focusWidget(), box);
        const QString now = box->text();
        key(Qt::Key_End);
        for (int i = 0; i < now.size(); ++i)
            key(Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), now == QStringLiteral("18") ? "19" : "18");
    }

    QString title(const char* name, bool modified) {
        return QStringLiteral("Wyrmhold Game Editor : ") + QLatin1String(name) +
               (modified ? QStringLiteral("*") : QString());
    }
    std::string question(const char* name) {
        return std::string("Do you want to save the changes to ") + name + "?";
    }
    void reshow() {
        frame()->show();
        QVERIFY(activateFrame());
    }

private slots:
    void initTestCase() {
        app().gamePath = game.path().toStdString();
        reshow();
    }
    void init() {
        reshow();
        messages = RecordingMessages();
        setAppMessages(&messages);
        put(kQuick, buildSavedGame(typicalGame(3, 1)));
        put(kRoad, buildSavedGame(typicalGame(2, 1)));
    }
    void cleanup() {
        AppSuite::cleanup();
        doc().ClearContents();
    }

    void theCaptionShowsUnsavedChangesUntilSaved() {
        pick(QStringLiteral("Quick Save"));
        QCOMPARE(shownTitle(frame()), title("Quick Save", false));
        editStrength();
        QVERIFY(frame()->isWindowModified());
        QCOMPARE(shownTitle(frame()), title("Quick Save", true));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        QCOMPARE(shownTitle(frame()), title("Quick Save", false));
    }

    void aRepairOfTheOpenFileIsWhatTheNextSaveKeeps_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("edits discarded") << int(MsgAnswer::Discard);
        QTest::newRow("edits saved first") << int(MsgAnswer::Save);
    }
    void aRepairOfTheOpenFileIsWhatTheNextSaveKeeps() {
        QFETCH(int, answer);
        const Image damaged = damagedSave();
        put(kQuick, damaged);
        pick(QStringLiteral("Quick Save"));
        editStrength();

        messages.answer(MsgAnswer(answer));
        if (MsgAnswer(answer) == MsgAnswer::Save) messages.answer(MsgAnswer::Ok); // File Saved.
        messages.answer(MsgAnswer::Yes);                                          // Reconstruct file now?
        pick(QStringLiteral("Quick Save"), true);
        QCOMPARE(messages.shown.at(0).text, question("Quick Save"));
        QVERIFY(messages.saw("Non party characters mismatched -- repaired."));
        QCOMPARE(messages.shown.back().title, std::string("Reconstruction Complete"));
        const Image onDisk = readFile(pathOf(kQuick));
        QVERIFY(onDisk != damaged);

        // The document holds the repaired file, unchanged; Save keeps its layout
        // (only the member shown is written in the editor's own).
        QCOMPARE(doc().image(), onDisk);
        QCOMPARE(shownTitle(frame()), title("Quick Save", false));
        messages.clear();
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        const Image saved = readFile(pathOf(kQuick));
        QCOMPARE(saved.size(), onDisk.size());
        QCOMPARE(repaired(saved), saved); // nothing left to mend
        for (int member : {1, 2})
            QCOMPARE(recordOf(saved, member), recordOf(onDisk, member));
    }

    void cancelAtTheQuestionCancelsTheRepair() {
        const Image damaged = damagedSave();
        put(kQuick, damaged);
        pick(QStringLiteral("Quick Save"));
        editStrength();
        messages.answer(MsgAnswer::Cancel);
        pick(QStringLiteral("Quick Save"), true);
        QCOMPARE(messages.texts(), std::vector<std::string>{question("Quick Save")});
        QCOMPARE(readFile(pathOf(kQuick)), damaged);
        QVERIFY(frame()->isWindowModified());
    }

    void aRepairOfAnotherSaveLeavesTheDocumentAlone() {
        put(kRoad, damagedSave());
        pick(QStringLiteral("Quick Save"));
        editStrength();
        const Image image = doc().image();
        messages.answer(MsgAnswer::Yes);
        pick(QStringLiteral("Thornwick Road"), true);
        QVERIFY(!messages.saw(question("Quick Save")));
        QCOMPARE(doc().image(), image);
        QVERIFY(frame()->isWindowModified());
    }

    void leavingWithChangesAsksAndEachAnswerDoesWhatItSays_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        for (const char* how : {"exit", "close", "open"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, cancel").arg(how))) << how << int(MsgAnswer::Cancel);
            QTest::newRow(qPrintable(QStringLiteral("%1, discard").arg(how)))
                << how << int(MsgAnswer::Discard);
            QTest::newRow(qPrintable(QStringLiteral("%1, save").arg(how))) << how << int(MsgAnswer::Save);
        }
    }
    void leavingWithChangesAsksAndEachAnswerDoesWhatItSays() {
        QFETCH(QString, how);
        QFETCH(int, answer);
        pick(QStringLiteral("Quick Save"));
        const Image before = readFile(pathOf(kQuick));
        editStrength();
        const QString typed = view()->fieldEdit(0)->text();

        messages.answer(MsgAnswer(answer));
        if (how == QLatin1String("exit"))
            frame()->exitAction()->trigger();
        else if (how == QLatin1String("close"))
            frame()->close(); // the window's close button
        else
            pick(QStringLiteral("Thornwick Road"));

        QVERIFY(!messages.shown.empty());
        QCOMPARE(messages.shown[0].text, question("Quick Save"));
        QCOMPARE(messages.shown[0].title, std::string("Saveforge"));
        QCOMPARE(messages.shown[0].buttons, MsgButtons::SaveDiscardCancel);
        const bool leaves = MsgAnswer(answer) != MsgAnswer::Cancel;
        const bool saved = MsgAnswer(answer) == MsgAnswer::Save;
        QCOMPARE(readFile(pathOf(kQuick)) != before, saved);
        if (saved) QCOMPARE(messages.texts().back(), std::string("File Saved."));
        if (how == QLatin1String("open")) {
            QVERIFY(sameFile(doc().path(), leaves ? pathOf(kRoad) : pathOf(kQuick)));
        } else {
            QCOMPARE(frame()->isVisible(), !leaves);
        }
        if (!leaves) {
            // Everything as it was.
            QVERIFY(sameFile(doc().path(), pathOf(kQuick)));
            QCOMPARE(view()->fieldEdit(0)->text(), typed);
            QCOMPARE(shownTitle(frame()), title("Quick Save", true));
        }
    }

    void aSaveThatFailsKeepsTheWindowOpen() {
        pick(QStringLiteral("Quick Save"));
        editStrength();
        // The game writes the file; Save asks, and No is a save that did not happen.
        const Image outside = buildSavedGame(typicalGame(4, 0));
        put(kQuick, outside);
        messages.answer(MsgAnswer::Save);
        messages.answer(MsgAnswer::No);
        frame()->exitAction()->trigger();
        QVERIFY(frame()->isVisible());
        QCOMPARE(readFile(pathOf(kQuick)), outside);
    }

    void noChangesAskNothing() {
        pick(QStringLiteral("Quick Save"));
        key(Qt::Key_S, Qt::ControlModifier);
        pick(QStringLiteral("Thornwick Road"));
        frame()->close();
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        QVERIFY(!frame()->isVisible());
    }

    void saveAfterAnOutsideWriteAsks() {
        pick(QStringLiteral("Quick Save"));
        editStrength();
        const Image outside = buildSavedGame(typicalGame(4, 0));
        put(kQuick, outside);

        messages.answer(MsgAnswer::No);
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{
                                       "Quick Save has been changed on disk since it was opened. Saving will "
                                       "replace those changes. Save anyway?"});
        QCOMPARE(messages.shown[0].title, std::string("Saveforge"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Warning);
        QCOMPARE(messages.shown[0].buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(readFile(pathOf(kQuick)), outside);
        QVERIFY(frame()->isWindowModified());

        // Yes replaces it, and the game's version is among the backups.
        messages.clear();
        messages.answer(MsgAnswer::Yes);
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts().back(), std::string("File Saved."));
        QVERIFY(readFile(pathOf(kQuick)) != outside);
        QCOMPARE(readFile(app().backups()->list(pathOf(kQuick)).at(0).path), outside);
    }

    void restoreBackupPutsTheFileBackAndReloads() {
        // A save of its own first, so there is a backup of the file as it was.
        put(kQuick, buildSavedGame(typicalGame(3, 1)));
        const Image original = readFile(pathOf(kQuick));
        pick(QStringLiteral("Quick Save"));
        editStrength();
        key(Qt::Key_S, Qt::ControlModifier);
        const Image edited = readFile(pathOf(kQuick));
        QVERIFY(edited != original);
        const auto kept = app().backups()->list(pathOf(kQuick));
        QVERIFY(!kept.empty());
        QCOMPARE(readFile(kept[0].path), original);

        int rows = -1;
        whenOpens<CRestoreBackupDlg>([&rows](CRestoreBackupDlg& dlg) {
            rows = dlg.list()->count();
            dlg.list()->setCurrentRow(0);
            QTest::mouseClick(dlg.restoreButton(), Qt::LeftButton);
        });
        frame()->restoreBackupAction()->trigger();
        QCOMPARE(rows, int(kept.size()));
        QCOMPARE(readFile(pathOf(kQuick)), original);
        QCOMPARE(doc().image(), original);
        QCOMPARE(shownTitle(frame()), title("Quick Save", false));
        // The version it replaced is kept too.
        QCOMPARE(readFile(app().backups()->list(pathOf(kQuick)).at(0).path), edited);
    }
};

int main(int argc, char** argv) {
    wh::test::isolateSettings();
    CWHEditApp application(argc, argv);
    // Closing the window is under test; it must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!application.initInstance()) return 1;
    EditingSessionTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "editing_session_test.moc"
