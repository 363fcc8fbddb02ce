#pragma once
// The grid editor's window (Qt Widgets): one vector or matrix in a grid, with
// the File, Edit, Operations, Options and Chart menus. Opened by ViewValues
// and TQmatViewDialog (QmatEdit.h); every operation works on the working
// matrix Matrix, and the caller's object is written only when a modal window
// closes with the grid editable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "kelrune/tools/components/QmatEdit.h"
#include "kelrune/tools/components/QmatEditItems.h"

class QAction;
class QMenu;
class QMenuBar;
class QTableView;

namespace Kelrune {

namespace Detail {
class TEditGridModel;
}

inline namespace KelruneEdit {

class TKelruneEditForm : public QDialog, public TQmatEditHost {
public:
    explicit TKelruneEditForm(QWidget* Parent = nullptr);
    // Writes the window's settings.
    ~TKelruneEditForm() override;

    // ---- State ----------------------------------------------------------------------
    bool VectorMode = false;
    std::string Delimiter = "\t";
    std::string StringFormat;
    bool Scientific = false;
    int32_t ColumnWidth = 64;
    std::string LastSaveDir;
    std::string LastOpenDir;
    TQmat* SourceMatrix = nullptr; // the caller's matrix (not owned)
    TQmat* Matrix;                 // the working matrix (owned)
    TVec* SourceVector = nullptr;  // the caller's vector (not owned)
    bool Editable = false;
    // The file dialogs' default extension and filter index.
    std::string DefaultExt = "qmat";
    int FilterIndex = 1;
    // Where the window opens.
    TPosition Position = poScreenCenter;

    // ---- Widgets and actions -----------------------------------------------------------
    QTableView* StringGrid1;
    QMenuBar* MainMenu;
    QMenu* ChartMenu;
    QAction* ScientificFormatItem;
    QAction *LoadAction, *SaveAction, *CloseAction;
    QAction *CopyAction, *CopyAsRealAction, *PasteAction, *PasteAsComplexAction;
    QAction *SizeAction, *ZeroAction, *TranspAction, *AdjungAction;
    QAction *RealPartAction, *ImagPartAction, *MagAction;
    QAction *EditableAction, *ColumnWidthAction, *DelimiterAction, *StringFormatAction;
    Detail::TEditGridModel& GridModel() const noexcept { return *FModel; }

    // Reads the settings of section "KelruneEditor"; the window stays on top
    // when StayOnTop, else it takes the stored style.
    void ReadSettings(bool StayOnTop);
    void WriteSettings() const;
    // Redraws the grid from the working matrix and fits the window to it.
    void FillGrid();
    // Writes the cells the user edited into the working matrix (nothing
    // unless Editable). A cell that is no number raises and changes nothing.
    void ReadGridBack();
    // Grid editing on or off, with the "Editable" action's check mark.
    void SetEditable(bool Value);
    // Shows the window: modal (returns when it closes) or not.
    void ShowWindow(bool Modal);
    bool ShownModally() const noexcept { return FModal; }
    // The chart items of this window, created at its first show.
    const std::vector<std::unique_ptr<TQmatEditTeeItem>>& ChartItems() const noexcept { return FChartItems; }

    // ---- TQmatEditHost --------------------------------------------------------------
    const TQmat& WorkingMatrix() const override { return *Matrix; }
    void ChartValues(TQmat& Target) const override;
    QWidget* HostWindow() override { return this; }

    // ---- The actions' work (what the menu entries run) --------------------------------
    void Load();
    void Save();
    void Copy(bool AsReal);
    void Paste(bool AsComplex);
    void ChangeSize();
    void InitializeToZero();
    void Transp();
    void Adjung();
    // 0: real part, 1: imaginary part, 2: magnitude.
    void ComplexPart(int Part);
    void ChangeColumnWidth();
    void ChangeDelimiter();
    void ChangeStringFormat();

    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildMenus();
    // Runs Operation; a failure is told to the user and leaves the window open.
    bool Guarded(const std::function<void()>& Operation);
    void UpdateActions();
    void WriteBack();
    std::string CellFormat() const;

    Detail::TEditGridModel* FModel;
    std::unique_ptr<TQmat> FMatrix;
    std::vector<std::unique_ptr<TQmatEditTeeItem>> FChartItems;
    bool FChartItemsMade = false;
    bool FModal = false;
};

} // namespace KelruneEdit
} // namespace Kelrune
