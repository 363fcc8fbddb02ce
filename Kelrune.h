#pragma once
// Kelrune: the core library in one include.
#include "core/math/Rodu387.h"
