/*
 * Holds the demonstration's catalogue as a fixed list of text lines and takes one line apart into
 * level, caption, page class and source unit. The main window reads CatalogueText in order and
 * passes each line to ParseCatalogueLine to build its tree. Some pages appear twice, once under
 * their topic chapter and again under a release chapter, so a caption or class name alone does not
 * pick out one line.
 */
#include "kelrune/demo/Catalogue.h"

namespace Kelrune::Demo {

// Pages the program does not have yet stay in the tree as captions, so the
// chapters keep their order and content.
const std::vector<std::string>& CatalogueText() {
    // A function-local static: built on the first call, after which every call returns a reference
    // to the same vector for the rest of the program.
    static const std::vector<std::string> Lines = {
        "Introduction;TIntroduction",
        "Matrix operations;TIntroQmat",
        " Multiplying large matrices;TMult1;Multiply1",
        " Copy and  transpose operation;TCopyComp;CopyCompare",
        " Calculating the inverse of squared matrix;TInvQmat;InverseQmat",
        " Eigenvalues and eigenvectors;TEigVec1;EigenVectors1",
        " LQ and QR decomposition;TLQRDemo;LQR1",
        " Solving system of equations;TLinearSystem1;SysLinear1",
        "Vector operations;TIntroVec",
        " Levinson Yule Walker;TYuleLev;YuleLevinson",
        " Displaying large amounts of data;TDownS;PixelDownS",
        "Exporting/Importing;TIntroExpImp",
        " Saving/Loading;TFileH1;FileHandling1",
        " Different numeric precisions;TfrmSavePrec;Save_Precision",
        " MSOffice;TMSOffice;ClipboardMSOffice",
        "Memory managemet;TIntroMemMan",
        " Comparing CreateIt/FreeIt with Create/Destroy;TMemComp1;MemoryCompare1",
        "Polynomial routines;TIntroPoly",
        " Linear and cubic interpolation;TInterpolating1;Interp1",
        " Least-square fitting;TLQRPoly;QRPoly1",
        "Optimization problems",
        " New minimization algorithms;TfrmQmatOptim;QmatOptim",
        "Probabilities unit;TProb1;ProbCalc",
        "Kelrune Components",
        " TQmatFloatEdit control;TfrmFloatEdit1;FloatEdit1",
        " Progress Dialog",
        "Kelrune package function list;TIntroFunList",
        " TVec object function list;VecFunList.TVecList",
        " TQmat object function list;QmatFunList.TQmatList",
        " Rodu387 function list;TMathList",
        " Optimization function list;TListOpt",
        " Probability function list;TListProb",
        " SpecialFunc function list;TListSpecFun",
        " Polynoms function list;TPolyList",
        "Release 1.01",
        " List of new features;TfrmChanges101",
        " Different numeric precisions;TfrmSavePrec;Save_Precision",
        " MSOffice;TMSOffice;ClipboardMSOffice",
        " New minimization algorithms;TfrmQmatOptim;QmatOptim",
        "Release 1.02",
        " List of new features;TfrmChanges102",
        " TQmatFloatEdit control;TfrmFloatEdit1;FloatEdit1",
        "Release 1.5",
        " List of new features;TfrmChanges15",
        " Progress Dialog;TfrmProgDialog;ProgDialog",
        " Support for sparse matrices;TfrmSparseTest;SparseTest",
        " Block Processing;TfrmBlockProc;BlockProcessing",
        " Math Parser;TfrmParser;ParserDemo",
        " Calculating squared root of matrix;TfrmSqrtQmat;CalcSqrtQmat",
        " Viewing matrix values;TfrmQmatGridSeries;QmatGridSeries_Demo",
        "Quick Start;TQStart",
    };
    return Lines;
}

TCatalogueLine ParseCatalogueLine(const std::string& Line) {
    TCatalogueLine Result;
    // Only spaces count as indentation, and any number of them gives level 1.
    std::size_t Start = Line.find_first_not_of(' ');
    // A line of nothing but blanks, or an empty one, has no non-blank: Start becomes its length,
    // so the text is empty and an empty line stays at level 0 while a blank-only one gets level 1.
    if (Start == std::string::npos)
        Start = Line.size();
    Result.Level = Start > 0 ? 1 : 0;
    const std::string Text = Line.substr(Start);
    const std::size_t First = Text.find(';');
    // No ';' at all gives a caption-only node, such as "Optimization problems", with empty class
    // and unit.
    if (First == std::string::npos) {
        Result.Caption = Text;
        return Result;
    }
    Result.Caption = Text.substr(0, First);
    const std::string Rest = Text.substr(First + 1);
    const std::size_t Second = Rest.find(';');
    // Without a second ';', substr(0, npos) keeps all of Rest: "Introduction;TIntroduction" gives
    // class "TIntroduction" and no unit, while " Levinson Yule Walker;TYuleLev;YuleLevinson" gives
    // class "TYuleLev" and unit "YuleLevinson".
    Result.ClassName = Rest.substr(0, Second);
    if (Second != std::string::npos)
        Result.Unit = Rest.substr(Second + 1);
    return Result;
}

} // namespace Kelrune::Demo
