/*
 * Implements the base dataset as a state machine (inactive, browse, edit, insert) over the Do*
 * virtuals a subclass supplies. Each field has one pending slot; a field reads its pending value
 * when one is set, else the current record through DoReadFloat or DoReadBytes. Cursor moves post a
 * pending edit before moving. Post collects the slots that were set, hands them to DoPost and then
 * clears them. Free notifications run once, from the destructor.
 */
#include "kelrune/db/DataSet.h"

#include <cmath>
#include <limits>

#include "kelrune/framework/Exception.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/ListErrors.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {

// ---- TField --------------------------------------------------------------------

double TField::AsFloat() const {
    // A value set since Edit or Append reads back before Post, without asking the source.
    if (const TFieldValue* Pending = FDataSet.PendingValue(*this)) {
        if (const double* Number = std::get_if<double>(Pending))
            return *Number;
        // A pending NULL reads as NaN, the mirror of SetAsFloat storing NaN as NULL.
        if (std::holds_alternative<std::monostate>(*Pending))
            return std::numeric_limits<double>::quiet_NaN();
        throw EConvertError("Field " + FieldName() + " holds no number");
    }
    FDataSet.CheckActive();
    if (FDataSet.Eof())
        throw Exception("No current record");
    return FDataSet.DoReadFloat(*this);
}

void TField::SetAsFloat(double Value) {
    FDataSet.CheckEditing(*this);
    // SetAsFloat(NaN) stores the empty variant (NULL); SetAsFloat(2.5) stores 2.5.
    FDataSet.SetPending(*this, std::isnan(Value) ? TFieldValue{} : TFieldValue{Value});
}

std::string TField::AsBytes() const {
    if (const TFieldValue* Pending = FDataSet.PendingValue(*this)) {
        if (const std::string* Bytes = std::get_if<std::string>(Pending))
            return *Bytes;
        // A pending NULL reads as no bytes, the same as an empty blob.
        if (std::holds_alternative<std::monostate>(*Pending))
            return {};
        throw EConvertError("Field " + FieldName() + " holds no bytes");
    }
    FDataSet.CheckActive();
    if (FDataSet.Eof())
        throw Exception("No current record");
    return FDataSet.DoReadBytes(*this);
}

void TField::SetAsBytes(std::string_view Value) {
    FDataSet.CheckEditing(*this);
    FDataSet.SetPending(*this, TFieldValue{std::string(Value)});
}

// ---- TDataSet: state -----------------------------------------------------------

const TClassInfo& TDataSet::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TDataSet>("TDataSet", &TComponent::StaticClassInfo()).Build();
    return Info;
}

TDataSet::~TDataSet() {
    // A client's notification may unregister itself: work on a copy.
    const auto Clients = std::move(FFreeNotifications);
    FFreeNotifications.clear();
    for (const auto& Client : Clients)
        Client.second();
}

void TDataSet::Open() {
    if (Active())
        return;
    // Definitions are read again on every Open, and the fields and the pending slots (one per
    // field, all unset) are rebuilt from them.
    UpdateFieldDefs();
    DoOpen();
    FFields.clear();
    for (std::size_t i = 0; i < FFieldDefs.size(); ++i)
        FFields.push_back(std::make_unique<TField>(*this, static_cast<int32_t>(i), FFieldDefs[i]));
    FPending.assign(FFields.size(), std::nullopt);
    // The state becomes browse before DoFirst, so CloseQuietly, which returns at once on an
    // inactive dataset, can undo the open when DoFirst throws.
    FState = dsBrowse;
    try {
        FEof = !DoFirst();
    } catch (...) {
        CloseQuietly();
        throw;
    }
}

void TDataSet::Close() { CloseQuietly(); }

void TDataSet::CloseQuietly() noexcept {
    if (!Active())
        return;
    // A pending edit is dropped here, not posted.
    Cancel();
    DoClose();
    FFields.clear();
    FPending.clear();
    FState = dsInactive;
    FEof = true;
}

void TDataSet::CheckActive() const {
    if (!Active())
        throw Exception("Dataset not open");
}

TField* TDataSet::Fields(int32_t Index) const {
    // A closed dataset has no fields, so any Index fails the list check.
    CheckListIndex(Index, FieldCount());
    return FFields[static_cast<std::size_t>(Index)].get();
}

// The exact pass runs first: with both "Id" and "ID" present, FindField("ID") finds "ID".
TField* TDataSet::FindField(std::string_view Name) const {
    for (const auto& Field : FFields)
        if (Field->FieldName() == Name)
            return Field.get();
    for (const auto& Field : FFields)
        if (SameText(Field->FieldName(), Name))
            return Field.get();
    return nullptr;
}

// ---- Cursor ------------------------------------------------------------------------

void TDataSet::First() {
    CheckActive();
    // When the pending edit's DoPost throws, the cursor stays where it was and the edit stays
    // pending.
    PostPending();
    FEof = !DoFirst();
}

void TDataSet::Next() {
    CheckActive();
    PostPending();
    // At Eof, Next neither moves nor asks the source.
    if (!FEof)
        FEof = !DoNext();
}

int64_t TDataSet::RecordCount() {
    CheckActive();
    return DoRecordCount();
}

TBookmark TDataSet::GetBookmark() {
    CheckActive();
    // At Eof the bookmark is nil, and GotoBookmark with a nil bookmark goes to the first record.
    return FEof ? nullptr : DoGetBookmark();
}

void TDataSet::GotoBookmark(const TBookmark& Bookmark) {
    CheckActive();
    PostPending();
    FEof = Bookmark ? !DoGotoBookmark(Bookmark) : !DoFirst();
}

void TDataSet::BeginReadWalk(const std::vector<TField*>& Fields) {
    CheckActive();
    std::vector<int32_t> Indexes;
    for (const TField* Field : Fields)
        if (Field)
            Indexes.push_back(Field->Index());
    DoSetReadWalk(&Indexes);
}

// ---- Editing -------------------------------------------------------------------------

void TDataSet::Edit() {
    CheckActive();
    // Edit in edit or insert state leaves the state and the values set so far as they are.
    if (FState != dsBrowse)
        return;
    if (FEof)
        throw Exception("No current record");
    FState = dsEdit;
}

void TDataSet::Append() {
    CheckActive();
    // Append needs no current record, so it works on an empty dataset or at Eof.
    PostPending();
    FState = dsInsert;
}

void TDataSet::CheckEditing(const TField& Field) const {
    if (FState != dsEdit && FState != dsInsert)
        throw Exception("Dataset not in edit or insert mode: field " + Field.FieldName());
}

void TDataSet::Post() {
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    std::vector<std::pair<int32_t, TFieldValue>> Changes;
    for (std::size_t i = 0; i < FPending.size(); ++i)
        if (FPending[i])
            Changes.emplace_back(static_cast<int32_t>(i), *FPending[i]);
    // DoPost receives only the fields that were set. Cancel runs only after DoPost returns, so a
    // throwing DoPost leaves the edit pending.
    DoPost(FState == dsInsert, Changes);
    Cancel();
}

void TDataSet::PostPending() {
    if (FState == dsEdit || FState == dsInsert)
        Post();
}

void TDataSet::Cancel() noexcept {
    for (auto& Value : FPending)
        Value.reset();
    // On a closed dataset the state stays inactive.
    if (Active())
        FState = dsBrowse;
}

const TFieldValue* TDataSet::PendingValue(const TField& Field) const {
    const auto i = static_cast<std::size_t>(Field.Index());
    // A field whose index lies past the slots, such as one kept from before Close, has no pending
    // value.
    return i < FPending.size() && FPending[i] ? &*FPending[i] : nullptr;
}

void TDataSet::SetPending(const TField& Field, TFieldValue Value) {
    FPending.at(static_cast<std::size_t>(Field.Index())) = std::move(Value);
}

bool TDataSet::StartTransaction() {
    CheckActive();
    return DoStartTransaction();
}

void TDataSet::Commit() {
    CheckActive();
    DoCommit();
}

void TDataSet::Rollback() {
    CheckActive();
    DoRollback();
}

// ---- Free notification -----------------------------------------------------------

void TDataSet::AddFreeNotification(const void* Client, std::function<void()> Notify) {
    // Registering the same Client again replaces its earlier Notify, so each client is called at
    // most once.
    RemoveFreeNotification(Client);
    FFreeNotifications.emplace_back(Client, std::move(Notify));
}

void TDataSet::RemoveFreeNotification(const void* Client) noexcept {
    std::erase_if(FFreeNotifications, [Client](const auto& Entry) { return Entry.first == Client; });
}

} // namespace Kelrune
