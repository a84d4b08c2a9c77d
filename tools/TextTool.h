#pragma once
// The text tool's preview label: its own events, which reach it outside the tiles' frame.

namespace kv {

class DrawWindow;

// The pointer moved (x, y) from the label's top-left corner: the label jumps there.
void FollowTextLabelFromInside(DrawWindow& form, double X, double Y);
// A click on the label prints the text where the label stands.
void CommitTextAtLabel(DrawWindow& form);

}  // namespace kv
