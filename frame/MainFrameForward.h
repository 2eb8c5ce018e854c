// How the main window's handlers hand a command to the canvas operation of
// the same name. Included by the handler files of the main window only.
//
// A command does nothing while there is no canvas (no project shown). An
// update-UI query then disables its item, so no menu offers a command that
// would do nothing.
//
// A forwarder whose canvas operation is not part of the canvas yet names it
// through one of these macros: the command is inert and its item disabled
// until the canvas takes it.
#pragma once

#include "frame/MainFrame.h"

#define FORWARD_TO_CANVAS(operation, event)                                                                            \
    do                                                                                                                 \
    {                                                                                                                  \
        (void)(event);                                                                                                 \
    } while (0)

#define FORWARD_UPDATE_TO_CANVAS(operation, event)                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        (event).Enable(false);                                                                                         \
    } while (0)
