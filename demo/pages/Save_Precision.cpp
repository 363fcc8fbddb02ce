/*
 * Builds a demo page that saves one random 50 x 50 matrix to a memory stream at a chosen precision
 * and rounding, then reads it back. The constructor fills the source matrix and shows it once.
 * Each Save writes a new stream, shows its size, loads it into a second matrix and shows that
 * matrix beside the first, so any loss from the narrower storage type can be compared value by
 * value.
 */
#include "kelrune/demo/pages/Save_Precision.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune::Demo {

namespace {
// Each grid has one more row and column than the 50 x 50 matrix, with narrow rows so much of it
// fits on screen.
QTableWidget* NewValuesGrid(QWidget* Parent, const char* Name) {
    QTableWidget* Grid = NewGrid(Parent, Name, 51, 51, false);
    Grid->horizontalHeader()->setDefaultSectionSize(75);
    Grid->verticalHeader()->setDefaultSectionSize(16);
    return Grid;
}
} // namespace

TfrmSavePrec::TfrmSavePrec(QWidget* Parent)
    : TBasicForm2(Parent), FSource(std::make_unique<TQmat>()), FLoaded(std::make_unique<TQmat>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "SavePrecision");
    StringGrid1 = NewValuesGrid(Panel3, "StringGrid1");
    StringGrid2 = NewValuesGrid(Panel3, "StringGrid2");
    CBPrecision = new QComboBox(Panel2);
    CBPrecision->addItems(
        {"prDouble", "prSingle", "prInteger", "prCardinal", "prSmallInt", "prWord", "prShortInt", "prByte"});
    CBRounding = new QComboBox(Panel2);
    CBRounding->addItems({"rnTrunc", "rnTruncNeg", "rnRound"});
    Button1 = new QPushButton("&Save", Panel2);
    lblMemSize = new QLabel("0", Panel2);
    lblMemSize->setObjectName("lblMemSize");

    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(new QLabel("Original matrix (50x50): ", Panel3), 0, 0);
    Layout->addWidget(new QLabel("Saved matrix (50x50): ", Panel3), 0, 1);
    Layout->addWidget(StringGrid1, 1, 0);
    Layout->addWidget(StringGrid2, 1, 1);
    Panel3->setMinimumHeight(220);
    AddToButtonRow(CBPrecision);
    AddToButtonRow(CBRounding);
    AddToButtonRow(Button1);
    AddToButtonRow(new QLabel("MemStream size : ", Panel2));
    AddToButtonRow(lblMemSize);

    // The source matrix is filled only here, so every Save stores the same values.
    FSource->Size(50, 50, false);
    FSource->RandGauss(5.0, 0.5);
    MatrixToTable(*FSource, *StringGrid1, "0.0000000000", true);
    CBPrecision->setCurrentIndex(0);
    CBRounding->setCurrentIndex(0);
    // The combo indices are cast straight to TPrecision and TRounding, so the item lists must stay
    // in the order of those enumerations; index 0 matches the member defaults prDouble and
    // rnTrunc.
    connect(CBPrecision, &QComboBox::currentIndexChanged, this, [this](int Index) { FPrecision = TPrecision(Index); });
    connect(CBRounding, &QComboBox::currentIndexChanged, this, [this](int Index) { FRounding = TRounding(Index); });
    OnClick(Button1, this, [this] { Button1Click(); });
}

TfrmSavePrec::~TfrmSavePrec() = default;

void TfrmSavePrec::Button1Click() {
    TMemoryStream Stream;
    FSource->SaveToStream(Stream, FPrecision, FRounding);
    lblMemSize->setText(QString::number(Stream.Size()) + " bytes");
    // The stream is rewound after writing; without this, the load would start reading at the end
    // of the data.
    Stream.Seek(0, soBeginning);
    FLoaded->LoadFromStream(Stream);
    // Both grids use ten decimals, so digits lost by a narrow precision such as prByte show up
    // against the original.
    MatrixToTable(*FLoaded, *StringGrid2, "0.0000000000", true);
}

} // namespace Kelrune::Demo
