// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export Character..., Import Character..., Save As New Game... and
// Revert, each reached with Alt+F and its letter from the focused field.
#include "app/CMainFrame.h"
#include "files/CharacterTravel.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/CWHEditDoc.h"
#include "support/DesktopUser.h"
#include "support/GuiHarness.h"
#include "support/Records.h"
#include "ui/CSaveAsNewGameDlg.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/COpenExportedCharDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

enum { Strength = 0 };

const QString kQuickSave = QStringLiteral("Quick Save");

// Alt+F where the focus is, then the entry's letter where the menu takes
// keys; arm schedules the driver of the dialog the entry brings up, once the
// menu is open (waiting for it runs the events a driver waits for).
void fileEntry(char letter, const std::function<void()>& arm = {}) {
    QVERIFY(activateFrame());
    pressAlt('f');
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    if (arm) arm();
    QTest::keyClick(QApplication::activePopupWidget(), letter);
    // The window manager gives the window back once the command is done.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(activateFrame());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frame()));
}

// What a window manager does for a dialog that comes up, then Enter where its focus is.
void enterIn(QWidget* dialog) {
    dialog->activateWindow();
    QVERIFY(QTest::qWaitFor([dialog] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == dialog;
    }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Types over a form field's value, as the user does.
void typeInto(QLineEdit* box, const QString& text) {
    QVERIFY(activateFrame());
    if (QApplication::focusWidget() != box) QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace

class TravelTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir games;

    QString at(const QString& relative) const { return games.path() + QLatin1Char('/') + relative; }
    // As the editor names it, with the system's separators.
    std::string file(const QString& relative) const { return native(at(relative)).toStdString(); }
    std::string quickSave() const { return file(QStringLiteral("save/000000001-Quick Save/Wyrmhold.gam")); }
    std::string road() const { return file(QStringLiteral("save/000000002-Thornwick Road/Wyrmhold.gam")); }

    Image gameModel() {
        return readFile(firstExportedCharacter(app().fileStore(), file(QStringLiteral("Characters"))).path);
    }
    // The game's model kept in another folder, and the game's Characters folder gone.
    std::string modelElsewhere(const Image& model) {
        if (!QDir().mkpath(at(QStringLiteral("elsewhere")))) return {};
        const std::string picked =
            writeFile(at(QStringLiteral("elsewhere")), QStringLiteral("Model.chr"), model);
        QDir(at(QStringLiteral("Characters"))).removeRecursively();
        return picked;
    }

private slots:
    void initTestCase() {
        useSampleFolder(games.path());
        QVERIFY(activateFrame());
    }
    void init() {
        AppSuite::init();
        useSampleFolder(games.path());
        for (const char* made : {"save/000000007-quick save 2", "save/000000008-Before the Fen"})
            QDir(at(QString::fromLatin1(made))).removeRecursively();
        QFile::remove(at(QStringLiteral("Characters/Tamsin.chr")));
    }
    void cleanup() {
        cancelPendingModal();
        AppSuite::cleanup();
        app().document()->ClearContents();
    }

    void exportWritesTheShownMemberWithItsPendingEdits() {
        QVERIFY(openSampleSave(kQuickSave));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton); // Tamsin
        typeInto(view()->fieldEdit(Strength), QStringLiteral("16"));

        QString folder, suggested;
        fileEntry('t', [&] {
            whenOpens<QFileDialog>([&](QFileDialog& dialog) {
                folder = dialog.directory().absolutePath();
                suggested = dialog.selectedFiles().value(0);
                enterIn(&dialog);
            });
        });
        QVERIFY(modalHandled());
        QCOMPARE(folder, QDir(at(QStringLiteral("Characters"))).absolutePath());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Tamsin.chr"));
        const Image chr = readFile(file(QStringLiteral("Characters/Tamsin.chr")));
        QCOMPARE(ExportedCharacterFileView(Bytes(chr)).exportName(), std::string("Tamsin"));
        QCOMPARE(recordOfExport(chr), doc().partyBuffers()[2].data);
        QCOMPARE(int(recordOfExport(chr).at(rec::strength)), 16);
        QVERIFY(messages.saw("Character Exported."));
        // Past the three fields, its header is the picker's first character's: the game's own bytes.
        const Image model = gameModel();
        const size_t rest = exportHeader::exportRecordSize + 4;
        QCOMPARE(Image(chr.begin() + rest, chr.begin() + kExportHeaderSize),
                 Image(model.begin() + rest, model.begin() + kExportHeaderSize));

        // Again: the file is there now, and No (the default) keeps it.
        messages.answer(MsgAnswer::No);
        typeInto(view()->fieldEdit(Strength), QStringLiteral("12"));
        fileEntry('t', [&] { whenOpens<QFileDialog>([&](QFileDialog& dialog) { enterIn(&dialog); }); });
        QVERIFY(
            messages.saw(file(QStringLiteral("Characters/Tamsin.chr")) + " already exists. Overwrite it?"));
        QCOMPARE(readFile(file(QStringLiteral("Characters/Tamsin.chr"))), chr);
    }

    void exportNamesTheFileInUtf8AndPassesOverADamagedModel() {
        const QString characters = at(QStringLiteral("Characters"));
        const Image good = readFile(firstExportedCharacter(app().fileStore(), characters.toStdString()).path);
        const std::string cut =
            writeFile(characters, QStringLiteral("aaa.chr"), Image(good.begin(), good.begin() + 50));
        const QString name = QStringLiteral("\u00C6lfric.chr");
        QVERIFY(openSampleSave(kQuickSave));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton);
        doc().partyEntry(2)->setEntryName("\xC6lfric");

        QString suggested;
        bool nativeDialog = false;
        fileEntry('t', [&] {
            whenOpens<QFileDialog>([&](QFileDialog& dialog) {
                suggested = dialog.selectedFiles().value(0);
                nativeDialog = !dialog.testOption(QFileDialog::DontUseNativeDialog);
                enterIn(&dialog);
            });
        });
        QVERIFY(modalHandled());
        QCOMPARE(QFileInfo(suggested).fileName(), name);
        // The system's own dialog wherever it has one (offscreen has none, so the test sees Qt's).
        QVERIFY(nativeDialog);
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        const std::string written = native(characters + QLatin1Char('/') + name).toStdString();
        QCOMPARE(ExportedCharacterFileView(Bytes(readFile(written))).exportName(), std::string("\xC6lfric"));
        // The folder as the game path gives it, the file joined with the system's separator.
        QVERIFY(messages.saw((characters + native(QStringLiteral("/aaa.chr"))).toStdString() +
                             " cannot give its header to an export: The file is too short to be an "
                             "exported character. It was passed over."));
        QVERIFY(messages.saw("Character Exported."));
        QFile::remove(QString::fromStdString(cut));
        QFile::remove(characters + QLatin1Char('/') + name);
    }

    void exportWithNoCharacterFromTheGameAsksForOneAndCancelRefuses() {
        QDir(at(QStringLiteral("Characters"))).removeRecursively();
        QVERIFY(openSampleSave(kQuickSave));
        QString asked;
        // The only dialog is the one that asks for a model; no name is asked for.
        fileEntry('t', [&] {
            onNextModal([&](QWidget* d) {
                asked = d->windowTitle();
                onNextModal([](QWidget* next) { next->close(); });
                d->close();
            });
        });
        QCOMPARE(asked, QStringLiteral("Export Character: Choose a Character the Game Exported"));
        QVERIFY(messages.saw(kNoExportModel));
        QVERIFY(!modalHandled());
        cancelPendingModal();
        QVERIFY(!QDir(at(QStringLiteral("Characters"))).exists());
    }

    // Written over the open character, the file is the editor's own: the next
    // Save does not take it for someone else's change.
    void exportOverTheOpenCharacterLeavesItsOwn() {
        const std::string sable = file(QStringLiteral("Characters/Sable.chr"));
        QVERIFY(openSampleCharacter(QStringLiteral("Sable.chr")));
        typeInto(view()->fieldEdit(Strength), QStringLiteral("17"));
        QString suggested;
        messages.answer(MsgAnswer::Yes); // overwrite it
        fileEntry('t', [&] {
            whenOpens<QFileDialog>([&](QFileDialog& dialog) {
                suggested = dialog.selectedFiles().value(0);
                enterIn(&dialog);
            });
        });
        // Qt's dialogs speak '/' on every system.
        QCOMPARE(native(suggested), QString::fromStdString(sable));
        QVERIFY(messages.saw(sable + " already exists. Overwrite it?"));
        QVERIFY(messages.saw("Character Exported."));
        QCOMPARE(int(recordOfExport(readFile(sable)).at(rec::strength)), 17);

        messages.clear();
        typeInto(view()->fieldEdit(Strength), QStringLiteral("18"));
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        QCOMPARE(int(recordOfExport(readFile(sable)).at(rec::strength)), 18);

        // Someone else's write is still told apart.
        Image other = readFile(sable);
        other.push_back(0);
        writeFile(at(QStringLiteral("Characters")), QStringLiteral("Sable.chr"), other);
        messages.answer(MsgAnswer::No);
        typeInto(view()->fieldEdit(Strength), QStringLiteral("19"));
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(messages.saw("Sable has been changed on disk since it was opened. Saving will replace those "
                             "changes. Save anyway?"));
    }

    // Without a Characters folder the export offers to make it, where the game looks.
    void exportOffersToMakeTheCharactersFolder_data() {
        QTest::addColumn<bool>("make");
        QTest::newRow("made") << true;
        QTest::newRow("declined") << false;
    }
    void exportOffersToMakeTheCharactersFolder() {
        QFETCH(bool, make);
        const Image model = gameModel();
        const std::string picked = modelElsewhere(model);
        QVERIFY(!picked.empty());
        QVERIFY(openSampleSave(kQuickSave));
        messages.answer(make ? MsgAnswer::Yes : MsgAnswer::No);
        QString folder;
        fileEntry('t', [&] {
            whenOpens<QFileDialog>([&](QFileDialog& pick) {
                pick.selectFile(QString::fromStdString(picked));
                // The next box after the picker: a busy machine may show the
                // picker itself once more while it closes.
                std::function<void(QWidget*)> onSave = [&](QWidget* save) {
                    if (save == &pick) return onNextModal(onSave);
                    if (auto* dialog = qobject_cast<QFileDialog*>(save))
                        folder = dialog->directory().absolutePath();
                    save->close();
                };
                onNextModal(onSave);
                enterIn(&pick);
            });
        });
        QVERIFY(modalHandled());
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown.front().buttons, MsgButtons::YesNo);
        QVERIFY(messages.shown.front().text.find("Characters folder") != std::string::npos);
        QCOMPARE(QDir(at(QStringLiteral("Characters"))).exists(), make);
        QCOMPARE(folder, QDir(make ? at(QStringLiteral("Characters")) : games.path()).absolutePath());
    }

    void exportTakesTheHeaderOfTheModelTheUserPicks() {
        // A character the game wrote, kept in another folder than this game's.
        const Image model = gameModel();
        const std::string picked = modelElsewhere(model);
        QVERIFY(!picked.empty());
        QVERIFY(openSampleSave(kQuickSave));
        QTest::mouseClick(view()->partyButton(2), Qt::LeftButton); // Tamsin
        const QString out = at(QStringLiteral("elsewhere")) + QStringLiteral("/Tamsin.chr");
        fileEntry('t', [&] {
            whenOpens<QFileDialog>([&](QFileDialog& pick) {
                pick.selectFile(QString::fromStdString(picked));
                // As above: the picker may still be the active box at first.
                std::function<void(QWidget*)> onSave = [&](QWidget* save) {
                    if (save == &pick) return onNextModal(onSave);
                    if (auto* dialog = qobject_cast<QFileDialog*>(save)) {
                        dialog->selectFile(out);
                        enterIn(dialog);
                    }
                    if (save->isVisible()) save->close();
                };
                onNextModal(onSave);
                enterIn(&pick);
            });
        });
        QVERIFY(modalHandled());
        const Image chr = readFile(out.toStdString());
        QCOMPARE(recordOfExport(chr), doc().partyBuffers()[2].data);
        const size_t rest = exportHeader::exportRecordSize + 4;
        QCOMPARE(Image(chr.begin() + rest, chr.begin() + kExportHeaderSize),
                 Image(model.begin() + rest, model.begin() + kExportHeaderSize));
        QVERIFY(messages.saw("Character Exported."));
    }

    void importPutsThePickedCharacterIntoTheShownSlot() {
        QVERIFY(openSampleSave(QStringLiteral("Thornwick Road")));
        QTest::mouseClick(view()->partyButton(1), Qt::LeftButton);
        view()->fieldEdit(Strength)->setFocus();
        const Image before = readFile(road());
        const std::string chrPath = file(QStringLiteral("Characters/Sable.chr"));
        const Image chr = readFile(chrPath);

        bool picked = false;

        QString title;
        fileEntry('i', [&] {
            whenOpens<COpenExportedCharDlg>([&](COpenExportedCharDlg& dlg) {
                title = shownTitle(&dlg);
                const auto rows = dlg.list()->findItems(QStringLiteral("sable.chr"), Qt::MatchExactly);
                QVERIFY(!rows.isEmpty());
                dlg.list()->setCurrentItem(rows.front());
                picked = true;
                QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
            });
        });
        QVERIFY(picked);
        QCOMPARE(title, QStringLiteral("Import Character"));
        QCOMPARE(doc().partyBuffers()[1].data, recordOfExport(chr));
        QVERIFY(shownTitle(frame()).endsWith(QLatin1Char('*')));
        QCOMPARE(view()->partyButton(1)->text(), QStringLiteral("[Sable]"));
        // Nothing is written before Save.
        QCOMPARE(readFile(road()), before);

        pressKey(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(messages.saw("File Saved."));
        const Image after = readFile(road());
        QCOMPARE(recordOf(after, 1), recordOfExport(chr));
        PartyEntryView was(partyEntryBytes(Bytes(before), 1)), now(partyEntryBytes(Bytes(after), 1));
        QCOMPARE(now.areaName(), was.areaName());
        QCOMPARE(now.positionX(), was.positionX());
        QCOMPARE(now.viewY(), was.viewY());
    }

    // The name dialog opens on the next free name, whole under its title, and
    // stays open with what was typed while the name is refused.
    // A file named as a save and a folder of another kind take no name.
    void saveAsNewGameOpensTheNewSave() {
        QVERIFY(QDir().mkpath(at(QStringLiteral("save/000000007-quick save 2"))));
        QVERIFY(QDir().mkpath(at(QStringLiteral("save/Screenshots"))));
        writeFile(at(QStringLiteral("save")), QStringLiteral("000000006-Quick Save 3"), {});
        QVERIFY(openSampleSave(kQuickSave));
        typeInto(view()->fieldEdit(Strength), QStringLiteral("15"));
        const Image before = readFile(quickSave());

        QString label, suggested, kept;
        int width = 0, room = 0;
        bool stayedOpen = false, fieldUnderLabel = false;
        fileEntry('a', [&] {
            whenOpens<CSaveAsNewGameDlg>([&](CSaveAsNewGameDlg& dialog) {
                width = dialog.width();
                room = titleRoom(dialog.windowTitle());
                const QLabel* above = dialog.findChild<QLabel*>();
                label = above->text();
                const QRect field = dialog.nameField()->geometry();
                fieldUnderLabel = field.top() >= above->geometry().bottom() && field.left() == above->x() &&
                                  field.width() >= width / 2 && dialog.rect().contains(field);
                dialog.activateWindow();
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.nameField()));
                suggested = dialog.nameField()->text();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Fen/Gate"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                stayedOpen = dialog.isVisible();
                kept = dialog.nameField()->selectedText();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Before the Fen"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
        });
        QCOMPARE(label, QStringLiteral("&Name of the new save:"));
        QVERIFY2(width >= room, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(room)));
        QVERIFY(fieldUnderLabel);
        QCOMPARE(suggested, QStringLiteral("Quick Save 3")); // "quick save 2" is taken
        QVERIFY(messages.saw("A save's name cannot hold / \\ : * ? \" < > | or control characters."));
        QVERIFY(stayedOpen);
        QCOMPARE(kept, QStringLiteral("Fen/Gate"));
        const std::string made = file(QStringLiteral("save/000000008-Before the Fen/Wyrmhold.gam"));
        QCOMPARE(doc().path(), made);
        QCOMPARE(shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : Before the Fen"));
        QCOMPARE(int(recordOf(readFile(made), 0).at(rec::strength)), 15);
        QCOMPARE(readFile(quickSave()), before);
    }

    void theSuggestedNameIsTheNextFreeOne_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("first copy") << "Ambush" << QStringList{"Ambush"} << "Ambush 2";
        QTest::newRow("numbered goes on") << "Ambush 2" << QStringList{"Ambush", "Ambush 2"} << "Ambush 3";
        QTest::newRow("taken in any case") << "Ambush" << QStringList{"AMBUSH 2", "ambush 3"} << "Ambush 4";
        QTest::newRow("a gap is free") << "Ambush" << QStringList{"Ambush 3"} << "Ambush 2";
        QTest::newRow("a number alone is a name") << "2" << QStringList{"2"} << "2 2";
        QTest::newRow("nine digits") << "Ambush 999999999" << QStringList{} << "Ambush 1000000000";
        QTest::newRow("ten digits are part of the name")
            << "Ambush 1000000000" << QStringList{} << "Ambush 1000000000 2";
    }
    void theSuggestedNameIsTheNextFreeOne() {
        QFETCH(QString, current);
        QFETCH(QStringList, taken);
        QFETCH(QString, suggested);
        QCOMPARE(nextFreeSaveName(current, taken), suggested);
    }

    void revertAsksThenReadsTheFileAgain() {
        QVERIFY(openSampleSave(kQuickSave));
        const QString original = view()->fieldEdit(Strength)->text();
        typeInto(view()->fieldEdit(Strength), original == QStringLiteral("14") ? "13" : "14");
        const QString typed = view()->fieldEdit(Strength)->text();

        messages.answer(MsgAnswer::No);
        fileEntry('r');
        QVERIFY(messages.saw("Discard the changes to Quick Save?"));
        QCOMPARE(messages.shown.back().buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(view()->fieldEdit(Strength)->text(), typed);

        messages.answer(MsgAnswer::Yes);
        fileEntry('r');
        QCOMPARE(view()->fieldEdit(Strength)->text(), original);
        QCOMPARE(shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : Quick Save"));
    }
};

SAVEFORGE_APP_TEST_MAIN(TravelTest)
#include "travel_menu_test.moc"
