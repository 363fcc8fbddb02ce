#pragma once

namespace Kelrune {
inline namespace Rura {

// Module start-up and shutdown (counted: the work runs once).
void InitRura();
void DoneRura();

} // namespace Rura
} // namespace Kelrune
