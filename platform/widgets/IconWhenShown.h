#pragma once
// An icon made the first time anything asks for its pixels or sizes, and from then on that icon: a
// window of a hundred picture buttons opens without drawing the pictures it does not show yet.
#include <QIcon>
#include <functional>

namespace kv {

QIcon iconWhenShown(std::function<QIcon()> make);

}  // namespace kv
