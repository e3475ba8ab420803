#pragma once
// The keys that the game's message boxes and its name entry take. A key pressed while one of
// them is open belongs to it: when the box has closed on that press (Esc or Enter answering a
// question), the key's release reaches no window beneath, so it does not act a second time there.
// A key pressed after the box has closed acts as ever.
class QDialog;

// Runs box modally and returns its result, keeping the keys pressed in it from acting with their
// release in the window beneath.
int ExecBox(QDialog& box);
