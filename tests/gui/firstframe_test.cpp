// SPDX-License-Identifier: GPL-3.0-or-later
// What the first frame does not show waits until after it: no image plugin
// is loaded before the form is first painted, and the pictures put off are
// the style's own once drawn.

#include "app/CWHEditApp.h"
#include "app/DeferredIcons.h"
#include "support/GuiHarness.h"

#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

#include <memory>
#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#include <vector>
#else
#include <link.h>
#endif

using namespace wh;
using namespace wh::test;

namespace {

bool painted = false;
bool pluginBeforePaint = false;

// Whether the process has mapped a library from an image-format plugin folder.
bool imagePluginLoaded() {
#ifdef _WIN32
    // The process's modules, by their file names.
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    if (!EnumProcessModules(GetCurrentProcess(), modules.data(), DWORD(modules.size() * sizeof(HMODULE)),
                            &bytes))
        return true; // unknown: the test fails rather than passes
    for (size_t i = 0; i < bytes / sizeof(HMODULE) && i < modules.size(); ++i) {
        wchar_t name[MAX_PATH * 2];
        const DWORD n = GetModuleFileNameW(modules[i], name, DWORD(std::size(name)));
        if (QString::fromWCharArray(name, int(n))
                .contains(QLatin1String("\\imageformats\\"), Qt::CaseInsensitive))
            return true;
    }
    return false;
#else
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).contains("/imageformats/"))
                *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
#endif
}

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void noImagePluginIsLoadedBeforeTheFirstPaint() {
        QTRY_VERIFY(painted);
        QVERIFY(!pluginBeforePaint);
        // The program's icon follows the frame.
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
    }

    void aPutOffIconDrawsAsTheStylesOwn() {
        const auto* drawn = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(drawn);
        const QString name = drawn->baseStyle()->name();
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
        QVERIFY(plain);
        DeferredIconStyle deferred(name);
        for (QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_DialogOkButton}) {
            const QIcon put = deferred.standardIcon(which);
            const QIcon own = plain->standardIcon(which);
            QCOMPARE(put.isNull(), own.isNull());
            QCOMPARE(put.availableSizes(), own.availableSizes());
            for (int size : {8, 16, 32})
                QCOMPARE(put.pixmap(size, size).toImage(), own.pixmap(size, size).toImage());
        }
    }
};

int main(int argc, char** argv) {
    isolateSettings();
    CWHEditApp application(argc, argv);
    application.setFirstPaintHook([] {
        painted = true;
        pluginBeforePaint = imagePluginLoaded();
    });
    if (!application.initInstance()) return 1;
    FirstFrameTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "firstframe_test.moc"
