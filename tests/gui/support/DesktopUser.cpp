// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopUser.h"

#include "GuiHarness.h"
#include "app/CMainFrame.h"
#include "sample/SampleFolder.h"
#include "ui/pickers/COpenExportedCharDlg.h"
#include "ui/pickers/COpenSavedGameDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

namespace wh::test {

void useSampleFolder(const QString& dir) {
    for (const sample::SampleFile& f : sample::sampleGameFolder()) {
        const QString path = dir + QLatin1Char('/') + QString::fromStdString(f.path);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        out.write(reinterpret_cast<const char*>(f.bytes.data()), qint64(f.bytes.size()));
    }
    CWHEditApp::instance()->gamePath = (dir + QLatin1Char('/')).toStdString();
}

namespace {

// A window manager gives the main window its focus back once a dialog is
// gone; the offscreen platform has none, so do what it would.
void refocusMainWindow() {
    if (QApplication::activeWindow() || QApplication::activeModalWidget()) return;
    QWidget* frame = CWHEditApp::instance()->mainFrame();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame)) qWarning("the main window did not become active");
}

} // namespace

QWidget* keyTarget() {
    refocusMainWindow();
    if (QWidget* w = QApplication::focusWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return CWHEditApp::instance()->mainFrame();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(keyTarget(), key, mods);
}

void pressAlt(char letter) {
    QTest::keyClick(keyTarget(), letter, Qt::AltModifier);
}

void typeText(const QString& text) {
    QTest::keyClicks(keyTarget(), text);
}

namespace {

class KeyClaimer : public QObject {
public:
    KeyClaimer(QWidget* w, const QKeySequence& key) : QObject(w), key_(key) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (QKeySequence(k->keyCombination()) == key_) k->accept();
        return false;
    }

private:
    QKeySequence key_;
};

} // namespace

std::unique_ptr<QObject> claimKeyLikeAField(QWidget* w, const QKeySequence& key) {
    auto claimer = std::make_unique<KeyClaimer>(w, key);
    w->installEventFilter(claimer.get());
    return claimer;
}

namespace {

// Schedules drive for the next picker of type D and presses key to bring it up.
template <class D> bool pickWith(Qt::Key key, std::function<bool(D&)> drive) {
    auto chosen = std::make_shared<bool>(false);
    onNextModal([=](QWidget* modal) {
        auto* dlg = qobject_cast<D*>(modal);
        if (dlg && drive(*dlg)) {
            *chosen = true;
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }
        if (modal->isVisible()) modal->close();
    });
    pressKey(key, Qt::ControlModifier);
    refocusMainWindow();
    return modalHandled() && *chosen;
}

void clickAt(QAbstractItemView* view, const QRect& row) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
}

} // namespace

bool openSampleSave(const QString& saveName, bool multiplayer) {
    return pickWith<COpenSavedGameDlg>(Qt::Key_O, [=](COpenSavedGameDlg& dlg) {
        if (multiplayer) QTest::mouseClick(dlg.multiplayerButton(), Qt::LeftButton);
        const QList<QListWidgetItem*> rows = dlg.list()->findItems(saveName, Qt::MatchExactly);
        if (rows.isEmpty()) return false;
        dlg.list()->scrollToItem(rows.front());
        clickAt(dlg.list(), dlg.list()->visualItemRect(rows.front()));
        return true;
    });
}

bool openSampleCharacter(const QString& fileName) {
    return pickWith<COpenExportedCharDlg>(Qt::Key_E, [=](COpenExportedCharDlg& dlg) {
        const QList<QTreeWidgetItem*> rows = dlg.list()->findItems(fileName, Qt::MatchFixedString, 0);
        if (rows.isEmpty()) return false;
        clickRow(dlg.list(), rows.front());
        return true;
    });
}

namespace {

// Whether the program set a display name. Unset, Qt reports the application
// name in its place, so renaming the application for a moment tells.
bool displayNameSet() {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name + QStringLiteral("-probe"));
    const bool set = QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name);
    return set;
}

} // namespace

QString shownTitle(const QWidget* window) {
    // The window's native title has the [*] marker already resolved.
    QString title = window->windowHandle() ? window->windowHandle()->title() : window->windowTitle();
    // What the X11 platform adds, as it adds it: " — " and the display name,
    // unless the title already ends with it.
    if (displayNameSet()) {
        const QString name = QGuiApplication::applicationDisplayName();
        if (!title.endsWith(name))
            title += (title.isEmpty() ? QString() : QString::fromUtf8(" \u2014 ")) + name;
    }
    return title;
}

namespace {
bool boxHandled = true;
QPointer<QTimer> pendingBox;
} // namespace

void cancelPendingMessageBox() {
    if (pendingBox) {
        pendingBox->stop();
        pendingBox->deleteLater();
    }
    pendingBox = nullptr;
}

void onNextMessageBox(std::function<void(QMessageBox*)> fn) {
    cancelPendingMessageBox();
    boxHandled = false;
    auto* timer = new QTimer;
    pendingBox = timer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, fn] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if ((!box || !box->isVisible()) && ++*tries < 300) return;
        timer->stop();
        timer->deleteLater();
        if (!box) return;
        boxHandled = true;
        fn(box);
    });
    timer->start(10);
}

bool messageBoxHandled() {
    return boxHandled;
}

} // namespace wh::test
