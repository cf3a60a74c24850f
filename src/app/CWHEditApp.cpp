#include "app/CWHEditApp.h"

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/ProgramIcon.h"
#include "files/OpenedFile.h"
#include "ui/pickers/FileDialogs.h"
#include "settings/Settings.h"
#include "ui/widgets/ChordTextFilter.h"
#include "ui/widgets/QtMessages.h"
#include "ui/CRestoreBackupDlg.h"
#include "ui/CWHEditView.h"

#include <QAction>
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
    frame_ = std::make_unique<CMainFrame>();
    view_ = new CWHEditView(*doc_, frame_.get());
    frame_->setCentralWidget(view_);
    doc_->setHost(view_);

    // A repair of the open file: its unsaved changes first, and afterwards
    // the repaired file in place of the image the document holds.
    RepairHooks repairHooks;
    repairHooks.before = [this](const std::string& path) {
        return !doc_->isOpen() || !sameFile(path, doc_->path) || doc_->SaveModified();
    };
    repairHooks.after = [this](const std::string& path, bool repaired) {
        if (repaired && doc_->isOpen() && sameFile(path, doc_->path)) doc_->reload();
    };
    view_->setSavedGamePicker([this, repairHooks](std::string& path, std::string& name) {
        return runOpenSavedGameDialog(frame_.get(), files_, gamePathForPicker(), path, name, repairHooks);
    });
    view_->setExportedCharacterPicker([this](std::string& path, std::string& name) {
        return runOpenExportedCharDialog(frame_.get(), files_, gamePathForPicker(), path, name);
    });
    view_->setFirstPaintHook([this] {
        if (firstPaint_) firstPaint_();
        // Decoding the icon's sizes would hold back the first frame; every
        // window takes it from the application, so it is set once, just after.
        QTimer::singleShot(0, this, [] { setWindowIcon(programIcon()); });
    });

    // Commands go to whoever answers them: the document, the view or here.
    CWHEditDoc* doc = doc_.get();
    connect(frame_->openSavedGameAction(), &QAction::triggered, this, [doc] { doc->OnOpenSavedGame(); });
    connect(frame_->openExportedAction(), &QAction::triggered, this,
            [doc] { doc->OnOpenExportedCharacter(); });
    connect(frame_->saveAction(), &QAction::triggered, this, [doc] { doc->OnSave(); });
    connect(frame_->restoreBackupAction(), &QAction::triggered, this, &CWHEditApp::onRestoreBackup);
    connect(frame_->exitAction(), &QAction::triggered, this, &CWHEditApp::onAppExit);
    frame_->setCloseCheck([doc] { return doc->SaveModified(); });
    connect(frame_->gameLocationAction(), &QAction::triggered, this, &CWHEditApp::onGameLocation);
    connect(frame_->aboutAction(), &QAction::triggered, this, &CWHEditApp::onAppAbout);
    connect(frame_->readMeAction(), &QAction::triggered, view_, &CWHEditView::onViewReadMe);

    frame_->show();
    frame_->activateWindow();
    // From the event loop, so a warning about the file comes over the shown window.
    if (!startupFile_.empty()) QTimer::singleShot(0, this, [this] { openFile(startupFile_); });
    return true;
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
    const bool exported = isExportedCharacterFile(path);
    const std::string name = pickerNameOf(files_, path, exported);
    if (exported)
        doc_->openExportedCharacter(path, name);
    else
        doc_->openSavedGame(path, name);
}

void CWHEditApp::onAppAbout() {
    CAboutDlg about(frame_.get());
    about.exec();
}

void CWHEditApp::onGameLocation() {
    // A path the user set, even an empty one, is not replaced by a search.
    if (runGameLocationDialog(frame_.get(), gamePath)) searchLaunchers_ = false;
}

const std::string& CWHEditApp::gamePathForPicker() {
    if (searchLaunchers_ && gamePath.empty()) gamePath = findGamePathInLaunchers();
    searchLaunchers_ = false;
    return gamePath;
}

void CWHEditApp::onAppExit() {
    if (frame_) frame_->close();
}

void CWHEditApp::onRestoreBackup() {
    CWHEditDoc& doc = *doc_;
    if (!doc.isOpen()) {
        messages_->inform(
            "Open a saved game or an exported character first; Restore Backup lists its backups.");
        return;
    }
    const std::vector<BackupEntry> entries = backups_->list(doc.path);
    if (entries.empty()) {
        messages_->inform("There is no backup of " + doc.displayName() +
                          " yet. One is kept each time the editor first saves over it.");
        return;
    }
    const int chosen = runRestoreBackupDialog(frame_.get(), doc.displayName(), entries);
    if (chosen < 0 || !doc.SaveModified()) return;
    std::string why;
    if (!backups_->restore(files_, doc.path, entries[size_t(chosen)].path, why)) {
        messages_->warn(why);
        return;
    }
    doc.reload();
}

} // namespace wh
