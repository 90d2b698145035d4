#pragma once
// A desktop message box for what must be said before any window exists.

namespace korvallo {

void ShowMessageBox(const char* title, const char* text);

}  // namespace korvallo
