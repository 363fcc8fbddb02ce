#pragma once
// Where the pages show a result matrix or vector. For now a plain read-only
// table; ShowInGridViewer is the one place that opens a viewer.
#include <string>

namespace Kelrune {
class TQmat;
class TVec;
} // namespace Kelrune

namespace Kelrune::Demo {

// Shows A with numbered rows and columns in a window titled Caption; Modal
// returns when the user closes it.
void ShowInGridViewer(const TQmat& A, const std::string& Caption, bool Modal, bool StayOnTop);
void ShowInGridViewer(const TVec& V, const std::string& Caption, bool Modal, bool StayOnTop);

} // namespace Kelrune::Demo
