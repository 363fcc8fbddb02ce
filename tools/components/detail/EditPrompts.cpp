/*
 * Lets the grid editor's file dialog, input box and message box be answered by routines installed
 * with SetEditPrompts. When a routine is empty, Qt's own dialog is shown instead. One process-wide
 * set of prompts serves every editor.
 */
#include "kelrune/tools/components/detail/EditPrompts.h"

#include <algorithm>
#include <utility>

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

namespace Kelrune {

namespace {

// A function-local static: it is made on first use, and the process has only one.
TEditPrompts& Installed() {
    static TEditPrompts Prompts;
    return Prompts;
}

} // namespace

inline namespace KelruneEdit {

// Returns the set it replaced, so the caller can install it again later.
TEditPrompts SetEditPrompts(TEditPrompts Prompts) { return std::exchange(Installed(), std::move(Prompts)); }

} // namespace KelruneEdit

namespace Detail {

std::optional<TFileDialogChoice> EditFileDialog(QWidget* Parent, const TEditFileRequest& Request) {
    if (Installed().FileDialog)
        return Installed().FileDialog(Request);
    QFileDialog Dialog(Parent);
    const bool Open = Request.Kind == TFileDialogKind::Open;
    Dialog.setAcceptMode(Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    Dialog.setFileMode(Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The filter is turned into Qt's ";;"-separated form and split into one entry per filter.
    const QStringList Filters = QString::fromStdString(QtNameFilters(Request.Filter)).split(";;");
    Dialog.setNameFilters(Filters);
    // FilterIndex counts from 1. A value out of range leaves Qt's default filter selected.
    if (Request.FilterIndex >= 1 && Request.FilterIndex <= Filters.size())
        Dialog.selectNameFilter(Filters[Request.FilterIndex - 1]);
    if (!Request.InitialDir.empty())
        Dialog.setDirectory(QString::fromStdString(Request.InitialDir));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf returns -1 for an unknown filter. The sum is then 0, and max turns it into 1.
    const int Index = static_cast<int>(Filters.indexOf(Dialog.selectedNameFilter())) + 1;
    return TFileDialogChoice{Dialog.selectedFiles().first().toStdString(), std::max(Index, 1)};
}

std::string EditInputBox(QWidget* Parent, const std::string& Caption, const std::string& Prompt,
                         const std::string& Default) {
    if (Installed().InputBox)
        return Installed().InputBox(Caption, Prompt, Default);
    bool Ok = false;
    const QString Answer =
        QInputDialog::getText(Parent, QString::fromStdString(Caption), QString::fromStdString(Prompt),
                              QLineEdit::Normal, QString::fromStdString(Default), &Ok);
    // Cancel returns Default, so a cancel cannot be told apart from accepting the default
    // unchanged.
    return Ok ? Answer.toStdString() : Default;
}

void EditShowMessage(QWidget* Parent, const std::string& Message) {
    if (Installed().ShowMessage)
        return Installed().ShowMessage(Message);
    // Titled like the window it belongs to (the editor's caption).
    const QString Title = Parent ? Parent->window()->windowTitle() : QString();
    // When the window has no title, the message box falls back to "View values".
    QMessageBox::warning(Parent, Title.isEmpty() ? QStringLiteral("View values") : Title,
                         QString::fromStdString(Message));
}

} // namespace Detail
} // namespace Kelrune
