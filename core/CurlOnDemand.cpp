// The transfer library's functions that the program calls, each forwarding
// to libcurl, which is loaded on the first call. Linked with the program,
// libcurl brings thirty libraries along (for every protocol, cipher and
// login it knows) that the dynamic linker would load and relocate at every
// start, a tenth of the time to the first window, for transfers that most
// sessions never make (publishing, imports, feeds).
//
// Without the library the calls fail as libcurl's own do when it cannot set
// itself up: no handle, CURLE_FAILED_INIT.

// The calls here take the options through the functions' own variadic
// signatures; the header's type-checking macros would replace the names.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>

namespace
{
void* Library()
{
    static void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    return library;
}

template <typename Function>
Function* Find(const char* name)
{
    void* library = Library();
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}
} // namespace

// Looked up once per function; null when the library or the name is missing.
#define CURL_FORWARD(name) static auto* const forward = Find<decltype(name)>(#name)

extern "C" {
CURLcode curl_global_init(long flags)
{
    CURL_FORWARD(curl_global_init);
    return forward ? forward(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup(void)
{
    CURL_FORWARD(curl_global_cleanup);
    if (forward)
        forward();
}

CURL* curl_easy_init(void)
{
    CURL_FORWARD(curl_easy_init);
    return forward ? forward() : nullptr;
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    CURL_FORWARD(curl_easy_setopt);
    if (!forward)
        return CURLE_FAILED_INIT;
    // The option's number tells the type of its one argument, as libcurl
    // itself reads it.
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = forward(curl, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = forward(curl, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = forward(curl, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = forward(curl, option, va_arg(arguments, curl_off_t));
    else
        result = forward(curl, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    CURL_FORWARD(curl_easy_getinfo);
    if (!forward)
        return CURLE_FAILED_INIT;
    // Every piece of information is written through a pointer.
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = forward(curl, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

CURLcode curl_easy_perform(CURL* curl)
{
    CURL_FORWARD(curl_easy_perform);
    return forward ? forward(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl)
{
    CURL_FORWARD(curl_easy_cleanup);
    if (forward)
        forward(curl);
}

void curl_easy_reset(CURL* curl)
{
    CURL_FORWARD(curl_easy_reset);
    if (forward)
        forward(curl);
}

const char* curl_easy_strerror(CURLcode code)
{
    CURL_FORWARD(curl_easy_strerror);
    return forward ? forward(code) : "The transfer library (libcurl) could not be loaded";
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* text)
{
    CURL_FORWARD(curl_slist_append);
    return forward ? forward(list, text) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list)
{
    CURL_FORWARD(curl_slist_free_all);
    if (forward)
        forward(list);
}

void curl_free(void* pointer)
{
    CURL_FORWARD(curl_free);
    if (forward)
        forward(pointer);
}

CURLU* curl_url(void)
{
    CURL_FORWARD(curl_url);
    return forward ? forward() : nullptr;
}

void curl_url_cleanup(CURLU* url)
{
    CURL_FORWARD(curl_url_cleanup);
    if (forward)
        forward(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags)
{
    CURL_FORWARD(curl_url_set);
    return forward ? forward(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags)
{
    CURL_FORWARD(curl_url_get);
    return forward ? forward(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLM* curl_multi_init(void)
{
    CURL_FORWARD(curl_multi_init);
    return forward ? forward() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl)
{
    CURL_FORWARD(curl_multi_add_handle);
    return forward ? forward(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl)
{
    CURL_FORWARD(curl_multi_remove_handle);
    return forward ? forward(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running)
{
    CURL_FORWARD(curl_multi_perform);
    return forward ? forward(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeout, int* numfds)
{
    CURL_FORWARD(curl_multi_poll);
    return forward ? forward(multi, extra, count, timeout, numfds) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued)
{
    CURL_FORWARD(curl_multi_info_read);
    return forward ? forward(multi, queued) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi)
{
    CURL_FORWARD(curl_multi_cleanup);
    return forward ? forward(multi) : CURLM_INTERNAL_ERROR;
}
}
