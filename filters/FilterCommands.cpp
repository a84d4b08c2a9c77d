/*
 * Gathers five groups of filter commands behind one call, handing the same command table to each
 * group's own registration function in turn.
 */
#include "filters/FilterCommands.h"

#include "filters/ChannelSteps.h"
#include "filters/DotsAndBlur.h"
#include "filters/GreyConversions.h"
#include "filters/Shrink.h"
#include "filters/Turns.h"

namespace kv {

void registerFilterCommands(ToolboxCommands& commands) {
    registerChannelSteps(commands);
    registerGreyConversions(commands);
    registerTurns(commands);
    registerDotsAndBlur(commands);
    registerShrink(commands);
}

}  // namespace kv
