// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and restoring around the copies the editor keeps: the questions
// asked on the way and what Enter answers in the real boxes, a save whose
// backup cannot be written, and File > Restore Backup... on an open file, on
// one that would not open and with nothing open.
#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "files/Backups.h"
#include "format/Bytes.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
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
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

// Form rows, top to bottom.
enum { Strength = 0, Experience = 7, Gold = 9 };

const QString kQuick = QStringLiteral("save/000000001-Quick Save");
const QString kRoad = QStringLiteral("save/000000002-Thornwick Road");

// Keys go where the user's go: the focused widget, else the window.
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : frame(), k, mods);
}

// File > the item with this text, clicked in the real menu.
void fileMenu(const char* text) {
    QMenuBar* bar = frame()->menuBar();
    QAction* file = bar->actions().value(0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "File opened no menu");
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(text)) item = a;
    QVERIFY2(item, text);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    // A dialog's driver scheduled for a dialog that never came must not
    // answer the next one.
    QCoreApplication::processEvents();
    // The window manager gives the window back once the command is done.
    if (!frame()->isVisible()) return;
    frame()->activateWindow();
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == frame(); }));
}

// Enter in a dialog once it has the focus.
void enterIn(QWidget* dialog) {
    // What a window manager does for a dialog that comes up.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitFor([dialog] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == dialog;
    }));
    key(Qt::Key_Return);
}

uint8_t strengthOf(const Image& file, int member = 0) {
    return recordOf(file, member).at(rec::strength);
}

// The party's, kept in the game's header.
uint32_t goldOf(const Image& file) {
    return GameHeaderView(Bytes(file)).partyGold();
}

uint32_t experienceOf(const Image& file, int member) {
    const Image r = recordOf(file, member);
    return uint32_t(r.at(rec::experience)) | uint32_t(r.at(rec::experience + 1)) << 8 |
           uint32_t(r.at(rec::experience + 2)) << 16 | uint32_t(r.at(rec::experience + 3)) << 24;
}

// Saves that differ at a glance, each by its party and its others.
Image version(int n) {
    return buildSavedGame(typicalGame(2 + n % 5, 1 + n / 5));
}

// A message box answered with Enter where the focus is, and every box after
// it the same way, recording what each said and which button Enter pressed.
struct EnterEverywhere {
    QStringList texts, pressed;
    void arm() {
        onNextMessageBox([this](QMessageBox* box) {
            texts << box->text();
            arm();
            // Where the box puts the focus is where Enter goes.
            const bool focused = QTest::qWaitFor([box] {
                QWidget* focus = QApplication::focusWidget();
                return box->isActiveWindow() && focus && focus->window() == box;
            });
            if (focused) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QAbstractButton* b = box->clickedButton();
            pressed << (!focused ? QStringLiteral("(not focused)")
                        : b      ? b->text().remove(QLatin1Char('&'))
                                 : QStringLiteral("(none)"));
            if (box->isVisible()) box->close();
        });
    }
};

} // namespace

class BackupSessionTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir game;

    std::string pathOf(const QString& save) const {
        return (game.path() + QLatin1Char('/') + save + QStringLiteral("/Wyrmhold.gam")).toStdString();
    }
    void put(const QString& save, const Image& bytes) {
        QDir().mkpath(game.path() + QLatin1Char('/') + save);
        writeFile(game.path() + QLatin1Char('/') + save, QStringLiteral("Wyrmhold.gam"), bytes);
    }

    // Ctrl+O, then the picker's row `name` and OK.
    void pick(const QString& name) {
        bool leftOpen = false, shown = false;
        whenOpens<COpenSavedGameDlg>(
            [name, &shown](COpenSavedGameDlg& dlg) {
                shown = true;
                const auto rows = dlg.list()->findItems(name, Qt::MatchExactly);
                QVERIFY(!rows.isEmpty());
                dlg.list()->setCurrentItem(rows.front());
                QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
            },
            &leftOpen);
        key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(shown, "Ctrl+O brought up no picker");
        QVERIFY(!leftOpen);
        QVERIFY(activateFrame());
    }

    // Types into a form field, which must have the focus or be clicked into.
    void typeInto(int row, const QString& text) {
        QLineEdit* box = view()->fieldEdit(row);
        if (QApplication::focusWidget() != box) QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box);
        const int length = int(box->text().size());
        key(Qt::Key_End);
        for (int i = 0; i < length; ++i)
            key(Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // A Strength the record does not hold, typed into the box with the focus.
    QString editStrength() {
        const QString typed = view()->fieldEdit(Strength)->text() == QStringLiteral("18") ? "17" : "18";
        typeInto(Strength, typed);
        return typed;
    }

    // Open, edit and save: the editor keeps a copy of what was there.
    void saveOver(const Image& bytes) {
        put(kQuick, bytes);
        pick(QStringLiteral("Quick Save"));
        editStrength();
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(messages.saw("File Saved."));
    }

    // The file's backup folder made impossible: a file stands in its place.
    void blockBackups(const std::string& file) {
        const QString folder = QString::fromStdString(app().backups()->folderFor(file));
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).path());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    void unblockBackups(const std::string& file) {
        QFile::remove(QString::fromStdString(app().backups()->folderFor(file)));
    }

    QString title(bool modified) {
        return QStringLiteral("Wyrmhold Game Editor : Quick Save") +
               (modified ? QStringLiteral("*") : QString());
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
        QDir(QString::fromStdString(app().backups()->root())).removeRecursively();
        put(kQuick, version(1));
    }
    void cleanup() {
        cancelPendingMessageBox();
        cancelPendingModal();
        unblockBackups(pathOf(kQuick));
        AppSuite::cleanup();
        doc().ClearContents();
    }

    // Each question in the real message box, answered with Enter alone.
    void enterGivesEachQuestionItsDefault_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<bool>("written");
        QTest::newRow("unsaved changes")
            << "Do you want to save the changes to Quick Save?" << QStringList{"Save", "OK"} << true;
        QTest::newRow("changed on disk") << "Quick Save has been changed on disk since it was opened. Saving "
                                            "will replace those changes. Save anyway?"
                                         << QStringList{"No"} << false;
        QTest::newRow("backup refused")
            << "The backup could not be written (Not a directory). Save without a "
               "backup?"
            << QStringList{"No"} << false;
    }
    void enterGivesEachQuestionItsDefault() {
        QFETCH(QString, question);
        QFETCH(QStringList, pressed);
        QFETCH(bool, written);
        pick(QStringLiteral("Quick Save"));
        const QString typed = editStrength();
        Image before = readFile(pathOf(kQuick));
        if (question.contains(QStringLiteral("changed on disk"))) {
            before = version(3);
            put(kQuick, before);
        }
        if (question.contains(QStringLiteral("backup"))) blockBackups(pathOf(kQuick));

        setAppMessages(nullptr);
        EnterEverywhere enter;
        enter.arm();
        if (question.startsWith(QStringLiteral("Do you want")))
            fileMenu("E&xit");
        else
            key(Qt::Key_S, Qt::ControlModifier);
        cancelPendingMessageBox();

        QCOMPARE(enter.texts.value(0), question);
        QCOMPARE(enter.pressed, pressed);
        const Image after = readFile(pathOf(kQuick));
        QCOMPARE(after != before, written);
        if (written) {
            QCOMPARE(QString::number(strengthOf(after)), typed);
            QVERIFY(!frame()->isVisible()); // Exit went on after the save
        } else {
            // The work is still there to save.
            QCOMPARE(view()->fieldEdit(Strength)->text(), typed);
            QCOMPARE(shownTitle(frame()), title(true));
        }
    }

    void aBackupThatCannotBeWrittenLetsTheUserChoose_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("no: nothing saved, the work kept") << int(MsgAnswer::No);
        QTest::newRow("yes: saved without a copy") << int(MsgAnswer::Yes);
    }
    void aBackupThatCannotBeWrittenLetsTheUserChoose() {
        QFETCH(int, answer);
        const bool yes = MsgAnswer(answer) == MsgAnswer::Yes;
        const Image before = readFile(pathOf(kQuick));
        pick(QStringLiteral("Quick Save"));
        const QString typed = editStrength();
        blockBackups(pathOf(kQuick));

        messages.answer(MsgAnswer(answer));
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!messages.shown.empty());
        QCOMPARE(messages.shown[0].text,
                 std::string("The backup could not be written (Not a directory). Save without a backup?"));
        QCOMPARE(messages.shown[0].buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(messages.shown[0].icon, MsgIcon::Warning);
        QCOMPARE(messages.shown[0].title, std::string("Saveforge"));
        QCOMPARE(messages.texts().back() == "File Saved.", yes);
        QCOMPARE(shownTitle(frame()), title(!yes));
        const Image after = readFile(pathOf(kQuick));
        QCOMPARE(strengthOf(after), yes ? uint8_t(typed.toInt()) : strengthOf(before));
        if (!yes) QCOMPARE(after, before);
        QCOMPARE(view()->fieldEdit(Strength)->text(), typed);

        // Once the folder can be written again, saves are kept as before.
        unblockBackups(pathOf(kQuick));
        messages.clear();
        typeInto(Gold, QStringLiteral("4321"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        QCOMPARE(goldOf(readFile(pathOf(kQuick))), 4321u);
        const auto kept = app().backups()->list(pathOf(kQuick));
        QCOMPARE(kept.size(), size_t(1));
        QCOMPARE(readFile(kept[0].path), after);
    }

    void restoreWithUnsavedEditsAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << int(MsgAnswer::Cancel);
        QTest::newRow("discard") << int(MsgAnswer::Discard);
        QTest::newRow("save") << int(MsgAnswer::Save);
    }
    void restoreWithUnsavedEditsAsksFirst() {
        QFETCH(int, answer);
        const Image original = readFile(pathOf(kQuick));
        saveOver(original);
        const Image saved = readFile(pathOf(kQuick));
        const QString typed = editStrength();
        messages.clear();

        messages.answer(MsgAnswer(answer));
        if (MsgAnswer(answer) == MsgAnswer::Save) messages.answer(MsgAnswer::Ok); // File Saved.
        bool listed = false;
        whenOpens<CRestoreBackupDlg>([&listed](CRestoreBackupDlg& dlg) {
            listed = true;
            enterIn(&dlg);
        });
        fileMenu("Restore &Backup...");
        QVERIFY(!messages.shown.empty());
        QCOMPARE(messages.shown[0].text, std::string("Do you want to save the changes to Quick Save?"));
        QCOMPARE(messages.shown[0].buttons, MsgButtons::SaveDiscardCancel);
        if (MsgAnswer(answer) == MsgAnswer::Cancel) {
            QVERIFY(!listed);
            QCOMPARE(readFile(pathOf(kQuick)), saved);
            QCOMPARE(view()->fieldEdit(Strength)->text(), typed);
            QCOMPARE(shownTitle(frame()), title(true));
            return;
        }
        QVERIFY(listed);
        QCOMPARE(readFile(pathOf(kQuick)), original);
        QCOMPARE(view()->fieldEdit(Strength)->text(), QString::number(strengthOf(original)));
        QCOMPARE(shownTitle(frame()), title(false));
    }

    // Save at the question may keep a copy and rotate the oldest away; the
    // list is made after it, so any row shown can still be put back.
    void theCopyChosenSurvivesTheSaveAskedFor() {
        for (int i = 0; i < int(Backups::kKept); ++i)
            saveOver(version(i));
        put(kQuick, version(20));
        pick(QStringLiteral("Quick Save"));
        editStrength();
        messages.clear();
        messages.answer(MsgAnswer::Save);
        messages.answer(MsgAnswer::Ok);
        Image expected;
        std::string takenAt;
        whenOpens<CRestoreBackupDlg>([&](CRestoreBackupDlg& dlg) {
            const auto kept = app().backups()->list(pathOf(kQuick));
            QCOMPARE(dlg.list()->count(), int(kept.size()));
            dlg.list()->setCurrentRow(dlg.list()->count() - 1); // the oldest
            expected = readFile(kept.back().path);
            takenAt = backupTimeText(kept.back().timeUtc).toStdString();
            QTest::mouseClick(dlg.restoreButton(), Qt::LeftButton);
        });
        fileMenu("Restore &Backup...");
        QVERIFY(!expected.empty());
        QCOMPARE(messages.texts(),
                 (std::vector<std::string>{"Do you want to save the changes to Quick Save?", "File Saved.",
                                           "The copy of Quick Save taken " + takenAt +
                                               " was put back. The file it replaced was kept as a backup; "
                                               "Restore Backup lists it."}));
        QCOMPARE(readFile(pathOf(kQuick)), expected);
        QVERIFY(doc().isOpen());
    }

    void theListPreselectsTheNewestCopy() {
        for (int i = 0; i < 3; ++i)
            saveOver(version(i));
        int rows = 0, current = -1, selected = -1;
        QString label, named;
        QStringList texts;
        whenOpens<CRestoreBackupDlg>([&](CRestoreBackupDlg& dlg) {
            rows = dlg.list()->count();
            for (int i = 0; i < rows; ++i)
                texts << dlg.list()->item(i)->text();
            current = dlg.list()->currentRow();
            const auto sel = dlg.list()->selectedItems();
            if (sel.size() == 1) selected = dlg.list()->row(sel.front());
            label = dlg.findChild<QLabel*>()->text();
            named = dlg.list()->accessibleName();
            enterIn(&dlg);
        });
        const Image replaced = readFile(pathOf(kQuick));
        const std::vector<BackupEntry> before = app().backups()->list(pathOf(kQuick));
        messages.clear();
        fileMenu("Restore &Backup...");
        QCOMPARE(rows, 3);
        QCOMPARE(current, 0);
        QCOMPARE(selected, 0);
        QCOMPARE(label, QStringLiteral("Backups of Quick Save, newest first:"));
        QCOMPARE(named, QStringLiteral("Backups")); // what a screen reader calls the list
        // The oldest row is the first copy, which no save rotates away.
        for (int i = 0; i < rows; ++i)
            QCOMPARE(texts[i].endsWith(QStringLiteral("    (first copy, always kept)")), i == rows - 1);
        // Enter restores the preselected row: the copy of the last file saved over.
        QCOMPARE(readFile(pathOf(kQuick)), version(2));
        // The box says which copy came back, and the file it replaced is the newest copy now.
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].text, "The copy of Quick Save taken " +
                                             backupTimeText(before.front().timeUtc).toStdString() +
                                             " was put back. The file it replaced was kept as a backup; "
                                             "Restore Backup lists it.");
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(readFile(app().backups()->list(pathOf(kQuick)).front().path), replaced);
    }

    // What the user sees after a restore, and what the next Save writes.
    void afterARestoreTheFormAndTheNextSaveHoldTheRestoredFile() {
        const Image original = stableGame();
        saveOver(original);
        // The second member shown and edited, so the form has moved on from the first.
        QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        typeInto(Experience, QStringLiteral("7777"));
        typeInto(Gold, QStringLiteral("777"));
        key(Qt::Key_S, Qt::ControlModifier);
        const Image edited = readFile(pathOf(kQuick));
        QCOMPARE(experienceOf(edited, 1), 7777u);
        QCOMPARE(goldOf(edited), 777u);
        QVERIFY(strengthOf(edited) != strengthOf(original));

        whenOpens<CRestoreBackupDlg>([](CRestoreBackupDlg& dlg) { enterIn(&dlg); });
        fileMenu("Restore &Backup...");
        QCOMPARE(readFile(pathOf(kQuick)), original);
        QCOMPARE(shownTitle(frame()), title(false));
        // Every member as restored, whichever the form shows.
        for (int member : {0, 1, 2}) {
            QTest::mouseClick(view()->partyButton(member), Qt::LeftButton);
            QCOMPARE(view()->fieldEdit(Strength)->text(), QString::number(strengthOf(original, member)));
            QCOMPARE(view()->fieldEdit(Experience)->text(), QString::number(experienceOf(original, member)));
            QCOMPARE(view()->fieldEdit(Gold)->text(), QString::number(goldOf(original)));
        }

        // Saved as it stands: byte for byte what the same edits make of the
        // restored file opened afresh, nothing of the one it replaced.
        messages.clear();
        typeInto(Gold, QStringLiteral("555"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        const Image saved = readFile(pathOf(kQuick));
        QCOMPARE(goldOf(saved), 555u);
        QCOMPARE(experienceOf(saved, 1), experienceOf(original, 1));
        QCOMPARE(strengthOf(saved), strengthOf(original));

        put(kRoad, original);
        pick(QStringLiteral("Thornwick Road"));
        for (int member : {0, 1, 2})
            QTest::mouseClick(view()->partyButton(member), Qt::LeftButton);
        typeInto(Gold, QStringLiteral("555"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved, readFile(pathOf(kRoad)));
    }

    // A save the game damaged will not open; its copies are what the user
    // needs, and the message that it did not open says where they are.
    void afterAFailedOpenRestoreOffersThatFilesCopies() {
        const Image original = readFile(pathOf(kQuick));
        const Image damaged(original.begin(), original.begin() + 40);
        put(kQuick, damaged);
        pick(QStringLiteral("Quick Save"));
        QCOMPARE(messages.shown.size(), size_t(1));
        const std::string refused = messages.shown[0].text;
        QVERIFY(refused.find("Restore Backup") == std::string::npos); // no copy yet

        put(kQuick, original);
        saveOver(original);
        doc().ClearContents();
        put(kQuick, damaged);
        messages.clear();
        pick(QStringLiteral("Quick Save"));
        QVERIFY(!doc().isOpen());
        QCOMPARE(messages.texts(), std::vector<std::string>{refused + "\n\n" + kRestoreBackupNote});

        int rows = 0;
        QString label;
        whenOpens<CRestoreBackupDlg>([&](CRestoreBackupDlg& dlg) {
            rows = dlg.list()->count();
            label = dlg.findChild<QLabel*>()->text();
            enterIn(&dlg);
        });
        fileMenu("Restore &Backup...");
        QCOMPARE(rows, 1);
        QCOMPARE(label, QStringLiteral("Backups of Quick Save, newest first:"));
        QCOMPARE(readFile(pathOf(kQuick)), original);
        // Open again, and the damaged file is among the copies.
        QVERIFY(doc().isOpen());
        QCOMPARE(shownTitle(frame()), title(false));
        QCOMPARE(view()->fieldEdit(Strength)->text(), QString::number(strengthOf(original)));
        QCOMPARE(readFile(app().backups()->list(pathOf(kQuick)).at(0).path), damaged);
    }

    // A save folder named in UTF-8 reads as it is named wherever the window names it.
    void aFolderNamedInUtf8ReadsAsNamed() {
        const QString name = QStringLiteral("\u00E9lan \u2726 Run");
        const QString save = QStringLiteral("save/000000011-") + name;
        const std::string bytes = name.toUtf8().toStdString();
        put(save, version(1));
        pick(name);
        QCOMPARE(shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : ") + name);
        editStrength();

        setAppMessages(nullptr);
        EnterEverywhere enter;
        enter.arm();
        fileMenu("&Revert");
        cancelPendingMessageBox();
        QCOMPARE(enter.texts,
                 QStringList{QStringLiteral("Discard the changes to ") + name + QLatin1Char('?')});
        setAppMessages(&messages);

        messages.answer(MsgAnswer::Save);
        messages.answer(MsgAnswer::Ok);
        QString label;
        whenOpens<CRestoreBackupDlg>([&](CRestoreBackupDlg& dlg) {
            label = dlg.findChild<QLabel*>()->text();
            dlg.reject();
        });
        fileMenu("Restore &Backup...");
        QCOMPARE(messages.shown.at(0).text, "Do you want to save the changes to " + bytes + "?");
        QCOMPARE(messageText(messages.shown.at(0).text),
                 QStringLiteral("Do you want to save the changes to ") + name + QLatin1Char('?'));
        QCOMPARE(label, QStringLiteral("Backups of ") + name + QStringLiteral(", newest first:"));
        QDir(game.path() + QLatin1Char('/') + save).removeRecursively();
    }

    void withNothingOpenRestoreAsksForTheFile() {
        const Image original = readFile(pathOf(kQuick));
        saveOver(original);
        doc().ClearContents();

        QString dialogTitle;
        int rows = 0;
        whenOpens<QFileDialog>([&](QFileDialog& files) {
            dialogTitle = files.windowTitle();
            files.selectFile(QString::fromStdString(pathOf(kQuick)));
            onNextModal([&](QWidget* modal) {
                if (auto* dlg = qobject_cast<CRestoreBackupDlg*>(modal)) {
                    rows = dlg->list()->count();
                    enterIn(dlg);
                }
                if (modal->isVisible()) modal->close();
            });
            enterIn(&files); // the name typed, as Open
        });
        fileMenu("Restore &Backup...");
        QVERIFY(modalHandled());
        QCOMPARE(dialogTitle, QStringLiteral("Restore Backup: Choose the File"));
        QCOMPARE(rows, 1);
        QCOMPARE(readFile(pathOf(kQuick)), original);
        QVERIFY(doc().isOpen());
        QCOMPARE(shownTitle(frame()), title(false));

        // Cancelled, the file dialog changes nothing.
        doc().ClearContents();
        const Image now = readFile(pathOf(kQuick));
        const size_t shown = messages.shown.size();
        whenOpens<QFileDialog>([](QFileDialog& files) { files.reject(); });
        fileMenu("Restore &Backup...");
        QCOMPARE(messages.shown.size(), shown);
        QCOMPARE(readFile(pathOf(kQuick)), now);
        QVERIFY(!doc().isOpen());
    }
};

int main(int argc, char** argv) {
    wh::test::isolateSettings();
    CWHEditApp application(argc, argv);
    // Exit is under test; it must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!application.initInstance()) return 1;
    BackupSessionTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "backup_session_test.moc"
