/*
 * Builds the demonstration's main window: a header, a tree of the catalogue beside a tab set
 * holding the running example and its source code, and a bottom bar with previous, next and close
 * buttons. The tree is filled from the catalogue text, each node keeping its page class and source
 * unit in item data roles, while FNodes keeps every node, chapters included, in catalogue order
 * for stepping. Choosing a node replaces the page in the Example tab; showing the Source code tab
 * loads the unit's .h and .cpp files from a folder stored in the user's settings or found in the
 * working directory by its marker file.
 */
#include "kelrune/demo/MainForm.h"

#include <fstream>
#include <stdexcept>

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "kelrune/demo/Catalogue.h"
#include "kelrune/demo/PageRegistry.h"
#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/Exception.h"

namespace Kelrune::Demo {

namespace {

// Item data roles under which each tree node keeps its page class name and source unit; nodes that
// name no page carry neither.
constexpr int ClassRole = Qt::UserRole;
constexpr int UnitRole = Qt::UserRole + 1;

// A fresh INI settings object in the user scope on each call, so a value written through one is
// read back by the next.
QSettings UserSettings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsName); }

// A folder counts as the demo source folder only when the marker file is present in it.
bool HasMarker(const std::string& Folder) {
    return QFileInfo::exists(QString::fromStdString(Folder) + "/" + SourceMarker);
}

// Fixed height, and auto-fill so the palette's window colour actually paints the panel's
// background.
QWidget* ColouredPanel(QWidget* Parent, int Height) {
    auto* Panel = new QWidget(Parent);
    Panel->setFixedHeight(Height);
    Panel->setAutoFillBackground(true);
    QPalette Colours = Panel->palette();
    Colours.setColor(QPalette::Window, FromTColor(0x976600));
    Colours.setColor(QPalette::WindowText, Qt::white);
    Panel->setPalette(Colours);
    return Panel;
}

// Appends the lines of the file Path to Viewer; a missing file raises.
void AppendFile(QPlainTextEdit& Viewer, const std::string& Path) {
    // Lines are appended one by one, so a file that fails partway leaves the lines already read in
    // the viewer.
    std::ifstream File(Path);
    if (!File)
        throw Exception("Cannot open file \"" + Path + "\". No such file or directory");
    std::string Line;
    while (std::getline(File, Line))
        Viewer.appendPlainText(QString::fromStdString(Line));
}

} // namespace

// A stored path wins even when it is stale (RefreshSourceTab removes such a path); the current
// directory is used only when nothing is stored and it holds the marker, and an empty result means
// no source folder.
std::string DemoSourceFolder() {
    std::string Folder = UserSettings().value(SourcePathValue).toString().toStdString();
    if (Folder.empty() && HasMarker(QDir::currentPath().toStdString()))
        Folder = QDir::currentPath().toStdString();
    return Folder;
}

TfrmMain::TfrmMain() {
    setWindowTitle("Orlendt: Kelrune demo");
    resize(750, 590);
    auto* Central = new QWidget(this);
    setCentralWidget(Central);
    auto* Layout = new QVBoxLayout(Central);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    // The header panel must exist before it is added to the layout, since BuildHeader creates
    // Panel2.
    BuildHeader();
    Layout->addWidget(Panel2);

    Splitter1 = new QSplitter(Central);
    TreeView1 = new QTreeWidget(Splitter1);
    TreeView1->setObjectName("TreeView1");
    TreeView1->header()->hide();
    TreeView1->setIndentation(19);
    TreeView1->setMouseTracking(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette TreeColours = TreeView1->palette();
    TreeColours.setColor(QPalette::Base, FromTColor(0xD5FFFF));
    TreeView1->setPalette(TreeColours);
    // Mouse moves over the tree's viewport reach eventFilter, with mouse tracking on so they
    // arrive without a pressed button.
    TreeView1->viewport()->installEventFilter(this);
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setTabPosition(QTabWidget::South);
    TabForm = new QWidget;
    // UpdatePage adds each page to this layout.
    new QVBoxLayout(TabForm);
    TabForm->layout()->setContentsMargins(0, 0, 0, 0);
    TabSource = new QWidget;
    auto* SourceLayout = new QVBoxLayout(TabSource);
    btnConfig = new QPushButton("Configure", TabSource);
    // The source tab's layout holds the button at index 0 and a stretch at index 1;
    // ShowSourceFiles inserts the viewer at index 1, between them.
    SourceLayout->addWidget(btnConfig, 0, Qt::AlignLeft);
    SourceLayout->addStretch();
    PageControl1->addTab(TabForm, "Example");
    PageControl1->addTab(TabSource, "Source code");
    Splitter1->addWidget(TreeView1);
    Splitter1->addWidget(PageControl1);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({218, 532});
    Layout->addWidget(Splitter1, 1);

    BuildBottomPanel();
    Layout->addWidget(Panel1);
    StatusBar1 = new QStatusBar(this);
    setStatusBar(StatusBar1);

    PageControl1->setCurrentWidget(TabForm);
    BuildCatalogue();
    // Handlers go through RunGuarded with this window; the previous and next buttons call
    // SelectNode directly.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this] { RunGuarded(this, [this] { TreeView1Change(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { RunGuarded(this, [this] { PageControl1Change(); }); });
    connect(btnConfig, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnConfigClick(); }); });
    // With no current item IndexOf gives -1, so previous asks for -2 and is ignored while next
    // asks for 0 and selects the first node.
    connect(btnPrevious, &QToolButton::clicked, this, [this] { SelectNode(IndexOf(TreeView1->currentItem()) - 1); });
    connect(btnNext, &QToolButton::clicked, this, [this] { SelectNode(IndexOf(TreeView1->currentItem()) + 1); });
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);
    // Called once by hand so the buttons, the source tab and the page match whatever item is
    // current at start, possibly none.
    TreeView1Change();
}

void TfrmMain::BuildHeader() {
    Panel2 = ColouredPanel(this, 100);
    // The maker's logo is not part of the program: a plain text banner
    // takes its place.
    Image1 = new QLabel("Kelrune", Panel2);
    Image1->setObjectName("Image1");
    QFont Banner = Image1->font();
    Banner.setPixelSize(40);
    Banner.setBold(true);
    Image1->setFont(Banner);
    Label1 = new QLabel(Panel2);
    Label1->setObjectName("Label1");
    QFont Large = Label1->font();
    Large.setPixelSize(22);
    Label1->setFont(Large);
    Label2 = new QLabel(
        "\"Kelrune was created to help shorten development time of commericial scientific application.\"", Panel2);
    Label2->setWordWrap(true);
    Label3 = new QLabel("kelrune.example.org", Panel2);
    auto* Texts = new QVBoxLayout;
    Texts->addWidget(Label1);
    Texts->addWidget(Label2);
    Texts->addWidget(Label3);
    auto* Layout = new QHBoxLayout(Panel2);
    Layout->addWidget(Image1);
    Layout->addSpacing(24);
    Layout->addLayout(Texts, 1);
}

void TfrmMain::BuildBottomPanel() {
    Panel1 = ColouredPanel(this, 38);
    auto MakeButton = [this](const char* Caption) {
        auto* Button = new QToolButton(Panel1);
        Button->setText(Caption);
        Button->setAutoRaise(true);
        return Button;
    };
    btnPrevious = MakeButton("<");
    btnNext = MakeButton(">");
    btnClose = MakeButton("&Close");
    auto* Layout = new QHBoxLayout(Panel1);
    Layout->addWidget(btnPrevious);
    Layout->addWidget(btnNext);
    Layout->addStretch();
    Layout->addWidget(btnClose);
}

// Chapter is the last level-0 node; a level-1 line with no chapter before it becomes a top-level
// node and the new Chapter.
void TfrmMain::BuildCatalogue() {
    QTreeWidgetItem* Chapter = nullptr;
    for (const std::string& Text : CatalogueText()) {
        const TCatalogueLine Line = ParseCatalogueLine(Text);
        QTreeWidgetItem* Node = nullptr;
        if (Line.Level > 0 && Chapter)
            Node = new QTreeWidgetItem(Chapter);
        else
            Chapter = Node = new QTreeWidgetItem(TreeView1);
        Node->setText(0, QString::fromStdString(Line.Caption));
        if (!Line.ClassName.empty()) {
            FindPageClass(Line.ClassName); // an unknown class stops the start
            Node->setData(0, ClassRole, QString::fromStdString(Line.ClassName));
            Node->setData(0, UnitRole, QString::fromStdString(Line.Unit));
        }
        // FNodes gets chapters and pages alike, in catalogue order, which is the order previous
        // and next walk.
        FNodes.push_back(Node);
    }
    if (!FNodes.empty())
        FNodes.front()->setExpanded(true);
}

// A linear search by pointer, so the duplicated catalogue lines stay distinct nodes; null or a
// foreign item gives -1.
int TfrmMain::IndexOf(QTreeWidgetItem* Node) const {
    for (std::size_t i = 0; i < FNodes.size(); ++i)
        if (FNodes[i] == Node)
            return int(i);
    return -1;
}

void TfrmMain::SelectNode(int Index) {
    if (Index < 0 || Index >= NodeCount())
        return;
    TreeView1->setCurrentItem(FNodes[std::size_t(Index)]);
}

// Empty both for an index outside the catalogue and for a node that names no page.
std::string TfrmMain::NodeClassName(int Index) const {
    if (Index < 0 || Index >= NodeCount())
        return {};
    return FNodes[std::size_t(Index)]->data(0, ClassRole).toString().toStdString();
}

void TfrmMain::TreeView1Change() {
    QTreeWidgetItem* Node = TreeView1->currentItem();
    // The Example tab is made current before the source tab may be hidden, so a hidden tab is
    // never left current.
    PageControl1->setCurrentWidget(TabForm);
    const int Index = IndexOf(Node);
    // Node non-null means Index >= 0: previous is off on the first node, next off on the last.
    btnPrevious->setEnabled(Node && Index > 0);
    btnNext->setEnabled(Node && Index < NodeCount() - 1);
    const bool HasUnit = Node && !Node->data(0, UnitRole).toString().isEmpty();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSource), HasUnit);
    UpdatePage(Node);
}

// A node without a page class keeps the previous page on screen and only updates the status bar
// and Label1.
void TfrmMain::UpdatePage(QTreeWidgetItem* Node) {
    if (!Node)
        return;
    const QString ClassName = Node->data(0, ClassRole).toString();
    if (!ClassName.isEmpty()) {
        delete FCurrentPage;
        // Cleared before Create, so if Create throws FCurrentPage does not point at the deleted
        // page.
        FCurrentPage = nullptr;
        QWidget* Page = FindPageClass(ClassName.toStdString()).Create(TabForm);
        Page->setObjectName(ClassName);
        TabForm->layout()->addWidget(Page);
        Page->show();
        FCurrentPage = Page;
    }
    StatusBar1->showMessage(Node->text(0));
    Label1->setText(Node->text(0));
}

// Switching tabs fires currentChanged, which loads the source through PageControl1Change.
void TfrmMain::ShowSourceTab() { PageControl1->setCurrentWidget(TabSource); }

void TfrmMain::PageControl1Change() {
    if (PageControl1->currentWidget() == TabSource)
        RefreshSourceTab();
}

void TfrmMain::btnConfigClick() {
    const QString Folder = QFileDialog::getExistingDirectory(this, "Folder with Kelrune demo source");
    // An empty result from the dialog leaves the stored setting untouched.
    if (Folder.isEmpty())
        return;
    // A chosen folder without the marker is stored here but removed again by RefreshSourceTab.
    UserSettings().setValue(SourcePathValue, Folder);
    RefreshSourceTab();
}

void TfrmMain::RefreshSourceTab() {
    std::string Folder = DemoSourceFolder();
    // Only the stored value is removed, then the folder is looked up again, which may fall back to
    // the current directory.
    if (!HasMarker(Folder)) {
        // A stale or missing folder: forget it (and nothing else).
        QSettings Settings = UserSettings();
        if (Settings.contains(SourcePathValue))
            Settings.remove(SourcePathValue);
        Folder = DemoSourceFolder();
    }
    // Configure is offered only while no source folder is known.
    btnConfig->setVisible(Folder.empty());
    QTreeWidgetItem* Node = TreeView1->currentItem();
    const std::string Unit = Node ? Node->data(0, UnitRole).toString().toStdString() : std::string();
    // No folder or no unit drops the viewer and forgets the shown unit, so a later refresh loads
    // it anew.
    if (Folder.empty() || Unit.empty()) {
        delete FSourceViewer;
        FSourceViewer = nullptr;
        FShownUnit.clear();
        return;
    }
    // The same unit is not read again when the tab is shown repeatedly.
    if (Unit == FShownUnit)
        return;
    ShowSourceFiles(Folder, Unit);
}

// The old viewer is replaced by a new one inserted at layout index 1 with stretch 1, so it fills
// the space between the Configure button and the stretch.
void TfrmMain::ShowSourceFiles(const std::string& Folder, const std::string& Unit) {
    delete FSourceViewer;
    FSourceViewer = new QPlainTextEdit(TabSource);
    FSourceViewer->setObjectName("SourceViewer");
    FSourceViewer->setReadOnly(true);
    FSourceViewer->setLineWrapMode(QPlainTextEdit::NoWrap);
    FSourceViewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FSourceViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont Courier("Courier New", 9);
    Courier.setStyleHint(QFont::Monospace);
    FSourceViewer->setFont(Courier);
    auto* Layout = static_cast<QVBoxLayout*>(TabSource->layout());
    Layout->insertWidget(1, FSourceViewer, 1);
    // FShownUnit stays empty until both files are read, so when AppendFile throws the next refresh
    // tries the unit again instead of skipping it.
    FShownUnit.clear();
    // For unit "Interp1" and folder F the files read are F/Interp1.h and F/Interp1.cpp, each under
    // a line with its name.
    const std::string Path = Folder + "/" + Unit;
    FSourceViewer->appendPlainText(QString::fromStdString(Unit + ".h"));
    AppendFile(*FSourceViewer, Path + ".h");
    FSourceViewer->appendPlainText("\n \n");
    FSourceViewer->appendPlainText(QString::fromStdString(Unit + ".cpp"));
    AppendFile(*FSourceViewer, Path + ".cpp");
    FSourceViewer->moveCursor(QTextCursor::Start);
    FShownUnit = Unit;
}

// Any mouse move over the tree resets Label3's font to plain; the event is not consumed but passed
// on to the base filter.
bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseMove && Watched == TreeView1->viewport()) {
        QFont Plain = Label3->font();
        Plain.setUnderline(false);
        Plain.setBold(false);
        Plain.setItalic(false);
        Label3->setFont(Plain);
    }
    return QMainWindow::eventFilter(Watched, Event);
}

} // namespace Kelrune::Demo
