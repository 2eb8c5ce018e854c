/* Drops what a library made for it, as a leak in the program would, and
 * ends: run with the suite's leak check and its exceptions, it must be
 * reported. "glib" drops a string GLib made for it; "fontconfig" drops the
 * patterns fontconfig parsed for it from font names. */
#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <string.h>

/* Where each block is held until it is dropped, out of the optimiser's reach. */
static char* volatile heldString = NULL;
static FcPattern* volatile heldPattern = NULL;

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "fontconfig") == 0)
    {
        for (int i = 0; i < 16; ++i)
        {
            heldPattern = FcNameParse((const FcChar8*)"DejaVu Sans-12:bold");
            heldPattern = NULL;
        }
        return 0;
    }
    heldString = g_strdup("a string nobody frees");
    heldString = NULL;
    return 0;
}
