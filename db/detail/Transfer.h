#pragma once
// The moves the database bridge makes between a dataset and vectors, shared
// by the column and the component.
#include <cstdint>
#include <vector>

#include "kelrune/db/DataSet.h"

namespace Kelrune {
class TVec;
namespace Detail {

// Shows the hourglass while it lives, when a GUI application runs.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool FShown = false;
};

// Marks an object busy under the hourglass while it lives.
class TBusyScope {
public:
    explicit TBusyScope(bool& Busy) : FBusy(Busy) { FBusy = true; }
    ~TBusyScope() { FBusy = false; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& FBusy;
    TWaitCursor FCursor;
};

// Keeps a dataset's place for a scope: the controls are disabled and a
// bookmark taken; at the end the cursor goes back to the bookmark and the
// controls are enabled again only when they were before, also when an
// exception passes (a failure to go back is then not reported over it).
class TKeptPosition {
public:
    explicit TKeptPosition(TDataSet& DataSet);
    ~TKeptPosition();
    TKeptPosition(const TKeptPosition&) = delete;
    TKeptPosition& operator=(const TKeptPosition&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FBookmark;
};

// The values of every field from the first record to the end, one list per
// field (empty for a nil field); the walk, not the record count, says how
// many there are.
std::vector<std::vector<double>> WalkColumns(TDataSet& DataSet, const std::vector<TField*>& Fields);
// Vector := Values as real values, then its complex flag := Complex.
void StoreColumn(TVec& Vector, const std::vector<double>& Values, bool Complex);
// Vector's values (re, im, re, im, ... when complex) into Field over
// consecutive records from the first, in one transaction (a savepoint inside
// the application's own transaction, when it runs one).
void WriteColumn(TField& Field, const TVec& Vector);

// The vector stream held by a blob field of the current record, checked
// before Vector changes.
void LoadVectorFromBlob(TField& Field, TVec& Vector);
// Vector's stream in doubles into a blob field of the current record.
void SaveVectorToBlob(TField& Field, const TVec& Vector);

} // namespace Detail
} // namespace Kelrune
