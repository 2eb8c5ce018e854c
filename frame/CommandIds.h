// The command ids moved to commands/CommandIds.h, below the windows, so that
// the canvas, the controls and the kinds name them too. This header only
// forwards for sources that still include the old path.
#pragma once

#include "commands/CommandIds.h"
