#include "kelrune/demo/pages/PageSupport.h"

#include <exception>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Exception.h"
#include "kelrune/framework/StringGrid.h"

namespace Kelrune::Demo {

void ShowMessage(QWidget* Page, const std::string& Text) {
    QMessageBox::information(Page, QApplication::applicationName(), QString::fromStdString(Text));
}

double ElapsedMs(const std::function<void()>& Work) {
    QElapsedTimer Clock;
    Clock.start();
    Work();
    return double(Clock.elapsed());
}

void RunGuarded(QWidget* Page, const std::function<void()>& Work) {
    try {
        Work();
    } catch (const EAbort&) {
    } catch (const std::exception& Error) {
        QMessageBox::critical(Page, QApplication::applicationName(), QString::fromUtf8(Error.what()));
    }
}

void OnClick(QAbstractButton* Button, QWidget* Page, std::function<void()> Work) {
    QObject::connect(Button, &QAbstractButton::clicked, Page,
                     [Page, Work = std::move(Work)] { RunGuarded(Page, Work); });
}

TWaitCursor::TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
TWaitCursor::~TWaitCursor() { QApplication::restoreOverrideCursor(); }

TQmatCacheRestore::TQmatCacheRestore() : FItems(QmatCacheCapacity()), FDim(QmatCacheElements.load()) {}

TQmatCacheRestore::~TQmatCacheRestore() {
    try {
        SetQmatCacheSize(FItems, FDim);
    } catch (const std::exception&) {
        // A matrix still lent keeps the pool as it is; nothing is lost.
    }
}

TVecCacheRestore::TVecCacheRestore() : FItems(VecCacheCapacity()), FElements(VecCacheElements.load()) {}

TVecCacheRestore::~TVecCacheRestore() {
    try {
        SetVecCacheSize(FItems, FElements);
    } catch (const std::exception&) {
        // A vector still lent keeps the pool as it is; nothing is lost.
    }
}

QTableWidget* NewGrid(QWidget* Parent, const char* Name, int32_t Cols, int32_t Rows, bool Editable) {
    auto* Table = new QTableWidget(Rows, Cols, Parent);
    Table->setObjectName(Name);
    Table->horizontalHeader()->hide();
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setDefaultSectionSize(64);
    Table->verticalHeader()->setDefaultSectionSize(20);
    if (!Editable)
        Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return Table;
}

void SetGridSize(QTableWidget& Table, int32_t Cols, int32_t Rows) {
    Table.setColumnCount(Cols);
    Table.setRowCount(Rows);
}

TStringGrid GridOf(const QTableWidget& Table) {
    TStringGrid Grid(Table.columnCount(), Table.rowCount());
    for (int32_t r = 0; r < Table.rowCount(); ++r)
        for (int32_t c = 0; c < Table.columnCount(); ++c)
            if (const QTableWidgetItem* Item = Table.item(r, c))
                Grid.SetCells(c, r, Item->text().toStdString());
    return Grid;
}

void ShowGrid(const TStringGrid& Grid, QTableWidget& Table) {
    SetGridSize(Table, Grid.ColCount(), Grid.RowCount());
    for (int32_t r = 0; r < Grid.RowCount(); ++r)
        for (int32_t c = 0; c < Grid.ColCount(); ++c)
            Table.setItem(r, c, new QTableWidgetItem(QString::fromStdString(Grid.Cells(c, r))));
    Table.resizeColumnsToContents();
}

void SetCornerCaption(QTableWidget& Table, const QString& Caption) {
    Table.item(0, 0)->setText(Caption);
    Table.resizeColumnToContents(0);
}

void MatrixToTable(const TQmat& A, QTableWidget& Table, std::string_view Format, bool Headers) {
    TStringGrid Grid = GridOf(Table);
    A.ValuesToGrid(Grid, 0, 0, Format, Headers);
    ShowGrid(Grid, Table);
}

void TableToMatrix(const QTableWidget& Table, TQmat& A, bool IsComplex, bool Headers) {
    A.GridToValues(GridOf(Table), IsComplex, Headers);
}

void VectorToTable(const TVec& V, QTableWidget& Table, std::string_view Format, bool Headers) {
    TStringGrid Grid = GridOf(Table);
    V.ValuesToGrid(Grid, 0, 0, Format, Headers, true);
    ShowGrid(Grid, Table);
}

void TableToVector(const QTableWidget& Table, TVec& V, bool IsComplex, bool Headers) {
    V.GridToValues(GridOf(Table), IsComplex, true, Headers);
}

TRadioGroup::TRadioGroup(QWidget* Parent, const char* Name, const QString& Title, const std::vector<QString>& Items,
                         int ItemIndex, int Columns)
    : QGroupBox(Title, Parent), FButtons(new QButtonGroup(this)) {
    setObjectName(Name);
    auto* Layout = new QGridLayout(this);
    const int PerColumn = (int(Items.size()) + Columns - 1) / Columns;
    for (int i = 0; i < int(Items.size()); ++i) {
        auto* Radio = new QRadioButton(Items[std::size_t(i)], this);
        FButtons->addButton(Radio, i);
        Layout->addWidget(Radio, i % PerColumn, i / PerColumn);
    }
    SetItemIndex(ItemIndex);
}

int TRadioGroup::ItemIndex() const { return FButtons->checkedId(); }

void TRadioGroup::SetItemIndex(int Index) {
    if (QAbstractButton* Radio = FButtons->button(Index))
        Radio->setChecked(true);
}

void TRadioGroup::OnClick(QWidget* Page, std::function<void()> Handler) {
    connect(FButtons, &QButtonGroup::idClicked, Page,
            [Page, Handler = std::move(Handler)] { RunGuarded(Page, Handler); });
}

QAbstractButton* TRadioGroup::Item(int Index) const { return FButtons->button(Index); }

QSlider* NewTrackBar(QWidget* Parent, const char* Name, int Min, int Max, int Position, int Frequency) {
    auto* Bar = new QSlider(Qt::Horizontal, Parent);
    Bar->setObjectName(Name);
    Bar->setRange(Min, Max);
    Bar->setValue(Position);
    Bar->setTickInterval(Frequency);
    Bar->setTickPosition(QSlider::TicksBelow);
    return Bar;
}

namespace {
class TEventWatch : public QObject {
public:
    TEventWatch(QObject* Owner, int Type, std::function<void()> Handler, bool Consume)
        : QObject(Owner), FType(Type), FHandler(std::move(Handler)), FConsume(Consume) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != FType)
            return QObject::eventFilter(Watched, Event);
        FHandler();
        return FConsume;
    }

private:
    int FType;
    std::function<void()> FHandler;
    bool FConsume;
};
} // namespace

void OnEvent(QObject* Owner, QObject* Watched, int Type, std::function<void()> Handler, bool Consume) {
    Watched->installEventFilter(new TEventWatch(Owner, Type, std::move(Handler), Consume));
}

} // namespace Kelrune::Demo
