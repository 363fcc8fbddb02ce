#pragma once
// The dataset the database bridge reads and writes: named fields over a
// cursor of records. A dataset is a component (so a reference to it never
// travels in a component stream) that is opened and closed, walks its records
// with First and Next until Eof, edits or appends one record at a time and
// posts it, and reads and writes blob fields as bytes.
//
// The walk is the truth about how many records there are: RecordCount is an
// estimate (it can change while a walk runs), so readers count the records
// they visit.
//
// Values: a NULL reads as NaN through AsFloat, and NaN is written as NULL, so
// a column of doubles makes the round trip. Text that is no number raises
// EConvertError naming the field.
//
// Objects that keep a plain reference to a dataset register a free
// notification and are told when the dataset is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kelrune/framework/Component.h"

namespace Kelrune {

enum TFieldKind : uint8_t { fkNumber, fkText, fkBlob, fkOther };
enum TDataSetState : uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert };

// A field as the source describes it; known also while the dataset is closed.
struct TFieldDef {
    std::string Name;
    TFieldKind Kind = fkOther;
};

// A value waiting to be posted: NULL, a number or a blob's bytes.
using TFieldValue = std::variant<std::monostate, double, std::string>;

// Where the cursor stood; opaque to everyone but the dataset that made it.
using TBookmark = std::shared_ptr<const void>;

class TDataSet;

// A field of an open dataset. Its value is that of the current record, or the
// value set since Edit or Append until Post or Cancel.
class TField {
public:
    TField(TDataSet& DataSet, int32_t Index, TFieldDef Def) : FDataSet(DataSet), FIndex(Index), FDef(std::move(Def)) {}
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const std::string& FieldName() const noexcept { return FDef.Name; }
    TFieldKind Kind() const noexcept { return FDef.Kind; }
    bool IsBlob() const noexcept { return FDef.Kind == fkBlob; }
    int32_t Index() const noexcept { return FIndex; }
    TDataSet& DataSet() const noexcept { return FDataSet; }

    // NaN for NULL.
    double AsFloat() const;
    // NaN is stored as NULL. The dataset must be in edit or insert state.
    void SetAsFloat(double Value);
    // A blob's bytes; empty for NULL.
    std::string AsBytes() const;
    void SetAsBytes(std::string_view Value);

private:
    TDataSet& FDataSet;
    int32_t FIndex;
    TFieldDef FDef;
};

class TDataSet : public TComponent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TDataSet(TComponent* AOwner) : TComponent(AOwner) {}
    // Tells every registered client, then frees the fields. A subclass closes
    // its source in its own destructor.
    ~TDataSet() override;

    // ---- Open and closed ------------------------------------------------------
    // Open reads the field definitions, makes the fields and stands on the
    // first record. Close drops a pending edit.
    void Open();
    void Close();
    bool Active() const noexcept { return FState != dsInactive; }
    void SetActive(bool Value) { Value ? Open() : Close(); }
    TDataSetState State() const noexcept { return FState; }

    // ---- Fields -------------------------------------------------------------------
    // The definitions read by the last UpdateFieldDefs (Open reads them too).
    const std::vector<TFieldDef>& FieldDefs() const noexcept { return FFieldDefs; }
    void UpdateFieldDefs() { FFieldDefs = ReadFieldDefs(); }
    // The fields of the open dataset; none while closed.
    int32_t FieldCount() const noexcept { return static_cast<int32_t>(FFields.size()); }
    TField* Fields(int32_t Index) const;
    // The field called Name: an exact match first, else one that differs only
    // in ASCII letter case; nil when there is none.
    TField* FindField(std::string_view Name) const;

    // ---- Cursor ---------------------------------------------------------------------
    // Each move posts a pending edit first.
    void First();
    void Next();
    // True once Next went past the last record (or the dataset is empty).
    bool Eof() const noexcept { return FEof; }
    // An estimate of the number of records.
    int64_t RecordCount();
    TBookmark GetBookmark();
    // Back to the bookmarked record; when it is gone, to the one after it.
    void GotoBookmark(const TBookmark& Bookmark);

    // A walk that only reads Fields: from the next First on, the cursor may
    // carry just their values, and neither bookmarks, edits nor other fields
    // are available until EndReadWalk (which takes effect at the next move).
    // A hint for speed: a dataset may ignore it.
    void BeginReadWalk(const std::vector<TField*>& Fields);
    void EndReadWalk() { DoSetReadWalk(nullptr); }

    // ---- Editing -------------------------------------------------------------------
    // Edit the current record ("no current record" at Eof), or a new one.
    void Edit();
    void Append();
    // Writes the values set since Edit or Append; after a failure the edit
    // stays pending (Cancel drops it).
    void Post();
    void Cancel() noexcept;

    // A unit of work on the dataset's connection: a transaction of its own,
    // or, when the application already runs one on the connection, a
    // savepoint inside it. Commit and Rollback end only what the last
    // StartTransaction began: a released savepoint leaves its writes to the
    // application's transaction, a rolled back one undoes just them.
    // StartTransaction returns false, and does nothing, for a dataset without
    // transactions (the caller then neither commits nor rolls back). The
    // cursor keeps its place.
    bool StartTransaction();
    void Commit();
    void Rollback();

    // ---- Controls ---------------------------------------------------------------------
    // A count: data-aware controls would stop following the cursor while it is
    // above zero.
    void DisableControls() noexcept { ++FDisableCount; }
    void EnableControls() noexcept {
        if (FDisableCount > 0)
            --FDisableCount;
    }
    bool ControlsDisabled() const noexcept { return FDisableCount > 0; }

    // ---- Free notification --------------------------------------------------------
    // Notify runs once when the dataset is destroyed; Client identifies the
    // registration (one per client).
    void AddFreeNotification(const void* Client, std::function<void()> Notify);
    void RemoveFreeNotification(const void* Client) noexcept;

protected:
    // What a source supplies. The base keeps the state, the pending edit and
    // the fields, and calls these only in a state where they make sense.
    virtual std::vector<TFieldDef> ReadFieldDefs() = 0;
    virtual void DoOpen() = 0;
    virtual void DoClose() noexcept = 0;
    // Move to the first or next record; false when there is none.
    virtual bool DoFirst() = 0;
    virtual bool DoNext() = 0;
    virtual int64_t DoRecordCount() = 0;
    virtual TBookmark DoGetBookmark() = 0;
    // False when no record at or after the bookmark is left.
    virtual bool DoGotoBookmark(const TBookmark& Bookmark) = 0;
    // Values of the current record.
    virtual double DoReadFloat(const TField& Field) = 0;
    virtual std::string DoReadBytes(const TField& Field) = 0;
    // Writes the changed fields (index, value) of the current record (Insert
    // false) or of a new record.
    virtual void DoPost(bool Insert, const std::vector<std::pair<int32_t, TFieldValue>>& Changes) = 0;
    // The field indexes of a read-only walk, nil when it ends.
    virtual void DoSetReadWalk(const std::vector<int32_t>* Fields) { (void)Fields; }
    virtual bool DoStartTransaction() = 0;
    virtual void DoCommit() = 0;
    virtual void DoRollback() = 0;

    // A subclass's destructor calls this while its source is still there.
    void CloseQuietly() noexcept;

private:
    friend class TField;
    void CheckActive() const;
    void CheckEditing(const TField& Field) const;
    void PostPending();
    // The pending value of Field, nil when it was not set.
    const TFieldValue* PendingValue(const TField& Field) const;
    void SetPending(const TField& Field, TFieldValue Value);

    TDataSetState FState = dsInactive;
    bool FEof = true;
    int32_t FDisableCount = 0;
    std::vector<TFieldDef> FFieldDefs;
    std::vector<std::unique_ptr<TField>> FFields;
    std::vector<std::optional<TFieldValue>> FPending;
    std::vector<std::pair<const void*, std::function<void()>>> FFreeNotifications;
};

} // namespace Kelrune
