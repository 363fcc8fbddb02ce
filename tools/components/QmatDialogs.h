#pragma once
// Picking a configuration or template file of a component in a file dialog.
//
// The dialogs are Qt's (QFileDialog, which needs a running QApplication);
// SetFileDialogRunner replaces them, so that tests and other front ends answer
// without a window. This header needs no Qt.
#include <functional>
#include <optional>
#include <string>

namespace Kelrune {
inline namespace QmatBaseComp {
class TQmatComponent;
}

inline namespace QmatDialogs {

enum class TFileDialogKind { Open, Save };

// What the user chose: the file and the 1-based index of the selected filter.
struct TFileDialogChoice {
    std::string FileName;
    int FilterIndex = 1;
};

// Shows a file dialog of Kind with Filter (the framework's form: pairs of a
// caption and its patterns, all separated by '|'); nothing when cancelled.
using TFileDialogRunner =
    std::function<std::optional<TFileDialogChoice>(TFileDialogKind Kind, const std::string& Filter)>;

// Installs Runner and returns the one it replaces; an empty runner brings
// back the Qt dialogs.
TFileDialogRunner SetFileDialogRunner(TFileDialogRunner Runner);

// "Config files (*.cfg)|*.cfg|All files (*.*)|*.*"
extern const char* const ConfigFileFilter;

// An open dialog: False when cancelled; a file that does not exist raises
// "File not found!"; else Component->LoadFromFile and True.
bool LoadConfiguration(TQmatComponent* Component);
// A save dialog: False when cancelled; with the first filter selected the
// file's extension becomes ".cfg"; then Component->SaveToFile and True.
bool SaveConfiguration(TQmatComponent* Component);
// The same with the component's BlockAssign set for the duration.
bool LoadTemplate(TQmatComponent* Component);
bool SaveTemplate(TQmatComponent* Component);

} // namespace QmatDialogs

namespace Detail {
// The framework's filter as Qt name filters ("Config files (*.cfg)", ...).
std::string QtNameFilters(const std::string& Filter);
// FileName with its extension replaced by Extension (added when it has none;
// a dot in a folder name is no extension).
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension);
} // namespace Detail
} // namespace Kelrune
