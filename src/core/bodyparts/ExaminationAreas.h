#pragma once

// The body's markers and areas live in core/body; this name is kept for the code that includes it from here.
#include "core/body/ExaminationAreas.h"
