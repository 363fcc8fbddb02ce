// Renders the number edit box, its settings dialog, the parameters window and
// the progress window offscreen into PNG files in the folder given as the
// first argument (scripts/screenshots.sh).
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>

#include <cstdio>
#include <string>

#include "kelrune/tools/components/QmatComCtrls.h"
#include "kelrune/tools/components/QmatParametersEdit.h"
#include "kelrune/tools/components/QmatProgressDialog.h"
#include "kelrune/tools/components/QmatStepEdit.h"

using namespace Kelrune;

namespace {

bool Save(QWidget* Window, const QString& Folder, const char* Name) {
    Window->show();
    QApplication::processEvents();
    const QString File = QDir(Folder).filePath(Name);
    const bool Saved = Window->grab().save(File);
    std::printf("%s %s\n", Saved ? "wrote" : "FAILED", File.toStdString().c_str());
    return Saved;
}

// Four edit boxes in a small window: a real value, a complex one, one
// clamped to its limits in the general format, and one that has refused a
// malformed text (stepped from it with the up arrow).
bool EditBoxes(const QString& Folder) {
    QWidget Window;
    Window.setWindowTitle("TQmatFloatEdit");
    auto* Layout = new QFormLayout(&Window);
    auto* Real = new TQmatFloatEdit(&Window);
    Real->SetValue("3.25");
    auto* Complex = new TQmatFloatEdit(&Window);
    Complex->SetValue("1.5-0.25i");
    Complex->Widget()->setMinimumWidth(140);
    auto* Clamped = new TQmatFloatEdit(&Window);
    Clamped->SetMaxValue("1");
    Clamped->SetMinValue("-1");
    Clamped->SetScientific(true);
    Clamped->SetValue("0.123456789");
    Layout->addRow("Real:", Real->Widget());
    Layout->addRow("Complex:", Complex->Widget());
    auto* Refused = new TQmatFloatEdit(&Window);
    Refused->SetValue("2.5");
    Refused->Edit()->setText("1+-+2ii");
    QKeyEvent Up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(Refused->Edit(), &Up);
    Layout->addRow("Scientific, -1..1:", Clamped->Widget());
    Layout->addRow("Refused \"1+-+2ii\":", Refused->Widget());
    return Save(&Window, Folder, "controls_float_edit.png");
}

bool StepEditDialog(const QString& Folder) {
    TQmatFloatEdit Edit;
    Edit.SetValue("2+i");
    auto* Form = new TQmatStepEditForm(Edit.Widget());
    Form->SetEdit(&Edit);
    Form->UpdateEditor();
    return Save(Form->Widget(), Folder, "controls_step_edit.png");
}

bool ParametersWindow(const QString& Folder) {
    TParametersEditForm Form;
    return Save(Form.Widget(), Folder, "controls_parameters_edit.png");
}

bool ProgressWindow(const QString& Folder) {
    TQmatProgressDialog Dialog(nullptr);
    Dialog.DefineLoop(0, 100);
    Dialog.DefineProgressBar(Dialog.ProgressBar());
    Dialog.ProgressBar()->setValue(40);
    return Save(Dialog.Window(), Folder, "controls_progress.png");
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(Folder);
    bool Ok = EditBoxes(Folder);
    Ok = StepEditDialog(Folder) && Ok;
    Ok = ParametersWindow(Folder) && Ok;
    Ok = ProgressWindow(Folder) && Ok;
    return Ok ? 0 : 1;
}
