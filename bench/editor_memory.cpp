// Peak memory of the editor while it edits a file: the real main window and
// form, the file opened through the document (its picker stands aside), every
// member selected in turn and the file saved. Prints the process's peak.
#include "app/CMainFrame.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "platform/QtMessages.h"
#include "support/Fakes.h"
#include "ui/CWHEditView.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
} // namespace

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
        const long shown = peakKiB();
        if (!doc.openSavedGame(argv[1], "max")) std::abort();
        for (int i = 0; i < doc.characterCount(); ++i) view->selectMember(i);
        if (!doc.OnSave()) std::abort();
        std::printf("peak-kib %ld %ld\n", shown, peakKiB());
        app.quit();
    });
    return app.exec();
}
