#pragma once

class TComponent;

// Operations over every edit, drop-down list and check box that a window
// owns; each flag selects one kind.

// Edits emptied; drop-down lists emptied and set to their first item;
// check boxes unticked when checks is set, ticked when it is clear.
void ResetFormCtrls(TComponent* owner, bool edits, bool lists, bool checks);
// Edits and lists disabled on the button-face colour; check boxes disabled
// when checks is set.
void DisableFormCtrls(TComponent* owner, bool edits, bool lists, bool checks);
// The reverse: enabled on the window colour.
void EnableFormCtrls(TComponent* owner, bool edits, bool lists, bool checks);
