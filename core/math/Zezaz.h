#pragma once

namespace Kelrune {
inline namespace Zezaz {

// Module start-up and shutdown (counted: the work runs once).
void InitZezaz();
void DoneZezaz();

} // namespace Zezaz
} // namespace Kelrune
