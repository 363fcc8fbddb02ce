#include "kelrune/tools/components/QmatParametersEdit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace Kelrune {
namespace Detail {
// The window: closing it (by a button or the frame) tells the form first.
class TParametersWindow : public QWidget {
public:
    TParametersWindow(QWidget* Parent, std::function<void()> Closing)
        : QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint), FClosing(std::move(Closing)) {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void closeEvent(QCloseEvent* Event) override {
        FClosing();
        QWidget::closeEvent(Event);
    }

private:
    std::function<void()> FClosing;
};
} // namespace Detail

inline namespace QmatParametersEdit {
namespace {
QToolButton* AddBarButton(QToolBar* Bar, const char* Caption) {
    auto* Button = new QToolButton;
    Button->setText(Caption);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button->setFixedSize(89, 24);
    Bar->addWidget(Button);
    return Button;
}

QAction* AddCheckedItem(QMenu* Menu, const char* Caption) {
    QAction* Item = Menu->addAction(Caption);
    Item->setCheckable(true);
    Item->setChecked(true);
    return Item;
}
} // namespace

TParametersEditForm::TParametersEditForm(QWidget* Parent) {
    Attach(new Detail::TParametersWindow(Parent, [this] {
        if (FOnBeforeClose)
            FOnBeforeClose(this);
    }));
    BuildForm();
}

void TParametersEditForm::BuildForm() {
    QWidget* Form = Widget();
    Form->setWindowTitle("ParametersEditForm");
    Form->resize(498, 306);
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        Form->move(Screen->geometry().center() - Form->rect().center());

    auto* Layout = new QVBoxLayout(Form);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addStretch(1);
    FEditPanel = new QWidget;
    FEditPanel->setObjectName("EditPanel");
    FEditPanel->setFixedHeight(43);
    Layout->addWidget(FEditPanel);
    auto* PanelLayout = new QVBoxLayout(FEditPanel);
    PanelLayout->setContentsMargins(4, 4, 4, 4);
    auto* Bar = new QToolBar;
    Bar->setObjectName("EditBar");
    PanelLayout->addWidget(Bar);

    FButtonOK = AddBarButton(Bar, "OK");
    FButtonCancel = AddBarButton(Bar, "Cancel");
    FButtonOptions = AddBarButton(Bar, "        Options    ");
    auto* Menu = new QMenu(FButtonOptions);
    Menu->setObjectName("WindowEditMenu");
    FLiveItem = AddCheckedItem(Menu, "Live");
    FStayOnTopItem = AddCheckedItem(Menu, "Stay on top");
    FDockItem = AddCheckedItem(Menu, "Dock");
    FButtonOptions->setMenu(Menu);
    FButtonOptions->setPopupMode(QToolButton::InstantPopup);

    QObject::connect(FButtonOK, &QToolButton::clicked, [this] {
        FAccepted = true;
        Close();
    });
    QObject::connect(FButtonCancel, &QToolButton::clicked, [this] {
        FAccepted = false;
        Close();
    });
    QObject::connect(FStayOnTopItem, &QAction::toggled, [this](bool Checked) { StayOnTopClicked(Checked); });
    QObject::connect(FDockItem, &QAction::toggled, [this](bool Checked) { FDragKind = Checked ? dkDock : dkDrag; });
}

// Changing a window flag hides the window; a shown window is shown again.
void TParametersEditForm::StayOnTopClicked(bool Checked) {
    QWidget* Form = Widget();
    const bool Visible = Form->isVisible();
    Form->setWindowFlag(Qt::WindowStaysOnTopHint, Checked);
    if (Visible)
        Form->show();
}

void TParametersEditForm::Show() { Widget()->show(); }
void TParametersEditForm::Close() { Widget()->close(); }

} // namespace QmatParametersEdit
} // namespace Kelrune
