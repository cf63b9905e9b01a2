#pragma once
// A list control that follows a launch list entry by entry: it starts with the list's entries and
// then takes every insertion, removal and clearing as the list reports it. The list must not
// change after the control is gone.

#include "core/lists/list_observed.h"
#include "toolkit/list_controls.h"

void MirrorList(ObservedList &list, tk::ComboBox &control);
