// SPDX-License-Identifier: GPL-3.0-or-later
// The editor driven as a desktop user drives it: the sample game folder
// opened through the real pickers, keys going to whatever has the focus,
// titles read as the window system gets them.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "app/ReadMe.h"
#include "catalog/ItemCatalog.h"
#include "support/DesktopUser.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CEditItemDlg.h"
#include "ui/CMagicalAbilitiesDlg.h"
#include "ui/CThievingSkillsDlg.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace wh;
using namespace wh::test;

namespace {

// Form rows, top to bottom.
enum { Strength, StrengthBonus, Dexterity, Experience = 7, BaseHP, Gold };

const QString kQuickSave = QStringLiteral("Quick Save");

// What a modal dialog opened from the form is driven with.
using DialogDriver = std::function<void(QDialog*)>;

// Clicks the form's button and drives the dialog it opens; whatever the
// driver leaves open is cancelled.
bool inDialog(QPushButton* button, DialogDriver drive) {
    onNextModal([drive](QWidget* modal) {
        auto* dlg = qobject_cast<QDialog*>(modal);
        if (dlg) drive(dlg);
        if (modal->isVisible()) modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return modalHandled();
}

QPushButton* command(const char* caption) {
    return view()->commandButton(QString::fromLatin1(caption));
}

QWidget* formWidget(const QString& name) {
    if (name == "Strength") return view()->fieldEdit(Strength);
    if (name == "Experience") return view()->fieldEdit(Experience);
    if (name == "Gold") return view()->fieldEdit(Gold);
    if (name == "inventory") return view()->inventoryList();
    if (name == "member") return view()->partyButton(1);
    return nullptr;
}

// A QLineEdit draws its text inside these pixels; wider text scrolls and loses its start.
int textRoom(QLineEdit* field) {
    QStyleOptionFrame opt;
    opt.initFrom(field);
    opt.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    opt.features = QStyleOptionFrame::None;
    QRect r = field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, field);
    r = r.marginsRemoved(field->textMargins());
    const int horizontalMargin = 2;
    const int cursor = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    return r.width() - 2 * horizontalMargin - 1 - cursor;
}

} // namespace

// Receives the read-me viewer's request instead of the desktop.
class ReadMeCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class DesktopTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir games;

    void openQuickSave() { QVERIFY(openSampleSave(kQuickSave)); }

private slots:
    void initTestCase() {
        useSampleFolder(games.path());
        QVERIFY(activateFrame());
    }
    // Each test starts from a closed file, so one test's edits ask nothing of the next.
    void cleanup() {
        cancelPendingModal();
        AppSuite::cleanup();
        app().document()->ClearContents();
    }

    void theHarnessOpensThroughThePickers() {
        openQuickSave();
        QCOMPARE(shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : Quick Save"));
        QCOMPARE(view()->partyCount(), 3);
        QCOMPARE(QApplication::focusWidget(), view()->fieldEdit(Strength));
        QVERIFY(openSampleCharacter(QStringLiteral("Sable.chr")));
        QCOMPARE(view()->partyCount(), 1);
        QVERIFY(!openSampleSave(QStringLiteral("No Such Save")));
        QVERIFY(messages.shown.empty());
    }

    void menuKeysWinWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        for (const char* focus : {"Strength", "Experience", "Gold", "inventory", "member"})
            for (int key : {int(Qt::Key_O), int(Qt::Key_E), int(Qt::Key_S)})
                QTest::addRow("%s Ctrl+%c", focus, char(key)) << QString::fromLatin1(focus) << key;
    }
    void menuKeysWinWhereverTheFocusIs() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        openQuickSave();
        formWidget(focus)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), formWidget(focus));
        // Whatever the widget wants the key for, the menu's command wins.
        const auto claim =
            claimKeyLikeAField(formWidget(focus), QKeySequence(Qt::ControlModifier | Qt::Key(key)));

        QAction* action = key == Qt::Key_O   ? frame()->openSavedGameAction()
                          : key == Qt::Key_E ? frame()->openExportedAction()
                                             : frame()->saveAction();
        QSignalSpy triggered(action, &QAction::triggered);
        // The pickers are cancelled; Save of an unchanged file just writes it.
        if (key != Qt::Key_S) onNextModal([](QWidget* picker) { picker->close(); });
        pressKey(Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
        if (key == Qt::Key_S) QVERIFY(messages.saw("File Saved."));
    }

    void chordsNeverTypeIntoFields_data() {
        QTest::addColumn<QString>("file");   // a save's name, or a .chr file
        QTest::addColumn<QString>("dialog"); // opened from the form first, or empty
        QTest::addColumn<int>("mods");
        QTest::addColumn<char>("letter");
        const int alt = int(Qt::AltModifier), ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("disabled Dual Only") << kQuickSave << QString() << alt << 'd';
        QTest::newRow("no Party Location for a character") << "Sable.chr" << QString() << alt << 'l';
        QTest::newRow("unbound Alt+Z") << kQuickSave << QString() << alt << 'z';
#ifndef _WIN32
        // On Windows Ctrl+Alt is AltGr, which types: altGrTypesOnWindows.
        QTest::newRow("Ctrl+Alt") << kQuickSave << QString() << ctrlAlt << 'q';
#else
        (void)ctrlAlt;
#endif
        QTest::newRow("Thieving Skills field") << kQuickSave << "&Thieving Skills" << alt << 'z';
        QTest::newRow("Can Memorize field") << kQuickSave << "&Magical Abilities" << alt << 'q';
    }
#ifdef _WIN32
    // There Ctrl+Alt is AltGr, the key that types a key's third symbol.
    void altGrTypesOnWindows() {
        QVERIFY(openSampleSave(kQuickSave));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        field->selectAll();
        QTest::keyClick(keyTarget(), '7', Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(field->text(), QStringLiteral("7"));
        // Ctrl or Alt alone still types nothing.
        QTest::keyClick(keyTarget(), '1', Qt::ControlModifier);
        QTest::keyClick(keyTarget(), '1', Qt::AltModifier);
        QCOMPARE(field->text(), QStringLiteral("7"));
    }
#endif

    void chordsNeverTypeIntoFields() {
        QFETCH(QString, file);
        QFETCH(QString, dialog);
        QFETCH(int, mods);
        QFETCH(char, letter);
        QVERIFY(file.endsWith(".chr") ? openSampleCharacter(file) : openSampleSave(file));

        auto check = [&] {
            // Under load the dialog may take a moment to become active and take the focus.
            QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            const QString before = field->text();
            QTest::keyClick(keyTarget(), letter, Qt::KeyboardModifiers(mods));
            QCOMPARE(field->text(), before);
        };
        if (dialog.isEmpty()) {
            check();
            // The member is committed without a refusal.
            QTest::mouseClick(view()->partyButton(0), Qt::LeftButton);
            QVERIFY(messages.shown.empty());
            return;
        }
        bool checked = false;
        QVERIFY(inDialog(view()->commandButton(dialog), [&](QDialog* dlg) {
            dlg->activateWindow();
            if (!QTest::qWaitForWindowActive(dlg)) qWarning("the dialog did not become active");
            if (auto* thieving = qobject_cast<CThievingSkillsDlg*>(dlg))
                thieving->assignedField(CThievingSkillsDlg::Skill(0))->setFocus(Qt::TabFocusReason);
            if (auto* magic = qobject_cast<CMagicalAbilitiesDlg*>(dlg))
                magic->canMemorizeField()->setFocus(Qt::TabFocusReason);
            check();
            checked = true;
        }));
        QVERIFY(checked);
    }

    void mnemonicsAndFieldKeysStillWork() {
        openQuickSave();
        QLineEdit* strength = view()->fieldEdit(Strength);
        QCOMPARE(QApplication::focusWidget(), strength);
        strength->deselect();
        pressKey(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(strength->selectedText(), strength->text());

        QString opened;
        onNextModal([&](QWidget* dlg) {
            opened = dlg->windowTitle();
            dlg->close();
        });
        // A mnemonic clicks its button the way a short press does, a moment later.
        pressAlt('t');
        QTRY_COMPARE(opened, QStringLiteral("Thieving Skills"));
    }

    // Every field is tied to its label, which gives it its name for a
    // screen reader and its own letter; no two letters on the form or the
    // menu bar meet. Intelligence has no letter left and is reached by Tab.
    void eachFieldHasItsLabelNameAndLetter() {
        openQuickSave();
        QMap<QString, QString> owners; // letter -> what answers it
        auto claim = [&](const QString& text, const QString& owner) {
            const QString letter = QKeySequence::mnemonic(text).toString();
            if (letter.isEmpty()) return;
            QVERIFY2(!owners.contains(letter),
                     qPrintable(letter + ": " + owners.value(letter) + " and " + owner));
            owners[letter] = owner;
        };
        const QList<QLineEdit*> fields = view()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(fields.size(), 10);
        for (QLineEdit* field : fields) {
            QLabel* label = nullptr;
            for (QLabel* l : view()->findChildren<QLabel*>())
                if (l->buddy() == field) label = l;
            QVERIFY2(label, qPrintable(field->objectName()));
            QString plain = label->text();
            plain.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
            QCOMPARE(field->accessibleName(), plain);
            QCOMPARE(QKeySequence::mnemonic(label->text()).isEmpty(), plain == QLatin1String("Intelligence"));
            claim(label->text(), plain);
        }
        for (QAbstractButton* b : view()->findChildren<QAbstractButton*>())
            claim(b->text(), b->text());
        for (QAction* menu : frame()->menuBar()->actions())
            claim(menu->text(), menu->text());
        QVERIFY(!view()->inventoryList()->accessibleName().isEmpty());

        view()->fieldEdit(Strength + 3)->setFocus(); // Constitution
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view()->fieldEdit(Strength + 4)); // Intelligence
    }

    // Alt+E is the Edit menu whether a file is open or not: Alt+E, U undoes
    // the last step and types nothing into a field.
    void altEOpensTheEditMenuWithAFileOpen() {
        openQuickSave();
        QLineEdit* strength = view()->fieldEdit(Strength);
        QLineEdit* intelligence = view()->fieldEdit(Strength + 4);
        const QString was = strength->text(), wits = intelligence->text();
        strength->selectAll();
        typeText(was == QLatin1String("12") ? QStringLiteral("13") : QStringLiteral("12"));
        pressKey(Qt::Key_Tab); // left: a step
        QVERIFY(frame()->isWindowModified());
        for (QLineEdit* focus : {strength, intelligence}) {
            focus->setFocus();
            pressAlt('e');
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QCOMPARE(QApplication::activePopupWidget(), frame()->menuBar()->actions().value(1)->menu());
            QTest::keyClick(QApplication::activePopupWidget(), 'u');
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(activateFrame());
            QCOMPARE(strength->text(), was);
            QCOMPARE(intelligence->text(), wits);
            QVERIFY(!frame()->isWindowModified());
            pressKey(Qt::Key_Y, Qt::ControlModifier); // again, for the second round
        }
    }

    // Alt and a field's letter, pressed where the focus is, take the focus
    // to that field.
    void altAndAFieldsLetterMovesTheFocusThere() {
        // Nothing open: the fields are off, and Alt+E is the Edit menu's again.
        QSignalSpy editMenu(frame()->menuBar()->actions().value(1)->menu(), &QMenu::aboutToShow);
        pressAlt('e');
        QCOMPARE(editMenu.count(), 1);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
        QVERIFY(activateFrame());
        editMenu.clear();

        openQuickSave();
        for (QLineEdit* field : view()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            QLabel* label = nullptr;
            for (QLabel* l : view()->findChildren<QLabel*>())
                if (l->buddy() == field) label = l;
            QVERIFY(label);
            if (QKeySequence::mnemonic(label->text()).isEmpty()) continue;
            const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
            // Pressed again and again, as a user does who moved on: the same field each time.
            for (int press = 0; press < 3; ++press) {
                view()->inventoryList()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
                // The value is selected, ready to be typed over.
                QCOMPARE(field->selectedText(), field->text());
            }
        }
        QCOMPARE(editMenu.count(), 0);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void titlesAreExactlyTheDescribedOnes_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window, saved game") << kQuickSave << "Wyrmhold Game Editor : Quick Save";
        QTest::newRow("main window, character") << "Sable.chr"
                                                << "Wyrmhold Game Editor : Sable";
        QTest::newRow("saved-game picker") << "Ctrl+O"
                                           << "Open Saved Game";
        QTest::newRow("character picker") << "Ctrl+E"
                                          << "Open Exported Character";
        QTest::newRow("form dialog") << "Edit"
                                     << "Edit Item";
        QTest::newRow("message box") << "Repair"
                                     << "Reconstruct Saved Game File";
    }
    void titlesAreExactlyTheDescribedOnes() {
        QFETCH(QString, open);
        QFETCH(QString, title);
        if (open == kQuickSave) {
            openQuickSave();
            QCOMPARE(shownTitle(frame()), title);
            return;
        }
        if (open.endsWith(".chr")) {
            QVERIFY(openSampleCharacter(open));
            QCOMPARE(shownTitle(frame()), title);
            return;
        }
        QString shown;
        if (open == "Repair") {
            setAppMessages(nullptr);
            onNextModal([&](QWidget* picker) {
                auto* dlg = qobject_cast<COpenSavedGameDlg*>(picker);
                dlg->list()->setCurrentRow(0);
                onNextMessageBox([&](QMessageBox* box) {
                    shown = shownTitle(box);
                    box->button(QMessageBox::No)->click();
                });
                QTest::mouseClick(dlg->repairButton(), Qt::LeftButton);
                picker->close();
            });
            pressKey(Qt::Key_O, Qt::ControlModifier);
            QVERIFY(messageBoxHandled());
            QCOMPARE(shown, title);
            return;
        }
        if (open == "Edit") {
            openQuickSave();
            clickRow(view()->inventoryList(), view()->inventoryList()->topLevelItem(0));
            QVERIFY(inDialog(view()->editButton(), [&](QDialog* dlg) { shown = shownTitle(dlg); }));
        } else {
            onNextModal([&](QWidget* dlg) {
                shown = shownTitle(dlg);
                dlg->close();
            });
            pressKey(open == "Ctrl+O" ? Qt::Key_O : Qt::Key_E, Qt::ControlModifier);
            QVERIFY(modalHandled());
        }
        QCOMPARE(shown, title);
    }

    void theModifiedMarkerIsResolvedInTheTitle() {
        openQuickSave();
        // The caption carries the marker; nothing shows of it until a change.
        const QString before = shownTitle(frame());
        QVERIFY(frame()->windowTitle().endsWith(QStringLiteral("[*]")));
        frame()->setWindowModified(true);
        QCOMPARE(shownTitle(frame()), before + QLatin1Char('*'));
        frame()->setWindowModified(false);
        QCOMPARE(shownTitle(frame()), before);
    }

    void messageBoxesBelongToThePicker_data() {
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("last"); // the title of the last box
        QTest::newRow("question") << kQuickSave << false << "Reconstruct Saved Game File";
        QTest::newRow("repaired") << "Thornwick Road" << true << "Reconstruction Complete";
        // Its text is "Unable to open the save file.".
        QTest::newRow("unreadable") << "Broken" << true << "Saveforge";
    }
    void messageBoxesBelongToThePicker() {
        QFETCH(QString, save);
        QFETCH(bool, yes);
        QFETCH(QString, last);
        // A save whose game file cannot be read: a folder in its place.
        QDir(games.path()).mkpath(QStringLiteral("save/000000003-Broken/Wyrmhold.gam"));
        setAppMessages(nullptr);

        QStringList seen, faults;
        QWidget* owner = nullptr;
        std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
            seen << box->windowTitle();
            if (box->parentWidget() != owner) faults << box->windowTitle() + ": not owned by the picker";
            if (!box->isModal()) faults << box->windowTitle() + ": not modal";
            const QPoint off = box->frameGeometry().center() - owner->frameGeometry().center();
            if (off.manhattanLength() > 4) faults << box->windowTitle() + ": not centred";
            QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
            if (!b) b = box->button(QMessageBox::Ok);
            onNextMessageBox(answer);
            b->click();
        };
        onNextModal([&](QWidget* picker) {
            owner = picker;
            auto* dlg = qobject_cast<COpenSavedGameDlg*>(picker);
            dlg->list()->setCurrentItem(dlg->list()->findItems(save, Qt::MatchExactly).value(0));
            // As under a window system that has not made the picker the active window.
            QApplication::setActiveWindow(nullptr);
            onNextMessageBox(answer);
            QTest::mouseClick(dlg->repairButton(), Qt::LeftButton);
            cancelPendingMessageBox();
            picker->close();
        });
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(modalHandled());
        QCOMPARE(seen.value(0), QStringLiteral("Reconstruct Saved Game File"));
        QCOMPARE(seen.value(seen.size() - 1), last);
        QCOMPARE(faults, QStringList());
    }

    void dropDownsShowAtMostFifteenRows_data() {
        QTest::addColumn<QString>("button");
        for (const char* b :
             {"Party &Location", "&Characteristics", "Appea&rance", "Pr&oficiencies", "&Magical Abilities"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void dropDownsShowAtMostFifteenRows() {
        QFETCH(QString, button);
        openQuickSave();
        QStringList faults;
        int longest = 0;
        QVERIFY(inDialog(view()->commandButton(button), [&](QDialog* dlg) {
            for (QComboBox* combo : dlg->findChildren<QComboBox*>()) {
                if (combo->count() == 0) continue;
                longest = std::max(longest, combo->count());
                combo->showPopup();
                QAbstractItemView* list = combo->view();
                const int rows = list->viewport()->height() / list->sizeHintForRow(0);
                const QString name = combo->itemText(0);
                if (rows > 15) faults << QStringLiteral("%1 rows from %2").arg(rows).arg(name);
                if (combo->count() > 15 && !list->verticalScrollBar()->isVisible())
                    faults << QStringLiteral("no scroll bar from ") + name;
                combo->hidePopup();
            }
        }));
        QCOMPARE(faults, QStringList());
        QVERIFY(longest > 0);
    }

    void aRemovedSpellLeavesNothingSelected_data() {
        QTest::addColumn<int>("removed");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }
    void aRemovedSpellLeavesNothingSelected() {
        QFETCH(int, removed);
        openQuickSave();
        QStringList left, after;
        bool selectedAfter = true;
        QVERIFY(inDialog(command("&Magical Abilities"), [&](QDialog* d) {
            auto* dlg = qobject_cast<CMagicalAbilitiesDlg*>(d);
            QTreeWidget* known = dlg->knownList();
            // Three known spells of one level, added by the user.
            for (int i = 0; i < dlg->typeList()->count() && dlg->availableList()->topLevelItemCount() < 3;
                 ++i)
                dlg->typeList()->setCurrentIndex(i);
            QVERIFY(dlg->availableList()->topLevelItemCount() >= 3);
            while (known->topLevelItemCount() > 0) {
                clickRow(known, known->topLevelItem(0));
                QTest::mouseClick(dlg->removeButton(), Qt::LeftButton);
            }
            for (int i = 0; i < 3; ++i) {
                clickRow(dlg->availableList(), dlg->availableList()->topLevelItem(i));
                QTest::mouseClick(dlg->addButton(), Qt::LeftButton);
            }
            QCOMPARE(known->topLevelItemCount(), 3);
            for (int i = 0; i < 3; ++i)
                if (i != removed) left << known->topLevelItem(i)->text(0);

            clickRow(known, known->topLevelItem(removed));
            QTest::mouseClick(dlg->removeButton(), Qt::LeftButton);
            selectedAfter = !known->selectedItems().isEmpty();
            // A second click has nothing to remove.
            QTest::mouseClick(dlg->removeButton(), Qt::LeftButton);
            for (int i = 0; i < known->topLevelItemCount(); ++i)
                after << known->topLevelItem(i)->text(0);
        }));
        QVERIFY(!selectedAfter);
        QCOMPARE(after, left);
    }

    void theEquipmentListStartsAtTheTop_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("another member") << "member";
        QTest::newRow("the same member") << "same";
        QTest::newRow("another file") << "file";
    }
    void theEquipmentListStartsAtTheTop() {
        QFETCH(QString, then);
        openQuickSave();
        QTreeWidget* list = view()->inventoryList();
        list->scrollToBottom();
        QVERIFY(list->verticalScrollBar()->value() > 0);

        if (then == "member")
            QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        else if (then == "same")
            QTest::mouseClick(view()->partyButton(0), Qt::LeftButton);
        else
            QVERIFY(openSampleCharacter(QStringLiteral("Sable.chr")));
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(list->itemAt(4, 4)->text(0), QStringLiteral("Helm"));
    }

    void readOnlyFieldsLookReadOnly_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field"); // object name or accessor
        QTest::newRow("Memorized") << "&Magical Abilities"
                                   << "memorized";
        QTest::newRow("Current Item") << "Edit"
                                      << "currentItem";
        QTest::newRow("thieving base row") << "&Thieving Skills"
                                           << "base";
    }
    void readOnlyFieldsLookReadOnly() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        openQuickSave();
        // The look every read-only field shares: the dialog's own colour.
        QColor thieving, window;
        QVERIFY(inDialog(command("&Thieving Skills"), [&](QDialog* d) {
            QLineEdit* row = qobject_cast<CThievingSkillsDlg*>(d)->baseField(CThievingSkillsDlg::Skill(0));
            thieving = row->palette().color(QPalette::Active, QPalette::Base);
            window = d->palette().color(QPalette::Active, QPalette::Window);
        }));
        QCOMPARE(thieving, window);

        QColor base, editable;
        bool readOnly = false;
        auto look = [&](QLineEdit* readOnlyField, QLineEdit* editableField) {
            readOnly = readOnlyField->isReadOnly();
            base = readOnlyField->palette().color(QPalette::Active, QPalette::Base);
            editable = editableField->palette().color(QPalette::Active, QPalette::Base);
        };
        if (button == "Edit") {
            clickRow(view()->inventoryList(), view()->inventoryList()->topLevelItem(0));
            QVERIFY(inDialog(view()->editButton(), [&](QDialog* d) {
                auto* dlg = qobject_cast<CEditItemDlg*>(d);
                look(dlg->currentItemEdit(), dlg->quantityEdit());
            }));
        } else {
            QVERIFY(inDialog(command(button.toLatin1().constData()), [&](QDialog* d) {
                if (auto* dlg = qobject_cast<CMagicalAbilitiesDlg*>(d))
                    look(dlg->memorizedField(), dlg->canMemorizeField());
                if (auto* dlg = qobject_cast<CThievingSkillsDlg*>(d))
                    look(dlg->baseField(CThievingSkillsDlg::Skill(1)),
                         dlg->assignedField(CThievingSkillsDlg::Skill(1)));
            }));
        }
        QVERIFY(readOnly);
        QCOMPARE(base, thieving);
        QVERIFY(editable != thieving);
    }

    void editItemTakesWhatCurrentItemShows_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("current"); // Current Item afterwards
        QTest::addColumn<QString>("stored");  // the Helm slot after OK
        QTest::newRow("All") << "All"
                             << "Helmet of Defense"
                             << "HELM04";
        QTest::newRow("another box ticked") << "Rings"
                                            << "Helmet of Defense"
                                            << "HELM04";
        QTest::newRow("None") << "None"
                              << ""
                              << "unchanged";
        QTest::newRow("its box unticked") << "Helms"
                                          << ""
                                          << "unchanged";
    }
    void editItemTakesWhatCurrentItemShows() {
        QFETCH(QString, then);
        QFETCH(QString, current);
        QFETCH(QString, stored);
        openQuickSave();
        const std::string before = slotResource(0);
        QTreeWidget* form = view()->inventoryList();
        clickRow(form, form->topLevelItem(0));

        QString shown;
        int selected = -2;
        QVERIFY(inDialog(view()->editButton(), [&](QDialog* d) {
            auto* dlg = qobject_cast<CEditItemDlg*>(d);
            QTreeWidget* list = dlg->list();
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(0) == "Helmet of Defense")
                    clickRow(list, list->topLevelItem(i));
            QCOMPARE(dlg->currentItemEdit()->text(), QStringLiteral("Helmet of Defense"));

            if (then == "All")
                QTest::mouseClick(dlg->allButton(), Qt::LeftButton);
            else if (then == "None")
                QTest::mouseClick(dlg->noneButton(), Qt::LeftButton);
            else {
                // All first, so every box can be clicked.
                QTest::mouseClick(dlg->allButton(), Qt::LeftButton);
                QTest::mouseClick(dlg->categoryBox(then == "Rings" ? 6 : 2), Qt::LeftButton);
            }
            shown = dlg->currentItemEdit()->text();
            const QList<QTreeWidgetItem*> chosen = list->selectedItems();
            selected = chosen.isEmpty() ? -1 : chosen.front()->data(0, Qt::UserRole).toInt();
            if (selected >= 0) QCOMPARE(list->currentItem(), chosen.front());
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }));
        QCOMPARE(shown, current);
        if (stored == "unchanged") {
            QCOMPARE(selected, -1);
            QCOMPARE(slotResource(0), before);
        } else {
            QCOMPARE(ItemCatalog[selected].displayName, current.toStdString());
            QCOMPARE(slotResource(0), stored.toStdString());
        }
    }

    void theReadMeIsFoundWhereItIsInstalled_data() {
        QTest::addColumn<QStringList>("holders"); // of "here", "docs", "program"
        QTest::addColumn<QString>("opened");
        QTest::newRow("current folder first") << QStringList({"here", "docs", "program"}) << "here";
        QTest::newRow("installed documentation") << QStringList({"docs", "program"}) << "docs";
        QTest::newRow("beside the program") << QStringList({"program"}) << "program";
        QTest::newRow("nowhere") << QStringList() << "here";
    }
    void theReadMeIsFoundWhereItIsInstalled() {
        QFETCH(QStringList, holders);
        QFETCH(QString, opened);
        QTemporaryDir here;
        const QString program = QCoreApplication::applicationDirPath();
        const QMap<QString, QString> folders = {
            {"here", here.path()},
            {"docs", QDir::cleanPath(program + QStringLiteral("/../share/doc/saveforge"))},
            {"program", program}};
        QCOMPARE(readMeFolders(), QStringList({QDir::currentPath(), folders["docs"], program}));
        for (const QString& f : folders)
            QVERIFY2(!QFile::exists(f + "/ReadMe.txt"), qPrintable(f));

        QStringList made;
        for (const QString& h : holders) {
            QDir().mkpath(folders[h]);
            QFile f(folders[h] + "/ReadMe.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            made << f.fileName();
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(here.path());
        ReadMeCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
#ifdef _WIN32
        // There Notepad shows it, a process of its own that no test catches: the file it is given.
        catcher.opened << QUrl::fromLocalFile(readMePath());
#else
        frame()->readMeAction()->trigger();
#endif
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDir::setCurrent(before);
        for (const QString& m : made)
            QFile::remove(m);
        QDir().rmpath(folders["docs"]);

        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toLocalFile(), QDir(folders[opened]).absoluteFilePath("ReadMe.txt"));
        QVERIFY(messages.shown.empty());
    }

    void everyBoxShowsItsLongestValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        const char* names[10] = {"Strength", "Strength +", "Dexterity",  "Constitution", "Intelligence",
                                 "Wisdom",   "Charisma",   "Experience", "Base HP",      "Gold"};
        const char* longest[10] = {"25", "100", "25",        "25",    "25",
                                   "25", "25",  "100000000", "32000", "5000000"};
        for (int r = 0; r < 10; ++r)
            QTest::newRow(names[r]) << r << QString::fromLatin1(longest[r]);
        QTest::newRow("Experience, eight digits") << int(Experience) << "12201484";
    }
    void everyBoxShowsItsLongestValue() {
        QFETCH(int, row);
        QFETCH(QString, value);
        openQuickSave();
        QLineEdit* box = view()->fieldEdit(row);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        typeText(value);
        QCOMPARE(box->text(), value);
        const int need = box->fontMetrics().horizontalAdvance(value);
        QVERIFY2(need <= textRoom(box),
                 qPrintable(QStringLiteral("%1 px of text in %2 px").arg(need).arg(textRoom(box))));
        QTest::mouseClick(view()->partyButton(0), Qt::LeftButton);
        QVERIFY(messages.shown.empty());
    }

private:
    static std::string slotResource(int p) {
        const InventorySlot& s = view()->state().inventory[size_t(p)];
        return std::string(s.resPrefix) + s.resSuffix;
    }
};

SAVEFORGE_APP_TEST_MAIN(DesktopTest)

#include "desktop_test.moc"
