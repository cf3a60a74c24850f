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

#include <link.h>
#include <memory>

using namespace wh;
using namespace wh::test;

namespace {

bool painted = false;
bool pluginBeforePaint = false;

// Whether the process has mapped a library from an image-format plugin folder.
bool imagePluginLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).contains("/imageformats/"))
                *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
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
