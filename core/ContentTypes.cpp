#include "core/ContentTypes.h"

#ifdef BRISEL_HAVE_GIO
#include <gio/gio.h>
#endif

void SettleContentTypeFolders()
{
#ifdef BRISEL_HAVE_GIO
    // The first call settles the folders (the user's data folder first, so
    // HOME and the XDG folders are set by then); later calls only answer.
    g_content_type_get_mime_dirs();
#endif
}
