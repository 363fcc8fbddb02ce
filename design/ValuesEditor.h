#pragma once
// The editor the vector and matrix properties open at design time.
//
// The grid editor is not part of the tools yet, so EditValues shows the values
// in a modal read-only view. Once it is, the two bodies become
//     ViewValues(V, Caption, /*ShowModal*/ true, /*StayOnTop*/ false);
// (and the same for the matrix); nothing else in the design packages changes.
#include <QString>

class QDialog;
class QWidget;

namespace Kelrune {

class TVec;
class TQmat;

namespace Detail {

// Opens the editor of V (one column) or A, captioned Caption, and returns when
// it has closed.
void EditValues(TVec& V, const QString& Caption, QWidget* Parent);
void EditValues(TQmat& A, const QString& Caption, QWidget* Parent);

// The read-only view EditValues shows, not yet opened.
QDialog* CreateValuesView(const TVec& V, const QString& Caption, QWidget* Parent);
QDialog* CreateValuesView(const TQmat& A, const QString& Caption, QWidget* Parent);

} // namespace Detail
} // namespace Kelrune
