// Peak memory of the editor while it edits a file: the real main window and
// form, the file opened through the document (its picker stands aside), every
// member selected in turn and the file saved. Prints the process's peak.
#include "app/CMainFrame.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "ui/widgets/QtMessages.h"
#include "support/Fakes.h"
#include "ui/CWHEditView.h"

#include "PeakMemory.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    wh::test::RecordingMessages quiet;
    wh::setAppMessages(&quiet);
    wh::DiskFileStore store;
    wh::CWHEditDoc doc(store, quiet);
    wh::CMainFrame frame;
    auto* view = new wh::CWHEditView(doc, &frame);
    frame.setCentralWidget(view);
    doc.setHost(view);
    frame.show();
    QTimer::singleShot(0, [&] {
        const long shown = wh::bench::peakKiB();
        if (!doc.openSavedGame(argv[1], "max")) std::abort();
        for (int i = 0; i < doc.characterCount(); ++i)
            view->selectMember(i);
        if (!doc.OnSave()) std::abort();
        std::printf("peak-kib %ld %ld\n", shown, wh::bench::peakKiB());
        app.quit();
    });
    return app.exec();
}
