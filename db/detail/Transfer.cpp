#include "kelrune/db/detail/Transfer.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <limits>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune::Detail {

namespace {

const char* const LengthMessage = "Vector.Length > DataSet.RecordCount!";

// Re-raises a failure of a blob transfer with the field's name in front; an
// abort passes as it is.
template <class F>
void NamingField(const TField& Field, F&& Action) {
    try {
        Action();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& Failure) {
        throw Exception("Field " + Field.FieldName() + ": " + Failure.Message());
    }
}

} // namespace

TWaitCursor::TWaitCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        FShown = true;
    }
}

TWaitCursor::~TWaitCursor() {
    if (FShown)
        QGuiApplication::restoreOverrideCursor();
}

TKeptPosition::TKeptPosition(TDataSet& DataSet) : FDataSet(DataSet) {
    FDataSet.DisableControls();
    FBookmark = FDataSet.GetBookmark();
}

TKeptPosition::~TKeptPosition() {
    try {
        FDataSet.GotoBookmark(FBookmark);
    } catch (...) {
        // The transfer's own outcome is what the caller hears about.
    }
    // Disable and enable always pair up: the controls come back exactly when
    // they were enabled before.
    FDataSet.EnableControls();
}

namespace {

// The dataset walks for reading only while it lives.
class TReadWalk {
public:
    TReadWalk(TDataSet& DataSet, const std::vector<TField*>& Fields) : FDataSet(DataSet) {
        FDataSet.BeginReadWalk(Fields);
    }
    ~TReadWalk() { FDataSet.EndReadWalk(); }
    TReadWalk(const TReadWalk&) = delete;
    TReadWalk& operator=(const TReadWalk&) = delete;

private:
    TDataSet& FDataSet;
};

} // namespace

std::vector<std::vector<double>> WalkColumns(TDataSet& DataSet, const std::vector<TField*>& Fields) {
    std::vector<std::vector<double>> Values(Fields.size());
    // The estimate only saves reallocations; a wrong one costs nothing else.
    const auto Reserve = static_cast<std::size_t>(std::clamp<int64_t>(DataSet.RecordCount(), 0, 1 << 24));
    for (std::size_t i = 0; i < Fields.size(); ++i)
        if (Fields[i])
            Values[i].reserve(Reserve);
    TKeptPosition Kept(DataSet);
    TReadWalk Walk(DataSet, Fields);
    int64_t Count = 0;
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
        if (++Count > std::numeric_limits<int32_t>::max())
            throw Exception("ReadDataset: too many records for a vector");
        for (std::size_t i = 0; i < Fields.size(); ++i)
            if (Fields[i])
                Values[i].push_back(Fields[i]->AsFloat());
    }
    return Values;
}

void StoreColumn(TVec& Vector, const std::vector<double>& Values, bool Complex) {
    Vector.Size(static_cast<int32_t>(Values.size()), false);
    std::copy(Values.begin(), Values.end(), Vector.Values().begin());
    Vector.SetComplex(Complex);
}

void WriteColumn(TField& Field, const TVec& Vector) {
    TDataSet& DataSet = Field.DataSet();
    const std::span<const double> Values = Vector.Values();
    if (DataSet.RecordCount() < static_cast<int64_t>(Values.size()))
        throw Exception(LengthMessage);
    TKeptPosition Kept(DataSet);
    const bool Transacted = DataSet.StartTransaction();
    try {
        DataSet.First();
        for (const double Value : Values) {
            // Records went away since they were counted.
            if (DataSet.Eof())
                throw Exception(LengthMessage);
            DataSet.Edit();
            Field.SetAsFloat(Value);
            DataSet.Next();
        }
        if (Transacted)
            DataSet.Commit();
    } catch (...) {
        DataSet.Cancel();
        if (Transacted) {
            try {
                DataSet.Rollback();
            } catch (...) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

void LoadVectorFromBlob(TField& Field, TVec& Vector) {
    const std::string Bytes = Field.AsBytes();
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
    NamingField(Field, [&] {
        // A trial load finds a damaged stream before the vector changes.
        Stream.SetPosition(0);
        TVec Trial;
        Trial.LoadFromStream(Stream);
        Stream.SetPosition(0);
        Vector.LoadFromStream(Stream);
    });
}

void SaveVectorToBlob(TField& Field, const TVec& Vector) {
    TDataSet& DataSet = Field.DataSet();
    NamingField(Field, [&] {
        TMemoryStream Stream;
        Vector.SaveToStream(Stream, prDouble, rnTrunc);
        try {
            DataSet.Edit();
            Field.SetAsBytes({reinterpret_cast<const char*>(Stream.Memory()), static_cast<std::size_t>(Stream.Size())});
            DataSet.Post();
        } catch (...) {
            DataSet.Cancel();
            throw;
        }
    });
}

} // namespace Kelrune::Detail
