#include "kelrune/tools/components/QmatQtControl.h"

#include <QObject>
#include <QWidget>

namespace Kelrune {
namespace Detail {

// A child object of the widget: Qt deletes it with the widget, and it then
// deletes the control (which no longer owns a widget).
class TControlLink : public QObject {
public:
    TControlLink(TQtControl& Control, QWidget& Widget) : QObject(&Widget), FControl(&Control) {}
    ~TControlLink() override {
        if (!FControl)
            return;
        FControl->FWidget = nullptr;
        FControl->FLink = nullptr;
        delete FControl;
    }
    void Release() noexcept { FControl = nullptr; }

private:
    TQtControl* FControl;
};

} // namespace Detail

void TQtControl::Attach(QWidget* Widget) {
    FWidget = Widget;
    FLink = new Detail::TControlLink(*this, *Widget);
}

TQtControl::~TQtControl() {
    if (FLink)
        FLink->Release();
    delete FWidget;
}

} // namespace Kelrune
