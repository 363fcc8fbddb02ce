#pragma once
// The database bridge: TQmatDataset points to a dataset (db/DataSet.h) and
// holds columns, each naming a field and owning a vector. Reading fills every
// column's vector from its field, down the records (wmColumn: one value per
// record) or from a blob field of the current record that holds a whole
// vector in the vector stream format (wmRecord); writing stores a vector back
// the same two ways. The vectors can then be combined into a matrix.
//
// Transfers are all or nothing:
// - A read walks the records into scratch storage and counts them as it goes
//   (the dataset's record count is only an estimate); the vectors change only
//   when the whole walk succeeded. An abort (EAbort) or an error leaves every
//   vector as it was and passes on; AfterReadDataset then does not fire.
// - A column write runs in one transaction of the dataset's connection and is
//   rolled back when it fails. Inside a transaction the application runs on
//   the connection, it runs in a savepoint instead: a failure undoes only the
//   write, and a success leaves the commit to the application. Fewer records
//   than values raise
//   "Vector.Length > DataSet.RecordCount!" before or during the walk.
// - A blob that does not hold a vector stream raises an error naming the
//   field and leaves the vector as it was.
// NULL reads as NaN and NaN is written as NULL. In wmColumn mode reading a
// blob field leaves the vector alone and writing one raises (a blob holds
// whole vectors, wmRecord).
//
// The cursor and the controls are restored after every transfer, also when
// it fails. A read or write nested in another of the same column or component
// (from a dataset event or an AfterReadDataset handler) does nothing, except
// that a column's nested read empties its vector.
//
// The component registers with its dataset and forgets it when the dataset is
// destroyed. Published: the column's FieldName and Vector (not stored); the
// component's ReadWriteMode (always stored), VecColumns and Dataset (a
// reference, which the component stream does not carry). Events are not
// streamed.
#include <cstdint>
#include <functional>
#include <string>

#include "kelrune/db/DataSet.h"
#include "kelrune/framework/Component.h"
#include "kelrune/framework/Filer.h"

namespace Kelrune {

class TVec;
class TQmat;

inline namespace KelruneDBTools {

enum TReadWriteMode : int32_t { wmRecord, wmColumn };
const TEnumInfo& EnumInfo(TReadWriteMode);

// A notify event: Sender is the column or the component.
using TDBNotifyEvent = std::function<void(TObject* Sender)>;

class TVecColumns;
class TQmatDataset;

class TVecColumn : public TCollectionItem {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Joins Collection when it is a TVecColumns and takes the owning
    // component's mode; any other collection (or none) leaves the column
    // outside every collection, without a dataset. Columns are made by
    // TVecColumns::Add.
    explicit TVecColumn(TCollection* Collection);
    ~TVecColumn() override;

    const std::string& FieldName() const noexcept { return FFieldName; }
    // A new name empties the vector.
    void SetFieldName(const std::string& Value);
    TVec* Vector() const noexcept { return FVector; }
    // The column owns Value from now on; the previous vector passes to the
    // caller, who frees it. Nil raises.
    void SetVector(TVec* Value);
    const TDBNotifyEvent& AfterReadDataset() const noexcept { return FAfterReadDataset; }
    void SetAfterReadDataset(TDBNotifyEvent Value) { FAfterReadDataset = std::move(Value); }
    TReadWriteMode Mode() const noexcept { return FMode; }
    bool Busy() const noexcept { return FBusy; }

    // The owning component's dataset, and the field named FieldName in it;
    // nil when there is none.
    TDataSet* GetDataset() const;
    TField* GetActualField() const;

    // Complex pairs consecutive records as real and imaginary parts (wmColumn).
    void ReadDataset(bool Complex);
    void WriteDataset();

    // From a TVecColumn: AfterReadDataset and FieldName.
    void Assign(TPersistent* Source) override;

    // Calls Proc with the name of every field of Column's dataset: its fields
    // when it has any, else its field definitions after updating them.
    static void FillFieldItems(TVecColumn& Column, const std::function<void(const std::string&)>& Proc);

private:
    friend class TQmatDataset;
    TQmatDataset* Owner() const;

    std::string FFieldName;
    TVec* FVector = nullptr;
    bool FBusy = false;
    TDBNotifyEvent FAfterReadDataset;
    TReadWriteMode FMode = wmColumn;
};

class TVecColumns : public TCollection {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TVecColumns(TQmatDataset* Dataset);

    TVecColumn* Add();
    TVecColumn* Items(int32_t Index) const;
    // Items[Index].Assign(Value).
    void SetItems(int32_t Index, TVecColumn* Value);
    TQmatDataset* Owner() const noexcept { return FOwner; }

    // From a TVecColumns: one new column per source column, assigned from it.
    void Assign(TPersistent* Source) override;

private:
    TQmatDataset* FOwner;
};

class TQmatDataset : public TComponent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TQmatDataset(TComponent* AOwner);
    ~TQmatDataset() override;

    TVecColumns* VecColumns() const noexcept { return FVecColumns; }
    void SetVecColumns(TVecColumns* Value);
    TDataSet* Dataset() const noexcept { return FDataset; }
    // A new dataset clears every column's FieldName.
    void SetDataset(TDataSet* Value);
    TReadWriteMode ReadWriteMode() const noexcept { return FReadWriteMode; }
    // Sets every column's mode too.
    void SetReadWriteMode(TReadWriteMode Value);
    const TDBNotifyEvent& AfterReadDataset() const noexcept { return FAfterReadDataset; }
    void SetAfterReadDataset(TDBNotifyEvent Value) { FAfterReadDataset = std::move(Value); }
    bool Busy() const noexcept { return FBusy; }

    // Removes all columns; ClearData empties every column's vector.
    void Clear();
    void ClearData();
    // Reads every column in one walk (wmColumn) or from the current record's
    // blobs (wmRecord). In wmColumn a column without a field is emptied.
    void ReadDataset(bool Complex);
    // The columns' vectors as the rows (AsRows) or columns of A. Nothing when
    // there are no columns; vectors of different lengths or kinds raise
    // "ColumnsToQmat: column sizes differ".
    void ColumnsToQmat(TQmat& A, bool AsRows);

    // From a TQmatDataset: the columns, the dataset, the mode (the columns'
    // modes included) and AfterReadDataset.
    void Assign(TPersistent* Source) override;
    // "VecColumns", written only for an ancestor (never, here).
    void DefineProperties(TFiler& Filer) override;

private:
    void ReadVecColumns(TReader& Reader);
    void WriteVecColumns(TWriter& Writer);
    // ReadWriteMode := Value and every column's mode := Value.
    void ApplyMode(TReadWriteMode Value);
    void Forget(TDataSet* Value);
    void Follow(TDataSet* Value);

    TVecColumns* FVecColumns = nullptr;
    TDBNotifyEvent FAfterReadDataset;
    TDataSet* FDataset = nullptr;
    bool FBusy = false;
    TReadWriteMode FReadWriteMode = wmColumn;
};

} // namespace KelruneDBTools
} // namespace Kelrune
