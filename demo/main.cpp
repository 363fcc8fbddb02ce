// KelruneDemo: the library's features, one page each, in one window.
#include <exception>

#include <QApplication>
#include <QMessageBox>

#include "demo/MainForm.h"
#include "demo/PageRegistry.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    Kelrune::Demo::RegisterDemoPages();
    QApplication::setApplicationName("Kelrune C++ Builder demo");
    try {
        Kelrune::Demo::TfrmMain frmMain;
        frmMain.showMaximized();
        return App.exec();
    } catch (const std::exception& Error) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(Error.what()));
    }
    return 0;
}
