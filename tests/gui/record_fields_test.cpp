// SPDX-License-Identifier: GPL-3.0-or-later
// View > Record Fields...: every byte of the shown member, and a value
// changed in place as an edit of the document.
#include "app/CMainFrame.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "model/CWHEditDoc.h"
#include "support/DesktopUser.h"
#include "support/GuiHarness.h"
#include "support/Records.h"
#include "ui/CRecordFieldsDlg.h"
#include "ui/CWHEditView.h"
#include "ui/widgets/DialogUnits.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

enum { Strength = 0, Gold = 9 };

const char* const kWrittenFromOthers =
    "The editor writes this field from other values when it saves, so it cannot be changed here.";

// Alt+V where the focus is, then R in the menu; arm schedules the driver.
void recordFieldsEntry(const std::function<void()>& arm) {
    QVERIFY(activateFrame());
    pressAlt('v');
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    arm();
    QTest::keyClick(QApplication::activePopupWidget(), 'r');
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Makes row the current one of the tree, in the value column, with the focus on the tree.
void focusValue(CRecordFieldsDlg& dlg, QTreeWidgetItem* row) {
    dlg.activateWindow();
    dlg.tree()->setFocus();
    dlg.tree()->scrollToItem(row);
    dlg.tree()->setCurrentItem(row, CRecordFieldsDlg::ValueColumn);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
}

} // namespace

class RecordFieldsTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir games;

    std::string quickSave() const {
        return (games.path() + QStringLiteral("/save/000000001-Quick Save/Wyrmhold.gam")).toStdString();
    }

private slots:
    void initTestCase() {
        useSampleFolder(games.path());
        QVERIFY(activateFrame());
    }
    void init() {
        AppSuite::init();
        useSampleFolder(games.path());
    }
    void cleanup() {
        cancelPendingModal();
        AppSuite::cleanup();
        app().document()->ClearContents();
    }

    void aValueChangedInPlaceIsAnEditOfTheShownMember() {
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton); // Tamsin
        const QString original = view()->fieldEdit(Strength)->text();
        QVERIFY(original != QLatin1String("17"));

        QString title;
        bool structuralEdited = true, changed = false, copyRefused = false;
        recordFieldsEntry([&] {
            whenOpens<CRecordFieldsDlg>([&](CRecordFieldsDlg& dlg) {
                title = shownTitle(&dlg);
                // A structural field takes no editor: the focus stays on the tree.
                QTreeWidgetItem* offset = dlg.rowItem(QStringLiteral("recordHeader"), rec::knownSpellsOffset);
                QVERIFY(offset);
                focusValue(dlg, offset);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                structuralEdited = QApplication::focusWidget() != dlg.tree();

                QTreeWidgetItem* strength = dlg.rowItem(QStringLiteral("recordHeader"), rec::strength);
                QVERIFY(strength);
                QCOMPARE(strength->text(CRecordFieldsDlg::NameColumn), QStringLiteral("strength"));
                QCOMPARE(strength->text(CRecordFieldsDlg::ValueColumn), view()->fieldEdit(Strength)->text());
                focusValue(dlg, strength);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0x11"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                // The row is shown again from the record: the decimal value and its hex.
                changed = QTest::qWaitFor([&] {
                    QTreeWidgetItem* now = dlg.rowItem(QStringLiteral("recordHeader"), rec::strength);
                    return now->text(CRecordFieldsDlg::ValueColumn) == QLatin1String("17") &&
                           now->text(CRecordFieldsDlg::HexColumn) == QLatin1String("0x11");
                });

                // The copy of the hit points is written from them at each save: refused, nothing changes.
                QTreeWidgetItem* copy = dlg.rowItem(QStringLiteral("recordHeader"), rec::hitPointsCopy);
                QVERIFY(copy);
                focusValue(dlg, copy);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999"));
                const Image withStrength = doc().partyBuffers()[2].data;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                copyRefused = messages.texts() == std::vector<std::string>{kWrittenFromOthers} &&
                              doc().partyBuffers()[2].data == withStrength;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        });
        QVERIFY(modalHandled());
        QCOMPARE(title, QStringLiteral("Record Fields \u2014 Tamsin"));
        QVERIFY(!structuralEdited);
        QVERIFY(changed);
        QVERIFY(copyRefused);
        // The form shows it and the window is marked.
        QCOMPARE(view()->fieldEdit(Strength)->text(), QStringLiteral("17"));
        QVERIFY(shownTitle(frame()).endsWith(QLatin1Char('*')));
        QCOMPARE(int(doc().partyBuffers()[2].data.at(rec::strength)), 17);

        pressKey(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(messages.saw("File Saved."));
        const Image saved = recordOf(readFile(quickSave()), 2);
        QCOMPARE(int(saved.at(rec::strength)), 17);
        QVERIFY(!shownTitle(frame()).endsWith(QLatin1Char('*')));

        // The change is a step like any other: Ctrl+Z takes it back, Ctrl+Y puts it again.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view()->fieldEdit(Strength)->text(), original);
        QCOMPARE(QString::number(doc().partyBuffers()[2].data.at(rec::strength)), original);
        QVERIFY(shownTitle(frame()).endsWith(QLatin1Char('*')));
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(view()->fieldEdit(Strength)->text(), QStringLiteral("17"));
        QCOMPARE(int(doc().partyBuffers()[2].data.at(rec::strength)), 17);
        QVERIFY(!shownTitle(frame()).endsWith(QLatin1Char('*')));
    }

    // Typing not yet left (the menu opened with the mouse) is taken with the change.
    void theTypingInABoxGoesAlongWithAChange() {
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        QLineEdit* strength = view()->fieldEdit(Strength);
        strength->setFocus();
        strength->selectAll();
        QTest::keyClicks(strength, QStringLiteral("19"));
        whenOpens<CRecordFieldsDlg>([&](CRecordFieldsDlg& dlg) {
            QTreeWidgetItem* lore = dlg.rowItem(QStringLiteral("recordHeader"), rec::lore);
            QVERIFY(lore);
            focusValue(dlg, lore);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        frame()->recordFieldsAction()->trigger();
        QVERIFY(modalHandled());
        QCOMPARE(strength->text(), QStringLiteral("19"));
        QCOMPARE(int(doc().partyBuffers()[2].data.at(rec::strength)), 19);
        QCOMPARE(int(doc().partyBuffers()[2].data.at(rec::lore)), 42);
    }

    void aFieldOfTheGameHeaderIsChangedTooAndUndone() {
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        const QString gold = view()->fieldEdit(Gold)->text();
        QVERIFY(gold != QLatin1String("4321"));
        bool countEditable = true;
        recordFieldsEntry([&] {
            whenOpens<CRecordFieldsDlg>([&](CRecordFieldsDlg& dlg) {
                // The party's count keeps the file true: shown, not changed.
                QTreeWidgetItem* count = dlg.rowItem(QStringLiteral("gameHeader"), gameHeader::partyCount);
                QVERIFY(count);
                countEditable = count->flags().testFlag(Qt::ItemIsEditable);
                QTreeWidgetItem* row = dlg.rowItem(QStringLiteral("gameHeader"), gameHeader::partyGold);
                QVERIFY(row);
                focusValue(dlg, row);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4321"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        });
        QVERIFY(modalHandled());
        QVERIFY(!countEditable);
        QCOMPARE(view()->fieldEdit(Gold)->text(), QStringLiteral("4321"));
        QVERIFY(shownTitle(frame()).endsWith(QLatin1Char('*')));
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(GameHeaderView(Bytes(readFile(quickSave()))).partyGold(), 4321u);

        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view()->fieldEdit(Gold)->text(), gold);
        QCOMPARE(QString::number(std::as_const(doc()).header()->partyGold()), gold);
    }

    // F2 edits the value, on opening and on whatever row the keys or a
    // click reach; a value the form refuses is refused once, in its words.
    void theKeyboardAloneChangesAValue() {
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        const QString strengthWas = view()->fieldEdit(Strength)->text();
        bool openedOnAValue = false, editedAtOnce = false, stayedOnValue = false, clickedToValue = false;
        QString shownAfterRefusal;
        recordFieldsEntry([&] {
            whenOpens<CRecordFieldsDlg>([&](CRecordFieldsDlg& dlg) {
                dlg.activateWindow();
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                openedOnAValue = dlg.tree()->currentColumn() == CRecordFieldsDlg::ValueColumn &&
                                 dlg.tree()->currentItem()->flags().testFlag(Qt::ItemIsEditable);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                editedAtOnce =
                    QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); });
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                stayedOnValue = dlg.tree()->currentColumn() == CRecordFieldsDlg::ValueColumn;

                // A click on the row's offset, then F2: its value, refused by the form's own range.
                QTreeWidgetItem* strength = dlg.rowItem(QStringLiteral("recordHeader"), rec::strength);
                dlg.tree()->scrollToItem(strength);
                QHeaderView* header = dlg.tree()->header();
                const QPoint offsetCell(header->sectionViewportPosition(CRecordFieldsDlg::OffsetColumn) +
                                            header->sectionSize(CRecordFieldsDlg::OffsetColumn) / 2,
                                        dlg.tree()->visualItemRect(strength).center().y());
                QTest::mouseClick(dlg.tree()->viewport(), Qt::LeftButton, {}, offsetCell);
                clickedToValue = dlg.tree()->currentItem() == strength &&
                                 dlg.tree()->currentColumn() == CRecordFieldsDlg::ValueColumn;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_VERIFY(!messages.shown.empty());
                QTest::qWait(0);
                shownAfterRefusal = dlg.rowItem(QStringLiteral("recordHeader"), rec::strength)
                                        ->text(CRecordFieldsDlg::ValueColumn);
                dlg.reject();
            });
        });
        QVERIFY(modalHandled());
        QVERIFY(openedOnAValue);
        QVERIFY(editedAtOnce);
        QVERIFY(stayedOnValue);
        QVERIFY(clickedToValue);
        QCOMPARE(messages.texts(), std::vector<std::string>{"Please enter an integer between 3 and 25."});
        QTRY_COMPARE(shownAfterRefusal, strengthWas);
        QCOMPARE(view()->fieldEdit(Strength)->text(), strengthWas);
        QVERIFY(!view()->history().canUndo());
    }

    // Which gold is which, rows that cannot change drawn disabled, a name
    // for a screen reader, and a size in the font's units within the screen.
    void theDialogTellsItsRowsApartAndFitsTheScreen() {
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
        auto none = [](RawPlace, size_t, const std::vector<uint8_t>&) { return false; };
        {
            CRecordFieldsDlg dlg(doc(), 0, none, frame());
            const QString party = dlg.rowItem(QStringLiteral("gameHeader"), gameHeader::partyGold)
                                      ->text(CRecordFieldsDlg::NameColumn);
            const QString own =
                dlg.rowItem(QStringLiteral("recordHeader"), rec::gold)->text(CRecordFieldsDlg::NameColumn);
            QVERIFY2(party.startsWith(QLatin1String("partyGold")) &&
                         party.contains(QLatin1String("party's, shown as Gold")),
                     qPrintable(party));
            QVERIFY2(own.startsWith(QLatin1String("gold")) && own.contains(QLatin1String("own")),
                     qPrintable(own));
            QCOMPARE(dlg.rowItem(QStringLiteral("recordHeader"), rec::strength)
                         ->text(CRecordFieldsDlg::NameColumn),
                     QStringLiteral("strength"));

            const QColor disabled = dlg.tree()->palette().color(QPalette::Disabled, QPalette::Text);
            QCOMPARE(dlg.rowItem(QStringLiteral("recordHeader"), rec::knownSpellsOffset)
                         ->foreground(CRecordFieldsDlg::ValueColumn)
                         .color(),
                     disabled);
            QVERIFY(dlg.rowItem(QStringLiteral("recordHeader"), rec::strength)
                        ->foreground(CRecordFieldsDlg::ValueColumn)
                        .color() != disabled);
            QVERIFY(!dlg.tree()->accessibleName().isEmpty());

            const DialogUnits du(&dlg);
            QCOMPARE(dlg.size(), QSize(du.x(360), du.y(270)));
        }
        // A font three times the size: the dialog stays inside the screen's room for windows.
        const QFont normal = QApplication::font();
        QFont big = normal;
        big.setPointSizeF(normal.pointSizeF() * 3);
        QApplication::setFont(big);
        {
            CRecordFieldsDlg dlg(doc(), 0, none, frame());
            dlg.show();
            const QRect room = dlg.screen()->availableGeometry();
            const DialogUnits du(&dlg);
            QVERIFY(du.x(360) > room.width() || du.y(270) > room.height());
            QVERIFY2(room.contains(dlg.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(dlg.frameGeometry().x())
                                                                        .arg(dlg.frameGeometry().y())
                                                                        .arg(dlg.frameGeometry().width())
                                                                        .arg(dlg.frameGeometry().height())));
        }
        QApplication::setFont(normal);

        QVERIFY(openSampleCharacter(QStringLiteral("Sable.chr")));
        CRecordFieldsDlg dlg(doc(), 0, none, frame());
        QVERIFY(dlg.rowItem(QStringLiteral("recordHeader"), rec::gold)
                    ->text(CRecordFieldsDlg::NameColumn)
                    .contains(QLatin1String("shown as Gold")));
    }

    void aTextFieldTakesLatin1WithinItsWidth() {
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        int maxLength = 0, entryMaxLength = 0;
        recordFieldsEntry([&] {
            whenOpens<CRecordFieldsDlg>([&](CRecordFieldsDlg& dlg) {
                QTreeWidgetItem* name = dlg.rowItem(QStringLiteral("recordHeader"), rec::recordName);
                QVERIFY(name);
                focusValue(dlg, name);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
                maxLength = qobject_cast<QLineEdit*>(QApplication::focusWidget())->maxLength();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ysm"));
                // A key that is no ASCII one, as a keyboard with it sends it.
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Eacute,
                                    QStringLiteral("\u00e9"), Qt::NoModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        });
        QVERIFY(modalHandled());
        // A name one longer than the name the field holds: the last letter stays out.
        recordFieldsEntry([&] {
            whenOpens<CRecordFieldsDlg>([&](CRecordFieldsDlg& dlg) {
                QTreeWidgetItem* entry = dlg.rowItem(QStringLiteral("partyEntry"), partyEntry::entryName);
                QVERIFY(entry);
                focusValue(dlg, entry);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
                entryMaxLength = qobject_cast<QLineEdit*>(QApplication::focusWidget())->maxLength();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QString(int(kNameChars) + 1, QLatin1Char('w')));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.tree()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        });
        QVERIFY(modalHandled());
        // Each NUL-ended text keeps a byte for its NUL.
        QCOMPARE(maxLength, int(kRecordNameWidth) - 1);
        QCOMPARE(entryMaxLength, int(kNameChars));
        const Bytes entry = partyEntryBytes(Bytes(doc().image()), 2);
        QCOMPARE(PartyEntryView(entry).entryName(), std::string(kNameChars, 'w'));
        QCOMPARE(int(entry[partyEntry::entryName + kNameChars]), 0);
        const Image& record = doc().partyBuffers()[2].data;
        const Image name(record.begin() + rec::recordName,
                         record.begin() + rec::recordName + kRecordNameWidth);
        Image expected(kRecordNameWidth, 0);
        const uint8_t typed[] = {'Y', 's', 'm', 0xE9};
        std::copy(std::begin(typed), std::end(typed), expected.begin());
        QCOMPARE(name, expected);
        QVERIFY(shownTitle(frame()).endsWith(QLatin1Char('*')));
    }
};

SAVEFORGE_APP_TEST_MAIN(RecordFieldsTest)
#include "record_fields_test.moc"
