#pragma once
// The demonstration's main window: the catalogue tree on the left, the
// selected page in the "Example" tab, its source files in the "Source code"
// tab, and buttons to walk the catalogue.
#include <string>
#include <vector>

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Kelrune::Demo {

// The file whose presence marks a folder as the demonstration's sources.
inline constexpr const char* SourceMarker = "KelruneDemoSources.txt";
// Where the source folder is kept per user: the settings "Orlendt", value
// "KelruneC++DemoPath".
inline constexpr const char* SettingsName = "Orlendt";
inline constexpr const char* SourcePathValue = "KelruneC++DemoPath";

// The stored folder, or the current directory when nothing is stored and the
// marker file is there; '' otherwise.
std::string DemoSourceFolder();

class TfrmMain : public QMainWindow {
public:
    // Builds the catalogue; an unregistered page class raises.
    TfrmMain();

    // Selects the catalogue node at absolute (pre-order) index Index.
    void SelectNode(int Index);
    int NodeCount() const { return int(FNodes.size()); }
    // The page class of node Index; '' when the node names none.
    std::string NodeClassName(int Index) const;
    QWidget* CurrentPage() const { return FCurrentPage; }
    QPlainTextEdit* SourceViewer() const { return FSourceViewer; }
    const std::string& ShownUnit() const { return FShownUnit; }
    // Makes the "Source code" tab active (refreshing it).
    void ShowSourceTab();

    QWidget* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabForm = nullptr;
    QWidget* TabSource = nullptr;
    QPushButton* btnConfig = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* btnPrevious = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildHeader();
    void BuildBottomPanel();
    void BuildCatalogue();
    void TreeView1Change();
    void UpdatePage(QTreeWidgetItem* Node);
    void PageControl1Change();
    void btnConfigClick();
    void RefreshSourceTab();
    void ShowSourceFiles(const std::string& Folder, const std::string& Unit);
    int IndexOf(QTreeWidgetItem* Node) const;

    QWidget* FCurrentPage = nullptr;
    std::string FShownUnit;
    QPlainTextEdit* FSourceViewer = nullptr;
    std::vector<QTreeWidgetItem*> FNodes;
};

} // namespace Kelrune::Demo
