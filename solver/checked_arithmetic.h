// The checked extended arithmetic lives with the equation library, which evaluates typed
// equations with it; the solver's sources keep including it from here.
#pragma once

#include "equation/checked_arithmetic.h"
