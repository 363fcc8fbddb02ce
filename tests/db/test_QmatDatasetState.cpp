// The component without a database: all-or-nothing reads over a dataset that
// aborts or misjudges its record count, field names, modes, assignment and
// the component stream.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/db/ListDataSet.h"

using namespace Kelrune;
using KelruneTest::TListDataSet;

namespace {

std::vector<double> DoublesOf(const TVec& V) { return {V.Values().begin(), V.Values().end()}; }

// Opens an in-memory dataset and hands it to a component with one column bound to x. Data is
// declared first, so it is built before Component and destroyed after it.
struct TRig {
    explicit TRig(std::vector<double> Values) : Data(std::move(Values)), Component(nullptr) {
        Data.Open();
        Component.SetDataset(&Data);
        Column = Component.VecColumns()->Add();
        Column->SetFieldName("x");
    }
    TListDataSet Data;
    TQmatDataset Component;
    TVecColumn* Column;
};

TEST(QmatDatasetWalk, TheWalkNotTheEstimateSetsTheLength) {
    // The estimates fall below, near and above the five records. Every read must still give all
    // five values, so the length comes from the walk and not from RecordCount.
    for (const int64_t Estimate : {0, 2, 50}) {
        SCOPED_TRACE(Estimate);
        TRig Rig({1, 2, 3, 4, 5});
        Rig.Data.Estimate = Estimate;
        Rig.Column->ReadDataset(false);
        EXPECT_EQ(DoublesOf(*Rig.Column->Vector()), (std::vector<double>{1, 2, 3, 4, 5}));
        Rig.Component.ReadDataset(false);
        EXPECT_EQ(DoublesOf(*Rig.Column->Vector()), (std::vector<double>{1, 2, 3, 4, 5}));
    }
}

TEST(QmatDatasetWalk, AbortFailsTheReadAndLeavesTheVector) {
    TRig Rig({1, 2, 3, 4, 5});
    // The vector starts as {42} so that a failed read can be seen to leave it alone.
    Rig.Column->Vector()->Size(1, false).SetVal(42.0);
    int Fired = 0;
    Rig.Column->SetAfterReadDataset([&](TObject*) { ++Fired; });
    Rig.Component.SetAfterReadDataset([&](TObject*) { ++Fired; });
    // The walk throws EAbort on reaching the fourth record, after three values have been read.
    Rig.Data.AbortAt = 3;
    EXPECT_THROW(Rig.Column->ReadDataset(false), EAbort);
    EXPECT_THROW(Rig.Component.ReadDataset(false), EAbort);
    EXPECT_EQ(DoublesOf(*Rig.Column->Vector()), std::vector<double>{42});
    // Neither handler may run when the read fails.
    EXPECT_EQ(Fired, 0);
    EXPECT_FALSE(Rig.Column->Busy());
    EXPECT_FALSE(Rig.Component.Busy());
    EXPECT_FALSE(Rig.Data.ControlsDisabled());
}

TEST(QmatDatasetWalk, ControlsDisabledBeforeStayDisabled) {
    TRig Rig({1, 2});
    // Controls that the caller disabled stay disabled after the read; the read does not enable
    // them.
    Rig.Data.DisableControls();
    Rig.Column->ReadDataset(false);
    EXPECT_TRUE(Rig.Data.ControlsDisabled());
    Rig.Data.EnableControls();
    EXPECT_FALSE(Rig.Data.ControlsDisabled());
}

TEST(QmatDatasetWalk, NestedReadFromTheHandlerEmptiesTheColumn) {
    TRig Rig({1, 2});
    int Fired = 0;
    Rig.Column->SetAfterReadDataset([&](TObject* Sender) {
        EXPECT_EQ(Sender, Rig.Column);
        ++Fired;
        // Reading again from inside the handler leaves the column empty. Fired stays 1, so the
        // handler does not run again for the inner read.
        Rig.Column->ReadDataset(false);
    });
    Rig.Column->ReadDataset(false);
    EXPECT_EQ(Fired, 1);
    EXPECT_EQ(Rig.Column->Vector()->Length(), 0);
}

TEST(QmatDatasetState, NewDatasetClearsFieldNamesAndEmptiesVectors) {
    TRig Rig({1, 2});
    Rig.Column->ReadDataset(false);
    TListDataSet Other({3});
    // Switching datasets clears each column's field name and vector, and the column then reports
    // the new dataset.
    Rig.Component.SetDataset(&Other);
    EXPECT_EQ(Rig.Column->FieldName(), "");
    EXPECT_EQ(Rig.Column->Vector()->Length(), 0);
    EXPECT_EQ(Rig.Column->GetDataset(), &Other);
    Rig.Component.SetDataset(nullptr);
}

TEST(QmatDatasetState, ModeReachesEveryColumn) {
    TQmatDataset Component(nullptr);
    // A new component starts in column mode.
    EXPECT_EQ(Component.ReadWriteMode(), wmColumn);
    TVecColumn* Before = Component.VecColumns()->Add();
    // The mode set on the component reaches the existing column and any column added later.
    Component.SetReadWriteMode(wmRecord);
    TVecColumn* After = Component.VecColumns()->Add();
    EXPECT_EQ(Before->Mode(), wmRecord);
    EXPECT_EQ(After->Mode(), wmRecord);
}

TEST(QmatDatasetState, AssignCopiesColumnsDatasetAndModeConsistently) {
    auto Data = std::make_unique<TListDataSet>(std::vector<double>{1});
    TQmatDataset Source(nullptr);
    Source.SetDataset(Data.get());
    Source.SetReadWriteMode(wmRecord);
    Source.VecColumns()->Add()->SetFieldName("x");
    Source.VecColumns()->Add()->SetFieldName("y");
    TQmatDataset Dest(nullptr);
    // Assign copies the columns, the dataset pointer and the mode, and the mode reaches both
    // copied columns.
    Dest.Assign(&Source);
    ASSERT_EQ(Dest.VecColumns()->Count(), 2);
    EXPECT_EQ(Dest.VecColumns()->Items(1)->FieldName(), "y");
    EXPECT_EQ(Dest.Dataset(), Data.get());
    EXPECT_EQ(Dest.ReadWriteMode(), wmRecord);
    EXPECT_EQ(Dest.VecColumns()->Items(0)->Mode(), wmRecord);
    EXPECT_EQ(Dest.VecColumns()->Items(1)->Mode(), wmRecord);
    // Both components forget the dataset when it goes.
    Data.reset();
    EXPECT_EQ(Source.Dataset(), nullptr);
    EXPECT_EQ(Dest.Dataset(), nullptr);
}

TEST(QmatDatasetState, ColumnAssignCopiesFieldNameAndEventAndSetItemsAssigns) {
    TQmatDataset Component(nullptr);
    TVecColumn* A = Component.VecColumns()->Add();
    TVecColumn* B = Component.VecColumns()->Add();
    A->SetFieldName("x");
    A->SetAfterReadDataset([](TObject*) {});
    // SetItems assigns A onto the existing item B, which then carries A's field name and handler.
    Component.VecColumns()->SetItems(1, A);
    EXPECT_EQ(B->FieldName(), "x");
    EXPECT_TRUE(static_cast<bool>(B->AfterReadDataset()));
    // A column cannot be assigned from a component, so Assign raises.
    EXPECT_THROW(B->Assign(&Component), Exception);
}

TEST(QmatDatasetState, StreamCarriesModeAndColumns) {
    TQmatDataset Source(nullptr);
    Source.SetReadWriteMode(wmRecord);
    Source.VecColumns()->Add()->SetFieldName("x");
    // The quoted name checks that quote characters inside a name survive the stream.
    Source.VecColumns()->Add()->SetFieldName("a \"quoted\" name");
    Source.VecColumns()->Items(0)->Vector()->Size(3, false);
    TMemoryStream Stream;
    Stream.WriteComponent(Source);
    Stream.SetPosition(0);
    TQmatDataset Dest(nullptr);
    // This column must be replaced, leaving exactly the two streamed columns.
    Dest.VecColumns()->Add()->SetFieldName("old");
    Stream.ReadComponent(Dest);
    EXPECT_EQ(Dest.ReadWriteMode(), wmRecord);
    ASSERT_EQ(Dest.VecColumns()->Count(), 2);
    EXPECT_EQ(Dest.VecColumns()->Items(1)->FieldName(), "a \"quoted\" name");
    EXPECT_EQ(Dest.VecColumns()->Items(1)->Mode(), wmRecord);
    EXPECT_EQ(Dest.VecColumns()->Items(0)->Vector()->Length(), 0) << "vectors are not stored";
}

} // namespace
