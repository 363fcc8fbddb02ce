/*
 * Round-trips data three ways: a random 10x10 matrix through a memory stream, a random 100-element
 * vector through a binary file, and a random complex 20x20 matrix through tab-separated text. Each
 * button first loads its code sample into RichEdit2 and then runs its round trip. FMatrix and
 * FVector belong to the page and are resized and refilled on every click. What comes back goes
 * into a TLent temporary and is shown only when CheckBox1 is ticked. Both files sit in the current
 * directory and are overwritten each time.
 */
#include "kelrune/demo/pages/FileHandling1.h"

#include <fstream>
#include <sstream>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/Exception.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune::Demo {

namespace {

// Returns the lent objects however the work ends.
template <class T>
struct TLent {
    T* Object = nullptr;
    TLent() { CreateIt(Object); }
    ~TLent() { FreeIt(Object); }
    // Copying is deleted so one lent object is never freed twice.
    TLent(const TLent&) = delete;
    TLent& operator=(const TLent&) = delete;
};

void SaveLines(const TStringList& Lines, const std::string& FileName) {
    // Sends the list's whole text as one raw buffer, with no conversion on the way.
    const std::string Text = Lines.Text();
    SaveFile(FileName, false,
             [&](TStream& File) { File.WriteBuffer(Text.data(), static_cast<int64_t>(Text.size())); });
}

void LoadLines(TStringList& Lines, const std::string& FileName) {
    // Opened in binary mode so the bytes come back as written; a file that is missing or
    // unreadable raises an Exception naming it.
    std::ifstream File(FileName, std::ios::binary);
    if (!File)
        throw Exception("Cannot open file \"" + FileName + "\". No such file or directory");
    std::ostringstream Text;
    // The whole file is read into one string, which SetText then splits into lines.
    Text << File.rdbuf();
    Lines.SetText(Text.str());
}

} // namespace

TFileH1::TFileH1(QWidget* Parent)
    : TBasicForm2(Parent), FMatrix(std::make_unique<TQmat>()), FVector(std::make_unique<TVec>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "Export1");
    Button1 = new QPushButton("Streams : Read/Write", Panel3);
    Button2 = new QPushButton("Binary files : Read/Write", Panel3);
    Button3 = new QPushButton("BLOB files : Read/Write", Panel3);
    Button4 = new QPushButton("Text files : Read/Write", Panel3);
    CheckBox1 = new QCheckBox("View loaded values", Panel3);
    RichEdit2 = NewTextPane(Panel3);
    RichEdit2->setObjectName("RichEdit2");
    RichEdit2->clear();
    auto* Layout = new QGridLayout(Panel3);
    Layout->addWidget(Button1, 0, 0);
    Layout->addWidget(Button2, 1, 0);
    Layout->addWidget(Button3, 2, 0);
    Layout->addWidget(Button4, 3, 0);
    Layout->addWidget(CheckBox1, 4, 0);
    Layout->addWidget(new QLabel("Code used : ", Panel3), 0, 1);
    Layout->addWidget(RichEdit2, 1, 1, 5, 1);
    Layout->setColumnStretch(1, 1);
    Layout->setRowStretch(5, 1);
    Panel3->setMinimumHeight(220);
    // Each handler shows its code before running, so the sample is on screen even if the run
    // throws.
    OnClick(Button1, this, [this] {
        ShowCode("FileH1Stream");
        Button1Click();
    });
    OnClick(Button2, this, [this] {
        ShowCode("FileH1FILE");
        Button2Click();
    });
    OnClick(Button3, this, [this] { ShowCode("FileH1BLOB"); });
    OnClick(Button4, this, [this] {
        ShowCode("FileH1TXT");
        Button4Click();
    });
}

TFileH1::~TFileH1() = default;

void TFileH1::ShowCode(const char* TextName) {
    RichEdit2->clear();
    LoadPageText(*RichEdit2, TextName);
}

void TFileH1::Button1Click() {
    FMatrix->Size(10, 10, false);
    FMatrix->RandGauss();
    TMemoryStream Stream;
    FMatrix->SaveToStream(Stream, prDouble, rnTrunc);
    TLent<TQmat> Loaded;
    // Saving leaves the position at the end of the stream; without rewinding, the load would start
    // past the data.
    Stream.Seek(0, soBeginning);
    Loaded.Object->LoadFromStream(Stream);
    if (CheckBox1->isChecked())
        ViewValues(*Loaded.Object, "Memory stream", true, false);
}

void TFileH1::Button2Click() {
    FVector->Size(100, false);
    FVector->RandUniform(-2.0, 2.0);
    FVector->SaveToFile(VectorFileName, false);
    TLent<TVec> Loaded;
    Loaded.Object->LoadFromFile(VectorFileName);
    if (CheckBox1->isChecked())
        ViewValues(*Loaded.Object, "File Stream", true, false);
}

void TFileH1::Button4Click() {
    FMatrix->Size(20, 20, true);
    FMatrix->RandUniform(-1.0, 2.0);
    {
        TStringList Lines;
        // Each value is written with at most three decimals, so the loaded matrix is a rounded
        // copy: a real part of 0.12345 comes back as 0.123.
        FMatrix->ValuesToStrings(Lines, "\t", "0.###;-0.###", "+0.###i;-0.###i");
        SaveLines(Lines, TextFileName);
    }
    TStringList Lines;
    LoadLines(Lines, TextFileName);
    TLent<TQmat> Loaded;
    Loaded.Object->StringsToValues(Lines, "\t");
    if (CheckBox1->isChecked())
        ViewValues(*Loaded.Object, "TEXT file", true, false);
}

} // namespace Kelrune::Demo
