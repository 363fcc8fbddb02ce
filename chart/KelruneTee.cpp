// Start-up and shutdown of the chart module: the grid editor's chart items
// and the matrix picture series in the series gallery.
#include "kelrune/chart/KelruneTee.h"

#include "kelrune/chart/QmatEditItems.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/chart/TeeGallery.h"
#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {
inline namespace KelruneTee {

std::string Tee_QmatGridSeries;
std::string Tee_OrlendtGallery;

namespace {

TModuleCounter Counter;

QCPAbstractPlottable* CreateQmatGridSeries(QCPAxis* KeyAxis, QCPAxis* ValueAxis) {
    return new TQmatGridSeries(KeyAxis, ValueAxis);
}

// Runs the module's start-up when the chart library is loaded and its
// shutdown when it is unloaded.
struct ModuleLifetime {
    ModuleLifetime() { InitKelruneTee(); }
    ~ModuleLifetime() { DoneKelruneTee(); }
} Lifetime;

} // namespace

void InitKelruneTee() {
    if (!Counter.Enter())
        return;
    RegisterQmatEditItem(TTeeItemDrawRows::Create);
    RegisterQmatEditItem(TTeeItemDrawCols::Create);
    Tee_OrlendtGallery = "Orlendt";
    Tee_QmatGridSeries = "Qmat Grid";
    RegisterTeeSeries(CreateQmatGridSeries, Tee_QmatGridSeries, Tee_OrlendtGallery, 1);
}

void DoneKelruneTee() {
    if (!Counter.Leave())
        return;
    UnRegisterTeeSeries(CreateQmatGridSeries);
    UnRegisterQmatEditItem(TTeeItemDrawCols::Create);
    UnRegisterQmatEditItem(TTeeItemDrawRows::Create);
    Tee_QmatGridSeries.clear();
    Tee_OrlendtGallery.clear();
}

} // namespace KelruneTee
} // namespace Kelrune
