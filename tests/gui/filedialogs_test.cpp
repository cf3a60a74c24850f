// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskFileStore.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "support/Builders.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "support/TestDisk.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/pickers/COpenExportedCharDlg.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/pickers/FileDialogs.h"
#include "ui/widgets/QtMessages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

// A game folder on the real disk, removed afterwards.
class GameFolder {
public:
    std::string root() const { return dir_.path().toStdString(); }
    // The game path as a user would type it: no trailing separator.
    std::string gamePath() const { return root(); }

    void folder(const std::string& rel) const { fs::create_directories(fs::path(root()) / rel); }
    fs::path file(const std::string& rel, const Image& bytes) const {
        const fs::path p = fs::path(root()) / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }

private:
    QTemporaryDir dir_;
};

Image contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Image(std::istreambuf_iterator<char>(in), {});
}

Image textBytes(const std::string& s) {
    return Image(s.begin(), s.end());
}

void setMtime(const fs::path& p, int64_t utc) {
    QVERIFY(setModifiedTime(p, utc));
}

QStringList rowTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QList<QStringList> rowTexts(const QTreeWidget* list) {
    QList<QStringList> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c)
            row << list->topLevelItem(i)->text(c);
        out << row;
    }
    return out;
}

void doubleClick(QAbstractItemView* view, const QModelIndex& index) {
    const QPoint at = view->visualRect(index).center();
    // The first click selects, the second is the double-click proper.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A party record the reconstruction leaves exactly as it is.
Image soundSave() {
    RecordSpec r;
    r.knownSpells = {"SPWI112", "SPPR101"};
    r.place(0, {"HELM01", 0, 1});
    r.place(13, {"AROW01", 40, 1});
    GameSpec g;
    g.party.push_back({buildRecord(r), ""});
    g.nonParty.push_back({buildRecord(typicalRecord(10)), "Other"});
    return buildSavedGame(g);
}

const char* const kNoPathSaves = "Unable to find Wyrmhold. Set the path under the Settings menu option.";
const char* const kNoPathCharacters =
    "Unable to find Wyrmhold. Use the Settings menu option to change the path.";

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

    RecordingMessages messages;
    DiskFileStore store;

private slots:
    void init() {
        messages = RecordingMessages();
        setAppMessages(&messages);
    }
    void cleanup() { setAppMessages(nullptr); }

    // --- Game Location -----------------------------------------------------

    void browseTakesTheChosenFilesFolder_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("file in folder") << "/games/Wyrm Hold/Setup.exe"
                                        << "/games/Wyrm Hold/";
        QTest::newRow("file at the root") << "/Setup.exe"
                                          << "/";
        QTest::newRow("cancelled") << ""
                                   << "  old path";
        QTest::newRow("no separator") << "Setup.exe"
                                      << "  old path";
    }
    void browseTakesTheChosenFilesFolder() {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        CGameLocationDlg dlg;
        dlg.pathText = "  old path";
        dlg.setFileChooser([&](QWidget*) { return chosen; });
        dlg.initDialog();
        QCOMPARE(dlg.pathEdit()->text(), QString("  old path"));

        QTest::mouseClick(dlg.browseButton(), Qt::LeftButton);
        QCOMPARE(dlg.pathEdit()->text(), native(shown));
        QCOMPARE(dlg.pathText, std::string("  old path")); // only OK takes the text
    }

    void gameLocationOkTakesTheTextAsTypedCancelKeepsThePath_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("OK with blanks") << true << " /srv/Wyrmhold "
                                        << " /srv/Wyrmhold ";
        QTest::newRow("OK on an empty box") << true << ""
                                            << "";
        QTest::newRow("Cancel") << false << "/elsewhere/"
                                << "/games/";
    }
    void gameLocationOkTakesTheTextAsTypedCancelKeepsThePath() {
        QFETCH(bool, ok);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        CGameLocationDlg dlg;
        dlg.pathText = "/games/";
        dlg.initDialog();
        dlg.show();
        dlg.pathEdit()->setText(typed);
        QTest::mouseClick(ok ? dlg.okButton() : dlg.cancelButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // On Windows what OK takes has the system's separators; Cancel keeps the path as it was.
        QCOMPARE(QString::fromStdString(dlg.pathText), ok ? native(result) : result);
        QVERIFY(!dlg.isVisible());
    }

    // --- both pickers on an empty game path ---------------------------------

    void emptyGamePathClosesThePickerAsCancelled_data() {
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<QString>("message");
        QTest::newRow("saves, empty") << true << "" << kNoPathSaves;
        QTest::newRow("saves, blanks") << true << " \t " << kNoPathSaves;
        QTest::newRow("characters, empty") << false << "" << kNoPathCharacters;
        QTest::newRow("characters, blanks") << false << "  " << kNoPathCharacters;
    }
    void emptyGamePathClosesThePickerAsCancelled() {
        QFETCH(bool, saves);
        QFETCH(QString, gamePath);
        QFETCH(QString, message);
        std::string path = "untouched", name = "untouched";
        // exec returns at once, so the entry function runs without a window.
        const bool ok = saves ? runOpenSavedGameDialog(nullptr, store, gamePath.toStdString(), path, name)
                              : runOpenExportedCharDialog(nullptr, store, gamePath.toStdString(), path, name);
        QVERIFY(!ok);
        QCOMPARE(path, std::string("untouched"));
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(messages.shown[0].text), message);
        QCOMPARE(messages.shown[0].title, std::string("Saveforge"));
        QVERIFY(messages.shown[0].buttons == MsgButtons::Ok);
        QVERIFY(messages.shown[0].icon == MsgIcon::Warning);
    }

    // --- Open Saved Game -----------------------------------------------------

    void savedGameRowsSortedByNameWithTheirNumbers() {
        GameFolder game;
        game.folder("save/000000002-Beta");
        game.folder("save/000000010-Alpha");
        game.folder("save/000000007-alpha");
        game.folder("save/12-Short");
        game.folder("save/NoHyphen");
        game.file("save/read-me.txt", textBytes("x"));
        game.folder("mpsave/000000005-Net Game");

        COpenSavedGameDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        QCOMPARE(dlg.saveKind(), kSinglePlayerSaves);
        QVERIFY(dlg.singlePlayerButton()->isChecked());
        QCOMPARE(rowTexts(dlg.list()), QStringList({"", "Alpha", "alpha", "Beta", "t"}));
        QList<uint> numbers;
        for (int i = 0; i < dlg.list()->count(); ++i)
            numbers << dlg.list()->item(i)->data(Qt::UserRole).toUInt();
        QCOMPARE(numbers, QList<uint>({12, 10, 7, 2, 0}));
        QCOMPARE(dlg.list()->currentRow(), 0);
        QVERIFY(dlg.list()->item(0)->isSelected());
        QVERIFY(messages.shown.empty());
    }

    void radioButtonsRebuildTheListFromDisk() {
        GameFolder game;
        game.folder("save/000000001-Quick Save");
        game.folder("mpsave/000000005-Net Game");

        COpenSavedGameDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(rowTexts(dlg.list()), QStringList({"Quick Save"}));

        QTest::mouseClick(dlg.multiplayerButton(), Qt::LeftButton);
        QCOMPARE(dlg.saveKind(), kMultiplayerSaves);
        QCOMPARE(rowTexts(dlg.list()), QStringList({"Net Game"}));

        // A second click on the button already on reads the folder again.
        game.folder("mpsave/000000006-Another");
        dlg.list()->clearSelection();
        QTest::mouseClick(dlg.multiplayerButton(), Qt::LeftButton);
        QCOMPARE(rowTexts(dlg.list()), QStringList({"Another", "Net Game"}));
        QCOMPARE(dlg.list()->currentRow(), 0);
        QVERIFY(dlg.list()->item(0)->isSelected());

        QTest::mouseClick(dlg.singlePlayerButton(), Qt::LeftButton);
        QCOMPARE(dlg.saveKind(), kSinglePlayerSaves);
        QCOMPARE(rowTexts(dlg.list()), QStringList({"Quick Save"}));
        QVERIFY(dlg.isVisible());
    }

    void doubleClickAcceptsWithThePathAsOnDisk_data() {
        QTest::addColumn<bool>("multiplayer");
        QTest::addColumn<QString>("kindFolder");
        QTest::addColumn<QString>("gameFile");
        QTest::newRow("as the game spells it") << false << "save"
                                               << "Wyrmhold.gam";
        QTest::newRow("copied in other cases") << false << "SAVE"
                                               << "WYRMHOLD.GAM";
        QTest::newRow("multiplayer, mixed case") << true << "MPSave"
                                                 << "wyrmhold.Gam";
    }
    void doubleClickAcceptsWithThePathAsOnDisk() {
        QFETCH(bool, multiplayer);
        QFETCH(QString, kindFolder);
        QFETCH(QString, gameFile);
        GameFolder game;
        const std::string kind = kindFolder.toStdString();
        game.file(kind + "/000000003-Chapter Two/" + gameFile.toStdString(), soundSave());
        game.folder(kind + "/000000001-Another");

        // Blanks around the path and no trailing separator, as a user may type it.
        COpenSavedGameDlg dlg(store, "  " + game.gamePath() + " ");
        QVERIFY(dlg.initDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (multiplayer) QTest::mouseClick(dlg.multiplayerButton(), Qt::LeftButton);
        QCOMPARE(rowTexts(dlg.list()), QStringList({"Another", "Chapter Two"}));

        doubleClick(dlg.list(), dlg.list()->model()->index(1, 0));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
#ifdef _WIN32
        // Names there ignore case: the path is the game's spelling, after the folder as given.
        const std::string want = game.root() + native(std::string(multiplayer ? "/mpsave" : "/save") +
                                                      "//000000003-Chapter Two/Wyrmhold.gam");
#else
        const std::string want =
            game.root() + "/" + kind + "//000000003-Chapter Two/" + gameFile.toStdString();
#endif
        QCOMPARE(dlg.selectedPath(), want);
        QCOMPARE(dlg.selectedName(), std::string("Chapter Two"));
        QCOMPARE(contents(dlg.selectedPath()), soundSave());
    }

    void okAndRepairDoNothingWithoutASelection() {
        GameFolder game;
        game.file("save/000000001-Only/Wyrmhold.gam", soundSave());
        COpenSavedGameDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.list()->clearSelection();

        QTest::mouseClick(dlg.repairButton(), Qt::LeftButton);
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.selectedPath().empty());
        QVERIFY(dlg.selectedName().empty());
        QVERIFY(messages.shown.empty());
        QVERIFY(!fs::exists(game.root() + "/save/000000001-Only/Wyrmhold.bak"));

        // Cancel still closes.
        QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
    }

    void emptySaveFolderLeavesAnEmptyListAndNoMessage() {
        GameFolder game; // neither save nor mpsave exists
        COpenSavedGameDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        QCOMPARE(dlg.list()->count(), 0);
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(messages.shown.empty());
    }

    void repairMendsTheSelectedSaveAndThePickerStaysOpen() {
        GameFolder game;
        const Image sound = soundSave();
        Image damaged = sound;
        const uint32_t record = PartyEntryView(partyEntryBytes(Bytes(damaged), 0)).recordOffset();
        wr32(MutableBytes(damaged), record + rec::knownSpellsCount, 1);
        game.folder("Save/000000001-Another");
        game.file("Save/000000002-Broken/WYRMHOLD.GAM", damaged);
        const std::string folder = game.root() + "/Save//000000002-Broken/";

        COpenSavedGameDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.list()->setCurrentRow(1);
        messages.answer(MsgAnswer::Yes);
        QTest::mouseClick(dlg.repairButton(), Qt::LeftButton);

        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.list()->currentRow(), 1);
        const auto texts = messages.texts();
        QCOMPARE(texts.size(), size_t(3));
        QCOMPARE(messages.shown[0].title, std::string("Reconstruct Saved Game File"));
        QCOMPARE(texts[1], std::string("Mismatch in count of known spells -- repaired."));
        QCOMPARE(messages.shown[2].title, std::string("Reconstruction Complete"));
        QCOMPARE(contents(folder + "WYRMHOLD.GAM"), sound);
        QCOMPARE(contents(folder + "WYRMHOLD.bak"), damaged);

        // The picker goes on working afterwards.
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
#ifdef _WIN32
        // Names there ignore case: the game's spelling, after the folder as given.
        QCOMPARE(dlg.selectedPath(),
                 game.root() + native(std::string("/save//000000002-Broken/Wyrmhold.gam")));
#else
        QCOMPARE(dlg.selectedPath(), folder + "WYRMHOLD.GAM");
#endif
        QCOMPARE(dlg.selectedName(), std::string("Broken"));
    }

    // --- Open Exported Character ---------------------------------------------

    void exportedRowsSortedByLowerCasedNameWithNamesAndTimes() {
        GameFolder game;
        const Image record = buildRecord(typicalRecord(0));
        setMtime(game.file("Characters/Ranger1.CHR", buildExportedCharacter(record, "Ranger")), 946684800);
        setMtime(game.file("Characters/bard.chr", buildExportedCharacter(record, "Bard")), 916409100);
        // Nothing but the start of a header: the name is cut short, not refused.
        setMtime(game.file("Characters/tiny.chr", textBytes("CHRV1")), 0);
        Image noNul = buildExportedCharacter(record, "");
        std::fill(noNul.begin() + kExportNameOffset, noNul.begin() + kExportNameOffset + kExportNameWidth,
                  uint8_t('N'));
        setMtime(game.file("Characters/long.chr", noNul), 0);
        game.file("Characters/notes.txt", textBytes("not a character"));

        COpenExportedCharDlg dlg(store, game.gamePath() + "/");
        QVERIFY(dlg.initDialog());
        QVERIFY(messages.shown.empty());
        const QList<QStringList> want{
            {"bard.chr", "Bard", "01/15/1999 at 14:05"},
            {"long.chr", QString(21, 'N'), "01/01/1970 at 00:00"},
            {"ranger1.chr", "Ranger", "01/01/2000 at 00:00"},
            {"tiny.chr", "", "01/01/1970 at 00:00"},
        };
        QCOMPARE(rowTexts(dlg.list()), want);
        QCOMPARE(dlg.list()->currentItem(), dlg.list()->topLevelItem(0));
        QVERIFY(dlg.list()->topLevelItem(0)->isSelected());

        QCOMPARE(dlg.list()->headerItem()->text(0), QString("File"));
        QCOMPARE(dlg.list()->headerItem()->text(1), QString("Character Name"));
        QCOMPARE(dlg.list()->headerItem()->text(2), QString("Last Modified"));
        QCOMPARE(dlg.list()->columnWidth(0), 80);
        QCOMPARE(dlg.list()->columnWidth(1), 120);
        QCOMPARE(dlg.list()->columnWidth(2), dlg.list()->contentsRect().width() - 217);
        QVERIFY(!dlg.list()->header()->sectionsClickable());
        QVERIFY(!dlg.list()->isSortingEnabled());
    }

    void exportedDoubleClickAcceptsWithTheFileAsOnDisk() {
        GameFolder game;
        const Image record = buildRecord(typicalRecord(1));
        game.file("characters/Ranger1.CHR", buildExportedCharacter(record, "Ranger"));
        game.file("characters/bard.chr", buildExportedCharacter(record, "Bard"));

        COpenExportedCharDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        doubleClick(dlg.list(), dlg.list()->model()->index(1, 1));

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
#ifdef _WIN32
        // Names there ignore case: the folder as the game spells it, the file as listed.
        QCOMPARE(dlg.selectedPath(), game.root() + native(std::string("/Characters/Ranger1.CHR")));
#else
        QCOMPARE(dlg.selectedPath(), game.root() + "/characters/Ranger1.CHR");
#endif
        QCOMPARE(dlg.selectedName(), std::string("Ranger"));
    }

    void exportedOkDoesNothingWithoutASelection() {
        GameFolder game;
        game.file("Characters/bard.chr", buildExportedCharacter(buildRecord(typicalRecord(0)), "Bard"));
        COpenExportedCharDlg dlg(store, game.gamePath());
        QVERIFY(dlg.initDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.list()->clearSelection();
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.selectedPath().empty());
    }

    void unreadableCharacterFileCancelsThePicker() {
        GameFolder game;
        game.file("Characters/bard.chr", buildExportedCharacter(buildRecord(typicalRecord(0)), "Bard"));
        game.folder("Characters/Broken.CHR"); // lists like a file, does not open like one
        std::string path = "untouched", name;
        QVERIFY(!runOpenExportedCharDialog(nullptr, store, game.gamePath(), path, name));
        QCOMPARE(path, std::string("untouched"));
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].text, std::string("Unable to open file: broken.chr"));
        QCOMPARE(messages.shown[0].title, std::string("File Error"));
        QVERIFY(messages.shown[0].icon == MsgIcon::Warning);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "filedialogs_test.moc"
