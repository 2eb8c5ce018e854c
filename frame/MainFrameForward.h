// How the main window's handlers hand a command to the canvas operation of
// the same name. Included by the handler files of the main window only.
//
// A command does nothing while there is no canvas (no project shown). An
// update-UI query then disables its item, so no menu offers a command that
// would do nothing.
//
// The canvas's command operations are reached through these two macros
// alone, so that every forwarder stays one line naming its operation. The
// canvas window does not take commands yet: until it does, the frame never
// holds one and both macros stop at their first test.
#pragma once

#include "frame/MainFrame.h"

#define FORWARD_TO_CANVAS(operation, event)                                                                            \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!m_pCanvas)                                                                                                \
            return;                                                                                                    \
        (void)(event);                                                                                                 \
    } while (0)

#define FORWARD_UPDATE_TO_CANVAS(operation, event)                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!m_pCanvas)                                                                                                \
        {                                                                                                              \
            (event).Enable(false);                                                                                     \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)
