// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"

#include <QApplication>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wh {

// Added to the message of an open that fails when the editor kept copies of that file.
inline constexpr const char* kRestoreBackupNote =
    "The editor kept copies of this file before earlier saves: File > Restore Backup can put one back.";

class CMainFrame;
class CWHEditView;

// The application: finds the game folder, makes the one document, the main
// window and its form, answers About, Game Location and Exit, and keeps the
// game folder for the next run.
class CWHEditApp : public QApplication {
    Q_OBJECT
public:
    // Qt takes its own options out of argc and argv; the editor's are read
    // by main (EditorArguments).
    CWHEditApp(int& argc, char** argv);
    ~CWHEditApp() override;

    static CWHEditApp* instance() { return static_cast<CWHEditApp*>(QCoreApplication::instance()); }

    // Start-up after the settings keys are set: the game path, the document,
    // the window and the form, shown. False ends the program.
    bool initInstance();
    // The framework's end: the document closed, the window gone, the game path written.
    int exitInstance(int code);
    // initInstance, the message loop, exitInstance.
    int run();

    // A file to open once the window is up (the editor's FILE argument).
    void setStartupFile(std::string path) { startupFile_ = std::move(path); }
    // Opens a file named by its path as the open commands open a picked one:
    // ".chr" as an exported character, anything else as a saved game.
    void openFile(const std::string& path);

    // Called once when the form has first been painted.
    void setFirstPaintHook(std::function<void()> hook) { firstPaint_ = std::move(hook); }

    void onAppAbout();
    void onGameLocation();
    void onAppExit();
    void onRestoreBackup();
    void onSaveAsNewGame();
    void onExportCharacter();
    void onImportCharacter();
    void onRevert();

    CWHEditDoc* document() const { return doc_.get(); }
    CMainFrame* mainFrame() const { return frame_.get(); }
    CWHEditView* view() const { return view_; }
    DiskFileStore& fileStore() { return files_; }
    Backups* backups() const { return backups_.get(); }

    // The game's installation folder, as typed by the user or found at start-up.
    std::string gamePath;

private:
    // The game path for a picker: when start-up found none and the user has
    // set none, the launchers' prefixes are searched the first time.
    const std::string& gamePathForPicker();
    // The game the launchers' prefixes hold, searched for once.
    const std::string& launcherGame();
    // The FILE argument, once the window is on screen.
    void openStartupFile();
    // Opens path under name; when that fails, Restore Backup offers its copies.
    void open(const std::string& path, const std::string& name);
    void noteOpen(const std::string& path, const std::string& name);
    // The file whose backups to list when nothing is open and no open failed.
    bool chooseBackedUpFile(std::string& path, std::string& name);
    // The names of the saves in the folder that holds gameFile's save.
    QStringList saveNamesBeside(const std::string& gameFile);

    // The file an open last failed on, while nothing is open.
    struct Unopened {
        std::string path, name;
    };
    Unopened unopened_;
    Unopened picked_; // what the last picker chose

    DiskFileStore files_;
    std::unique_ptr<Backups> backups_;
    std::unique_ptr<Messages> messages_;
    std::unique_ptr<CWHEditDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    CWHEditView* view_ = nullptr; // owned by the frame
    std::function<void()> firstPaint_;
    std::string startupFile_;
    bool startupOpened_ = false;
    bool exited_ = false;
    bool searchLaunchers_ = false;
    const char* pickerTitle_ = nullptr; // the character picker's, when not its own
    std::optional<std::string> launcherGame_;
};

} // namespace wh
