// KelruneDemo: the library's features, one page each, in one window.
//
// Without a display (no DISPLAY, no WAYLAND_DISPLAY and no QT_QPA_PLATFORM)
// it runs offscreen, walks every page once, saves one picture per page and
// exits 0 only when every page ran. "--walk [folder]" does the same with a
// display; the pictures go to ./demo-screenshots unless a folder is given.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include "kelrune/demo/MainForm.h"
#include "kelrune/demo/PageRegistry.h"
#include "kelrune/demo/PageWalk.h"

using namespace Kelrune::Demo;

namespace {

constexpr const char* DefaultPictureFolder = "demo-screenshots";

// A display to show the window on, or a platform the user chose.
bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A platform that shows nothing: the window would wait for a user who
// cannot see it, so the program walks instead.
bool PlatformShowsNothing() {
    const QString Platform = QGuiApplication::platformName();
    return Platform == "offscreen" || Platform == "minimal";
}

struct TOptions {
    bool Walk = false;
    std::string Folder = DefaultPictureFolder;
};

// The program's own arguments (Qt has taken its own); nothing when they
// make no sense.
std::optional<TOptions> ParseOptions(int argc, char** argv) {
    TOptions Options;
    for (int i = 1; i < argc; ++i) {
        const std::string Argument = argv[i];
        if (Argument != "--walk")
            return std::nullopt;
        Options.Walk = true;
        if (i + 1 < argc && argv[i + 1][0] != '-')
            Options.Folder = argv[++i];
    }
    return Options;
}

int WalkEveryPage(const std::string& Folder) {
    // Showing the window already draws the platform's size-hint notice.
    const TWalkMessageFilter Quiet;
    TfrmMain frmMain;
    frmMain.resize(1280, 860);
    frmMain.show();
    int Pages = 0, Failed = 0;
    const bool Ok = WalkPages(frmMain, Folder, [&](const TPageWalkResult& Result) {
        ++Pages;
        Failed += Result.Ok ? 0 : 1;
        std::printf("%s\n", WalkResultLine(Result).c_str());
        std::fflush(stdout);
    });
    std::printf("%d pages walked, %d failed; pictures in %s\n", Pages, Failed,
                qPrintable(QDir(QString::fromStdString(Folder)).absolutePath()));
    return Ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const std::optional<TOptions> Options = ParseOptions(argc, argv);
    if (!Options) {
        std::fprintf(stderr, "usage: %s [--walk [folder]]\n", argv[0]);
        return 2;
    }
    RegisterDemoPages();
    QApplication::setApplicationName("Kelrune C++ Builder demo");
    const bool Walk = Options->Walk || PlatformShowsNothing();
    try {
        if (Walk)
            return WalkEveryPage(Options->Folder);
        TfrmMain frmMain;
        frmMain.showMaximized();
        return App.exec();
    } catch (const std::exception& Error) {
        if (Walk)
            std::fprintf(stderr, "%s\n", Error.what());
        else
            QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(Error.what()));
    }
    return 1;
}
