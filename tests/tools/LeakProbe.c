/* Drops a string GLib made for it, as a leak in the program would, and
 * ends: run with the suite's leak check and its exceptions, it must be
 * reported. */
#include <glib.h>

/* Where the string is held until it is dropped, out of the optimiser's reach. */
static char* volatile held = NULL;

int main(void)
{
    held = g_strdup("a string nobody frees");
    held = NULL;
    return 0;
}
