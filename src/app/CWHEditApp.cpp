// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CWHEditApp.h"

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/DeferredIcons.h"
#include "app/ProgramIcon.h"
#include "app/ReadMe.h"
#include "app/Translations.h"
#include "files/CharacterTravel.h"
#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"
#include "files/OpenedFile.h"
#include "files/PathCase.h"
#include "files/SavedGameList.h"
#include "settings/PathText.h"
#include "settings/Settings.h"
#include "ui/CRestoreBackupDlg.h"
#include "ui/CSaveAsNewGameDlg.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/FileDialogs.h"
#include "ui/widgets/ChordTextFilter.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace wh {

namespace {

// The document keeps its message service for life; this one follows
// whatever service the widgets use at the time of each message.
class CurrentMessages : public Messages {
public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override {
        return appMessages().show(text, title, buttons, icon);
    }
    MsgAnswer showWithDetail(const std::string& text, const std::string& detail, const std::string& title,
                             MsgButtons buttons, MsgIcon icon) override {
        return appMessages().showWithDetail(text, detail, title, buttons, icon);
    }
};

} // namespace

CWHEditApp::CWHEditApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The settings live under the company and the program name.
    setOrganizationName(QStringLiteral("Quillon"));
    setApplicationName(QString::fromLatin1(kAppTitle));
    setDesktopFileName(QStringLiteral("org.quillon.saveforge")); // Wayland matches the window to its entry
    // No display name: the platform would append it to every window title.
    installEventFilter(new ChordTextFilter(this));
    // Before any window is made, so every text is the language's.
    installTranslations(*this,
                        catalogueLanguage(QLocale::system().uiLanguages(), messagesLocaleFromEnvironment()));
    // The style Qt chose (-style, the platform's), with its pictures decoded when drawn.
    setStyle(new DeferredIconStyle(style()->name()));
}

CWHEditApp::~CWHEditApp() = default;

bool CWHEditApp::initInstance() {
    gamePath = loadGamePath();
    // Those prefixes hold megabytes of registry; start-up does not wait for them.
    searchLaunchers_ = gamePath.empty();

    // Every file this editor replaces is kept first, in its own data folder.
    backups_ = std::make_unique<Backups>(backupFolder());
    files_.setReplaceHook(backups_.get());

    messages_ = std::make_unique<CurrentMessages>();
    doc_ = std::make_unique<CWHEditDoc>(files_, *messages_);
    // A user at the window can choose to go on without the copy.
    doc_->setBackupRefused(BackupRefused::Ask);
    frame_ = std::make_unique<CMainFrame>();
    view_ = new CWHEditView(*doc_, frame_.get());
    frame_->setForm(view_);
    doc_->setHost(view_);
    // A file that will not open may have a kept copy that does.
    doc_->setOpenFailureNote([this](const std::string& file) {
        return backups_->list(file).empty() ? std::string() : std::string(kRestoreBackupNote);
    });

    // A repair of the open file: its unsaved changes first, and afterwards
    // the repaired file in place of the image the document holds.
    RepairHooks repairHooks;
    repairHooks.before = [this](const std::string& path) {
        return !doc_->isOpen() || !sameFile(path, doc_->path()) || doc_->SaveModified();
    };
    repairHooks.after = [this](const std::string& path, bool repaired) {
        if (!repaired || !doc_->isOpen() || !sameFile(path, doc_->path())) return;
        const Unopened was{doc_->path(), doc_->displayName()};
        doc_->reload();
        noteOpen(was.path, was.name);
    };
    view_->setSavedGamePicker([this, repairHooks](std::string& path, std::string& name) {
        const bool ok =
            runOpenSavedGameDialog(frame_.get(), files_, gamePathForPicker(), path, name, repairHooks);
        if (ok) picked_ = {path, name};
        return ok;
    });
    view_->setExportedCharacterPicker([this](std::string& path, std::string& name) {
        const bool ok =
            runOpenExportedCharDialog(frame_.get(), files_, gamePathForPicker(), path, name, pickerTitle_);
        if (ok) picked_ = {path, name};
        return ok;
    });
    view_->setFirstPaintHook([this] {
        if (firstPaint_) firstPaint_();
        // Decoding the icon's sizes would hold back the first frame; every
        // window takes it from the application, so it is set once, just after.
        QTimer::singleShot(0, this, [] { setWindowIcon(programIcon()); });
        // Painted means mapped and placed: a box about the file now comes over the window.
        QTimer::singleShot(0, this, &CWHEditApp::openStartupFile);
    });

    // Commands go to whoever answers them: the document, the view or here.
    CWHEditDoc* doc = doc_.get();
    connect(frame_->openSavedGameAction(), &QAction::triggered, this, [this, doc] {
        picked_ = {};
        doc->OnOpenSavedGame();
        noteOpen(picked_.path, picked_.name);
    });
    connect(frame_->openExportedAction(), &QAction::triggered, this, [this, doc] {
        picked_ = {};
        doc->OnOpenExportedCharacter();
        noteOpen(picked_.path, picked_.name);
    });
    connect(frame_->saveAction(), &QAction::triggered, this, [doc] { doc->OnSave(); });
    connect(frame_->saveAsNewGameAction(), &QAction::triggered, this, &CWHEditApp::onSaveAsNewGame);
    connect(frame_->exportCharacterAction(), &QAction::triggered, this, &CWHEditApp::onExportCharacter);
    connect(frame_->importCharacterAction(), &QAction::triggered, this, &CWHEditApp::onImportCharacter);
    connect(frame_->revertAction(), &QAction::triggered, this, &CWHEditApp::onRevert);
    connect(frame_->restoreBackupAction(), &QAction::triggered, this, &CWHEditApp::onRestoreBackup);
    connect(frame_->exitAction(), &QAction::triggered, this, &CWHEditApp::onAppExit);
    frame_->setCloseCheck([doc] { return doc->SaveModified(); });
    connect(frame_->gameLocationAction(), &QAction::triggered, this, &CWHEditApp::onGameLocation);
    connect(frame_->aboutAction(), &QAction::triggered, this, &CWHEditApp::onAppAbout);
    connect(frame_->readMeAction(), &QAction::triggered, this, &openReadMe);
    connect(frame_->recordFieldsAction(), &QAction::triggered, view_, &CWHEditView::onViewRecordFields);

    frame_->show();
    frame_->activateWindow();
    // A window that is never painted (kept hidden by the window system) still opens its file.
    if (!startupFile_.empty()) QTimer::singleShot(2000, this, &CWHEditApp::openStartupFile);
    return true;
}

void CWHEditApp::openStartupFile() {
    if (startupFile_.empty() || startupOpened_) return;
    startupOpened_ = true;
    openFile(startupFile_);
}

int CWHEditApp::exitInstance(int code) {
    if (exited_) return code;
    exited_ = true;
    if (doc_) {
        doc_->setHost(nullptr);
        doc_->ClearContents();
    }
    frame_.reset();
    view_ = nullptr;
    files_.setReplaceHook(nullptr);
    doc_.reset();
    saveGamePath(gamePath);
    return code;
}

int CWHEditApp::run() {
    if (!initInstance()) return exitInstance(1);
    return exitInstance(exec());
}

void CWHEditApp::openFile(const std::string& path) {
    if (!doc_) return;
    open(path, pickerNameOf(files_, path, isExportedCharacterFile(path)));
}

void CWHEditApp::open(const std::string& path, const std::string& name) {
    if (isExportedCharacterFile(path))
        doc_->openExportedCharacter(path, name);
    else
        doc_->openSavedGame(path, name);
    noteOpen(path, name);
}

void CWHEditApp::noteOpen(const std::string& path, const std::string& name) {
    if (doc_->isOpen())
        unopened_ = {};
    else if (!path.empty())
        unopened_ = {path, name};
}

void CWHEditApp::onAppAbout() {
    CAboutDlg about(frame_.get());
    about.exec();
}

void CWHEditApp::onGameLocation() {
    // The box shows what the first picker would open on, so the user sees the game it found.
    std::string shown = gamePath;
    if (searchLaunchers_ && gameFolderPrefix(shown).empty()) shown = launcherGame();
    if (!runGameLocationDialog(frame_.get(), shown)) return;
    gamePath = shown;
    // The box showed any game the search found, so what the user set, even
    // an emptied box, is not replaced by a search until the next start.
    searchLaunchers_ = false;
}

const std::string& CWHEditApp::launcherGame() {
    if (!launcherGame_) launcherGame_ = findGamePathInLaunchers();
    return *launcherGame_;
}

const std::string& CWHEditApp::gamePathForPicker() {
    if (searchLaunchers_ && gameFolderPrefix(gamePath).empty()) gamePath = launcherGame();
    searchLaunchers_ = false;
    return gamePath;
}

void CWHEditApp::onAppExit() {
    if (frame_) frame_->close();
}

bool CWHEditApp::chooseBackedUpFile(std::string& path, std::string& name) {
    // The saves are where the game keeps them.
    QString folder = pathText(gamePath);
    if (!folder.isEmpty() && QDir(folder).exists(QStringLiteral("save")))
        folder = QDir(folder).filePath(QStringLiteral("save"));
    const QString chosen = QFileDialog::getOpenFileName(
        frame_.get(), tr("Restore Backup: Choose the File"), folder,
        tr("Saved games and characters (*.gam *.GAM *.chr *.CHR);;All files (*)"));
    if (chosen.isEmpty()) return false;
    path = textPath(chosen);
    name = pickerNameOf(files_, path, isExportedCharacterFile(path));
    return true;
}

void CWHEditApp::onRestoreBackup() {
    CWHEditDoc& doc = *doc_;
    // The unsaved changes first: a Save keeps a copy, and the list then
    // holds it and nothing it rotated away.
    if (!doc.SaveModified()) return;
    // The open file; else one that would not open, whose copies matter most;
    // else the one the user points at.
    std::string file, name;
    if (doc.isOpen()) {
        file = doc.path();
        name = doc.displayName();
    } else if (!unopened_.path.empty()) {
        file = unopened_.path;
        name = unopened_.name;
    } else if (!chooseBackedUpFile(file, name)) {
        return;
    }
    const std::vector<BackupEntry> entries = backups_->list(file);
    if (entries.empty()) {
        messages_->inform(
            tr("There is no backup of %1 yet. One is kept each time the editor first saves over it.")
                .arg(messageText(name))
                .toStdString());
        return;
    }
    const int chosen = runRestoreBackupDialog(frame_.get(), name, entries);
    if (chosen < 0) return;
    std::string why;
    const bool replaces = QFileInfo::exists(pathText(file));
    const BackupEntry& copy = entries[size_t(chosen)];
    if (!backups_->restore(files_, file, copy.path, why)) {
        messages_->warn(why);
        return;
    }
    // Which copy is back, and that nothing was lost by it: the replaced file is a copy of its own now.
    const QString done =
        (replaces ? tr("The copy of %1 taken %2 was put back. The file it replaced was kept as a backup; "
                       "Restore Backup lists it.")
                  : tr("The copy of %1 taken %2 was put back."))
            .arg(messageText(name), backupTimeText(copy.timeUtc));
    if (doc.isOpen() && sameFile(doc.path(), file)) {
        doc.reload();
        noteOpen(file, name);
    } else {
        open(file, name);
    }
    messages_->inform(done.toStdString());
}

QStringList CWHEditApp::saveNamesBeside(const std::string& gameFile) {
    // The saves of the same kind: the folders beside the open save's own.
    const std::string kind = folderOf(folderOf(gameFile));
    std::vector<DirEntry> entries;
    QStringList names;
    if (!files_.listFolder(kind, "*", entries)) return names;
    for (const DirEntry& e : entries)
        if (auto row = saveFolderEntry(e.name); e.isDirectory && row) names << pathText(row->saveName);
    return names;
}

void CWHEditApp::onSaveAsNewGame() {
    CWHEditDoc& doc = *doc_;
    if (!doc.isOpen()) return;
    if (doc.isExportedCharacter()) {
        messages_->warn(
            tr("Save As New Game makes a new saved game; an exported character is saved with Save.")
                .toStdString());
        return;
    }
    // A value the form refuses is put right before a name is asked for.
    if (!doc.commitEdits()) return;
    const QString current = pathText(doc.displayName());
    const QString suggestion = nextFreeSaveName(current, saveNamesBeside(doc.path()));
    runSaveAsNewGameDialog(frame_.get(), suggestion, [this, &doc](const QString& name) {
        std::string made;
        if (!saveAsNewGame(doc, textPath(name), made)) return false;
        noteOpen(made, doc.displayName());
        return true;
    });
}

void CWHEditApp::onExportCharacter() {
    CWHEditDoc& doc = *doc_;
    if (!doc.isOpen()) return;
    const int member = view_->selectedCharacter();
    // Pending edits go along, as Save would take them.
    if (!doc.commitEdits()) return;
    std::string game = gameFolderPrefix(gamePathForPicker());
    if (game.empty()) game = gameFolderOf(doc.path());
    const std::string characters = game.empty() ? std::string() : charactersFolder(game);
    ExportModel model = characters.empty() ? ExportModel{} : firstExportedCharacter(files_, characters);
    if (model.path.empty()) {
        // The header's unknown bytes come from a character the game wrote,
        // which may lie in another game's folder.
        const QString chosen = QFileDialog::getOpenFileName(
            frame_.get(), tr("Export Character: Choose a Character the Game Exported"), pathText(game),
            tr("Exported characters (*.chr *.CHR)"));
        if (chosen.isEmpty()) {
            for (const std::string& note : model.notes)
                messages_->warn(note);
            messages_->warn(kNoExportModel);
            return;
        }
        model.path = textPath(chosen);
    }
    const QString charactersShown = pathText(characters);
    // The game lists only what lies there; without the folder the dialog would start elsewhere.
    if (!characters.empty() && !QFileInfo(charactersShown).isDir() &&
        messages_->askYesNo(
            tr("The game looks for exported characters in its Characters folder, and there is "
               "none in %1 yet. Make it, so the game finds the character you export?")
                .arg(messageText(game))
                .toStdString(),
            kAppTitle, MsgIcon::Question) &&
        !QDir().mkpath(charactersShown))
        messages_->warnWithDetail(tr("Unable to make the Characters folder.").toStdString(), characters);
    QFileDialog dialog(frame_.get(), tr("Export Character"),
                       QFileInfo(charactersShown).isDir() ? charactersShown : pathText(game),
                       tr("Exported characters (*.chr *.CHR)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("chr"));
    // The replace is asked about with the editor's own question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(pathText(exportFileName(doc.characterName(member))));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::string out = textPath(dialog.selectedFiles().first());
    // Written over the open file, it is the editor's own write, not someone else's.
    if (exportCharacter(doc, member, out, model) && sameFile(out, doc.path())) doc.adoptFileOnDisk();
}

void CWHEditApp::onImportCharacter() {
    if (!doc_->isOpen()) return;
    pickerTitle_ = QT_TR_NOOP("Import Character");
    doc_->OnImportCharacter(view_->selectedCharacter());
    pickerTitle_ = nullptr;
}

void CWHEditApp::onRevert() {
    CWHEditDoc& doc = *doc_;
    if (!doc.isOpen()) return;
    const Unopened was{doc.path(), doc.displayName()};
    doc.OnRevert();
    // A file that no longer opens is the one Restore Backup then offers.
    noteOpen(was.path, was.name);
}

} // namespace wh
