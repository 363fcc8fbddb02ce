#include "kelrune/demo/PageWalk.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "kelrune/demo/MainForm.h"
#include "kelrune/demo/PageRegistry.h"

namespace Kelrune::Demo {

namespace {

// Closes every modal window that opens while it lives, at the first turn of
// the event loop that window runs. A page's guarded work reports an
// exception in an error message box, so that box's text is kept as the
// page's failure rather than closed unseen.
class TModalCloser {
public:
    TModalCloser() {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { CloseActive(); });
        FTimer.start();
    }
    // The first error shown since the last call; '' when none.
    std::string TakeError() { return std::exchange(FError, std::string()); }

private:
    void CloseActive() {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        const auto* Box = qobject_cast<QMessageBox*>(Modal);
        if (Box && Box->icon() == QMessageBox::Critical && FError.empty())
            FError = Box->text().toStdString();
        if (auto* Dialog = qobject_cast<QDialog*>(Modal))
            Dialog->reject();
        else
            Modal->close();
        // A window that refuses to close (a grid editor whose cells do not
        // read back) would stop the walk: hiding it ends its event loop.
        if (Modal->isVisible())
            Modal->hide();
    }

    QTimer FTimer;
    std::string FError;
};

// Runs the registered walk of the page just created for ClassName; '' when
// it ran, else why not.
std::string RunPageWalk(TfrmMain& Main, const std::string& ClassName) {
    QWidget* Page = Main.CurrentPage();
    if (!Page || Page->objectName().toStdString() != ClassName)
        return "the page could not be created";
    try {
        if (const TPageWalk& Walk = FindPageClass(ClassName).Walk)
            Walk(Page);
    } catch (const std::exception& Error) {
        return Error.what();
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

TPageWalkResult WalkOnePage(TfrmMain& Main, const std::string& ClassName, const QDir& Folder,
                            TModalCloser& Closer) {
    TPageWalkResult Result;
    Result.ClassName = ClassName;
    Result.Error = RunPageWalk(Main, ClassName);
    QApplication::processEvents();
    if (const std::string Shown = Closer.TakeError(); !Shown.empty())
        Result.Error = Result.Error.empty() ? Shown : Result.Error + " (" + Shown + ")";
    const QString Picture = Folder.filePath(QString::fromStdString(PagePictureName(ClassName)));
    if (Main.grab().save(Picture))
        Result.Picture = Picture.toStdString();
    else if (Result.Error.empty())
        Result.Error = "cannot write " + Picture.toStdString();
    Result.Ok = Result.Error.empty();
    return Result;
}

QtMessageHandler HandlerBeforeFilter = nullptr;

void DropSizeHintNotice(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Type == QtWarningMsg && Message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (HandlerBeforeFilter)
        HandlerBeforeFilter(Type, Context, Message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Message)));
}

// Filters nest (the program holds one around its window's show, the walk
// another): only the outermost installs the handler and puts the old one back.
int FilterDepth = 0;

} // namespace

TWalkMessageFilter::TWalkMessageFilter() {
    if (FilterDepth++ == 0)
        HandlerBeforeFilter = qInstallMessageHandler(DropSizeHintNotice);
}

TWalkMessageFilter::~TWalkMessageFilter() {
    if (--FilterDepth == 0)
        qInstallMessageHandler(HandlerBeforeFilter);
}

std::string WalkResultLine(const TPageWalkResult& Result) {
    std::string Class = Result.ClassName;
    Class.resize(std::max<std::size_t>(Class.size(), 24), ' ');
    return (Result.Ok ? "ok      " : "FAILED  ") + Class + " " + (Result.Ok ? Result.Picture : Result.Error);
}

std::string PagePictureName(const std::string& ClassName) { return "demo_" + ClassName + ".png"; }

bool WalkPages(TfrmMain& Main, const std::string& Folder, const TPageWalkReport& Report) {
    const QDir Pictures(QDir(QString::fromStdString(Folder)).absolutePath());
    QDir().mkpath(Pictures.path());
    const TWalkMessageFilter Quiet;
    TModalCloser Closer;
    std::set<std::string> Walked;
    bool AllOk = true;
    for (int i = 0; i < Main.NodeCount(); ++i) {
        const std::string ClassName = Main.NodeClassName(i);
        // Selecting creates the node's page; a class met before is not
        // walked again, and what its second creation showed is dropped.
        Closer.TakeError();
        Main.SelectNode(i);
        QApplication::processEvents();
        if (ClassName.empty() || !Walked.insert(ClassName).second)
            continue;
        const TPageWalkResult Result = WalkOnePage(Main, ClassName, Pictures, Closer);
        AllOk = AllOk && Result.Ok;
        if (Report)
            Report(Result);
    }
    return AllOk && !Walked.empty();
}

} // namespace Kelrune::Demo
