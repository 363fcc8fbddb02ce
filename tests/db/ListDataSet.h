#pragma once
// A dataset over numbers in memory, for what a real database does not do on
// request: a record count estimate that is wrong, and an abort in the middle
// of a walk.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kelrune/db/DataSet.h"
#include "kelrune/framework/Exception.h"

namespace KelruneTest {

class TListDataSet : public Kelrune::TDataSet {
public:
    // One number field "x".
    explicit TListDataSet(std::vector<double> Values) : TDataSet(nullptr), FValues(std::move(Values)) {}
    ~TListDataSet() override { CloseQuietly(); }

    // What RecordCount answers (-1: the truth).
    int64_t Estimate = -1;
    // The walk raises EAbort on arriving at this record (0-based; -1: never).
    int64_t AbortAt = -1;

protected:
    std::vector<Kelrune::TFieldDef> ReadFieldDefs() override { return {{"x", Kelrune::fkNumber}}; }
    void DoOpen() override {}
    void DoClose() noexcept override {}
    bool DoFirst() override { return Arrive(0); }
    bool DoNext() override { return Arrive(FAt + 1); }
    int64_t DoRecordCount() override { return Estimate >= 0 ? Estimate : static_cast<int64_t>(FValues.size()); }
    Kelrune::TBookmark DoGetBookmark() override { return std::make_shared<const int64_t>(FAt); }
    bool DoGotoBookmark(const Kelrune::TBookmark& Bookmark) override {
        FAt = *static_cast<const int64_t*>(Bookmark.get());
        return FAt < static_cast<int64_t>(FValues.size());
    }
    double DoReadFloat(const Kelrune::TField&) override { return FValues[static_cast<std::size_t>(FAt)]; }
    std::string DoReadBytes(const Kelrune::TField&) override { return {}; }
    void DoPost(bool, const std::vector<std::pair<int32_t, Kelrune::TFieldValue>>&) override {}
    bool DoStartTransaction() override { return false; }
    void DoCommit() override {}
    void DoRollback() override {}

private:
    bool Arrive(int64_t At) {
        if (At == AbortAt)
            throw Kelrune::EAbort();
        FAt = At;
        return FAt < static_cast<int64_t>(FValues.size());
    }

    std::vector<double> FValues;
    int64_t FAt = 0;
};

} // namespace KelruneTest
