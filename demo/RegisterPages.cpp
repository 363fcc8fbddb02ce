#include "demo/CalcSqrtQmat.h"
#include "demo/ClipboardMSOffice.h"
#include "demo/CopyCompare.h"
#include "demo/EigenVectors1.h"
#include "demo/FileHandling1.h"
#include "demo/InverseQmat.h"
#include "demo/LQR1.h"
#include "demo/Multiply1.h"
#include "demo/PageRegistry.h"
#include "demo/Save_Precision.h"
#include "demo/SysLinear1.h"
#include "demo/TextPages.h"

namespace Kelrune::Demo {

namespace {
template <class TPage>
void Register(const char* Name) {
    RegisterPageClass(Name, [](QWidget* Parent) -> QWidget* { return new TPage(Parent); });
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
    Register<TCopyComp>("TCopyComp");
    Register<TIntroduction>("TIntroduction");
    RegisterText("TIntroQmat");
    Register<TMult1>("TMult1");
    Register<TInvQmat>("TInvQmat");
    Register<TEigVec1>("TEigVec1");
    Register<TLQRDemo>("TLQRDemo");
    Register<TLinearSystem1>("TLinearSystem1");
    RegisterText("TIntroVec");
    RegisterText("TIntroExpImp");
    Register<TFileH1>("TFileH1");
    Register<TMSOffice>("TMSOffice");
    Register<TfrmSavePrec>("TfrmSavePrec");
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
    Register<TfrmSqrtQmat>("TfrmSqrtQmat");
}

} // namespace Kelrune::Demo
