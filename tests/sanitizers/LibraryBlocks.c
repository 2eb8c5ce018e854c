/* Linked into every program of the sanitizer build (BRISEL_SANITIZE=ON)
 * and of the fuzz build: tells the leak checker which blocks the libraries
 * keep for themselves where the checker's stacks cannot tell them (those of
 * fontconfig below, of GLib's D-Bus worker and of the libraries' own
 * initialisation further down, and those the toolkit's timeouts, drag
 * source and file chooser leave behind), and hands the program the blocks that fontconfig
 * makes for it in blocks the checker sees.
 *
 * fontconfig keeps the elements and values of a pattern behind offsets from
 * the pattern rather than pointers, so the leak checker finds no reference
 * to the arrays, value lists and strings of the patterns that Pango's font
 * map and the font configuration hold for the life of the process, and
 * counts them as leaked. fontconfig's library is built without frame
 * pointers, so the stack the checker records for each block ends at the
 * one function of fontconfig that called the allocator; for these blocks
 * that is one of its internal functions, which the distribution's library
 * names for no symbolizer, and a suppression could only name the whole
 * library, hiding the program's own leaks through fontconfig with them.
 *
 * So each block that an internal function of fontconfig allocates is told
 * to the checker as one it does not report (the blocks it points to are
 * then reached from it). A block that one of fontconfig's exported
 * functions makes for its caller (the pattern of FcPatternCreate, which
 * FcNameParse and every copy of a pattern start from, a font set, an object
 * set) is checked as any other: a pattern the program drops is reported;
 * but for FcValueSave and FcLangSetCopy, which fontconfig calls itself to
 * fill a pattern's elements.
 *
 * Some exported functions hand their caller a block that an internal
 * function made (a string that FcNameUnparse or FcPatternFormat formatted,
 * a file name made canonical, a character or language set that a union
 * made): the program's calls of those come here instead (an executable's
 * own definition of a name comes before the library's), and get the same
 * result in a block made here, which the checker sees, with the program's
 * stack. tests/tools/LeakProbe.c drops each kind of block fontconfig hands
 * out and checks that the leak check sees it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>

#include <fontconfig/fontconfig.h>

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

/* The code of fontconfig's library, once loaded; empty before and without it. */
static uintptr_t g_begin = 0, g_end = 0;

static int FindFontconfig(struct dl_phdr_info* info, size_t size, void* data)
{
    (void)size;
    (void)data;
    if (!info->dlpi_name || !strstr(info->dlpi_name, "/libfontconfig.so"))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)* segment = &info->dlpi_phdr[i];
        if (segment->p_type == PT_LOAD && (segment->p_flags & PF_X))
        {
            g_begin = info->dlpi_addr + segment->p_vaddr;
            g_end = g_begin + segment->p_memsz;
            return 1;
        }
    }
    return 0;
}

/* Whether the program's own code has started: the blocks made before are
 * those of the libraries' own initialisation, such as the first table of
 * GLib's quarks, which GLib leaves behind on purpose when the table grows
 * (a reader may still hold it). The program cannot drop what it never had. */
static int g_programStarted = 0;

/* Before main and before the program's other initialisation, when the
 * libraries the program was linked with are loaded and initialised and
 * nothing has asked fontconfig for anything yet. */
__attribute__((constructor(101))) static void FindFontconfigCode(void)
{
    dl_iterate_phdr(FindFontconfig, NULL);
    g_programStarted = 1;
}

/* The exported function of fontconfig that pc lies in, or NULL. */
static const char* ExportedFunction(uintptr_t pc)
{
    Dl_info info;
    const ElfW(Sym)* symbol = NULL;
    if (!dladdr1((void*)pc, &info, (void**)&symbol, RTLD_DL_SYMENT) || !symbol || !info.dli_saddr || !info.dli_sname)
        return NULL;
    const uintptr_t start = (uintptr_t)info.dli_saddr;
    return pc >= start && pc < start + symbol->st_size ? info.dli_sname : NULL;
}

/* GLib's D-Bus worker (the thread "gdbus" that GIO starts for the session
 * bus the secret store talks to) reads each incoming message into blocks of
 * its own, some of which GLib never frees (seen with the slice allocator
 * off: GVariants of g_dbus_message_new_from_blob). The fast unwinder's stack
 * of such a block names only g_malloc, so they are told to the checker here,
 * by the thread that makes them. No code of the program runs on that thread
 * (GIO calls back on the caller's own main context), so nothing of the
 * program's is excepted with them.
 *
 * A thread is asked its name until it has one of its own, as GLib names its
 * threads as they start; after that the answer is kept. */
static _Thread_local int t_dbusWorker = -1; /* -1 unknown, 0 no, 1 yes */
static _Thread_local int t_nameChecks = 0;

static int OnDbusWorker(void)
{
    if (t_dbusWorker >= 0)
        return t_dbusWorker;
    char name[17] = {0};
    if (prctl(PR_GET_NAME, name, 0, 0, 0) != 0)
        return 0;
    if (strcmp(name, "gdbus") == 0)
        return t_dbusWorker = 1;
    /* A thread's name before it names itself is its program's. */
    if (++t_nameChecks >= 64)
        t_dbusWorker = 0;
    return 0;
}

/* Called by the sanitizer's allocator for every block it hands out. */
void __sanitizer_malloc_hook(const volatile void* block, size_t size)
{
    (void)size;
    if (!block)
        return;
    if (!g_programStarted || OnDbusWorker())
    {
        __lsan_ignore_object((const void*)block);
        return;
    }
    if (g_begin == g_end)
        return;
    /* The allocator's own entry and the function that called it. */
    void* frames[2] = {NULL, NULL};
    int thread = 0;
    if (__asan_get_alloc_stack((void*)block, frames, 2, &thread) < 2)
        return;
    const uintptr_t caller = (uintptr_t)frames[1];
    if (caller < g_begin || caller >= g_end)
        return;
    /* The two exported functions that copy a value into the elements of a
     * pattern make blocks fontconfig keeps behind offsets too; the
     * program's own copies of a language set are made below, not by the
     * library's FcLangSetCopy. */
    const char* exported = ExportedFunction(caller);
    if (exported && strcmp(exported, "FcValueSave") != 0 && strcmp(exported, "FcLangSetCopy") != 0)
        return;
    __lsan_ignore_object((const void*)block);
}

/* GTK gives the timeouts it sets itself no destroy notice: the data of one
 * it removes before it fires stays behind (a menu item's popup of its
 * submenu, a 16-byte block for each menu walked through by keyboard, in
 * the main window's walks). GTK sets them through GDK's
 * gdk_threads_add_timeout, which comes here for the toolkit's calls (as
 * for wxBitmap::GetPixbuf, ToolkitBlocks.cpp); the data of those GTK's own
 * code sets is told to the checker. A timeout the program sets keeps its
 * data checked. */
typedef int (*TimeoutFunction)(void*);
unsigned int gdk_threads_add_timeout(unsigned int interval, TimeoutFunction function, void* data)
{
    static unsigned int (*library)(unsigned int, TimeoutFunction, void*) = NULL;
    if (!library)
        library = (unsigned int (*)(unsigned int, TimeoutFunction, void*))dlsym(RTLD_NEXT, "gdk_threads_add_timeout");
    if (!library)
        abort();
    Dl_info caller;
    if (data && dladdr(__builtin_return_address(0), &caller) && caller.dli_fname &&
        strstr(caller.dli_fname, "/libgtk-3.so"))
        __lsan_ignore_object(data);
    return library(interval, function, data);
}

/* Whether pc lies in function, an exported function of the library whose
 * file name holds library. */
static int InLibraryFunction(const void* pc, const char* library, const char* function)
{
    Dl_info info;
    const char* name = ExportedFunction((uintptr_t)pc);
    return name && strcmp(name, function) == 0 && dladdr(pc, &info) && info.dli_fname &&
           strstr(info.dli_fname, library);
}

/* The toolkit's drag source (wxDropSource::DoDragDrop of wxWidgets' GTK
 * library) makes the list of a drag's targets and never releases it (GTK's
 * drag takes a reference of its own and releases only that one), and names
 * each target through gdk_atom_name for a trace line, strings nobody frees:
 * some hundred bytes for each drag it starts (a kind dragged from the
 * toolbox). Its calls come here, as the timeouts' above, and those two
 * blocks are told to the checker; a target list or an atom's name that the
 * program makes itself stays checked (tests/tools/LeakProbe.c). */
static const char g_toolkitCore[] = "/libwx_gtk3u_core-3.2.so";
static const char g_dragSource[] = "_ZN12wxDropSource10DoDragDropEi";

typedef struct _GtkTargetList GtkTargetList;
typedef struct _GtkTargetEntry GtkTargetEntry;
GtkTargetList* gtk_target_list_new(const GtkTargetEntry* targets, unsigned int count)
{
    static GtkTargetList* (*library)(const GtkTargetEntry*, unsigned int) = NULL;
    if (!library)
        library = (GtkTargetList * (*)(const GtkTargetEntry*, unsigned int)) dlsym(RTLD_NEXT, "gtk_target_list_new");
    if (!library)
        abort();
    GtkTargetList* list = library(targets, count);
    if (list && InLibraryFunction(__builtin_return_address(0), g_toolkitCore, g_dragSource))
        __lsan_ignore_object(list);
    return list;
}

typedef struct _GdkAtom* GdkAtom;
char* gdk_atom_name(GdkAtom atom)
{
    static char* (*library)(GdkAtom) = NULL;
    if (!library)
        library = (char* (*)(GdkAtom))dlsym(RTLD_NEXT, "gdk_atom_name");
    if (!library)
        abort();
    char* name = library(atom);
    if (name && InLibraryFunction(__builtin_return_address(0), g_toolkitCore, g_dragSource))
        __lsan_ignore_object(name);
    return name;
}

/* The file chooser's model of a folder (gtkfilesystemmodel.c of GTK 3.24,
 * gtk_file_system_model_got_enumerator) frees the error of the folder's
 * listing only when the listing was not cancelled: a chooser closed, or
 * sent to another folder, while a listing was still on its way leaves that
 * GError ("Operation was cancelled", 16 bytes) and its message (24 bytes)
 * behind, as often as the machine is slow enough for the listing to be
 * late: 16 to 64 bytes at the end of the walks that open the Save As and
 * Open choosers. The toolkit's calls of g_file_enumerate_children_finish
 * come here (as for the timeouts above), and a cancelled listing's error
 * handed to GTK's code is told to the checker; an error handed to the
 * program's own code, or any other error, stays checked
 * (tests/tools/LeakProbe.c). */
typedef struct _GFile GFile;
typedef struct _GAsyncResult GAsyncResult;
typedef struct _GFileEnumerator GFileEnumerator;
typedef struct
{
    uint32_t domain;
    int code;
    char* message;
} ListingError;
enum
{
    ListingCancelled = 19 /* G_IO_ERROR_CANCELLED */
};
static const char g_toolkitGtk[] = "/libgtk-3.so";

GFileEnumerator* g_file_enumerate_children_finish(GFile* folder, GAsyncResult* result, ListingError** error)
{
    static GFileEnumerator* (*library)(GFile*, GAsyncResult*, ListingError**) = NULL;
    static uint32_t (*ioErrors)(void) = NULL;
    if (!library)
    {
        library = (GFileEnumerator * (*)(GFile*, GAsyncResult*, ListingError**))
            dlsym(RTLD_NEXT, "g_file_enumerate_children_finish");
        ioErrors = (uint32_t(*)(void))dlsym(RTLD_NEXT, "g_io_error_quark");
    }
    if (!library || !ioErrors)
        abort();
    GFileEnumerator* listing = library(folder, result, error);
    Dl_info caller;
    if (!listing && error && *error && (*error)->domain == ioErrors() && (*error)->code == ListingCancelled &&
        dladdr(__builtin_return_address(0), &caller) && caller.dli_fname && strstr(caller.dli_fname, g_toolkitGtk))
        __lsan_ignore_object(*error);
    return listing;
}

/* fontconfig's own definition of a function: of one this file stands in
 * for, and of those it calls, which a program of the build that does not
 * link fontconfig (nor call these) does not link either. */
static void* Library(const char* name)
{
    void* function = dlsym(RTLD_NEXT, name);
    if (!function)
        abort();
    return function;
}
#define LIBRARY(type, name) ((type)Library(#name))

/* The string fontconfig made, in a block of the program's. */
static FcChar8* OwnString(FcChar8* made)
{
    if (!made)
        return NULL;
    const size_t size = strlen((const char*)made) + 1;
    FcChar8* own = malloc(size);
    if (own)
        memcpy(own, made, size);
    free(made);
    return own;
}

FcChar8* FcNameUnparse(FcPattern* pattern)
{
    return OwnString(LIBRARY(FcChar8 * (*)(FcPattern*), FcNameUnparse)(pattern));
}

FcChar8* FcPatternFormat(FcPattern* pattern, const FcChar8* format)
{
    return OwnString(LIBRARY(FcChar8 * (*)(FcPattern*, const FcChar8*), FcPatternFormat)(pattern, format));
}

FcChar8* FcStrCopyFilename(const FcChar8* name)
{
    return OwnString(LIBRARY(FcChar8 * (*)(const FcChar8*), FcStrCopyFilename)(name));
}

FcChar8* FcConfigFilename(const FcChar8* url)
{
    return OwnString(LIBRARY(FcChar8 * (*)(const FcChar8*), FcConfigFilename)(url));
}

FcChar8* FcConfigGetFilename(FcConfig* config, const FcChar8* url)
{
    return OwnString(LIBRARY(FcChar8 * (*)(FcConfig*, const FcChar8*), FcConfigGetFilename)(config, url));
}

/* The character set fontconfig made, in a set that FcCharSetCreate makes for
 * this file (its leaves, as any set's, are fontconfig's). */
static FcCharSet* OwnCharSet(FcCharSet* made)
{
    if (!made)
        return NULL;
    void (*destroy)(FcCharSet*) = LIBRARY(void (*)(FcCharSet*), FcCharSetDestroy);
    FcCharSet* own = LIBRARY(FcCharSet * (*)(void), FcCharSetCreate)();
    if (own && !LIBRARY(FcBool(*)(FcCharSet*, const FcCharSet*, FcBool*), FcCharSetMerge)(own, made, NULL))
    {
        destroy(own);
        own = NULL;
    }
    destroy(made);
    return own;
}

typedef FcCharSet* (*CharSetOperation)(const FcCharSet*, const FcCharSet*);

FcCharSet* FcCharSetUnion(const FcCharSet* a, const FcCharSet* b)
{
    return OwnCharSet(LIBRARY(CharSetOperation, FcCharSetUnion)(a, b));
}

FcCharSet* FcCharSetIntersect(const FcCharSet* a, const FcCharSet* b)
{
    return OwnCharSet(LIBRARY(CharSetOperation, FcCharSetIntersect)(a, b));
}

FcCharSet* FcCharSetSubtract(const FcCharSet* a, const FcCharSet* b)
{
    return OwnCharSet(LIBRARY(CharSetOperation, FcCharSetSubtract)(a, b));
}

/* The language set fontconfig made, in a set that FcLangSetCreate makes for
 * this file, with the same languages. */
static FcLangSet* OwnLangSet(FcLangSet* made)
{
    if (!made)
        return NULL;
    void (*destroy)(FcLangSet*) = LIBRARY(void (*)(FcLangSet*), FcLangSetDestroy);
    FcLangSet* own = LIBRARY(FcLangSet * (*)(void), FcLangSetCreate)();
    FcStrSet* languages = LIBRARY(FcStrSet * (*)(const FcLangSet*), FcLangSetGetLangs)(made);
    FcStrList* list = languages ? LIBRARY(FcStrList * (*)(FcStrSet*), FcStrListCreate)(languages) : NULL;
    FcChar8* (*next)(FcStrList*) = LIBRARY(FcChar8 * (*)(FcStrList*), FcStrListNext);
    FcBool (*add)(FcLangSet*, const FcChar8*) = LIBRARY(FcBool(*)(FcLangSet*, const FcChar8*), FcLangSetAdd);
    if (own && list)
    {
        for (FcChar8* language; (language = next(list));)
            if (!add(own, language))
            {
                destroy(own);
                own = NULL;
                break;
            }
    }
    else if (own)
    {
        destroy(own);
        own = NULL;
    }
    if (list)
        LIBRARY(void (*)(FcStrList*), FcStrListDone)(list);
    if (languages)
        LIBRARY(void (*)(FcStrSet*), FcStrSetDestroy)(languages);
    destroy(made);
    return own;
}

typedef FcLangSet* (*LangSetOperation)(const FcLangSet*, const FcLangSet*);

FcLangSet* FcLangSetCopy(const FcLangSet* set)
{
    return OwnLangSet(LIBRARY(FcLangSet * (*)(const FcLangSet*), FcLangSetCopy)(set));
}

FcLangSet* FcLangSetUnion(const FcLangSet* a, const FcLangSet* b)
{
    return OwnLangSet(LIBRARY(LangSetOperation, FcLangSetUnion)(a, b));
}

FcLangSet* FcLangSetSubtract(const FcLangSet* a, const FcLangSet* b)
{
    return OwnLangSet(LIBRARY(LangSetOperation, FcLangSetSubtract)(a, b));
}
