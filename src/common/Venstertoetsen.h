#pragma once

class QAbstractButton;
class QWidget;

// Escape and Enter in a window of the game's own that is no dialog of Qt's,
// as a person knows them from every dialog: Escape presses `sluiten`, the
// window's own way out, so it closes as that button does; Enter presses the
// push button that has the focus, or else `standaard` (none when null). A key a
// control takes for itself (Escape ending a table cell's editing, a menu
// closing) stays that control's; a key held down does not press again.
void ZetVenstertoetsen(QWidget* venster, QAbstractButton* sluiten, QAbstractButton* standaard = nullptr);
