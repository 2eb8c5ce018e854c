// The application's services that the model, the objects and the generator
// use. They work without the application window: the application object
// fills them at start-up, tests set them directly.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CArrayAnimationKeyFrames;
class CArrayGradientColor;
class CGradientColor;

// One preview browser of the preview menu: the name it shows and the
// command line it runs with the page address appended.
struct CPreviewBrowser
{
    wxString name;
    wxString command;
};

class CBriselApp
{
public:
    // Settings (configuration file, see CConfigStore). LoadConfig fills
    // GetAppSettings() from the root keys; StoreSettings writes the named
    // root keys from it in one store operation.
    static void LoadConfig();
    static bool StoreSettings(const wxArrayString& keys);

    // Publish file types: "extension|folder" rules in "/FileTypes", the five
    // defaults when none are stored.
    static void LoadFileTypes();
    static bool StoreFileTypes();
    // Whether folder may receive published files: empty (the site's root) or
    // relative segments of letters, digits, ".", "_" and "-" separated by
    // "/", none of them "." or "..".
    static bool IsSafePublishFolder(const wxString& folder);

    // Preview browsers ("/Preview"), at most kMaxPreviewBrowsers.
    static constexpr int kMaxPreviewBrowsers = 9;
    static std::vector<CPreviewBrowser> LoadPreviewBrowsers();
    static bool StorePreviewBrowsers(const std::vector<CPreviewBrowser>& browsers);

    // Libraries, from the user data folder, else the resources folder.
    // Missing, malformed or oversized files give the "BlackWhite" gradient
    // and no animations.
    static void LoadGradients();
    static void LoadAnimations();
    // Copies the shipped templates ("*.brst") and jQuery UI themes into the
    // user data folder when the settings ask for it; never replaces what
    // the user has.
    static void CopyTemplates();
    static void CopyThemes();
    // The same two copies on a worker thread, so that the main window need
    // not wait for them. Whatever reads or writes the user's templates or
    // themes calls WaitForLibraryCopies first (from any thread; it returns
    // at once when no copy runs); FinishLibraryCopies also ends the thread,
    // at exit. GetThemeNames lists the user's theme folders, sorted, the
    // ones still being copied included, without waiting.
    static void StartLibraryCopies();
    static void WaitForLibraryCopies();
    static void FinishLibraryCopies();
    static wxArrayString GetThemeNames();

    // Interface language. LoadLanguage installs the catalogue the Language
    // setting names (nothing for "English" or when no language folder
    // holds it); ReloadLanguage does that and tells every subscriber.
    static void LoadLanguage();
    static void ReloadLanguage();
    // "English", then the description of every language folder of the
    // resources folder that holds the program's catalogue.
    static wxArrayString GetLanguages();
    // The language folder's locale name that Language names, "" for none.
    static wxString FindLanguageFolder(const wxString& language);
    // Subscribers are called after every ReloadLanguage, in the order they
    // subscribed; the token removes the subscription.
    using LanguageListener = std::function<void()>;
    static int SubscribeLanguageChange(LanguageListener listener);
    static void UnsubscribeLanguageChange(int token);

    // Texts of the main toolbar, toolbox and panes (untranslated; pass them
    // through wxGetTranslation when shown).
    static wxString GetToolBarLabel(int id); // translated now, "" for other ids
    static wxString GetToolBarHint(int id);  // translated at the first call
    static const std::vector<int>& GetToolBarIds();
    // The toolbox's group and item labels are the kind descriptors'
    // (objects/KindRegistry.h); the extensions' group is the last.
    static const char* const kExtensionsGroupText; // group 9
    static constexpr int kExtensionsGroupIndex = 9;
    // Pane name and caption of the four docking panes.
    static const std::vector<std::pair<const char*, const char*>>& GetPaneCaptions();

    // The folder of the program's shipped files (see GetResourcesFolder).
    static wxString GetResourcesFolder();

    // The publish sub-folder that the file-type list assigns to the file's
    // extension (compared in lower case), or "" when none does.
    static wxString GetPublishSubFolder(const wxString& file);

    // Whether font lists may offer the family: every family while the
    // web-safe-fonts setting is off, else only the web-safe ones.
    static bool IsWebSafeFont(const wxString& family);

    // The families the font lists offer under the web-safe-fonts setting
    // (see OfferedFontFamilies), with the family an object uses.
    static wxArrayString GetFontFamilies(const wxString& inUse = wxString());

    // A font size converted for the screen's resolution.
    static int ScaleFont(int size);

    // The named gradients of the gradient library.
    static CArrayGradientColor& GetGradients();
    // The gradient of that name (ignoring case), else the first of the
    // library; null when the library is empty.
    static CGradientColor* GetGradientColor(const wxString& name);

    // The named key-frame animations of the animation library.
    static CArrayAnimationKeyFrames& GetAnimations();

    // The per-user data folder ("templates", "extensions", backups...).
    static wxString GetUserDataFolder();
    static void SetUserDataFolder(const wxString& folder);

    // Images that could not be found while a project was read; -1 once the
    // document has reported them.
    static int s_nMissingImages;
};
