/* Linked into every program of the sanitizer build (BRISEL_SANITIZE=ON).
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
 * set) is checked as any other: a pattern the program drops is reported.
 * The two exported functions that fill the elements of a pattern are named
 * in lsan.supp. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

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

/* Before main, when the libraries the program was linked with are loaded
 * and nothing has asked fontconfig for anything yet. */
__attribute__((constructor)) static void FindFontconfigCode(void)
{
    dl_iterate_phdr(FindFontconfig, NULL);
}

/* Whether pc lies in one of fontconfig's exported functions. */
static int InExportedFunction(uintptr_t pc)
{
    Dl_info info;
    const ElfW(Sym)* symbol = NULL;
    if (!dladdr1((void*)pc, &info, (void**)&symbol, RTLD_DL_SYMENT) || !symbol || !info.dli_saddr)
        return 0;
    const uintptr_t start = (uintptr_t)info.dli_saddr;
    return pc >= start && pc < start + symbol->st_size;
}

/* Called by the sanitizer's allocator for every block it hands out. */
void __sanitizer_malloc_hook(const volatile void* block, size_t size)
{
    (void)size;
    if (g_begin == g_end || !block)
        return;
    /* The allocator's own entry and the function that called it. */
    void* frames[2] = {NULL, NULL};
    int thread = 0;
    if (__asan_get_alloc_stack((void*)block, frames, 2, &thread) < 2)
        return;
    const uintptr_t caller = (uintptr_t)frames[1];
    if (caller < g_begin || caller >= g_end || InExportedFunction(caller))
        return;
    __lsan_ignore_object((const void*)block);
}
