/*
 * Registers every page of the demonstration under its class name, in catalogue order. Pages with
 * their own widget class get a factory and, for most, a walk that sets a small size or choice and
 * then clicks the page's main button. Text pages get only a factory, looked up by name in
 * TextPageClasses. RegisterDemoPages has to run before the main window builds its catalogue,
 * because FindPageClass raises for any name not yet registered.
 */
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "kelrune/demo/PageRegistry.h"
#include "kelrune/demo/pages/BlockProcessing.h"
#include "kelrune/demo/pages/CalcSqrtQmat.h"
#include "kelrune/demo/pages/ClipboardMSOffice.h"
#include "kelrune/demo/pages/CopyCompare.h"
#include "kelrune/demo/pages/DemoData.h"
#include "kelrune/demo/pages/EigenVectors1.h"
#include "kelrune/demo/pages/FileHandling1.h"
#include "kelrune/demo/pages/FloatEdit1.h"
#include "kelrune/demo/pages/Interp1.h"
#include "kelrune/demo/pages/InverseQmat.h"
#include "kelrune/demo/pages/LQR1.h"
#include "kelrune/demo/pages/MemoryCompare1.h"
#include "kelrune/demo/pages/Multiply1.h"
#include "kelrune/demo/pages/ParserDemo.h"
#include "kelrune/demo/pages/PixelDownS.h"
#include "kelrune/demo/pages/ProbCalc.h"
#include "kelrune/demo/pages/ProgDialog.h"
#include "kelrune/demo/pages/QRPoly1.h"
#include "kelrune/demo/pages/QmatGridSeries_Demo.h"
#include "kelrune/demo/pages/QmatOptim.h"
#include "kelrune/demo/pages/Save_Precision.h"
#include "kelrune/demo/pages/SparseTest.h"
#include "kelrune/demo/pages/SysLinear1.h"
#include "kelrune/demo/pages/TextPages.h"
#include "kelrune/demo/pages/YuleLevinson.h"
#include "kelrune/tools/components/QmatComCtrls.h"

namespace Kelrune::Demo {

namespace {
// Registers TPage as Name; Walk, when given, runs the page once (small
// sizes, main button, no dialog).
template <class TPage>
void Register(const char* Name, std::function<void(TPage&)> Walk = {}) {
    // Left empty when no walk is given, so the record's Walk stays empty and the page walk runs
    // nothing for this class.
    TPageWalk PageWalk;
    if (Walk)
        PageWalk = [Walk](QWidget* Page) { Walk(*static_cast<TPage*>(Page)); };
    RegisterPageClass(
        Name, [](QWidget* Parent) -> QWidget* { return new TPage(Parent); }, PageWalk);
}

// The name must equal a table entry's ClassName exactly, dots included. With no match nothing is
// registered, and the catalogue fails later when it looks the name up. With several matches the
// last one wins, because re-registering replaces the earlier record.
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
    Register<TYuleLev>("TYuleLev", [](TYuleLev& P) {
        // A walk away from the program's folder has no signal file: it
        // brings its own.
        if (!QFileInfo::exists(TYuleLev::DataFileName))
            WriteSignalFile(".");
        P.TrackBar1->setValue(256);
        P.Button1->click();
    });
    Register<TDownS>("TDownS", [](TDownS& P) {
        P.TrackBar1->setValue(100000);
        P.Button1->click();
    });
    RegisterText("TIntroExpImp");
    Register<TFileH1>("TFileH1", [](TFileH1& P) { P.Button4->click(); });
    Register<TMSOffice>("TMSOffice");
    Register<TfrmSavePrec>("TfrmSavePrec", [](TfrmSavePrec& P) {
        P.CBPrecision->setCurrentIndex(2);
        P.Button1->click();
    });
    RegisterText("TIntroMemMan");
    Register<TMemComp1>("TMemComp1", [](TMemComp1& P) { P.Button3->click(); });
    RegisterText("TIntroPoly");
    Register<TInterpolating1>("TInterpolating1", [](TInterpolating1& P) {
        P.TrackBar1->setValue(200);
        P.Button1->click();
    });
    Register<TLQRPoly>("TLQRPoly", [](TLQRPoly& P) { P.Button1->click(); });
    Register<TProb1>("TProb1", [](TProb1& P) { P.Button1->click(); });
    RegisterText("TIntroFunList");
    RegisterText("VecFunList.TVecList");
    RegisterText("QmatFunList.TQmatList");
    RegisterText("TMathList");
    RegisterText("TListProb");
    RegisterText("TListOpt");
    RegisterText("TListSpecFun");
    RegisterText("TPolyList");
    RegisterText("TQStart");
    Register<TfrmQmatOptim>("TfrmQmatOptim", [](TfrmQmatOptim& P) { P.Button1->click(); });
    Register<TfrmFloatEdit1>("TfrmFloatEdit1", [](TfrmFloatEdit1& P) { P.Button1->click(); });
    RegisterText("TfrmChanges101");
    RegisterText("TfrmChanges102");
    RegisterText("TfrmChanges15");
    Register<TfrmParser>("TfrmParser", [](TfrmParser& P) {
        P.ExpressionEdit->setText("sin(x)^2 + cos(x)^2 + y*z");
        P.Evaluate->click();
    });
    Register<TfrmProgDialog>("TfrmProgDialog", [](TfrmProgDialog& P) {
        // The work runs on QmatThread, so the walk pumps events in slices of up to 20 ms until the
        // thread stops or 10 seconds pass, letting the picture show finished output. After the
        // deadline the walk returns with the thread possibly still running.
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
        // Solves and the track bar values above are set before the click, so the single run uses
        // the walk's values rather than the page's defaults.
        P.Solves = 5;
        P.Button1->click();
    });
    // Clicking the item at index 2 starts that page's work; there is no separate button.
    Register<TfrmQmatGridSeries>("TfrmQmatGridSeries", [](TfrmQmatGridSeries& P) { P.RadioGroup1->Item(2)->click(); });
    Register<TfrmBlockProc>("TfrmBlockProc", [](TfrmBlockProc& P) {
        P.FirstRoundRepetitions = 10000;
        P.Button1->click();
    });
    Register<TfrmSqrtQmat>("TfrmSqrtQmat", [](TfrmSqrtQmat& P) { P.Button2->click(); });
}

} // namespace Kelrune::Demo
