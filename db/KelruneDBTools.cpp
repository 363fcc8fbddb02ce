/*
 * Moves vectors between the fields of a dataset and columns kept by a component. TQmatDataset owns
 * a TVecColumns collection whose items each name a field and own a TVec. A column finds its field
 * through its collection, then the owning component, then that component's dataset. Reads and
 * writes are done by the Detail helpers, and each one sets a busy flag so that a nested call stops
 * early. The component copies its mode into every column when the column is made and whenever the
 * mode changes. It also asks its dataset for a free notification, which resets the dataset pointer
 * when the dataset goes away.
 */
#include "kelrune/db/KelruneDBTools.h"

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/db/detail/Transfer.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {
inline namespace KelruneDBTools {

const TEnumInfo& EnumInfo(TReadWriteMode) {
    // The names must keep the enum's order, wmRecord then wmColumn, so that each name lines up
    // with its value.
    static const TEnumInfo Info{"TReadWriteMode", {"wmRecord", "wmColumn"}};
    return Info;
}

// ---- TVecColumn -------------------------------------------------------------------

const TClassInfo& TVecColumn::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TVecColumn>("TVecColumn", &TCollectionItem::StaticClassInfo())
                                       .Property("FieldName", &TVecColumn::FieldName, &TVecColumn::SetFieldName)
                                       .Property("Vector", &TVecColumn::Vector, &TVecColumn::SetVector)
                                       .NotStored()
                                       .Build();
    return Info;
}

// dynamic_cast gives null for a collection that is not a TVecColumns, so such a column joins none
// and keeps the default wmColumn mode.
TVecColumn::TVecColumn(TCollection* Collection)
    : TCollectionItem(dynamic_cast<TVecColumns*>(Collection)), FVector(new TVec) {
    if (TQmatDataset* Component = Owner())
        FMode = Component->ReadWriteMode();
}

// Deletes whichever vector is held at this moment, including one that SetVector handed over.
TVecColumn::~TVecColumn() { delete FVector; }

TQmatDataset* TVecColumn::Owner() const {
    // The constructor only ever joins a TVecColumns, and this static_cast depends on that.
    const auto* Columns = static_cast<const TVecColumns*>(Collection());
    return Columns ? Columns->Owner() : nullptr;
}

void TVecColumn::SetFieldName(const std::string& Value) {
    if (Value == FFieldName)
        return;
    FFieldName = Value;
    // Emptying the vector stops values read from the old field from staying under the new name.
    FVector->SetLength(0);
}

void TVecColumn::SetVector(TVec* Value) {
    if (!Value)
        throw Exception("TVecColumn.SetVector: Value = nil");
    // The previous pointer is dropped here without a delete.
    FVector = Value;
}

TDataSet* TVecColumn::GetDataset() const {
    const TQmatDataset* Component = Owner();
    return Component ? Component->Dataset() : nullptr;
}

TField* TVecColumn::GetActualField() const {
    TDataSet* DataSet = GetDataset();
    return DataSet ? DataSet->FindField(FFieldName) : nullptr;
}

void TVecColumn::ReadDataset(bool Complex) {
    TField* Field = GetActualField();
    // A nested read or a missing field empties the vector, while an inactive dataset below leaves
    // it as it is.
    if (FBusy || !Field) {
        FVector->SetLength(0);
        return;
    }
    TDataSet& DataSet = Field->DataSet();
    if (!DataSet.Active())
        return;
    // FBusy stays set while the transfer runs, so a read started from an event inside it stops at
    // the check above.
    Detail::TBusyScope Busy(FBusy);
    // wmColumn with a blob field and wmRecord with a plain field both skip the transfer and leave
    // the vector unchanged. WalkColumns gets a single field here, so its result has exactly one
    // entry.
    if (FMode == wmColumn && !Field->IsBlob())
        Detail::StoreColumn(*FVector, Detail::WalkColumns(DataSet, {Field})[0], Complex);
    else if (FMode == wmRecord && Field->IsBlob())
        Detail::LoadVectorFromBlob(*Field, *FVector);
    // Fires even when the mode and field kind did not match and nothing was read.
    if (FAfterReadDataset)
        FAfterReadDataset(this);
}

void TVecColumn::WriteDataset() {
    TField* Field = GetActualField();
    // Unlike a read, a nested write or a missing field leaves the vector alone.
    if (FBusy || !Field || !Field->DataSet().Active())
        return;
    Detail::TBusyScope Busy(FBusy);
    if (FMode == wmColumn) {
        if (Field->IsBlob())
            throw Exception("WriteDataset: field " + Field->FieldName() + " is a blob field (wmRecord)");
        Detail::WriteColumn(*Field, *FVector);
    } else if (Field->IsBlob()) {
        Detail::SaveVectorToBlob(*Field, *FVector);
    }
}

void TVecColumn::Assign(TPersistent* Source) {
    // Only the handler and the name are copied, not the vector or the mode. SetFieldName still
    // empties this vector when the name changes.
    if (auto* Column = dynamic_cast<TVecColumn*>(Source)) {
        FAfterReadDataset = Column->FAfterReadDataset;
        SetFieldName(Column->FFieldName);
        return;
    }
    TCollectionItem::Assign(Source);
}

void TVecColumn::FillFieldItems(TVecColumn& Column, const std::function<void(const std::string&)>& Proc) {
    TDataSet* DataSet = Column.GetDataset();
    if (!DataSet)
        return;
    // Live fields are used first; field definitions are updated only when the dataset has no
    // fields.
    if (DataSet->FieldCount() > 0) {
        for (int32_t i = 0; i < DataSet->FieldCount(); ++i)
            Proc(DataSet->Fields(i)->FieldName());
        return;
    }
    DataSet->UpdateFieldDefs();
    for (const TFieldDef& Def : DataSet->FieldDefs())
        Proc(Def.Name);
}

// ---- TVecColumns ------------------------------------------------------------------

const TClassInfo& TVecColumns::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TVecColumns>("TVecColumns", &TCollection::StaticClassInfo()).Build();
    return Info;
}

TVecColumns::TVecColumns(TQmatDataset* Dataset)
    : TCollection([](TCollection& Collection) { return new TVecColumn(&Collection); }), FOwner(Dataset) {}

TVecColumn* TVecColumns::Add() { return static_cast<TVecColumn*>(TCollection::Add()); }

TVecColumn* TVecColumns::Items(int32_t Index) const { return static_cast<TVecColumn*>(TCollection::Items(Index)); }

// Copies into the item already at Index rather than replacing the pointer.
void TVecColumns::SetItems(int32_t Index, TVecColumn* Value) { Items(Index)->Assign(Value); }

void TVecColumns::Assign(TPersistent* Source) {
    auto* Columns = dynamic_cast<TVecColumns*>(Source);
    if (!Columns) {
        TCollection::Assign(Source);
        return;
    }
    // Without this check, Clear would delete the source's items before they were copied.
    if (Columns == this)
        return;
    Clear();
    // New columns take this component's mode from their constructor, not the source columns'
    // modes.
    for (int32_t i = 0; i < Columns->Count(); ++i)
        Add()->Assign(Columns->Items(i));
}

// ---- TQmatDataset -------------------------------------------------------------------

const TClassInfo& TQmatDataset::StaticClassInfo() {
    static const TClassInfo Info =
        TPublished<TQmatDataset>("TQmatDataset", &TComponent::StaticClassInfo())
            .Property("ReadWriteMode", &TQmatDataset::ReadWriteMode, &TQmatDataset::SetReadWriteMode)
            .Property("VecColumns", &TQmatDataset::VecColumns, &TQmatDataset::SetVecColumns)
            .Property("Dataset", &TQmatDataset::Dataset, &TQmatDataset::SetDataset)
            .Build();
    return Info;
}

TQmatDataset::TQmatDataset(TComponent* AOwner) : TComponent(AOwner), FVecColumns(new TVecColumns(this)) {}

TQmatDataset::~TQmatDataset() {
    // Unregisters first, so the dataset cannot later call a handler that captured this destroyed
    // object.
    Forget(FDataset);
    delete FVecColumns;
}

void TQmatDataset::Follow(TDataSet* Value) {
    // The handler captures this and resets FDataset when the dataset is destroyed, so later reads
    // see no dataset.
    if (Value)
        Value->AddFreeNotification(this, [this] { FDataset = nullptr; });
}

void TQmatDataset::Forget(TDataSet* Value) {
    if (Value)
        Value->RemoveFreeNotification(this);
}

void TQmatDataset::SetVecColumns(TVecColumns* Value) { FVecColumns->Assign(Value); }

void TQmatDataset::SetDataset(TDataSet* Value) {
    if (Value == FDataset)
        return;
    Forget(FDataset);
    FDataset = Value;
    Follow(FDataset);
    // A reference never travels in the component stream, so no load sets it.
    for (int32_t i = 0; i < FVecColumns->Count(); ++i)
        FVecColumns->Items(i)->SetFieldName("");
}

void TQmatDataset::SetReadWriteMode(TReadWriteMode Value) {
    if (Value != FReadWriteMode)
        ApplyMode(Value);
}

// Applies the mode without comparing it first, so Assign can reset every column's mode even when
// the component's mode is unchanged.
void TQmatDataset::ApplyMode(TReadWriteMode Value) {
    FReadWriteMode = Value;
    for (int32_t i = 0; i < FVecColumns->Count(); ++i)
        FVecColumns->Items(i)->FMode = Value;
}

void TQmatDataset::Clear() { FVecColumns->Clear(); }

// Keeps the columns and their field names.
void TQmatDataset::ClearData() {
    for (int32_t i = 0; i < FVecColumns->Count(); ++i)
        FVecColumns->Items(i)->Vector()->SetLength(0);
}

void TQmatDataset::ReadDataset(bool Complex) {
    if (FBusy || !FDataset || !FDataset->Active())
        return;
    Detail::TBusyScope Busy(FBusy);
    const int32_t Count = FVecColumns->Count();
    // Fields[i] belongs to column i and is null where no field matches.
    std::vector<TField*> Fields(static_cast<std::size_t>(Count));
    for (int32_t i = 0; i < Count; ++i)
        Fields[i] = FVecColumns->Items(i)->GetActualField();
    if (FReadWriteMode == wmColumn) {
        // Blob fields are nulled here so the walk skips them. For example, with columns on a
        // number field A, a blob field B and a missing field C, Walked is {A, null, null}: A is
        // stored, B's vector is kept and C's is emptied.
        std::vector<TField*> Walked = Fields;
        for (TField*& Field : Walked)
            if (Field && Field->IsBlob())
                Field = nullptr;
        const auto Values = Detail::WalkColumns(*FDataset, Walked);
        for (int32_t i = 0; i < Count; ++i) {
            TVec& Vector = *FVecColumns->Items(i)->Vector();
            if (Walked[i])
                Detail::StoreColumn(Vector, Values[i], Complex);
            else if (!Fields[i])
                Vector.SetLength(0);
        }
    } else {
        // Every blob is checked before any vector changes.
        std::vector<TVec> Loaded(static_cast<std::size_t>(Count));
        // The first pass loads into scratch vectors that are then thrown away. Every blob is
        // therefore read twice, and a failure stops the read before the second pass starts.
        for (int32_t i = 0; i < Count; ++i)
            if (Fields[i] && Fields[i]->IsBlob())
                Detail::LoadVectorFromBlob(*Fields[i], Loaded[i]);
        for (int32_t i = 0; i < Count; ++i)
            if (Fields[i] && Fields[i]->IsBlob())
                Detail::LoadVectorFromBlob(*Fields[i], *FVecColumns->Items(i)->Vector());
    }
    // Reached only when the read did not throw.
    if (FAfterReadDataset)
        FAfterReadDataset(this);
}

void TQmatDataset::ColumnsToQmat(TQmat& A, bool AsRows) {
    const int32_t Count = FVecColumns->Count();
    if (Count == 0)
        return;
    const TVec& First = *FVecColumns->Items(0)->Vector();
    // For example, lengths of 5, 5 and 4 raise before A is resized, so A keeps its old contents. A
    // mix of complex and real vectors raises in the same way.
    for (int32_t i = 1; i < Count; ++i) {
        const TVec& Vector = *FVecColumns->Items(i)->Vector();
        if (Vector.Length() != First.Length() || Vector.Complex() != First.Complex())
            throw Exception("ColumnsToQmat: column sizes differ");
    }
    // With 3 columns of length 5, AsRows gives a 3×5 matrix; otherwise A is 5×3.
    if (AsRows)
        A.Size(Count, First.Length(), First.Complex());
    else
        A.Size(First.Length(), Count, First.Complex());
    for (int32_t i = 0; i < Count; ++i) {
        const TVec& Vector = *FVecColumns->Items(i)->Vector();
        AsRows ? A.SetRow(Vector, i) : A.SetCol(Vector, i);
    }
}

void TQmatDataset::Assign(TPersistent* Source) {
    auto* Component = dynamic_cast<TQmatDataset*>(Source);
    if (!Component) {
        TComponent::Assign(Source);
        return;
    }
    FVecColumns->Assign(Component->FVecColumns);
    // Unlike SetDataset, taking the source's dataset here leaves the copied field names in place.
    if (Component->FDataset != FDataset) {
        Forget(FDataset);
        FDataset = Component->FDataset;
        Follow(FDataset);
    }
    // Every column, made while the old mode held, takes the new one.
    ApplyMode(Component->FReadWriteMode);
    FAfterReadDataset = Component->FAfterReadDataset;
}

void TQmatDataset::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    Filer.DefineProperty(
        "VecColumns", [this](TReader& Reader) { ReadVecColumns(Reader); },
        [this](TWriter& Writer) { WriteVecColumns(Writer); }, Filer.Ancestor() != nullptr);
}

void TQmatDataset::ReadVecColumns(TReader& Reader) {
    // Clearing first makes the streamed columns replace the existing ones instead of being added
    // after them.
    Clear();
    Reader.ReadValue();
    Reader.ReadCollection(*FVecColumns);
}

void TQmatDataset::WriteVecColumns(TWriter& Writer) { Writer.WriteCollection(*FVecColumns); }

} // namespace KelruneDBTools
} // namespace Kelrune
