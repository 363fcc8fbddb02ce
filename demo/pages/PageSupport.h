#pragma once
// What the pages share: running a button's work with errors shown, the
// hourglass cursor, matrices and vectors in table widgets through the
// library's grid routines, and restoring the matrix cache a page resized.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;
class QSlider;
class QTableWidget;
class QWidget;

namespace Kelrune {
class TQmat;
class TVec;
class TStringGrid;
} // namespace Kelrune

namespace Kelrune::Demo {

// Runs Work; an exception it raises is shown in a message box over Page
// (after any cursor the work set has been restored by its guard).
void RunGuarded(QWidget* Page, const std::function<void()>& Work);
// Connects the button's click to Work, run guarded.
void OnClick(QAbstractButton* Button, QWidget* Page, std::function<void()> Work);
// Shows Text in a modal message box over Page.
void ShowMessage(QWidget* Page, const std::string& Text);
// The milliseconds Work takes, as the pages time their work.
double ElapsedMs(const std::function<void()>& Work);

// The hourglass while the guard lives, also when the work raises.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The matrix cache as it was when the guard was made, restored when it ends:
// pages that change the program-wide cache put it back when they close.
class TQmatCacheRestore {
public:
    TQmatCacheRestore();
    ~TQmatCacheRestore();
    TQmatCacheRestore(const TQmatCacheRestore&) = delete;
    TQmatCacheRestore& operator=(const TQmatCacheRestore&) = delete;

private:
    int32_t FItems;
    int32_t FDim;
};

// The vector cache's twin: a page that resizes the vector pool for its work
// puts it back as it found it when the guard ends, also when the work raises.
class TVecCacheRestore {
public:
    TVecCacheRestore();
    ~TVecCacheRestore();
    TVecCacheRestore(const TVecCacheRestore&) = delete;
    TVecCacheRestore& operator=(const TVecCacheRestore&) = delete;

private:
    int32_t FItems;
    int32_t FElements;
};

// A new table without headers of its own: like a string grid, the numbering
// the library writes is part of the cells.
QTableWidget* NewGrid(QWidget* Parent, const char* Name, int32_t Cols, int32_t Rows, bool Editable);
void SetGridSize(QTableWidget& Table, int32_t Cols, int32_t Rows);

// The table's cells as a string grid, and back.
TStringGrid GridOf(const QTableWidget& Table);
void ShowGrid(const TStringGrid& Grid, QTableWidget& Table);

// Caption in the table's corner cell, its column widened to show it whole.
void SetCornerCaption(QTableWidget& Table, const QString& Caption);

// A into the table from cell (0, 0), as TQmat::ValuesToGrid writes it; the
// table keeps its size, so a matrix that does not fit raises.
void MatrixToTable(const TQmat& A, QTableWidget& Table, std::string_view Format, bool Headers);
void TableToMatrix(const QTableWidget& Table, TQmat& A, bool IsComplex, bool Headers);
// V as one column from cell (0, 0).
void VectorToTable(const TVec& V, QTableWidget& Table, std::string_view Format, bool Headers);
void TableToVector(const QTableWidget& Table, TVec& V, bool IsComplex, bool Headers);

// A titled group of radio buttons, one chosen (ItemIndex), laid out in
// Columns columns.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(QWidget* Parent, const char* Name, const QString& Title, const std::vector<QString>& Items,
                int ItemIndex, int Columns = 1);
    int ItemIndex() const;
    // Selects item Index without running the click handler.
    void SetItemIndex(int Index);
    // Runs Handler whenever the user picks an item.
    void OnClick(QWidget* Page, std::function<void()> Handler);
    QAbstractButton* Item(int Index) const;

private:
    QButtonGroup* FButtons;
};

// A horizontal track bar from Min to Max with ticks every Frequency.
QSlider* NewTrackBar(QWidget* Parent, const char* Name, int Min, int Max, int Position, int Frequency);

// Runs Handler whenever Watched receives an event of kind Type (QEvent::Type:
// a focus-in, a key press); with Consume the event goes no further. The
// watch lives as long as Owner.
void OnEvent(QObject* Owner, QObject* Watched, int Type, std::function<void()> Handler, bool Consume);

} // namespace Kelrune::Demo
