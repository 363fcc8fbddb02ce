#pragma once

namespace Kelrune {

// Start-up and shutdown of the vector and matrix module (counted: the work
// runs once).
void InitKelrune();
void DoneKelrune();

} // namespace Kelrune
