// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German: the language chosen as a Linux user expects, every
// class's texts found in the catalogue under the context the program asks
// for, the core's messages translated whole with their parts, the German
// catalogue complete, every dialog's texts shown whole and its letters
// unique. Without a catalogue every text is the English one.

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/Translations.h"
#include "catalog/CoreText.h"
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditState.h"
#include "model/SpellBook.h"
#include "support/Builders.h"
#include "support/GuiHarness.h"
#include "ui/CAppearanceDlg.h"
#include "ui/CChangeNameDlg.h"
#include "ui/CCharacteristicsDlg.h"
#include "ui/CDualClassDlg.h"
#include "ui/CEditItemDlg.h"
#include "ui/CLocationDlg.h"
#include "ui/CMagicalAbilitiesDlg.h"
#include "ui/CMemorizeCountDlg.h"
#include "ui/CProficienciesDlg.h"
#include "ui/CRecordFieldsDlg.h"
#include "ui/CRestoreBackupDlg.h"
#include "ui/CSaveAsNewGameDlg.h"
#include "ui/CSavingThrowsDlg.h"
#include "ui/CThievingSkillsDlg.h"
#include "ui/CWHEditView.h"
#include "ui/CWeaponProficienciesDlg.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/pickers/COpenExportedCharDlg.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace wh;
using namespace wh::test;

namespace {

// Every dialog of the window, each made as the program makes it.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* germanTitle;
};

// Made as the program makes it, and filled as its exec() fills it.
template <class D, class... Args> std::unique_ptr<QWidget> made(Args&&... args) {
    auto dlg = std::make_unique<D>(std::forward<Args>(args)...);
    if constexpr (requires { dlg->initDialog(); }) dlg->initDialog();
    return dlg;
}

CharacterEditState someState() {
    CharacterEditState s;
    s.classId = 1;
    s.race = 1;
    return s;
}

std::vector<DialogCase> dialogCases() {
    static MemoryFileStore memory;
    static DiskFileStore disk;
    static SpellBook book{someState()};
    const std::vector<BackupEntry> backups = {{"/nowhere/1", "2024-05-01T18:04:09.120Z", 1234, true}};
    return {
        {"About", [] { return made<CAboutDlg>(); }, "Über WHEdit"},
        {"Appearance", [] { return made<CAppearanceDlg>(); }, "Aussehen"},
        {"ChangeName", [] { return made<CChangeNameDlg>(); }, "Namen ändern"},
        {"Characteristics", [] { return made<CCharacteristicsDlg>(); }, "Eigenschaften"},
        {"DualClass", [] { return made<CDualClassDlg>(); }, "Doppelklasse - Stufe der ersten Klasse"},
        {"EditItem", [] { return made<CEditItemDlg>(); }, "Gegenstand bearbeiten"},
        {"Location", [] { return made<CLocationDlg>(); }, "Position"},
        {"MagicalAbilities", [] { return made<CMagicalAbilitiesDlg>(book); }, "Magische Fähigkeiten"},
        {"MemorizeCount",
         [] {
             return made<CMemorizeCountDlg>(
                 QCoreApplication::translate("wh::CMagicalAbilitiesDlg", "Set All Memorized"), 1);
         },
         "Alle einprägen"},
        {"Proficiencies", [] { return made<CProficienciesDlg>(); }, "Fertigkeiten"},
        {"RestoreBackup", [backups] { return made<CRestoreBackupDlg>("Quick Save", backups); },
         "Sicherung wiederherstellen"},
        {"SaveAsNewGame",
         [] {
             return made<CSaveAsNewGameDlg>(QStringLiteral("Ambush"), [](const QString&) { return true; });
         },
         "Als neues Spiel speichern"},
        {"SavingThrows", [] { return made<CSavingThrowsDlg>(); }, "Rettungswürfe"},
        {"ThievingSkills", [] { return made<CThievingSkillsDlg>(); }, "Diebesfähigkeiten"},
        {"WeaponProficiencies", [] { return made<CWeaponProficienciesDlg>(); }, "Waffenfertigkeiten"},
        {"GameLocation", [] { return made<CGameLocationDlg>(); }, "Spielverzeichnis"},
        {"OpenExportedCharacter", [] { return made<COpenExportedCharDlg>(disk, "/nowhere"); },
         "Exportierten Charakter öffnen"},
        {"OpenSavedGame", [] { return made<COpenSavedGameDlg>(memory, "/nowhere"); }, "Spielstand öffnen"},
    };
}

// Made and shown, so what it fills in as it opens is there too.
std::unique_ptr<QWidget> shownDialog(const DialogCase& c) {
    std::unique_ptr<QWidget> dlg = c.make();
    dlg->show();
    QCoreApplication::processEvents();
    return dlg;
}

QString shownText(QString text) {
    return text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
}

// The text a widget shows, if it is one that shows a text of its own.
QString textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// Whether w shows its whole text, measured apart from how the dialogs size
// their widgets: the text's own width and what the style puts beside it.
bool showsWhole(const QWidget* w, QString* why) {
    const QString text = shownText(textOf(w));
    if (text.isEmpty()) return true;
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap()) return true;
    const int advance = w->fontMetrics().horizontalAdvance(text);
    int room = w->width();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        room -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    else if (qobject_cast<const QPushButton*>(w))
        room -= w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    if (advance <= room) return true;
    *why = QStringLiteral("%1 \"%2\": %3 px of text in %4 px")
               .arg(QLatin1String(w->metaObject()->className()), text)
               .arg(advance)
               .arg(room);
    return false;
}

// The widgets of one window with a letter, and the letters, in the order found.
std::vector<std::pair<QString, QString>> mnemonics(const QWidget* window) {
    std::vector<std::pair<QString, QString>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) continue;
        const QString text = textOf(w);
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) out.emplace_back(key.toString().toUpper(), text);
    }
    return out;
}

QString duplicateLetter(const std::vector<std::pair<QString, QString>>& letters) {
    std::map<QString, QString> seen;
    for (const auto& [letter, text] : letters) {
        if (auto it = seen.find(letter); it != seen.end()) return it->second + QStringLiteral(" / ") + text;
        seen[letter] = text;
    }
    return {};
}

// The German of every message of a context, as the catalogue holds it.
QStringList germanOf(const QString& context) {
    QFile ts(QStringLiteral(SAVEFORGE_I18N_DIR "/saveforge_de.ts"));
    if (!ts.open(QIODevice::ReadOnly)) return {};
    const QString xml = QString::fromUtf8(ts.readAll());
    const qsizetype at = xml.indexOf(QStringLiteral("<name>%1</name>").arg(context));
    if (at < 0) return {};
    const QString body = xml.mid(at, xml.indexOf(QLatin1String("</context>"), at) - at);
    static const QRegularExpression translation(QStringLiteral("<translation>(.*?)</translation>"));
    QStringList out;
    for (auto it = translation.globalMatch(body); it.hasNext();) {
        QString t = it.next().captured(1);
        t.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&apos;"), QLatin1String("'"));
        t.replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"));
        out << t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    }
    return out;
}

// Every text a window shows or names: its title, its widgets', their
// accessible names, list and column entries.
QStringList shownTexts(const QWidget* window) {
    QStringList out{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        out << textOf(w) << w->accessibleName();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                out << tree->headerItem()->text(i);
    }
    return out;
}

void removeTranslations() {
    for (QTranslator* t : app().findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The message box the next show() raises, read and closed.
struct SeenBox {
    QString title, text, detail;
    QStringList buttons;
};
void readNextBox(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            readNextBox(seen);
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.detail = box->detailedText();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        box->reject();
    });
}

} // namespace

class TranslationTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir folder;

    void openGame() {
        const std::string path =
            writeFile(folder.path(), QStringLiteral("Wyrmhold.gam"), buildSavedGame(typicalGame(2, 0)));
        view()->setSavedGamePicker([path](std::string& chosen, std::string& shown) {
            chosen = path;
            shown = "Chapter Two";
            return true;
        });
        frame()->openSavedGameAction()->trigger();
        QVERIFY(doc().isOpen());
    }

private slots:
    void choosesTheLanguageAsALinuxUserExpects_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("chosen");
        const QString de = QStringLiteral("de"), none;
        QTest::newRow("German desktop") << QStringList{"de-DE", "en"} << QByteArray("de_DE.UTF-8") << de;
        QTest::newRow("LANGUAGE=de:en") << QStringList{"de", "en"} << QByteArray("en_US.UTF-8") << de;
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << QByteArray() << de;
        QTest::newRow("first with a catalogue")
            << QStringList{"fr-FR", "de-DE"} << QByteArray("fr_FR.UTF-8") << de;
        QTest::newRow("English first") << QStringList{"en-US", "de"} << QByteArray("en_US.UTF-8") << none;
        QTest::newRow("no catalogue") << QStringList{"fr-FR", "it"} << QByteArray("fr_FR.UTF-8") << none;
        QTest::newRow("LC_ALL=C over LANGUAGE") << QStringList{"de", "en"} << QByteArray("C") << none;
        QTest::newRow("C.UTF-8") << QStringList{"de"} << QByteArray("C.UTF-8") << none;
        QTest::newRow("POSIX") << QStringList{"de"} << QByteArray("POSIX") << none;
        QTest::newRow("C as a language") << QStringList{"C", "de"} << QByteArray() << none;
    }
    void choosesTheLanguageAsALinuxUserExpects() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QByteArray, messages);
        QFETCH(QString, chosen);
        QCOMPARE(catalogueLanguage(uiLanguages, messages), chosen);
    }

    // The program's own start, in a process of its own for each environment.
    void theEnvironmentChoosesAtStartUp_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << QStringLiteral("de");
        QTest::newRow("LANGUAGE=de:en")
            << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"} << QStringLiteral("de");
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"} << QStringLiteral("de");
        QTest::newRow("LC_ALL=C") << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8", "LC_ALL=C"}
                                  << QString();
        QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << QString();
        QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << QString();
    }
    void theEnvironmentChoosesAtStartUp() {
#ifdef _WIN32
        QSKIP("Windows takes the UI language from the user's system setting, not from these variables "
              "(Wine makes one up from some of them, not all)");
#endif
        QFETCH(QStringList, environment);
        QFETCH(QString, chosen);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& kv : environment)
            env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language")});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), chosen);
    }

    void theMenusSpeakGerman() {
        QStringList titles;
        for (QAction* a : frame()->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Einstellungen", "&Ansicht", "&Hilfe"}));
        QCOMPARE(frame()->openSavedGameAction()->text(), QStringLiteral("Spielstand ö&ffnen..."));
        QCOMPARE(frame()->restoreBackupAction()->text(), QStringLiteral("Sicherung &wiederherstellen..."));
        QCOMPARE(frame()->undoAction()->text(), QStringLiteral("&Rückgängig"));
    }

    void aDialogsLabelsSpeakGerman() {
        CSavingThrowsDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Rettungswürfe"));
        QStringList labels;
        for (QLabel* l : dlg.findChildren<QLabel*>())
            labels << l->text();
        for (const char* german : {"Lähmung/Gift/&Tod", "&Rute/Stab/Zauberstab", "&Versteinerung/Verwandlung",
                                   "&Odemwaffe", "&Zauber"})
            QVERIFY2(labels.contains(QString::fromUtf8(german)), german);
        QStringList buttons;
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            buttons << b->text();
        QVERIFY(buttons.contains(QStringLiteral("Abbrechen")));
    }

    // The core hands a sentence with its parts; the box shows the German
    // sentence with the parts in it, a part that is a sentence itself in
    // German, a name as the file holds it.
    void aMessageBoxSpeaksGerman() {
        QtMessages boxes;
        SeenBox seen;
        readNextBox(seen);
        boxes.show(fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Do you want to save the changes to %1?"),
                            {"Ma\xEFra"}),
                   kAppTitle, MsgButtons::SaveDiscardCancel, MsgIcon::Warning);
        QCOMPARE(seen.text, QStringLiteral("Sollen die Änderungen an Maïra gespeichert werden?"));
        QCOMPARE(seen.title, QStringLiteral("Saveforge"));
        // Qt's own German for the standard buttons, the editor's for Discard.
        QVERIFY2(seen.buttons.contains(QStringLiteral("&Verwerfen")), qPrintable(seen.buttons.join(u'|')));
        QVERIFY2(seen.buttons.contains(QStringLiteral("Abbrechen")), qPrintable(seen.buttons.join(u'|')));

        readNextBox(seen);
        boxes.warnWithDetail(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "This file cannot be opened as a saved game: %1"),
                     {QT_TRANSLATE_NOOP("wh::CoreText", "The file is too short to be a saved game.")}),
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1: this is the saved game file itself"),
                     {"/g/x.bak"}));
        QCOMPARE(seen.text,
                 QStringLiteral("Diese Datei kann nicht als Spielstand geöffnet werden: Die Datei ist zu "
                                "kurz für einen Spielstand."));
        QCOMPARE(seen.detail, QStringLiteral("/g/x.bak: Das ist die Spielstanddatei selbst"));
    }

    // The sentence nests: a part made of parts, and a part that happens to
    // hold a placeholder of its own.
    void aSentenceIsTranslatedWithItsPartsInPlace() {
        const std::string member =
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1: the item list"),
                     {fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Party member %1"), {"2"})});
        const std::string text = fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "%1 runs past the end of the file. Can't repair."), {member});
        QCOMPARE(text,
                 std::string("Party member 2: the item list runs past the end of the file. Can't repair."));
        QCOMPARE(coreText(text),
                 QStringLiteral("Gruppenmitglied 2: die Gegenstandsliste reicht über das Ende der "
                                "Datei hinaus. Reparatur nicht möglich."));
        const std::string odd =
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Discard the changes to %1?"), {"%2%1"});
        QCOMPARE(coreText(odd), QStringLiteral("Die Änderungen an %2%1 verwerfen?"));
        // A text no one marked stays as it is.
        QCOMPARE(coreText("Caf\xE9 au lait"), QStringLiteral("Café au lait"));
    }

    // Each class with texts, as the running program shows them.
    void everyClassSpeaksGerman() {
        for (const DialogCase& c : dialogCases()) {
            const std::unique_ptr<QWidget> dlg = c.make();
            QCOMPARE(dlg->windowTitle(), QString::fromUtf8(c.germanTitle));
        }
        // The form, its list, the buttons every small dialog shares and the
        // weapons' labels two dialogs share.
        QVERIFY(view()->commandButton(QStringLiteral("E&igenschaften")));
        QCOMPARE(view()->findChild<QTreeWidget*>(QStringLiteral("inventory"))->headerItem()->text(0),
                 QStringLiteral("Platz"));
        CAppearanceDlg appearance;
        QCOMPARE(appearance.findChild<QPushButton*>(QStringLiteral("cancel"))->text(),
                 QStringLiteral("Abbrechen"));
        CWeaponProficienciesDlg weapons;
        QStringList labels;
        for (QLabel* l : weapons.findChildren<QLabel*>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("&Gr. Schwert")));
        // Never shown but on a failure of the style.
        QCOMPARE(QCoreApplication::translate("wh::CQuadButton", "Owner draw button failed."),
                 QStringLiteral("Die Schaltfläche konnte nicht gezeichnet werden."));

        // The Edit menu names the step, the application its own messages,
        // Record Fields its columns.
        openGame();
        auto* strength = view()->findChild<QLineEdit*>(QStringLiteral("Strength"));
        QVERIFY(strength);
        strength->setFocus();
        strength->selectAll();
        QTest::keyClicks(strength, QStringLiteral("12"));
        QTest::keyClick(strength, Qt::Key_Tab);
        QCOMPARE(frame()->undoAction()->text(), QStringLiteral("&Rückgängig: Stärke"));
        // The game's terms: a place of the equipment list.
        QCOMPARE(view()->findChild<QTreeWidget*>(QStringLiteral("inventory"))->topLevelItem(1)->text(0),
                 QStringLiteral("Rüstung"));
        frame()->restoreBackupAction()->trigger();
        QVERIFY(!messages.shown.empty());
        QCOMPARE(
            QString::fromStdString(messages.shown.back().text),
            QStringLiteral("Von Chapter Two gibt es noch keine Sicherung. Der Editor legt jedes Mal eine an, "
                           "wenn er die Datei zum ersten Mal überschreibt."));
        QStringList columns;
        whenOpens<CRecordFieldsDlg>([&columns](CRecordFieldsDlg& dlg) {
            QTreeWidgetItem* header =
                dlg.findChild<QTreeWidget*>(QStringLiteral("recordFields"))->headerItem();
            for (int i = 0; i < header->columnCount(); ++i)
                columns << header->text(i);
        });
        frame()->recordFieldsAction()->trigger();
        QCOMPARE(columns, (QStringList{"Offset", "Größe", "Name", "Wert", "Hex"}));
    }

    // The Edit menu names a step as the label or button it came from reads
    // in German.
    void aStepIsNamedAsItsLabelReads() {
        auto plain = [](QString s) { return s.remove(QLatin1Char('&')).remove(QLatin1Char(':')); };
        QFile ts(QStringLiteral(SAVEFORGE_I18N_DIR "/saveforge_de.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(ts.readAll());
        const qsizetype at = xml.indexOf(QLatin1String("<name>wh::CWHEditView</name>"));
        const QString view = xml.mid(at, xml.indexOf(QLatin1String("</context>"), at) - at);
        static const QRegularExpression message(
            QStringLiteral("<source>(.*?)</source>\\s*<translation>(.*?)</translation>"));
        int steps = 0;
        for (auto it = message.globalMatch(view); it.hasNext();) {
            const auto m = it.next();
            const QString source = plain(m.captured(1).replace(QLatin1String("&amp;"), QLatin1String("&")));
            const QString german = plain(m.captured(2).replace(QLatin1String("&amp;"), QLatin1String("&")));
            const QString step = QCoreApplication::translate("wh::EditSteps", source.toUtf8().constData());
            if (step == source && source != german) continue; // no step of that name
            QCOMPARE(step, german);
            ++steps;
        }
        QVERIFY(steps >= 21); // ten boxes, nine commands, Delete, Set All Qty
    }

    // Longer texts fit: every text shows whole, no widget is narrower than
    // in English, and a dialog is never smaller than its English size.
    void everyDialogsTextsFit() {
        for (const DialogCase& c : dialogCases()) {
            const std::unique_ptr<QWidget> german = shownDialog(c);
            QString why;
            for (QWidget* w : german->findChildren<QWidget*>())
                QVERIFY2(showsWhole(w, &why),
                         qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + why));
            for (QHeaderView* header : german->findChildren<QHeaderView*>()) {
                if (header->isHidden()) continue;
                for (int i = 0; i < header->count() - 1; ++i) {
                    const QString title = header->model()->headerData(i, header->orientation()).toString();
                    QVERIFY2(header->fontMetrics().horizontalAdvance(title) <= header->sectionSize(i),
                             qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": column ") + title));
                }
            }
        }
        QString why;
        for (QWidget* w : frame()->findChildren<QWidget*>())
            if (w->isVisibleTo(frame()))
                QVERIFY2(showsWhole(w, &why), qPrintable(QStringLiteral("form: ") + why));
    }

    void noWidgetIsNarrowerThanInEnglish() {
        std::vector<std::vector<std::pair<QRect, int>>> english;
        std::vector<QSize> englishSize;
        removeTranslations();
        for (const DialogCase& c : dialogCases()) {
            const std::unique_ptr<QWidget> dlg = c.make();
            englishSize.push_back(dlg->size());
            english.emplace_back();
            for (QWidget* w : dlg->findChildren<QWidget*>())
                english.back().emplace_back(w->geometry(),
                                            w->fontMetrics().horizontalAdvance(shownText(textOf(w))));
        }
        QVERIFY(installTranslations(app(), QStringLiteral("de")));
        const std::vector<DialogCase> cases = dialogCases();
        for (size_t d = 0; d < cases.size(); ++d) {
            const std::unique_ptr<QWidget> dlg = cases[d].make();
            QVERIFY2(dlg->width() >= englishSize[d].width() && dlg->height() == englishSize[d].height(),
                     qPrintable(QStringLiteral("%1: %2x%3, English %4x%5")
                                    .arg(QLatin1String(cases[d].name))
                                    .arg(dlg->width())
                                    .arg(dlg->height())
                                    .arg(englishSize[d].width())
                                    .arg(englishSize[d].height())));
            const QList<QWidget*> widgets = dlg->findChildren<QWidget*>();
            QCOMPARE(size_t(widgets.size()), english[d].size());
            // A widget whose text runs shorter may stay as its dialog sizes it.
            for (qsizetype i = 0; i < widgets.size(); ++i) {
                const auto& [rect, advance] = english[d][size_t(i)];
                const bool shorter =
                    widgets[i]->fontMetrics().horizontalAdvance(shownText(textOf(widgets[i]))) < advance;
                QVERIFY2((widgets[i]->width() >= rect.width() || shorter) &&
                             widgets[i]->height() == rect.height(),
                         qPrintable(QString::fromLatin1(cases[d].name) + QStringLiteral(": ") +
                                    textOf(widgets[i])));
            }
        }
    }

    // Each text the catalogue holds for a dialog is one the dialog shows, a
    // part put in where the text has a placeholder; what it says only later
    // (a refusal, another dialog's title) is named here.
    void everyDialogShowsEachOfItsTexts() {
        const std::set<QString> later = {
            QStringLiteral("Unbekannter Wert, die Änderungen können nicht übernommen werden."),
            QStringLiteral("Alle einprägen"), QStringLiteral("(Kartenquadrant wählen)")};
        for (const DialogCase& c : dialogCases()) {
            const std::unique_ptr<QWidget> dlg = shownDialog(c);
            const QString context = QString::fromLatin1(dlg->metaObject()->className());
            const QStringList german = germanOf(context);
            QVERIFY2(!german.isEmpty(), qPrintable(context));
            const QString shown = shownTexts(dlg.get()).join(QChar(0x2029));
            for (const QString& text : german) {
                if (later.count(text)) continue;
                QStringList pieces;
                for (const QString& piece : text.split(QRegularExpression(QStringLiteral("%[1-9]"))))
                    pieces << QRegularExpression::escape(piece);
                const QString pattern = pieces.join(QStringLiteral("[^\\x{2029}]*"));
                QVERIFY2(QRegularExpression(pattern).match(shown).hasMatch(),
                         qPrintable(context + QStringLiteral(": ") + text));
            }
        }
    }

    // On a dialog made for it: the widget widens to its text, what lies
    // right of it moves over, what reaches across it grows, the rest and a
    // text that wraps stay, and the dialog keeps its right margin.
    void aLongTextWidensItsWidgetAndTheDialog() {
        QDialog dlg;
        const QString longText = QStringLiteral("A label far longer than its box");
        auto* grown = new QLabel(longText, &dlg);
        grown->setGeometry(10, 10, 20, 15);
        auto* right = new QLineEdit(&dlg);
        right->setGeometry(40, 10, 100, 15);
        auto* across = new QFrame(&dlg);
        across->setGeometry(5, 50, 200, 2);
        auto* left = new QLabel(QStringLiteral("x"), &dlg);
        left->setGeometry(10, 30, 15, 15);
        auto* wrapped = new QLabel(longText, &dlg);
        wrapped->setWordWrap(true);
        wrapped->setGeometry(10, 70, 20, 30);
        dlg.setFixedSize(300, 110);
        const int room = dlg.fontMetrics().horizontalAdvance(longText) - 20;
        QVERIFY(room > 0);

        fitTexts(&dlg);
        QCOMPARE(grown->geometry(), QRect(10, 10, 20 + room, 15));
        QCOMPARE(right->geometry(), QRect(40 + room, 10, 100, 15));
        QCOMPARE(across->geometry(), QRect(5, 50, 200 + room, 2));
        QCOMPARE(left->geometry(), QRect(10, 30, 15, 15));
        QCOMPARE(wrapped->geometry(), QRect(10, 70, 20, 30));
        QCOMPARE(dlg.size(), QSize(300 + room, 110));
        QCOMPARE(dlg.minimumWidth(), dlg.maximumWidth());
        // Fitted, it stays as it is.
        fitTexts(&dlg);
        QCOMPARE(dlg.size(), QSize(300 + room, 110));
    }

    // A group box grows around its children and moves what lies right of
    // it; a button and a check box get room for their text; a dialog whose
    // layout sizes it is left to the layout.
    void aGroupBoxGrowsWithItsChildren() {
        QDialog dlg;
        auto* group = new QGroupBox(QStringLiteral("G"), &dlg);
        group->setGeometry(10, 10, 100, 60);
        auto* box = new QCheckBox(QStringLiteral("A check box with a long text"), group);
        box->setGeometry(8, 20, 40, 15);
        auto* after = new QPushButton(QStringLiteral("A button with a long text"), &dlg);
        after->setGeometry(120, 10, 30, 20);
        dlg.resize(200, 80);
        fitTexts(&dlg);
        QVERIFY(box->width() > 40);
        QCOMPARE(group->width(), 100 + box->width() - 40);
        QCOMPARE(after->x(), 120 + group->width() - 100);
        QVERIFY(after->width() > 30);
        QCOMPARE(textRoom(after), after->width());
        QCOMPARE(textRoom(box), box->width());
        QCOMPARE(dlg.width(), after->geometry().right() + 1 + 200 - 150);

        QDialog laidOut;
        auto* layout = new QVBoxLayout(&laidOut);
        auto* inLayout = new QLabel(QStringLiteral("A label far longer than its box"));
        layout->addWidget(inLayout);
        inLayout->setFixedWidth(20);
        fitTexts(&laidOut);
        QCOMPARE(inLayout->width(), 20);
    }

    void lettersAreUniqueInEveryMenuAndDialog() {
        for (const DialogCase& c : dialogCases()) {
            const std::unique_ptr<QWidget> dlg = shownDialog(c);
            QVERIFY2(duplicateLetter(mnemonics(dlg.get())).isEmpty(),
                     qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") +
                                duplicateLetter(mnemonics(dlg.get()))));
        }
        // The form shares its window's letters with the menu bar's titles.
        std::vector<std::pair<QString, QString>> window = mnemonics(frame());
        for (QAction* title : frame()->menuBar()->actions()) {
            window.emplace_back(QKeySequence::mnemonic(title->text()).toString().toUpper(), title->text());
            std::vector<std::pair<QString, QString>> entries;
            for (QAction* a : title->menu()->actions())
                if (!a->isSeparator())
                    entries.emplace_back(QKeySequence::mnemonic(a->text()).toString().toUpper(), a->text());
            QVERIFY2(duplicateLetter(entries).isEmpty(), qPrintable(duplicateLetter(entries)));
        }
        QVERIFY2(duplicateLetter(window).isEmpty(), qPrintable(duplicateLetter(window)));
    }

    // What a translator hands in: every message translated, each with the
    // same placeholders and, where the English has a letter, one letter; the
    // template has every message, none translated.
    void theCataloguesAreComplete_data() {
        QTest::addColumn<QString>("language");
        QVERIFY(catalogueLanguages().contains(QStringLiteral("de")));
        for (const QString& language : catalogueLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void theCataloguesAreComplete() {
        QFETCH(QString, language);
        auto read = [](const QString& name) {
            QFile ts(QStringLiteral(SAVEFORGE_I18N_DIR "/") + name);
            return ts.open(QIODevice::ReadOnly) ? QString::fromUtf8(ts.readAll()) : QString();
        };
        const QString xml = read(QStringLiteral("saveforge_%1.ts").arg(language));
        const QString blank = read(QStringLiteral("saveforge.ts"));
        QVERIFY(!xml.isEmpty() && !blank.isEmpty());
        QCOMPARE(blank.count(QLatin1String("<message>")), xml.count(QLatin1String("<message>")));
        QCOMPARE(blank.count(QLatin1String("type=\"unfinished\"")), blank.count(QLatin1String("<message>")));
        QVERIFY(!xml.contains(QLatin1String("type=\"unfinished\"")));
        QVERIFY(!xml.contains(QLatin1String("type=\"vanished\"")));
        QVERIFY(!xml.contains(QLatin1String("type=\"obsolete\"")));
        static const QRegularExpression message(
            QStringLiteral("<source>(.*?)</source>\\s*<translation>(.*?)</translation>"),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        auto placeholders = [](const QString& s) {
            std::multiset<QString> out;
            for (auto it = placeholder.globalMatch(s); it.hasNext();)
                out.insert(it.next().captured());
            return out;
        };
        auto letters = [](QString s) {
            return s.remove(QLatin1String("&amp;&amp;")).count(QLatin1String("&amp;"));
        };
        int n = 0;
        for (auto it = message.globalMatch(xml); it.hasNext(); ++n) {
            const auto m = it.next();
            const QString source = m.captured(1), german = m.captured(2);
            QVERIFY2(!german.isEmpty(), qPrintable(source));
            QVERIFY2(placeholders(source) == placeholders(german), qPrintable(source));
            // A letter where the English has one; the German may give one
            // where the English found no letter free (Intelligence).
            QVERIFY2(letters(german) == letters(source) || (letters(source) == 0 && letters(german) == 1),
                     qPrintable(source));
        }
        QVERIFY(n > 300);
        QCOMPARE(n, int(xml.count(QLatin1String("<message>"))));
    }

    // Qt's German for its standard buttons: the system's, else the copy the
    // program carries; none without a catalogue of the program's own.
    void qtsOwnButtonsSpeakGerman() {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        removeTranslations();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(installTranslations(app(), QStringLiteral("de"), QStringLiteral("/nowhere")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        removeTranslations();
        QVERIFY(!installTranslations(app(), QStringLiteral("fr")));
        QVERIFY(!installTranslations(app(), QString()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(installTranslations(app(), QStringLiteral("de")));
    }

    // Without a catalogue, the English exactly as it was.
    void withoutACatalogueTheTextsAreTheEnglish() {
        removeTranslations();
        CMainFrame english;
        QStringList titles;
        for (QAction* a : english.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Settings", "&View", "&Help"}));
        const std::string sentence = fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "Do you want to save the changes to %1?"), {"Ma\xEFra"});
        QCOMPARE(coreText(sentence), messageText(sentence));
        QCOMPARE(coreText(kTooLargeText), QString::fromLatin1(kTooLargeText));
        CSavingThrowsDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Saving Throws"));
        QVERIFY(installTranslations(app(), QStringLiteral("de")));
    }
};

int main(int argc, char** argv) {
    // The choice the program makes at start-up, for the test that sets the environment.
    if (argc == 2 && QByteArray(argv[1]) == "--print-language") {
        QCoreApplication core(argc, argv);
        std::printf("%s\n", qPrintable(catalogueLanguage(QLocale::system().uiLanguages(),
                                                         messagesLocaleFromEnvironment())));
        return 0;
    }
    wh::test::isolateSettings();
    CWHEditApp application(argc, argv);
    // The suite runs under C; the window it tests is the German one.
    if (!installTranslations(application, QStringLiteral("de"))) return 1;
    if (!application.initInstance()) return 1;
    TranslationTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "translation_test.moc"
