#pragma once
// The chart module's two items of the grid editor, registered at start-up:
// "Series in rows" and "Series in cols" (the item base and the registry are
// the editor's, tools/components/QmatEditItems.h).
#include "kelrune/tools/components/QmatEditItems.h"

namespace Kelrune {

class TQmat;

inline namespace KelruneTee {

// ---- The two items of the chart module -----------------------------------------

// "Series in rows": enabled with more than one column.
class TTeeItemDrawRows : public TQmatEditTeeItem {
public:
    explicit TTeeItemDrawRows(TQmatEditHost& Form);
    static TQmatEditTeeItem* Create(TQmatEditHost& Form);
    void Update() override;
};

// "Series in cols": enabled with more than one row.
class TTeeItemDrawCols : public TQmatEditTeeItem {
public:
    explicit TTeeItemDrawCols(TQmatEditHost& Form);
    static TQmatEditTeeItem* Create(TQmatEditHost& Form);
    void Update() override;
};

// What the items do, callable without an editor. Values holds the values to
// chart (ChartValues of the editor). A one-row matrix is drawn as a vector,
// otherwise as a matrix picture; the columns form transposes first.
bool SeriesInRowsEnabled(const TQmat& Working);
bool SeriesInColsEnabled(const TQmat& Working);
void DrawSeriesInRows(const TQmat& Values);
void DrawSeriesInCols(const TQmat& Values);

} // namespace KelruneTee
} // namespace Kelrune
