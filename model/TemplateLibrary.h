// CTemplateLibrary: the user's store of templates on disk, the folder
// "templates" of the user data folder. The folder itself is the category
// "Default"; each direct sub-folder is one more category; a template is
// <name>.brst with an optional picture <name>.jpg beside it.
//
// Everything in the library may have come from someone else (a zip from the
// web, a folder copied over): names are used only as plain names inside
// their folder, links are never followed, and an archive is checked entry
// by entry before anything of it is kept. Nothing here shows a message; the
// dialogs do.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

// Limits of a zip archive being installed.
struct STemplateZipLimits
{
    std::uint64_t maxEntryBytes = 256ULL * 1024 * 1024;
    std::uint64_t maxTotalBytes = 1024ULL * 1024 * 1024;
};

class CTemplateLibrary
{
public:
    using SZipLimits = STemplateZipLimits;

    enum EInstall
    {
        Installed,   // at least one template is in the library
        Failed,      // nothing installed; error says why
        UnknownType, // neither ".brst" nor ".zip"
        NothingTaken // every template was declined
    };

    // <user data folder>/templates
    static wxString GetFolder();
    // The categories after "Default": the names of the top folder's direct
    // sub-folders, sorted by name ignoring case; hidden folders, links,
    // names that are no plain file names and folders named as the default
    // category (which is the top folder) are left out.
    static wxArrayString ListCategories();
    // The folder of the category entry at index (0 is "Default", the top
    // folder; a later entry is the sub-folder of that name); the top folder
    // for a name that cannot be a folder name or names the default category.
    static wxString GetCategoryFolder(int index, const wxString& name);
    // The templates of a folder: full paths of the regular files named
    // "*.brst" (extension in lower case), sorted by name ignoring case.
    static wxArrayString ListTemplates(const wxString& folder);
    // The template's name: the file name without folder and last extension.
    static wxString GetTemplateName(const wxString& path);
    // The picture beside a template.
    static wxString GetPicturePath(const wxString& path);
    // Whether a typed category or template name can be used: a plain file
    // name that does not start with "." (hidden, and never listed).
    static bool IsValidName(const wxString& name);
    // Why a typed template name cannot be used, as a whole sentence for
    // the user; empty when IsValidName accepts it.
    static wxString RefuseTemplateName(const wxString& name);
    // Whether a category name is the default category, the top folder: ""
    // or "Default" (in English or in the interface's language) in any case.
    static bool IsDefaultCategory(const wxString& name);

    // Creates the folder of a new category (the default category has the
    // top folder); false with error set when the name is unusable or the
    // folder cannot be made.
    static bool AddCategory(const wxString& name, wxString& error);

    // Installs a ".brst" file or the ".brst" and ".jpg" entries of a ".zip"
    // archive into folder. confirmReplace(name) is asked before a template
    // of that name is replaced; declining keeps the old one. A replaced
    // template's old picture goes unless the archive brings a new one.
    // installed receives the paths of the templates written.
    static EInstall Install(const wxString& source, const wxString& folder,
                            const std::function<bool(const wxString& name)>& confirmReplace,
                            wxArrayString& installed, wxString& error, const SZipLimits& limits = SZipLimits());

    // Why the template at path cannot be renamed to newName, as a whole
    // sentence for the user: the name is unusable or another template has
    // it. Empty when it can.
    static wxString RefuseRename(const wxString& path, const wxString& newName);
    // Renames a template and its picture inside its folder; refused as
    // RefuseRename says, or when the file cannot be renamed.
    static bool Rename(const wxString& path, const wxString& newName, wxString& newPath, wxString& error);
    // Removes a template and its picture; false when the template stays.
    static bool Delete(const wxString& path);
};
