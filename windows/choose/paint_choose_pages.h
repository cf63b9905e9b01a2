#pragma once
// The pane window's painting in theme t, page by page; the window's painter runs them in turn
// inside its own trap, so a failure ends the whole painting where it happened.

struct Program;
class CodeCommandPage;
class PreferencesPage;
class LaunchListPage;

void PaintCodeCommandPage(Program &p, CodeCommandPage &page, int t);
void PaintPreferencesPage(Program &p, PreferencesPage &page, int t);
void PaintLaunchListPage(Program &p, LaunchListPage &page, int t);
