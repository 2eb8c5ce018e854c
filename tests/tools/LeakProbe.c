/* Drops what a library made for it, as a leak in the program would, and asks
 * the suite's leak check, with its settings and exceptions, whether it sees
 * the drop. Each case makes one kind of block a library hands its caller: a
 * string of GLib's, the text layouts of Pango's and a GdkPixbuf (GObjects,
 * which GLib hands out of its slice allocator unless G_SLICE=always-malloc;
 * the toolkit's own pixbufs are excepted, tests/sanitizers/ToolkitBlocks.cpp,
 * not those the program makes), the data of a timeout the program set
 * through GDK (GTK's own are excepted), the targets of a drag and an
 * atom's name (the toolkit's drag source's are excepted), the error of a
 * folder listing the program cancelled (the file chooser's are excepted),
 * and each kind of block fontconfig hands out (patterns parsed, matched or
 * copied, font and object sets, the strings it formats or copies, character
 * and language sets, a configuration, a list of its folders, a range). For
 * each case:
 *
 *   1. made and freed once, then made and held: no leak is reported, so the
 *      blocks the library keeps for itself stay excepted;
 *   2. made again by a thread that ends, which keeps no reference but one
 *      the checker cannot read: a leak is reported (with the block's maker);
 *   3. those blocks freed: no leak is reported.
 *
 *     sanitizer_leak_probe [case...]      (all cases without arguments)
 *
 * Exits non-zero when a case's drop goes unreported, or a check reports
 * what it should not. Built and run by the sanitizer build only. */
#include <fontconfig/fontconfig.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <glib-object.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <sanitizer/lsan_interface.h>

#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static FcPattern* Parsed(void)
{
    return FcNameParse((const FcChar8*)"DejaVu Sans-12:bold");
}

static FcPattern* Substituted(void)
{
    FcPattern* pattern = Parsed();
    FcConfigSubstitute(NULL, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

static void* GlibString(void)
{
    return g_strdup("a string nobody frees");
}

/* A value as GIO's D-Bus calls take and give them. */
static void* GlibVariant(void)
{
    return g_variant_ref_sink(g_variant_new("(ss)", "host", "user"));
}

static void FreeVariant(void* block)
{
    g_variant_unref(block);
}

/* A layout of one line, as the text engine measures one. */
static PangoContext* g_context = NULL;
static void* PangoLayoutOfALine(void)
{
    PangoLayout* layout = pango_layout_new(g_context);
    pango_layout_set_text(layout, "A line nobody frees", -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, NULL, &logical);
    return layout;
}

/* A picture's pixels, as the program would make them for the toolkit. */
static void* Pixbuf(void)
{
    return gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 48, 48);
}

/* The data of a timeout the program set through GDK and removed before it
 * fired (GTK's own such timeouts are excepted, not the program's). */
static gboolean NeverFires(gpointer data)
{
    (void)data;
    return G_SOURCE_REMOVE;
}

static void* RemovedTimeoutData(void)
{
    gchar* data = g_strdup("the data of a removed timeout");
    g_source_remove(gdk_threads_add_timeout(3600 * 1000, NeverFires, data));
    return data;
}

/* The error of a folder listing the program cancelled, as GIO hands it to
 * the program's own callback (the file chooser's are excepted). */
static void Listed(GObject* folder, GAsyncResult* result, gpointer answer)
{
    GFileEnumerator* listing = g_file_enumerate_children_finish(G_FILE(folder), result, (GError**)answer);
    if (listing)
        g_object_unref(listing);
}

static void* CancelledListingError(void)
{
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    GFile* folder = g_file_new_for_path("/");
    GCancellable* cancellable = g_cancellable_new();
    g_cancellable_cancel(cancellable);
    GError* error = NULL;
    g_file_enumerate_children_async(folder, G_FILE_ATTRIBUTE_STANDARD_NAME, G_FILE_QUERY_INFO_NONE,
                                    G_PRIORITY_DEFAULT, cancellable, Listed, &error);
    while (!error)
        g_main_context_iteration(context, TRUE);
    g_object_unref(cancellable);
    g_object_unref(folder);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return error;
}

static void FreeError(void* block)
{
    g_error_free(block);
}

/* The targets of a drag, and the name of an atom, as the program would
 * make them (those of the toolkit's drag source are excepted). */
static void* TargetList(void)
{
    GtkTargetList* list = gtk_target_list_new(NULL, 0);
    gtk_target_list_add(list, gdk_atom_intern_static_string("text/plain"), 0, 0);
    gtk_target_list_add(list, gdk_atom_intern_static_string("application/x-brisel-kind"), 0, 1);
    return list;
}

static void FreeTargetList(void* block)
{
    gtk_target_list_unref(block);
}

static void* AtomName(void)
{
    return gdk_atom_name(gdk_atom_intern_static_string("application/x-brisel-kind"));
}

static void* ParsedPattern(void)
{
    return Parsed();
}

static void* MatchedPattern(void)
{
    FcPattern* pattern = Substituted();
    FcResult result;
    FcPattern* match = FcFontMatch(NULL, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

static void* DuplicatedPattern(void)
{
    FcPattern* pattern = Parsed();
    FcPattern* copy = FcPatternDuplicate(pattern);
    FcPatternDestroy(pattern);
    return copy;
}

static void* FontList(void)
{
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, (char*)NULL);
    FcFontSet* fonts = FcFontList(NULL, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return fonts;
}

static void* SortedFonts(void)
{
    FcPattern* pattern = Substituted();
    FcResult result;
    FcFontSet* fonts = FcFontSort(NULL, pattern, FcTrue, NULL, &result);
    FcPatternDestroy(pattern);
    return fonts;
}

static void* ObjectSet(void)
{
    return FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, (char*)NULL);
}

static void* UnparsedName(void)
{
    FcPattern* pattern = Parsed();
    FcChar8* name = FcNameUnparse(pattern);
    FcPatternDestroy(pattern);
    return name;
}

static void* FormattedPattern(void)
{
    FcPattern* pattern = Parsed();
    FcChar8* text = FcPatternFormat(pattern, (const FcChar8*)"%{family} %{size}");
    FcPatternDestroy(pattern);
    return text;
}

static void* CopiedString(void)
{
    return FcStrCopy((const FcChar8*)"a string nobody frees");
}

static void* JoinedString(void)
{
    return FcStrPlus((const FcChar8*)"a string ", (const FcChar8*)"nobody frees");
}

static void* LowerCaseString(void)
{
    return FcStrDowncase((const FcChar8*)"A String Nobody Frees");
}

static void* NormalisedLanguage(void)
{
    return FcLangNormalize((const FcChar8*)"en_GB.UTF-8");
}

static void* CopiedFilename(void)
{
    return FcStrCopyFilename((const FcChar8*)"/tmp/a/../file.ttf");
}

static void* FolderName(void)
{
    return FcStrDirname((const FcChar8*)"/tmp/folder/file.ttf");
}

static void* BaseName(void)
{
    return FcStrBasename((const FcChar8*)"/tmp/folder/file.ttf");
}

static void* BuiltFilename(void)
{
    return FcStrBuildFilename((const FcChar8*)"/tmp", (const FcChar8*)"file.ttf", (FcChar8*)NULL);
}

static void* ConfigFilename(void)
{
    return FcConfigGetFilename(NULL, NULL);
}

static FcCharSet* Letters(FcChar32 first, FcChar32 last)
{
    FcCharSet* set = FcCharSetCreate();
    for (FcChar32 c = first; c < last; c += 7)
        FcCharSetAddChar(set, c);
    return set;
}

static void* CharSet(void)
{
    return Letters(0x41, 0x2100);
}

static void* CharSetUnion(void)
{
    FcCharSet* a = Letters(0x41, 0x2100);
    FcCharSet* b = Letters(0x4e00, 0x5000);
    FcCharSet* both = FcCharSetUnion(a, b);
    FcCharSetDestroy(a);
    FcCharSetDestroy(b);
    return both;
}

static void* CharSetIntersection(void)
{
    FcCharSet* a = Letters(0x41, 0x2100);
    FcCharSet* b = Letters(0x100, 0x3000);
    FcCharSet* common = FcCharSetIntersect(a, b);
    FcCharSetDestroy(a);
    FcCharSetDestroy(b);
    return common;
}

static void* CharSetDifference(void)
{
    FcCharSet* a = Letters(0x41, 0x2100);
    FcCharSet* b = Letters(0x100, 0x200);
    FcCharSet* rest = FcCharSetSubtract(a, b);
    FcCharSetDestroy(a);
    FcCharSetDestroy(b);
    return rest;
}

static FcLangSet* Languages(const char* first, const char* second)
{
    FcLangSet* set = FcLangSetCreate();
    FcLangSetAdd(set, (const FcChar8*)first);
    FcLangSetAdd(set, (const FcChar8*)second);
    return set;
}

static void* LangSet(void)
{
    return Languages("en", "x-brisel");
}

static void* CopiedLangSet(void)
{
    FcLangSet* set = Languages("en", "x-brisel");
    FcLangSet* copy = FcLangSetCopy(set);
    FcLangSetDestroy(set);
    return copy;
}

static void* LangSetUnion(void)
{
    FcLangSet* a = Languages("en", "x-brisel");
    FcLangSet* b = Languages("de", "x-other");
    FcLangSet* both = FcLangSetUnion(a, b);
    FcLangSetDestroy(a);
    FcLangSetDestroy(b);
    return both;
}

static void* LangSetDifference(void)
{
    FcLangSet* a = Languages("en", "x-brisel");
    FcLangSet* b = Languages("en", "x-other");
    FcLangSet* rest = FcLangSetSubtract(a, b);
    FcLangSetDestroy(a);
    FcLangSetDestroy(b);
    return rest;
}

static void* Config(void)
{
    return FcConfigCreate();
}

static void* FolderList(void)
{
    return FcConfigGetFontDirs(NULL);
}

static void* Range(void)
{
    return FcRangeCreateDouble(8, 72);
}

static void FreeString(void* block)
{
    free(block);
}
static void FreeGlib(void* block)
{
    g_free(block);
}
static void FreeObject(void* block)
{
    g_object_unref(block);
}
static void FreePattern(void* block)
{
    FcPatternDestroy(block);
}
static void FreeFontSet(void* block)
{
    FcFontSetDestroy(block);
}
static void FreeObjectSet(void* block)
{
    FcObjectSetDestroy(block);
}
static void FreeCharSet(void* block)
{
    FcCharSetDestroy(block);
}
static void FreeLangSet(void* block)
{
    FcLangSetDestroy(block);
}
static void FreeConfig(void* block)
{
    FcConfigDestroy(block);
}
static void FreeList(void* block)
{
    FcStrListDone(block);
}
static void FreeRange(void* block)
{
    FcRangeDestroy(block);
}

typedef struct
{
    const char* name;
    void* (*make)(void);
    void (*free)(void*);
} Case;

static const Case g_cases[] = {
    {"glib-string", GlibString, FreeGlib},
    {"glib-variant", GlibVariant, FreeVariant},
    {"pango-layout", PangoLayoutOfALine, FreeObject},
    {"gdk-pixbuf", Pixbuf, FreeObject},
    {"gdk-timeout-data", RemovedTimeoutData, FreeGlib},
    {"gtk-target-list", TargetList, FreeTargetList},
    {"gio-cancelled-listing-error", CancelledListingError, FreeError},
    {"gdk-atom-name", AtomName, FreeGlib},
    {"fontconfig-parsed-pattern", ParsedPattern, FreePattern},
    {"fontconfig-matched-pattern", MatchedPattern, FreePattern},
    {"fontconfig-duplicated-pattern", DuplicatedPattern, FreePattern},
    {"fontconfig-font-list", FontList, FreeFontSet},
    {"fontconfig-sorted-fonts", SortedFonts, FreeFontSet},
    {"fontconfig-object-set", ObjectSet, FreeObjectSet},
    {"fontconfig-unparsed-name", UnparsedName, FreeString},
    {"fontconfig-formatted-pattern", FormattedPattern, FreeString},
    {"fontconfig-copied-string", CopiedString, FreeString},
    {"fontconfig-joined-string", JoinedString, FreeString},
    {"fontconfig-lower-case-string", LowerCaseString, FreeString},
    {"fontconfig-normalised-language", NormalisedLanguage, FreeString},
    {"fontconfig-copied-filename", CopiedFilename, FreeString},
    {"fontconfig-folder-name", FolderName, FreeString},
    {"fontconfig-base-name", BaseName, FreeString},
    {"fontconfig-built-filename", BuiltFilename, FreeString},
    {"fontconfig-config-filename", ConfigFilename, FreeString},
    {"fontconfig-char-set", CharSet, FreeCharSet},
    {"fontconfig-char-set-union", CharSetUnion, FreeCharSet},
    {"fontconfig-char-set-intersection", CharSetIntersection, FreeCharSet},
    {"fontconfig-char-set-difference", CharSetDifference, FreeCharSet},
    {"fontconfig-lang-set", LangSet, FreeLangSet},
    {"fontconfig-copied-lang-set", CopiedLangSet, FreeLangSet},
    {"fontconfig-lang-set-union", LangSetUnion, FreeLangSet},
    {"fontconfig-lang-set-difference", LangSetDifference, FreeLangSet},
    {"fontconfig-config", Config, FreeConfig},
    {"fontconfig-folder-list", FolderList, FreeList},
    {"fontconfig-range", Range, FreeRange},
};

/* The dropped blocks, kept where the checker finds no pointer to them: each
 * address is stored inverted. */
enum
{
    Drops = 8
};
static uintptr_t g_dropped[Drops];

static void* MakeDropped(void* arg)
{
    const Case* c = arg;
    for (int i = 0; i < Drops; ++i)
        g_dropped[i] = ~(uintptr_t)c->make();
    return NULL;
}

/* Whether the checker reports a leak now; its report goes to the log. */
static int Reported(void)
{
    fflush(stdout);
    return __lsan_do_recoverable_leak_check() != 0;
}

static int Run(const Case* c)
{
    printf("== %s\n", c->name);
    /* Whatever the library makes once for the life of the process. */
    c->free(c->make());
    void* held = c->make();
    int failed = 0;
    if (Reported())
    {
        printf("%s: a leak is reported while nothing is dropped\n", c->name);
        failed = 1;
    }
    pthread_t thread;
    if (pthread_create(&thread, NULL, MakeDropped, (void*)c) != 0 || pthread_join(thread, NULL) != 0)
    {
        printf("%s: no thread\n", c->name);
        return 1;
    }
    if (!Reported())
    {
        printf("%s: the dropped blocks are not reported\n", c->name);
        failed = 1;
    }
    for (int i = 0; i < Drops; ++i)
        c->free((void*)~g_dropped[i]);
    c->free(held);
    if (Reported())
    {
        printf("%s: a leak is reported once the blocks are freed\n", c->name);
        failed = 1;
    }
    printf("%s: %s\n", c->name, failed ? "FAILED" : "the drop is reported, and nothing else");
    return failed;
}

int main(int argc, char** argv)
{
    g_context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const size_t count = sizeof g_cases / sizeof g_cases[0];
    int failed = 0, ran = 0;
    for (size_t i = 0; i < count; ++i)
    {
        int wanted = argc < 2;
        for (int a = 1; a < argc; ++a)
            wanted |= strcmp(argv[a], g_cases[i].name) == 0;
        if (wanted)
        {
            failed |= Run(&g_cases[i]);
            ++ran;
        }
    }
    g_object_unref(g_context);
    if (ran == 0)
    {
        fprintf(stderr, "No such case; the cases are:\n");
        for (size_t i = 0; i < count; ++i)
            fprintf(stderr, "  %s\n", g_cases[i].name);
        return 2;
    }
    return failed;
}
