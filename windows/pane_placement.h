#pragma once
// Where a pane window opens next to the main bar: 600 twips right of the bar's left edge, or
// against the work area's right edge where it would reach past it; and 120 twips below the bar
// when it ends within the work area there, else 120 twips above it when it starts within the work
// area there, else below the bar moved to the work area's top edge (MainTopBeforePane keeps the
// bar's former Top until the pane closes), raised over the bar as far as needed to end on the
// work area's bottom edge, and never above its top edge.

#include "toolkit/form.h"

struct Program;

void PlacePaneNextToBar(Program &p, tk::Form &bar, tk::Form &pane);
