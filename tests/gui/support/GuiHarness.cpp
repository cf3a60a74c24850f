// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiHarness.h"

#include "app/CMainFrame.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace wh::test {

namespace {
bool handled = true;
QPointer<QTimer> pending;

// On Windows the settings live in the registry: each suite gets a key of
// its own as its HKEY_CURRENT_USER, so suites run side by side see none of
// each other's, nor the user's; it goes when the suite ends.
void ownRegistry() {
#ifdef _WIN32
    static bool done = false;
    if (done) return;
    done = true;
    static const std::wstring own = L"Software\\Saveforge suites\\" + std::to_wstring(GetCurrentProcessId());
    RegDeleteTreeW(HKEY_CURRENT_USER, own.c_str());
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, own.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS)
        qFatal("the suite's own registry key could not stand in for the user's");
    RegCloseKey(key);
    std::atexit([] {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, own.c_str());
    });
#endif
}

} // namespace

CWHEditApp& app() {
    return *CWHEditApp::instance();
}
CMainFrame* frame() {
    return app().mainFrame();
}
CWHEditView* view() {
    return app().view();
}
CWHEditDoc& doc() {
    return *app().document();
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillon"),
                     QStringLiteral("Saveforge"));
}

bool activateFrame() {
    frame()->activateWindow();
    return QTest::qWaitForWindowActive(frame());
}

void AppSuite::init() {
    messages.clear();
    setAppMessages(&messages);
}
void AppSuite::cleanup() {
    setAppMessages(nullptr);
}

void isolateSettings() {
    static QTemporaryDir config, data;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The backups the editor keeps of every file it saves.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("LOCALAPPDATA", data.path().toUtf8()); // on Windows
    // Nor the Wine prefixes of whoever runs the tests.
    static QTemporaryDir emptyPrefix;
    qputenv("WINEPREFIX", emptyPrefix.path().toLocal8Bit());
    ownRegistry();
}

void useHome(const std::string& home) {
    qputenv("HOME", QByteArray::fromStdString(home));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home + "/.config"));
    qunsetenv("WINEPREFIX");
    ownRegistry();
}

void onNextModal(std::function<void(QWidget*)> fn) {
    cancelPendingModal();
    handled = false;
    auto* timer = new QTimer;
    pending = timer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, fn] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && ++*tries < 300) return;
        timer->stop();
        timer->deleteLater();
        if (!dialog) return;
        handled = true;
        fn(dialog);
    });
    timer->start(10);
}

bool modalHandled() {
    return handled;
}

void cancelPendingModal() {
    if (pending) {
        pending->stop();
        pending->deleteLater();
    }
    pending = nullptr;
}

std::string writeFile(const QString& folder, const QString& name, const std::vector<uint8_t>& bytes) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path.toStdString();
}

std::vector<uint8_t> readFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::vector<uint8_t>(b.begin(), b.end());
}

void clickRow(QTreeWidget* list, QTreeWidgetItem* row, Qt::KeyboardModifiers mods) {
    list->scrollToItem(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualItemRect(row).center());
}

void doubleClickRow(QTreeWidget* list, QTreeWidgetItem* row) {
    list->scrollToItem(row);
    const QPoint at = list->visualItemRect(row).center();
    // As the mouse does it: a click, then the second press as a double-click, then its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace wh::test
