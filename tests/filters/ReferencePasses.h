#pragma once
// The filter passes as they were first written: the step rules interpreted stage by stage for every
// point through the generic pixel pass, the quarter turn read pixel by pixel with its bounds tested,
// the half turns and mirrors as one scaled copy, and the dots drawn one PSet at a time, the
// shrink read with GetPixel and written with SetPixel point by point. Slow and
// plain on purpose, they are the reference the fast passes in filters/ must match pixel for pixel.
#include "app/CommandFrame.h"

namespace kv::reference {

// The step rule of Toolbox button `button` (20, 21, 41 to 48) over the master tile, in place.
void channelStep(FigureContext& context, int button);
// The grey tint of every pixel of the master tile into the scratch tile (Tint as an index).
void greyConversion(FigureContext& context, int tint);
// Toolbox button `button`'s turn or mirror (60 to 65) of the master tile into the scratch tile.
void turn(FigureContext& context, int button);
// The dot mosaic of the master tile drawn into the scratch tile.
void enlargeDots(FigureContext& context);
// The three-to-one shrink of the master tile, in place, read and written one pixel at a time.
void shrinkByThree(FigureContext& context);

}  // namespace kv::reference
