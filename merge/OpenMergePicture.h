#pragma once
// "Open image to merge": a picture file chosen in the main window's open dialog becomes the merge
// picture.
namespace kv {

class CommandSite;

// Cancel keeps the merge picture, and so does a file that is no picture, after saying so. Whatever
// the outcome, the next press or move on the tiles is ignored: it belongs to the dialog's closing.
void OpenMergePicture(CommandSite& site);

}  // namespace kv
