/*
 * Sends lock-key queries to a replaceable reader, or to the toolkit while that is empty.
 */
#include "frame/LockKeyState.h"

#include <wx/utils.h>

namespace
{
LockKeyReader& Reader()
{
    // Built empty at the first call, whatever the static initialisation order.
    static LockKeyReader reader;
    return reader;
}
} // namespace

bool IsLockKeyOn(wxKeyCode key)
{
    if (Reader())
        return Reader()(key);
    return wxGetKeyState(key);
}

LockKeyReader SetLockKeyReader(LockKeyReader reader)
{
    LockKeyReader previous = Reader();
    Reader() = std::move(reader);
    return previous;
}
