#pragma once
// The grid editor's dialogs: the installed prompts (SetEditPrompts), else Qt's.
#include <optional>
#include <string>

#include "kelrune/tools/components/QmatEdit.h"

class QWidget;

namespace Kelrune::Detail {

std::optional<TFileDialogChoice> EditFileDialog(QWidget* Parent, const TEditFileRequest& Request);
std::string EditInputBox(QWidget* Parent, const std::string& Caption, const std::string& Prompt,
                         const std::string& Default);
void EditShowMessage(QWidget* Parent, const std::string& Message);

} // namespace Kelrune::Detail
