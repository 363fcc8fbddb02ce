#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "demo/CalcSqrtQmat.h"
#include "demo/BlockProcessing.h"
#include "demo/ClipboardMSOffice.h"
#include "demo/CopyCompare.h"
#include "demo/DemoData.h"
#include "demo/EigenVectors1.h"
#include "demo/FileHandling1.h"
#include "demo/InverseQmat.h"
#include "demo/LQR1.h"
#include "demo/Multiply1.h"
#include "demo/PageRegistry.h"
#include "demo/ProgDialog.h"
#include "demo/QmatGridSeries_Demo.h"
#include "demo/Save_Precision.h"
#include "demo/SparseTest.h"
#include "demo/SysLinear1.h"
#include "demo/TextPages.h"
#include "tools/components/QmatComCtrls.h"

namespace Kelrune::Demo {

namespace {
// Registers TPage as Name; Walk, when given, runs the page once (small
// sizes, main button, no dialog).
template <class TPage>
void Register(const char* Name, std::function<void(TPage&)> Walk = {}) {
    TPageWalk PageWalk;
    if (Walk)
        PageWalk = [Walk](QWidget* Page) { Walk(*static_cast<TPage*>(Page)); };
    RegisterPageClass(
        Name, [](QWidget* Parent) -> QWidget* { return new TPage(Parent); }, PageWalk);
}

// Runs Action, closing the message box it ends with, so a walk never waits
// for a user.
void ClosingMessages(const std::function<void()>& Action) {
    QTimer Closer;
    Closer.setInterval(20);
    QObject::connect(&Closer, &QTimer::timeout, [] {
        if (QWidget* Modal = QApplication::activeModalWidget())
            Modal->close();
    });
    Closer.start();
    Action();
}

void RegisterText(const char* Name) {
    for (const TTextPageInfo& Info : TextPageClasses)
        if (std::string(Info.ClassName) == Name)
            RegisterPageClass(Name, [Info](QWidget* Parent) -> QWidget* {
                return new TTextPage(Parent, Info.TextName, Info.ClearFirst);
            });
}
} // namespace

void RegisterDemoPages() {
    Register<TCopyComp>("TCopyComp", [](TCopyComp& P) {
        P.TrackBar1->setValue(300);
        P.Button1->click();
    });
    Register<TIntroduction>("TIntroduction");
    RegisterText("TIntroQmat");
    Register<TMult1>("TMult1", [](TMult1& P) {
        P.TrackBar1->setValue(40);
        P.Button4->click();
    });
    Register<TInvQmat>("TInvQmat", [](TInvQmat& P) { P.Button2->click(); });
    Register<TEigVec1>("TEigVec1", [](TEigVec1& P) { P.Button1->click(); });
    Register<TLQRDemo>("TLQRDemo", [](TLQRDemo& P) { P.Button1->click(); });
    Register<TLinearSystem1>("TLinearSystem1", [](TLinearSystem1& P) {
        P.ComboBox1->setCurrentIndex(1);
        P.Button1->click();
    });
    RegisterText("TIntroVec");
    RegisterText("TIntroExpImp");
    Register<TFileH1>("TFileH1", [](TFileH1& P) { P.Button4->click(); });
    Register<TMSOffice>("TMSOffice");
    Register<TfrmSavePrec>("TfrmSavePrec", [](TfrmSavePrec& P) {
        P.CBPrecision->setCurrentIndex(2);
        P.Button1->click();
    });
    RegisterText("TIntroMemMan");
    RegisterText("TIntroPoly");
    RegisterText("TIntroFunList");
    RegisterText("VecFunList.TVecList");
    RegisterText("QmatFunList.TQmatList");
    RegisterText("TMathList");
    RegisterText("TListProb");
    RegisterText("TListOpt");
    RegisterText("TListSpecFun");
    RegisterText("TPolyList");
    RegisterText("TQStart");
    RegisterText("TfrmChanges101");
    RegisterText("TfrmChanges102");
    RegisterText("TfrmChanges15");
    Register<TfrmProgDialog>("TfrmProgDialog", [](TfrmProgDialog& P) {
        P.MaxEdit->SetValue("50");
        P.StartButton->click();
        const QDeadlineTimer Deadline(10000);
        while (P.QmatThread->Running() && !Deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    Register<TfrmSparseTest>("TfrmSparseTest", [](TfrmSparseTest& P) {
        // A walk away from the program's folder has no data file: it brings
        // its own.
        if (!P.LoadError().empty()) {
            WriteSparseSystemFile(".");
            P.LoadSystem();
        }
        P.Solves = 5;
        ClosingMessages([&P] { P.Button1->click(); });
    });
    Register<TfrmQmatGridSeries>("TfrmQmatGridSeries", [](TfrmQmatGridSeries& P) { P.RadioGroup1->Item(2)->click(); });
    Register<TfrmBlockProc>("TfrmBlockProc", [](TfrmBlockProc& P) {
        P.FirstRoundRepetitions = 10000;
        P.Button1->click();
    });
    Register<TfrmSqrtQmat>("TfrmSqrtQmat", [](TfrmSqrtQmat& P) { P.Button2->click(); });
}

} // namespace Kelrune::Demo
