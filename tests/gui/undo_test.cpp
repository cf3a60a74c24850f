// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo in the window: the keys go to the focused field, its typing
// first, then the steps of the history.
#include "app/CMainFrame.h"
#include "support/Builders.h"
#include "support/DesktopUser.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CChangeNameDlg.h"
#include "ui/CLocationDlg.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

const QString kQuick = QStringLiteral("save/000000001-Quick Save");

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : frame(), k, mods);
}

QAction* entry(const char* name) {
    return frame()->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class UndoTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir game;

    std::string path() const {
        return (game.path() + QLatin1Char('/') + kQuick + "/Wyrmhold.gam").toStdString();
    }

    void open() {
        bool leftOpen = false;
        whenOpens<COpenSavedGameDlg>(
            [](COpenSavedGameDlg& dlg) {
                const auto rows = dlg.list()->findItems(QStringLiteral("Quick Save"), Qt::MatchExactly);
                QVERIFY(!rows.isEmpty());
                dlg.list()->setCurrentItem(rows.front());
                QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
            },
            &leftOpen);
        key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!leftOpen);
        QVERIFY(activateFrame());
        QVERIFY(doc().isOpen());
    }
    // Replaces the focused box's text by typing.
    void retype(const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        key(Qt::Key_End);
        const qsizetype n = box->text().size();
        for (qsizetype i = 0; i < n; ++i)
            key(Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    void save() {
        messages.answer(MsgAnswer::Ok);
        key(Qt::Key_S, Qt::ControlModifier);
    }

private slots:
    void initTestCase() {
        app().gamePath = game.path().toStdString();
        frame()->show();
        QVERIFY(activateFrame());
    }
    void init() {
        AppSuite::init();
        QDir().mkpath(game.path() + QLatin1Char('/') + kQuick);
        writeFile(game.path() + QLatin1Char('/') + kQuick, QStringLiteral("Wyrmhold.gam"),
                  buildSavedGame(typicalGame(3, 1)));
        open();
    }
    void cleanup() {
        AppSuite::cleanup();
        doc().ClearContents();
    }

    void ctrlZInAFieldJustFilledChangesNothing() {
        QLineEdit* strength = view()->fieldEdit(0);
        QCOMPARE(QApplication::focusWidget(), strength);
        const QString filled = strength->text();
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(strength->text(), filled);
        // Another member's values fill the same box.
        QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        strength->setFocus();
        const QString other = strength->text();
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(strength->text(), other);
        QVERIFY(!frame()->isWindowModified());
        // Typed, then another member shown while the box keeps the focus: the typing is a step.
        retype(QStringLiteral("7"));
        view()->selectMember(2);
        QCOMPARE(QApplication::focusWidget(), strength);
        QCOMPARE(entry("editUndo")->text(), QStringLiteral("&Undo Strength")); // the typing became a step
        QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        QCOMPARE(strength->text(), QStringLiteral("7"));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        strength->setFocus();
        key(Qt::Key_Z, Qt::ControlModifier); // the step, not the fill
        QCOMPARE(view()->selectedCharacter(), 1);
        QCOMPARE(strength->text(), other);
    }

    void ctrlZUndoesTheTypingThenTheStepAndCtrlYRedoesIt() {
        QLineEdit* strength = view()->fieldEdit(0);
        const QString filled = strength->text();
        save();
        const Image savedBefore = readFile(path());
        QVERIFY(!frame()->isWindowModified());

        retype(QStringLiteral("7"));
        QCOMPARE(entry("editUndo")->text(), QStringLiteral("&Undo Typing"));
        QVERIFY(entry("editUndo")->isEnabled());
        key(Qt::Key_Z, Qt::ControlModifier); // the typing, as the field undoes it
        QVERIFY(strength->text() != QStringLiteral("7"));
        // Nothing in the history to redo, and the typing is redone all the same.
        QCOMPARE(entry("editRedo")->text(), QStringLiteral("&Redo Typing"));
        QVERIFY(entry("editRedo")->isEnabled());
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(strength->text(), QStringLiteral("7"));
        retype(QStringLiteral("7"));
        key(Qt::Key_Tab); // left: one step
        QVERIFY(QApplication::focusWidget() != strength);
        QVERIFY(frame()->isWindowModified());
        QCOMPARE(entry("editUndo")->text(), QStringLiteral("&Undo Strength"));

        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(strength->text(), filled);
        QVERIFY(!frame()->isWindowModified()); // back at the saved state
        QCOMPARE(entry("editRedo")->text(), QStringLiteral("&Redo Strength"));

        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(strength->text(), QStringLiteral("7"));
        QVERIFY(frame()->isWindowModified());
        save();
        const Image withSeven = readFile(path());
        QVERIFY(withSeven != savedBefore);

        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // nothing to redo
        key(Qt::Key_Backspace, Qt::AltModifier);                 // undo, by its other key
        QCOMPARE(strength->text(), filled);
        QVERIFY(frame()->isWindowModified()); // the file holds the 7 now
        save();
        QCOMPARE(readFile(path()), savedBefore);
    }

    void aSpinClickWithTheFocusElsewhereIsAStep() {
        QLineEdit* wisdom = view()->fieldEdit(5);
        const QString filled = wisdom->text();
        view()->fieldEdit(0)->setFocus();
        QTest::mouseClick(view()->fieldSpin(5)->upButton(), Qt::LeftButton);
        QVERIFY(wisdom->text() != filled);
        QCOMPARE(entry("editUndo")->text(), QStringLiteral("&Undo Wisdom"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(wisdom->text(), filled);
        QVERIFY(!frame()->isWindowModified());
    }

    void undoShowsTheMemberTheStepWasMadeOn() {
        QLineEdit* strength = view()->fieldEdit(0);
        const QString first = strength->text();
        retype(QStringLiteral("6"));
        key(Qt::Key_Tab);
        QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        QCOMPARE(view()->selectedCharacter(), 1);
        QLineEdit* gold = view()->fieldEdit(9);
        gold->setFocus();
        retype(QStringLiteral("4321"));
        strength->setFocus();
        QCOMPARE(entry("editUndo")->text(), QStringLiteral("&Undo Gold"));

        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view()->selectedCharacter(), 1);
        QVERIFY(gold->text() != QStringLiteral("4321"));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        view()->fieldEdit(1)->setFocus();
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view()->selectedCharacter(), 0);
        QVERIFY(view()->partyButton(0)->text().startsWith(QLatin1Char('[')));
        QCOMPARE(strength->text(), first);
        QVERIFY(!frame()->isWindowModified());

        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(view()->selectedCharacter(), 0);
        QCOMPARE(strength->text(), QStringLiteral("6"));
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(view()->selectedCharacter(), 1);
        QCOMPARE(gold->text(), QStringLiteral("4321"));
    }

    // Each kind the form records, undone and redone against the saved bytes.
    void everyKindOfStepUndoesAndRedoes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("undo");
        QTest::newRow("delete") << 0 << "&Undo Delete";
        QTest::newRow("set all qty") << 1 << "&Undo Set All Qty";
        QTest::newRow("rename") << 2 << "&Undo Rename";
        QTest::newRow("import") << 3 << "&Undo Import";
        QTest::newRow("location, a dialog") << 4 << "&Undo Party Location";
    }
    void everyKindOfStepUndoesAndRedoes() {
        QFETCH(int, kind);
        QFETCH(QString, undo);
        QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        save();
        const Image before = readFile(path());
        const QString caption = view()->partyButton(1)->text();
        QTreeWidget* list = view()->inventoryList();
        switch (kind) {
        case 0:
            list->setCurrentItem(list->topLevelItem(0));
            QTest::mouseClick(view()->deleteButton(), Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(view()->setAllQtyButton(), Qt::LeftButton);
            break;
        case 2:
            whenOpens<CChangeNameDlg>([](CChangeNameDlg& dlg) {
                dlg.nameField()->setText(QStringLiteral("Wendrel"));
                QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(view()->partyButton(1), Qt::LeftButton, Qt::ShiftModifier);
            QVERIFY(activateFrame());
            break;
        case 3: {
            const std::string chr =
                writeFile(game.path(), QStringLiteral("Brannoc.chr"),
                          buildExportedCharacter(buildRecord(typicalRecord(7)), "Brannoc"));
            QVERIFY(doc().importCharacter(1, chr));
            break;
        }
        case 4:
            whenOpens<CLocationDlg>([](CLocationDlg& dlg) {
                QComboBox* areas = dlg.areaList();
                areas->setCurrentIndex(areas->currentIndex() == 1 ? 2 : 1);
                QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(view()->locationButton(), Qt::LeftButton);
            QVERIFY(activateFrame());
            break;
        }
        QVERIFY(frame()->isWindowModified());
        QCOMPARE(entry("editUndo")->text(), undo);
        save();
        const Image after = readFile(path());
        QVERIFY(after != before);

        view()->fieldEdit(0)->setFocus();
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(frame()->isWindowModified()); // the file holds the step now
        QCOMPARE(view()->partyButton(1)->text(), caption);
        save();
        QCOMPARE(readFile(path()), before);
        key(Qt::Key_Y, Qt::ControlModifier);
        save();
        QCOMPARE(readFile(path()), after);
    }

    void openAndRevertEndTheHistory() {
        retype(QStringLiteral("9"));
        key(Qt::Key_Tab);
        QVERIFY(entry("editUndo")->isEnabled());
        messages.answer(MsgAnswer::Yes); // discard the changes
        QVERIFY(doc().OnRevert());
        QVERIFY(!entry("editUndo")->isEnabled());
        QCOMPARE(entry("editUndo")->text(), QStringLiteral("&Undo"));
        QVERIFY(!entry("editRedo")->isEnabled());

        view()->fieldEdit(0)->setFocus();
        retype(QStringLiteral("9"));
        key(Qt::Key_Tab);
        QVERIFY(view()->history().canUndo());
        messages.answer(MsgAnswer::Discard); // the question before another open
        open();
        QVERIFY(!view()->history().canUndo());
        QVERIFY(!entry("editUndo")->isEnabled());
    }

    // Opened from the keyboard, the menu bar takes the focus first; the
    // entries still act on the box the user was in.
    void theEditMenuFromTheKeyboardActsOnTheBoxLeft() {
        QLineEdit* strength = view()->fieldEdit(0);
        QLineEdit* wisdom = view()->fieldEdit(5);
        bool on = false;
        // Alt+E where the focus is, then the entry's letter (0: none); on: Cut, Copy and Paste were offered.
        auto editMenu = [&on](char letter) {
            key(Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            on = entry("editCut")->isEnabled() && entry("editCopy")->isEnabled() &&
                 entry("editPaste")->isEnabled();
            if (letter)
                QTest::keyClick(QApplication::activePopupWidget(), letter);
            else
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(activateFrame());
        };
        QApplication::clipboard()->clear();
        strength->setFocus();
        strength->selectAll();
        editMenu('c');
        QVERIFY(on);
        QCOMPARE(QApplication::clipboard()->text(), strength->text());
        wisdom->setFocus();
        wisdom->selectAll();
        editMenu('p');
        QVERIFY(on);
        QCOMPARE(wisdom->text(), strength->text());
        wisdom->selectAll();
        editMenu('t');
        QVERIFY(on);
        QCOMPARE(wisdom->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), strength->text());
        wisdom->undo(); // the box is left as it was: a value the save takes

        // Alt alone gives the menu bar the focus, and leaving it gives it back: the selection survives.
        strength->setFocus();
        strength->setSelection(0, 1);
        frame()->menuBar()->setFocus(Qt::MenuBarFocusReason);
        strength->setFocus(Qt::MenuBarFocusReason);
        QCOMPARE(strength->selectedText(), strength->text().left(1));

        // From the list there is no box to act on.
        view()->inventoryList()->setFocus();
        editMenu(0);
        QVERIFY(!on);
    }

    void cutCopyAndPasteActOnTheFocusedField() {
        QLineEdit* strength = view()->fieldEdit(0);
        QLineEdit* wisdom = view()->fieldEdit(5);
        strength->selectAll();
        key(Qt::Key_C, Qt::ControlModifier);
        wisdom->setFocus();
        wisdom->selectAll();
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(wisdom->text(), strength->text());
        QVERIFY(entry("editCut")->isEnabled());
    }
};

SAVEFORGE_APP_TEST_MAIN(UndoTest)
#include "undo_test.moc"
