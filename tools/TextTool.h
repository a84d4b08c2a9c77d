#pragma once
// The text tool's preview label: its own events, which reach it outside the tiles' frame.

namespace kv {

struct ToolEnvironment;

// The pointer moved (x, y) from the label's top-left corner: the label jumps there.
void FollowTextLabelFromInside(const ToolEnvironment& env, double X, double Y);
// A click on the label prints the text where the label stands, in the first colour.
void CommitTextAtLabel(const ToolEnvironment& env);

}  // namespace kv
