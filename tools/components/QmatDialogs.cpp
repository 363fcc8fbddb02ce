/*
 * Turns the framework's '|'-separated filter into Qt name filters, shows a file dialog with the
 * config filter and hands the chosen file to a component's LoadFromFile or SaveToFile. RunDialog
 * uses the runner kept in one function-local static when it is set, and Qt's dialog when it is
 * empty. SetFileDialogRunner swaps that runner. Load and Save return False on cancel. The template
 * variants check the component, then run Load or Save inside a scope object built from it.
 */
#include "kelrune/tools/components/QmatDialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tools/components/QmatBaseComp.h"
#include "kelrune/tools/components/detail/BlockAssignScope.h"

namespace Kelrune {

namespace Detail {

// Parts are taken in caption/pattern pairs, and an odd trailing part is dropped. Example: "Config
// files (*.cfg)|*.cfg|All files (*.*)|*.*" gives "Config files (*.cfg);;All files (*)". An empty
// Filter gives "".
std::string QtNameFilters(const std::string& Filter) {
    std::vector<std::string> Parts;
    for (std::size_t Start = 0;;) {
        const std::size_t Bar = Filter.find('|', Start);
        // With Bar at npos the length wraps to a huge value, so substr takes the rest of the
        // string; an empty Filter still yields one empty part.
        Parts.push_back(Filter.substr(Start, Bar - Start));
        if (Bar == std::string::npos)
            break;
        Start = Bar + 1;
    }
    std::string Result;
    for (std::size_t i = 0; i + 1 < Parts.size(); i += 2) {
        // Qt takes the patterns from the caption's last parentheses, so the
        // caption's own pattern text gives way to the real patterns; "*.*"
        // (every file to the framework) is "*" to Qt.
        std::string Caption = Parts[i].substr(0, Parts[i].rfind(" ("));
        // A caption without " (" stays whole, because rfind's npos makes substr take all of it.
        std::string Patterns = Parts[i + 1];
        // The framework separates patterns with ';' and Qt with spaces: "*.txt;*.log" becomes
        // "*.txt *.log".
        std::replace(Patterns.begin(), Patterns.end(), ';', ' ');
        if (Patterns == "*.*")
            Patterns = "*";
        if (!Result.empty())
            Result += ";;";
        Result += Caption + " (" + Patterns + ")";
    }
    return Result;
}

// Only the part after the last '/' can hold the extension: "dir.v2/data" becomes
// "dir.v2/data.cfg", "a/b.txt" becomes "a/b.cfg", and "x." becomes "x.cfg".
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension) {
    const std::size_t NameStart = FileName.rfind('/') == std::string::npos ? 0 : FileName.rfind('/') + 1;
    const std::size_t Dot = FileName.rfind('.');
    const std::size_t Stem = Dot != std::string::npos && Dot >= NameStart ? Dot : FileName.size();
    return FileName.substr(0, Stem) + Extension;
}

} // namespace Detail

inline namespace QmatDialogs {

const char* const ConfigFileFilter = "Config files (*.cfg)|*.cfg|All files (*.*)|*.*";

namespace {

// The runner is built on first use and shared by every call; it starts empty, so RunDialog uses
// the Qt dialog until one is installed.
TFileDialogRunner& InstalledRunner() {
    static TFileDialogRunner Runner;
    return Runner;
}

// Raises unless the application object is a QApplication, since a QCoreApplication cannot show
// widgets; the dialog has no parent window.
std::optional<TFileDialogChoice> RunQtDialog(TFileDialogKind Kind, const std::string& Filter) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        ERaise("File dialogs need a running QApplication");
    QFileDialog Dialog(nullptr);
    Dialog.setAcceptMode(Kind == TFileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A name typed into the open dialog need not exist: the caller says so.
    Dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList Filters = QString::fromStdString(Detail::QtNameFilters(Filter)).split(";;");
    Dialog.setNameFilters(Filters);
    // Cancelling and accepting with no file selected both count as cancel.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 for an unknown filter; adding 1 makes that 0, and max lifts it to 1, so
    // FilterIndex is always at least 1.
    const int Index = static_cast<int>(Filters.indexOf(Dialog.selectedNameFilter())) + 1;
    return TFileDialogChoice{Dialog.selectedFiles().first().toStdString(), std::max(Index, 1)};
}

std::optional<TFileDialogChoice> RunDialog(TFileDialogKind Kind) {
    const TFileDialogRunner& Runner = InstalledRunner();
    // An empty std::function tests false, so an empty runner falls back to Qt; both load and save
    // pass ConfigFileFilter.
    return Runner ? Runner(Kind, ConfigFileFilter) : RunQtDialog(Kind, ConfigFileFilter);
}

void RequireComponent(const TQmatComponent* Component) {
    if (!Component)
        ERaise("Component = nil");
}

} // namespace

TFileDialogRunner SetFileDialogRunner(TFileDialogRunner Runner) {
    // std::exchange stores the new runner and returns the old one, which the caller can install
    // again to restore it.
    return std::exchange(InstalledRunner(), std::move(Runner));
}

bool LoadConfiguration(TQmatComponent* Component) {
    RequireComponent(Component);
    const auto Choice = RunDialog(TFileDialogKind::Open);
    if (!Choice)
        return false;
    // The Qt dialog runs in AnyFile mode and a custom runner may return any name, so existence is
    // checked here.
    if (!FileExists(Choice->FileName))
        ERaise("File not found!");
    Component->LoadFromFile(Choice->FileName);
    return true;
}

bool SaveConfiguration(TQmatComponent* Component) {
    RequireComponent(Component);
    const auto Choice = RunDialog(TFileDialogKind::Save);
    if (!Choice)
        return false;
    // Filter 1 of ConfigFileFilter is "Config files": "run.txt" is saved as "run.cfg". With "All
    // files" the name is kept as chosen.
    Component->SaveToFile(Choice->FilterIndex == 1 ? Detail::ChangeFileExt(Choice->FileName, ".cfg")
                                                   : Choice->FileName);
    return true;
}

bool LoadTemplate(TQmatComponent* Component) {
    RequireComponent(Component);
    // Scope lives until the function returns or raises, so LoadConfiguration runs entirely inside
    // it; the nil check comes before it is built.
    const Detail::TBlockAssignScope Scope(Component);
    return LoadConfiguration(Component);
}

bool SaveTemplate(TQmatComponent* Component) {
    RequireComponent(Component);
    const Detail::TBlockAssignScope Scope(Component);
    return SaveConfiguration(Component);
}

} // namespace QmatDialogs
} // namespace Kelrune
