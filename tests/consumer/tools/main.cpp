// Includes headers of the components that include Qt, and uses an edit box
// and a dataset bridge from the installed libraries.
#include <kelrune/Kelrune.h>
#include <kelrune/db/KelruneDBTools.h>
#include <kelrune/tools/components/QmatEditForm.h>
#include <kelrune/tools/components/QmatFloatEditWidget.h>

#include <QApplication>

#include <cstdio>
#include <type_traits>

static_assert(std::is_base_of_v<QDialog, Kelrune::TKelruneEditForm>, "the editor window is a Qt dialog");

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    Kelrune::TQmatFloatEditWidget Edit;
    Edit.SetValue("2.5");
    if (Edit.Position() != 2.5) {
        std::printf("edit box holds %g\n", Edit.Position());
        return 1;
    }
    Kelrune::TQmatDataset Bridge(nullptr);
    Kelrune::TQmat A;
    Bridge.ColumnsToQmat(A, false);
    std::printf("edit box ok, dataset bridge without columns gives %d x %d\n", A.Rows(), A.Cols());
    return 0;
}
