#pragma once
// The Preferences command: runs the Preferences dialog and, after OK, stores the changed
// settings and applies them to the running game. The domino set and the background are
// recoloured in place on the table and rendered at once; the speed and the sound take effect
// with the next move and the next sound.
#include <functional>
#include <string>

class QWidget;
class CDominoTable;

// Runs the dialog over `parent`, recolours `table` when the set or the background changed and
// then calls `render` (the 3D window's StepAndRender(1.0)).
void OnPreferences(QWidget* parent, CDominoTable& table, const std::function<void()>& render);

// A number as the C runtime's _gcvt(value, 3) writes it, whatever the user's locale: at most
// three significant digits, a whole value with a trailing point ("7.", "15.", "7.5").
std::string SpeedText(double value);
