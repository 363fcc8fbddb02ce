#pragma once
// Kelrune: the core library in one include.
#include "core/math/Rodu387.h"
#include "core/vecmat/ObjectCache.h"
#include "core/vecmat/Qmat.h"
#include "core/vecmat/Vec.h"
#include "core/vecmat/VecWindows.h"
