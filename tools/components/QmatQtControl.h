#pragma once
// TQtControl: the common base of the library's visual controls and forms. A
// control is a plain C++ object in front of its Qt widget, so that its header
// needs no Qt; Widget() hands the widget out for layouts and tests.
//
// The control and its widget live and die together, as a control and its
// window do: deleting the control deletes the widget, and a widget deleted by
// Qt (with its parent, or a form that frees itself when closed) deletes its
// control. So a control given a parent is made with new and never deleted
// twice; one without a parent may also live on the stack.
#include <functional>

#include "kelrune/framework/Object.h"

class QWidget;

namespace Kelrune {

// An event's routine, called with the object that fires it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

namespace Detail {
class TControlLink;
}

class TQtControl : public TObject {
public:
    ~TQtControl() override;
    // The control's widget.
    QWidget* Widget() const noexcept { return FWidget; }

protected:
    TQtControl() = default;
    // Ties the control to Widget (called once by the constructor of each
    // control).
    void Attach(QWidget* Widget);

private:
    friend class Detail::TControlLink;
    QWidget* FWidget = nullptr;
    Detail::TControlLink* FLink = nullptr;
};

} // namespace Kelrune
