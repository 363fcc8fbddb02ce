// The matrix as a published sub-object of a component: its published
// properties and the binary property "DataValues".
#include <cstdint>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/framework/Filer.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {

const TEnumInfo& EnumInfo(TBalanceType) {
    static const TEnumInfo Info{"TBalanceType", {"btNone", "btScale", "btPerm", "btFull"}};
    return Info;
}
const TEnumInfo& EnumInfo(TConditionNumber) {
    static const TEnumInfo Info{"TConditionNumber", {"cnNone", "cnNorm1", "cnNormInf"}};
    return Info;
}
const TEnumInfo& EnumInfo(TEigGenType) {
    static const TEnumInfo Info{"TEigGenType", {"etAzBz", "etABz", "etBAz"}};
    return Info;
}
const TEnumInfo& EnumInfo(TTriangleForm) {
    static const TEnumInfo Info{"TTriangleForm", {"tfLower", "tfUpper"}};
    return Info;
}

namespace {
// DataValues holds every element as doubles (two for a complex one). A new
// shape is accepted when the rest of the component stream can fill it, or
// when it holds no more elements than the matrix has now (a stream for a
// smaller matrix sets Cols while the old Rows still stand).
bool ShapeFitsStream(const TQmat& A, int64_t Rows, int64_t Cols, int64_t BytesLeft) {
    // The row table takes a pointer a row even without columns: past what a
    // header slot holds exactly, the rows must be paid for by the stream too.
    const bool RowTableFits = Rows <= (int64_t{1} << 24) || Rows <= BytesLeft / 8;
    const int64_t Doubles = Rows * Cols * (A.Complex() ? 2 : 1);
    return RowTableFits && (Doubles <= BytesLeft / 8 || Rows * Cols <= int64_t{A.Rows()} * A.Cols());
}
} // namespace

const TClassInfo& TQmat::StreamClassInfo() {
    static const TClassInfo Info =
        TPublished<TQmat>("TQmat", nullptr)
            .Property("AutoQmatType", &TQmat::AutoQmatType, &TQmat::SetAutoQmatType)
            .Property("Balance", &TQmat::Balance, &TQmat::SetBalance)
            .Property("ConditionCheck", &TQmat::ConditionCheck, &TQmat::SetConditionCheck)
            .Property("Cols", &TQmat::Cols, &TQmat::SetCols)
            .Limit([](TQmat& A, int64_t Cols, int64_t Left) { return ShapeFitsStream(A, A.Rows(), Cols, Left); })
            .Property("Complex", &TQmat::Complex, &TQmat::SetComplex)
            .Property("ConditionNumber", &TQmat::ConditionNumber, &TQmat::SetConditionNumber)
            .Property("Caption", &TQmat::Caption, &TQmat::SetCaption)
            .Property("EigGenType", &TQmat::EigGenType, &TQmat::SetEigGenType)
            .Property("RefineSolution", &TQmat::RefineSolution, &TQmat::SetRefineSolution)
            .Property("Rows", &TQmat::Rows, &TQmat::SetRows)
            .Limit([](TQmat& A, int64_t Rows, int64_t Left) { return ShapeFitsStream(A, Rows, A.Cols(), Left); })
            .Property("SuperDiag", &TQmat::SuperDiag, &TQmat::SetSuperDiag)
            .Property("SubDiag", &TQmat::SubDiag, &TQmat::SetSubDiag)
            .Property("TriangleForm", &TQmat::TriangleForm, &TQmat::SetTriangleForm)
            .Property("TriangleUnit", &TQmat::TriangleUnit, &TQmat::SetTriangleUnit)
            .Property("Tag", &TQmat::Tag, &TQmat::SetTag)
            .Build();
    return Info;
}

void TQmat::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "DataValues", [this](TStream& Stream) { LoadBinaryStream(Stream); },
        [this](TStream& Stream) { SaveBinaryStream(Stream); }, true);
}

} // namespace Kelrune
