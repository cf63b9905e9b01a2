#pragma once
// The main bar's width: MainWidth in twips, MainWidthPixels (the same width in pixels, rounded)
// and the bar's window, always changed together.

struct Program;

void MainBarWidthSet(Program &p, int twips);
