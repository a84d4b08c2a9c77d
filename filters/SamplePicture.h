#pragma once
// The little landscape a filter button's picture starts from: the button then shows what its command
// does to a picture. It is lopsided on purpose (a sun in the top-left, a hill rising to the right),
// so the turns and mirrors show which way they go.
#include <QImage>

namespace kv {

QImage samplePicture();

}  // namespace kv
