#pragma once
// Module QmatParametersEdit: TParametersEditForm, a tool window with "OK",
// "Cancel" and an options menu ("Live", "Stay on top", "Dock") for
// applications that build their own parameter editors on it. The form frees
// itself when closed. This header needs no Qt.
#include "kelrune/tools/components/QmatQtControl.h"

class QAction;
class QToolButton;
class QWidget;

namespace Kelrune {
inline namespace QmatParametersEdit {

enum TDragKind : int32_t { dkDrag, dkDock };

class TParametersEditForm : public TQtControl {
public:
    explicit TParametersEditForm(QWidget* Parent = nullptr);

    // The window was closed with "OK".
    bool Accepted() const noexcept { return FAccepted; }
    // Fired when the window closes, before it frees itself.
    const TNotifyEvent& OnBeforeClose() const noexcept { return FOnBeforeClose; }
    void SetOnBeforeClose(TNotifyEvent Value) { FOnBeforeClose = std::move(Value); }
    // Kept for the applications; the window never fires it.
    const TNotifyEvent& OnUpdate() const noexcept { return FOnUpdate; }
    void SetOnUpdate(TNotifyEvent Value) { FOnUpdate = std::move(Value); }
    // Docking or plain dragging, as "Dock" says.
    TDragKind DragKind() const noexcept { return FDragKind; }

    void Show();
    void Close();

    // The tool bar (EditBar) and the panel that holds it (EditPanel): the
    // application's editor goes above them.
    QWidget* EditPanel() const noexcept { return FEditPanel; }
    QToolButton* ButtonOK() const noexcept { return FButtonOK; }
    QToolButton* ButtonCancel() const noexcept { return FButtonCancel; }
    QToolButton* ButtonOptions() const noexcept { return FButtonOptions; }
    QAction* LiveItem() const noexcept { return FLiveItem; }
    QAction* StayOnTopItem() const noexcept { return FStayOnTopItem; }
    QAction* DockItem() const noexcept { return FDockItem; }

private:
    void BuildForm();
    void StayOnTopClicked(bool Checked);

    bool FAccepted = false;
    TNotifyEvent FOnBeforeClose;
    TNotifyEvent FOnUpdate;
    TDragKind FDragKind = dkDock;
    QWidget* FEditPanel = nullptr;
    QToolButton* FButtonOK = nullptr;
    QToolButton* FButtonCancel = nullptr;
    QToolButton* FButtonOptions = nullptr;
    QAction* FLiveItem = nullptr;
    QAction* FStayOnTopItem = nullptr;
    QAction* FDockItem = nullptr;
};

} // namespace QmatParametersEdit
} // namespace Kelrune
